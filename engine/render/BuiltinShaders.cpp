/*
 * Holds the GLSL sources of the built-in shaders as text pieces and registers the finished shaders
 * with a ShaderLibrary. AddTo joins shared pieces in front of each fragment body, in an order that
 * matters because GLSL needs a name declared before it is used. Each registration then chains the
 * draw state and the material properties onto the shader. Property names have to match the uniform
 * names in the sources, and a varying has to keep the same name and type in both stages.
 */
#include "engine/render/BuiltinShaders.h"

#include "engine/render/ShaderLibrary.h"

namespace engine {

namespace {

// Fog, shared by both stages. dd_FogParams: x the mode (0 none, 1 linear, 2 exponential, 3 exponential
// squared; negative: the same, worked out per vertex), y start, z end, w density. Distances are from
// the camera.
const char* kFogCommon = R"(
uniform vec4 dd_FogParams;
float dd_FogFactor(float distance) {
    float mode = abs(dd_FogParams.x);
    if (mode < 0.5) return 1.0;
    if (mode < 1.5) return clamp((dd_FogParams.z - distance) / max(dd_FogParams.z - dd_FogParams.y, 0.0001), 0.0, 1.0);
    float d = dd_FogParams.w * distance;
    return clamp(mode < 2.5 ? exp(-d) : exp(-d * d), 0.0, 1.0);
}
)";

// Needs kFogCommon in front of it for dd_FogParams and dd_FogFactor. The texture coordinates are
// scaled by the xy of the _ST vector and then shifted by its zw: uv (0.5, 0.5) with (2, 2, 0.1, 0)
// gives (1.1, 1.0). v_Normal leaves here without being normalised, and interpolation would change
// its length anyway, so the lit fragment shaders normalise it themselves. v_Fog carries a real
// factor only when the fog mode is negative; otherwise it is 1 and dd_ApplyFog works the fog out
// per pixel.
const char* kObjectVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
uniform mat4 dd_ObjectToWorld;
uniform mat4 dd_NormalMatrix;
uniform mat4 dd_MatrixVP;
uniform vec3 dd_CameraPos;
uniform vec4 _MainTex_ST;
uniform vec4 _DetailAlbedoMap_ST;
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_Uv;
out vec2 v_DetailUv;
out vec4 v_Clip;
out float v_Fog;
void main() {
    vec4 world = dd_ObjectToWorld * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_Normal = mat3(dd_NormalMatrix) * a_Normal;
    v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_DetailUv = a_Uv * _DetailAlbedoMap_ST.xy + _DetailAlbedoMap_ST.zw;
    gl_Position = dd_MatrixVP * world;
    v_Clip = gl_Position;
    v_Fog = dd_FogParams.x < 0.0 ? dd_FogFactor(length(world.xyz - dd_CameraPos)) : 1.0;
}
)";

// Colours are authored as seen on screen (sRGB); lighting adds them up in linear light, and the result
// is encoded for the screen once, as the last step of each fragment shader.
const char* kColorSpace = R"(
vec3 dd_ToLinear(vec3 c) {
    c = max(c, vec3(0.0));
    return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(vec3(0.04045), c));
}
vec3 dd_ToScreen(vec3 c) {
    c = clamp(c, 0.0, 1.0);
    return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), c));
}
)";

// The scene's fog over a linear colour. dd_FogColor is already linear.
const char* kFogFragment = R"(
uniform vec4 dd_FogColor;
vec3 dd_ApplyFog(vec3 color) {
    float f = dd_FogParams.x < 0.0 ? v_Fog : dd_FogFactor(length(v_WorldPos - dd_CameraPos));
    return mix(dd_FogColor.rgb, color, f);
}
)";

