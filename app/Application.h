#pragma once

#include <filesystem>
#include <optional>
#include <string>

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
    // Why the resolved content folder cannot be used: one named by --content-dir or
    // $DEPOT_DRIVE_CONTENT that is not there. nullopt when it is there, or when only the built-in
    // default is missing (the game then runs without its assets).
    static std::optional<std::string> ContentDirProblem(const AppOptions& options,
                                                        const std::filesystem::path& resolved);

  private:
    AppOptions options_;
};

}  // namespace app
