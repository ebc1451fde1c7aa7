#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

// Scripts that only make sense in order, each a launch of the game over the data folder the one
// before left: they live beside the samples, not among them.
const std::filesystem::path kRestartScripts = std::filesystem::path(DD_E2E_SCENARIOS).parent_path() / "restart";

int Launch(const testing_support::TempDir& dir, const std::string& script) {
    e2e::ChildProcess child(DD_PROGRAM,
                            {"--headless", "--scenario", (kRestartScripts / script).string(), "--data-dir",
                             (dir / "data").string(), "--log-file", (dir / (script + ".log")).string(),
                             "--settings-server", "http://127.0.0.1:9"},
                            dir.Path());
    if (!child.Started()) return -1;
    return child.Wait(std::chrono::seconds(55)).value_or(-1);
}

}  // namespace

// Sound and quality chosen in the main menu are what the next launch of the game shows.
TEST(MenuRestartTest, SoundAndQualityChosenInTheMenuAreRestoredOnTheNextLaunch) {
    testing_support::TempDir dir{"dd-e2e-restart"};
    ASSERT_EQ(Launch(dir, "settings-change.txt"), 0) << e2e::ReadFile(dir / "settings-change.txt.log");
    EXPECT_EQ(Launch(dir, "settings-restored.txt"), 0) << e2e::ReadFile(dir / "settings-restored.txt.log");
}
