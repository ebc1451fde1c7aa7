/*
 * Checks the level and vehicle tables from both ends: the shipped data as loaded, and small
 * hand-written JSON with mistakes in it, whose repairs and warnings are compared with exact
 * values. Other tests load GamePlay with a level or vehicle index put in the store first, then
 * probe the built scene with a raycast, component lookups and a short drive. The log is part of
 * the result throughout, as bad table entries are reported there while loading carries on.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/ContentOptions.h"
#include "content/LevelTable.h"
#include "content/VehicleTable.h"
#include "content/scenes/GamePlayParts.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/store/KeyValueStore.h"
#include "game/play/GameplayController.h"
#include "game/play/PerfectParking.h"
#include "game/shell/KIROGameplaySettings.h"
#include "engine/input/Input.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/VehicleInput.h"
#include "tests/runtime/RuntimeFixture.h"

namespace {

using namespace engine;

class LevelTablesTest : public testing_support::RuntimeFixture {
  protected:
    void SetUp() override {
        content::RegisterContent(Rt());
        Rt().Process<content::ContentOptions>().publisherServices = false;
    }
};

TEST_F(LevelTablesTest, TheShippedTablesAreSound) {
    const content::LevelTable levels = content::LoadLevelTable(Rt());
    const std::vector<content::VehicleRecord> vehicles = content::LoadVehicleTable(Rt());
    ASSERT_EQ(levels.Levels.size(), 10u);
    // The settings hold their own level count, so adding a level to the table means changing it
    // there as well.
    EXPECT_EQ(static_cast<int>(levels.Levels.size()), game::KIROGameplaySettings::Instance(Rt()).TotalLevels);
    EXPECT_GE(vehicles.size(), 5u);
    for (const content::VehicleRecord& v : vehicles) {
        SCOPED_TRACE(v.Name);
        // An empty string means the setup has no fault; otherwise the failure shows the reason.
        EXPECT_EQ(v.Setup.Problem(), "");
    }
    // Rewards grow with the levels; every level can be failed and has time on the clock.
    for (size_t i = 0; i < levels.Levels.size(); ++i) {
        SCOPED_TRACE(levels.Levels[i].Title);
        if (i > 0) {
            // Strictly greater: two neighbouring levels with equal rewards fail. The first level
            // has nothing before it to compare with.
            EXPECT_GT(levels.Levels[i].CashReward, levels.Levels[i - 1].CashReward);
        }
        EXPECT_GT(levels.Levels[i].Time, 0.0f);
        EXPECT_GE(levels.Levels[i].NoOfChances, 1);
    }
    // Loading them logged nothing: no field of the wrong kind, no unknown prop.
    for (const LogEntry& e : Logged().Entries()) EXPECT_NE(e.level, LogLevel::Warning) << e.message;
}

TEST_F(LevelTablesTest, VehiclePricesAndRatingsAreMendedWhereTheTableGoesWrong) {
    // The first vehicle priced, a negative price, ratings off the bars.
    const std::vector<content::VehicleRecord> vehicles = content::ParseVehicleTable(R"({"Vehicles": [
        {"Name": "A", "Body": "van", "Price": 500, "Ratings": {"Speed": 7, "Nos": -1, "Power": 2.5}},
        {"Name": "B", "Body": "van", "Price": -30}]})",
                                                                                     Rt());
    ASSERT_EQ(vehicles.size(), 2u);
    // The first vehicle must be free, so 500 becomes 0; the second's -30 is raised to 0.
    EXPECT_EQ(vehicles[0].Price, 0);
    EXPECT_EQ(vehicles[1].Price, 0);
    // Ratings are held to 0 to 5: 7 comes down to 5, -1 goes up to 0, and 2.5 is in range and
    // stays.
    EXPECT_FLOAT_EQ(vehicles[0].Ratings.Speed, 5.0f);
    EXPECT_FLOAT_EQ(vehicles[0].Ratings.Nos, 0.0f);
    EXPECT_FLOAT_EQ(vehicles[0].Ratings.Power, 2.5f);
    int warnings = 0;
    // The comparison adds 1 for a warning and 0 otherwise. Two prices and two ratings were mended,
    // which makes the 4 expected below.
    for (const LogEntry& e : Logged().Entries()) warnings += e.level == LogLevel::Warning;
    EXPECT_EQ(warnings, 4);  // each mend is named
    // The shipped table starts free and rates every vehicle.
    const std::vector<content::VehicleRecord> shipped = content::LoadVehicleTable(Rt());
    // Stops here on an empty table, since the next line reads its first element.
    ASSERT_FALSE(shipped.empty());
    EXPECT_EQ(shipped[0].Price, 0);
    // The sum is tested, so one of the two ratings may be 0 but not both.
    for (const content::VehicleRecord& v : shipped) EXPECT_GT(v.Ratings.Speed + v.Ratings.Power, 0.0f) << v.Name;
}

TEST_F(LevelTablesTest, EveryLevelHasGroundUnderItsStartAndATriggerBay) {
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        Rt().Store().SetInt("SelectedLevel", level);
        Rt().Scenes().LoadScene("GamePlay");
        RunFrames(3);
        auto* controller = ActiveScene().FindObjectOfType<game::GameplayController>();
        ASSERT_NE(controller, nullptr);
        // Asserted before indexing, as a shorter list would make the lookup below read past its
        // end.
        ASSERT_EQ(controller->Levels.size(), 10u);
        const game::LevelInfo& info = controller->Levels[static_cast<size_t>(level)];
        ASSERT_TRUE(info.LevelItem && info.PlayerPosition);
        EXPECT_TRUE(info.LevelItem->ActiveSelf());
        RaycastHit hit;
        // The ray starts 2 above the start position and runs 10 down, so it finds ground from 2
        // above that point to 8 below it.
        EXPECT_TRUE(Rt().Process<Physics>().Raycast(info.PlayerPosition->GetTransform().Position() + Vector3(0, 2, 0),
                                                    Vector3(0, -1, 0), hit, 10.0f));
        auto* bay = info.LevelItem->GetComponentInChildren<game::PerfectParking>();
        ASSERT_NE(bay, nullptr);
        auto* zone = bay->GetObject().GetComponent<Collider>();
        ASSERT_NE(zone, nullptr);
        // The bay needs a trigger collider, which reports a vehicle entering it without blocking
        // the way in.
        EXPECT_TRUE(zone->IsTrigger());
    }
}

TEST_F(LevelTablesTest, EveryVehicleStandsOnItsWheelsAndDrivesAsPlayerCar) {
    const size_t count = content::LoadVehicleTable(Rt()).size();
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE("vehicle " + std::to_string(i));
        // Each vehicle gets a new runtime, so no speed, input or stored choice carries over from
        // the one before. Content registration belonged to the old runtime, which is why SetUp is
        // called again by hand.
        runtime_ = std::make_unique<Runtime>(testing_support::TestRuntimeOptions());
        SetUp();
        Rt().Store().SetInt("SelectedVehicleNum", static_cast<int>(i));
        Rt().Scenes().LoadScene("GamePlay");
        RunFrames(70);
        auto* controller = ActiveScene().FindObjectOfType<game::GameplayController>();
        ASSERT_NE(controller, nullptr);
        controller->Ok_Objective();
        ASSERT_TRUE(controller->currentVehicle);
        EXPECT_EQ(controller->currentVehicle->Name(), "PlayerCar");
        auto* car = controller->currentVehicle->GetComponent<vehicle::CarController>();
        ASSERT_NE(car, nullptr);
        // The car should be nearly at rest before the throttle is applied, so that the speed
        // measured afterwards comes from driving.
        EXPECT_LT(car->Speed(), 1.0f);
        Rt().Process<Input>().SetAxisValue(vehicle::kThrottleAxis, 1.0f);
        RunSeconds(2.0f);
        EXPECT_GT(car->Speed(), 10.0f);
        // The height after the drive must lie between 0.3 and 1.5, which catches a car that sank
        // through the ground or was thrown into the air.
        const float y = controller->currentVehicle->GetTransform().Position().y;
        EXPECT_GT(y, 0.3f);
        EXPECT_LT(y, 1.5f);
    }
}

// Covers two stages: parsing keeps a level with bad fields and warns about each, while the unknown
// prop kind is reported only when the level is built.
TEST_F(LevelTablesTest, AnUnknownPropKindIsSkippedWithAWarningNamingTheLevel) {
    const content::LevelTable table = content::ParseLevelTable(R"({
        "Bonus1": 1, "Bonus2": 1, "Bonus3": 1,
        "Levels": [{"CashReward": 5, "NoOfChances": 1, "Time": 60, "StartPosition": [0, 0, 0],
                    "BayPosition": [0, 0, 9], "Props": [{"Kind": "cone", "Position": [1, 0, 1]},
                                                        {"Kind": "volcano", "Position": [2, 0, 2]}]},
                   {"CashReward": "lots", "NoOfChances": 1, "Time": 60, "StartPosition": [0, 0],
                    "BayPosition": [0, 0, 9]}]
    })", Rt());
    ASSERT_EQ(table.Levels.size(), 2u);
    // The text "lots" is no integer, so the reward falls back to 0 and the level stays in the
    // list.
    EXPECT_EQ(table.Levels[1].CashReward, 0);
    EXPECT_TRUE(Logged().ContainsFragment("Levels.Levels[1].CashReward is not a 32-bit integer", LogLevel::Warning));
    EXPECT_TRUE(Logged().ContainsFragment("Levels.Levels[1].StartPosition is not a list of 3 numbers", LogLevel::Warning));
    // The builder skips the unknown kind and names where it is.
    Rt().Scenes().Register("TableProbe", [&table](Scene& scene) {
        SceneObject* start = nullptr;
        content::gameplay::BuildLevel(scene, table.Levels[0], 0, start, content::gameplay::Hud{});
    });
    Rt().Scenes().LoadScene("TableProbe");
    RunFrames(1);
    // The message counts levels from 1 but props from 0: index 0 is shown as level 1, and the
    // volcano, second in its list, is prop 1.
    EXPECT_TRUE(Logged().ContainsFragment("Level 1 prop 1: unknown kind 'volcano'; skipped", LogLevel::Warning));
    // The cone before the bad entry is still built, named by its kind and its index in the list.
    EXPECT_NE(ActiveScene().Find("cone0"), nullptr);
}

}  // namespace
