#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Floats are stored as their 32-bit pattern in an INTEGER: SQLite turns NaN into NULL and may
// store -0.0 in a REAL column as the integer 0, and the game must read back exactly what it wrote.
constexpr const char* kCreateTable =
    "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID";
// ON CONFLICT(key) only prepares when `key` is unique, so preparing it also checks an old file's schema.
constexpr const char* kUpsert =
    "INSERT INTO kv (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM kv";

constexpr std::string_view kKindInt = "int";
constexpr std::string_view kKindFloat = "float";
constexpr std::string_view kKindString = "string";

// Files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

bool IsBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Only these say the file itself is bad. Everything else (a full disk, an I/O error, no permission,
// a read-only folder) is about where the file is, and the file is left for a later run.
bool IsDamaged(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// True when the store cannot write the file or its folder (the journal files go beside it).
bool IsReadOnlyPlace(const fs::path& file, int rc) {
    if ((rc & 0xff) == SQLITE_READONLY) return true;
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (::access(folder.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) return true;
    return ::access(file.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM);
}

std::string Describe(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " (code " + std::to_string(rc) + ")";
}

// A null data pointer would bind SQL NULL instead of an empty string.
const char* TextData(std::string_view text) {
    return text.data() ? text.data() : "";
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

bool SameValue(const std::variant<int, float, std::string>& a,
               const std::variant<int, float, std::string>& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

bool PathExists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
    fs::path out = p;
    out += std::string(suffix);
    return out;
}

// A path for a "file:" URI: everything but unreserved characters and '/' percent-encoded.
std::string UriPath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '.' || c == '_' || c == '-' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

// SQLite's own 16-byte header. A file without it is not a database, and is moved aside before SQLite
// opens it: SQLite would otherwise take a -journal beside it for a stale one and delete it.
bool LacksDatabaseHeader(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec || size == 0) return false;  // missing, or empty: a new database
    if (size < 100) return true;
    FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return false;
    char header[16] = {};
    const size_t got = std::fread(header, 1, sizeof header, in);
    std::fclose(in);
    return got != sizeof header || std::memcmp(header, "SQLite format 3\0", sizeof header) != 0;
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames `file` and its companions to "<file>.corrupt-<stamp>[-N]". Returns the new main path, or
// nullopt with `error` set; an earlier moved-aside file is never overwritten.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    const std::string stamp = TimeStamp();
    fs::path aside;
    for (int n = 1;; ++n) {
        if (n > 1000) {
            error = "no free name for the moved-aside file";
            return std::nullopt;
        }
        aside = WithSuffix(file, ".corrupt-" + stamp + (n > 1 ? "-" + std::to_string(n) : ""));
        bool taken = PathExists(aside);
        for (const char* suffix : kCompanionSuffixes) taken = taken || PathExists(WithSuffix(aside, suffix));
        if (!taken) break;
    }

    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        error = "cannot rename to '" + aside.string() + "': " + ec.message();
        return std::nullopt;
    }
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path from = WithSuffix(file, suffix);
        if (!PathExists(from)) continue;
        fs::rename(from, WithSuffix(aside, suffix), ec);
        if (ec) {
            // A stale companion left at the original path would be replayed into a fresh database.
            error = "moved the file to '" + aside.string() + "' but cannot move '" + from.string() +
                    "': " + ec.message();
            return std::nullopt;
        }
    }
    return aside;
}

}  // namespace

KeyValueStore::KeyValueStore(fs::path file, Log& log) : log_(log), file_(std::move(file)) {}