// The main light's shadow: dd_WorldToShadow maps world positions into the shadow map (xy) and its depth
// range (z), all 0..1. dd_ShadowParams: x strength (0: no shadows), y one texel of the map, z how far a
// receiver is pushed out along its normal before the lookup (against self-shadowing), w the number of
// taps a side (1 hard, 3 soft). dd_ShadowFade: x, y the distances from the camera over which shadows fade
// out. Each tap is itself a 2x2 filtered comparison.
const char* kShadowFragment = R"(
uniform highp sampler2DShadow dd_ShadowMap;
uniform mat4 dd_WorldToShadow;
uniform vec4 dd_ShadowParams;
uniform vec4 dd_ShadowFade;
uniform float dd_ReceiveShadows;
float dd_Shadow(vec3 n, float ndl) {
    float strength = dd_ShadowParams.x * dd_ReceiveShadows;
    if (strength <= 0.0 || ndl <= 0.0) return 1.0;
    float fromEye = length(v_WorldPos - dd_CameraPos);
    float fade = 1.0 - clamp((fromEye - dd_ShadowFade.x) / max(dd_ShadowFade.y - dd_ShadowFade.x, 0.001), 0.0, 1.0);
    if (fade <= 0.0) return 1.0;
    vec3 p = v_WorldPos + n * dd_ShadowParams.z * (1.5 - ndl);
    vec4 s = dd_WorldToShadow * vec4(p, 1.0);
    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
    float lit = 0.0;
    if (dd_ShadowParams.w < 2.0) {
        lit = texture(dd_ShadowMap, s.xyz);
    } else {
        for (int y = -1; y <= 1; ++y)
            for (int x = -1; x <= 1; ++x)
                lit += texture(dd_ShadowMap, vec3(s.xy + vec2(float(x), float(y)) * dd_ShadowParams.y, s.z));
        lit /= 9.0;
    }
    return mix(1.0, lit, strength * fade);
}
)";

// Comes before the fog, shadow and normal mapping pieces, which read v_WorldPos, v_Uv, v_Fog and
// dd_CameraPos from here. The light arrays hold four entries, the same limit as the loops in the
// lit fragment shaders, so a change to one needs a change to the others and to the array sizes in
// kSkyProceduralFragment. dd_LightDir points from the surface toward the light, since a positive
// dot product with the normal counts as lit.
const char* kLightingInputs = R"(
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
in vec2 v_DetailUv;
in vec4 v_Clip;
in float v_Fog;
uniform vec4 dd_Ambient;
uniform int dd_LightCount;
uniform vec4 dd_LightDir[4];
uniform vec4 dd_LightColor[4];
uniform vec3 dd_CameraPos;
layout(location = 0) out vec4 o_Color;
)";

// A normal map's tangent frame from the screen-space derivatives of position and uv, so meshes need no
// tangents; the map is stored the usual way (x right along u, y along v, z out, 0.5 grey is flat). The
// frame comes out reversed in the engine's left-handed space (the cross products point the other way),
// hence the minus signs.
const char* kNormalMapping = R"(
vec3 dd_PerturbNormal(vec3 n, vec3 mapped, float scale) {
    vec3 dp1 = dFdx(v_WorldPos), dp2 = dFdy(v_WorldPos);
    vec2 duv1 = dFdx(v_Uv), duv2 = dFdy(v_Uv);
    vec3 dp2perp = cross(dp2, n), dp1perp = cross(n, dp1);
    vec3 t = dp2perp * duv1.x + dp1perp * duv2.x;
    vec3 b = dp2perp * duv1.y + dp1perp * duv2.y;
    float longest = max(dot(t, t), dot(b, b));
    if (longest <= 1e-20) return n;
    float inv = inversesqrt(longest);
    vec3 m = mapped * 2.0 - 1.0;
    m.xy *= scale;
    return normalize(-t * inv * m.x - b * inv * m.y + n * max(m.z, 0.001));
}
)";

