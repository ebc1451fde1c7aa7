#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// File access for the local copy of the ad settings file.
class SettingsFile {
  public:
    // The whole file, or nullopt with the reason in `error` when it is missing, not a regular file,
    // unreadable or larger than `maxBytes`.
    static std::optional<std::string> Read(const std::filesystem::path& file, size_t maxBytes,
                                           std::string& error);

    // Replaces `file` with `text` through engine::WriteFileAtomically: a crash leaves the old file
    // or the new one, and the temporary file is made exclusively under a fresh name. False with the
    // reason in `error` on failure; the old file is then untouched and no temporary file is left.
    static bool WriteAtomically(const std::filesystem::path& file, std::string_view text, std::string& error);
};

}  // namespace game