KeyValueStore::~KeyValueStore() {
    Close();
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory(Log& log) {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore({}, log));
    std::string reason;
    if (store->TryOpen(":memory:", false, reason) != OpenStatus::Ok)
        log.Error("Cannot create the in-memory store: " + reason + "; values are kept without a database");
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& file, Log& log) {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(file, log));
    const std::string shown = Quoted(file.string());
    const std::string notSaved = "; progress made in this run will not be saved";

    // An absolute path also keeps SQLite from reading a name that starts with "file:" as a URI.
    std::error_code ec;
    fs::path path = fs::absolute(file, ec);
    if (ec) path = file;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) {
            log.Error("Cannot create the folder for store file " + shown + ": " + ec.message() + notSaved);
            store->OpenFallbackInMemory();
            return store;
        }
    }

    std::string reason;
    int code = SQLITE_OK;
    OpenStatus status = OpenStatus::Unusable;
    if (LacksDatabaseHeader(path))
        reason = "not a database: the file has no SQLite header";
    else
        status = store->TryOpen(path.string(), true, reason, &code);
    if (status == OpenStatus::Ok) return store;
    if (status == OpenStatus::Busy) {
        // Most likely a second copy of the game; moving its live file aside would hide its progress.
        log.Error("Store file " + shown + " is locked by another process (" + reason + ")" + notSaved);
        store->OpenFallbackInMemory();
        return store;
    }
    if (!PathExists(path)) {
        log.Error("Cannot create store file " + shown + " (" + reason + ")" + notSaved);
        store->OpenFallbackInMemory();
        return store;
    }
    if (status == OpenStatus::Failed) {
        // The file may be perfectly good (a full disk, a read-only folder): it stays where it is for
        // the next run, and this one shows what it holds when it can still be read.
        const bool shown_ = store->OpenFallbackInMemory() && store->CopyRowsReadOnly(path.string());
        const std::string what = IsReadOnlyPlace(path, code) ? " is read-only (" : " cannot be opened (";
        log.Error("Store file " + shown + what + reason + "); it is left as it is and " +
                  (shown_ ? "this run shows its progress, but " : "this run starts empty, and ") +
                  "progress made in this run will not be saved");
        return store;
    }

    std::string moveError;
    const std::optional<fs::path> aside = MoveAside(path, moveError);
    if (!aside) {
        log.Error("Store file " + shown + " is unusable (" + reason +
                  ") and could not be moved aside: " + moveError + notSaved);
        store->OpenFallbackInMemory();
        return store;
    }
    std::string freshReason;
    if (store->TryOpen(path.string(), true, freshReason) == OpenStatus::Ok) {
        log.Error("Store file " + shown + " is unusable (" + reason + "); moved it to " +
                  Quoted(aside->string()) + " and started an empty store");
        return store;
    }
    log.Error("Store file " + shown + " is unusable (" + reason + "); moved it to " +
              Quoted(aside->string()) + " but cannot create a fresh one (" + freshReason + ")" + notSaved);
    store->OpenFallbackInMemory();
    return store;
}

KeyValueStore::OpenStatus KeyValueStore::TryOpen(const std::string& sqlitePath, bool persistent,
                                                 std::string& reason, int* code) {
    CloseDatabase(true);
    entries_.clear();
    if (code) *code = SQLITE_OK;

    auto fail = [&](int rc, std::string what) {
        reason = std::move(what) + ": " + Describe(db_, rc);
        if (code) *code = rc;
        // Keep a damaged file's WAL as it was: checkpointing on close would rewrite the evidence.
        CloseDatabase(true);
        if (IsBusy(rc)) return OpenStatus::Busy;
        return IsDamaged(rc) ? OpenStatus::Unusable : OpenStatus::Failed;
    };

    int rc = sqlite3_open_v2(sqlitePath.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot open");
    sqlite3_extended_result_codes(db_, 1);
    // Rides out a checkpoint by a second copy of the game instead of failing at once.
    sqlite3_busy_timeout(db_, 1000);

    // Everything up to the schema check only reads, so a bad file is moved aside byte for byte.
    {
        sqlite3_stmt* check = nullptr;
        rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
        if (rc != SQLITE_OK) return fail(rc, "not a readable database");
        std::string firstRow;
        bool any = false;
        while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
            if (any) continue;
            any = true;
            const unsigned char* text = sqlite3_column_text(check, 0);
            firstRow = text ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(check);
        if (rc != SQLITE_DONE) return fail(rc, "not a readable database");
        if (firstRow != "ok") {
            reason = "quick_check reported: " + firstRow;
            CloseDatabase(true);
            return OpenStatus::Unusable;
        }
    }

    bool hasTable = false;
    {
        // A database of some other program is not taken over: no WAL switch, no table added.
        sqlite3_stmt* find = nullptr;
        rc = sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                                -1, &find, nullptr);
        if (rc != SQLITE_OK) return fail(rc, "cannot read the schema");
        std::string foreign;
        while ((rc = sqlite3_step(find)) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(find, 0);
            const std::string name = text ? reinterpret_cast<const char*>(text) : "";
            if (name == "kv") {
                hasTable = true;
            } else if (foreign.size() < 200) {
                foreign += (foreign.empty() ? "" : ", ") + Quoted(name);
            }
        }
        sqlite3_finalize(find);
        if (rc != SQLITE_DONE) return fail(rc, "cannot read the schema");
        if (!foreign.empty()) {
            reason = "it is not a progress store: it holds tables the store does not own (" + foreign + ")";
            CloseDatabase(true);
            return OpenStatus::Unusable;
        }
    }
    if (hasTable && !PrepareStatements(reason)) {
        CloseDatabase(true);
        return OpenStatus::Unusable;
    }

    if (persistent && sqlite3_db_readonly(db_, "main") == 1) {
        reason = "the file cannot be written";
        if (code) *code = SQLITE_READONLY;
        CloseDatabase(true);
        return OpenStatus::Failed;
    }
    if (persistent) {
        sqlite3_stmt* mode = nullptr;
        rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode = WAL", -1, &mode, nullptr);
        std::string result;
        if (rc == SQLITE_OK && (rc = sqlite3_step(mode)) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(mode, 0);
            result = text ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(mode);
        if (IsBusy(rc)) return fail(rc, "cannot switch to WAL");
        // Still safe in rollback-journal mode, only slower; not a reason to give up the player's file.
        if (result != "wal")
            log_.Warning("Store file " + Quoted(file_.string()) + " stays in journal mode " + Quoted(result) +
                         " instead of WAL" + (rc == SQLITE_ROW ? std::string() : ": " + Describe(db_, rc)));
        // In WAL mode NORMAL still survives the process being killed; only power loss may drop
        // the last writes.
        rc = sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc, "cannot set synchronous");
    }

    if (!hasTable) {
        rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc, "cannot create the table");
        if (!PrepareStatements(reason)) {
            CloseDatabase(true);
            return OpenStatus::Unusable;
        }
    }

    if (!LoadAll(reason)) {
        CloseDatabase(true);
        return OpenStatus::Unusable;
    }
    persistent_ = persistent;
    return OpenStatus::Ok;
}

