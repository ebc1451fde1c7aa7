#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/ads/config/SettingsFile.h"
#include "tests/support/TempDir.h"

using game::SettingsFile;

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SettingsFile, AWriteReplacesTheFileAndLeavesNoTemporaryFile) {
    testing_support::TempDir dir;
    const std::filesystem::path file = dir / "nested/folder/com.example.xml";
    std::string error;
    ASSERT_TRUE(SettingsFile::WriteAtomically(file, "<A/>", error)) << error;
    std::ofstream(file.string() + ".tmp") << "left by a crash";
    ASSERT_TRUE(SettingsFile::WriteAtomically(file, std::string("<B>\0</B>", 8), error)) << error;
    EXPECT_EQ(Contents(file), std::string("<B>\0</B>", 8));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(SettingsFile, AFailedWriteKeepsWhatWasThere) {
    testing_support::TempDir dir;
    // A folder in the way of the file: the rename over it fails.
    const std::filesystem::path blocked = dir / "com.example.xml";
    std::filesystem::create_directories(blocked / "inside");
    std::string error;
    EXPECT_FALSE(SettingsFile::WriteAtomically(blocked, "<A/>", error));
    EXPECT_NE(error.find("cannot rename"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    EXPECT_FALSE(std::filesystem::exists(blocked.string() + ".tmp"));

    // A file in the way of the folder.
    std::ofstream(dir / "plain") << "x";
    EXPECT_FALSE(SettingsFile::WriteAtomically(dir / "plain/com.example.xml", "<A/>", error));
    EXPECT_EQ(Contents(dir / "plain"), "x");
}

TEST(SettingsFile, ReadRefusesMissingAndOversizedFiles) {
    testing_support::TempDir dir;
    std::string error;
    EXPECT_FALSE(SettingsFile::Read(dir / "none.xml", 100, error));
    EXPECT_NE(error.find("no file at"), std::string::npos);
    std::ofstream(dir / "big.xml") << std::string(101, 'x');
    EXPECT_FALSE(SettingsFile::Read(dir / "big.xml", 100, error));
    EXPECT_NE(error.find("101 bytes"), std::string::npos);
    EXPECT_EQ(SettingsFile::Read(dir / "big.xml", 101, error).value_or(""), std::string(101, 'x'));
}

}  // namespace
