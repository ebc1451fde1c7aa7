#pragma once

#include <filesystem>
#include <iosfwd>

namespace app {

// depot-drive --check-ad-settings FILE: reads an ad settings file as the game reads a downloaded one
// (the same size cap and checks) and prints whether it would be applied and what it holds: every
// event with its ad types, percentages, draw ranges and skip count, the failure order, the
// identifiers it sets (the Chartboost signature only as "set"), the icons and the dialogues it makes
// due on a fresh install. A refused file prints why, with the line. The publisher settings asset
// (BUNDLE_VERSION) is read from `contentDir`.
class AdSettingsCheck {
  public:
    // 0 when the file would be applied, 1 when it would be refused or cannot be read.
    static int Run(const std::filesystem::path& file, const std::filesystem::path& contentDir, std::ostream& out);
};

}  // namespace app
