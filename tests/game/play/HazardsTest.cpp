/*
 * Checks the fail zones, the relay, the shield, nitro and the coin bonuses, first alone and then
 * wired together in the level. The first fixture mostly calls the collision and trigger handlers
 * directly with hand-made contacts, advances the clock in 0.02 s frames, and reads the scene, the
 * store, the time scale and the log. The second loads the "GamePlay" scene and lets the van drive
 * or be moved into things. A fail zone needs a stunt controller in the scene before it is touched,
 * and DamageManager's score is static, so a test sets it before relying on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/ContentOptions.h"
#include "engine/core/GameClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/play/CollisionAndTriggerHandler.h"
#include "game/play/DamageManager.h"
#include "game/play/DesertCollision.h"
#include "game/play/GameController.h"
#include "game/play/GameFail.h"
#include "game/play/GameFailForPlayer.h"
#include "game/play/GameplayController.h"
#include "game/play/HealthBarControl.h"
#include "game/play/NitroManager.h"
#include "game/play/PlayTypes.h"
#include "game/play/ShieldCollision.h"
#include "game/shell/TimeScales.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/Chassis.h"
#include "tests/runtime/RuntimeFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Starts from a runtime without the level's content. The play types are registered per runtime, so
// a test that calls Restart has to register them again before it goes on.
class HazardsTest : public testing_support::RuntimeFixture {
  public:
    HazardsTest() { game::RegisterPlayTypes(Rt().Types()); }

    SceneObject* Make(const std::string& name, const std::string& tag = "Untagged") {
        SceneObject* o = ActiveScene().CreateObject(name);
        o->SetTag(tag);
        return o;
    }
    // A collider on an object tagged `tag`, to enter triggers with.
    engine::Collider& ColliderTagged(const std::string& tag) {
        SceneObject* o = Make("Visitor-" + tag, tag);
        return *o->AddComponent<engine::BoxCollider>();
    }
    // Stands in for what physics would report. The collision points at `other` without owning it,
    // so the object must outlive the call. Without points the contact list is empty, which is
    // enough for zones that go by the object's tag; the shield test passes a point because it uses
    // the place of the hit.
    static engine::Collision HitBy(SceneObject& other, std::vector<Vector3> points = {}) {
        engine::Collision c;
        c.object = &other;
        for (const Vector3& p : points) c.contacts.push_back({p, Vector3::Up(), 0.0f, {}, {}});
        return c;
    }
    // A stunt level's controller with its fail screen, on the object tagged "GameController".
    game::GameController* StuntController(bool freeMode = false) {
        SceneObject* o = Make("StuntController", game::GameController::kTag);
        auto* controller = o->AddComponent<game::GameController>();
        controller->isFreeMode = freeMode;
        SceneObject* screen = Make("GameFailedScreen");
        // Hidden at first, so that FailShown turning true can only come from the level having
        // failed.
        screen->SetActive(false);
        controller->gameFailedScreen = screen;
        return controller;
    }
    // False when the screen is hidden and also when the scene has none, so the tests without a
    // controller can ask the same question.
    bool FailShown() {
        SceneObject* screen = ActiveScene().Find("GameFailedScreen");
        return screen && screen->ActiveSelf();
    }
    int Coins() { return Rt().Store().GetInt("TotalCoins", 0); }
    // One frame lasts as long as one 0.02 s fixed step, so changes made per step can be counted in
    // frames.
    void Step(int frames = 1) { RunFrames(frames, 0.02f); }
};

// ---- Fail zones ---------------------------------------------------------------------------------

TEST_F(HazardsTest, EachFailZoneFailsTheStuntLevelAfterItsDelayAndOnlyOnce) {
    struct Case {
        const char* what;
        float delay;
        // Takes the fixture as an argument because the lambdas capture nothing, and it is called
        // twice per case: once to fail the level and once after the end.
        std::function<void(HazardsTest&, SceneObject& zone)> touch;
    };
    // zone -> the stunt level fails `delay` seconds after the vehicle touches it
    const std::vector<Case> cases = {
        {"GameFail hit by the stunt vehicle -> 3 s", 3.0f,
         [](HazardsTest& t, SceneObject& zone) {
             zone.AddComponent<game::GameFail>()->OnCollisionEnter(HitBy(*t.Make("Car", "PlayerCar")));
         }},
        {"GameFailForPlayer entered by the level vehicle -> 1 s", 1.0f,
         [](HazardsTest& t, SceneObject& zone) {
             zone.AddComponent<game::GameFailForPlayer>()->OnTriggerEnter(t.ColliderTagged("Player"));
         }},
        {"DesertCollision hit by the stunt vehicle -> at once", 0.0f,
         [](HazardsTest& t, SceneObject& zone) {
             zone.AddComponent<game::DesertCollision>()->OnCollisionEnter(HitBy(*t.Make("Car", "PlayerCar")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own runtime: a level that has already failed cannot fail again, and
        // the failure leaves the clock slowed.
        Restart();
        game::RegisterPlayTypes(Rt().Types());
        game::GameController* controller = StuntController();
        // Any score but 0 will do here. It makes the 0 checked after the failure proof of a reset.
        game::DamageManager::SetDamageScore(35.0f);
        SceneObject* zone = Make("FailZone");
        c.touch(*this, *zone);
        if (c.delay > 0.0f) {
            // Looks on both sides of the delay: for 3 s, still running after 2.9 s and failed
            // after 3.1 s. The case without a delay skips this, so its failure must be visible
            // with no frame run at all.
            RunSeconds(c.delay - 0.1f, 0.02f);
            EXPECT_FALSE(FailShown()) << "failed before its delay";
            RunSeconds(0.2f, 0.02f);
        }
        EXPECT_TRUE(FailShown());
        EXPECT_TRUE(controller->HasFailed());
        EXPECT_FLOAT_EQ(Rt().Clock().TimeScale(), game::kDialogueTimeScale);
        EXPECT_FLOAT_EQ(game::DamageManager::damageScore(), 0.0f);
        // A second touch after the end changes nothing: the level ends once.
        game::DamageManager::SetDamageScore(10.0f);
        // This adds a second component of the same kind to the zone and hits that one. A flag
        // inside the first component could not stop it, so the rule that a level ends once has to
        // hold beyond the single component.
        c.touch(*this, *zone);
        RunSeconds(c.delay + 0.2f, 0.02f);
        // A second failure would have set the score back to 0, as the first one did.
        EXPECT_FLOAT_EQ(game::DamageManager::damageScore(), 10.0f);
    }
}

TEST_F(HazardsTest, FreeModeOnlyLogsForGameFailAndNoControllerMeansNoFailure) {
    StuntController(/*freeMode=*/true);
    auto* fail = Make("FailZone")->AddComponent<game::GameFail>();
    fail->OnCollisionEnter(HitBy(*Make("Car", "PlayerCar")));
    // Longer than GameFail's 3 s delay, so a failure that was merely pending would have shown by
    // now.
    RunSeconds(3.5f, 0.02f);
    EXPECT_TRUE(Logged().Contains("Its a Free Mode"));
    EXPECT_FALSE(FailShown());
    // The on-foot fail trigger still fails a free-mode level.
    Make("Trigger")->AddComponent<game::GameFailForPlayer>()->OnTriggerEnter(ColliderTagged("Player"));
    // The on-foot trigger has a delay of 1 s, so 1.2 s is enough to see it.
    RunSeconds(1.2f, 0.02f);
    EXPECT_TRUE(FailShown());

    // A depot level has no stunt controller: every zone logs and nothing breaks.
    Restart();
    game::RegisterPlayTypes(Rt().Types());
    SceneObject* car = Make("Car", "PlayerCar");
    // Three objects with names of their own, because the warnings quote the name and the checks
    // below tell the zones apart by it.
    Make("A")->AddComponent<game::GameFail>()->OnCollisionEnter(HitBy(*car));
    Make("B")->AddComponent<game::GameFailForPlayer>()->OnTriggerEnter(ColliderTagged("Player"));
    auto* desert = Make("C")->AddComponent<game::DesertCollision>();
    desert->OnCollisionEnter(HitBy(*car));
    RunSeconds(3.5f, 0.02f);
    EXPECT_TRUE(Logged().ContainsFragment("GameFail on 'A': no GameController", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged().ContainsFragment("GameFailForPlayer on 'B': no GameController", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged().ContainsFragment("DesertCollision on 'C': no GameController", engine::LogLevel::Warning));
    // The usual message must be missing: the hit is turned away before the zone does any of its
    // work, which is also why its flag is still set.
    EXPECT_FALSE(Logged().Contains("desert collision"));
    EXPECT_TRUE(desert->flag) << "a skipped hit does not use the zone up";
    EXPECT_FLOAT_EQ(Rt().Clock().TimeScale(), 1.0f);
}

TEST_F(HazardsTest, AFailZoneIgnoresOtherObjects) {
    StuntController();
    SceneObject* zone = Make("FailZone");
    // Each handler gets an object that is wrong for it: one without a tag, then "Player" where
    // "PlayerCar" counts, then "PlayerCar" where "Player" counts. The two vehicle tags are not
    // interchangeable.
    zone->AddComponent<game::GameFail>()->OnCollisionEnter(HitBy(*Make("Crate")));
    zone->AddComponent<game::DesertCollision>()->OnCollisionEnter(HitBy(*Make("Van", "Player")));
    zone->AddComponent<game::GameFailForPlayer>()->OnTriggerEnter(ColliderTagged("PlayerCar"));
    RunSeconds(3.5f, 0.02f);
    EXPECT_FALSE(FailShown());
}

// ---- The relay ----------------------------------------------------------------------------------

TEST_F(HazardsTest, TheRelayFiresOnItsTagThenRestsThreeSecondsAndAfterRemovalNeverAgain) {
    SceneObject* player = Make("Van", "Player");
    engine::Collider& playerCollider = *player->AddComponent<engine::BoxCollider>();
    auto* relay = Make("Relay")->AddComponent<game::CollisionAndTriggerHandler>();
    // Both ways in are switched on for one relay. The trigger and the collision below then fire
    // right after each other, which shows that using one does not put the other to rest.
    relay->isTriggerToBeCalled = true;
    relay->isCollisionToBeCalled = true;
    int triggers = 0, collisions = 0;
    relay->triggerCallBack.AddListener([&] { ++triggers; });
    relay->collisionCallBack.AddListener([&] { ++collisions; });

    relay->OnTriggerEnter(ColliderTagged("PlayerCar"));  // another tag
    EXPECT_EQ(triggers, 0);
    relay->OnTriggerEnter(playerCollider);
    relay->OnCollisionEnter(HitBy(*player));
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(collisions, 1);
    EXPECT_TRUE(Logged().Contains("Trigger Called"));
    EXPECT_TRUE(Logged().Contains("Collision called"));
    // At 2.8 s the relay is still resting and refuses both calls. A refused call must not start
    // the rest over, since 0.4 s later, at 3.2 s, both fire again.
    RunSeconds(2.8f, 0.02f);
    relay->OnTriggerEnter(playerCollider);
    relay->OnCollisionEnter(HitBy(*player));
    EXPECT_EQ(triggers, 1) << "re-armed too early";
    EXPECT_EQ(collisions, 1);
    RunSeconds(0.4f, 0.02f);
    relay->OnTriggerEnter(playerCollider);
    relay->OnCollisionEnter(HitBy(*player));
    EXPECT_EQ(triggers, 2);
    EXPECT_EQ(collisions, 2);

    // Removed after its trigger: one call, and no re-arm brings it back.
    auto* once = Make("OneShot")->AddComponent<game::CollisionAndTriggerHandler>();
    once->isTriggerToBeCalled = true;
    once->isDestroyAfterTrigger = true;
    // A Ref turns false once its target is destroyed. The plain pointer `once` would dangle after
    // the next frame and could not be tested.
    engine::Ref<game::CollisionAndTriggerHandler> onceRef = once;
    int shots = 0;
    once->triggerCallBack.AddListener([&] { ++shots; });
    once->OnTriggerEnter(playerCollider);
    Step();
    EXPECT_FALSE(onceRef);
    // Longer than the three seconds of rest, so a re-arm left over from the removed relay would
    // have come due.
    RunSeconds(4.0f, 0.02f);
    EXPECT_EQ(shots, 1);
}

// ---- Shield -------------------------------------------------------------------------------------

TEST_F(HazardsTest, AShieldHitWritesTheLocalContactAndFadesByAThousandPerFixedStep) {
    SceneObject* shieldObject = Make("Shield");
    // Moved and scaled so that world and local coordinates differ. The world hit at (11, 1, 0)
    // less the position (10, 0, 0) is (1, 1, 0), and divided by the scale of 2 it is (0.5, 0.5,
    // 0), the value expected in the material.
    shieldObject->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    shieldObject->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    auto material = std::make_shared<engine::Material>("FX/Shield");
    shieldObject->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    auto* shield = shieldObject->AddComponent<game::ShieldCollision>();
    shield->_collisionTag = {"Wall"};
    // The shield is given no material by hand; after a frame it must hold the renderer's own. It
    // has to be the same instance, because the checks read the shader values through `material`.
    Step();
    ASSERT_EQ(shield->mat, material);

    shield->OnCollisionEnter(HitBy(*Make("Wall"), {{11.0f, 1.0f, 0.0f}}));
    const engine::Vector4 hit = material->GetVector("_HitPosition");
    EXPECT_NEAR(hit.x, 0.5f, 1e-5f);
    EXPECT_NEAR(hit.y, 0.5f, 1e-5f);
    EXPECT_NEAR(hit.z, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(material->GetFloat("_HitTime"), 500.0f);
    // The fade runs at 1000 per second, so one step of 0.02 s takes off 20 and 500 becomes 480.
    Step();
    EXPECT_NEAR(material->GetFloat("_HitTime"), 480.0f, 1e-3f);
    // Thirty more steps would take off 600 where 480 are left, so the value would end at -120 if
    // it were not held at 0.
    Step(30);
    EXPECT_FLOAT_EQ(shield->hitTime, 0.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_HitTime"), 0.0f) << "never below 0";

    // No tags: the effect is off.
    shield->_collisionTag.clear();
    // This hit would be (0, 1, 0) in local coordinates. The stored y staying at 0.5 shows that the
    // position is not written either, not just the time.
    shield->OnCollisionEnter(HitBy(*Make("Wall"), {{10.0f, 2.0f, 0.0f}}));
    EXPECT_FLOAT_EQ(shield->hitTime, 0.0f);
    EXPECT_NEAR(material->GetVector("_HitPosition").y, 0.5f, 1e-5f);
}

// ---- Nitro --------------------------------------------------------------------------------------

TEST_F(HazardsTest, NitroRaisesTheTopSpeedByHalfWhileQIsHeldAndNeedsACar) {
    engine::Input& input = Rt().Process<engine::Input>();
    auto* nitro = Make("Nitro")->AddComponent<game::NitroManager>();
    SceneObject* indicator = Make("NitroIndicator");
    nitro->boostIndicator = indicator;
    // Available as soon as the component is added, before any frame has run.
    EXPECT_EQ(game::NitroManager::Instance(), nitro);
    // Before a car is set, Q does nothing.
    input.PressKey(engine::KeyCode::Q);
    Step();
    input.ReleaseKey(engine::KeyCode::Q);
    Step();
    EXPECT_TRUE(Logged().ContainsFragment("NitroManager: no current car", engine::LogLevel::Warning));
    // The indicator was created active, so this shows that the manager hides it and does not
    // merely leave it alone.
    EXPECT_FALSE(indicator->ActiveSelf());

    Rt().GetLifecycle().BeginBuild();
    SceneObject* root = Make("Car");
    vehicle::ChassisSpec spec;
    spec.models = false;
    vehicle::CarController& car = vehicle::BuildCar(*root, spec);
    Rt().GetLifecycle().EndBuild();
    // The setup is read, changed and handed back as a whole, and SetSetup can refuse it. The test
    // stops in that case, because the speeds below are worked out from 100.
    vehicle::CarSetup setup = car.Setup();
    setup.maxSpeed = 100.0f;
    ASSERT_TRUE(car.SetSetup(setup));
    // Comes after the new setup: the manager reports the top speed it finds at this point, and the
    // log must show 100 and not the car's default.
    nitro->setCurrentCar(root);
    EXPECT_TRUE(Logged().Contains("max speed is :100.0"));

    input.PressKey(engine::KeyCode::Q);
    Step();
    EXPECT_FLOAT_EQ(car.MaxSpeed(), 150.0f);
    EXPECT_NEAR(car.Speed(), 150.0f, 0.5f) << "the car jumps to the new top speed";
    EXPECT_TRUE(indicator->ActiveSelf());
    // Q has now been held for eleven frames. Raising the speed by half again on a second frame
    // would give 225 instead of 150.
    Step(10);
    EXPECT_FLOAT_EQ(car.MaxSpeed(), 150.0f) << "held: the top speed does not grow again";
    input.ReleaseKey(engine::KeyCode::Q);
    Step();
    EXPECT_TRUE(Logged().Contains("Key up"));
    // Letting go gives back exactly the speed from before the boost. A wrong base here would shift
    // the top speed a little with every use.
    EXPECT_FLOAT_EQ(car.MaxSpeed(), 100.0f);
    EXPECT_FALSE(indicator->ActiveSelf());
}

// ---- Coin bonuses -------------------------------------------------------------------------------

TEST_F(HazardsTest, CoinBonusesAddFiftyAndTakeTwentyStoppingAtZero) {
    struct Case {
        const char* what;
        int before;
        // A plain function pointer is enough, since the bonuses are static and need no object in
        // the scene, just the balance in the store.
        void (*op)();
        int after;
    };
    // balance, operation -> balance
    const std::vector<Case> cases = {
        {"increment 100 -> 150", 100, game::HealthBarControl::ScoreCoinIncrement, 150},
        {"decrement 100 -> 80", 100, game::HealthBarControl::ScoreCoinDecrement, 80},
        {"decrement 10 -> 0, not -10", 10, game::HealthBarControl::ScoreCoinDecrement, 0},
        {"decrement 0 -> 0", 0, game::HealthBarControl::ScoreCoinDecrement, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rt().Store().SetInt("TotalCoins", c.before);
        c.op();
        EXPECT_EQ(Coins(), c.after);
    }
}

}  // namespace

namespace {

// ---- In the level scene -------------------------------------------------------------------------

class LevelHazardsTest : public testing_support::RuntimeFixture {
  protected:
    // The content and its options are set before LoadScene, because the level is built from them.
    // The level then runs for a little over a second before the objective is confirmed, which the
    // tests need done before they drive. A failed ASSERT in here ends the set-up, and GoogleTest
    // then skips the test body.
    void SetUp() override {
        content::RegisterContent(Rt());
        Rt().Process<content::ContentOptions>().publisherServices = false;
        Rt().Store().SetInt("SelectedLevel", 0);
        Rt().Scenes().LoadScene("GamePlay");
        RunFrames(2);
        RunSeconds(1.1f);
        auto* controller = ActiveScene().FindObjectOfType<game::GameplayController>(true);
        ASSERT_NE(controller, nullptr);
        controller->Ok_Objective();
    }
    // A failed ASSERT leaves this helper but not the test that called it, so the steps after a
    // missing button still run and may fail as well.
    void Click(const char* name) {
        SceneObject* o = ActiveScene().Find(name);
        ASSERT_NE(o, nullptr) << name;
        o->GetComponent<engine::Button>()->Click();
    }
};

TEST_F(LevelHazardsTest, TheShieldedVanHittingTheWallLightsItsShieldAndStillCostsAChance) {
    // The shield goes on before the engine starts, so it is already up when the van reaches the
    // wall.
    Click("ForceFieldOnButton");
    Click("EngineStartButton");
    SceneObject* van = ActiveScene().Find("PlayerCar");
    ASSERT_NE(van, nullptr);
    auto* shield = van->GetComponent<game::ShieldCollision>();
    ASSERT_NE(shield, nullptr);
    ASSERT_NE(shield->mat, nullptr);
    EXPECT_EQ(shield->mat->ShaderName(), "FX/Shield");
    Rt().Process<engine::Input>().SetAxisValue("Vertical", 1.0f);
    float brightest = 0.0f;
    engine::Vector4 where;
    // Stops at the first frame with light on the shield, or after 360 frames. Stopping there keeps
    // `where` at the place of the first hit, before later contacts can overwrite it.
    for (int frame = 0; frame < 6 * 60 && brightest == 0.0f; ++frame) {
        RunFrames(1);
        brightest = shield->mat->GetFloat("_HitTime");
        where = shield->mat->GetVector("_HitPosition");
    }
    EXPECT_GT(brightest, 0.0f) << "no hit reached the shield";
    // The van drives into the wall ahead: the hit is on the shield's front half.
    EXPECT_GT(where.z, 0.0f);
    // Gives the level time to count the crash. The lit shield must not prevent that, so a chance
    // is gone and 2 are left.
    RunFrames(30);
    EXPECT_EQ(ActiveScene().FindObjectOfType<game::GameplayController>(true)->Chances, 2);
}

TEST_F(LevelHazardsTest, TheFirstLevelHasItsWaterWarningAndCoinsAndThePickupPaysOnce) {
    for (const char* name : {"WarningZone", "WaterPool", "BonusCoin"})
        EXPECT_NE(ActiveScene().Find(name), nullptr) << name;
    // Hidden until the van drives in.
    engine::Transform* splash = ActiveScene().Find("WaterPool")->GetTransform().Find("WaterSplash");
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->GetObject().ActiveSelf());
    auto* canvas = ActiveScene().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    for (const char* name : {"WarningText", "UnderwaterImage", "NitroIndicator"}) {
        engine::Transform* piece = canvas->GetTransform().Find(name);
        ASSERT_NE(piece, nullptr) << name;
        EXPECT_FALSE(piece->GetObject().ActiveSelf()) << name;
    }
    Rt().Store().SetInt("TotalCoins", 100);
    SceneObject* coin = ActiveScene().Find("BonusCoin");
    // The van's colliders may sit on its parts, so the search includes the children.
    engine::Collider& van = *ActiveScene().Find("PlayerCar")->GetComponentInChildren<engine::Collider>();
    // The coin can carry more than one relay, and a real touch would reach all of them, so each is
    // entered by hand. Together they may pay just one bonus: 100 + 50 = 150.
    for (auto* relay : coin->GetComponents<game::CollisionAndTriggerHandler>()) relay->OnTriggerEnter(van);
    RunFrames(1);
    EXPECT_EQ(Rt().Store().GetInt("TotalCoins", 0), 150);
    EXPECT_FALSE(coin->ActiveSelf());
    // The same touch again, one frame later and with the coin already hidden. Another payment
    // would make 200.
    for (auto* relay : coin->GetComponents<game::CollisionAndTriggerHandler>()) relay->OnTriggerEnter(van);
    EXPECT_EQ(Rt().Store().GetInt("TotalCoins", 0), 150);
}

TEST_F(LevelHazardsTest, DrivingIntoTheWaterWarnsSplashesAndTintsTheScreenUntilTheVanLeaves) {
    SceneObject* canvas = ActiveScene().Find("Canvas");
    SceneObject* pool = ActiveScene().Find("WaterPool");
    ASSERT_TRUE(canvas && pool);
    SceneObject& warning = canvas->GetTransform().Find("WarningText")->GetObject();
    SceneObject& tint = canvas->GetTransform().Find("UnderwaterImage")->GetObject();
    SceneObject& splash = pool->GetTransform().Find("WaterSplash")->GetObject();
    auto* body = ActiveScene().Find("PlayerCar")->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    // Kept for two uses: its height goes into the position over the pool, and the whole point is
    // the way back out of the water.
    const Vector3 start = body->GetTransform().Position();
    // The body is put on the pool directly instead of being driven there. Physics then has ten
    // frames to notice the overlap and report the entry.
    body->SetPosition(pool->GetTransform().Position() + Vector3(0.0f, start.y, 0.0f));
    RunFrames(10);
    EXPECT_TRUE(warning.ActiveSelf());
    EXPECT_TRUE(tint.ActiveSelf());
    EXPECT_TRUE(splash.ActiveSelf());
    EXPECT_TRUE(Logged().Contains("player is detected"));
    // Back at the start the van no longer overlaps the pool, so the warning and the tint have to
    // go through the exit handling, not through a timer.
    body->SetPosition(start);
    RunFrames(10);
    EXPECT_FALSE(warning.ActiveSelf());
    EXPECT_FALSE(tint.ActiveSelf());
    EXPECT_TRUE(splash.ActiveSelf()) << "the splash stays once started";
    EXPECT_TRUE(Logged().Contains("player is escaped"));
}

}  // namespace