// Light from the main light is shadowed; the other lights are not.
const char* kStandardFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Glossiness;
uniform float _Metallic;
uniform vec4 _EmissionColor;
uniform sampler2D _EmissionMap;
uniform sampler2D _BumpMap;
uniform float _BumpScale;
uniform sampler2D _DetailAlbedoMap;
uniform float _Cutoff;
void main() {
    vec4 texel = texture(_MainTex, v_Uv) * _Color;
    if (texel.a < _Cutoff) discard;
    // The detail map multiplies by twice its value, so its mid grey leaves the albedo as it is.
    vec3 albedo = dd_ToLinear(texel.rgb * texture(_DetailAlbedoMap, v_DetailUv).rgb * 2.0);
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing) n = -n;
    if (_BumpScale != 0.0) n = dd_PerturbNormal(n, texture(_BumpMap, v_Uv).xyz, _BumpScale);
    vec3 toEye = normalize(dd_CameraPos - v_WorldPos);
    vec3 diffuseColor = albedo * (1.0 - _Metallic);
    vec3 specularColor = mix(vec3(0.04), albedo, _Metallic);
    float shininess = exp2(10.0 * _Glossiness + 1.0);
    vec3 lit = dd_Ambient.rgb * (diffuseColor + specularColor * 0.5);
    for (int i = 0; i < 4; ++i) {
        if (i >= dd_LightCount) break;
        vec3 l = dd_LightDir[i].xyz;
        float ndl = max(dot(n, l), 0.0);
        vec3 h = normalize(l + toEye);
        float highlight = pow(max(dot(n, h), 0.0), shininess) * (shininess + 8.0) / 25.0;
        float shadow = i == 0 ? dd_Shadow(normalize(v_Normal), ndl) : 1.0;
        lit += dd_LightColor[i].rgb * ndl * shadow * (diffuseColor + specularColor * highlight);
    }
    lit += dd_ToLinear(_EmissionColor.rgb * texture(_EmissionMap, v_Uv).rgb);
    o_Color = vec4(dd_ToScreen(dd_ApplyFog(lit)), texel.a);
}
)";

const char* kDiffuseFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
void main() {
    vec4 texel = texture(_MainTex, v_Uv) * _Color;
    vec3 albedo = dd_ToLinear(texel.rgb);
    vec3 n = normalize(v_Normal);
    vec3 light = dd_Ambient.rgb;
    for (int i = 0; i < 4; ++i) {
        if (i >= dd_LightCount) break;
        float ndl = max(dot(n, dd_LightDir[i].xyz), 0.0);
        light += dd_LightColor[i].rgb * ndl * (i == 0 ? dd_Shadow(n, ndl) : 1.0);
    }
    o_Color = vec4(dd_ToScreen(dd_ApplyFog(albedo * light)), texel.a);
}
)";

// Glass: little diffuse light, a sharp highlight and more reflection of the sky at grazing angles
// (Schlick's Fresnel), over what is behind it by _Color's alpha.
const char* kGlassFragment = R"(
uniform vec4 _Color;
uniform float _Glossiness;
uniform vec4 _ReflectColor;
void main() {
    vec3 tint = dd_ToLinear(_Color.rgb);
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(dd_CameraPos - v_WorldPos);
    float fresnel = 0.04 + 0.96 * pow(1.0 - max(dot(n, toEye), 0.0), 5.0);
    float shininess = exp2(10.0 * _Glossiness + 1.0);
    vec3 lit = dd_Ambient.rgb * tint;
    float alpha = _Color.a;
    for (int i = 0; i < 4; ++i) {
        if (i >= dd_LightCount) break;
        vec3 l = dd_LightDir[i].xyz;
        float ndl = max(dot(n, l), 0.0);
        float shadow = i == 0 ? dd_Shadow(n, ndl) : 1.0;
        vec3 h = normalize(l + toEye);
        float highlight = pow(max(dot(n, h), 0.0), shininess) * (shininess + 8.0) / 8.0;
        lit += dd_LightColor[i].rgb * shadow * (tint * ndl * 0.3 + vec3(highlight * ndl));
        alpha = max(alpha, min(highlight * ndl * shadow, 1.0));
    }
    lit = mix(lit, dd_ToLinear(_ReflectColor.rgb), fresnel);
    alpha = clamp(max(alpha, fresnel), 0.0, 1.0);
    o_Color = vec4(dd_ToScreen(dd_ApplyFog(lit)), alpha);
}
)";

