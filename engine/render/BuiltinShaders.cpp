#include "engine/render/BuiltinShaders.h"

#include "engine/render/ShaderLibrary.h"

namespace engine {

namespace {

const char* kObjectVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
uniform mat4 dd_ObjectToWorld;
uniform mat4 dd_NormalMatrix;
uniform mat4 dd_MatrixVP;
uniform vec4 _MainTex_ST;
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Clip;
void main() {
    vec4 world = dd_ObjectToWorld * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_Normal = mat3(dd_NormalMatrix) * a_Normal;
    v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = dd_MatrixVP * world;
    v_Clip = gl_Position;
}
)";

const char* kLightingInputs = R"(
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Clip;
uniform vec4 dd_Ambient;
uniform int dd_LightCount;
uniform vec4 dd_LightDir[4];
uniform vec4 dd_LightColor[4];
uniform vec3 dd_CameraPos;
layout(location = 0) out vec4 o_Color;
)";

const char* kStandardFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Glossiness;
uniform float _Metallic;
uniform vec4 _EmissionColor;
void main() {
    vec4 albedo = texture(_MainTex, v_Uv) * _Color;
    vec3 n = normalize(v_Normal);
    vec3 toEye = normalize(dd_CameraPos - v_WorldPos);
    vec3 diffuseColor = albedo.rgb * (1.0 - _Metallic);
    vec3 specularColor = mix(vec3(0.04), albedo.rgb, _Metallic);
    float shininess = exp2(10.0 * _Glossiness + 1.0);
    vec3 lit = dd_Ambient.rgb * albedo.rgb;
    for (int i = 0; i < 4; ++i) {
        if (i >= dd_LightCount) break;
        vec3 l = dd_LightDir[i].xyz;
        float ndl = max(dot(n, l), 0.0);
        vec3 h = normalize(l + toEye);
        float highlight = pow(max(dot(n, h), 0.0), shininess) * (shininess + 8.0) / 25.0;
        lit += dd_LightColor[i].rgb * ndl * (diffuseColor + specularColor * highlight);
    }
    o_Color = vec4(lit + _EmissionColor.rgb, albedo.a);
}
)";

const char* kDiffuseFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
void main() {
    vec4 albedo = texture(_MainTex, v_Uv) * _Color;
    vec3 n = normalize(v_Normal);
    vec3 light = dd_Ambient.rgb;
    for (int i = 0; i < 4; ++i) {
        if (i >= dd_LightCount) break;
        light += dd_LightColor[i].rgb * max(dot(n, dd_LightDir[i].xyz), 0.0);
    }
    o_Color = vec4(albedo.rgb * light, albedo.a);
}
)";

const char* kUnlitInputs = R"(
in vec2 v_Uv;
in vec4 v_Clip;
layout(location = 0) out vec4 o_Color;
)";

const char* kUnlitColorFragment = R"(
uniform vec4 _Color;
void main() { o_Color = _Color; }
)";

const char* kUnlitTextureFragment = R"(
uniform sampler2D _MainTex;
void main() { o_Color = texture(_MainTex, v_Uv); }
)";

const char* kUnlitTransparentFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
void main() { o_Color = texture(_MainTex, v_Uv) * _Color; }
)";

const char* kUnlitTintFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _TintColor;
void main() { o_Color = texture(_MainTex, v_Uv) * _TintColor; }
)";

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

ShaderProperty Prop(std::string name, ShaderPropertyType type, Vector4 value = {}) {
    ShaderProperty p;
    p.name = std::move(name);
    p.type = type;
    p.defaultValue = value;
    return p;
}

ShaderProperty Tex(std::string name, std::string byDefault = "white") {
    ShaderProperty p;
    p.name = std::move(name);
    p.type = ShaderPropertyType::Texture;
    p.defaultTexture = std::move(byDefault);
    return p;
}

const Vector4 kWhite(1, 1, 1, 1);
const Vector4 kNoScaleOffset(1, 1, 0, 0);

Shader& Add(ShaderLibrary& library, std::string name, const std::string& vertex,
            const std::string& fragment) {
    return library.Register(std::make_unique<Shader>(std::move(name), vertex, fragment));
}

}  // namespace

