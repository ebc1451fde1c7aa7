/*
 * Checks a spinner that covers the screen, waits and then opens a scene, and a selector that shows
 * one of its tagged child objects at a time. The spinner lives in a small scene registered here
 * and opened anew for each case; the selector is built directly in the active scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/shell/LoadingAnimationSelector.h"
#include "game/shell/LoadingSpin.h"
#include "tests/game/shell/ShellFixture.h"

using namespace engine;

class LoadingPiecesTest : public testing_support::ShellFixture {};

TEST_F(LoadingPiecesTest, TheSpinnerCoversTheScreenAndLoadsAfterItsDelay) {
    struct Case {
        // A pointer to the button's method lets one loop press either button.
        void (game::LoadingSpin::*press)();
        float delay;
        const char* target;
        std::vector<std::string> logged;
    };
    // button               delay  scene        log lines
    const Case cases[] = {
        {&game::LoadingSpin::GamePlayLoading, 1.0f, "GamePlay", {"GamePlay"}},
        {&game::LoadingSpin::MainMenuLoading, 0.3f, "MainMenu", {"MainMenu", "MainMenuCalled"}},
    };
    Rt().Scenes().Register("SpinnerScreen", [](Scene& scene) {
        auto* spin = scene.CreateObject("Spinner")->AddComponent<game::LoadingSpin>();
        spin->LoadingBg = scene.CreateObject("LoadingBg");
        spin->LoadingRawData = {scene.CreateObject("Title"), scene.CreateObject("Buttons")};
    });
    for (const Case& c : cases) {
        Open("SpinnerScreen");
        RunFrames(1);
        auto* spin = Find<game::LoadingSpin>();
        EXPECT_FALSE(spin->LoadingBg->ActiveSelf());
        Logged().Clear();
        // Stands for a nearly stopped game. Had the press left the scale at 0.01, a one-second
        // delay on game time would take a hundred seconds.
        Rt().Clock().SetTimeScale(0.01f);

        (spin->*c.press)();
        EXPECT_FLOAT_EQ(Rt().Clock().TimeScale(), 1.0f);
        EXPECT_TRUE(spin->LoadingBg->ActiveSelf());
        for (auto& o : spin->LoadingRawData) EXPECT_FALSE(o->ActiveSelf());
        // The delay is bracketed: with 0.3 the scene is still there after 0.2 seconds and has
        // changed after 0.4.
        RunSeconds(c.delay - 0.1f);
        EXPECT_EQ(ActiveScene().Name(), "SpinnerScreen") << c.target;
        RunSeconds(0.2f);
        EXPECT_EQ(ActiveScene().Name(), c.target);
        EXPECT_EQ(LoggedAmong(c.logged), c.logged) << c.target;
    }
}

TEST_F(LoadingPiecesTest, TheSelectorShowsTheChosenAnimationAndFinalizeKeepsOnlyIt) {
    SceneObject* root = ActiveScene().CreateObject("Animations");
    auto* selector = root->AddComponent<game::LoadingAnimationSelector>();
    // The index counts tagged children only: Truck is 0, Wheel is 1 and Cone is 2, as Logo is
    // skipped.
    selector->LoadedAnimationIndex = 1;
    auto child = [&](const char* name, bool tagged) {
        SceneObject* o = ActiveScene().CreateObject(name, &root->GetTransform());
        if (tagged) o->SetTag(game::LoadingAnimationSelector::kAnimatedIconTag);
        return Ref<SceneObject>(o);
    };
    Ref<SceneObject> truck = child("Truck", true), logo = child("Logo", false), wheel = child("Wheel", true),
                     cone = child("Cone", true);

    RunFrames(3);
    EXPECT_FALSE(truck->ActiveSelf());
    EXPECT_TRUE(wheel->ActiveSelf());
    EXPECT_FALSE(cone->ActiveSelf());
    EXPECT_TRUE(logo->ActiveSelf());  // untagged children are not animations
    EXPECT_EQ(selector->names, (std::vector<std::string>{"Truck", "Wheel", "Cone"}));
    // Three frames have run, so the reminder is logged once and not in each frame.
    EXPECT_EQ(Logged().Count("Havent Finalized Loading Screen Animation Yet !!"), 1);

    selector->Finalize();
    RunFrames(1);
    // A Ref tests false once its object is gone, so the other animations are destroyed and not
    // just hidden.
    EXPECT_FALSE(truck);
    EXPECT_FALSE(cone);
    EXPECT_TRUE(wheel && wheel->ActiveSelf());
    EXPECT_TRUE(logo);
    EXPECT_EQ(selector->names, (std::vector<std::string>{"Wheel"}));
    // Wheel is now the only entry, so the index moves from 1 to 0 to keep pointing at it.
    EXPECT_EQ(selector->LoadedAnimationIndex, 0);

    // An index past the animations hides them all.
    selector->LoadedAnimationIndex = 4;
    RunFrames(1);
    EXPECT_FALSE(wheel->ActiveSelf());
}
