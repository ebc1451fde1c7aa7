#include "game/ads/config/SettingsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace game {

namespace {

std::string ErrnoText() {
    return std::strerror(errno);
}

// Writes everything, retrying short writes and interruptions.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

std::optional<std::string> SettingsFile::Read(const std::filesystem::path& file, size_t maxBytes,
                                              std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no file at " + file.string();
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot read " + file.string() + ": " + ec.message();
        return std::nullopt;
    }
    if (size > maxBytes) {
        error = file.string() + " is " + std::to_string(size) + " bytes, more than the " +
                std::to_string(maxBytes) + " an ad settings file may have";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    return text;
}

bool SettingsFile::WriteAtomically(const std::filesystem::path& file, std::string_view text,
                                   std::string& error) {
    std::error_code ec;
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create " + folder.string() + ": " + ec.message();
            return false;
        }
    }
    const std::filesystem::path temporary = file.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temporary.string() + ": " + ErrnoText();
        return false;
    }
    // fsync before the rename: otherwise a power cut can leave the new name on an empty file.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    if (!ok) error = "cannot write " + temporary.string() + ": " + ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "cannot write " + temporary.string() + ": " + ErrnoText();
    }
    if (ok && ::rename(temporary.c_str(), file.c_str()) != 0) {
        ok = false;
        error = "cannot rename " + temporary.string() + " to " + file.string() + ": " + ErrnoText();
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable; a failure here still leaves a complete file under one name.
    if (!folder.empty()) {
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}

}  // namespace game
