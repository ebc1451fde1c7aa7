/*
 * Builds small scenes around single gameplay scripts, runs simulated time, and checks what the
 * scripts did to objects, bodies, materials and the log. A test sets a script's fields right after
 * adding it, so the values are in place before the first frame, then advances with Step, RunUntil
 * or Frame and reads the scene back. Tests that loop over a case table call Boot for each case,
 * which starts the clock, scene and random sequence afresh; object pointers from an earlier case
 * must not be used after that. Scripts that can destroy objects are watched through Ref, not
 * through raw pointers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameRandom.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/WindZone.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/play/DamageManager.h"
#include "game/world/ChainConnector.h"
#include "game/world/DistanceBasedObjectEnabler.h"
#include "game/world/EnableAfterDelay.h"
#include "game/world/EnableWhenAllEnable.h"
#include "game/world/EnvChanger.h"
#include "game/world/Force.h"
#include "game/world/JointsManager.h"
#include "game/world/Lifting.h"
#include "game/world/MeshesDisabler.h"
#include "game/world/MoveObject.h"
#include "game/world/MovementHandler.h"
#include "game/world/PendulumHandler.h"
#include "game/world/ForceController.h"
#include "game/world/RandomGameObjectEnabler.h"
#include "game/world/RandomSpawner.h"
#include "game/world/RigidbodyParticleWind.h"
#include "game/world/RotateLoop.h"
#include "game/world/RotationHandler.h"
#include "game/world/RotationToandFro.h"
#include "game/world/SelfDestruct.h"
#include "game/world/SetFarTrigger.h"
#include "game/world/SetState.h"
#include "game/world/SkyboxRotation.h"
#include "game/world/WorldTypes.h"
#include "game/world/destroyAfter.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

// The constructor boots, so a test with a single scenario can build its scene at once. The members
// are public because the case builders call them on a SceneUtilitiesTest&, which protected access
// from a TEST_F subclass would not allow.
class SceneUtilitiesTest : public physics_test::PhysicsFixture {
  public:
    SceneUtilitiesTest() { Boot(); }
    // Restart comes first so that the type registration and the seed go to the runtime the test
    // will use. The fixed seed makes the random choices repeat from run to run, and the sample
    // times in the tests count on the clock starting again from zero.
    void Boot() {
        Restart();
        game::RegisterWorldTypes(Rt().Types());
        Rt().Process<GameRandom>().Seed(11);
    }
    SceneObject* Make(const std::string& name, const Vector3& at = Vector3::Zero()) {
        SceneObject* o = ActiveScene().CreateObject(name);
        o->GetTransform().SetPosition(at);
        return o;
    }
    // Runs 0.02 s frames until the game clock has reached `seconds` since the runtime started.
    void RunUntil(float seconds) {
        while (Rt().Clock().Time() < seconds - 1e-4f) Step();
    }
    // The controller holds one Bool parameter and no states, which is enough for scripts that set
    // a flag or switch the animator itself on and off.
    Animator* AnimatorWith(SceneObject& o, const std::string& flag) {
        auto controller = std::make_shared<AnimatorController>("Flags");
        controller->AddParameter(flag, AnimatorParameterType::Bool);
        auto* animator = o.AddComponent<Animator>();
        animator->SetController(controller);
        return animator;
    }
};

// Each case builds its scene and hands back a reader, which is called again at each sample time.
// Samples around a deadline lie 0.1 s before and after it, five frames of 0.02 s, so a frame of
// rounding cannot change the result.
TEST_F(SceneUtilitiesTest, TimedUtilitiesActAfterTheirDelays) {
    struct Case {
        const char* what;
        // Builds the scene and returns what to read at each sample.
        std::function<std::function<bool()>(SceneUtilitiesTest&)> build;
        // Times must rise within a case: RunUntil returns at once for a time already passed, and
        // the reading would then belong to a later moment.
        std::vector<std::pair<float, bool>> samples;  // (game time, expected reading)
    };
    // The Ref turns false once the object is destroyed, where a raw pointer would dangle. It is
    // captured by value, so the reader stays valid after the builder has returned.
    auto alive = [](SceneObject* o) {
        Ref<SceneObject> ref = o;
        return [ref] { return static_cast<bool>(ref); };
    };
    const Case cases[] = {
        {"SelfDestruct 4 s -> there at 3.9 s, gone at 4.1 s",
         [&](SceneUtilitiesTest& t) {
             SceneObject* o = t.Make("Doomed");
             // No delay is set, so the 3.9 s and 4.1 s samples pin the script's default of 4 s.
             o->AddComponent<game::SelfDestruct>();
             return alive(o);
         },
         {{3.9f, true}, {4.1f, false}}},
        {"SelfDestruct 0 -> stays",
         [&](SceneUtilitiesTest& t) {
             SceneObject* o = t.Make("Kept");
             // Zero switches this script off, while for destroyAfter below zero means destruction
             // in the first frame.
             o->AddComponent<game::SelfDestruct>()->selfdestruct_in = 0.0f;
             return alive(o);
         },
         {{10.0f, true}}},
        {"destroyAfter 0 -> gone after the first frame",
         [&](SceneUtilitiesTest& t) {
             SceneObject* o = t.Make("Brief");
             o->AddComponent<game::destroyAfter>()->destroyTime = 0.0f;
             return alive(o);
         },
         {{0.02f, false}}},
        {"destroyAfter 1 s -> there at 0.9 s, gone at 1.1 s",
         [&](SceneUtilitiesTest& t) {
             SceneObject* o = t.Make("Short");
             o->AddComponent<game::destroyAfter>()->destroyTime = 1.0f;
             return alive(o);
         },
         {{0.9f, true}, {1.1f, false}}},
        {"EnableAfterDelay 2 s with disableSelf -> the object on and itself off at 2 s",
         [&](SceneUtilitiesTest& t) {
             SceneObject* hidden = t.Make("Hidden");
             hidden->SetActive(false);
             SceneObject* o = t.Make("Enabler");
             auto* e = o->AddComponent<game::EnableAfterDelay>();
             // The null entry stands for a slot left unset; the script has to get past it and
             // still finish its work.
             e->Objects = {hidden, nullptr};
             e->Delay = 2.0f;
             e->disableSelf = true;
             // Plain pointers are enough here because both objects are only switched off, not
             // destroyed. The reading needs both changes, so enabling the hidden object without
             // switching off the enabler would fail.
             return [hidden, o] { return hidden->ActiveSelf() && !o->ActiveSelf(); };
         },
         {{1.9f, false}, {2.1f, true}}},
        {"SetState delay 1 s, duration 2 s -> on at 1 s, off again at 3 s",
         [&](SceneUtilitiesTest& t) {
             SceneObject* o = t.Make("Head");
             auto* s = o->AddComponent<game::SetState>();
             // The script is given no parameter name, so the flag made here has to match the one
             // it drives by default. The duration counts from the moment the flag is set: on at 1
             // s, off at 1 + 2 = 3 s.
             s->Anim = t.AnimatorWith(*o, "LookLeft");
             s->Delay = 1.0f;
             s->Duration = 2.0f;
             Ref<Animator> anim = s->Anim;
             return [anim] { return anim->GetBool("LookLeft"); };
         },
         {{0.9f, false}, {1.1f, true}, {2.9f, true}, {3.1f, false}}},
        {"SetState duration -1 -> set once, never reset",
         [&](SceneUtilitiesTest& t) {
             SceneObject* o = t.Make("Head");
             auto* s = o->AddComponent<game::SetState>();
             s->Anim = t.AnimatorWith(*o, "LookLeft");
             // A negative duration means the flag is not reset. The first sample at 0.1 s also
             // shows that the default delay is shorter than that.
             s->Duration = -1.0f;
             Ref<Animator> anim = s->Anim;
             return [anim] { return anim->GetBool("LookLeft"); };
         },
         {{0.1f, true}, {20.0f, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Boot has to come before build, since it replaces the scene the builder fills and sets
        // the clock back for the first sample.
        Boot();
        auto read = c.build(*this);
        for (auto [time, expected] : c.samples) {
            RunUntil(time);
            EXPECT_EQ(read(), expected) << "at " << time << " s";
        }
    }
}

// Four independent blocks, each on a fresh runtime, check how far a script moves in a known number
// of frames.
TEST_F(SceneUtilitiesTest, MotionLoopsKeepTheirRates) {
    {
        SCOPED_TRACE("RotationHandler defaults -> 2,500 degrees a second about z (the speed counts twice)");
        Boot();
        SceneObject* o = Make("Fan");
        o->AddComponent<game::RotationHandler>();
        // One short frame keeps the angle far from wrapping at 360: 2,500 degrees a second * 0.01
        // s = 25 degrees.
        Rt().Frame(0.01f);
        EXPECT_NEAR(o->GetTransform().LocalEulerAngles().z, 25.0f, 0.01f);
    }
    {
        SCOPED_TRACE("RotateLoop about the world's up at 90 degrees a second -> a quarter turn in 1 s");
        Boot();
        SceneObject* o = Make("Sign");
        // The starting tilt tells the world's up axis from the object's own. A turn about the
        // world axis leaves the 30 degree tilt in x while y grows to 90; a turn about the tilted
        // axis would change x as well.
        o->GetTransform().SetRotation(Quaternion::Euler(30.0f, 0.0f, 0.0f));
        auto* loop = o->AddComponent<game::RotateLoop>();
        loop->Speed = 90.0f;
        loop->RotateY = true;
        RunUntil(1.0f);
        EXPECT_NEAR(o->GetTransform().EulerAngles().y, 90.0f, 0.1f);
        EXPECT_NEAR(o->GetTransform().EulerAngles().x, 30.0f, 0.1f);
    }
    {
        SCOPED_TRACE("PendulumHandler speed 0.25 -> turns round every fourth frame, between its limits");
        Boot();
        SceneObject* o = Make("Swing");
        auto* p = o->AddComponent<game::PendulumHandler>();
        // The speed is a share of the swing per frame, not per second: 0.25, 0.5 and 0.75 after
        // three steps, then 1 on the fourth, which flips the direction and puts the share back to
        // 0. Quarters are exact in floating point, so the fourth frame cannot fall just short of
        // 1.
        p->speed = 0.25f;
        p->movingToUpperLimit = true;
        Step(3);
        EXPECT_TRUE(p->movingToUpperLimit);
        EXPECT_NEAR(p->fracJourney, 0.75f, 1e-5f);
        EXPECT_GT(o->GetTransform().LocalEulerAngles().y, 0.0f);
        Step(1);
        EXPECT_FALSE(p->movingToUpperLimit);
        EXPECT_EQ(p->fracJourney, 0.0f);
        EXPECT_NEAR(p->upperLimitRotation.y, 15.0f, 1e-4f);
    }
    {
        SCOPED_TRACE("MovementHandler speed 1 at 0.02 s frames -> arrives and turns round on frame 50");
        Boot();
        // The x of 2 is there to show that the script moves the object along y and keeps its other
        // starting coordinates.
        SceneObject* o = Make("Shuttle", {2.0f, 0.0f, 0.0f});
        auto* m = o->AddComponent<game::MovementHandler>();
        // Here the speed is scaled by frame time: 1 * 0.02 s = 0.02 of the way per frame, so 50
        // frames make the whole way. The steps below add up to 10 + 39 = 49 frames still
        // travelling, and one more that arrives.
        m->speed = 1.0f;
        m->movingToUpperLimit = true;
        Step(10);
        EXPECT_GT(o->GetTransform().LocalPosition().y, 0.0f);
        EXPECT_LT(o->GetTransform().LocalPosition().y, 15.0f);
        Step(39);
        EXPECT_TRUE(m->movingToUpperLimit);
        Step(1);
        EXPECT_FALSE(m->movingToUpperLimit);
        EXPECT_NEAR(o->GetTransform().LocalPosition().y, 15.0f, 1e-4f);
        EXPECT_EQ(o->GetTransform().LocalPosition().x, 2.0f);
    }
}

// Both scripts run side by side in one scene. The first Step lets them start, so the checks come
// at 1.02 s and 2.04 s, a frame or two later than the round times.
TEST_F(SceneUtilitiesTest, TweenedMotionsSwingAndArrive) {
    SceneObject* door = Make("Door");
    auto* swing = door->AddComponent<game::RotationToandFro>();
    swing->Rotation = Vector3(0.0f, 80.0f, 0.0f);
    swing->AnimationTime = 1.0f;
    SceneObject* lift = Make("Lift");
    auto* move = lift->AddComponent<game::MoveObject>();
    move->Destination = Make("Top", {0.0f, 6.0f, 0.0f});
    // The value acts as a travel time, not a speed: 6 units at 2 units a second would take 3 s,
    // yet the lift has to be at the top by 2.04 s.
    move->moveSpeed = 2.0f;
    Step(1);
    RunUntil(1.02f);
    EXPECT_NEAR(door->GetTransform().LocalEulerAngles().y, 80.0f, 0.5f);
    EXPECT_GT(lift->GetTransform().Position().y, 0.5f);  // on its way
    EXPECT_LT(lift->GetTransform().Position().y, 5.99f);
    RunUntil(2.04f);
    // Shifts the angle into the range -180 to 180, so that a door a hair past closed does not read
    // as nearly a full turn: 359.9 + 180 = 539.9, less 360 is 179.9, less 180 is -0.1.
    EXPECT_NEAR(std::fmod(door->GetTransform().LocalEulerAngles().y + 180.0f, 360.0f) - 180.0f, 0.0f, 0.5f);
    EXPECT_NEAR(lift->GetTransform().Position().y, 6.0f, 0.01f);
}

TEST_F(SceneUtilitiesTest, SkyboxRotationTurnsTheSky) {
    auto sky = std::make_shared<Material>("Skybox/Procedural");
    sky->SetFloat("_Rotation", 10.0f);
    RenderSettings::Of(ActiveScene()).SetSkybox(sky);
    // The script turns the material set as the scene's skybox, and the test reads that same shared
    // material: 10 + 5 * 2 s = 20 degrees. The tolerance of 0.2 is two frames of turning at 0.1
    // degrees each.
    Make("Sky")->AddComponent<game::SkyboxRotation>()->RotationSpeed = 5.0f;
    RunUntil(2.0f);
    EXPECT_NEAR(sky->GetFloat("_Rotation"), 20.0f, 0.2f);
}

// Records which object is visible over 40 s of play and then cuts the record into groups of three,
// each of which has to hold all three objects.
TEST_F(SceneUtilitiesTest, RandomEnablerShowsEachObjectOncePerCycleNeverTwiceInARow) {
    struct Case {
        const char* what;
        int objects;
        bool dontAnimateSingle;
    };
    const Case cases[] = {
        {"three objects -> every three shows a new order of all three", 3, true},
        {"one object that may animate -> it stays shown", 1, false},
        {"no objects -> nothing to show", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boot();
        SceneObject* panel = Make("Tips");
        auto* enabler = panel->AddComponent<game::RandomGameObjectEnabler>();
        std::vector<SceneObject*> objects;
        for (int i = 0; i < c.objects; ++i) {
            objects.push_back(Make("Tip" + std::to_string(i)));
            enabler->Objects.push_back(objects.back());
        }
        enabler->DelayPerGameObject = 2.0f;
        enabler->DontAnimateIfSingleObject = c.dontAnimateSingle;
        std::vector<int> shown;
        // 50 frames of 0.02 s make a second, so this is 40 s of play.
        for (int frame = 0; frame < 50 * 40; ++frame) {
            Step();
            int active = -1, count = 0;
            for (int i = 0; i < c.objects; ++i)
                if (objects[static_cast<size_t>(i)]->ActiveSelf()) {
                    active = i;
                    ++count;
                }
            // Checked on each frame, so a moment with two objects visible, or with none during a
            // change, fails too.
            EXPECT_EQ(count, c.objects > 0 ? 1 : 0);
            // Only a change of object adds an entry. A show repeated back to back would therefore
            // merge into one entry and shift the groups of three that follow.
            if (active >= 0 && (shown.empty() || shown.back() != active)) shown.push_back(active);
        }
        if (c.objects == 3) {
            // The first object at start, then a change 1.5 s after each 2 s tick: 20 shows in 40 s.
            ASSERT_GE(shown.size(), 18u);
            // Only full groups are compared. With 20 shows the groups start at 0, 3, 6, 9, 12 and
            // 15, and the last two shows are left out.
            for (size_t cycle = 0; cycle + 3 <= shown.size(); cycle += 3) {
                std::vector<int> seen(shown.begin() + static_cast<long>(cycle), shown.begin() + static_cast<long>(cycle) + 3);
                // Sorting drops the order within a cycle, which is free to differ; only
                // completeness counts.
                std::sort(seen.begin(), seen.end());
                EXPECT_EQ(seen, (std::vector<int>{0, 1, 2})) << "cycle from show " << cycle;
            }
        } else {
            // A single object makes one entry because it never goes away, and an empty list makes
            // none.
            EXPECT_EQ(shown.size(), static_cast<size_t>(c.objects));
        }
    }
}

// Four unrelated switch scripts share one scene. The first two steps check their starting state;
// then their inputs change and two more steps check that they react while running.
TEST_F(SceneUtilitiesTest, SwitchesFollowTheirObjects) {
    SceneObject* centre = Make("Centre");
    auto* near = centre->AddComponent<game::DistanceBasedObjectEnabler>();
    // The distance is left at the script's default. The three objects lie just inside, exactly on
    // and just outside 10 units from the centre, which stands at the origin.
    for (float d : {9.99f, 10.0f, 10.01f}) near->Objects.push_back(Make("At" + std::to_string(d), {d, 0.0f, 0.0f}));

    SceneObject* a = Make("A");
    SceneObject* b = Make("B");
    // One of the two watched objects starts switched off, so the reward has to stay hidden until
    // it is switched on below.
    b->SetActive(false);
    SceneObject* reward = Make("Reward");
    reward->SetActive(false);
    SceneObject* watcher = Make("Watcher");
    auto* all = watcher->AddComponent<game::EnableWhenAllEnable>();
    all->ToCheck = {a, b};
    all->ToEnable = {reward};
    all->SelfDestructAfter = true;

    SceneObject* looks[3] = {Make("Look1"), Make("Look2"), Make("Look3")};
    for (SceneObject* look : looks) look->SetActive(false);
    auto* env = Make("Env")->AddComponent<game::EnvChanger>();
    env->Dollar1 = looks[0];
    env->Dollar2 = looks[1];
    env->Dollar3 = looks[2];

    SceneObject* helpers = Make("NavHelpers");
    Primitives::Create(ActiveScene(), PrimitiveType::Cube, "Patch", &helpers->GetTransform());
    // This second patch is inactive, so the script also has to reach the renderers of children
    // that are switched off.
    Primitives::Create(ActiveScene(), PrimitiveType::Cube, "Patch", &helpers->GetTransform())->SetActive(false);
    auto* meshes = Make("Meshes")->AddComponent<game::MeshesDisabler>();
    // The second entry has no renderer beneath it. It must do no harm and still counts towards the
    // logged length of 2.
    meshes->navMeshes = {helpers, Make("Empty")};
    meshes->enableMeshes = true;

    Step(2);
    EXPECT_TRUE(near->Objects[0]->ActiveSelf());
    EXPECT_FALSE(near->Objects[1]->ActiveSelf());  // exactly at the distance: not below it
    EXPECT_FALSE(near->Objects[2]->ActiveSelf());
    EXPECT_FALSE(reward->ActiveSelf());
    int shown = 0;
    // Counts the visible looks without asking which one was chosen, so the test does not depend on
    // the order of random draws.
    for (SceneObject* look : looks) shown += look->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Logged().ContainsFragment(" changing the Env on replaying. ", LogLevel::Info));

    b->SetActive(true);
    meshes->enableMeshes = false;
    // Taken before the step in which the watcher destroys itself; afterwards the raw pointer could
    // no longer be asked.
    Ref<SceneObject> watching = watcher;
    Step(2);
    EXPECT_TRUE(reward->ActiveSelf());
    EXPECT_FALSE(watching);
    EXPECT_TRUE(Logged().Contains("Navmeshes len:2"));
    // The true argument includes inactive children. Without it the switched-off patch would be
    // left out of the check.
    for (MeshRenderer* r : helpers->GetComponentsInChildren<MeshRenderer>(true)) EXPECT_FALSE(r->Enabled());
}

// Each case puts one ball on the x axis, with the pivot at the origin, and runs ten steps (0.2 s)
// under a force field of radius 10.
TEST_F(SceneUtilitiesTest, RadialForcePullsPushesOrLeavesABodyAlone) {
    struct Case {
        const char* what;
        game::ForceType type;
        float stopRadius;
        float at;     // the body's distance from the pivot along x
        int toward;   // +1 moves toward the pivot, -1 away, 0 stays
    };
    const Case cases[] = {
        {"attraction at 5 m -> pulled in", game::ForceType::Attraction, 1.0f, 5.0f, 1},
        {"repulsion at 5 m -> pushed out", game::ForceType::Repulsion, 1.0f, 5.0f, -1},
        {"type None -> no force", game::ForceType::None, 1.0f, 5.0f, 0},
        {"inside the stop radius -> left alone", game::ForceType::Attraction, 6.0f, 5.0f, 0},
        {"on the pivot with no stop radius -> left alone (no direction, no division by 0)",
         game::ForceType::Attraction, 0.0f, 0.0f, 0},
        {"beyond the radius -> out of reach", game::ForceType::Attraction, 0.0f, 12.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boot();
        // Without gravity the field is the only thing that can move the ball, so the cases marked
        // 0 can demand almost perfect rest.
        Phys().SetGravity(Vector3::Zero());
        SceneObject* ball = Ball("Ball", {c.at, 0.0f, 0.0f}, 0.5f, 2.0f);
        auto* force = Make("Magnet")->AddComponent<game::Force>();
        force->m_Pivot = Make("Pivot");
        force->m_Type = c.type;
        force->m_StopRadius = c.stopRadius;
        force->m_Radius = 10.0f;
        force->m_Force = 50.0f;
        Step(10);
        const float x = ball->GetTransform().Position().x;
        // Normalising a zero-length direction would show up as NaN. Stopping here names that cause
        // directly, before NaN reaches the comparisons below.
        ASSERT_FALSE(std::isnan(x));
        // Signed so that movement the expected way is positive: pulled from 5 to 4.8 gives 5 - 4.8
        // = 0.2, and pushed from 5 to 5.2 gives 5.2 - 5 = 0.2. Where no movement is expected,
        // drift either way counts.
        const float moved = c.toward > 0 ? c.at - x : c.toward < 0 ? x - c.at : std::abs(x - c.at);
        if (c.toward == 0) {
            EXPECT_LT(moved, 1e-4f);
        } else {
            EXPECT_GT(moved, 0.01f);
        }
    }
}

// The wind acts on a particle and the body follows it, so both a wind zone and a particle system
// are needed; the cases take away one at a time.
TEST_F(SceneUtilitiesTest, AWindZoneBlowsARigidBodyThroughItsParticle) {
    struct Case {
        const char* what;
        bool wind;
        bool withSystem;
    };
    const Case cases[] = {
        {"a 4 m/s^2 wind along +x -> the body drifts along +x", true, true},
        {"no wind -> the body stays", false, true},
        {"no particle system -> logged, the body stays", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boot();
        Phys().SetGravity(Vector3::Zero());
        if (c.wind) {
            auto* wind = Make("Wind")->AddComponent<WindZone>();
            // The zone blows along its own forward axis, so that axis is turned to face +x.
            wind->GetObject().GetTransform().SetRotation(Quaternion::LookRotation(Vector3::Right()));
            wind->SetStrength(4.0f);
        }
        SceneObject* leaf = Ball("Leaf", {0.0f, 1.0f, 0.0f}, 0.3f, 1.0f);
        // Added before the wind script, which looks for a particle system on its own object and
        // only logs a message when there is none.
        if (c.withSystem) leaf->AddComponent<ParticleSystem>();
        auto* blown = leaf->AddComponent<game::RigidbodyParticleWind>();
        // 50 steps are 1 s, so a = 4 should give about 4 * 1 = 4 m/s and 4 * 1 / 2 = 2 m.
        Step(50);
        const Vector3 p = leaf->GetTransform().Position();
        if (c.wind && c.withSystem) {
            // About v = a t, x = a t^2 / 2 over 1 s, the particle lagging a step behind the body.
            EXPECT_NEAR(Body(leaf).Velocity().x, 4.0f, 0.5f);
            EXPECT_NEAR(p.x, 2.0f, 0.5f);
            ASSERT_EQ(blown->particles.size(), 1u);
            // The particle has to stay with the body; if it flew on alone, the body would be
            // driven by wind from somewhere else.
            EXPECT_NEAR((blown->particles[0].position - p).Magnitude(), 0.0f, 0.2f);
        } else {
            EXPECT_NEAR(p.x, 0.0f, 1e-4f);
        }
        EXPECT_NEAR(p.y, 1.0f, 1e-3f);
        if (!c.withSystem) {
            EXPECT_TRUE(Logged().Contains("RigidbodyParticleWind Leaf needs a ParticleSystem and a Rigidbody on its object; no wind"));
        }
    }
}

TEST_F(SceneUtilitiesTest, TheForceControllerSwitchesKindsAndGrowsTheRadiusWithItsSphere) {
    SceneObject* sphere = Make("ForceSphere");
    auto* force = sphere->AddComponent<game::Force>();
    force->m_Radius = 5.0f;
    auto* keys = sphere->AddComponent<game::ForceController>();
    keys->m_Controller = force;
    keys->m_Step = 2.0f;
    keys->m_Text = Make("Label")->AddComponent<Text>();
    Input& input = Rt().Process<Input>();
    // A first frame with no key down lets the label pick up the starting type.
    Step();
    EXPECT_EQ(keys->m_Text->GetText(), "Attraction");
    // The key is down for exactly one frame. Releasing it before the next step keeps the switch
    // from being triggered again.
    input.PressKey(KeyCode::R);
    Step();
    input.ReleaseKey(KeyCode::R);
    EXPECT_EQ(force->m_Type, game::ForceType::Repulsion);
    EXPECT_EQ(keys->m_Text->GetText(), "Repulsion");
    input.PressKey(KeyCode::UpArrow);
    Step(50);  // 1 s held: 2 m more
    input.ReleaseKey(KeyCode::UpArrow);
    EXPECT_NEAR(force->m_Radius, 7.0f, 0.05f);
    // The sphere's scale is its diameter, so it has to be twice the radius. It is compared with
    // the actual radius, not with 14, which allows a much tighter tolerance than the check above.
    EXPECT_NEAR(sphere->GetTransform().LocalScale().x, 2.0f * force->m_Radius, 1e-4f);
    input.PressKey(KeyCode::N);
    Step();
    EXPECT_EQ(keys->m_Text->GetText(), "None");
}

TEST_F(SceneUtilitiesTest, TheSpawnerScattersScaledCopiesWeighingTheirScale) {
    auto* spawner = Make("Spawner")->AddComponent<game::RandomSpawner>();
    spawner->m_Numbers = 12;
    spawner->m_Radius = 8.0f;
    spawner->m_Prefab = Template("Rock", [](SceneObject& root) {
        root.AddComponent<SphereCollider>();
        // Kinematic copies neither fall nor push each other apart, so their positions are still
        // those the spawner chose.
        root.AddComponent<Rigidbody>()->SetIsKinematic(true);
    });
    Step();
    int rocks = 0;
    ActiveScene().ForEachObject([&](SceneObject& o) {
        // Matches on the start of the name, so copies count whether or not their name carries a
        // suffix. Since the total must be exactly 12, the template itself must not be among the
        // scene's objects.
        if (o.Name().rfind("Rock", 0) != 0) return;
        ++rocks;
        const Vector3 s = o.GetTransform().LocalScale();
        EXPECT_LE(o.GetTransform().Position().Magnitude(), 8.0f + 1e-4f);
        EXPECT_GE(s.x, 0.3f);
        EXPECT_LE(s.x, 1.0f);
        EXPECT_EQ(s.x, s.y);
        EXPECT_EQ(s.x, s.z);
        // The mass is the length of the scale vector, not its x: a uniform scale of 0.5 gives
        // sqrt(3 * 0.25), about 0.87.
        EXPECT_NEAR(o.GetComponent<Rigidbody>()->Mass(), s.Magnitude(), 1e-4f);
    });
    EXPECT_EQ(rocks, 12);
}

// A hinge is worth 5.5 and a fixed joint 3.5. At most one of them is scored in a step, and neither
// is scored twice.
TEST_F(SceneUtilitiesTest, BrokenJointsAddTheirScoreToTheDamageOncePerStep) {
    struct Case {
        const char* what;
        bool hinge, fixed, manager;
        // Both joints taken away in one frame (the way a heavy hit breaks them together), not by their load.
        bool together;
        std::vector<float> damage;  // after each step once the joints went
    };
    const Case cases[] = {
        {"a hinge gives under the load -> 5.5", true, false, true, false, {5.5f, 5.5f}},
        {"a fixed joint gives under the load -> 3.5", false, true, true, false, {3.5f, 3.5f}},
        {"both go at once -> the hinge this step, the fixed joint the next", true, true, true, true, {5.5f, 9.0f, 9.0f}},
        {"no damage manager -> logged, nothing scored", true, false, false, false, {0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boot();
        // Set back by hand so that each case counts from zero.
        game::DamageManager::SetDamageScore(0.0f);
        if (c.manager) {
            SceneObject* holder = Make("DamageManager");
            holder->SetTag(game::DamageManager::kTag);
            holder->AddComponent<game::DamageManager>();
        }
        // A 1 kg panel hanging from the world on joints that give at 5 N (or hold, when taken by hand).
        SceneObject* panel = Box("Panel", {0.0f, 5.0f, 0.0f}, Vector3::One(), 1.0f);
        // The panel weighs about 9.8 N under normal gravity: more than the 5 N the weak joints
        // bear, far less than 1000 N. The strong joints therefore hold until the test removes
        // them.
        const float give = c.together ? 1000.0f : 5.0f;
        if (c.hinge) panel->AddComponent<HingeJoint>()->SetBreakForce(give);
        if (c.fixed) panel->AddComponent<FixedJoint>()->SetBreakForce(give);
        panel->AddComponent<game::JointsManager>();
        Step();
        if (c.together) {
            // Both removals fall between two steps, so the script finds both joints missing at
            // once. It then scores 5.5, reaches 5.5 + 3.5 = 9.0 on the next step, and stays there.
            Rt().Destroy(panel->GetComponent<HingeJoint>());
            Rt().Destroy(panel->GetComponent<FixedJoint>());
        } else {
            Step(3);  // the joints give under the load and go
        }
        for (float expected : c.damage) {
            Step();
            EXPECT_NEAR(game::DamageManager::State(Rt()).damageScore, expected, 1e-4f);
        }
        if (!c.manager) {
            EXPECT_TRUE(Logged().Contains("JointsManager Panel: a hinge joint broke with no DamageManager to score it"));
        }
    }
}

// Moves a tagged trailer into the hitch's trigger and checks that it is handed over to the truck.
TEST_F(SceneUtilitiesTest, AConnectorTakesTheFirstTaggedLoadOnAFixedJoint) {
    SceneObject* truck = Box("Truck", {0.0f, 1.0f, 0.0f}, {2.0f, 1.0f, 4.0f}, 100.0f);
    Body(truck).SetIsKinematic(true);
    SceneObject* hitch = Box("Hitch", {0.0f, 1.0f, -3.0f}, {1.0f, 1.0f, 1.0f}, 0.0f, true);
    hitch->AddComponent<game::ChainConnector>()->Parent = truck;
    SceneObject* trailer = Box("Trailer", {0.0f, 1.0f, -8.0f}, {1.0f, 1.0f, 1.0f}, 5.0f);
    trailer->SetTag(game::ChainConnector::kConnectorTag);
    Body(trailer).SetIsKinematic(true);
    Step();
    // The trailer is kinematic, so it goes where it is told: from well clear of the hitch at z =
    // -3 to overlapping it at -3.2.
    Body(trailer).MovePosition({0.0f, 1.0f, -3.2f});
    Step(3);
    EXPECT_EQ(trailer->GetTransform().Parent(), &hitch->GetTransform());
    EXPECT_EQ(trailer->Tag(), "Untagged");
    EXPECT_FALSE(Body(trailer).IsKinematic());
    // The two links differ: the trailer's transform hangs under the hitch, while the joint sits on
    // the truck, the connector's Parent, and holds the trailer's body.
    auto* joint = truck->GetComponent<FixedJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->ConnectedBody(), &Body(trailer));
    // The connector removes itself after coupling, so a second tagged load would find nothing to
    // take it.
    EXPECT_EQ(hitch->GetComponent<game::ChainConnector>(), nullptr);
}

// One kinematic car visits two trigger zones in turn. The zones are 10 units apart, so it is in at
// most one of them at each check.
TEST_F(SceneUtilitiesTest, PlayerTriggersSetTheFarPlaneAndRunTheLift) {
    SceneObject* camObject = Make("Camera");
    auto* cam = camObject->AddComponent<Camera>();
    cam->SetFarClipPlane(300.0f);
    SceneObject* zone = Box("FarZone", {0.0f, 1.0f, 10.0f}, {4.0f, 2.0f, 4.0f}, 0.0f, true);
    auto* far = zone->AddComponent<game::SetFarTrigger>();
    far->AllCameras = {cam};
    far->far = 1200.0f;
    SceneObject* liftZone = Box("LiftZone", {0.0f, 1.0f, 20.0f}, {4.0f, 2.0f, 4.0f}, 0.0f, true);
    SceneObject* lifter = Make("Lifter");
    auto* animator = AnimatorWith(*lifter, "Up");
    liftZone->AddComponent<game::Lifting>()->Lifter = lifter;

    SceneObject* car = Box("Car", {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 2.0f}, 10.0f);
    // Both triggers are meant for the player, so the car has to carry this tag before it reaches
    // them.
    car->SetTag("Player");
    Body(car).SetIsKinematic(true);
    Step(2);
    // The lift script has to hold the animator off until the player comes, or the lift would run
    // from the start.
    EXPECT_FALSE(animator->Enabled());
    EXPECT_EQ(cam->FarClipPlane(), 300.0f);
    Body(car).MovePosition({0.0f, 1.0f, 10.0f});
    Step(2);
    EXPECT_EQ(cam->FarClipPlane(), 1200.0f);
    Body(car).MovePosition({0.0f, 1.0f, 20.0f});
    Step(2);
    EXPECT_TRUE(animator->Enabled());
}

}  // namespace
