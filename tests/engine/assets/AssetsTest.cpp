/*
 * Checks how resource names become files under the resources folder, and how those files load as
 * raw text or as typed JSON settings. The fixture writes a real file tree and attaches a capturing
 * sink to the log, so each test can check both the result and the log. The distinction that runs
 * through the tests is that a resource that is not found gives an empty result silently, while a
 * settings file that exists but cannot be used, or a name of a forbidden form, also logs a
 * warning. Tests that count warnings depend on the sink being cleared between cases.
 */
#include "engine/assets/Assets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/log/CaptureLogSink.h"
#include "engine/log/Log.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A small resource tree in a fresh temp folder, removed after each test.
class AssetsTest : public ::testing::Test {
protected:
    AssetsTest() {
        log_.AddSink(sink_);

        Write("KIRO Ids.json", R"({"type": "KiroIds", "appId": "abc", "count": 3})");
        Write("GameplaySettings.json", R"({"type": "GameplaySettings", "maxSpeed": 42.5})");
        Write("Untyped.json", R"({"maxSpeed": 1})");
        // The type is a number here, so a later case can ask for the string "7" and show that no
        // conversion takes place.
        Write("NumberType.json", R"({"type": 7})");
        Write("List.json", R"([{"type": "GameplaySettings"}])");
        // The text stops before the value, so parsing fails even though the type has already been
        // read.
        Write("Broken.json", R"({"type": "GameplaySettings", "maxSpeed": )");
        Write("Empty.json", "");
        Write("FontAwesome/metadata/icons.json", R"({"type": "IconList", "icons": ["car"]})");
        // The explicit length keeps the zero byte: 8 bytes for the first line with its \r\n, then
        // 8 more. Built from the bare literal, the string would end at that byte.
        Write("Notes.txt", std::string("line 1\r\nline\0 2\n", 16));
        Write("Notes.json", "{}");  // .txt wins
        Write("Table.csv", "a,b\n1,2\n");
        Write("Blob.bytes", "\x01\x02\x03");
        Write("Layout.xml", "<root/>");
        Write("Layout.csv", "never read");                   // .xml wins
        fs::create_directories(Resources() / "Folder.txt");  // a folder is not a resource
        Write("../Outside.txt", "secret");                   // in the assets root, outside resources
    }
    fs::path Resources() const { return root_ / "resources"; }
    // Paths are relative to resources, so a leading ../ lands in the assets root. Binary mode
    // keeps line endings as given, and the temporary stream closes at the end of the statement, so
    // the bytes are on disk before a test reads them.
    void Write(const std::string& relative, const std::string& bytes) {
        const fs::path file = Resources() / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Counts warnings only; entries of other levels are ignored.
    int Warnings() const {
        int n = 0;
        for (const auto& e : sink_->Entries()) n += e.level == LogLevel::Warning;
        return n;
    }

    // Members initialize in declaration order, and root_ is built from temp_, so temp_ must stay
    // first.
    testing_support::TempDir temp_{"dd-assets-test"};
    fs::path root_ = temp_.Path() / "assets";
    Log log_;
    std::shared_ptr<CaptureLogSink> sink_ = std::make_shared<CaptureLogSink>();
};

TEST_F(AssetsTest, LoadsSettingsAssetOfTheRightType) {
    Assets assets(root_, log_);
    EXPECT_EQ(assets.Root(), root_);

    auto ids = assets.LoadSettingsAsset("KIRO Ids", "KiroIds");
    ASSERT_TRUE(ids);
    // The returned object is the whole document, with the type field still in it.
    EXPECT_EQ(ids->at("appId"), "abc");
    EXPECT_EQ(ids->at("count"), 3);
    EXPECT_EQ(ids->at("type"), "KiroIds");

    auto icons = assets.LoadSettingsAsset("FontAwesome/metadata/icons", "IconList");
    ASSERT_TRUE(icons);
    EXPECT_EQ(icons->at("icons").at(0), "car");
    EXPECT_TRUE(sink_->Entries().empty());
}

TEST_F(AssetsTest, MissingSettingsAssetIsSilent) {
    Assets assets(root_, log_);
    EXPECT_FALSE(assets.LoadSettingsAsset("Missing", "GameplaySettings"));
    EXPECT_FALSE(assets.LoadSettingsAsset("Table", "GameplaySettings"));  // only .json is a settings asset
    EXPECT_TRUE(sink_->Entries().empty());
}

TEST_F(AssetsTest, SettingsAssetThatCannotBeUsedWarnsOnceNamingIt) {
    struct Case {
        const char* what;
        const char* name;
        const char* type;
    };
    const Case cases[] = {
        {"another type -> warning", "GameplaySettings", "OtherSettings"},
        {"type differs in case -> warning", "GameplaySettings", "gameplaysettings"},
        {"no type -> warning", "Untyped", "GameplaySettings"},
        {"a number as type -> warning", "NumberType", "7"},
        {"an array -> warning", "List", "GameplaySettings"},
        {"an empty object -> warning", "Notes", "GameplaySettings"},  // Notes.json is {}
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A cleared sink and a new Assets object for each case make the count of one belong to
        // that case alone, even where two cases load the same file.
        sink_->Clear();
        Assets assets(root_, log_);
        EXPECT_FALSE(assets.LoadSettingsAsset(c.name, c.type));
        ASSERT_EQ(sink_->Entries().size(), 1u);
        EXPECT_EQ(sink_->Entries()[0].level, LogLevel::Warning);
        // The name is searched for with its quotes, so a type or path containing the same letters
        // does not satisfy the check.
        EXPECT_NE(sink_->Entries()[0].message.find(std::string("\"") + c.name + "\""), std::string::npos)
            << sink_->Entries()[0].message;
    }
}

TEST_F(AssetsTest, MalformedSettingsAssetWarnsWithNameAndError) {
    Assets assets(root_, log_);
    EXPECT_FALSE(assets.LoadSettingsAsset("Broken", "GameplaySettings"));
    ASSERT_EQ(Warnings(), 1);
    const std::string& line = sink_->Entries()[0].message;
    EXPECT_NE(line.find("\"Broken\""), std::string::npos) << line;
    // This is the JSON library's own wording, so the warning has to carry the parser's error text.
    EXPECT_NE(line.find("parse error"), std::string::npos) << line;

    // An empty file exists but holds no valid JSON, so it warns, unlike a missing one.
    EXPECT_FALSE(assets.LoadSettingsAsset("Empty", "GameplaySettings"));
    EXPECT_TRUE(sink_->ContainsFragment("\"Empty\"", LogLevel::Warning));
}

// Root reads files whatever their permissions, so the reading happens in a child that is not root.
TEST_F(AssetsTest, UnreadableSettingsAssetWarns) {
    // The file stays in place but cannot be opened, so it must not be reported as silently
    // missing.
    fs::permissions(Resources() / "GameplaySettings.json", fs::perms::none);
    const std::string outcome = testing_support::RunInChild(
        [&] {
            // The child uses its own log and sink and checks them itself. Only the outcome text
            // comes back, and it is empty when every check held.
            Log log;
            auto sink = std::make_shared<CaptureLogSink>();
            log.AddSink(sink);
            Assets assets(root_, log);
            DD_CHILD_CHECK(!assets.LoadSettingsAsset("GameplaySettings", "GameplaySettings"));
            DD_CHILD_CHECK(sink->ContainsFragment("\"GameplaySettings\"", LogLevel::Warning));
            DD_CHILD_CHECK(sink->ContainsFragment("Permission denied", LogLevel::Warning));
        },
        /*unprivileged=*/true);
    EXPECT_EQ(outcome, "") << "see the child's message above";
}

TEST_F(AssetsTest, SpecialAndOversizedResourcesAreRefusedUnread) {
    // Opening a FIFO for reading waits until a writer appears. If the loader opened it before
    // checking the file type, this test would hang.
    ASSERT_EQ(::mkfifo((Resources() / "Pipe.json").c_str(), 0644), 0);
    {
        // The padding alone is as long as the limit, so the surrounding JSON pushes the file over
        // it. The content is otherwise valid and of the right type, which leaves size as the only
        // reason to refuse it. The inner scope closes the stream before loading.
        std::ofstream big(Resources() / "Huge.json", std::ios::binary);
        big << R"({"type": "GameplaySettings", "pad": ")";
        big << std::string(Assets::kMaxSettingsAssetBytes, 'x') << "\"}";
    }
    Assets assets(root_, log_);
    // A FIFO is not a regular file: not found, and nothing blocks on it.
    EXPECT_FALSE(assets.LoadSettingsAsset("Pipe", "GameplaySettings"));
    EXPECT_FALSE(assets.LoadText("Pipe"));
    EXPECT_TRUE(sink_->Entries().empty());
    EXPECT_FALSE(assets.LoadSettingsAsset("Huge", "GameplaySettings"));
    EXPECT_TRUE(sink_->ContainsFragment("\"Huge\"", LogLevel::Warning));
    EXPECT_TRUE(sink_->ContainsFragment("more than the limit", LogLevel::Warning));
}

