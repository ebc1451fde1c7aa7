#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace engine {
namespace {

using test::StoreTest;

std::string RandomBytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xff);
    return bytes;
}

// Moved-aside main files in `folder` (not their -wal/-shm companions), sorted.
std::vector<std::string> MovedAside(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const std::string& name : test::FileNames(folder)) {
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.find(".corrupt-") != std::string::npos && !companion) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct CorruptCase {
    const char* name;
    // Leaves a bad store at `file`; may use `scratch` to build a real database first.
    std::function<void(const std::filesystem::path& file, const std::filesystem::path& scratch)> make;
    std::string wal;  // non-empty: also leave this as the file's -wal companion
};

// A valid store holding "coins", so a test can tell an empty fresh store from the damaged one.
std::string ValidStoreBytes(const std::filesystem::path& scratch, int rows) {
    Log quiet;
    {
        auto store = KeyValueStore::Open(scratch, quiet);
        store->SetInt("coins", 500);
        for (int i = 0; i < rows; ++i) store->SetString("row" + std::to_string(i), std::string(100, 'r'));
    }
    return test::ReadBytes(scratch);
}

TEST_F(StoreTest, UnusableFileIsMovedAsideAndAFreshStoreStarts) {
    const std::vector<CorruptCase> cases = {
        {"random bytes", [](auto& f, auto&) { test::WriteBytes(f, RandomBytes(8192, 1)); }, {}},
        {"random bytes with a wal", [](auto& f, auto&) { test::WriteBytes(f, RandomBytes(4096, 2)); },
         RandomBytes(5000, 3)},
        {"truncated header",
         [](auto& f, auto& scratch) { test::WriteBytes(f, ValidStoreBytes(scratch, 0).substr(0, 40)); },
         {}},
        {"text file", [](auto& f, auto&) { test::WriteBytes(f, "coins=100\nlevel=3\n"); }, {}},
        {"damaged table page",
         [](auto& f, auto& scratch) {
             std::string bytes = ValidStoreBytes(scratch, 200);
             // Page 2 is the root of the only table; scribble over its b-tree header and cells.
             for (size_t i = 4096; i < 4096 + 64 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
             test::WriteBytes(f, bytes);
         },
         {}},
        {"table with another schema",
         [](auto& f, auto&) { ASSERT_TRUE(test::ExecSql(f, "CREATE TABLE kv (name TEXT, amount INTEGER)")); },
         {}},
        {"table without a unique key",
         [](auto& f, auto&) {
             ASSERT_TRUE(test::ExecSql(f,
                                       "CREATE TABLE kv (key TEXT, kind TEXT, value);"
                                       "INSERT INTO kv VALUES ('coins', 'int', 500)"));
         },
         {}},
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder caseFolder;
        const auto caseFile = caseFolder.Path() / "progress.db";
        c.make(caseFile, caseFolder.Path() / "scratch.db");
        std::filesystem::remove(caseFolder.Path() / "scratch.db");
        if (!c.wal.empty()) test::WriteBytes(caseFile.string() + "-wal", c.wal);
        const std::string original = test::ReadBytes(caseFile);
        sink->Clear();

        auto store = KeyValueStore::Open(caseFile, log);
        const std::vector<std::string> moved = MovedAside(caseFolder.Path());
        ASSERT_EQ(moved.size(), 1u);
        const auto aside = caseFolder.Path() / moved[0];
        EXPECT_TRUE(moved[0].starts_with("progress.db.corrupt-")) << moved[0];
        EXPECT_EQ(test::ReadBytes(aside), original);
        if (!c.wal.empty()) {
            EXPECT_EQ(test::ReadBytes(aside.string() + "-wal"), c.wal);
        }
        EXPECT_TRUE(sink->ContainsFragment(aside.string(), LogLevel::Error));

        EXPECT_TRUE(store->IsPersistent());
        EXPECT_FALSE(store->HasKey("coins"));
        store->SetInt("coins", 7);
        store->Close();
        sink->Clear();
        EXPECT_EQ(KeyValueStore::Open(caseFile, log)->GetInt("coins"), 7);
        EXPECT_TRUE(sink->Entries().empty());
        EXPECT_EQ(MovedAside(caseFolder.Path()).size(), 1u);
    }
}

TEST_F(StoreTest, EarlierMovedAsideFilesAreNeverOverwritten) {
    // Both within the same second most of the time, so the second name needs the counter.
    const std::vector<std::string> contents = {"first bad file", "second bad file", "third bad file"};
    for (const std::string& bytes : contents) {
        test::WriteBytes(file, bytes);
        OpenFile()->SetInt("after", 1);
    }
    const std::vector<std::string> moved = MovedAside(folder.Path());
    ASSERT_EQ(moved.size(), contents.size());
    std::vector<std::string> kept;
    for (const std::string& name : moved) kept.push_back(test::ReadBytes(folder.Path() / name));
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected = contents;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(OpenFile()->GetInt("after"), 1);
}

TEST_F(StoreTest, FileLockedByAnotherCopyIsLeftAloneAndTheRunCarriesOnInMemory) {
    ASSERT_TRUE(test::ExecSql(file,
                              "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
                              "INSERT INTO kv VALUES ('coins', 'int', 500)"));
    const std::string original = test::ReadBytes(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    auto store = OpenFile();
    EXPECT_TRUE(sink->ContainsFragment("locked by another process", LogLevel::Error));
    EXPECT_FALSE(store->IsPersistent());
    store->SetInt("coins", 1);
    EXPECT_EQ(store->GetInt("coins"), 1);
    EXPECT_TRUE(MovedAside(folder.Path()).empty());
    store.reset();

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(test::ReadBytes(file), original);
    EXPECT_EQ(OpenFile()->GetInt("coins"), 500);
}

TEST_F(StoreTest, CarriesOnInMemoryWhenNoFileCanBeMade) {
    // A file where the store's folder should be: the folder cannot be created.
    const auto blocker = folder.Path() / "saves";
    test::WriteBytes(blocker, "not a folder");
    auto store = KeyValueStore::Open(blocker / "progress.db", log);
    EXPECT_TRUE(sink->ContainsFragment("will not be saved", LogLevel::Error));
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(store->File(), blocker / "progress.db");
    store->SetInt("coins", 3);
    store->SetInt("coins", 3);
    EXPECT_EQ(store->GetInt("coins"), 3);
    EXPECT_EQ(test::ReadBytes(blocker), "not a folder");
    EXPECT_EQ(test::FileNames(folder.Path()), std::vector<std::string>{"saves"});
}

}  // namespace
}  // namespace engine