bool KeyValueStore::CopyRowsReadOnly(const std::string& sqlitePath) {
    if (!db_) return false;
    sqlite3* source = nullptr;
    int rc = sqlite3_open_v2(sqlitePath.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    bool loaded = false;
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(source, 1);
        sqlite3_db_config(source, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Reads come from memory, so loading the rows is all it takes; writes go to the memory database.
        sqlite3* memory = std::exchange(db_, source);
        std::string reason;
        loaded = LoadAll(reason);
        db_ = memory;
    }
    sqlite3_close_v2(source);
    // A WAL database needs its -shm file even for reading, and a read-only or full folder cannot
    // make one. With no -wal content to miss, the file alone holds everything: read it as immutable.
    std::error_code ec;
    const fs::path wal = WithSuffix(fs::path(sqlitePath), "-wal");
    if (!loaded && (!PathExists(wal) || fs::file_size(wal, ec) == 0)) {
        source = nullptr;
        const std::string uri = "file:" + UriPath(sqlitePath) + "?immutable=1";
        if (sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                            nullptr) == SQLITE_OK) {
            sqlite3* memory = std::exchange(db_, source);
            std::string reason;
            loaded = LoadAll(reason);
            db_ = memory;
        }
        sqlite3_close_v2(source);
    }
    if (!loaded) entries_.clear();
    return loaded;
}

bool KeyValueStore::OpenFallbackInMemory() {
    std::string reason;
    if (TryOpen(":memory:", false, reason) == OpenStatus::Ok) return true;
    log_.Error("Cannot create the in-memory store either: " + reason +
               "; values are kept without a database");
    entries_.clear();
    return false;
}

bool KeyValueStore::PrepareStatements(std::string& reason) {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    int rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc != SQLITE_OK) {
        reason = "table 'kv' cannot be used: " + Describe(db_, rc);
        sqlite3_finalize(upsert_);
        upsert_ = nullptr;
        return false;
    }
    sqlite3_stmt* select = nullptr;
    rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &select, nullptr);
    sqlite3_finalize(select);
    if (rc != SQLITE_OK) {
        reason = "table 'kv' cannot be used: " + Describe(db_, rc);
        return false;
    }
    return true;
}

