/*
 * Checks what the key-value store does when its file cannot be used. A file that is damaged or
 * belongs to another program is renamed with its companions, byte for byte, and a fresh store
 * starts in its place. A file that is sound but cannot be written now, because of a lock, a full
 * disk or a read-only folder, stays where it is and the run continues in memory. The tests
 * therefore compare three things: the bytes left on disk, the names in the folder and the error
 * lines in the log. Cases that change process limits or need another user run in a child process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/StoreTestSupport.h"
#include "tests/support/ChildProcess.h"

namespace engine {
namespace {

using test::StoreTest;

// The generator is seeded by the caller, so a case gets the same bytes on each run and a failure
// can be repeated.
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
        // A store moved with its -wal and -shm files would otherwise count several times, and the
        // tests expect one name for each bad file.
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
    // Left beside the file as its companions ("-wal", "-shm", "-journal"), which must move with it.
    std::vector<std::pair<std::string, std::string>> companions;
    // A fragment the error line must hold, saying why the file was not used.
    std::string why;
};

// A valid store holding "coins", so a test can tell an empty fresh store from the damaged one.
std::string ValidStoreBytes(const std::filesystem::path& scratch, int rows) {
    // A log of its own keeps messages from building the file out of the sink the tests examine.
    Log quiet;
    {
        // The inner block closes the store before the file is read. While it is open, recent
        // writes may still sit in the -wal file and be missing from the main one.
        auto store = KeyValueStore::Open(scratch, quiet);
        store->SetInt("coins", 500);
        for (int i = 0; i < rows; ++i) store->SetString("row" + std::to_string(i), std::string(100, 'r'));
    }
    return test::ReadBytes(scratch);
}

TEST_F(StoreTest, UnusableFileIsMovedAsideAndAFreshStoreStarts) {
    const std::vector<CorruptCase> cases = {
        {"random bytes", [](auto& f, auto&) { test::WriteBytes(f, RandomBytes(8192, 1)); }, {}, "not a database"},
        {"random bytes with a wal", [](auto& f, auto&) { test::WriteBytes(f, RandomBytes(4096, 2)); },
         {{"-wal", RandomBytes(5000, 3)}}, "not a database"},
        {"random bytes with -shm and -journal companions",
         [](auto& f, auto&) { test::WriteBytes(f, RandomBytes(4096, 4)); },
         {{"-shm", RandomBytes(32768, 5)}, {"-journal", RandomBytes(600, 6)}}, "not a database"},
        {"truncated header",
         [](auto& f, auto& scratch) { test::WriteBytes(f, ValidStoreBytes(scratch, 0).substr(0, 40)); },
         {}, ""},
        {"text file", [](auto& f, auto&) { test::WriteBytes(f, "coins=100\nlevel=3\n"); }, {}, ""},
        {"damaged table page",
         [](auto& f, auto& scratch) {
             // The 200 rows of 100 characters make the table far larger than one 4096-byte page.
             // Page 1, bytes 0 to 4095, stays whole, so the file header and schema still read;
             // only bytes 4096 to 4159 are overwritten.
             std::string bytes = ValidStoreBytes(scratch, 200);
             // Page 2 is the root of the only table; scribble over its b-tree header and cells.
             for (size_t i = 4096; i < 4096 + 64 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
             test::WriteBytes(f, bytes);
         },
         {}, ""},
        {"pages no table owns (the schema still reads): only the quick check sees it",
         [](auto& f, auto&) {
             // Fifty rows of 500 characters fill several pages. Deleting the schema row for 'junk'
             // leaves those pages neither in a table nor on the free list, while 'kv' itself is as
             // the store wants it, so opening the table alone would show nothing wrong.
             ASSERT_TRUE(test::ExecSql(
                 f, "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID;"
                    "INSERT INTO kv VALUES ('coins', 'int', 500);"
                    "CREATE TABLE junk (x);"
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50)"
                    "  INSERT INTO junk SELECT printf('%.500c', 'x') FROM n;"
                    "PRAGMA writable_schema = ON;"
                    "DELETE FROM sqlite_schema WHERE name = 'junk';"));
         },
         {}, "quick_check reported"},
        {"table with another schema",
         [](auto& f, auto&) { ASSERT_TRUE(test::ExecSql(f, "CREATE TABLE kv (name TEXT, amount INTEGER)")); },
         {}, "table 'kv' cannot be used"},
        {"table without a unique key",
         [](auto& f, auto&) {
             // The column names match, but without a primary key nothing stops two rows from
             // holding the same key, and a lookup would have no single answer.
             ASSERT_TRUE(test::ExecSql(f,
                                       "CREATE TABLE kv (key TEXT, kind TEXT, value);"
                                       "INSERT INTO kv VALUES ('coins', 'int', 500)"));
         },
         {}, "table 'kv' cannot be used"},
        {"another program's database",
         [](auto& f, auto&) {
             // This database is perfectly sound. It is refused for whose it is, so the later
             // checks also make sure that nothing in it was altered.
             ASSERT_TRUE(test::ExecSql(f,
                                       "CREATE TABLE accounts (id INTEGER PRIMARY KEY, owner TEXT);"
                                       "INSERT INTO accounts VALUES (1, 'someone')"));
         },
         {}, "tables the store does not own ('accounts')"},
        {"our table beside another program's",
         [](auto& f, auto&) {
             // Here 'kv' would do by itself and the 'notes' table makes the file foreign. That is
             // why the count of 'kv' tables expected further down is 1 for this case and 0 for the
             // 'accounts' one.
             ASSERT_TRUE(test::ExecSql(
                 f, "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID;"
                    "CREATE TABLE notes (text TEXT);"));
         },
         {}, "tables the store does not own ('notes')"},
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own folder, so the single moved-aside file expected below can only
        // come from this case.
        test::TempFolder caseFolder;
        const auto caseFile = caseFolder.Path() / "progress.db";
        c.make(caseFile, caseFolder.Path() / "scratch.db");
        std::filesystem::remove(caseFolder.Path() / "scratch.db");
        for (const auto& [suffix, bytes] : c.companions) test::WriteBytes(caseFile.string() + suffix, bytes);
        // Read once the set-up is complete and before the store opens the file, as this is what
        // the moved file must equal.
        const std::string original = test::ReadBytes(caseFile);
        const bool foreign = c.why.find("does not own") != std::string::npos;
        // Asked only of the foreign files, which are whole databases. On random bytes SQLite could
        // not answer, and front() needs a row.
        const std::string originalMode = foreign ? test::QueryColumn(caseFile, "PRAGMA journal_mode").front() : "";
        sink->Clear();

        auto store = KeyValueStore::Open(caseFile, log);
        const std::vector<std::string> moved = MovedAside(caseFolder.Path());
        // Stops here on any other count, because moved[0] is read next.
        ASSERT_EQ(moved.size(), 1u);
        const auto aside = caseFolder.Path() / moved[0];
        EXPECT_TRUE(moved[0].starts_with("progress.db.corrupt-")) << moved[0];
        EXPECT_EQ(test::ReadBytes(aside), original);
        for (const auto& [suffix, bytes] : c.companions) {
            EXPECT_EQ(test::ReadBytes(aside.string() + suffix), bytes) << suffix;
            // The fresh store makes companions of its own; none may be the old one.
            if (std::filesystem::exists(caseFile.string() + suffix)) {
                EXPECT_NE(test::ReadBytes(caseFile.string() + suffix), bytes) << suffix;
            }
        }
        // The message has to name the new path, or the user could not find the old data.
        EXPECT_TRUE(sink->ContainsFragment(aside.string(), LogLevel::Error));
        EXPECT_TRUE(sink->ContainsFragment(c.why, LogLevel::Error)) << c.why;
        // Not taken over: a database that is not ours keeps its journal mode and gets no table.
        if (foreign) {
            EXPECT_EQ(test::QueryColumn(aside, "PRAGMA journal_mode").front(), originalMode);
            EXPECT_EQ(test::QueryColumn(aside, "SELECT count(*) FROM sqlite_schema WHERE name = 'kv'").front(),
                      c.why.find("'notes'") != std::string::npos ? "1" : "0");
        }

        EXPECT_TRUE(store->IsPersistent());
        EXPECT_FALSE(store->HasKey("coins"));
        store->SetInt("coins", 7);
        // The object stays in scope, so it is closed by hand to release the file before the same
        // path is opened again.
        store->Close();
        sink->Clear();
        // The value survives and, as the next checks show, the second opening logs nothing and
        // moves nothing: the replacement is an ordinary store.
        EXPECT_EQ(KeyValueStore::Open(caseFile, log)->GetInt("coins"), 7);
        EXPECT_TRUE(sink->Entries().empty());
        EXPECT_EQ(MovedAside(caseFolder.Path()).size(), 1u);
    }
}

TEST_F(StoreTest, EarlierMovedAsideFilesAreNeverOverwritten) {
    // Both within the same second most of the time, so the second name needs the counter.
    const std::vector<std::string> contents = {"first bad file", "second bad file", "third bad file"};
    // Each round puts a bad file at the same path, and opening it moves that file away. The
    // unnamed store closes at the end of its statement, so the next round overwrites a closed
    // file.
    for (const std::string& bytes : contents) {
        test::WriteBytes(file, bytes);
        OpenFile()->SetInt("after", 1);
    }
    const std::vector<std::string> moved = MovedAside(folder.Path());
    ASSERT_EQ(moved.size(), contents.size());
    std::vector<std::string> kept;
    for (const std::string& name : moved) kept.push_back(test::ReadBytes(folder.Path() / name));
    // The order of the names need not be the order of writing, so both lists are sorted and only
    // the contents are compared.
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected = contents;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(OpenFile()->GetInt("after"), 1);
}

TEST_F(StoreTest, FileLockedByAnotherCopyIsLeftAloneAndTheRunCarriesOnInMemory) {
    // Unlike the tables above, this one is not WITHOUT ROWID. The store accepts that as well,
    // since the last check reads 500 from it.
    ASSERT_TRUE(test::ExecSql(file,
                              "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
                              "INSERT INTO kv VALUES ('coins', 'int', 500)"));
    const std::string original = test::ReadBytes(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // EXCLUSIVE takes the lock at once instead of at the first write. In SQLite's default
    // rollback-journal mode it keeps other connections from reading too.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    auto store = OpenFile();
    EXPECT_TRUE(sink->ContainsFragment("locked by another process", LogLevel::Error));
    EXPECT_FALSE(store->IsPersistent());
    store->SetInt("coins", 1);
    EXPECT_EQ(store->GetInt("coins"), 1);
    EXPECT_TRUE(MovedAside(folder.Path()).empty());
    // The in-memory store ends while the lock is still held. The other connection wrote nothing,
    // so its commit leaves the bytes alone, and any difference found below would be the store's
    // doing.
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
    // The store still reports the path it was asked for, although nothing exists there.
    EXPECT_EQ(store->File(), blocker / "progress.db");
    store->SetInt("coins", 3);
    // Setting the same value twice covers the repeated write in memory, where no file stands
    // behind it.
    store->SetInt("coins", 3);
    EXPECT_EQ(store->GetInt("coins"), 3);
    EXPECT_EQ(test::ReadBytes(blocker), "not a folder");
    EXPECT_EQ(test::FileNames(folder.Path()), std::vector<std::string>{"saves"});
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

using test::StoreTest;

// A store holding "coins" 500, closed (so no -wal or -shm is left).
void SaveCoins(const std::filesystem::path& file) {
    Log quiet;
    // The unnamed store is destroyed at the end of this statement, before the log it was given.
    KeyValueStore::Open(file, quiet)->SetInt("coins", 500);
}

// A full disk at start-up: SQLite cannot grow the -shm file it needs for WAL (the SQLITE_IOERR_SHMSIZE
// of a full tmpfs). A file size limit does the same, also for root, so it runs in a child.
TEST_F(StoreTest, AFullDiskAtStartLeavesTheFileForTheNextRun) {
    SaveCoins(file);
    const std::string original = test::ReadBytes(file);
    // The limit applies to a whole process, so setting it here in the test program would also cut
    // short the files of later tests.
    const std::string outcome = testing_support::RunInChild([&] {
        // By default this signal ends a process that writes past its file size limit. Ignored, the
        // write fails with an error that SQLite can report.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered; the hard one keeps the value just read. SQLite sizes the
        // -shm file in steps of 32 KiB, so 16 KiB stops the very first step while the small store
        // file can still be read.
        limit.rlim_cur = 16 * 1024;
        DD_CHILD_CHECK(setrlimit(RLIMIT_FSIZE, &limit) == 0);
        auto store = OpenFile();
        DD_CHILD_CHECK(!store->IsPersistent());
        DD_CHILD_CHECK(sink->ContainsFragment("cannot be opened", LogLevel::Error));
        DD_CHILD_CHECK(sink->ContainsFragment("left as it is", LogLevel::Error));
        // "Unusable" is the wording for files that get moved aside, and a full disk says nothing
        // against the file itself.
        DD_CHILD_CHECK(!sink->ContainsFragment("unusable", LogLevel::Error));
        // The comparison adds 1 for each error line, so the whole trouble must be told in exactly
        // one.
        int errors = 0;
        for (const LogEntry& e : sink->Entries()) errors += e.level == LogLevel::Error;
        DD_CHILD_CHECK(errors == 1);
        store->SetInt("coins", 1);  // this run's change stays in memory
        DD_CHILD_CHECK(store->GetInt("coins") == 1);
    });
    EXPECT_EQ(outcome, "") << "see the child's message above";
    EXPECT_TRUE(MovedAside(folder.Path()).empty());
    EXPECT_EQ(test::ReadBytes(file), original);

    // Space is free again: the next run opens the player's file.
    sink->Clear();
    // The value is 500 and not the child's 1, which lived only in that run's memory.
    auto store = OpenFile();
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("coins"), 500);
    EXPECT_TRUE(sink->Entries().empty());
}

// Root writes anywhere, so the run happens in a child that is not root.
TEST_F(StoreTest, AReadOnlyFolderSaysReadOnlyShowsTheProgressAndLeavesTheFile) {
    SaveCoins(file);
    const std::string original = test::ReadBytes(file);
    // The write bits go from the folder, not from the file. That is enough, because SQLite has to
    // create the -wal and -shm files beside the store.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_write |
                                                    std::filesystem::perms::group_write |
                                                    std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    const std::string outcome = testing_support::RunInChild(
        [&] {
            auto store = OpenFile();
            DD_CHILD_CHECK(!store->IsPersistent());
            DD_CHILD_CHECK(sink->ContainsFragment("is read-only", LogLevel::Error));
            DD_CHILD_CHECK(!sink->ContainsFragment("unusable", LogLevel::Error));
            // Unlike with a locked file, the saved values can still be read here. The run starts
            // from 500, and the 2 set next stays in memory.
            DD_CHILD_CHECK(store->GetInt("coins") == 500);
            store->SetInt("coins", 2);
            DD_CHILD_CHECK(store->GetInt("coins") == 2);
        },
        /*unprivileged=*/true);
    // Write access returns before the checks, since the last one opens the store normally and
    // needs to create files in the folder again.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(outcome, "") << "see the child's message above";
    EXPECT_EQ(test::ReadBytes(file), original);
    EXPECT_TRUE(MovedAside(folder.Path()).empty());
    EXPECT_EQ(OpenFile()->GetInt("coins"), 500);
}

}  // namespace
}  // namespace engine
