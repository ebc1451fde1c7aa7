/*
 * Works the save panel of the gameplay scene through its drawn buttons and checks the player's
 * position, the save file, the log and the labels. SetUp restarts the runtime on two fresh
 * temporary folders before it opens the scene, so each test begins without a save. A click is
 * handled in the frame that Press runs after it, and the copy of the labels is renewed at the end
 * of that frame. The later tests cover loads that must leave the player in place and saves that
 * must replace the file instead of writing into it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "engine/ui/ImmediateGui.h"
#include "game/shell/PersistanceStoragePath.h"
#include "game/shell/XmlData.h"
#include "game/shell/_GameSaveLoad.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {
// The panel's labels as the renderer gets them at the end of each frame.
struct DrawnLabels : RuntimeAttachment {
    std::vector<std::string> labels;
    void EndFrame(Runtime& runtime) override {
        // Cleared at each frame's end, so the list holds the labels of the latest frame only and
        // an old message cannot satisfy a later check.
        labels.clear();
        for (const auto& e : runtime.Process<ImmediateGui>().Elements())
            if (e.kind == ImmediateGui::Kind::Label) labels.push_back(e.text);
    }
};
}  // namespace

class GameSaveLoadTest : public testing_support::ShellFixture {
protected:
    void SetUp() override {
        auto options = testing_support::TestRuntimeOptions();
        options.dataDir = data_.Path();
        options.persistentDataDir = persistent_.Path();
        Restart(options);
        // Restart has just replaced the runtime, so the attachment can only be added now, and it
        // must be there before the first frame for that frame's labels to be caught.
        Rt().AddAttachment(drawn_);
        Open("GamePlay");
        RunFrames(1);  // the panel's first frame and first drawing
        panel_ = Find<game::_GameSaveLoad>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use panel_ and
        // player_ without checking them again.
        ASSERT_NE(panel_, nullptr);
        player_ = panel_->_Player;
        ASSERT_TRUE(player_);
    }

    // Clicks the panel's button as drawn and runs the frame that handles the click.
    void Press(const char* button) {
        // A button that the last frame did not draw cannot be clicked, and that ends this helper
        // before its frame runs.
        ASSERT_TRUE(Rt().Process<ImmediateGui>().ClickButton(button)) << button;
        RunFrames(1);
    }
    bool Shows(const std::string& label) const {
        return std::find(drawn_->labels.begin(), drawn_->labels.end(), label) != drawn_->labels.end();
    }
    std::filesystem::path SaveFile() const { return data_ / "SaveData.xml"; }
    std::string FileText() const {
        std::ifstream in(SaveFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Compared exactly, because a position written to the save and read back must be the same
    // floats.
    void ExpectPlayerAt(const Vector3& p) {
        const Vector3 at = player_->GetTransform().Position();
        EXPECT_EQ(at.x, p.x);
        EXPECT_EQ(at.y, p.y);
        EXPECT_EQ(at.z, p.z);
    }

    // The save goes into data_, while persistent_ is only the folder that PersistanceStoragePath
    // reports. Keeping them apart shows at once if one is used for the other.
    testing_support::TempDir data_{"dd-save-data"};
    testing_support::TempDir persistent_{"dd-save-persistent"};
    std::shared_ptr<DrawnLabels> drawn_ = std::make_shared<DrawnLabels>();
    Ref<game::_GameSaveLoad> panel_;
    Ref<SceneObject> player_;
};

TEST_F(GameSaveLoadTest, SaveAndLoadButtonsRoundTripThePlayerPosition) {
    EXPECT_EQ(panel_->_FileLocation, data_.Path().string());
    EXPECT_EQ(panel_->_Save, Rect(10, 80, 100, 20));
    EXPECT_EQ(panel_->_LoadMSG, Rect(10, 140, 400, 40));

    player_->GetTransform().SetPosition(Vector3(1.5f, -2.0f, 30.25f));
    Press("Save");
    const std::string text = FileText();
    ASSERT_TRUE(text.starts_with("\xEF\xBB\xBF")) << text;
    // The mark at the start of the file is three bytes long. The panel's own _data holds the
    // document without it.
    EXPECT_EQ(text.substr(3), panel_->_data);
    EXPECT_NE(text.find("<_iUser><x>1.5</x><y>-2</y><z>30.25</z><name>Player One</name></_iUser>"),
              std::string::npos);
    EXPECT_TRUE(Logged().Contains("File written."));
    EXPECT_TRUE(Logged().Contains(panel_->_data));
    EXPECT_TRUE(Shows("Saving to: " + data_.Path().string()));
    // Folder and name are joined by the platform separator: no "folder\SaveData.xml" beside the folder.
    EXPECT_FALSE(std::filesystem::exists(data_.Path().string() + "\\SaveData.xml"));

    // The player is moved away first, so that only a load that really works can put it back.
    player_->GetTransform().SetPosition(Vector3(9.0f, 9.0f, 9.0f));
    Press("Load");
    ExpectPlayerAt(Vector3(1.5f, -2.0f, 30.25f));
    EXPECT_EQ(panel_->VPosition.z, 30.25f);
    EXPECT_TRUE(Logged().Contains("File Read"));
    EXPECT_TRUE(Logged().Contains("Player One"));
    EXPECT_TRUE(Shows("Loading from: " + data_.Path().string()));

    // A second save replaces the first.
    player_->GetTransform().SetPosition(Vector3(-4.0f, 0.0f, 0.5f));
    Press("Save");
    player_->GetTransform().SetPosition(Vector3());
    Press("Load");
    ExpectPlayerAt(Vector3(-4.0f, 0.0f, 0.5f));
    // (The level scene's ad hooks log their own first-run errors; none is the panel's.)
    EXPECT_FALSE(Logged().ContainsFragment("SaveData", LogLevel::Error));

    auto* storage = Find<game::PersistanceStoragePath>();
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->PPath, persistent_.Path().string());
}

TEST_F(GameSaveLoadTest, LoadWithoutAUsableFileStopsWithALogLineAndLeavesThePlayer) {
    struct Case {
        const char* content;  // nullptr: no file at all
        LogLevel level;
        const char* mentions;
    };
    // save file content                              level             the log line names
    const Case cases[] = {
        {nullptr, LogLevel::Warning, "SaveData.xml"},
        {"\xEF\xBB\xBF<UserData><_iUser><x>", LogLevel::Error, "not well-formed"},
        {"<LevelContainer><Levels/></LevelContainer>", LogLevel::Error, "does not hold a UserData document"},
        {"<UserData><_iUser><x>north</x></_iUser></UserData>", LogLevel::Error, "UserData/_iUser/x"},
    };
    // The cases share one panel and one file name, so the file, the log and the player's position
    // are all set afresh each time.
    for (const Case& c : cases) {
        std::filesystem::remove(SaveFile());
        // The temporary stream is closed at the end of this statement, so the content is complete
        // on disk before the button is pressed.
        if (c.content) std::ofstream(SaveFile(), std::ios::binary) << c.content;
        Logged().Clear();
        player_->GetTransform().SetPosition(Vector3(7.0f, 8.0f, 9.0f));
        Press("Load");
        ExpectPlayerAt(Vector3(7.0f, 8.0f, 9.0f));
        EXPECT_TRUE(Logged().ContainsFragment(c.mentions, c.level)) << (c.content ? c.content : "no file");
        // The panel logs this line once it has the bytes and before it makes sense of them. It
        // therefore appears for the malformed texts too and is missing only when there is no file.
        EXPECT_EQ(Logged().Contains("File Read"), c.content != nullptr);
    }
    // The panel keeps working afterwards.
    Press("Save");
    Press("Load");
    ExpectPlayerAt(Vector3(7.0f, 8.0f, 9.0f));
    // The player has not moved since the save, so its position would look right even if the load
    // did nothing. The name in the log shows that the document was read.
    EXPECT_TRUE(Logged().Contains("Player One"));
}

// A save written in place would change every name of the file and, failing half-way, leave half a
// save; through a fresh temporary file renamed over it, another link keeps the old bytes.
TEST_F(GameSaveLoadTest, SaveReplacesTheFileThroughATemporaryFileAndFollowsNoPlantedLink) {
    player_->GetTransform().SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    Press("Save");
    const std::string first = FileText();
    // Both names now refer to the same data on disk, so a save that wrote into the file would show
    // under the second name as well.
    std::filesystem::create_hard_link(SaveFile(), data_ / "another-name.xml");
    const std::filesystem::path victim = data_ / "victim.txt";
    std::ofstream(victim) << "precious";
    // Both links sit on easily guessed names for a temporary file. A save that opened one of them
    // for writing would go through the link and overwrite victim.txt.
    std::filesystem::create_symlink(victim, SaveFile().string() + ".partial");
    std::filesystem::create_symlink(victim, SaveFile().string() + ".tmp");

    player_->GetTransform().SetPosition(Vector3(4.0f, 5.0f, 6.0f));
    Press("Save");
    EXPECT_NE(FileText(), first);
    std::ifstream other(data_ / "another-name.xml", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(other), {}), first);
    std::ifstream kept(victim, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "precious");
    // A finished save leaves no temporary file behind. The link made above ends in ".tmp" with no
    // dash after it, so it does not match.
    for (const auto& entry : std::filesystem::directory_iterator(data_.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST_F(GameSaveLoadTest, LoadRefusesSpecialAndOversizedFilesUnread) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* mentions;
    };
    // Opening a FIFO for reading waits for a writer, and /dev/zero never ends, so a load that
    // simply read the path would hang the test. The regular file is one byte over the limit, the
    // smallest size that has to be refused.
    const Case cases[] = {
        {"a FIFO -> refused without blocking", [](auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
         "not a regular file"},
        {"a file over the limit -> refused",
         [](auto& f) {
             std::ofstream(f, std::ios::binary) << std::string(game::xmldata::kMaxSaveFileBytes + 1, ' ');
         },
         "more than the limit"},
        {"a link to a device -> refused",
         [](auto& f) { std::filesystem::create_symlink("/dev/zero", f); }, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left, since mkfifo and create_symlink fail on a name that
        // exists. For a link, remove deletes the link and not its target.
        std::filesystem::remove(SaveFile());
        c.make(SaveFile());
        Logged().Clear();
        player_->GetTransform().SetPosition(Vector3(7.0f, 8.0f, 9.0f));
        Press("Load");
        ExpectPlayerAt(Vector3(7.0f, 8.0f, 9.0f));
        EXPECT_TRUE(Logged().ContainsFragment(c.mentions, LogLevel::Warning));
        // Without this line in the log the content was never taken in, unlike the malformed files
        // of the earlier test, which are read and then rejected.
        EXPECT_FALSE(Logged().Contains("File Read"));
    }
}
