/*
 * Sets up a lit stretch of water in a square basin, with land around it, objects in and above it
 * and a camera that can be moved. It first registers a reflecting water shader and a plain one,
 * once per shader library, both assembled from the same vertex text and shared fragment functions.
 * The scene is then created object by object. The water's material, its mirror component and the
 * sun are kept at hand until the end, because the frame counter component is given these same
 * objects.
 */
#include <memory>
#include <string>

#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderLibrary.h"
#include "game/world/FrameCount.h"
#include "game/world/MirrorReflection.h"
#include "game/world/ScreenShotScript.h"

namespace content {

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vector3;

// The water: the reflection (sampled where the fragment lands on screen, as the reflection camera drew
// the same view mirrored) over a lit body colour, more of it at grazing angles, a foam line along the
// plane's edges where it meets the banks, and "_Alpha" as its opacity. Level 200 reflects; when the
// mirror lowers the limit (reflection off) the plain variant below draws instead.
constexpr const char* kWaterShader = "DepotDrive/Water";
constexpr const char* kWaterPlainShader = "DepotDrive/Water Plain";

// The plane's own uv travels twice: v_Uv with the texture's tiling and offset, and v_EdgeUv
// untouched, so that tiling the texture does not multiply the foam lines. v_Clip repeats
// gl_Position because a fragment shader cannot read that output, and the divide by w waits until
// then to stay correct under perspective.
const char* kWaterVertex = R"(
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
out vec2 v_EdgeUv;
out vec4 v_Clip;
void main() {
    vec4 world = dd_ObjectToWorld * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_Normal = mat3(dd_NormalMatrix) * a_Normal;
    v_EdgeUv = a_Uv;
    v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = dd_MatrixVP * world;
    v_Clip = gl_Position;
}
)";

const char* kWaterCommon = R"(
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
in vec2 v_EdgeUv;
in vec4 v_Clip;
uniform vec4 dd_Ambient;
uniform int dd_LightCount;
uniform vec4 dd_LightDir[4];
uniform vec4 dd_LightColor[4];
uniform vec3 dd_CameraPos;
uniform float dd_Time;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Alpha;
uniform float _ShoreLineIntensity;
layout(location = 0) out vec4 o_Color;
vec3 WaterBody(vec3 n) {
    vec3 light = dd_Ambient.rgb;
    for (int i = 0; i < 4; ++i) {
        if (i >= dd_LightCount) break;
        light += dd_LightColor[i].rgb * max(dot(n, dd_LightDir[i].xyz), 0.0);
    }
    return texture(_MainTex, v_Uv).rgb * _Color.rgb * light;
}
float Foam() {
    float edge = min(min(v_EdgeUv.x, 1.0 - v_EdgeUv.x), min(v_EdgeUv.y, 1.0 - v_EdgeUv.y));
    float wave = 0.5 + 0.5 * sin(v_WorldPos.x * 3.0 + v_WorldPos.z * 2.0 + dd_Time * 2.0);
    return (1.0 - smoothstep(0.0, 0.02 + 0.01 * wave, edge)) * _ShoreLineIntensity * 0.2;
}
)";

const char* kWaterReflectiveFragment = R"(
uniform sampler2D _ReflectionTex;
uniform float _ReflectionIntensity;
void main() {
    vec3 n = normalize(v_Normal);
    vec3 toEye = normalize(dd_CameraPos - v_WorldPos);
    vec2 ripple = vec2(sin(v_WorldPos.z * 2.1 + dd_Time * 1.3), cos(v_WorldPos.x * 1.7 + dd_Time * 1.1)) * 0.002;
    vec3 reflection = texture(_ReflectionTex, v_Clip.xy / v_Clip.w * 0.5 + 0.5 + ripple).rgb;
    float fresnel = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), 4.0);
    float k = clamp(_ReflectionIntensity + (1.0 - _ReflectionIntensity) * fresnel, 0.0, 1.0);
    vec3 color = mix(WaterBody(n), reflection, k) + vec3(Foam());
    o_Color = vec4(color, clamp(_Alpha + k * 0.5, 0.0, 1.0));
}
)";

// Reads no mirror texture and leaves _Alpha as the whole opacity.
const char* kWaterPlainFragment = R"(
void main() {
    vec3 color = WaterBody(normalize(v_Normal)) + vec3(Foam());
    o_Color = vec4(color, _Alpha);
}
)";

engine::ShaderProperty Property(std::string name, engine::ShaderPropertyType type,
                                engine::Vector4 value = {}) {
    engine::ShaderProperty p;
    p.name = std::move(name);
    p.type = type;
    p.defaultValue = value;
    return p;
}