void BuiltinShaders::AddTo(ShaderLibrary& library) {
    const std::string object = kObjectVertex;
    const std::string lit = kLightingInputs;
    const std::string unlit = kUnlitInputs;

    Add(library, "Standard", object, lit + kStandardFragment)
        .SetLod(300)
        .SetFallback("Diffuse")
        .AddProperty(Prop("_Color", ShaderPropertyType::Color, kWhite))
        .AddProperty(Tex("_MainTex"))
        .AddProperty(Prop("_MainTex_ST", ShaderPropertyType::Vector, kNoScaleOffset))
        .AddProperty(Prop("_Glossiness", ShaderPropertyType::Float, Vector4(0.5f, 0, 0, 0)))
        .AddProperty(Prop("_Metallic", ShaderPropertyType::Float))
        .AddProperty(Prop("_EmissionColor", ShaderPropertyType::Color, Vector4(0, 0, 0, 1)));
    for (const char* name : {"Diffuse", "Legacy Shaders/Diffuse"})
        Add(library, name, object, lit + kDiffuseFragment)
            .SetLod(200)
            .SetFallback("Unlit/Texture")
            .AddProperty(Prop("_Color", ShaderPropertyType::Color, kWhite))
            .AddProperty(Tex("_MainTex"))
            .AddProperty(Prop("_MainTex_ST", ShaderPropertyType::Vector, kNoScaleOffset));
    Add(library, "Unlit/Color", object, unlit + kUnlitColorFragment)
        .AddProperty(Prop("_Color", ShaderPropertyType::Color, kWhite));
    Add(library, "Unlit/Texture", object, unlit + kUnlitTextureFragment)
        .AddProperty(Tex("_MainTex"))
        .AddProperty(Prop("_MainTex_ST", ShaderPropertyType::Vector, kNoScaleOffset));
    Add(library, "Unlit/Transparent", object, unlit + kUnlitTransparentFragment)
        .SetRenderQueue(3000)
        .SetBlend(BlendMode::Alpha)
        .SetZWrite(false)
        .AddProperty(Prop("_Color", ShaderPropertyType::Color, kWhite))
        .AddProperty(Tex("_MainTex"))
        .AddProperty(Prop("_MainTex_ST", ShaderPropertyType::Vector, kNoScaleOffset));
    // Lamps and glows: the alpha of _TintColor says how brightly they show over what is behind.
    Add(library, "Unlit/Tint", object, unlit + kUnlitTintFragment)
        .SetRenderQueue(3000)
        .SetBlend(BlendMode::Alpha)
        .SetZWrite(false)
        .AddProperty(Prop("_TintColor", ShaderPropertyType::Color, kWhite))
        .AddProperty(Tex("_MainTex"))
        .AddProperty(Prop("_MainTex_ST", ShaderPropertyType::Vector, kNoScaleOffset));
    Add(library, "FX/MirrorReflection", object, unlit + kMirrorFragment)
        .AddProperty(Prop("_Color", ShaderPropertyType::Color, kWhite))
        .AddProperty(Tex("_MainTex"))
        .AddProperty(Prop("_MainTex_ST", ShaderPropertyType::Vector, kNoScaleOffset))
        .AddProperty(Tex("_ReflectionTex"));
    Add(library, "Skybox/Procedural", kSkyVertex, kSkyProceduralFragment)
        .SetSkybox(true)
        .SetRenderQueue(1000)
        .AddProperty(Prop("_SkyTint", ShaderPropertyType::Color, Vector4(0.5f, 0.5f, 0.5f, 1)))
        .AddProperty(Prop("_GroundColor", ShaderPropertyType::Color, Vector4(0.369f, 0.349f, 0.341f, 1)))
        .AddProperty(Prop("_Exposure", ShaderPropertyType::Float, Vector4(1.3f, 0, 0, 0)))
        .AddProperty(Prop("_SunSize", ShaderPropertyType::Float, Vector4(0.04f, 0, 0, 0)));
    Shader& sixSided =
        Add(library, "Skybox/6 Sided", kSkyVertex, kSkySixSidedFragment)
            .SetSkybox(true)
            .SetRenderQueue(1000)
            .AddProperty(Prop("_Tint", ShaderPropertyType::Color, Vector4(0.5f, 0.5f, 0.5f, 0.5f)))
            .AddProperty(Prop("_Exposure", ShaderPropertyType::Float, Vector4(1, 0, 0, 0)))
            .AddProperty(Prop("_Rotation", ShaderPropertyType::Float));
    for (const char* face : {"_FrontTex", "_BackTex", "_LeftTex", "_RightTex", "_UpTex", "_DownTex"})
        sixSided.AddProperty(Tex(face, "gray"));
}

}  // namespace engine