TEST_F(AssetsTest, LoadTextTriesExtensionsInOrderAndKeepsRawBytes) {
    Assets assets(root_, log_);
    // The bytes are held as std::string so that the embedded zero in Notes takes part in the
    // comparison.
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"Notes", std::string("line 1\r\nline\0 2\n", 16)},
        {"KIRO Ids", R"({"type": "KiroIds", "appId": "abc", "count": 3})"},
        {"Layout", "<root/>"},
        {"Blob", "\x01\x02\x03"},
        {"Table", "a,b\n1,2\n"},
        {"Empty", ""},
    };
    for (const auto& c : cases) {
        const auto text = assets.LoadText(c.name);
        // An empty file gives a present but empty text, so presence is checked separately from
        // content.
        ASSERT_TRUE(text) << c.name;
        EXPECT_EQ(*text, c.bytes) << c.name;
    }
    EXPECT_FALSE(assets.LoadText("Missing"));
    EXPECT_FALSE(assets.LoadText("Folder"));
    EXPECT_TRUE(sink_->Entries().empty());
}

TEST_F(AssetsTest, ResolveResource) {
    Assets assets(root_, log_);
    // The caller's list decides the order: .csv wins here, although LoadText prefers .xml for the
    // same name.
    EXPECT_EQ(assets.ResolveResource("Layout", {".csv", ".xml"}), Resources() / "Layout.csv");
    EXPECT_EQ(assets.ResolveResource("Layout", {".json", ".xml"}), Resources() / "Layout.xml");
    // An empty extension tries the name as it stands, for names that already include theirs.
    EXPECT_EQ(assets.ResolveResource("Notes.txt", {""}), Resources() / "Notes.txt");
    EXPECT_EQ(assets.ResolveResource("FontAwesome/metadata/icons", {".json"}),
              Resources() / "FontAwesome" / "metadata" / "icons.json");
    EXPECT_FALSE(assets.ResolveResource("Layout", {}));
    EXPECT_FALSE(assets.ResolveResource("Layout", {".png"}));
    EXPECT_FALSE(assets.ResolveResource("FontAwesome", {""}));  // a folder
}