// The default is a texture name. White leaves _Color unchanged where no _MainTex is set, because
// the shader multiplies the two.
engine::ShaderProperty TextureProperty(std::string name, std::string byDefault) {
    engine::ShaderProperty p = Property(std::move(name), engine::ShaderPropertyType::Texture);
    p.defaultTexture = std::move(byDefault);
    return p;
}

// The shared text must come first, as GLSL needs functions declared before main calls them. The
// water blends with what is already drawn, and with depth writes off it does not hide transparent
// surfaces drawn after it. The library takes ownership of the shader, and the returned reference
// lets the caller add more properties.
engine::Shader& AddWaterShader(engine::ShaderLibrary& library, const char* name, const char* fragment,
                               int lod) {
    auto shader = std::make_unique<engine::Shader>(name, kWaterVertex, std::string(kWaterCommon) + fragment);
    shader->SetLod(lod)
        .SetRenderQueue(3000)
        .SetBlend(engine::BlendMode::Alpha)
        .SetZWrite(false)
        .AddProperty(Property("_Color", engine::ShaderPropertyType::Color, {1, 1, 1, 1}))
        .AddProperty(TextureProperty("_MainTex", "white"))
        .AddProperty(Property("_MainTex_ST", engine::ShaderPropertyType::Vector, {1, 1, 0, 0}))
        .AddProperty(Property("_Alpha", engine::ShaderPropertyType::Float, {1, 0, 0, 0}))
        .AddProperty(Property("_ShoreLineIntensity", engine::ShaderPropertyType::Float, {4.8f, 0, 0, 0}));
    return library.Register(std::move(shader));
}

void EnsureWaterShaders(engine::Runtime& runtime) {
    engine::ShaderLibrary& library = engine::ShaderLibrary::Of(runtime);
    // Finding the reflecting shader is enough to stop, since it is registered last and the plain
    // one is there by then. That order also means the fallback name is already registered when it
    // is set.
    if (library.Find(kWaterShader)) return;
    AddWaterShader(library, kWaterPlainShader, kWaterPlainFragment, 100);
    AddWaterShader(library, kWaterShader, kWaterReflectiveFragment, 200)
        .SetFallback(kWaterPlainShader)
        .AddProperty(TextureProperty("_ReflectionTex", "black"))
        .AddProperty(Property("_ReflectionIntensity", engine::ShaderPropertyType::Float, {0.3f, 0, 0, 0}));
}

// Gives each object a material of its own, so recolouring one leaves the others as they are. The
// position is the centre: a cube 3 high at y = -1 reaches from -2.5 to 0.5.
engine::SceneObject* Shape(engine::Scene& scene, PrimitiveType type, const std::string& name,
                           const Vector3& position, const Vector3& scale, const Color& color) {
    engine::SceneObject* o = engine::Primitives::Create(scene, type, name);
    o->GetTransform().SetPosition(position);
    o->GetTransform().SetLocalScale(scale);
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetColor(color);
    material->SetFloat("_Glossiness", 0.2f);
    o->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return o;
}

}  // namespace

