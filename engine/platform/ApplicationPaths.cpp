/*
 * Picks the folders the game works in from the caller's content path, the environment and the
 * passwd database, taking the first source that gives a usable value. FromEnvironment computes
 * paths without creating them. EnsurePersistentDataFolder creates whichever folder is set when it
 * runs, so an override has to be applied before it.
 */
#include "engine/platform/ApplicationPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr const char* kAppFolderName = "depot-drive";

std::filesystem::path EnvPath(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so callers need to test just for an empty path.
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path PasswdHome() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no limit, hence the fixed fallback size.
    std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &entry, buf.data(), buf.size(), &result) != 0 || !result || !result->pw_dir ||
        !*result->pw_dir)
        return {};
    // Converting to a path copies the text, which matters because pw_dir points into buf and buf
    // ends with this function.
    return result->pw_dir;
}

std::filesystem::path MakeAbsolute(const std::filesystem::path& p) {
    if (p.empty() || p.is_absolute()) return p;
    std::error_code ec;
    auto absolute = std::filesystem::absolute(p, ec);
    return ec ? p : absolute;
}

}  // namespace

ApplicationPaths ApplicationPaths::FromEnvironment(std::filesystem::path contentDir) {
    ApplicationPaths paths;
    paths.contentFolder_ = MakeAbsolute(contentDir);
    paths.dataFolder_ = paths.contentFolder_;

    std::filesystem::path persistent = EnvPath("DEPOT_DRIVE_DATA_DIR");
    if (persistent.empty()) {
        // is_absolute() is also false for an empty path, so an unset and a relative XDG_DATA_HOME
        // both go on to the home folder.
        if (auto xdg = EnvPath("XDG_DATA_HOME"); xdg.is_absolute()) {
            persistent = xdg / kAppFolderName;
        } else {
            auto home = EnvPath("HOME");
            if (home.empty()) home = PasswdHome();
            if (!home.empty()) {
                persistent = home / ".local" / "share" / kAppFolderName;
            } else {
                std::error_code ec;
                persistent = std::filesystem::temp_directory_path(ec) / kAppFolderName;
                // After a failure the line above has joined the folder name to an empty path,
                // leaving a relative one, so it is replaced here.
                if (ec) persistent = std::filesystem::path("/tmp") / kAppFolderName;
            }
        }
    }
    paths.persistentDataFolder_ = MakeAbsolute(persistent);
    return paths;
}

void ApplicationPaths::SetPersistentDataFolder(std::filesystem::path folder) {
    persistentDataFolder_ = MakeAbsolute(folder);
}

bool ApplicationPaths::EnsurePersistentDataFolder(Log& log) const {
    if (persistentDataFolder_.empty()) {
        log.Error("Persistent data folder is not set; progress will not be saved");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(persistentDataFolder_, ec);
    if (ec) {
        log.Error("Could not create persistent data folder " + persistentDataFolder_.string() + ": " +
                  ec.message());
        return false;
    }
    if (!std::filesystem::is_directory(persistentDataFolder_, ec)) {
        log.Error("Persistent data folder " + persistentDataFolder_.string() + " is not a folder");
        return false;
    }
    return true;
}

}  // namespace engine
