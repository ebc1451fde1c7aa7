/*
 * Drives the garage screen and the two menu camera components through a running game shell, then
 * checks what a player would see and what the key-value store keeps. The fixture opens the scene,
 * runs a frame and hands back its controller. Tests press its methods, or advance frames, before
 * reading labels, sliders and stored keys. Coins, ownership, the chosen vehicle and the wall
 * colour pass through the store, so values meant for the opening screen are written before the
 * scene is opened. Two plain tests need no scene, because they call pure calculations.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/Garage.h"
#include "game/menus/MenuCameras.h"
#include "tests/game/shell/ShellFixture.h"

using namespace engine;
using game::VehicleLockController;
using game::VehiclesController;

class GarageTest : public testing_support::ShellFixture {
  protected:
    VehiclesController& OpenGarage() {
        Open("Garage");
        RunFrames(1);
        auto* garage = Find<VehiclesController>();
        EXPECT_NE(garage, nullptr);
        return *garage;
    }
    // Reads the lock component from the vehicle object itself. The index is not checked here, so
    // it must lie within Vehicles.
    VehicleLockController* Lock(VehiclesController& g, int i) {
        return g.Vehicles[i]->GetComponent<VehicleLockController>();
    }
    KeyValueStore& Store() { return Rt().Store(); }
};

TEST_F(GarageTest, ShowsTheLevelsFiveVehiclesInOrderWithTheFirstOwnedAndTheRestForSale) {
    VehiclesController& g = OpenGarage();
    ASSERT_EQ(g.Vehicles.size(), 5u);
    EXPECT_EQ(g.GetSeletedVehicleSpecifications()->Name, "Depot Van");
    EXPECT_FALSE(Lock(g, 0)->islocked);
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(Lock(g, i)->islocked) << i;
    EXPECT_EQ(Lock(g, 1)->price, 15000);
    EXPECT_TRUE(g.CarMenu->ActiveSelf());
    EXPECT_FALSE(g.PurchaseButton->ActiveSelf());
    // Browsing wraps both ways and shows one vehicle at a time.
    g.PreviousVehicle();
    // Stepping back from 0 wraps to 4. The two steps forward then wrap to 0 and move on to 1.
    EXPECT_EQ(g.SelectedVehicle, 4);
    g.NextVehicle();
    g.NextVehicle();
    EXPECT_EQ(g.SelectedVehicle, 1);
    // Browsing switches whole vehicle objects on and off, so exactly one of the five may be
    // active.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g.Vehicles[i]->ActiveSelf(), i == 1) << i;
    EXPECT_TRUE(g.PurchaseButton->ActiveSelf());
    EXPECT_EQ(g.VehiclePrice->GetText(), "15000");
    g.SelectVehicle(9);  // no such vehicle
    EXPECT_EQ(g.SelectedVehicle, 1);
}

TEST_F(GarageTest, PurchasesChargeOnlyALockedVehicleTheBalanceCovers) {
    struct Row {
        const char* what;
        // The price is the row's own, not the scene's, which lets a row sit exactly on the limit
        // or go below zero.
        int balance, price;
        bool ownedBefore;
        int presses;
        int balanceAfter;
        bool owned, notEnough;
    };
    const Row rows[] = {
        {"enough", 20000, 15000, false, 1, 5000, true, false},
        {"exactly the price leaves 0", 15000, 15000, false, 1, 0, true, false},
        {"too few: nothing charged", 14999, 15000, false, 1, 14999, false, true},
        {"owned already: nothing charged", 20000, 15000, true, 1, 20000, true, false},
        {"pressed twice in a frame: charged once", 40000, 15000, false, 2, 25000, true, false},
        {"a negative price adds nothing", 100, -500, false, 1, 100, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Coins and ownership are stored, so without a restart the vehicle bought in one row would
        // still be owned in the next.
        Restart(testing_support::TestRuntimeOptions());
        Store().SetInt("TotalCoins", row.balance);
        // Ownership is stored under "Vehicle" plus the index, and must be there before the garage
        // opens.
        if (row.ownedBefore) Store().SetInt("Vehicle1", 1);
        VehiclesController& g = OpenGarage();
        g.SelectVehicle(1);
        VehicleLockController* lock = Lock(g, 1);
        // The row's price and lock state replace what the scene set up, so they have to be written
        // after opening and before the first press.
        lock->price = row.price;
        lock->islocked = !row.ownedBefore;
        // No frame runs between presses. With 40000 coins and a price of 15000, one charge leaves
        // 25000 and a second would leave 10000.
        for (int p = 0; p < row.presses; ++p) g.PurchaseVehicle();
        // This goes straight to the lock, past the controller, so the lock itself must refuse to
        // charge for a vehicle already owned.
        lock->Purchase();  // a stale dialogue confirming again
        // The -1 default keeps a missing key apart from a real balance of 0. For the price of
        // -500, plain subtraction would give 600, but the balance must stay at 100.
        EXPECT_EQ(Store().GetInt("TotalCoins", -1), row.balanceAfter);
        EXPECT_EQ(Store().GetInt("Vehicle1", 0) == 1, row.owned);
        EXPECT_EQ(g.NotEnoughCoinsDialog->ActiveSelf(), row.notEnough);
        EXPECT_EQ(Store().GetInt("SelectedVehicleNum", 0), 0);  // buying does not choose it
    }
}

TEST_F(GarageTest, OnlyAnOwnedVehicleIsChosenAndCancelReturnsToTheChosenOne) {
    Store().SetInt("TotalCoins", 50000);
    VehiclesController& g = OpenGarage();
    g.SelectVehicle(2);
    g.NextBtnPressed();  // locked: never stored
    // A result of -1 means the key was never written, which a stored 0 could not show.
    EXPECT_EQ(Store().GetInt("SelectedVehicleNum", -1), -1);
    // Vehicle 2 is still locked and nothing is stored, so cancelling falls back to vehicle 0.
    g.CancelBtnPressed();
    EXPECT_EQ(g.SelectedVehicle, 0);
    g.SelectVehicle(1);
    // Vehicle 1 is locked here, so this call buys it. The choice itself is stored by the button
    // press that follows.
    g.SelectOrBuy();
    g.NextBtnPressed();
    EXPECT_EQ(Store().GetInt("SelectedVehicleNum", -1), 1);
    g.CancelBtnPressed();  // owned: stays
    EXPECT_EQ(g.SelectedVehicle, 1);
    // The name label is read after a frame has run, so it has had time to follow the selection.
    RunFrames(1);
    EXPECT_EQ(g.NameGlobal->GetText(), "Pickup");
    // A stored choice past the list shows vehicle 0 with a warning.
    Store().SetInt("SelectedVehicleNum", 7);
    VehiclesController& again = OpenGarage();
    EXPECT_EQ(again.SelectedVehicle, 0);
}

TEST(VehicleSpecificationsTest, TotalPointsTruncateTheSum) {
    game::VehicleSpecifications specs;
    specs.Speed = 2.5f;
    specs.Brakes = 3.5f;
    specs.Power = 4.0f;
    specs.Acceleration = 1.0f;
    specs.Nos = 0.0f;
    EXPECT_EQ(specs.TotalPoints(), 11);
    specs.Nos = 0.9f;
    EXPECT_EQ(specs.TotalPoints(), 11);
}

TEST(OrbitCameraTest, ClampAngleWrapsOnceThenClamps) {
    using game::DragMouseOrbitDefault;
    EXPECT_FLOAT_EQ(DragMouseOrbitDefault::ClampAngle(30.0f, -20.0f, 80.0f), 30.0f);
    EXPECT_FLOAT_EQ(DragMouseOrbitDefault::ClampAngle(100.0f, -20.0f, 80.0f), 80.0f);
    // One turn added to -400 gives -40, which is still below the minimum and is raised to -20.
    EXPECT_FLOAT_EQ(DragMouseOrbitDefault::ClampAngle(-400.0f, -20.0f, 80.0f), -20.0f);
    // One turn taken from 370 gives 10, inside the range. Clamping without the wrap would give 80.
    EXPECT_FLOAT_EQ(DragMouseOrbitDefault::ClampAngle(370.0f, -20.0f, 80.0f), 10.0f);
}

TEST_F(GarageTest, TheOrbitCameraKeepsItsZoomRangeAndAWallPullsItIn) {
    Open("MainMenu");
    Scene& scene = ActiveScene();
    SceneObject* centre = scene.CreateObject("Centre");
    SceneObject* camera = scene.CreateObject("OrbitCamera");
    auto* orbit = camera->AddComponent<game::DragMouseOrbitDefault>();
    orbit->target = centre;
    orbit->distance = 30.0f;  // past the range
    RunFrames(2);
    EXPECT_FLOAT_EQ(orbit->distance, orbit->distanceMax);
    // The camera's real position must match the limited distance of 15, not the 30 asked for.
    EXPECT_NEAR(Vector3::Distance(camera->GetTransform().Position(), Vector3::Zero()), 15.0f, 1e-3f);

    // A wall 4 m behind the target, on the camera's side.
    SceneObject* wall = scene.CreateObject("Wall");
    wall->GetTransform().SetPosition(Vector3(0.0f, 0.0f, -4.0f));
    wall->AddComponent<BoxCollider>()->SetSize(Vector3(20.0f, 20.0f, 0.5f));
    // With both angles at zero the camera looks along z from the negative side, so the wall stands
    // between it and the target.
    orbit->rotationXAxis = 0.0f;
    orbit->rotationYAxis = 0.0f;
    RunFrames(3);
    const float shown = Vector3::Distance(camera->GetTransform().Position(), Vector3::Zero());
    // The wall is 0.5 thick and centred at z -4, so its near face is at -3.75. The camera must
    // stop short of the wall without being pulled right up to the target.
    EXPECT_LT(shown, 4.0f);
    EXPECT_GT(shown, 3.0f);
    EXPECT_FLOAT_EQ(orbit->distance, orbit->distanceMax);  // the zoom is kept for when the wall is gone
}

TEST_F(GarageTest, TheMenuCameraGlidesTowardItsPoseAndArrives) {
    Open("MainMenu");
    SceneObject* pose = ActiveScene().CreateObject("Pose");
    pose->GetTransform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    pose->GetTransform().SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    SceneObject* camera = ActiveScene().CreateObject("GlideCamera");
    auto* glide = camera->AddComponent<game::CamMovement>();
    glide->newTransform = pose;
    glide->speed = 3.0f;
    RunFrames(2);
    const float early = camera->GetTransform().Position().x;
    // After two frames the camera must be strictly between its start at 0 and the pose at 10,
    // which rules out both standing still and jumping there.
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 10.0f);
    RunSeconds(4.0f);
    EXPECT_NEAR(camera->GetTransform().Position().x, 10.0f, 0.01f);
    EXPECT_NEAR(camera->GetTransform().Rotation().EulerAngles().y, 90.0f, 0.5f);
}

TEST_F(GarageTest, TheCameraGlidesInThenOrbitsTheBarsFillAndTheWallColourIsKept) {
    VehiclesController& g = OpenGarage();
    SceneObject* camera = Rt().Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    auto* orbit = camera->GetComponent<game::DragMouseOrbitDefault>();
    auto* glide = camera->GetComponent<game::CamMovement>();
    // Both components sit on the same camera, so the orbit has to wait while the glide is moving
    // it.
    EXPECT_FALSE(orbit->Enabled());  // the entrance glide first
    RunSeconds(3.5f);
    EXPECT_TRUE(orbit->Enabled());
    EXPECT_FALSE(glide->Enabled());
    // The orbit took over where the glide ended: no jump.
    EXPECT_NEAR(orbit->rotationYAxis, 215.0f, 1.0f);
    EXPECT_NEAR(Vector3::Distance(camera->GetTransform().Position(), g.Vehicles[0]->GetTransform().Position()), 9.0f, 0.6f);

    // The bars have filled toward the vehicle's ratings, and follow the next one.
    game::VehicleSpecifications* van = g.GetSeletedVehicleSpecifications();
    EXPECT_NEAR(g.Speed->Value(), van->Speed, 0.05f);
    EXPECT_NEAR(g.Nos->Value(), van->Nos, 0.05f);
    EXPECT_EQ(g.TotalPointsText->GetText(), std::to_string(van->totalPoints));
    g.NextVehicle();
    // The bars move over time, so they need a while to reach the new ratings.
    RunSeconds(2.0f);
    EXPECT_NEAR(g.Power->Value(), g.GetSeletedVehicleSpecifications()->Power, 0.05f);

    // A wall colour is shown on the walls and kept for the next visit.
    SceneObject* brick = Rt().Find("Brick");
    ASSERT_NE(brick, nullptr);
    brick->GetComponent<engine::Button>()->Click();
    // The wall is looked up on each call, because the garage is opened again below and the colour
    // must come from the wall then in the scene.
    auto wallColour = [this] {
        return Rt().Find("WallNorth")->GetComponent<engine::MeshRenderer>()->SharedMaterial()->GetColor();
    };
    const Color picked = brick->GetComponent<engine::Image>()->GetColor();
    EXPECT_TRUE((wallColour() == picked));
    EXPECT_EQ(Store().GetInt("GarageWallColor", -1), 1);
    // Opening the garage again shows that the colour is restored from the stored number, with no
    // second click.
    OpenGarage();
    EXPECT_TRUE((wallColour() == picked));
    EXPECT_EQ(Rt().Find("WallColourName")->GetComponentInChildren<Text>()->GetText(), "Brick");
}
