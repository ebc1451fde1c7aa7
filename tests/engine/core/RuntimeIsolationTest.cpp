/*
 * Checks that runtimes share nothing: two live side by side, one writes to its store, its process
 * state and its data folder, and the other must see none of it. This runs for in-memory stores and
 * for store files. A second test shows the opposite need, that a restarted fixture keeps what its
 * own file store held.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Runtime.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

namespace {
struct Counter {
    int value = 0;
};
}  // namespace

// Tests run side by side in one process and in parallel processes; each runtime they make must start
// from a clean device and leave nothing behind for another.
TEST(RuntimeIsolationTest, TwoRuntimesOverFreshFoldersSeeNothingOfEachOther) {
    for (bool fileStore : {false, true}) {
        SCOPED_TRACE(fileStore ? "store files" : "in-memory stores");
        RuntimeOptions a = testing_support::TestRuntimeOptions();
        RuntimeOptions b = testing_support::TestRuntimeOptions();
        a.inMemoryStore = b.inMemoryStore = !fileStore;
        ASSERT_NE(a.persistentDataDir, b.persistentDataDir);
        // Done before either runtime exists, so whatever is found here was left by someone else.
        for (const auto& folder : {a.persistentDataDir, b.persistentDataDir}) {
            ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
            EXPECT_TRUE(std::filesystem::is_empty(folder)) << folder;
        }

        // Both stay alive through the checks, so shared global state would show up.
        Runtime first(a);
        Runtime second(b);
        first.Store().SetInt("TotalCoins", 5000);
        first.Store().SetString("Name", "first");
        first.Process<Counter>().value = 7;
        // The temporary stream closes at the end of this statement, so the file is on disk before
        // the second folder is checked.
        std::ofstream(first.Paths().PersistentDataFolder() / "settings.xml") << "<first/>";

        EXPECT_FALSE(second.Store().HasKey("TotalCoins"));
        EXPECT_FALSE(second.Store().HasKey("Name"));
        EXPECT_EQ(second.Process<Counter>().value, 0);
        EXPECT_FALSE(std::filesystem::exists(second.Paths().PersistentDataFolder() / "settings.xml"));
        // Shows that the write did land, so the missing key in the second store means something.
        EXPECT_EQ(first.Store().GetInt("TotalCoins"), 5000);
        if (fileStore) {
            EXPECT_EQ(first.Store().File().parent_path(), a.persistentDataDir);
            EXPECT_EQ(second.Store().File().parent_path(), b.persistentDataDir);
        }
    }
}

class RuntimeFixtureRestartTest : public testing_support::RuntimeFixture {
protected:
    // The value has to outlive the runtime that wrote it, so this fixture uses a store on file.
    RuntimeFixtureRestartTest() : RuntimeFixture(Store::File) {}
};

TEST_F(RuntimeFixtureRestartTest, AFreshFixtureStartsEmptyAndARestartKeepsItsStore) {
    EXPECT_FALSE(Rt().Store().HasKey("Launches"));
    // The runtime must work in the fixture's own folder, or the emptiness checked above would
    // prove little.
    EXPECT_EQ(Rt().Paths().PersistentDataFolder(), DataFolder());
    Rt().Store().SetInt("Launches", 1);
    Restart();
    EXPECT_EQ(Rt().Store().GetInt("Launches"), 1);
}
