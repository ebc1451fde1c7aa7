/*
 * Puts a file-exists test in front of the engine's file functions, so a missing file gets its own
 * message; with the error_code overload, a failed lookup counts as missing instead of throwing.
 */
#include "game/ads/config/SettingsFile.h"

#include "engine/platform/Files.h"

namespace game {

std::optional<std::string> SettingsFile::Read(const std::filesystem::path& file, size_t maxBytes,
                                              std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        error = "no file at " + file.string();
        return std::nullopt;
    }
    return engine::ReadRegularFile(file, maxBytes, error);
}

bool SettingsFile::WriteAtomically(const std::filesystem::path& file, std::string_view text,
                                   std::string& error) {
    return engine::WriteFileAtomically(file, text, error);
}

}  // namespace game
