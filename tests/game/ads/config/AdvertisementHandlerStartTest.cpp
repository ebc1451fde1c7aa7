/*
 * Checks which settings document the handler ends up with when it starts: the local copy in the
 * data folder, else the asset copy, else the built-in text. The handler is created by the first
 * Handler() call after a start, so each test prepares the package name and the files before that
 * call and then looks at the events, the log and the stored file. Restart() begins a new run over
 * the same data folder, which is how a test sees what an earlier run left behind.
 */
#include <gtest/gtest.h>

#include <chrono>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "tests/game/ads/config/AdSettingsSamples.h"
#include "tests/game/ads/config/AdsConfigFixture.h"

using game::AdvertisementEventType;
using game::AdvertisementHandler;

namespace {

// Adds the event lists that tell the sources apart: the shipped list has SelectionScene as its
// third entry and the built-in list lacks it, so comparing names shows which document was read.
class AdvertisementHandlerStartTest : public testing_support::AdsConfigFixture {
  protected:
    // Calls Handler(), so the first use after Restart() also starts the handler. Log checks that
    // depend on the start have to come after it.
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& event : Handler().AdEvents) names.push_back(event.RawName);
        return names;
    }
    const std::vector<std::string> kBuiltInEvents = {"GameComplete", "GameFail", "PlayButtonPress",
                                                     "GameplayHome"};
    // The shipped copy adds the level selection's cross-promotion event.
    const std::vector<std::string> kShippedEvents = {"GameComplete", "GameFail", "SelectionScene",
                                                     "PlayButtonPress", "GameplayHome"};
    const std::string kShippedPackage = "com.depotdrive.transport";
};

// Uses a package with neither a local copy nor an asset, which leaves only the built-in document.
// The first run stores it and the second run reads it back.
TEST_F(AdvertisementHandlerStartTest, WithNoFileTheBuiltInDocumentIsStoredForTheNextRun) {
    const std::string package = "com.test.fresh";
    // Has to be set before Handler() runs, because the start already builds the file paths from
    // it.
    Settings().ANDROID_PACKAGE = package;
    AdvertisementHandler& handler = Handler();
    const std::string local = handler.GetAdSettingsPersistanceSotorageLocalFilePath();
    EXPECT_EQ(local, data_.Path().string() + "/" + package + ".xml");
    // Lines are compared for equality, so "Brand Name " with nothing after the space stands for an
    // empty brand. Other lines may come between these, but the order must hold.
    EXPECT_TRUE(LoggedInOrder({
        "Creating Ads Handler Instance",
        "Advertisement Handler Constructor",
        "Trying to Read Persistance Storage " + local,
        "No File Found At Persistance Storage... Trying To Save Assets File To Storage",
        "Trying to Read " + handler.GetAdSettingsAssetsFilePath(),
        "No File Found At Assets As Well... Trying To Save Hard Coded XML To Storage",
        "File write Start",
        "File written.",
        "Offline File With Data is :( Still Working",
        "Brand Name ",
        "Using Hard Coded Ads 0",
        "Failure Stack Will Be",
        "Loading Of All Files Done",
        "returning instance",
    }));
    EXPECT_TRUE(Logged().ContainsFragment("No File Found At Assets As Well", engine::LogLevel::Error));
    // In this first run the built-in document is only stored, not applied, so there are no events
    // yet while the failure stack already has its five entries. The events appear after the
    // restart below.
    EXPECT_TRUE(handler.AdEvents.empty());
    EXPECT_EQ(handler.FailureStack.size(), 5u);
    EXPECT_EQ(ReadFile(LocalCopy(package)), AdvertisementHandler::GetFileXMLData());

    Restart();
    Settings().ANDROID_PACKAGE = package;
    EXPECT_EQ(EventNames(), kBuiltInEvents);
    EXPECT_TRUE(Logged().Contains("Read File Done"));
    // The first run did log this line, so the check also relies on Restart() beginning with a
    // fresh log.
    EXPECT_FALSE(
        Logged().Contains("No File Found At Persistance Storage... Trying To Save Assets File To Storage"));
}

TEST_F(AdvertisementHandlerStartTest, TheAssetCopyBecomesTheLocalCopy) {
    // The paths and lists below hold just for the shipped package, so the test stops here if the
    // default is another one.
    ASSERT_EQ(Settings().ANDROID_PACKAGE, kShippedPackage);
    AdvertisementHandler& handler = Handler();
    const std::filesystem::path asset = handler.GetAdSettingsAssetsFilePath();
    EXPECT_EQ(asset, testing_support::ContentDir() / "assets/resources/KIROAds/ManualXML" /
                         (kShippedPackage + ".xml"));
    EXPECT_TRUE(
        LoggedInOrder({"No File Found At Persistance Storage... Trying To Save Assets File To Storage",
                       "Trying to Read " + asset.string(), "File write Start", "File written.",
                       "Read File Done", "Offline File With Data is :( Still Working"}));
    // The copy has to match byte for byte, so the asset must be stored as read and not written out
    // again from parsed values.
    EXPECT_EQ(ReadFile(LocalCopy(kShippedPackage)), ReadFile(asset));
    EXPECT_EQ(EventNames(), kShippedEvents);
    EXPECT_EQ(handler.ApplicationBrandNameSTR, "Velmora");
    EXPECT_EQ(handler.GetAdvertisementEventWithType(AdvertisementEventType::GameFail)->SkipCount, 1);
}

