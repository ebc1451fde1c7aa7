/*
 * Tests the reading and the atomic writing of a settings file against a real file system. A write
 * is expected to put the text in a temporary file beside the target and rename it into place, so
 * the target holds either the old text or the whole new one. Each test sets up one obstacle in its
 * own temporary folder, such as a stale file, a link, a size limit or a folder in the way, and
 * then checks the target, the error text and what is left over.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/Files.h"
#include "game/ads/config/SettingsFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

using game::SettingsFile;

namespace {

// Reads in binary so that zero bytes and line ends arrive unchanged. A file that cannot be opened
// gives an empty string.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Files in `folder` whose names start with WriteFileAtomically's temporary prefix for `file`.
int Temporaries(const std::filesystem::path& folder, const std::filesystem::path& file) {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(engine::TemporaryFilePrefix(file))) ++n;
    return n;
}

// The nested folders do not exist yet, so the first write has to create them, and the second has
// to replace an existing file.
TEST(SettingsFile, AWriteReplacesTheFileAndLeavesNoTemporaryFile) {
    testing_support::TempDir dir;
    const std::filesystem::path file = dir / "nested/folder/com.example.xml";
    std::string error;
    ASSERT_TRUE(SettingsFile::WriteAtomically(file, "<A/>", error)) << error;
    // The length is 3 + 1 + 4 = 8 bytes. Without it the string would end at the zero byte, and a
    // writer that cuts text there would go unnoticed.
    ASSERT_TRUE(SettingsFile::WriteAtomically(file, std::string("<B>\0</B>", 8), error)) << error;
    EXPECT_EQ(Contents(file), std::string("<B>\0</B>", 8));
    EXPECT_EQ(Temporaries(file.parent_path(), file), 0);
}

TEST(SettingsFile, StaleTemporaryFilesAreRemovedAndFreshOnesOfAnotherWriterKept) {
    testing_support::TempDir dir;
    const std::filesystem::path file = dir / "com.example.xml";
    const auto stale = dir / (engine::TemporaryFilePrefix(file) + "crashed");
    const auto fresh = dir / (engine::TemporaryFilePrefix(file) + "writing");
    std::ofstream(stale) << "left by a crash";
    std::ofstream(fresh) << "another copy of the game is writing this";
    // Only the time separates the two files: both carry the prefix, but this one is an hour old
    // and the other was just written.
    std::filesystem::last_write_time(stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    std::string error;
    ASSERT_TRUE(SettingsFile::WriteAtomically(file, "<A/>", error)) << error;
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(fresh));
    EXPECT_EQ(Contents(file), "<A/>");
}

// A link planted where a temporary file used to be named must not send the text anywhere else,
// whatever name it has.
TEST(SettingsFile, APlantedLinkIsNeitherFollowedNorReplaced) {
    testing_support::TempDir dir;
    const std::filesystem::path file = dir / "com.example.xml";
    const std::filesystem::path victim = dir / "victim.txt";
    std::ofstream(victim) << "precious";
    std::filesystem::create_symlink(victim, file.string() + ".tmp");
    std::filesystem::create_symlink(victim, dir / (engine::TemporaryFilePrefix(file) + "guessed"));
    std::string error;
    // From the second round on, each write also replaces the file made by the one before, with
    // both links still in place.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(SettingsFile::WriteAtomically(file, "<A/>", error)) << error;
    EXPECT_EQ(Contents(victim), "precious");
    EXPECT_EQ(Contents(file), "<A/>");
    // is_symlink looks at the link itself, so this fails if the link was removed or replaced by a
    // regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / (engine::TemporaryFilePrefix(file) + "guessed")));
}

// A file size limit stands in for a disk that fills up part-way through the write; it works for
// root too, so it runs in a child.
TEST(SettingsFile, AWriteThatFailsPartWayIsNotRenamedOverTheGoodCopy) {
    testing_support::TempDir dir;
    const std::filesystem::path file = dir / "com.example.xml";
    std::ofstream(file) << "<Good/>";
    const std::string outcome = testing_support::RunInChild([&] {
        // By default this signal ends the process when the limit is hit. Ignored, it lets the
        // write fail with an error that the code under test can report.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // The text is 65536 bytes, so the write gets through 4096 of them and then fails. The
        // limit applies to the child alone, and the parent inspects the files afterwards.
        limit.rlim_cur = 4096;
        DD_CHILD_CHECK(setrlimit(RLIMIT_FSIZE, &limit) == 0);
        std::string error;
        DD_CHILD_CHECK(!SettingsFile::WriteAtomically(file, std::string(64 * 1024, 'x'), error));
        DD_CHILD_CHECK(error.find("cannot write") != std::string::npos);
    });
    EXPECT_EQ(outcome, "") << "see the child's message above";
    EXPECT_EQ(Contents(file), "<Good/>");
    EXPECT_EQ(Temporaries(dir.Path(), file), 0);
}

TEST(SettingsFile, AFailedWriteKeepsWhatWasThere) {
    testing_support::TempDir dir;
    // A folder in the way of the file: the rename over it fails.
    const std::filesystem::path blocked = dir / "com.example.xml";
    // The inner folder keeps the target from being empty, and its survival shows that nothing was
    // cleared to make room for the rename.
    std::filesystem::create_directories(blocked / "inside");
    std::string error;
    EXPECT_FALSE(SettingsFile::WriteAtomically(blocked, "<A/>", error));
    EXPECT_NE(error.find("cannot rename"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    EXPECT_EQ(Temporaries(dir.Path(), blocked), 0);

    // A file in the way of the folder.
    std::ofstream(dir / "plain") << "x";
    // A regular file cannot act as a parent folder, so this fails before there is any place for a
    // temporary file.
    EXPECT_FALSE(SettingsFile::WriteAtomically(dir / "plain/com.example.xml", "<A/>", error));
    EXPECT_EQ(Contents(dir / "plain"), "x");
}

TEST(SettingsFile, ReadRefusesMissingAndOversizedFiles) {
    testing_support::TempDir dir;
    std::string error;
    EXPECT_FALSE(SettingsFile::Read(dir / "none.xml", 100, error));
    EXPECT_NE(error.find("no file at"), std::string::npos);
    std::ofstream(dir / "big.xml") << std::string(101, 'x');
    // The limit is inclusive: 101 bytes are refused at 100 and accepted at 101 below.
    EXPECT_FALSE(SettingsFile::Read(dir / "big.xml", 100, error));
    EXPECT_NE(error.find("101 bytes"), std::string::npos);
    // value_or turns a refusal into an empty string, so it shows up as a failed comparison.
    EXPECT_EQ(SettingsFile::Read(dir / "big.xml", 101, error).value_or(""), std::string(101, 'x'));

    // Special files are refused without blocking on them or reading them.
    ASSERT_EQ(::mkfifo((dir / "pipe.xml").c_str(), 0644), 0);
    // Nothing opens the pipe for writing, so an ordinary blocking open for reading would hang the
    // test here.
    EXPECT_FALSE(SettingsFile::Read(dir / "pipe.xml", 100, error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    // The device never reaches an end, so reading until the end of the file would not return.
    EXPECT_FALSE(SettingsFile::Read("/dev/zero", 100, error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

}  // namespace
