/*
 * Runs the vehicle list and its two dialogues in a small scene and reads the outcome from the
 * store. A test builds the panel, taps an entry with VehicleSelect, may answer with YES, and then
 * checks the coins, the ownership keys, the dialogues and the name of the scene to load. Ownership
 * is kept under "Vehicle" plus the index and the balance under "TotalCoins", so a test writes
 * ownership before Build when the entries must show it, and changes either value between the tap
 * and YES to imitate something happening elsewhere.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/menus/VehicleSelectionGP.h"
#include "game/play/GameplayController.h"
#include "tests/game/shell/ShellFixture.h"

using namespace engine;
using game::LockControllerGP;
using game::VehicleContentHandlerGP;
using game::VehicleSelectionGP;

// The in-level panel as the level builds it: a list object with the handler, one entry per
// vehicle, the two dialogues, and a level controller whose vehicle list the handler switches.
class VehicleSelectionGPTest : public testing_support::ShellFixture {
  protected:
    // The pointers lead to objects in the active scene, so a Panel is of no use after the next
    // Restart. entries and vehicles share their index.
    struct Panel {
        VehicleSelectionGP* vs = nullptr;
        VehicleContentHandlerGP* list = nullptr;
        std::vector<LockControllerGP*> entries;
        std::vector<SceneObject*> vehicles;
    };

    // Builds one vehicle and one entry per price. The index i is at once the entry's id, the
    // vehicle's place in controller->Vehicles and the number in its "Vehicle" store key, so the
    // three must be filled in the same order.
    Panel Build(const std::vector<int>& prices) {
        Scene& scene = ActiveScene();
        Panel p;
        // Kept inactive: only its vehicle list is wanted, not a level to run.
        SceneObject* gpc = scene.CreateObject("GameplayControllerStandIn");
        gpc->SetActive(false);
        auto* controller = gpc->AddComponent<game::GameplayController>();
        SceneObject* panel = scene.CreateObject("VehiclePanel");
        p.vs = panel->AddComponent<VehicleSelectionGP>();
        p.vs->PurchaseDialogue = scene.CreateObject("PurchaseDialogue", &panel->GetTransform());
        p.vs->NotEnoughCoinsDialogue = scene.CreateObject("NotEnoughCoinsDialogue", &panel->GetTransform());
        p.vs->PurchaseDialogue->SetActive(false);
        p.vs->NotEnoughCoinsDialogue->SetActive(false);
        SceneObject* listObject = scene.CreateObject("VehicleList", &panel->GetTransform());
        p.list = listObject->AddComponent<VehicleContentHandlerGP>();
        p.list->VS = p.vs;
        p.list->GPC = controller;
        for (size_t i = 0; i < prices.size(); ++i) {
            SceneObject* v = scene.CreateObject("Vehicle" + std::to_string(i));
            controller->Vehicles.push_back(v);
            p.vehicles.push_back(v);
            SceneObject* entry = scene.CreateObject("Entry" + std::to_string(i), &listObject->GetTransform());
            // The entry is held inactive while its fields are filled. Added to an active object,
            // the lock could start with its default id and price and without its image and text.
            entry->SetActive(false);
            auto* lock = entry->AddComponent<LockControllerGP>();
            lock->id = static_cast<int>(i);
            lock->price = prices[i];
            lock->lockImage = scene.CreateObject("Lock", &entry->GetTransform());
            SceneObject* priceObject = scene.CreateObject("Price", &entry->GetTransform());
            lock->priceText = priceObject->AddComponent<Text>();
            // Activation makes the lock read its price and ownership, so the tests can check
            // entries straight after Build without running a frame.
            entry->SetActive(true);
            p.entries.push_back(lock);
        }
        return p;
    }
    KeyValueStore& Store() { return Rt().Store(); }
};

TEST_F(VehicleSelectionGPTest, EntriesShowTheirPriceAndLockAndAFreeOneIsOwnedAtOnce) {
    // Written before Build, so that entry 2 comes up unlocked although it costs 40000.
    Store().SetInt("Vehicle2", 1);
    Panel p = Build({0, 15000, 40000, -10});
    EXPECT_EQ(Store().GetInt("Vehicle0", 0), 1);  // free: owned as soon as it is shown
    EXPECT_EQ(Store().GetInt("Vehicle3", 0), 1);  // a negative price is free too
    EXPECT_FALSE(p.entries[0]->isLock);
    EXPECT_TRUE(p.entries[1]->isLock);
    EXPECT_TRUE(p.entries[1]->lockImage->ActiveSelf());
    EXPECT_EQ(p.entries[1]->priceText->GetText(), "15000");
    EXPECT_FALSE(p.entries[2]->isLock);
    EXPECT_FALSE(p.entries[2]->priceText->GetObject().ActiveSelf());

    // Tapping an owned vehicle makes it the one of the next start, with no dialogue.
    p.list->VehicleSelect(p.entries[2]->GetObject());
    // The default of -1 tells a key that was never written from vehicle 0.
    EXPECT_EQ(Store().GetInt("SelectedVehicleNum", -1), 2);
    EXPECT_FALSE(p.vs->PurchaseDialogue->ActiveSelf());
    EXPECT_FALSE(p.vs->NotEnoughCoinsDialogue->ActiveSelf());
    EXPECT_EQ(Store().GetString("KIROSceneToLoadName"), "");
}

TEST_F(VehicleSelectionGPTest, ConfirmingChargesOnlyALockedVehicleTheBalanceStillCovers) {
    // The balance is given twice because it counts twice: at the tap it decides which dialogue
    // opens, at YES it decides whether the purchase still goes through.
    struct Row {
        const char* what;
        int balanceAtTap, balanceAtYes;
        bool ownedAtYes;
        int yesPresses;
        int balanceAfter;
        bool owned, purchaseShown, notEnoughShown, restarted;
    };
    // what → balance after, owned, which dialogue shows, whether the level restarts
    const Row rows[] = {
        {"enough → charged, owned, level restarts with it", 20000, 20000, false, 1, 5000, true, false, false, true},
        {"exactly the price → leaves 0", 15000, 15000, false, 1, 0, true, false, false, true},
        {"too few at the tap → not-enough, nothing to confirm", 14999, 14999, false, 1, 14999, false, false, true, false},
        {"balance spent since the dialogue opened → not-enough, nothing charged", 20000, 100, false, 1, 100, false,
         false, true, false},
        {"bought elsewhere since it opened → nothing charged", 20000, 20000, true, 1, 20000, true, false, false, false},
        {"confirmed twice in a frame → charged once", 40000, 40000, false, 2, 25000, true, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new runtime for each row. Coins, ownership or a requested "GamePlay" left from the row
        // before would spoil the checks.
        Restart(testing_support::TestRuntimeOptions());
        Store().SetInt("TotalCoins", row.balanceAtTap);
        Panel p = Build({0, 15000});
        RunFrames(1);
        p.list->VehicleSelect(p.entries[1]->GetObject());
        // Changed after the tap, when the dialogue is already chosen. With 20000 the purchase
        // dialogue opens, then 100 at YES must swap it for the not-enough one and leave the 100
        // alone.
        Store().SetInt("TotalCoins", row.balanceAtYes);
        if (row.ownedAtYes) Store().SetInt("Vehicle1", 1);
        // No frame runs between two presses. The first takes 15000 from 40000 and leaves 25000; a
        // second charge would leave 10000.
        for (int i = 0; i < row.yesPresses; ++i) p.vs->YES();
        EXPECT_EQ(Store().GetInt("TotalCoins", -1), row.balanceAfter);
        EXPECT_EQ(Store().GetInt("Vehicle1", 0) == 1, row.owned);
        EXPECT_EQ(p.vs->PurchaseDialogue->ActiveSelf(), row.purchaseShown);
        EXPECT_EQ(p.vs->NotEnoughCoinsDialogue->ActiveSelf(), row.notEnoughShown);
        // Owning the vehicle is not enough for a restart: in the row where it was bought elsewhere
        // it is owned, yet YES must not ask for the level again.
        EXPECT_EQ(Store().GetString("KIROSceneToLoadName") == "GamePlay", row.restarted);
        if (row.restarted) {
            EXPECT_EQ(Store().GetInt("SelectedVehicleNum", -1), 1);
            // Checked without a frame after YES, so the switch from vehicle 0 to vehicle 1 has to
            // happen within the call and not wait for the level to load.
            EXPECT_FALSE(p.vehicles[0]->ActiveSelf());
            EXPECT_TRUE(p.vehicles[1]->ActiveSelf());
            EXPECT_EQ(LoggedAmong({"Vehicle is Purchased Nowwwwww"}).size(), 1u);
        }
    }
}

TEST_F(VehicleSelectionGPTest, CloseHidesBothDialoguesAndSelectVehicleStoresTheCarAndRestarts) {
    Panel p = Build({0, 15000});
    // Both dialogues are forced open, so that one close call has to hide the two of them whichever
    // was in use.
    p.vs->PurchaseDialogue->SetActive(true);
    p.vs->NotEnoughCoinsDialogue->SetActive(true);
    p.vs->closeDailogue();
    EXPECT_FALSE(p.vs->PurchaseDialogue->ActiveSelf());
    EXPECT_FALSE(p.vs->NotEnoughCoinsDialogue->ActiveSelf());
    p.vs->YES();  // nothing tapped yet: nothing happens
    EXPECT_EQ(Store().GetString("KIROSceneToLoadName"), "");
    // This path writes "SelectedCar", not the "SelectedVehicleNum" that the list writes. The
    // number is stored as given: 3 goes in although the panel holds two vehicles.
    p.vs->selectVehicle(3);
    EXPECT_EQ(Store().GetInt("SelectedCar", -1), 3);
    EXPECT_EQ(Store().GetString("KIROSceneToLoadName"), "GamePlay");
}