TEST_F(AdvertisementHandlerStartTest, AnUnusableLocalCopyFallsBackToTheAssetCopy) {
    // local copy text, and why it is not used
    const std::vector<std::string> broken = {
        "<Velmora_SERVER><Advertisement Name=\"GameFail\">",  // cut short by a crash of an old build
        "<Velmora_SERVER><Advertisement Name=\"GameFail\" /></Velmora_SERVER>",  // no ad type
        std::string("\0\0\0\0", 4),
    };
    // Every round overwrites the local copy first, because the round before has already replaced
    // it with the asset copy. The write comes before Restart() so that the new handler finds the
    // broken text. The last text needs its explicit length of 4, since a plain literal would end
    // at its first zero byte and give an empty string.
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        WriteLocalCopy(kShippedPackage, text);
        Restart();
        // Starts the handler, so the log and file checks below have something to look at.
        EXPECT_EQ(EventNames(), kShippedEvents);
        EXPECT_TRUE(
            Logged().ContainsFragment("No File Found At Persistance Storage", engine::LogLevel::Error));
        EXPECT_TRUE(AnyLineContains("Local copy not used: "));
        EXPECT_EQ(ReadFile(LocalCopy(kShippedPackage)), ReadFile(Handler().GetAdSettingsAssetsFilePath()));
    }
}

TEST_F(AdvertisementHandlerStartTest, ALeftOverTemporaryFileDoesNotHideTheLocalCopy) {
    // What a crash between writing the temporary file and renaming it leaves behind.
    WriteLocalCopy(kShippedPackage, testing_support::kDocumentB);
    const auto leftOver = data_.Path() / (engine::TemporaryFilePrefix(LocalCopy(kShippedPackage)) + "crashed");
    std::ofstream(leftOver) << "<Velmora_SERVER><Adv";
    // The age matters: a temporary file with a recent time is taken for another writer's work and
    // kept, so without this the last check would fail.
    std::filesystem::last_write_time(leftOver,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    Restart();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"GamePause", "GameComplete"}));
    // Loading a new document also stores it, and that write goes through while the left-over file
    // with the same prefix is still in the folder.
    EXPECT_TRUE(Handler().ReadFileFromXMLData(testing_support::kDocumentA));
    EXPECT_EQ(ReadFile(LocalCopy(kShippedPackage)), testing_support::kDocumentA);
    EXPECT_FALSE(std::filesystem::exists(leftOver));
}

TEST_F(AdvertisementHandlerStartTest, APackageNameThatIsNoPlainNameNamesNoFile) {
    // ANDROID_PACKAGE values that would step outside the folder or name no file
    const std::vector<std::string> packages = {"../escape", "sub/dir", "", "..", "a\\b", ".hidden", "com..x"};
    // Joined to the data folder, "../escape" would name escape.xml in the parent folder, which is
    // why the last check looks there. "com..x" has no separator but is refused as well.
    for (const std::string& package : packages) {
        SCOPED_TRACE(package);
        Restart();
        Settings().ANDROID_PACKAGE = package;
        AdvertisementHandler& handler = Handler();
        // An empty name is one that was never set; the others are set but unusable.
        EXPECT_TRUE(Logged().ContainsFragment(package.empty() ? "is not set" : "is not a plain package name",
                                              engine::LogLevel::Error));
        EXPECT_EQ(EventNames(), kBuiltInEvents) << "the built-in document applies";
        // False here means that the text was not stored, not that it was rejected: the next line
        // finds GameFail, the single event of kDocumentA.
        EXPECT_FALSE(handler.ReadFileFromXMLData(testing_support::kDocumentA)) << "applied but not stored";
        EXPECT_EQ(EventNames(), std::vector<std::string>{"GameFail"});
        // An empty folder also rules out a temporary file left by an abandoned write.
        EXPECT_TRUE(std::filesystem::is_empty(data_.Path()));
        EXPECT_FALSE(std::filesystem::exists(data_.Path().parent_path() / "escape.xml"));
    }
}

// The overload without a runtime has to return the object made by the first call. "returning
// instance" is logged per call, hence 2, while the creation lines appear once.
TEST_F(AdvertisementHandlerStartTest, TheHandlerIsCreatedOncePerProcess) {
    AdvertisementHandler& first = Handler();
    AdvertisementHandler& second = AdvertisementHandler::GetInstance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Logged().Count("Creating Ads Handler Instance"), 1);
    EXPECT_EQ(Logged().Count("Advertisement Handler Constructor"), 1);
    EXPECT_EQ(Logged().Count("returning instance"), 2);
}

}  // namespace
