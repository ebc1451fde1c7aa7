/*
 * Checks that the main menu's welcome object is active on the first visit and hidden on later
 * ones, both after a visit to another scene and after a restart that finds the same store folder.
 */
#include <gtest/gtest.h>

#include "game/shell/FirstTimeSceneLoad.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/TempDir.h"

class FirstTimeSceneLoadTest : public testing_support::ShellFixture {
protected:
    // Opens the main menu and runs its first frame; whether the welcome panel shows.
    bool WelcomeShown() {
        Open("MainMenu");
        RunFrames(1);
        auto* marker = Find<game::FirstTimeSceneLoad>();
        EXPECT_TRUE(marker && marker->OnLoad);
        return marker && marker->OnLoad && marker->OnLoad->ActiveSelf();
    }
    // The store goes to files in data_, which outlives both runs of the test, so the second run
    // can find what the first one wrote.
    engine::RuntimeOptions FileStoreOptions() {
        auto options = testing_support::TestRuntimeOptions();
        options.inMemoryStore = false;
        options.persistentDataDir = data_.Path();
        return options;
    }
    testing_support::TempDir data_{"dd-first-visit"};
};

TEST_F(FirstTimeSceneLoadTest, TheWelcomeShowsOnTheFirstVisitOnlyAcrossRuns) {
    Restart(FileStoreOptions());
    EXPECT_TRUE(WelcomeShown());
    // The visit is remembered as 1 under the scene's own name.
    EXPECT_EQ(Rt().Store().GetInt("MainMenu"), 1);
    Open("Store");
    EXPECT_FALSE(WelcomeShown());

    Restart(FileStoreOptions());
    EXPECT_FALSE(WelcomeShown());
    EXPECT_TRUE(Problems().empty());
}
