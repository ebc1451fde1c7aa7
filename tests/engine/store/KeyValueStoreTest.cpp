/*
 * Exercises the key-value store through its public calls, mostly by writing with one store, ending
 * it with Close or by scope, and opening the same file again. Reads before that point see the
 * values held in memory, and reads after it see what was loaded from disk, so a case can tell the
 * two apart. The DiskWrites counter shows whether a call reached the file, and the capturing log
 * sink shows whether the store complained. Some cases go around the store with plain SQLite,
 * either to plant rows or to inspect what was saved. The last case forks, because it changes a
 * limit of the whole process.
 */
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/log/CaptureLogSink.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace engine {
namespace {

using StoredValue = std::variant<int, float, std::string>;

using test::StoreTest;

// A variant holds exactly one alternative, so one of the three pointers is non-null and exactly
// one setter runs, chosen by the stored type and not by a conversion.
void Write(KeyValueStore& store, const std::string& key, const StoredValue& value) {
    if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
    if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
}

// Reads back the kind the value was written as; floats are compared by bits so -0.0 and NaN count.
void ExpectHolds(const KeyValueStore& store, const std::string& key, const StoredValue& value) {
    // A getter cannot tell a missing key from one that holds the default, so presence is checked
    // first. The ASSERT returns only from this helper, and the calling loop goes on to the next
    // key.
    ASSERT_TRUE(store.HasKey(key)) << "key '" << key << "'";
    if (const int* i = std::get_if<int>(&value)) {
        // The complement of an int never equals it, so a default can't pass for the stored value:
        // for 1234 the default is -1235.
        EXPECT_EQ(store.GetInt(key, ~*i), *i) << key;
    } else if (const float* f = std::get_if<float>(&value)) {
        EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat(key, 123.0f)), std::bit_cast<uint32_t>(*f)) << key;
    } else {
        EXPECT_EQ(store.GetString(key, "<default>"), std::get<std::string>(value)) << key;
    }
}

TEST_F(StoreTest, MissingKeysGiveTheDefault) {
    // With no file behind it the store still answers reads, reports an empty path and says it is
    // not persistent.
    auto store = KeyValueStore::OpenInMemory(log);
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_EQ(store->GetInt("coins"), 0);
    EXPECT_EQ(store->GetInt("coins", 42), 42);
    EXPECT_EQ(store->GetFloat("volume"), 0.0f);
    EXPECT_EQ(store->GetFloat("volume", 0.8f), 0.8f);
    EXPECT_EQ(store->GetString("name"), "");
    EXPECT_EQ(store->GetString("name", "Driver"), "Driver");
    EXPECT_TRUE(store->File().empty());
    EXPECT_FALSE(store->IsPersistent());
    // Reading an absent key is normal use, so it must leave no log entry of any level.
    EXPECT_TRUE(sink->Entries().empty());
}

