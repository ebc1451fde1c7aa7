/*
 * Drives particle systems through fixed time steps and checks how many particles live, where they
 * go and what mesh they turn into. MakeSystem puts a new component on a new object in the active
 * scene, and Still supplies settings under which nothing is emitted by rate or moves by itself, so
 * each test switches on just the effect it measures. Some tests call Emit and Simulate by hand for
 * exact numbers; others let the fixture run frames. Wind zones are tested both through the
 * particles they push and by asking for the force at a point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/WindZone.h"
#include "engine/render/Mesh.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testing_support::RuntimeFixture {
  protected:
    // Makes a separate object on each call, so systems from earlier calls or loop rounds stay in
    // the scene beside the new one. Settings go in right after the component is added, before the
    // test runs any frame or step.
    ParticleSystem* MakeSystem(const ParticleSettings& settings, const std::string& name = "Smoke") {
        SceneObject* o = ActiveScene().CreateObject(name);
        auto* system = o->AddComponent<ParticleSystem>();
        system->SetSettings(settings);
        return system;
    }
};

// Lifetime and speed are ranges; giving both ends the same value removes the spread, so counts and
// positions can be worked out exactly. With the rate at 0, particles come from Emit or from what a
// test sets on top.
ParticleSettings Still(float lifetime) {
    ParticleSettings s;
    s.startLifetime = {lifetime, lifetime};
    s.startSpeed = {0.0f, 0.0f};
    s.rateOverTime = 0.0f;
    return s;
}

}  // namespace

TEST_F(ParticleSystemTest, EmissionAndLifetimeCountOverFixedSteps) {
    struct Row {
        const char* what;
        float rate;
        std::vector<ParticleBurst> bursts;
        float lifetime;
        bool looping;
        float duration;
        int maxParticles;
        int steps;
        float dt;
        int alive;
        // Says whether the system still counts as playing, which is separate from having
        // particles: the one-shot row ends with ten alive and playing false.
        bool playing;
    };
    // what, rate, bursts, lifetime, looping, duration, max, steps, dt -> alive, still playing
    const Row rows[] = {
        {"10/s, 0.5 s life, 3 steps -> one born per step", 10, {}, 0.5f, true, 5, 1000, 3, 0.1f, 3, true},
        {"10/s, 0.5 s life, 10 steps -> the oldest die at 0.5 s, five alive", 10, {}, 0.5f, true, 5, 1000, 10, 0.1f, 5, true},
        {"60/s at 1/60 s steps -> exactly one a frame", 60, {}, 10, true, 5, 1000, 60, 1.0f / 60, 60, true},
        {"a burst of 20 at 0 -> all in the first step", 0, {{0, 20}}, 0.5f, true, 5, 1000, 1, 0.1f, 20, true},
        {"the burst still alive at 0.4 s", 0, {{0, 20}}, 0.5f, true, 5, 1000, 5, 0.1f, 20, true},
        {"the burst gone at 0.5 s", 0, {{0, 20}}, 0.5f, true, 5, 1000, 6, 0.1f, 0, true},
        {"looping 1 s cycle, burst at 0.5 s, 2.5 s -> two bursts", 0, {{0.5f, 3}}, 10, true, 1, 1000, 25, 0.1f, 6, true},
        {"one-shot 1 s at 10/s -> ten, then stops emitting", 10, {}, 10, false, 1, 1000, 20, 0.1f, 10, false},
        {"maxParticles caps emission", 100, {}, 10, true, 5, 4, 10, 0.1f, 4, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ParticleSettings s = Still(row.lifetime);
        s.rateOverTime = row.rate;
        s.bursts = row.bursts;
        s.looping = row.looping;
        s.duration = row.duration;
        s.maxParticles = row.maxParticles;
        ParticleSystem* system = MakeSystem(s);
        system->Play();
        // No frames run in this test, so time passes for the system only through these calls.
        for (int i = 0; i < row.steps; ++i) system->Simulate(row.dt);
        EXPECT_EQ(system->ParticleCount(), row.alive);
        EXPECT_EQ(system->IsPlaying(), row.playing);
    }
}

TEST_F(ParticleSystemTest, PlaysOnItsOwnInFramesAndStopLetsParticlesRunOut) {
    ParticleSettings s = Still(0.5f);
    s.rateOverTime = 20.0f;
    ParticleSystem* system = MakeSystem(s);
    RunSeconds(1.0f);
    EXPECT_TRUE(system->IsPlaying());
    // Steady state is rate times lifetime, 20 x 0.5 = 10. The margin of one covers where births
    // and deaths fall between frames.
    EXPECT_NEAR(system->ParticleCount(), 10, 1);
    system->Stop();
    // Stop ends emission but leaves living particles to age. After 0.3 s those born in the last
    // 0.2 s before the stop remain; after 0.6 s even the youngest has passed its 0.5 s.
    RunSeconds(0.3f);
    EXPECT_GT(system->ParticleCount(), 0);
    RunSeconds(0.3f);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsAlive());

    // The rate of 20/s is still set, so a count of zero shows that the system did not start, not
    // that it had nothing to emit.
    s.playOnAwake = false;
    ParticleSystem* idle = MakeSystem(s, "Idle");
    RunSeconds(0.5f);
    EXPECT_FALSE(idle->IsPlaying());
    EXPECT_EQ(idle->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ForcesSpeedAndOverLifeValuesMoveAndChangeParticles) {
    ParticleSettings s = Still(2.0f);
    s.gravityModifier = 1.0f;
    s.sizeOverLifetimeStart = 1.0f;
    s.sizeOverLifetimeEnd = 3.0f;
    s.startSize = {0.5f, 0.5f};
    s.colorOverLifetimeEnd = Color(1, 1, 1, 0);
    ParticleSystem* falling = MakeSystem(s);
    falling->Emit(1);
    // Ten steps of 0.1 s make one second, half of the 2 s lifetime. Gravity adds 9.81 m/s downward
    // in that time, and alpha is halfway from 1 to 0.
    for (int i = 0; i < 10; ++i) falling->Simulate(0.1f);
    std::vector<Particle> ps;
    ASSERT_EQ(falling->GetParticles(ps), 1);
    EXPECT_NEAR(ps[0].velocity.y, -9.81f, 1e-3f);
    EXPECT_NEAR(ps[0].size, 1.0f, 1e-4f);  // halfway through life: 0.5 x 2
    EXPECT_NEAR(ps[0].color.a, 0.5f, 1e-4f);

    // Wind along +x at 2 m/s^2; a system that ignores external forces stays put.
    SceneObject* windObject = ActiveScene().CreateObject("Wind");
    // A yaw of 90 degrees turns forward from +z to +x, which is the way the wind blows.
    windObject->GetTransform().SetEulerAngles({0, 90, 0});
    windObject->AddComponent<WindZone>()->SetStrength(2.0f);
    ParticleSettings calm = Still(5.0f);
    ParticleSystem* blown = MakeSystem(calm, "Blown");
    // Changed only after Blown has been given its settings, so Blown keeps the default response to
    // wind and Sheltered gets none. One second at 2 m/s^2 then gives 2 m/s against 0.
    calm.externalForcesMultiplier = 0.0f;
    ParticleSystem* sheltered = MakeSystem(calm, "Sheltered");
    for (ParticleSystem* p : {blown, sheltered}) {
        p->Emit(1);
        for (int i = 0; i < 10; ++i) p->Simulate(0.1f);
    }
    blown->GetParticles(ps);
    EXPECT_NEAR(ps[0].velocity.x, 2.0f, 1e-3f);
    sheltered->GetParticles(ps);
    EXPECT_NEAR(ps[0].velocity.x, 0.0f, 1e-6f);

    // Start speed along the object's forward (a cone of 0 degrees).
    ParticleSettings jet = Still(5.0f);
    jet.startSpeed = {4.0f, 4.0f};
    jet.coneAngle = 0.0f;
    // The wind zone is still in the scene and would otherwise bend the jet's path. Without it the
    // particle covers 4 m/s x 0.5 s = 2 m.
    jet.externalForcesMultiplier = 0.0f;
    ParticleSystem* forward = MakeSystem(jet, "Jet");
    forward->GetTransform().SetEulerAngles({0, 90, 0});
    forward->Emit(1);
    forward->Simulate(0.5f);
    forward->GetParticles(ps);
    EXPECT_NEAR(ps[0].position.z, 2.0f, 1e-4f);  // local space: along its own forward
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitterLocalOnesGoWithIt) {
    for (auto space : {ParticleSystemSimulationSpace::World, ParticleSystemSimulationSpace::Local}) {
        const bool world = space == ParticleSystemSimulationSpace::World;
        SCOPED_TRACE(world ? "world" : "local");
        ParticleSettings s = Still(5.0f);
        s.simulationSpace = space;
        ParticleSystem* system = MakeSystem(s);
        system->Emit(1);
        // The move has to come after Emit: the particle is born with the emitter at the origin,
        // and only then do the two spaces give different results.
        system->GetTransform().SetPosition({5, 0, 0});
        system->Simulate(0.1f);
        std::vector<Particle> ps;
        system->GetParticles(ps);
        // Positions are stored in the simulation space, so local ones must go through the
        // emitter's transform before they can be compared in world space. World stays at x = 0,
        // local ends at x = 5.
        const Vector3 seen = world ? ps[0].position : system->GetTransform().TransformPoint(ps[0].position);
        EXPECT_NEAR(seen.x, world ? 0.0f : 5.0f, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, ParticlesCanBeReadChangedAndWrittenBack) {
    ParticleSettings s = Still(1.0f);
    s.maxParticles = 3;
    ParticleSystem* system = MakeSystem(s);
    system->Emit(2);
    std::vector<Particle> ps;
    ASSERT_EQ(system->GetParticles(ps), 2);
    ps[0].velocity = {0, 10, 0};
    ps[1].age = 5.0f;  // past its lifetime: dies in the next step
    system->SetParticles(ps);
    // The first particle moves 10 m/s x 0.1 s = 1 m up. The second is removed, so the survivor is
    // at index 0 when read back.
    system->Simulate(0.1f);
    ASSERT_EQ(system->GetParticles(ps), 1);
    EXPECT_NEAR(ps[0].position.y, 1.0f, 1e-4f);

    // More than maxParticles written: the first three are kept.
    system->SetParticles(std::vector<Particle>(5));
    EXPECT_EQ(system->ParticleCount(), 3);
    // The second argument limits how many entries are taken. A count of 2 after the earlier 3 also
    // shows that writing replaces the old particles instead of adding to them.
    system->SetParticles(std::vector<Particle>(5), 2);
    EXPECT_EQ(system->ParticleCount(), 2);
}

TEST_F(ParticleSystemTest, AllParticlesAreOneMeshOfQuadsFacingTheViewer) {
    ParticleSettings s = Still(1.0f);
    s.startSize = {2.0f, 2.0f};
    s.startColor = Color(1, 0, 0, 0.5f);
    ParticleSystem* system = MakeSystem(s);
    system->GetTransform().SetPosition({0, 0, 10});
    system->Emit(3);
    // The caller passes the view's right and up axes, so no camera is needed. Three particles give
    // 3 x 4 = 12 vertices and 3 x 6 = 18 indices.
    system->BuildQuads(Vector3::Right(), Vector3::Up());
    const Mesh& mesh = *system->GetMesh();
    ASSERT_EQ(mesh.Vertices().size(), 12u);
    EXPECT_EQ(mesh.SubMeshCount(), 1);
    EXPECT_EQ(mesh.Triangles(0).size(), 18u);
    ASSERT_EQ(mesh.Colors().size(), 12u);
    // Vertex 5 belongs to the second quad, so this checks that colour reaches particles after the
    // first.
    EXPECT_EQ(mesh.Colors()[5], Color(1, 0, 0, 0.5f));
    // The first quad spans 2 m across the view, flat toward it, around the emitter.
    const auto& v = mesh.Vertices();
    // Vertices 0 and 2 are opposite corners, so their difference gives width and height at once.
    EXPECT_NEAR(v[2].x - v[0].x, 2.0f, 1e-4f);
    EXPECT_NEAR(v[2].y - v[0].y, 2.0f, 1e-4f);
    EXPECT_NEAR(v[2].z - v[0].z, 0.0f, 1e-4f);

    system->Clear();
    system->BuildQuads(Vector3::Right(), Vector3::Up());
    EXPECT_EQ(system->GetMesh()->SubMeshCount(), 0);
}

namespace {
class ParticleRenderTest : public render_test::RenderFixture {};
}  // namespace

TEST_F(ParticleRenderTest, ParticlesDrawAsSoftTintedPuffsFacingTheCamera) {
    AddCamera({0, 0, -5});
    SceneObject* o = ActiveScene().CreateObject("Puff");
    auto* system = o->AddComponent<ParticleSystem>();
    ParticleSettings s = Still(10.0f);
    s.startSize = {3.0f, 3.0f};
    s.startColor = Color(1.0f, 0.2f, 0.1f, 1.0f);
    // With no rate and no start on awake, the single puff from Emit is what the frame shows.
    s.playOnAwake = false;
    system->SetSettings(s);
    system->Emit(1);
    RunFrames(1);
    auto image = ScreenPixels();
    // The puff sits at the origin in the middle of the view. The corner lies outside it and must
    // keep the black background.
    const Color32 centre = At(image, 0.5f, 0.5f), corner = At(image, 0.05f, 0.05f);
    EXPECT_GT(centre.r, 200) << render_test::Describe(centre);
    EXPECT_LT(centre.b, 60) << render_test::Describe(centre);
    EXPECT_TRUE(render_test::Near(corner, Color32(0, 0, 0, 255))) << render_test::Describe(corner);
    // The puff's rim fades: partway out it is dimmer than at the centre.
    const Color32 rim = At(image, 0.5f + 0.18f, 0.5f);
    EXPECT_LT(rim.r, centre.r) << render_test::Describe(rim);
}

TEST_F(ParticleSystemTest, SphericalWindPushesOutwardFadingToNothingAtItsRadius) {
    SceneObject* o = ActiveScene().CreateObject("Fan");
    o->GetTransform().SetPosition({10, 0, 0});
    auto* wind = o->AddComponent<WindZone>();
    wind->SetMode(WindZoneMode::Spherical);
    wind->SetStrength(4.0f);
    wind->SetRadius(2.0f);
    struct Row {
        const char* what;
        Vector3 at;
        Vector3 force;
    };
    // what, world position -> acceleration
    const Row rows[] = {
        {"halfway out along +x -> half strength outward", {11, 0, 0}, {2, 0, 0}},
        {"a quarter out along -z -> three quarters", {10, 0, -0.5f}, {0, 0, -3}},
        {"at the centre -> none", {10, 0, 0}, {0, 0, 0}},
        {"beyond the radius -> none", {13, 0, 0}, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Vector3 f = WindZone::TotalForceAt(Rt(), row.at);
        EXPECT_NEAR(f.x, row.force.x, 1e-4f);
        EXPECT_NEAR(f.y, row.force.y, 1e-4f);
        EXPECT_NEAR(f.z, row.force.z, 1e-4f);
    }
    // The same point gave 2 a moment ago; a disabled zone drops out of the total at once, with no
    // step in between.
    wind->SetEnabled(false);
    EXPECT_EQ(WindZone::TotalForceAt(Rt(), {11, 0, 0}), Vector3::Zero());
}