// Stands in for kLightingInputs in shaders that use no lights. It names just the two varyings that
// both kObjectVertex and kShieldVertex write, so it links with either; outputs of the vertex stage
// that a fragment shader does not declare are simply dropped.
const char* kUnlitInputs = R"(
in vec2 v_Uv;
in vec4 v_Clip;
layout(location = 0) out vec4 o_Color;
)";

// The colour goes out as authored. No light is added to it, so a trip to linear and back would
// change nothing.
const char* kUnlitColorFragment = R"(
uniform vec4 _Color;
void main() { o_Color = _Color; }
)";

// There is no tint uniform, so the texel, alpha included, is the whole result.
const char* kUnlitTextureFragment = R"(
uniform sampler2D _MainTex;
void main() { o_Color = texture(_MainTex, v_Uv); }
)";

const char* kUnlitTransparentFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
void main() { o_Color = texture(_MainTex, v_Uv) * _Color; }
)";

// The same product as kUnlitTransparentFragment but read from _TintColor, so setting _Color on a
// material does not affect it.
const char* kUnlitTintFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _TintColor;
void main() { o_Color = texture(_MainTex, v_Uv) * _TintColor; }
)";

// Looks up the reflection at the pixel's own place on the screen, while _MainTex follows the
// mesh's uv. The division by w has to happen here, after interpolation, because the quotient does
// not vary linearly across a triangle in perspective. A clip position with x 1, y 0 and w 2 gives
// 0.5 and 0, which become screen coordinates (0.75, 0.5).
const char* kMirrorFragment = R"(
uniform sampler2D _MainTex;
uniform sampler2D _ReflectionTex;
uniform vec4 _Color;
void main() {
    vec2 screen = v_Clip.xy / v_Clip.w * 0.5 + 0.5;
    o_Color = texture(_MainTex, v_Uv) * texture(_ReflectionTex, screen) * _Color;
}
)";

// A triangle covering the screen; each corner's view direction comes from the projection's x, y and w
// rows only, so oblique and custom projections (which change the depth row) still aim the sky right.
const char* kSkyVertex = R"(
uniform mat4 dd_MatrixP;
uniform mat4 dd_ViewToWorldDir;
uniform float _Rotation;
out vec3 v_Dir;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    gl_Position = vec4(p, 1.0, 1.0);
    vec4 r0 = vec4(dd_MatrixP[0][0], dd_MatrixP[1][0], dd_MatrixP[2][0], dd_MatrixP[3][0]);
    vec4 r1 = vec4(dd_MatrixP[0][1], dd_MatrixP[1][1], dd_MatrixP[2][1], dd_MatrixP[3][1]);
    vec4 r3 = vec4(dd_MatrixP[0][3], dd_MatrixP[1][3], dd_MatrixP[2][3], dd_MatrixP[3][3]);
    vec3 d = cross((r0 - p.x * r3).xyz, (r1 - p.y * r3).xyz);
    if (dot(r3.xyz, d) < 0.0) d = -d;
    vec3 w = (dd_ViewToWorldDir * vec4(d, 0.0)).xyz;
    // The sky turned by _Rotation degrees (clockwise seen from above) shows at w what was at w turned back.
    float a = radians(_Rotation);
    float s = sin(a), c = cos(a);
    v_Dir = vec3(c * w.x - s * w.z, w.y, s * w.x + c * w.z);
}
)";