TEST_F(StoreTest, EachKeyHoldsOneKindAndOtherKindsReadAsDefault) {
    {
        // The block ends this store's life before the file is opened again, so the later reads
        // come from what was saved.
        auto store = OpenFile();
        store->SetInt("i", 7);
        store->SetFloat("f", 2.5f);
        store->SetString("s", "seven");
        EXPECT_EQ(store->GetInt("i", -1), 7);
        // There is no conversion between kinds: the int 7 read as a float gives the default -1.0,
        // not 7.0.
        EXPECT_EQ(store->GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(store->GetString("i", "def"), "def");
        EXPECT_EQ(store->GetInt("f", -1), -1);
        EXPECT_EQ(store->GetFloat("f", -1.0f), 2.5f);
        EXPECT_EQ(store->GetString("f", "def"), "def");
        EXPECT_EQ(store->GetInt("s", -1), -1);
        EXPECT_EQ(store->GetFloat("s", -1.0f), -1.0f);
        EXPECT_EQ(store->GetString("s", "def"), "seven");
        // Writing another kind replaces the value and its kind.
        store->SetFloat("i", 0.5f);
        store->SetString("f", "half");
        store->SetInt("s", 3);
    }
    auto reopened = OpenFile();
    // The kinds rotated: "i" is now a float, "f" a string and "s" an int, so the getter that
    // worked for a key before must now fall back to its default.
    EXPECT_EQ(reopened->GetInt("i", -1), -1);
    EXPECT_EQ(reopened->GetFloat("i"), 0.5f);
    EXPECT_EQ(reopened->GetFloat("f", -1.0f), -1.0f);
    EXPECT_EQ(reopened->GetString("f"), "half");
    EXPECT_EQ(reopened->GetString("s", "def"), "def");
    EXPECT_EQ(reopened->GetInt("s"), 3);
    // Three keys written twice under different kinds still make three rows, so a change of kind
    // replaces the row and leaves no stale one to be loaded next time.
    EXPECT_EQ(test::QueryColumn(file, "SELECT count(*) FROM kv"), std::vector<std::string>{"3"});
    EXPECT_TRUE(sink->Entries().empty());
}

TEST_F(StoreTest, WritingTheDefaultValueStillCreatesTheKey) {
    // Zero and the empty string are also what the getters return for absent keys. A store that
    // skipped a write because the getter already gave that value would lose these keys, so HasKey
    // and the write count are checked rather than the values.
    auto store = OpenFile();
    store->SetInt("zero", 0);
    store->SetFloat("nothing", 0.0f);
    store->SetString("blank", "");
    // Views without storage (null data) are the empty string too, not SQL NULL.
    store->SetString(std::string_view(), std::string_view());
    EXPECT_TRUE(store->HasKey("zero"));
    EXPECT_TRUE(store->HasKey("nothing"));
    EXPECT_TRUE(store->HasKey("blank"));
    // Four calls, four keys: the view without storage makes the empty key, which is an ordinary
    // key of its own.
    EXPECT_EQ(store->DiskWrites(), 4u);
    store->Close();
    auto reopened = OpenFile();
    EXPECT_TRUE(reopened->HasKey("zero"));
    EXPECT_TRUE(reopened->HasKey("nothing"));
    EXPECT_TRUE(reopened->HasKey("blank"));
    EXPECT_TRUE(reopened->HasKey(""));
    // The default differs from the stored value here, so getting it back would mean that the row
    // was lost or loaded as another kind.
    EXPECT_EQ(reopened->GetString("", "def"), "");
    EXPECT_TRUE(sink->Entries().empty());
}

TEST_F(StoreTest, AwkwardKeysAndValuesSurviveReopenVerbatim) {
    // If this text were pasted into a statement it would end the statement and drop the table. The
    // checks on the other keys and the row count would then fail.
    const std::string sqlKey = "'); DROP TABLE kv; --";
    const std::string sqlValue = "x' WHERE 1=1; DELETE FROM kv; SELECT '\"";
    // The strings with an embedded NUL are built with an explicit length, since the constructor
    // from a plain literal would stop at the NUL: the 10 bytes of "nul\0inside" would shrink to
    // "nul". The keys must stay distinct, because the write count and the row count below both
    // equal the number of cases.
    const std::vector<std::pair<std::string, StoredValue>> cases = {
        {"coins", 1234},
        {"int.min", std::numeric_limits<int>::min()},
        {"int.max", std::numeric_limits<int>::max()},
        {sqlKey, sqlValue},
        {"it's \"quoted\"", 5},
        {"", std::string()},
        {"empty value", std::string()},
        {"ключ 🚗 日本", std::string("Straße 🚚 ✓")},
        {std::string("nul\0inside", 10), std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')},
        {"pi", 3.14159f},
        {"negative zero", -0.0f},
        {"nan", std::bit_cast<float>(0x7fc01234u)},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"denormal", std::numeric_limits<float>::denorm_min()},
    };
    {
        auto store = OpenFile();
        // Everything is written before anything is checked, so a key that overwrites another, for
        // instance through truncation, shows up as a wrong value.
        for (const auto& [key, value] : cases) Write(*store, key, value);
        for (const auto& [key, value] : cases) ExpectHolds(*store, key, value);
        EXPECT_EQ(store->DiskWrites(), cases.size());
    }
    auto reopened = OpenFile();
    for (const auto& [key, value] : cases) ExpectHolds(*reopened, key, value);
    EXPECT_TRUE(reopened->IsPersistent());
    EXPECT_EQ(reopened->File(), file);
    EXPECT_TRUE(sink->Entries().empty());

    // The file itself holds the SQL text as data.
    reopened->Close();
    EXPECT_EQ(test::QueryColumn(file, "SELECT count(*) FROM kv"),
              std::vector<std::string>{std::to_string(cases.size())});
    // The key is bound as a parameter, so its quotes need no escaping in the query.
    EXPECT_EQ(test::QueryColumn(file, "SELECT value FROM kv WHERE key = ?1", &sqlKey),
              std::vector<std::string>{sqlValue});
    // WAL mode is recorded in the database file itself, so a fresh connection still reports it
    // after the store has closed.
    EXPECT_EQ(test::QueryColumn(file, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

TEST_F(StoreTest, ADeletedKeyIsGoneOnDiskAndOthersStay) {
    const std::string sqlKey = "'); DROP TABLE kv; --";
    {
        // Two of the three keys are deleted, which lets the reopened store show both that they are
        // gone and that the third was left alone.
        auto store = OpenFile();
        store->SetInt("coins", 5);
        store->SetString(sqlKey, "x");
        store->SetFloat("volume", 0.5f);
        store->DeleteKey("coins");
        store->DeleteKey(sqlKey);
        // Not there: no change, nothing written.
        const uint64_t writes = store->DiskWrites();
        // The count was taken after the two real deletes, so an unchanged count concerns this call
        // alone.
        store->DeleteKey("never-there");
        EXPECT_EQ(store->DiskWrites(), writes);
        EXPECT_FALSE(store->HasKey("coins"));
        EXPECT_EQ(store->GetInt("coins", 7), 7);
        // Written again after the delete, it is a new key.
        store->SetInt("coins", 5);
        // This delete has to reach the file as well. If the store treated the key as already
        // deleted, the row from the second SetInt would come back on reopening.
        store->DeleteKey("coins");
    }
    auto reopened = OpenFile();
    EXPECT_FALSE(reopened->HasKey("coins"));
    EXPECT_FALSE(reopened->HasKey(sqlKey));
    EXPECT_FLOAT_EQ(reopened->GetFloat("volume"), 0.5f);
    EXPECT_TRUE(sink->Entries().empty());
    reopened->Close();
    // Only "volume" is left, so a delete removes the row and does not merely mark it.
    EXPECT_EQ(test::QueryColumn(file, "SELECT count(*) FROM kv"), std::vector<std::string>{"1"});
}

TEST_F(StoreTest, OnlyChangedWritesReachTheDisk) {
    // The same bits are written in two steps. Comparing with == would call a NaN changed every
    // time, and would call -0.0 the same as 0.0; the expected results below need a comparison by
    // bits.
    const float nan = std::bit_cast<float>(0x7fc00001u);
    struct Step {
        const char* what;
        std::function<void(KeyValueStore&)> write;
        bool reachesDisk;
    };
    // The steps share one store and depend on their order. Key "a" goes through 1, 2, 2.0f, "x",
    // "" and 0, and a step reaches the disk only if it changes the kind or the value left by the
    // step before. Inserting or moving a step can therefore change what later ones should expect.
    const std::vector<Step> steps = {
        {"new int", [](KeyValueStore& s) { s.SetInt("a", 1); }, true},
        {"same int", [](KeyValueStore& s) { s.SetInt("a", 1); }, false},
        {"changed int", [](KeyValueStore& s) { s.SetInt("a", 2); }, true},
        {"same number as float", [](KeyValueStore& s) { s.SetFloat("a", 2.0f); }, true},
        {"same float", [](KeyValueStore& s) { s.SetFloat("a", 2.0f); }, false},
        {"zero float", [](KeyValueStore& s) { s.SetFloat("z", 0.0f); }, true},
        {"negative zero", [](KeyValueStore& s) { s.SetFloat("z", -0.0f); }, true},
        {"same negative zero", [](KeyValueStore& s) { s.SetFloat("z", -0.0f); }, false},
        {"nan", [nan](KeyValueStore& s) { s.SetFloat("n", nan); }, true},
        {"same nan", [nan](KeyValueStore& s) { s.SetFloat("n", nan); }, false},
        {"string", [](KeyValueStore& s) { s.SetString("a", "x"); }, true},
        {"same string", [](KeyValueStore& s) { s.SetString("a", "x"); }, false},
        {"empty string", [](KeyValueStore& s) { s.SetString("a", ""); }, true},
        {"same empty string", [](KeyValueStore& s) { s.SetString("a", std::string_view()); }, false},
        {"int over string", [](KeyValueStore& s) { s.SetInt("a", 0); }, true},
    };
    auto store = OpenFile();
    for (const Step& step : steps) {
        const uint64_t before = store->DiskWrites();
        step.write(*store);
        // The difference is taken per step, so one wrong step does not upset the expectations of
        // those after it.
        EXPECT_EQ(store->DiskWrites() - before, step.reachesDisk ? 1u : 0u) << step.what;
    }
    // A no-op write after reopen is still a no-op: the loaded value is what the file holds.
    store->Close();
    auto reopened = OpenFile();
    // These are the final values of the three keys. The counter belongs to the opened store, so it
    // starts at 0 here although the earlier store made nine writes to the same file.
    reopened->SetFloat("n", nan);
    reopened->SetFloat("z", -0.0f);
    reopened->SetInt("a", 0);
    EXPECT_EQ(reopened->DiskWrites(), 0u);
}

TEST_F(StoreTest, OpenCreatesMissingParentFolders) {
    // Two folder levels are missing, and one name contains a space.
    const auto nested = folder.Path() / "profiles" / "player one" / "progress.db";
    {
        auto store = KeyValueStore::Open(nested, log);
        store->SetInt("level", 4);
        EXPECT_TRUE(store->IsPersistent());
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(nested));
    // The temporary store lives until the end of the full expression, long enough for the read.
    EXPECT_EQ(KeyValueStore::Open(nested, log)->GetInt("level"), 4);
    EXPECT_TRUE(sink->Entries().empty());
}

TEST_F(StoreTest, UnreadableRowsAreSkippedWithAWarningAndLeftInPlace) {
    // The temporary store creates the table and is destroyed at the end of the statement, before
    // the rows are inserted from outside.
    OpenFile()->SetInt("good", 1);
    // Four ways for a row to be unusable: text under the int kind, a number (2 to the power 40)
    // beyond a 32-bit int, an unknown kind, and a value not accepted for a float. The good row
    // beside them must still load.
    ASSERT_TRUE(test::ExecSql(file,
                              "INSERT INTO kv VALUES ('text as int', 'int', 'abc');"
                              "INSERT INTO kv VALUES ('too big', 'int', 1099511627776);"
                              "INSERT INTO kv VALUES ('odd kind', 'colour', 1);"
                              "INSERT INTO kv VALUES ('bad float', 'float', -1);"));
    auto store = OpenFile();
    EXPECT_EQ(store->GetInt("good"), 1);
    for (const char* key : {"text as int", "too big", "odd kind", "bad float"}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
        EXPECT_TRUE(sink->ContainsFragment("'" + std::string(key) + "'", LogLevel::Warning)) << key;
    }
    EXPECT_FALSE(sink->ContainsFragment("", LogLevel::Error));
    // The count relies on the store still being open, as SQLite normally removes the two side
    // files when the last connection closes. A fourth name would mean that bad rows made the store
    // put another file in the folder.
    EXPECT_EQ(test::FileNames(folder.Path()).size(), 1u + 2u);  // the file with its -wal and -shm

    // The game's own write replaces the bad row.
    store->SetInt("too big", 5);
    store->Close();
    // The first load already warned about this key, so the log is emptied to leave only what the
    // next load reports.
    sink->Clear();
    EXPECT_EQ(OpenFile()->GetInt("too big"), 5);
    EXPECT_FALSE(sink->ContainsFragment("'too big'", LogLevel::Warning));
}

TEST_F(StoreTest, CloseIsIdempotentAndLaterWritesStayInMemoryWithAnError) {
    auto store = OpenFile();
    store->SetInt("coins", 10);
    store->Close();
    store->Close();
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("coins"), 10);
    // After Close, memory and file part ways: this store now answers 11, the write count stays at
    // 1, and the file keeps 10, which the fresh store at the end reads.
    store->SetInt("coins", 11);
    EXPECT_EQ(store->GetInt("coins"), 11);
    EXPECT_EQ(store->DiskWrites(), 1u);
    EXPECT_TRUE(sink->ContainsFragment("'coins'", LogLevel::Error));
    EXPECT_EQ(OpenFile()->GetInt("coins"), 10);
}

// For use in a forked child, where a gtest assertion would record its failure only in the child's
// copy of memory. The child prints the condition and leaves with status 1, which the parent
// checks. The do/while makes the macro a single statement that takes a semicolon.
#define CHILD_CHECK(condition)                                                                 \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "child check failed at line %d: %s\n", __LINE__, #condition); \
            _exit(1);                                                                          \
        }                                                                                      \
    } while (0)

// A file size limit stands in for a full disk; it works even for root, so it runs in a child.
TEST_F(StoreTest, FailedWriteIsLoggedKeepsTheValueAndIsRetriedByTheNextWrite) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Writing past the file size limit raises SIGXFSZ, which ends the process by default.
        // Ignored, the write fails with an error instead, and the store gets to handle it.
        signal(SIGXFSZ, SIG_IGN);
        Log childLog;
        auto childSink = std::make_shared<CaptureLogSink>();
        childLog.AddSink(childSink);
        auto store = KeyValueStore::Open(file, childLog);
        store->SetInt("before", 1);
        CHILD_CHECK(store->DiskWrites() == 1);

        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. It can be raised again up to the hard limit without
        // privileges, which the second half of this case needs.
        const rlim_t unlimited = limit.rlim_cur;
        limit.rlim_cur = 64 * 1024;
        CHILD_CHECK(setrlimit(RLIMIT_FSIZE, &limit) == 0);
        // One MiB cannot fit in a file limited to 64 KiB, so this save must fail.
        const std::string big(1 << 20, 'b');
        store->SetString("big", big);
        CHILD_CHECK(childSink->ContainsFragment("Cannot save key 'big'", LogLevel::Error));
        // The failed save is logged and not counted, yet the value stays readable from memory.
        CHILD_CHECK(store->GetString("big") == big);
        CHILD_CHECK(store->DiskWrites() == 1);

        // Space comes back: the same value is not skipped as a no-op, because it never reached the file.
        limit.rlim_cur = unlimited;
        CHILD_CHECK(setrlimit(RLIMIT_FSIZE, &limit) == 0);
        store->SetString("big", big);
        CHILD_CHECK(store->DiskWrites() == 2);
        store->Close();
        CHILD_CHECK(KeyValueStore::Open(file, childLog)->GetString("big") == big);
        // Leaving here keeps the child from returning into the test runner and running the
        // remaining tests a second time.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A child killed by a signal has no exit status to read, so a normal exit is required first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's message above";
}

}  // namespace
}  // namespace engine
