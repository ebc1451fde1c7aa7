#include <gtest/gtest.h>

#include <set>

#include "content/Content.h"
#include "content/ContentOptions.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

namespace {
const std::set<std::string> kScreens = {"StartScene", "KIROInGameLoadingAnimated", "MainMenu", "LevelSelection",
                                        "Store", "ProductPurchase", "GamePlay"};
const std::string kFirstRunNoLocalCopy =
    "No File Found At Persistance Storage... Trying To Save Assets File To Storage";
}  // namespace

TEST(ContentTest, EveryRegisteredSceneBuildsAndRunsWithoutProblems) {
    std::vector<std::string> names;
    {
        Runtime runtime(testing_support::TestRuntimeOptions());
        content::RegisterContent(runtime);
        names = runtime.Scenes().RegisteredNames();
    }
    EXPECT_GE(names.size(), 7u);
    for (const std::string& name : names) {
        Runtime runtime(testing_support::TestRuntimeOptions());
        content::RegisterContent(runtime);
        // The loading scene opens whatever was asked for last.
        runtime.Store().SetString("KIROSceneToLoadName", "MainMenu");
        // The scenes themselves; the ad facade's start-up has its own tests against a local server.
        runtime.Process<content::ContentOptions>().publisherServices = false;
        runtime.Scenes().LoadScene(name);
        for (int i = 0; i < 10; ++i) runtime.Frame(1.0f / 60.0f);

        EXPECT_EQ(runtime.ActiveScene().Name(), name);
        EXPECT_GT(runtime.ActiveScene().ObjectCount(), 1u) << name;
        // Every menu screen names itself on a label; the world scenes show the world instead.
        if (kScreens.count(name)) {
            EXPECT_NE(runtime.ActiveScene().FindObjectOfType<Text>(true), nullptr) << name;
        }
        // Every scene starts on a fresh device, where the ad settings handler reports, as an error,
        // that it has no local copy yet before it saves the shipped one.
        for (const auto& e : runtime.CaptureLog().Entries()) {
            if (e.message == kFirstRunNoLocalCopy) continue;
            EXPECT_NE(e.level, LogLevel::Error) << name << ": " << e.message;
        }
    }
}

TEST(ContentTest, TheStartSceneIsRegistered) {
    Runtime runtime(testing_support::TestRuntimeOptions());
    content::RegisterContent(runtime);
    EXPECT_EQ(runtime.Scenes().CanonicalName(content::kStartSceneName), std::string("StartScene"));
    for (const char* scene : {"KIROInGameLoadingAnimated", "MainMenu", "LevelSelection", "GamePlay",
                              "Gameplay", "Store", "ProductPurchase"})
        EXPECT_TRUE(runtime.Scenes().IsRegistered(scene)) << scene;
}
