#include "tests/runtime/RuntimeFixture.h"

namespace testing_support {

std::filesystem::path ContentDir() {
#ifdef DD_CONTENT_DIR
    return DD_CONTENT_DIR;
#else
    return "content";
#endif
}

engine::RuntimeOptions TestRuntimeOptions() {
    engine::RuntimeOptions o;
    o.contentDir = ContentDir();
    o.inMemoryStore = true;
    o.captureLog = true;
    o.persistentDataDir = std::filesystem::temp_directory_path() / "dd-test-unused-data";
    return o;
}

}  // namespace testing_support
