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
    // The whole file, or nullopt with the reason in `error` when it is missing, unreadable or
    // larger than `maxBytes`.
    static std::optional<std::string> Read(const std::filesystem::path& file, size_t maxBytes,
                                           std::string& error);

    // Replaces `file` with `text` so that a crash at any moment leaves either the old file or the
    // new one: the text goes to a temporary file in the same folder, is flushed to the disk, and is
    // then renamed over the old file. Creates the folder when needed. False with the reason in
    // `error` on failure; the old file is then untouched and no temporary file is left behind.
    static bool WriteAtomically(const std::filesystem::path& file, std::string_view text, std::string& error);
};

}  // namespace game
