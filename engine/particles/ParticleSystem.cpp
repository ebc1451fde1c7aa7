/*
 * Simulates point particles on the CPU and draws them as camera-facing quads written into the
 * owning object's mesh. Awake finds or adds the mesh filter and renderer; from then on Update
 * advances the particles through Simulate and LateUpdate turns them into quads. Simulate ages and
 * moves the live particles first and emits new ones afterwards, so a newborn is drawn once at its
 * birth position. The changes_ counter goes up when the particle list changes, and
 * OnWillRenderObject compares it and the camera's rotation with the last build to decide whether
 * the quads must be rebuilt.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/particles/WindZone.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
// Sums of many 1/60 s steps drift below whole numbers; this much short still counts as reached.
constexpr float kSlack = 1e-4f;

// Vertices arrive in object space with the turn towards the camera already built in by BuildQuads,
// so this stage needs only the ordinary object and camera transforms.
const char* kParticleVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
uniform mat4 dd_ObjectToWorld;
uniform mat4 dd_MatrixVP;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    gl_Position = dd_MatrixVP * (dd_ObjectToWorld * vec4(a_Position, 1.0));
}
)";

// Texture, material tint and particle colour multiply together, so a white texture and a white
// tint leave the particle colour as it is.
const char* kParticleFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform vec4 _TintColor;
layout(location = 0) out vec4 o_Color;
void main() { o_Color = texture(_MainTex, v_Uv) * _TintColor * v_Color; }
)";

// A round puff, opaque at the centre and fading smoothly to nothing at the rim.
std::shared_ptr<ImageTexture> SoftDot() {
    constexpr int kSize = 32;
    std::vector<uint8_t> px(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The half-pixel offset samples pixel centres, which keeps the dot symmetric: x = 0
            // gives -0.96875 and x = 31 gives +0.96875.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = Mathf::Clamp01(1.0f - r);
            uint8_t* p = &px[(y * kSize + x) * 4];
            // Transparent pixels stay white too, so texture filtering near the rim does not blend
            // in a dark fringe.
            p[0] = p[1] = p[2] = 255;
            // Smoothstep of the distance from the rim: halfway out a is 0.5 and alpha is 128,
            // while at a = 0.25 it has already dropped to 40.
            p[3] = static_cast<uint8_t>(std::lround(a * a * (3.0f - 2.0f * a) * 255.0f));
        }
    auto texture = std::make_shared<ImageTexture>(Texture2D("ParticleDot", kSize, kSize, std::move(px)));
    texture->SetWrap(TextureWrapMode::Clamp);
    return texture;
}

// Kept once per runtime, so systems that fall back to the default share one material and an edit
// to it shows in all of them.
struct ParticleDefaults {
    std::shared_ptr<Material> material;
};

}  // namespace

std::shared_ptr<Material> ParticleSystem::DefaultMaterial(Runtime& runtime) {
    ParticleDefaults& defaults = runtime.Process<ParticleDefaults>();
    if (defaults.material) return defaults.material;
    ShaderLibrary& library = ShaderLibrary::Of(runtime);
    // The name is looked up first, so a shader already registered under it is used as it stands.
    if (!library.Find(kShaderName)) {
        ShaderProperty tint;
        tint.name = "_TintColor";
        tint.type = ShaderPropertyType::Color;
        tint.defaultValue = Vector4(1.0f, 1.0f, 1.0f, 1.0f);
        ShaderProperty texture;
        texture.name = "_MainTex";
        texture.type = ShaderPropertyType::Texture;
        // Depth writes are off so that a translucent quad does not hide what is drawn behind it
        // later; culling is off so that quads show from either side.
        library.Register(std::make_unique<Shader>(kShaderName, kParticleVertex, kParticleFragment))
            .SetRenderQueue(3000)
            .SetBlend(BlendMode::Alpha)
            .SetZWrite(false)
            .SetCull(CullMode::Off)
            .AddProperty(tint)
            .AddProperty(texture);
    }
    defaults.material = std::make_shared<Material>(kShaderName);
    defaults.material->SetMainTexture(SoftDot());
    return defaults.material;
}

void ParticleSystem::SetSettings(const ParticleSettings& settings) {
    settings_ = settings;
    // Simulate uses up its step one cycle at a time, so a duration of zero would keep a looping
    // system in that loop forever.
    settings_.duration = std::max(settings_.duration, 0.05f);
    // Lowering the limit removes no live particles; EmitOne just adds none until enough have died.
    settings_.maxParticles = std::max(settings_.maxParticles, 0);
    settings_.coneAngle = Mathf::Clamp(settings_.coneAngle, 0.0f, 180.0f);
    settings_.coneRadius = std::max(settings_.coneRadius, 0.0f);
    settings_.rateOverTime = std::max(settings_.rateOverTime, 0.0f);
}

void ParticleSystem::Play() {
    controlled_ = true;
    // Calling this while playing does not restart the cycle. After a stop or a finished run, the
    // cycle begins again at 0 and surviving particles are kept.
    if (playing_) return;
    playing_ = true;
    time_ = 0.0f;
    rateCarry_ = 0.0f;
}

// Without clear, emission ends but live particles go on moving and ageing in Simulate until they
// die.
void ParticleSystem::Stop(bool clear) {
    controlled_ = true;
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
    ++changes_;
}

float ParticleSystem::Draw(const ParticleRange& range) {
    // An empty or reversed range yields min, since the standard distribution requires its lower
    // bound not to exceed its upper one.
    if (range.max <= range.min) return range.min;
    return std::uniform_real_distribution<float>(range.min, range.max)(random_);
}

void ParticleSystem::EmitOne() {
    // At the limit the particle is dropped, not postponed: EmitForInterval has already taken it
    // off the carry.
    if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // A direction inside the cone (uniform over its cap) and a point on the disc.
    const float cosMax = std::cos(settings_.coneAngle * Mathf::Deg2Rad);
    // Drawing the cosine evenly, not the angle, avoids crowding around the local +Z axis. For a 60
    // degree cone cosMax is 0.5, so a draw of 0.5 gives 0.75; 180 degrees covers the whole sphere.
    const float cosTheta = 1.0f - unit(random_) * (1.0f - cosMax);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = unit(random_) * 2.0f * Mathf::PI;
    Vector3 direction(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
    // The square root spreads points evenly by area: a draw of 0.25 lands at half the radius,
    // which encloses a quarter of the disc.
    const float r = settings_.coneRadius * std::sqrt(unit(random_));
    const float psi = unit(random_) * 2.0f * Mathf::PI;
    Vector3 offset(r * std::cos(psi), r * std::sin(psi), 0.0f);

    Particle p;
    p.startLifetime = std::max(Draw(settings_.startLifetime), 0.0f);
    p.startSize = Draw(settings_.startSize);
    p.startColor = settings_.startColor;
    const float speed = Draw(settings_.startSpeed);
    // World particles take the object's placement once, here, and are left behind when it moves.
    // Local ones stay in its frame and follow it, because BuildQuads applies the transform at each
    // build.
    if (settings_.simulationSpace == ParticleSystemSimulationSpace::World) {
        const Transform& t = GetTransform();
        p.position = t.TransformPoint(offset);
        p.velocity = t.TransformDirection(direction) * speed;
    } else {
        p.position = offset;
        p.velocity = direction * speed;
    }
    // Emission comes after the ageing pass in Simulate, so the drawn size and colour must be set
    // here for the first frame.
    ApplyOverLife(p);
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
    ++changes_;
}

void ParticleSystem::ApplyOverLife(Particle& p) const {
    const float t = Mathf::Clamp01(p.NormalizedAge());
    p.size = p.startSize * Mathf::Lerp(settings_.sizeOverLifetimeStart, settings_.sizeOverLifetimeEnd, t);
    p.color = p.startColor * Color::Lerp(settings_.colorOverLifetimeStart, settings_.colorOverLifetimeEnd, t);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles_;
    return static_cast<int>(out.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    // A negative count means the whole vector. The cast of maxParticles relies on SetSettings
    // keeping it at 0 or above.
    size_t n = count < 0 ? in.size() : std::min(in.size(), static_cast<size_t>(count));
    n = std::min(n, static_cast<size_t>(settings_.maxParticles));
    // Size and colour are drawn as given until the next Simulate recomputes them from the start
    // values.
    particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
    ++changes_;
}

// Emission for the part of a cycle from `from` to `to` (seconds into the cycle, from <= to).
void ParticleSystem::EmitForInterval(float from, float to) {
    // The interval includes its start but not its end, so a burst on the boundary between two
    // steps fires once, in the later one.
    for (const ParticleBurst& b : settings_.bursts)
        if (b.time >= from && b.time < to)
            for (int i = 0; i < b.count; ++i) EmitOne();
    // Fractions of a particle carry over between steps: at 24 per second, a 0.05 s step adds 1.2,
    // emits 1 and leaves 0.2.
    rateCarry_ += settings_.rateOverTime * (to - from);
    const int n = static_cast<int>(std::floor(rateCarry_ + kSlack));
    // Rounding up by kSlack can leave the carry just below zero, hence the floor at 0.
    rateCarry_ = std::max(0.0f, rateCarry_ - static_cast<float>(n));
    for (int i = 0; i < n; ++i) EmitOne();
}

void ParticleSystem::Simulate(float seconds) {
    // The negated comparison also rejects NaN. An infinite step must be refused because a looping
    // system could never use it up.
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) return;
    const bool world = settings_.simulationSpace == ParticleSystemSimulationSpace::World;
    const Transform& t = GetTransform();
    Runtime& runtime = GetObject().GetRuntime();
    const Vector3 gravityWorld = Vector3::Down() * (settings_.gravityModifier * kGravity);
    // Velocities are kept in simulation space, so for local systems the world's downward pull is
    // turned into the object's frame.
    const Vector3 gravity = world ? gravityWorld : t.InverseTransformDirection(gravityWorld);
    // Share of velocity kept after drag: drag 2 over 0.1 s keeps 0.8. The floor at 0 makes heavy
    // drag stop a particle instead of reversing it.
    const float keep = std::max(0.0f, 1.0f - settings_.drag * seconds);
    const bool windy = settings_.externalForcesMultiplier != 0.0f;

    // Survivors are packed towards the front in their existing order. The write index never passes
    // the read index, so no unread particle is overwritten.
    size_t alive = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += seconds;
        if (p.age >= p.startLifetime - kSlack) continue;
        Vector3 accel = gravity;
        if (windy) {
            // Wind is looked up by world position, so a local particle is converted out for the
            // query and the resulting force is converted back.
            const Vector3 at = world ? p.position : t.TransformPoint(p.position);
            Vector3 wind = WindZone::TotalForceAt(runtime, at) * settings_.externalForcesMultiplier;
            accel += world ? wind : t.InverseTransformDirection(wind);
        }
        // Velocity is updated before position, so the move already includes this step's
        // acceleration and drag.
        p.velocity = (p.velocity + accel * seconds) * keep;
        p.position += p.velocity * seconds;
        ApplyOverLife(p);
        particles_[alive++] = p;
    }
    particles_.resize(alive);

    if (playing_) {
        float remaining = seconds;
        while (playing_) {
            // A step may cross the end of a cycle. With duration 1, time 0.9 and a 0.25 s step, it
            // emits for 0.9 to 1, wraps, then emits for 0 to 0.15.
            const float room = settings_.duration - time_;
            if (remaining < room - kSlack) {
                EmitForInterval(time_, time_ + remaining);
                time_ += remaining;
                break;
            }
            EmitForInterval(time_, settings_.duration);
            remaining -= room;
            if (!settings_.looping) {
                // Only emission finishes here; particles already born live out their time in later
                // steps.
                playing_ = false;
                time_ = settings_.duration;
                break;
            }
            time_ = 0.0f;
            // What is left of the step belongs to the next cycle (its bursts at 0 fire with the next step).
            if (remaining <= kSlack) break;
        }
    }
    ++changes_;
}

void ParticleSystem::Awake() {
    SceneObject& o = GetObject();
    auto* filter = o.GetComponent<MeshFilter>();
    if (!filter) filter = o.AddComponent<MeshFilter>();
    if (!filter->SharedMesh()) filter->SetSharedMesh(std::make_shared<Mesh>(o.Name() + " particles"));
    // A mesh already on the filter is adopted, and BuildQuads replaces its contents.
    mesh_ = filter->SharedMesh();
    auto* renderer = o.GetComponent<MeshRenderer>();
    if (!renderer) renderer = o.AddComponent<MeshRenderer>();
    if (!renderer->SharedMaterial()) renderer->SetSharedMaterial(DefaultMaterial(o.GetRuntime()));
}

void ParticleSystem::Start() {
    // An explicit Play or Stop made before Start takes precedence over playOnAwake.
    if (!controlled_ && settings_.playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Clock().DeltaTime()); }

void ParticleSystem::LateUpdate() {
    Renderer& renderer = Renderer::Of(GetObject().GetRuntime());
    if (!renderer.Device()) return;
    const Camera* camera = Camera::Main(GetObject().GetRuntime());
    // Without a main camera the first one listed sets the facing, and with none at all the quads
    // face along the world axes.
    if (!camera) {
        auto cameras = renderer.Cameras();
        camera = cameras.empty() ? nullptr : cameras.front();
    }
    const Quaternion view = camera ? camera->GetTransform().Rotation() : Quaternion::Identity();
    BuildQuads(view * Vector3::Right(), view * Vector3::Up());
    builtFor_ = view;
}

void ParticleSystem::OnWillRenderObject(Camera& camera) {
    const Quaternion view = camera.GetTransform().Rotation();
    // Only rotation matters, since the quads are parallel to the view plane; a camera that merely
    // moved can reuse them.
    if (builtChanges_ == changes_ && view == builtFor_) return;
    BuildQuads(view * Vector3::Right(), view * Vector3::Up());
    builtFor_ = view;
}

void ParticleSystem::BuildQuads(const Vector3& viewRight, const Vector3& viewUp) {
    // Recorded before the early returns, so an empty system also counts as built.
    builtChanges_ = changes_;
    if (!mesh_) return;
    if (particles_.empty()) {
        if (mesh_->SubMeshCount() != 0 || !mesh_->Vertices().empty()) mesh_->Clear();
        return;
    }
    const Transform& t = GetTransform();
    // Corners are laid out in world space and brought back to local, because the vertex shader
    // applies the object's transform again. This keeps quad size in world units whatever the
    // object's scale.
    const Matrix4x4 toLocal = t.WorldToLocalMatrix();
    const Matrix4x4 toWorld = t.LocalToWorldMatrix();
    const bool world = settings_.simulationSpace == ParticleSystemSimulationSpace::World;
    const size_t n = particles_.size();
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<Vector3> normals;
    std::vector<uint32_t> triangles;
    vertices.reserve(n * 4);
    uv.reserve(n * 4);
    colors.reserve(n * 4);
    normals.reserve(n * 4);
    triangles.reserve(n * 6);
    const Vector3 facing = toLocal.MultiplyVector(Vector3::Cross(viewUp, viewRight)).Normalized();
    for (const Particle& p : particles_) {
        const Vector3 centre = world ? p.position : toWorld.MultiplyPoint3x4(p.position);
        const Vector3 r = viewRight * (p.size * 0.5f), u = viewUp * (p.size * 0.5f);
        const uint32_t base = static_cast<uint32_t>(vertices.size());
        // Clockwise as seen by the viewer: bottom-left, top-left, top-right, bottom-right.
        vertices.push_back(toLocal.MultiplyPoint3x4(centre - r - u));
        vertices.push_back(toLocal.MultiplyPoint3x4(centre - r + u));
        vertices.push_back(toLocal.MultiplyPoint3x4(centre + r + u));
        vertices.push_back(toLocal.MultiplyPoint3x4(centre + r - u));
        uv.insert(uv.end(), {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)});
        colors.insert(colors.end(), 4, p.color);
        normals.insert(normals.end(), 4, -facing);
        // Two triangles share the diagonal from bottom-left to top-right; the second particle has
        // base 4 and uses 4, 5, 6 and 6, 7, 4.
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
    mesh_->SetVertices(std::move(vertices));
    mesh_->SetUv(std::move(uv));
    mesh_->SetColors(std::move(colors));
    mesh_->SetNormals(std::move(normals));
    mesh_->SetTriangles(std::move(triangles));
}

}  // namespace engine
