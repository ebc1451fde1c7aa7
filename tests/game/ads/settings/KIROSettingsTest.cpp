/*
 * Checks how the settings resource is read, defaulted, changed and shared. A test writes a JSON
 * file into a temporary content folder, builds a runtime over it and then reads through the static
 * getters or the single instance. Text fields default to their own names, which lets a missing
 * value be recognised later. Bad input is expected to leave defaults in place and to log a warning
 * rather than stop the read. The last test uses the ordinary test options instead, and so reads
 * the shipped asset.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "game/ads/settings/AdFacadeState.h"
#include "game/ads/settings/KIROSettings.h"
#include "tests/runtime/RuntimeFixture.h"
#include "tests/support/TempDir.h"

using game::ApplicationBrand;
using game::KIROSettings;

namespace {

// A runtime over a content folder holding only the given "KIRO Ids" resource (none when empty).
class KIROSettingsTest : public ::testing::Test {
  protected:
    // The file must exist before the runtime is built over the folder. The temporary stream closes
    // at the end of its statement, so the text is fully written by then. An empty string writes
    // nothing but does not delete a file left by an earlier call.
    void StartWithAsset(const std::string& json) {
        std::filesystem::create_directories(content_ / "assets/resources");
        if (!json.empty()) std::ofstream(content_ / "assets/resources/KIRO Ids.json") << json;
        engine::RuntimeOptions options = testing_support::TestRuntimeOptions();
        options.contentDir = content_.Path();
        runtime_ = std::make_unique<engine::Runtime>(options);
    }
    // The runtime is ended here, while the content folder it was built over still exists.
    void TearDown() override { runtime_.reset(); }

    testing_support::TempDir content_{"dd-kiro-content"};
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(KIROSettingsTest, WithoutTheResourceEveryReaderGivesItsPlaceholder) {
    StartWithAsset("");
    // TextFields pairs a name with a pointer to the member of that name, so one loop can compare
    // each field with its placeholder.
    for (const auto& [name, member] : KIROSettings::TextFields())
        EXPECT_EQ(KIROSettings::Instance().*member, name);
    // The loop above would pass on an empty table, so the count is fixed too; adding or removing a
    // text field means changing this number.
    EXPECT_EQ(KIROSettings::TextFields().size(), 34u);
    EXPECT_EQ(KIROSettings::getUNITY_ADS_ANDROID(), "UNITY_ADS_ANDROID");
    EXPECT_EQ(KIROSettings::getVUNGLE_PLACEMENT_REFERENCE_BANNER_ID_IOS(),
              "VUNGLE_PLACEMENT_REFERENCE_BANNER_ID_IOS");
    // The delay is a number and has no name to fall back on, so its default is 60 seconds.
    EXPECT_EQ(KIROSettings::getAD_SHOW_DELAY(), 60.0f);
    EXPECT_EQ(KIROSettings::Instance().Brand.BrandName, "");
}

TEST_F(KIROSettingsTest, AFieldOfTheWrongKindKeepsItsDefaultAndTheRestIsRead) {
    // Three values have the wrong kind: a number for NAME, a string for the delay and an array for
    // FB_URL. IOS_APP_ID and BrandName stand after or beside them, which shows that reading goes
    // on past a bad field, also inside the nested record.
    StartWithAsset(R"({"type": "KIROSettings", "NAME": 5, "AD_SHOW_DELAY": "soon", "IOS_APP_ID": "123",
                       "Brand": {"BrandName": "Velmora", "FB_URL": ["x"]}})");
    EXPECT_EQ(KIROSettings::getNAME(), "NAME");
    EXPECT_EQ(KIROSettings::getAD_SHOW_DELAY(), 60.0f);
    EXPECT_EQ(KIROSettings::getIOS_APP_ID(), "123");
    EXPECT_EQ(KIROSettings::Instance().Brand.BrandName, "Velmora");
    EXPECT_EQ(KIROSettings::Instance().Brand.FB_URL, "");
    auto& log = runtime_->CaptureLog();
    EXPECT_TRUE(log.ContainsFragment("KIRO Ids.NAME is not a string", engine::LogLevel::Warning));
    EXPECT_TRUE(log.ContainsFragment("KIRO Ids.AD_SHOW_DELAY is not a number", engine::LogLevel::Warning));
    // The warning gives the full path, with Brand in it, so a nested field can be found in the
    // asset.
    EXPECT_TRUE(log.ContainsFragment("KIRO Ids.Brand.FB_URL is not a string", engine::LogLevel::Warning));
}

// A resource that cannot be used leaves every field at its placeholder, and says so once, naming
// the resource: the placeholder package name is then "not set" and names no file.
TEST_F(KIROSettingsTest, AResourceThatCannotBeUsedWarnsOnceNamingIt) {
    struct Case {
        const char* what;
        const char* json;  // "" : no resource
    };
    const Case cases[] = {
        {"missing -> warning", ""},
        {"another type -> warning", R"({"type": "KIROGameplaySettings", "NAME": "Other"})"},
        {"an array -> warning", R"([{"type": "KIROSettings", "ANDROID_PACKAGE": "com.x"}])"},
        {"no type -> warning", R"({"ANDROID_PACKAGE": "com.x"})"},
        {"the placeholder package name -> warning", R"({"type": "KIROSettings", "ANDROID_PACKAGE": "ANDROID_PACKAGE"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // StartWithAsset leaves an existing file alone when given an empty string, so the previous
        // case's file is removed first.
        std::filesystem::remove(content_ / "assets/resources/KIRO Ids.json");
        StartWithAsset(c.json);
        EXPECT_EQ(KIROSettings::getNAME(), "NAME");
        // IsSet compares the value with the field's name: "ANDROID_PACKAGE" holding
        // "ANDROID_PACKAGE" counts as not set. The last case reaches this with a readable resource
        // that spells out the placeholder itself.
        EXPECT_FALSE(KIROSettings::IsSet("ANDROID_PACKAGE", KIROSettings::getANDROID_PACKAGE()));
        const auto& entries = runtime_->CaptureLog().Entries();
        // Exactly one entry is required, so a resource that fails for one reason must not also
        // warn about its separate fields.
        ASSERT_EQ(entries.size(), 1u) << entries.front().message;
        EXPECT_EQ(entries[0].level, engine::LogLevel::Warning);
        EXPECT_NE(entries[0].message.find("KIRO Ids"), std::string::npos) << entries[0].message;
    }
}

TEST_F(KIROSettingsTest, AnAdDelayOutOfRangeIsClampedWithAWarning) {
    // The accepted range runs from 0 to 3600: -5 is raised to 0, 1e9 is lowered to 3600 and 30
    // passes unchanged.
    const std::pair<const char*, float> cases[] = {{"-5", 0.0f}, {"1e9", 3600.0f}, {"30", 30.0f}};
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        StartWithAsset(std::string(R"({"type": "KIROSettings", "ANDROID_PACKAGE": "com.x", "AD_SHOW_DELAY": )") +
                       value + "}");
        EXPECT_EQ(KIROSettings::getAD_SHOW_DELAY(), expected);
        // A warning is expected exactly when the value had to be changed, so the case of 30 also
        // proves that a good value stays silent.
        EXPECT_EQ(runtime_->CaptureLog().ContainsFragment("AD_SHOW_DELAY", engine::LogLevel::Warning),
                  expected != 30.0f);
    }
}

TEST_F(KIROSettingsTest, WritersActOnTheSingleInstanceWhateverTheyAreCalledOn) {
    StartWithAsset("");
    KIROSettings& first = KIROSettings::Instance();
    EXPECT_EQ(&first, &KIROSettings::Instance());

    // A separate object shows where the setters write: the getters report the new values while
    // this object's own fields keep their defaults.
    KIROSettings other;
    other.SetANDROID_PACKAGE("com.example.changed");
    other.SetAD_SHOW_DELAY(12.5f);
    EXPECT_EQ(KIROSettings::getANDROID_PACKAGE(), "com.example.changed");
    EXPECT_EQ(KIROSettings::getAD_SHOW_DELAY(), 12.5f);
    EXPECT_EQ(other.ANDROID_PACKAGE, "ANDROID_PACKAGE");
    EXPECT_EQ(other.AD_SHOW_DELAY, 60.0f);
}

TEST_F(KIROSettingsTest, SetApplicationBrandCopiesEverythingButTheYoutubeLink) {
    StartWithAsset(
        R"({"type": "KIROSettings", "Brand": {"BrandName": "Old", "Youtube_URL": "https://yt/old"}})");
    // The values are given by position, so their order must match the order of the fields in
    // ApplicationBrand. They all differ, which makes a swapped copy show up below.
    const ApplicationBrand given{"New",           "https://android", "https://ios",
                                 "https://fb",    "https://tw",      "https://ig",
                                 "https://gplus", "sdk-key-1234",    "https://yt/new"};
    KIROSettings::SetApplicationBrand(given);
    const ApplicationBrand& brand = KIROSettings::Instance().Brand;
    EXPECT_EQ(brand.BrandName, "New");
    EXPECT_EQ(brand.MoreAppURL_Android, "https://android");
    EXPECT_EQ(brand.MoreAppsURL_iOS, "https://ios");
    EXPECT_EQ(brand.FB_URL, "https://fb");
    EXPECT_EQ(brand.Twitter_URL, "https://tw");
    EXPECT_EQ(brand.Instagram_URL, "https://ig");
    EXPECT_EQ(brand.GPlus_URL, "https://gplus");
    EXPECT_EQ(brand.AppLovinAppID, "sdk-key-1234");
    // The link read from the asset stays, although the given brand carries a new one.
    EXPECT_EQ(brand.Youtube_URL, "https://yt/old");
}

TEST_F(KIROSettingsTest, AFreshRuntimeStartsFromTheAssetAgain) {
    StartWithAsset(R"({"type": "KIROSettings", "NAME": "Depot Drive"})");
    KIROSettings::SetNAME("Changed in memory");
    // The first runtime is gone before the second is built, so the changed name could only survive
    // if it were held outside the runtime or written back to the file.
    runtime_.reset();
    StartWithAsset(R"({"type": "KIROSettings", "NAME": "Depot Drive"})");
    EXPECT_EQ(KIROSettings::getNAME(), "Depot Drive");
}

TEST_F(KIROSettingsTest, TheFacadesSelectedBrandIsTheAssetsBrandRecord) {
    StartWithAsset(R"({"type": "KIROSettings", "Brand": {"BrandName": "Velmora"}})");
    auto& facade = runtime_->Process<game::AdFacadeState>();
    EXPECT_EQ(facade.SelectedBrand().BrandName, "Velmora");
    // Writing through the facade and reading through the settings proves that both give the same
    // record, not equal copies.
    facade.SelectedBrand().FB_URL = "https://fb/velmora";
    EXPECT_EQ(KIROSettings::Instance().Brand.FB_URL, "https://fb/velmora");
    // Initial values at process start that the ad choice relies on.
    EXPECT_EQ(facade.LastTime, -1.0f);
    EXPECT_EQ(facade.AD_SHOW_DELAY, 0.0f);
    EXPECT_EQ(facade.TotalFailuresToTest, 10);
    EXPECT_FALSE(facade.initialized);
}

// The shipped asset identifies this game and leaves no placeholder behind.
TEST(ShippedKIROSettings, IdentifiesDepotDriveAndSetsEveryField) {
    engine::Runtime runtime(testing_support::TestRuntimeOptions());
    const KIROSettings& settings = KIROSettings::Instance(runtime);
    EXPECT_EQ(settings.ANDROID_PACKAGE, "com.depotdrive.transport");
    EXPECT_EQ(settings.NAME, "Depot Drive");
    EXPECT_EQ(settings.BUNDLE_VERSION, "1.0");
    EXPECT_EQ(settings.AD_SHOW_DELAY, 60.0f);
    EXPECT_FALSE(settings.Brand.BrandName.empty());
    // A field still equal to its own name was left out of the asset or never filled in; the name
    // is printed so the failing field can be found.
    for (const auto& [name, member] : KIROSettings::TextFields()) EXPECT_NE(settings.*member, name) << name;
    EXPECT_EQ(runtime.CaptureLog().Entries().size(), 0u) << "the shipped asset reads without warnings";
}

}  // namespace
