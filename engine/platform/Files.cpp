/*
 * Reads whole files up to a size limit, and replaces files so that a reader opening the name finds
 * either the old contents or the new. A write goes to a temporary file in the target's own folder,
 * is flushed to disk and then renamed over the target; leftovers of earlier writes are cleared
 * first. Handled failures come back as an empty optional or false, with a message in error.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr auto kStaleAfter = std::chrono::minutes(10);

std::string ErrnoText(int error) {
    return std::strerror(error);
}

std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

// Writes everything, retrying short writes and interruptions; false with errno set.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // Drops what has been written, so after 4096 of 10000 bytes the next call offers the
        // remaining 5904.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string RandomSuffix() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Each thread has its own generator, so no lock is needed. The process id and clock are mixed
    // in so that two processes differ even where random_device repeats itself.
    thread_local std::mt19937_64 random{std::random_device{}() ^
                                        static_cast<uint64_t>(::getpid()) << 32 ^
                                        static_cast<uint64_t>(
                                            std::chrono::steady_clock::now().time_since_epoch().count())};
    std::string suffix(12, 'A');
    // The - 1 leaves out the array's terminating zero.
    for (char& c : suffix) c = kAlphabet[random() % (sizeof kAlphabet - 1)];
    return suffix;
}

// Temporary files a crashed run left; ones younger than kStaleAfter may belong to a writer that is
// still running (another copy of the game) and stay.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& prefix) {
    std::error_code ec;
    // An empty folder stands for the current one, but the iterator cannot open an empty path.
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    if (ec) return;
    const auto now = fs::file_time_type::clock::now();
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return;
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        // Kept apart from ec so that a problem with one entry, such as a file that has just
        // vanished, skips that entry without ending the walk.
        std::error_code statError;
        // is_regular_file follows symbolic links, so links need their own test.
        if (!it->is_regular_file(statError) || it->is_symlink(statError)) continue;
        const auto written = fs::last_write_time(it->path(), statError);
        // A file dated in the future has a negative age and is kept.
        if (statError || now - written < kStaleAfter) continue;
        fs::remove(it->path(), statError);
    }
}

}  // namespace

std::optional<std::string> ReadRegularFile(const fs::path& file, size_t maxBytes, std::string& error) {
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for ever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = "cannot open " + Quoted(file) + ": " + ErrnoText(errno);
        return std::nullopt;
    }
    // Closes the descriptor on every way out below, the error returns included.
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    // Asks about the open descriptor, not the path, so the checks hold for the file being read
    // even if its name is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        error = "cannot read " + Quoted(file) + ": " + ErrnoText(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = Quoted(file) + " is not a regular file";
        return std::nullopt;
    }
    // Refuses an oversized file before any memory is set aside for it.
    if (info.st_size < 0 || static_cast<uintmax_t>(info.st_size) > maxBytes) {
        error = Quoted(file) + " is " + std::to_string(info.st_size) + " bytes, more than the limit of " +
                std::to_string(maxBytes);
        return std::nullopt;
    }
    std::string bytes;
    bytes.resize(static_cast<size_t>(info.st_size));
    size_t have = 0;
    // One byte more than the limit allows tells a file that grew since fstat.
    for (;;) {
        if (have == bytes.size()) {
            if (bytes.size() > maxBytes) break;
            // A full buffer does not prove the end of the file, so there must be room for one more
            // read. With a limit of 1000, a 600-byte file grows the buffer to 1001, and filling
            // that last byte means the file is too long.
            bytes.resize(std::min(maxBytes + 1, std::max<size_t>(bytes.size() * 2, 4096)));
        }
        const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "cannot read " + Quoted(file) + ": " + ErrnoText(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    if (have > maxBytes) {
        error = Quoted(file) + " is more than the limit of " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    // Trims the spare room, and also covers a file that shrank after fstat.
    bytes.resize(have);
    return bytes;
}

// For "save.json" this gives ".save.json.tmp-". Writing and cleaning up share it, so the cleanup
// recognises the names the writer makes.
std::string TemporaryFilePrefix(const fs::path& file) {
    return "." + file.filename().string() + ".tmp-";
}

bool WriteFileAtomically(const fs::path& file, std::string_view bytes, std::string& error) {
    std::error_code ec;
    const fs::path folder = file.parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            error = "cannot create " + Quoted(folder) + ": " + ec.message();
            return false;
        }
    }
    const std::string prefix = TemporaryFilePrefix(file);
    RemoveStaleTemporaries(folder, prefix);

    fs::path temporary;
    int fd = -1;
    // A name already taken is worth another try with a new suffix; other errors end the loop at
    // once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // The temporary sits beside the target because rename cannot move a file between file
        // systems.
        temporary = folder / (prefix + RandomSuffix());
        // O_EXCL never opens an existing name, a symbolic link included; O_NOFOLLOW says so twice.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = "cannot create a temporary file in " + Quoted(folder.empty() ? fs::path(".") : folder) + ": " +
                ErrnoText(errno);
        return false;
    }

    // fsync before the rename: otherwise a power cut can leave the new name on an empty file.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // The message is built before close runs, since close may change errno.
    if (!ok) error = "cannot write " + Quoted(temporary) + ": " + ErrnoText(errno);
    // close can report a write error that was held back until then. It runs even after a failed
    // write, and testing ok second keeps the first message.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "cannot write " + Quoted(temporary) + ": " + ErrnoText(errno);
    }
    // rename swaps the new file in for an existing one in a single step. The result has the mode
    // given at open, not that of the file it replaces.
    if (ok && ::rename(temporary.c_str(), file.c_str()) != 0) {
        ok = false;
        error = "cannot rename " + Quoted(temporary) + " to " + Quoted(file) + ": " + ErrnoText(errno);
    }
    // The target has not been touched on these paths, so removing the temporary leaves things as
    // they were.
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Makes the rename itself durable; a failure here still leaves a complete file under one name.
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine
