#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/TempDir.h"

namespace engine::test {

// A fresh folder under the system temp folder, removed with everything in it afterwards.
class TempFolder : public testing_support::TempDir {
public:
    TempFolder() : TempDir("dd-store") {}
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// Runs `sql` on the file with the plain SQLite API (outside the store) and returns the first
// column of every row as text; "<error: ...>" when it fails.
inline std::vector<std::string> QueryColumn(const std::filesystem::path& file, const std::string& sql,
                                            const std::string* bindText = nullptr) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        rows.push_back(std::string("<error: ") + sqlite3_errmsg(db) + ">");
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    if (rc == SQLITE_OK && bindText)
        sqlite3_bind_text(stmt, 1, bindText->data(), static_cast<int>(bindText->size()), SQLITE_STATIC);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        rows.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        rc = SQLITE_OK;
    }
    if (rc != SQLITE_DONE) rows.push_back(std::string("<error: ") + sqlite3_errmsg(db) + ">");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// Runs statements that return nothing; false when any fails.
inline bool ExecSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                  SQLITE_OK &&
              sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// A temp folder, a store path inside it and a log that captures what the store reports.
struct StoreTest : testing::Test {
    StoreTest() { log.AddSink(sink); }

    std::unique_ptr<KeyValueStore> OpenFile() { return KeyValueStore::Open(file, log); }

    TempFolder folder;
    std::filesystem::path file = folder.Path() / "progress.db";
    Log log;
    std::shared_ptr<CaptureLogSink> sink = std::make_shared<CaptureLogSink>();
};

}  // namespace engine::test
