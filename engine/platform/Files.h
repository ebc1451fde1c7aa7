#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and writes for files the player or a server can touch.

// The bytes of `file`, which must be a regular file (a symbolic link to one is followed) of at most
// `maxBytes`. A FIFO, device or folder is refused without being read or blocking on it, and a file
// that is or grows larger than the limit is refused without reading past it. nullopt with a
// readable reason in `error` (naming the file) otherwise.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, size_t maxBytes,
                                           std::string& error);

// Replaces `file` with `bytes` so that a crash at any moment leaves either the old file or the new
// one. The bytes go to a temporary file in the same folder that is created exclusively under a
// fresh random name (never through a link planted there, never shared with another copy of the
// game), flushed to the disk, renamed over `file`, and the folder is flushed so the rename lasts.
// Temporary files of `file` left by a crash more than ten minutes ago are removed first. Creates
// the folder when needed. False with the reason in `error` on failure: `file` is then untouched and
// no temporary file is left behind.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// The name prefix of WriteFileAtomically's temporary files for `file`: ".<name>.tmp-".
std::string TemporaryFilePrefix(const std::filesystem::path& file);

}  // namespace engine
