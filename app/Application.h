#pragma once

#include <filesystem>

#include "app/AppOptions.h"

namespace app {

// One run of the program: makes the runtime, registers the content, opens the start scene and
// drives frames until it is time to stop. The runtime is destroyed before Run returns, so the
// key/value store is closed on every way out.
class Application {
  public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailure = 1;
    static constexpr int kExitUsage = 2;

    explicit Application(AppOptions options);

    // The process exit code.
    int Run();

    // --content-dir, else $DEPOT_DRIVE_CONTENT, else the content folder this program was built with.
    static std::filesystem::path ResolveContentDir(const AppOptions& options);

  private:
    AppOptions options_;
};

}  // namespace app
