/*
 * Checks where the game looks for its content and where it keeps persistent data, and how creating
 * that folder succeeds or fails. SetUp fixes the three environment variables the lookup reads, so
 * results do not depend on the machine running the tests. Messages go through a real Log into a
 * capturing sink, which lets the tests count errors as well as check return values.
 */
#include "engine/platform/ApplicationPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/log/CaptureLogSink.h"
#include "engine/log/Log.h"
#include "tests/engine/platform/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ApplicationPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both overrides are removed, so each test starts from HOME alone and adds what it needs.
        env_.Unset("DEPOT_DRIVE_DATA_DIR");
        env_.Unset("XDG_DATA_HOME");
        env_.Set("HOME", "/home/player");
        log_.AddSink(sink_);
    }

    test::ScopedEnv env_;
    Log log_;
    std::shared_ptr<CaptureLogSink> sink_ = std::make_shared<CaptureLogSink>();
};

// Settings are added from weakest to strongest without removing the earlier ones, so each check
// proves that the newer one wins.
TEST_F(ApplicationPathsTest, PersistentFolderFollowsEnvironmentPrecedence) {
    EXPECT_EQ(ApplicationPaths::FromEnvironment("/opt/dd/content").PersistentDataFolder(),
              fs::path("/home/player/.local/share/depot-drive"));

    env_.Set("XDG_DATA_HOME", "relative/data");  // XDG says relative values are ignored
    EXPECT_EQ(ApplicationPaths::FromEnvironment("/c").PersistentDataFolder(),
              fs::path("/home/player/.local/share/depot-drive"));

    // The game's own subfolder is appended here, whereas DEPOT_DRIVE_DATA_DIR below is used
    // exactly as given.
    env_.Set("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(ApplicationPaths::FromEnvironment("/c").PersistentDataFolder(),
              fs::path("/xdg/data/depot-drive"));

    env_.Set("DEPOT_DRIVE_DATA_DIR", "/saves/here");
    auto paths = ApplicationPaths::FromEnvironment("/c");
    EXPECT_EQ(paths.PersistentDataFolder(), fs::path("/saves/here"));

    paths.SetPersistentDataFolder("/from/flag");
    EXPECT_EQ(paths.PersistentDataFolder(), fs::path("/from/flag"));
}

TEST_F(ApplicationPathsTest, ContentAndDataFolders) {
    auto paths = ApplicationPaths::FromEnvironment("/opt/dd/content");
    EXPECT_EQ(paths.ContentFolder(), fs::path("/opt/dd/content"));
    // Without a folder of its own the data folder is the content folder; setting one leaves the
    // content folder unchanged.
    EXPECT_EQ(paths.DataFolder(), fs::path("/opt/dd/content"));
    paths.SetDataFolder("/opt/dd/data");
    EXPECT_EQ(paths.DataFolder(), fs::path("/opt/dd/data"));
    EXPECT_EQ(paths.ContentFolder(), fs::path("/opt/dd/content"));
}

TEST_F(ApplicationPathsTest, RelativeFoldersAreMadeAbsolute) {
    env_.Set("DEPOT_DRIVE_DATA_DIR", "saves");
    const auto paths = ApplicationPaths::FromEnvironment("content");
    // Relative values are resolved against the working directory, whether they come from the
    // environment or from the argument.
    EXPECT_EQ(paths.PersistentDataFolder(), fs::current_path() / "saves");
    EXPECT_EQ(paths.ContentFolder(), fs::current_path() / "content");
}

TEST_F(ApplicationPathsTest, EnsureCreatesNestedFolder) {
    testing_support::TempDir temp("dd-platform-test");
    ApplicationPaths paths;
    paths.SetPersistentDataFolder(temp.Path() / "a" / "b");
    // Neither "a" nor "b" exists yet, so both levels have to be created.
    EXPECT_TRUE(paths.EnsurePersistentDataFolder(log_));
    EXPECT_TRUE(fs::is_directory(temp.Path() / "a" / "b"));
    EXPECT_TRUE(paths.EnsurePersistentDataFolder(log_));  // already there
    EXPECT_TRUE(sink_->Entries().empty());
}

TEST_F(ApplicationPathsTest, EnsureFailureIsLoggedNotThrown) {
    testing_support::TempDir temp("dd-platform-test");
    // The temporary stream closes at the end of this statement, so the file is on disk before a
    // folder is attempted beneath it.
    std::ofstream(temp.Path() / "file") << "x";
    ApplicationPaths paths;
    paths.SetPersistentDataFolder(temp.Path() / "file" / "saves");
    // Starts true so that the false checked below can only come from the call.
    bool ok = true;
    EXPECT_NO_THROW(ok = paths.EnsurePersistentDataFolder(log_));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(sink_->ContainsFragment("persistent data folder", LogLevel::Error));

    paths.SetPersistentDataFolder(temp.Path() / "file");  // exists, but is not a folder
    EXPECT_FALSE(paths.EnsurePersistentDataFolder(log_));
    EXPECT_FALSE(ApplicationPaths().EnsurePersistentDataFolder(log_));
    // One entry for each of the three failures: a path below a file, a path that is a file, and no
    // path set.
    EXPECT_EQ(sink_->Entries().size(), 3u);
}

}  // namespace
}  // namespace engine