void BuildWaterScene(engine::Scene& scene) {
    EnsureWaterShaders(scene.GetRuntime());

    engine::RenderSettings& settings = engine::RenderSettings::Of(scene);
    auto sky = std::make_shared<engine::Material>("Skybox/Procedural");
    sky->SetColor("_SkyTint", Color(0.45f, 0.55f, 0.75f));
    sky->SetFloat("_Exposure", 1.2f);
    sky->SetColor("_GroundColor", Color(0.36f, 0.45f, 0.30f));
    settings.SetSkybox(sky);
    settings.SetAmbientLight(Color(0.35f, 0.38f, 0.45f));

    engine::SceneObject* sun = scene.CreateObject("Directional Light");
    sun->GetTransform().SetEulerAngles(Vector3(40.0f, -40.0f, 0.0f));
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(Color(1.0f, 0.96f, 0.88f));

    // 40 x 40 of water inside sand banks, over a sea floor that shows through where the water is clear.
    engine::SceneObject* water = engine::Primitives::Create(scene, PrimitiveType::Plane, "Water");
    water->GetTransform().SetLocalScale(Vector3(4.0f, 1.0f, 4.0f));
    water->SetLayer(4);  // never drawn into its own reflection
    auto waterMaterial = std::make_shared<engine::Material>(kWaterShader);
    waterMaterial->SetColor(Color(0.10f, 0.32f, 0.42f));
    water->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(waterMaterial);
    auto* mirror = water->AddComponent<game::MirrorReflection>();

    // Land reaches far past the banks so the horizon is land, not the sky's ground colour.
    const Color sand(0.76f, 0.68f, 0.50f), grass(0.36f, 0.50f, 0.26f);
    Shape(scene, PrimitiveType::Plane, "Sea Floor", Vector3(0, -3.0f, 0), Vector3(4, 1, 4),
          Color(0.45f, 0.42f, 0.33f));
    // The bank's inner face is at 21 - 1 = 20, the edge of the water. North and south are 44 long
    // to close the corners, and east and west fit between them with 40.
    Shape(scene, PrimitiveType::Cube, "Bank North", Vector3(0, -1.0f, 21.0f), Vector3(44, 3, 2), sand);
    Shape(scene, PrimitiveType::Cube, "Bank South", Vector3(0, -1.0f, -21.0f), Vector3(44, 3, 2), sand);
    Shape(scene, PrimitiveType::Cube, "Bank East", Vector3(21.0f, -1.0f, 0), Vector3(2, 3, 40), sand);
    Shape(scene, PrimitiveType::Cube, "Bank West", Vector3(-21.0f, -1.0f, 0), Vector3(2, 3, 40), sand);
    // Land starts at 122 - 100 = 22, where the banks end, and tops out at 0.4, a little below
    // their 0.5, so the sand stays visible as a rim.
    Shape(scene, PrimitiveType::Cube, "Land North", Vector3(0, -1.1f, 122.0f), Vector3(444, 3, 200), grass);
    Shape(scene, PrimitiveType::Cube, "Land South", Vector3(0, -1.1f, -122.0f), Vector3(444, 3, 200), grass);
    Shape(scene, PrimitiveType::Cube, "Land East", Vector3(122.0f, -1.1f, 0), Vector3(200, 3, 44), grass);
    Shape(scene, PrimitiveType::Cube, "Land West", Vector3(-122.0f, -1.1f, 0), Vector3(200, 3, 44), grass);

    // Above the water, each standing on the sea floor.
    Shape(scene, PrimitiveType::Cube, "Depot", Vector3(-6.0f, 0.5f, 12.0f), Vector3(6, 7, 4),
          Color(0.85f, 0.45f, 0.15f));
    Shape(scene, PrimitiveType::Cube, "Depot Roof", Vector3(-6.0f, 4.2f, 12.0f), Vector3(6.4f, 0.4f, 4.4f),
          Color(0.25f, 0.25f, 0.3f));
    Shape(scene, PrimitiveType::Cylinder, "Lighthouse", Vector3(5.0f, 1.5f, 11.0f), Vector3(1.4f, 4.5f, 1.4f),
          Color(0.95f, 0.95f, 0.95f));
    Shape(scene, PrimitiveType::Sphere, "Lighthouse Lamp", Vector3(5.0f, 6.4f, 11.0f),
          Vector3(1.6f, 1.6f, 1.6f), Color(0.9f, 0.1f, 0.1f));
    Shape(scene, PrimitiveType::Cube, "Crate Low", Vector3(-2.2f, 0.4f, 3.5f), Vector3(1, 1, 1),
          Color(0.8f, 0.15f, 0.1f));
    // Rests on the low crate, which ends at 0.4 + 0.5 = 0.9. That one starts at -0.1, just under
    // the water line.
    Shape(scene, PrimitiveType::Cube, "Crate High", Vector3(-2.2f, 1.4f, 3.5f), Vector3(1, 1, 1),
          Color(0.95f, 0.85f, 0.2f));
    Shape(scene, PrimitiveType::Sphere, "Buoy", Vector3(2.0f, 0.25f, 2.5f), Vector3(0.8f, 0.8f, 0.8f),
          Color(0.9f, 0.3f, 0.1f));
    // Below the water: seen faintly through it, never in the reflection.
    Shape(scene, PrimitiveType::Cube, "Sunken Crate", Vector3(0.6f, -1.4f, 3.0f), Vector3(1.2f, 1.2f, 1.2f),
          Color(0.1f, 0.8f, 0.2f));

    engine::SceneObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->GetTransform().SetPosition(Vector3(0.0f, 3.0f, -6.0f));
    // The rig below holds the same pitch with the opposite sign, so a change here has to be made
    // in rotationY too.
    cameraObject->GetTransform().SetEulerAngles(Vector3(12.0f, 0.0f, 0.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFarClipPlane(500.0f);
    auto* rig = cameraObject->AddComponent<game::ScreenShotScript>();
    rig->AllowMovement = true;
    rig->rotationY = -12.0f;  // the camera's starting pitch, so the first mouse move does not jump

    auto* counter = scene.CreateObject("Frame Counter")->AddComponent<game::FrameCount>();
    counter->directLight = light;
    counter->mirrorReflection = mirror;
    // The material the water itself is drawn with, so what is written through it shows on the
    // water.
    counter->oceanMat = waterMaterial;
}

}  // namespace content
