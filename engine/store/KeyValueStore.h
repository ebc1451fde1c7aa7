#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/log/Log.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The player's persistent progress: a flat map from a string key to one int, float or string.
//
// Reads come from memory (everything is loaded at open). Writes are write-through: when SetX
// returns, the row is committed to an SQLite file in WAL mode, so an acknowledged write survives
// the process being killed right after. Writing the value a key already holds costs no I/O, so
// screens may write the same keys every frame.
//
// Never fails. A file SQLite reports as not a database or corrupt, one that fails its quick check,
// and a database holding tables the store does not own are renamed aside to
// "<file>.corrupt-<stamp>" with their -wal, -shm and -journal companions (never deleted) and a fresh
// store starts at the original path. Any other failure to open (full disk, I/O error, read-only
// file or folder, no permission, locked by another process) leaves the file as it is for the next
// run: the store carries on in memory for this run, holding what the file holds when it can still
// be read, with one error line. Failed writes are logged and the in-memory value still changes.
//
// Single-threaded. The store keeps a reference to `log`, which must outlive it.
class KeyValueStore {
public:
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file, Log& log);
    // Same behaviour as a file store, backed by an SQLite in-memory database; nothing persists.
    static std::unique_ptr<KeyValueStore> OpenInMemory(Log& log);

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // A missing key, or a key holding another kind, gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    // Create or overwrite; a key holds one kind, so writing another kind replaces the value.
    // Floats compare by bits: -0.0 over 0.0 is a change, the same NaN is not.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // Removes the key and its value, on disk at once; a key that is not there is no change.
    void DeleteKey(std::string_view key);

    // Idempotent. Values stay readable afterwards; later writes only change memory (and log an error).
    void Close();

    // Writes committed to the database since open; no-op writes do not count.
    uint64_t DiskWrites() const { return diskWrites_; }
    // The path given to Open (empty for OpenInMemory), even if the store fell back to memory.
    const std::filesystem::path& File() const { return file_; }
    // False for OpenInMemory, after a fallback to memory, and after Close.
    bool IsPersistent() const { return persistent_ && db_ != nullptr; }

private:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        Value value;
        // False when the last write of this value failed, so writing it again retries instead of
        // being skipped as a no-op.
        bool persisted = true;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    // Unusable: the file itself is bad (not a database, corrupt, not ours) and is moved aside.
    // Failed: it could not be opened for another reason (full disk, I/O error, read-only, no
    // permission) and is left where it is.
    enum class OpenStatus { Ok, Busy, Unusable, Failed };

    KeyValueStore(std::filesystem::path file, Log& log);

    // `code` (when given) receives the SQLite result code of the failure.
    OpenStatus TryOpen(const std::string& sqlitePath, bool persistent, std::string& reason,
                       int* code = nullptr);
    // Loads the rows of the file at `sqlitePath`, opened read-only, into the in-memory store now
    // open; false (leaving it empty) when they cannot be read.
    bool CopyRowsReadOnly(const std::string& sqlitePath);
    bool OpenFallbackInMemory();
    bool PrepareStatements(std::string& reason);
    bool LoadAll(std::string& reason);
    void CloseDatabase(bool keepWal);
    void Set(std::string_view key, Value value);
    bool WriteRow(std::string_view key, const Value& value);
    const Value* Find(std::string_view key) const;

    Log& log_;
    std::filesystem::path file_;
    bool persistent_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries_;
    uint64_t diskWrites_ = 0;
};

}  // namespace engine