const char* kSkyProceduralFragment = R"(
in vec3 v_Dir;
uniform vec4 _SkyTint;
uniform vec4 _GroundColor;
uniform float _Exposure;
uniform float _SunSize;
uniform int dd_LightCount;
uniform vec4 dd_LightDir[4];
uniform vec4 dd_LightColor[4];
layout(location = 0) out vec4 o_Color;
void main() {
    vec3 d = normalize(v_Dir);
    vec3 horizon = vec3(0.86, 0.89, 0.93);
    vec3 zenith = _SkyTint.rgb * vec3(0.55, 0.85, 1.6);
    vec3 sky = mix(horizon, zenith, pow(max(d.y, 0.0), 0.45));
    vec3 ground = mix(horizon * 0.8, _GroundColor.rgb, pow(max(-d.y, 0.0), 0.35));
    vec3 color = d.y >= 0.0 ? sky : ground;
    if (dd_LightCount > 0) {
        float cosAngle = dot(d, dd_LightDir[0].xyz);
        float disc = smoothstep(1.0 - _SunSize * _SunSize * 0.5, 1.0 - _SunSize * _SunSize * 0.35, cosAngle);
        color += dd_LightColor[0].rgb * disc * 2.0;
    }
    o_Color = vec4(color * _Exposure * 0.77, 1.0);
}
)";

// Picks the cube face by the largest component of the direction. Dividing by that component brings
// the other two into -1..1, and the last step maps them to 0..1. Only ratios count, so v_Dir needs
// no normalising. Direction (1, 0, 2) reads _FrontTex at (0.75, 0.5), and (1, 0, -2) reads
// _BackTex at (0.25, 0.5), because sign() mirrors u on the opposite face. On the up and down faces
// the signed d.y flips v instead. Ties go to z, then x.
const char* kSkySixSidedFragment = R"(
in vec3 v_Dir;
uniform sampler2D _FrontTex;
uniform sampler2D _BackTex;
uniform sampler2D _LeftTex;
uniform sampler2D _RightTex;
uniform sampler2D _UpTex;
uniform sampler2D _DownTex;
uniform vec4 _Tint;
uniform float _Exposure;
layout(location = 0) out vec4 o_Color;
void main() {
    vec3 d = v_Dir;
    vec3 a = abs(d);
    vec4 c;
    if (a.z >= a.x && a.z >= a.y) {
        vec2 uv = vec2(d.x / a.z * sign(d.z), d.y / a.z) * 0.5 + 0.5;
        c = d.z > 0.0 ? texture(_FrontTex, uv) : texture(_BackTex, uv);
    } else if (a.x >= a.y) {
        vec2 uv = vec2(-d.z / a.x * sign(d.x), d.y / a.x) * 0.5 + 0.5;
        c = d.x > 0.0 ? texture(_RightTex, uv) : texture(_LeftTex, uv);
    } else {
        vec2 uv = vec2(d.x / a.y, -d.z / d.y) * 0.5 + 0.5;
        c = d.y > 0.0 ? texture(_UpTex, uv) : texture(_DownTex, uv);
    }
    o_Color = vec4(c.rgb * _Tint.rgb * 2.0 * _Exposure, 1.0);
}
)";

// A shield round an object: _Color, brighter toward its rim, with a ring of light spreading from
// _HitPosition (object space) that fades as _HitTime falls from 500 to 0.
const char* kShieldVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
uniform mat4 dd_ObjectToWorld;
uniform mat4 dd_NormalMatrix;
uniform mat4 dd_MatrixVP;
uniform vec3 dd_CameraPos;
out vec2 v_Uv;
out vec4 v_Clip;
out vec3 v_Local;
out float v_Rim;
void main() {
    vec4 world = dd_ObjectToWorld * vec4(a_Position, 1.0);
    vec3 n = normalize(mat3(dd_NormalMatrix) * a_Normal);
    v_Rim = 1.0 - abs(dot(n, normalize(dd_CameraPos - world.xyz)));
    v_Local = a_Position;
    v_Uv = a_Uv;
    gl_Position = dd_MatrixVP * world;
    v_Clip = gl_Position;
}
)";

