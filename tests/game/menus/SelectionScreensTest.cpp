/*
 * Tests the selection screens without opening a game scene: objects are created bare in the active
 * scene and the handlers' fields are wired by hand. Most steps call a handler method directly and
 * check which objects are active and what was stored; the trigger test moves bodies through a
 * collider instead. Handlers with first-frame work need their fields set before RunFrames() is
 * called, so wiring comes first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlatformServices.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/SelectionScreens.h"
#include "tests/game/shell/ShellFixture.h"

using namespace engine;

class SelectionScreensTest : public testing_support::ShellFixture {
  protected:
    // Without a parent the object is made at the root of the scene. Pointers from here are not
    // kept across a Restart().
    SceneObject* Make(const std::string& name, SceneObject* parent = nullptr) {
        return ActiveScene().CreateObject(name, parent ? &parent->GetTransform() : nullptr);
    }
    KeyValueStore& Store() { return Rt().Store(); }
};

TEST_F(SelectionScreensTest, CardsWindowsAndTheModeChoiceShowHideAndStoreWhatTheyShould) {
    auto* cards = Make("Cards")->AddComponent<game::VehicleSelection>();
    // The screen is the object carrying the component, so BackFromVS() is expected to hide the
    // handler's own object.
    cards->VehicleSelectionScreen = &cards->GetObject();
    for (int i = 0; i < 3; ++i) cards->VehicleInfo.push_back(Make("Card" + std::to_string(i)));
    cards->vehicleSelection(1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cards->VehicleInfo[i]->ActiveSelf(), i == 1) << i;
    cards->vehicleSelection(7);  // past the cards: none shows
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(cards->VehicleInfo[i]->ActiveSelf()) << i;
    cards->BackFromVS();
    EXPECT_FALSE(cards->GetObject().ActiveSelf());

    auto* window = Make("CarWindow")->AddComponent<game::CarSelection>();
    auto* modes = Make("ModeScreen")->AddComponent<game::MySelectionScreenManager>();
    modes->ModeSelection = Make("ModePanel");
    // The spaces and the ampersand are there to test escaping: they must become %20 and %26, since
    // a bare ampersand would end the id parameter in the link.
    modes->DeveloperAccount = "Depot Drive & Co";
    RunFrames(1);
    EXPECT_FALSE(window->GetObject().ActiveSelf());  // hidden on its first frame
    EXPECT_FALSE(modes->ModeSelection->ActiveSelf());
    window->showSelectCarWindow();
    EXPECT_TRUE(window->GetObject().ActiveSelf());
    window->selectCar(2);
    EXPECT_EQ(Store().GetInt("SelectedCar", -1), 2);
    window->backFromSelection();
    EXPECT_FALSE(window->GetObject().ActiveSelf());

    modes->PlayClick();
    EXPECT_TRUE(modes->ModeSelection->ActiveSelf());
    modes->modeSelection(1);
    EXPECT_EQ(Store().GetInt("SelectedMode", -1), 1);
    modes->BackClick();
    EXPECT_FALSE(modes->ModeSelection->ActiveSelf());
    modes->MoreAppsButtonPress();
    // A hard stop, because calling back() on an empty list is undefined.
    ASSERT_FALSE(Rt().Platform().OpenedUrls().empty());
    EXPECT_EQ(Rt().Platform().OpenedUrls().back(),
              "https://play.google.com/store/apps/developer?id=Depot%20Drive%20%26%20Co");
}

TEST_F(SelectionScreensTest, TheComingSoonSignShowsWhileThePlayersCarIsInItsTrigger) {
    SceneObject* sign = Make("ComingSoonZone");
    // The box is 4 units wide around the origin, so it reaches 2 units to each side: the car at 0
    // is inside it, the stranger at 20 is not.
    sign->AddComponent<BoxCollider>()->SetSize(Vector3(4.0f, 4.0f, 4.0f));
    sign->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* soon = sign->AddComponent<game::ComingSoonVehicle>();
    soon->ComingSoonText = Make("ComingSoonText");
    soon->ComingSoonText->SetActive(false);
    // The car's collider is a child of the tagged body, as on the level's vehicles.
    SceneObject* car = Make("Car");
    // The tag sits on the body while the collider belongs to a child, so the sign has to find the
    // tag through the body.
    car->SetTag("PlayerCar");
    car->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 0.0f));
    auto* body = car->AddComponent<Rigidbody>();
    // Without this the car would start to fall while the frames run.
    body->SetUseGravity(false);
    Make("Body", car)->AddComponent<BoxCollider>();
    SceneObject* stranger = Make("Stranger");
    stranger->GetTransform().SetPosition(Vector3(20.0f, 0.0f, 0.0f));
    stranger->AddComponent<Rigidbody>()->SetUseGravity(false);
    stranger->AddComponent<BoxCollider>();
    RunFrames(3);
    EXPECT_TRUE(soon->ComingSoonText->ActiveSelf());
    car->GetTransform().SetPosition(Vector3(30.0f, 0.0f, 0.0f));
    // The stranger enters as the car leaves. The sign goes dark only if the untagged body does not
    // count, so this checks leaving and the tag together.
    stranger->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 0.0f));
    RunFrames(3);
    EXPECT_FALSE(soon->ComingSoonText->ActiveSelf());
}

TEST_F(SelectionScreensTest, TheCharacterPickerBrowsesWithItsCameraAndMakesTheChoiceThePlayers) {
    struct Row {
        const char* what;
        // -100 marks a row that writes no key at all; it is never stored itself.
        int stored;
        int shown;
        bool warned;
    };
    // stored "SelectedCharacter" → character on show, warning
    const Row rows[] = {{"absent reads 0", -100, 0, false},
                        {"a stored one is shown", 2, 2, false},
                        {"past the list → 0 with a warning", 5, 0, true},
                        {"negative → 0 with a warning", -1, 0, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Restart(testing_support::TestRuntimeOptions());
        if (row.stored != -100) Store().SetInt("SelectedCharacter", row.stored);
        auto* picker = Make("Picker")->AddComponent<game::CharacterSelection>();
        picker->CharactersCam = Make("CharactersCam");
        picker->TPC = Make("Player");
        picker->TPC->AddComponent<Animator>();
        picker->Coins = Make("Coins");
        picker->BlackOut = Make("BlackOut");
        // Starts at 0.3 so that the alpha of 1 checked at the end must have been set by the
        // picker.
        picker->BlackOut->AddComponent<CanvasGroup>()->SetAlpha(0.3f);
        picker->BlackOut->SetActive(false);
        picker->characterSelectionScreen = Make("Screen");
        for (int i = 0; i < 3; ++i) {
            picker->Characters.push_back(Make("Showcase" + std::to_string(i)));
            SceneObject* model = Make("Model" + std::to_string(i));
            model->AddComponent<Animator>()->SetAvatar("Driver" + std::to_string(i));
            picker->OriginalCharacters.push_back(model);
            SceneObject* pose = Make("Pose" + std::to_string(i));
            // The poses stand 3 units apart, so the camera's x tells which one it took: character
            // 2 puts it at 6.
            pose->GetTransform().SetPosition(Vector3(static_cast<float>(i) * 3.0f, 1.5f, -4.0f));
            picker->Targets.push_back(pose);
        }
        // The picker reads the stored choice on its first frame, after the lists above have been
        // filled.
        RunFrames(1);
        EXPECT_EQ(picker->selectedCharacter, row.shown);
        EXPECT_FALSE(picker->Coins->ActiveSelf());
        EXPECT_FLOAT_EQ(picker->CharactersCam->GetTransform().Position().x, static_cast<float>(row.shown) * 3.0f);
        EXPECT_EQ(Logged().ContainsFragment("SelectedCharacter", LogLevel::Warning), row.warned);
    }
    // The runtime of the last row is still up, and its negative stored value left character 0 on
    // show.
    auto* picker = Find<game::CharacterSelection>();
    picker->PreviousCharacter();  // from 0 wraps to the last
    EXPECT_EQ(picker->selectedCharacter, 2);
    EXPECT_EQ(picker->SelectedCharacter.Get(), picker->Characters[2].Get());
    EXPECT_FLOAT_EQ(picker->CharactersCam->GetTransform().Position().x, 6.0f);
    // From 2 the first step wraps to 0 and the second reaches 1, so both ends of the list are
    // crossed.
    picker->NextCharacter();
    picker->NextCharacter();
    EXPECT_EQ(picker->selectedCharacter, 1);
    picker->SelectCharacter();
    EXPECT_EQ(Store().GetInt("SelectedCharacter", -1), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(picker->OriginalCharacters[i]->ActiveSelf(), i == 1) << i;
    // The player object is kept; choosing model 1 gives its Animator that model's avatar.
    EXPECT_EQ(picker->TPC->GetComponent<Animator>()->Avatar(), "Driver1");
    EXPECT_FALSE(picker->CharactersCam->ActiveSelf());
    EXPECT_FALSE(picker->characterSelectionScreen->ActiveSelf());
    EXPECT_TRUE(picker->Coins->ActiveSelf());
    EXPECT_TRUE(picker->BlackOut->ActiveSelf());
    // Long enough for the blackout to run out, after which it is hidden again with its alpha back
    // at full.
    RunSeconds(1.7f);
    EXPECT_FALSE(picker->BlackOut->ActiveSelf());
    EXPECT_FLOAT_EQ(picker->BlackOut->GetComponent<CanvasGroup>()->Alpha(), 1.0f);
}
