/*
 * Turns each .txt file in the scenarios folder into a test of its own: the file's `# store int`
 * lines are written to a store in a temporary data folder, then the program plays the file
 * headless over that folder. The store has to be closed before the child starts, as both work on
 * the same folder. The exit code decides the result, and the log is read only to explain a
 * failure.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/support/TempDir.h"

// Every scenario shipped in tests/e2e/scenarios/ runs against the program on a fresh data folder and
// must pass. A scenario may seed the store before the program starts with comment lines
//   # store int KEY VALUE
// (the data a player would have brought from earlier levels).

namespace {

const std::filesystem::path kScenarios = std::filesystem::path(__FILE__).parent_path() / "scenarios";

std::vector<std::string> ScenarioNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kScenarios))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

void Seed(const std::filesystem::path& script, const std::filesystem::path& dataDir) {
    std::ifstream in(script);
    std::string line;
    engine::Log log;
    std::unique_ptr<engine::KeyValueStore> store;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string hash, verb, kind, key;
        int value = 0;
        // A line counts only if all five words can be read and the first three match: `# store int
        // coins 40` sets coins to 40. Other comments and the script's actions are passed over
        // without a message.
        if (!(words >> hash >> verb >> kind >> key >> value) || hash != "#" || verb != "store" || kind != "int")
            continue;
        // Opened at the first seed line, so a script without one leaves the data folder for the
        // program to create.
        if (!store) {
            std::filesystem::create_directories(dataDir);
            store = engine::KeyValueStore::Open(dataDir / "progress.sqlite", log);
        }
        store->SetInt(key, value);
    }
    if (store) store->Close();
}

class ScenarioFileTest : public testing::TestWithParam<std::string> {};

TEST_P(ScenarioFileTest, PassesAgainstTheProgram) {
    const std::filesystem::path script = kScenarios / (GetParam() + ".txt");
    testing_support::TempDir dir{"dd-e2e-" + GetParam()};
    Seed(script, dir / "data");
    e2e::ChildProcess child(DD_PROGRAM,
                            {"--headless", "--scenario", script.string(), "--data-dir", (dir / "data").string(),
                             "--log-file", (dir / "game.log").string()},
                            dir.Path());
    ASSERT_TRUE(child.Started());
    // -1 stands for no exit code, so a child without one fails the check below.
    const int code = child.Wait(std::chrono::seconds(100)).value_or(-1);
    std::string log = e2e::ReadFile(dir / "game.log");
    std::string errors;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[scenario]") != std::string::npos && line.find("expected") != std::string::npos)
            errors += line + "\n";
    EXPECT_EQ(code, 0) << errors << child.Stderr();
}

INSTANTIATE_TEST_SUITE_P(Shipped, ScenarioFileTest, testing::ValuesIn(ScenarioNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             // GoogleTest takes only letters, digits and underscores here, so
                             // `level-01` becomes `level_01`.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