// life runs from 1 at a _HitTime of 500 down to 0, and values outside that range are clamped. At
// 250 the core glow is 0.5 at the hit point and reaches nothing 0.2 units away. Those distances
// are in object space, so scaling the object scales the glow with it. The squared rim takes the
// colour from 0.7 to 1.3 times _Color and the alpha from 0.6 to 2 times, before the final limits
// to 1.
const char* kShieldFragment = R"(
in vec3 v_Local;
in float v_Rim;
uniform vec4 _Color;
uniform vec4 _HitPosition;
uniform float _HitTime;
void main() {
    float life = clamp(_HitTime / 500.0, 0.0, 1.0);
    float d = distance(v_Local, _HitPosition.xyz);
    float radius = (1.0 - life) * 0.6;
    float ring = exp(-pow((d - radius) / 0.06, 2.0)) * life;
    float core = (1.0 - smoothstep(0.0, 0.2, d)) * life;
    float hit = clamp(ring + core, 0.0, 1.0);
    float rim = pow(v_Rim, 2.0);
    vec3 rgb = _Color.rgb * (0.7 + 0.6 * rim) + vec3(0.85, 0.95, 1.0) * hit;
    float alpha = clamp(_Color.a * (0.6 + 1.4 * rim) + hit * 0.8, 0.0, 1.0);
    o_Color = vec4(min(rgb, vec3(1.0)), alpha);
}
)";

// Describes a property that is not a texture. A Float default travels in the x of the vector, as
// in Vector4(0.5f, 0, 0, 0) for _Glossiness.
ShaderProperty Prop(std::string name, ShaderPropertyType type, Vector4 value = {}) {
    ShaderProperty p;
    p.name = std::move(name);
    p.type = type;
    p.defaultValue = value;
    return p;
}

// A texture's default is a name kept in its own field, apart from the vector defaults. White suits
// maps that are multiplied in, since it leaves the other factor unchanged.
ShaderProperty Tex(std::string name, std::string byDefault = "white") {
    ShaderProperty p;
    p.name = std::move(name);
    p.type = ShaderPropertyType::Texture;
    p.defaultTexture = std::move(byDefault);
    return p;
}

const Vector4 kWhite(1, 1, 1, 1);
// Scale 1 and offset 0 leave the uv as it is. A scale of zero would put every vertex on the same
// texel.
const Vector4 kNoScaleOffset(1, 1, 0, 0);

// The library takes ownership of the new shader; the reference that comes back is there to chain
// further settings on and must not be deleted.
Shader& Add(ShaderLibrary& library, std::string name, const std::string& vertex,
            const std::string& fragment) {
    return library.Register(std::make_unique<Shader>(std::move(name), vertex, fragment));
}

}  // namespace