TEST_F(AssetsTest, NamesCannotLeaveTheResourcesFolder) {
    Assets assets(root_, log_);
    // The form of the name decides, not where it would end up: "./Notes" and "Notes/" are refused
    // although they stay inside the folder. Absolute names matter because joining one to a
    // std::filesystem path replaces the base. The name with a zero byte has an explicit length of
    // 10; C file calls would stop at that byte and see just "Notes".
    const std::string unsafe[] = {
        "../Outside",
        "FontAwesome/../../Outside",
        "FontAwesome/..",
        "..",
        (Resources() / "Notes").string(),
        "/etc/passwd",
        "FontAwesome\\metadata\\icons",
        "..\\Outside",
        std::string("Notes\0.txt", 10),
        "FontAwesome//metadata/icons",
        "./Notes",
        "Notes/",
    };
    for (const auto& name : unsafe) {
        sink_->Clear();
        EXPECT_FALSE(assets.LoadText(name)) << name;
        EXPECT_FALSE(assets.LoadSettingsAsset(name, "IconList")) << name;
        EXPECT_FALSE(assets.ResolveResource(name, {".txt", ""})) << name;
        // One warning from each of the three calls, so every entry point must refuse the name
        // itself.
        EXPECT_EQ(Warnings(), 3) << name;
        EXPECT_TRUE(sink_->ContainsFragment("Refused resource name", LogLevel::Warning)) << name;
    }

    sink_->Clear();
    // An empty name counts as not found, not as refused, so nothing is logged.
    EXPECT_FALSE(assets.LoadText(""));
    EXPECT_FALSE(assets.LoadSettingsAsset("", "IconList"));
    EXPECT_TRUE(sink_->Entries().empty());

    // Dots inside a name are fine.
    Write("Names/v1..2.txt", "ok");
    // Two dots are refused only as a whole path part. The extension must also be appended, because
    // replacing the existing one would turn "v1..2" into "v1..txt" and miss the file.
    EXPECT_EQ(assets.LoadText("Names/v1..2"), "ok");
}

}  // namespace
}  // namespace engine
