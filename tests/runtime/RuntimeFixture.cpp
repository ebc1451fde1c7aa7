#include "tests/runtime/RuntimeFixture.h"

#include <cstdlib>
#include <vector>

namespace testing_support {

namespace {

// The folders TestRuntimeOptions() made for the running test; they go when it ends (or, outside a
// test, when the program ends).
std::vector<std::unique_ptr<TempDir>>& FoldersOfThisTest() {
    static std::vector<std::unique_ptr<TempDir>> folders;
    return folders;
}

class RemoveFoldersAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { FoldersOfThisTest().clear(); }
};

// Registered when the program starts, before any test runs; Google Test owns the listener.
const bool kListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new RemoveFoldersAfterEachTest);
    // Programs this test program starts inherit it too.
    ::setenv("DEPOT_DRIVE_SETTINGS_SERVER", "http://127.0.0.1:9", 0);
    return true;
}();

}  // namespace

std::filesystem::path ContentDir() {
#ifdef DD_CONTENT_DIR
    return DD_CONTENT_DIR;
#else
    return "content";
#endif
}

engine::RuntimeOptions TestRuntimeOptions(const std::filesystem::path& persistentDataDir) {
    // No test reaches the network: the settings server is a closed local port (set for the whole
    // test program when it starts), unless a test chose a server of its own.
    engine::RuntimeOptions o;
    o.contentDir = ContentDir();
    o.inMemoryStore = true;
    o.captureLog = true;
    o.persistentDataDir = persistentDataDir;
    return o;
}

engine::RuntimeOptions TestRuntimeOptions() {
    (void)kListening;
    FoldersOfThisTest().push_back(std::make_unique<TempDir>("dd-test-data"));
    return TestRuntimeOptions(FoldersOfThisTest().back()->Path());
}

}  // namespace testing_support