// Builds the shared source text once and then registers the shaders one by one. Each is already in
// the library while its state and properties are still being chained on, so the library should not
// be used for drawing until this returns.
void BuiltinShaders::AddTo(ShaderLibrary& library) {
    // The first piece is made a std::string because two plain character pointers cannot be added.
    const std::string object = std::string(kFogCommon) + kObjectVertex;
    // kLightingInputs has to come ahead of the pieces that read its varyings, and kFogCommon ahead
    // of kFogFragment, which calls dd_FogFactor. kNormalMapping is called by kStandardFragment
    // alone; the other lit shaders just carry the function.
    const std::string lit = std::string(kFogCommon) + kLightingInputs + kColorSpace + kFogFragment +
                            kShadowFragment + kNormalMapping;
    // Leaves out the fog pieces, so shaders built on it keep their full colour at any distance.
    const std::string unlit = kUnlitInputs;

    // The defaults keep the optional parts neutral: a black _EmissionColor cancels the white
    // emission map, and the gray detail map doubles to about 1. The default _Glossiness of 0.5
    // gives a shininess of 2^6 = 64. The fallback is given by name, and "Diffuse" is registered
    // only further down.
    Add(library, "Standard", object, lit + kStandardFragment)
        .SetLod(300)
        .SetFallback("Diffuse")
        .AddProperty(Prop("_Color", ShaderPropertyType::Color, kWhite))
        .AddProperty(Tex("_MainTex"))
        .AddProperty(Prop("_MainTex_ST", ShaderPropertyType::Vector, kNoScaleOffset))
        .AddProperty(Prop("_Glossiness", ShaderPropertyType::Float, Vector4(0.5f, 0, 0, 0)))
        .AddProperty(Prop("_Metallic", ShaderPropertyType::Float))
        .AddProperty(Prop("_EmissionColor", ShaderPropertyType::Color, Vector4(0, 0, 0, 1)))
        .AddProperty(Tex("_EmissionMap"))
        .AddProperty(Tex("_BumpMap", "bump"))
        .AddProperty(Prop("_BumpScale", ShaderPropertyType::Float))
        .AddProperty(Tex("_DetailAlbedoMap", "gray"))
        .AddProperty(Prop("_DetailAlbedoMap_ST", ShaderPropertyType::Vector, kNoScaleOffset))
        .AddProperty(Prop("_Cutoff", ShaderPropertyType::Float));
    // Windows and screens' covers: drawn after the opaque world, farthest first, casting no shadow.
    Add(library, "Transparent/Glass", object, lit + kGlassFragment)
        .SetLod(300)
        .SetFallback("Unlit/Transparent")
        .SetRenderQueue(3000)
        .SetBlend(BlendMode::Alpha)
        .SetZWrite(false)
        .SetCull(CullMode::Off)
        .AddProperty(Prop("_Color", ShaderPropertyType::Color, Vector4(0.55f, 0.65f, 0.72f, 0.35f)))
        .AddProperty(Prop("_Glossiness", ShaderPropertyType::Float, Vector4(0.9f, 0, 0, 0)))
        .AddProperty(Prop("_ReflectColor", ShaderPropertyType::Color, Vector4(0.78f, 0.86f, 0.94f, 1)));
    // Registers a separate shader object under each name, with the same source and state. _Color,
    // _MainTex and _MainTex_ST are named as in "Standard", so a material made for that shader has
    // its basic look carried over here.
    for (const char* name : {"Diffuse", "Legacy Shaders/Diffuse"})
        Add(library, name, object, lit + kDiffuseFragment)
            .SetLod(200)
            .SetFallback("Unlit/Texture")
            .AddProperty(Prop("_Color", ShaderPropertyType::Color, kWhite))
            .AddProperty(Tex("_MainTex"))
            .AddProperty(Prop("_MainTex_ST", ShaderPropertyType::Vector, kNoScaleOffset));
    // Needs no _MainTex_ST although kObjectVertex reads it, because the fragment shader never uses
    // v_Uv.
    Add(library, "Unlit/Color", object, unlit + kUnlitColorFragment)
        .AddProperty(Prop("_Color", ShaderPropertyType::Color, kWhite));
    // Named as the fallback of "Diffuse", with which it shares _MainTex and its scale and offset,
    // but not _Color.
    Add(library, "Unlit/Texture", object, unlit + kUnlitTextureFragment)
        .AddProperty(Tex("_MainTex"))
        .AddProperty(Prop("_MainTex_ST", ShaderPropertyType::Vector, kNoScaleOffset));
    // With depth writes off, one such surface does not hide another drawn after it, so overlapping
    // ones depend on the order they are drawn in. "Transparent/Glass" falls back to this shader.
    Add(library, "Unlit/Transparent", object, unlit + kUnlitTransparentFragment)
        .SetRenderQueue(3000)
        .SetBlend(BlendMode::Alpha)
        .SetZWrite(false)
        .AddProperty(Prop("_Color", ShaderPropertyType::Color, kWhite))
        .AddProperty(Tex("_MainTex"))
        .AddProperty(Prop("_MainTex_ST", ShaderPropertyType::Vector, kNoScaleOffset));
    // Uses its own vertex shader because the fragment needs v_Local and v_Rim, which kObjectVertex
    // does not write. Nothing in the shader advances _HitTime: the caller has to set it and lower
    // it frame by frame, or the glow stays as it is.
    Add(library, "FX/Shield", kShieldVertex, unlit + kShieldFragment)
        .SetRenderQueue(3000)
        .SetBlend(BlendMode::Alpha)
        .SetZWrite(false)
        .AddProperty(Prop("_Color", ShaderPropertyType::Color, kWhite))
        .AddProperty(Prop("_HitPosition", ShaderPropertyType::Vector))
        .AddProperty(Prop("_HitTime", ShaderPropertyType::Float));
    // Lamps and glows: the alpha of _TintColor says how brightly they show over what is behind.
    Add(library, "Unlit/Tint", object, unlit + kUnlitTintFragment)
        .SetRenderQueue(3000)
        .SetBlend(BlendMode::Alpha)
        .SetZWrite(false)
        .AddProperty(Prop("_TintColor", ShaderPropertyType::Color, kWhite))
        .AddProperty(Tex("_MainTex"))
        .AddProperty(Prop("_MainTex_ST", ShaderPropertyType::Vector, kNoScaleOffset));
    // Until a reflection is assigned, the white default makes the surface show _MainTex times
    // _Color.
    Add(library, "FX/MirrorReflection", object, unlit + kMirrorFragment)
        .AddProperty(Prop("_Color", ShaderPropertyType::Color, kWhite))
        .AddProperty(Tex("_MainTex"))
        .AddProperty(Prop("_MainTex_ST", ShaderPropertyType::Vector, kNoScaleOffset))
        .AddProperty(Tex("_ReflectionTex"));
    // The vertex shader builds its corners from gl_VertexID, so it reads no mesh attributes:
    // vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3). Depth equals w, which puts the
    // sky on the far plane. The default exposure of 1.3 times the shader's 0.77 is about 1, so the
    // colours come out nearly as mixed.
    Add(library, "Skybox/Procedural", kSkyVertex, kSkyProceduralFragment)
        .SetSkybox(true)
        .SetRenderQueue(1000)
        .AddProperty(Prop("_SkyTint", ShaderPropertyType::Color, Vector4(0.5f, 0.5f, 0.5f, 1)))
        .AddProperty(Prop("_GroundColor", ShaderPropertyType::Color, Vector4(0.369f, 0.349f, 0.341f, 1)))
        .AddProperty(Prop("_Exposure", ShaderPropertyType::Float, Vector4(1.3f, 0, 0, 0)))
        .AddProperty(Prop("_SunSize", ShaderPropertyType::Float, Vector4(0.04f, 0, 0, 0)));
    // The reference is kept so the loop below can add the faces. The fragment shader doubles
    // _Tint, so the default 0.5 with an exposure of 1 shows the textures unchanged. _Rotation is
    // in degrees and is read by kSkyVertex.
    Shader& sixSided =
        Add(library, "Skybox/6 Sided", kSkyVertex, kSkySixSidedFragment)
            .SetSkybox(true)
            .SetRenderQueue(1000)
            .AddProperty(Prop("_Tint", ShaderPropertyType::Color, Vector4(0.5f, 0.5f, 0.5f, 0.5f)))
            .AddProperty(Prop("_Exposure", ShaderPropertyType::Float, Vector4(1, 0, 0, 0)))
            .AddProperty(Prop("_Rotation", ShaderPropertyType::Float));
    // These names must match the samplers in kSkySixSidedFragment. A face without a texture falls
    // back to plain grey.
    for (const char* face : {"_FrontTex", "_BackTex", "_LeftTex", "_RightTex", "_UpTex", "_DownTex"})
        sixSided.AddProperty(Tex(face, "gray"));
}

}  // namespace engine