bool KeyValueStore::LoadAll(std::string& reason) {
    entries_.clear();
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &select, nullptr);
    if (rc != SQLITE_OK) {
        reason = "cannot read the table: " + Describe(db_, rc);
        return false;
    }
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        const char* kindText = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        const std::string_view kind = kindText ? kindText : "";
        const int type = sqlite3_column_type(select, 2);
        const sqlite3_int64 number = sqlite3_column_int64(select, 2);

        std::optional<Value> value;
        if (kind == kKindInt && type == SQLITE_INTEGER && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            value = static_cast<int>(number);
        } else if (kind == kKindFloat && type == SQLITE_INTEGER && number >= 0 &&
                   number <= std::numeric_limits<uint32_t>::max()) {
            value = std::bit_cast<float>(static_cast<uint32_t>(number));
        } else if (kind == kKindString && type == SQLITE_TEXT) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            value = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 2)));
        }
        if (!value) {
            // Left in the file untouched; the game's next write of this key replaces it.
            log_.Warning("Store file " + Quoted(file_.string()) + ": ignoring key " + Quoted(key) +
                         " with an unreadable value of kind " + Quoted(kind));
            continue;
        }
        entries_.insert_or_assign(std::move(key), Entry{std::move(*value), true});
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) {
        entries_.clear();
        reason = "cannot read the table: " + Describe(db_, rc);
        return false;
    }
    return true;
}

void KeyValueStore::CloseDatabase(bool keepWal) {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (!db_) return;
    if (keepWal) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void KeyValueStore::Close() {
    CloseDatabase(false);
}

const KeyValueStore::Value* KeyValueStore::Find(std::string_view key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second.value;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* v = Find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, Value(value));
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Set(key, Value(value));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, Value(std::string(value)));
}

void KeyValueStore::Set(std::string_view key, Value value) {
    const auto it = entries_.find(key);
    if (it != entries_.end() && it->second.persisted && SameValue(it->second.value, value)) return;
    const bool written = WriteRow(key, value);
    if (it == entries_.end())
        entries_.emplace(std::string(key), Entry{std::move(value), written});
    else
        it->second = Entry{std::move(value), written};
}

bool KeyValueStore::WriteRow(std::string_view key, const Value& value) {
    if (!db_ || !upsert_) {
        log_.Error("Store " + Quoted(file_.string()) + " is closed; key " + Quoted(key) +
                   " changed in memory only");
        return false;
    }
    sqlite3_bind_text64(upsert_, 1, TextData(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_text(upsert_, 2, kKindInt.data(), static_cast<int>(kKindInt.size()), SQLITE_STATIC);
        sqlite3_bind_int64(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_text(upsert_, 2, kKindFloat.data(), static_cast<int>(kKindFloat.size()), SQLITE_STATIC);
        sqlite3_bind_int64(upsert_, 3, std::bit_cast<uint32_t>(*f));
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 2, kKindString.data(), static_cast<int>(kKindString.size()),
                          SQLITE_STATIC);
        sqlite3_bind_text64(upsert_, 3, TextData(s), s.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    const int rc = sqlite3_step(upsert_);
    const std::string error = rc == SQLITE_DONE ? std::string() : Describe(db_, rc);
    sqlite3_reset(upsert_);
    // The bindings point at the caller's memory; drop them before it goes away.
    sqlite3_clear_bindings(upsert_);
    if (rc != SQLITE_DONE) {
        log_.Error("Cannot save key " + Quoted(key) + " to store file " + Quoted(file_.string()) + ": " +
                   error + "; the new value lasts for this run only");
        return false;
    }
    ++diskWrites_;
    return true;
}

void KeyValueStore::DeleteKey(std::string_view key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    if (!db_) {
        log_.Error("Store " + Quoted(file_.string()) + " is closed; key " + Quoted(key) +
                   " removed in memory only");
        return;
    }
    sqlite3_stmt* remove = nullptr;
    int rc = sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &remove, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text64(remove, 1, TextData(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        rc = sqlite3_step(remove);
    }
    const std::string error = rc == SQLITE_DONE ? std::string() : Describe(db_, rc);
    sqlite3_finalize(remove);
    if (rc != SQLITE_DONE) {
        log_.Error("Cannot remove key " + Quoted(key) + " from store file " + Quoted(file_.string()) + ": " +
                   error + "; it is gone for this run only");
        return;
    }
    ++diskWrites_;
}

}  // namespace engine
