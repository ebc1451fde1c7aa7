#pragma once

#include <filesystem>
#include <utility>

namespace engine {

class Log;

// Where the game reads and writes files.
// - content folder: the read-only game files (scenes, assets);
// - data folder: the application's own data; by default the content folder;
// - persistent data folder: the player's saves and settings, kept across runs and updates.
class ApplicationPaths {
public:
    ApplicationPaths() = default;

    // Persistent data: $DEPOT_DRIVE_DATA_DIR, else $XDG_DATA_HOME/depot-drive (only when absolute, as XDG
    // asks), else $HOME/.local/share/depot-drive, else the passwd home, else <temp>/depot-drive.
    // Relative folders are made absolute against the current folder now, so a later chdir cannot move them.
    // Creates nothing; see EnsurePersistentDataFolder().
    static ApplicationPaths FromEnvironment(std::filesystem::path contentDir);

    const std::filesystem::path& ContentFolder() const { return contentFolder_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    const std::filesystem::path& PersistentDataFolder() const { return persistentDataFolder_; }

    void SetContentFolder(std::filesystem::path folder) { contentFolder_ = std::move(folder); }
    void SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
    // The --data-dir flag; wins over the environment.
    void SetPersistentDataFolder(std::filesystem::path folder);

    // Creates the persistent data folder and its parents. Never throws: a failure is logged as an error and
    // gives false, and the game carries on without saving.
    bool EnsurePersistentDataFolder(Log& log) const;

private:
    std::filesystem::path contentFolder_;
    std::filesystem::path dataFolder_;
    std::filesystem::path persistentDataFolder_;
};

}  // namespace engine
