/*
 * Drives ad settings documents through the handler and checks what they leave behind in the
 * handler, the settings, the facade, the log and the local copy on disk. Most cases call
 * ReadFileFromXMLData, which parses, checks, applies and stores in that order; a document that
 * fails the check must leave no trace. ApplyText takes the shorter path, AdSettingsDocument::Read
 * followed by Apply, and so stays clear of the stored file. The settings and the facade outlive a
 * single document, so tables whose rows need untouched asset values call Restart first, while the
 * refusal table keeps one handler to expose leftovers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/ads/config/AdSettingsDocument.h"
#include "tests/game/ads/config/AdSettingsSamples.h"
#include "tests/game/ads/config/AdsConfigFixture.h"

using game::AdSettingsDocument;
using game::AdvertisementEventType;
using game::AdvertisementHandler;
using game::AdvertisementType;

namespace {

// Tests reach the handler through FreshHandler, which names the package before asking for the
// handler, or through ApplyText, which builds on it. Both use one package, so LocalCopy(kPackage)
// is the file to compare against after a read.
class AdSettingsApplyTest : public testing_support::AdsConfigFixture {
  protected:
    // A handler for a package with no files yet; creating it stores the built-in document.
    AdvertisementHandler& FreshHandler() {
        // The package has to be set before Handler() runs: the local copy is kept per package, and
        // creating the handler already writes one.
        Settings().ANDROID_PACKAGE = kPackage;
        return Handler();
    }
    // Reads, checks and applies `text` without storing it.
    void ApplyText(const std::string& text) {
        // Read reports a refusal through an empty optional and explains it in `error`, so the
        // message printed on failure carries the parser's reason.
        std::string error;
        std::optional<AdSettingsDocument> document = AdSettingsDocument::Read(text, error);
        // Guards the dereference below. A fatal assertion returns from this helper only, so a
        // calling test goes on and its own expectations fail as well.
        ASSERT_TRUE(document) << error;
        FreshHandler().Apply(*document);
    }

    static constexpr const char* kPackage = "com.test.apply";
};

TEST_F(AdSettingsApplyTest, AFullDocumentFillsTheHandlerTheSettingsAndTheFacade) {
    // The reference stays valid for the whole test because nothing here calls Restart.
    AdvertisementHandler& handler = FreshHandler();
    // Drops whatever creating the handler logged, so the ordered list further down can only be
    // matched by lines from this one read.
    Logged().Clear();
    ASSERT_TRUE(handler.ReadFileFromXMLData(testing_support::kFullDocument));

    EXPECT_EQ(handler.ApplicationBrandNameSTR, "Velmora");
    // 45.5 and 5 have exact float forms, so comparing with EXPECT_EQ is sound here.
    EXPECT_EQ(Settings().AD_SHOW_DELAY, 45.5f);
    EXPECT_EQ(Facade().DelayPerIconAd, 5.0f);
    ASSERT_EQ(Facade().Icons.size(), 2u);
    // The link comes from an attribute, which is why `&amp;` survives undecoded; the privacy URL
    // further down comes from element text and has a plain `&`.
    EXPECT_EQ(Facade().Icons[0].IconURL, "https://cdn.example/a.png?x=1&amp;y=2");
    EXPECT_EQ(Facade().Icons[0].PlayStoreURL, "https://play.example/a?id=1&amp;ref=dd");
    EXPECT_EQ(Facade().Icons[1].IconURL, "https://cdn.example/b.png");
    // An icon with an empty store link is still listed, so Icons has two entries and not one.
    EXPECT_EQ(Facade().Icons[1].PlayStoreURL, "");

    ASSERT_EQ(handler.AdEvents.size(), 2u);
    // A reference into the AdEvents vector. It holds until the next read replaces the events, so
    // it must not be used across another ReadFileFromXMLData.
    const game::AdvertisementEvent& complete = handler.AdEvents[0];
    EXPECT_EQ(complete.RawName, "GAMECOMPLETE");
    // RawName keeps the spelling of the document while DefinedName holds the enum value matched
    // without regard to case; the log prints the raw one.
    EXPECT_EQ(complete.DefinedName, AdvertisementEventType::GameComplete);
    EXPECT_EQ(complete.SkipCount, 2);
    ASSERT_EQ(complete.Advertisements.size(), 2u);
    EXPECT_EQ(complete.Advertisements[0].Type, AdvertisementType::UnityAd);
    EXPECT_EQ(complete.Advertisements[0].RawType, "unityad");
    // Ranges are laid end to end in document order. The first entry has 30 percent and covers 0 to
    // 30; the second has 10 percent, starts where the first stopped and ends at 40.
    EXPECT_EQ(complete.Advertisements[0].RandomRangeStart, 0);
    EXPECT_EQ(complete.Advertisements[0].RandomRangeEnd, 30);
    EXPECT_EQ(complete.Advertisements[1].RandomRangeStart, 30);
    EXPECT_EQ(complete.Advertisements[1].RandomRangeEnd, 40);
    // The maximum is the end of the last range, 30 + 10 = 40. The percentages of an event need not
    // add up to 100.
    EXPECT_EQ(complete.MaximumPercentage, 40);
    // Comparing addresses shows that the lookup hands out the stored event itself and not a copy.
    // An event type the document does not list gives a null pointer, so callers have to test for
    // it.
    EXPECT_EQ(handler.GetAdvertisementEventWithType(AdvertisementEventType::GameComplete), &complete);
    EXPECT_EQ(handler.GetAdvertisementEventWithType(AdvertisementEventType::GameFail), nullptr);
    // An icon ad with percentage 0 still counts as listed.
    EXPECT_TRUE(handler.TestExistanceIconAdAtAdEvent(AdvertisementEventType::SelectionScene));
    // GameComplete is listed too but has no icon ad, so the answer depends on the entries of the
    // event and not on its mere presence.
    EXPECT_FALSE(handler.TestExistanceIconAdAtAdEvent(AdvertisementEventType::GameComplete));

    // Three children, two of them types: the slot of the other kind stays NONE, at the end.
    EXPECT_EQ(handler.FailureStack,
              (std::vector<AdvertisementType>{AdvertisementType::AppLovin, AdvertisementType::UnityAd,
                                              AdvertisementType::NONE}));

    // A network named in the document overwrites the asset's identifiers. Some land in the
    // settings and others, such as the Chartboost pair, in the facade.
    EXPECT_EQ(Settings().UNITY_ADS_ANDROID, "5000001");
    EXPECT_EQ(Facade().ChartboostAppID, "cb-app-1");
    EXPECT_EQ(Facade().ChartboostAppSignature, "cbsignaturesecret0001");
    EXPECT_EQ(Settings().VUNGLE_APP_ID_ANDROID, "vg-app");
    EXPECT_EQ(Settings().VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID, "vg-int");
    EXPECT_EQ(Settings().VUNGLE_PLACEMENT_REFERENCE_BANNER_ID_ANDROID, "vg-ban");
    EXPECT_EQ(Settings().VUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_ANDROID, "vg-rew");
    // Networks the file does not name keep the asset's identifiers.
    EXPECT_EQ(Settings().APPLOVIN_BANNER_ADUNIT_ID_ANDROID, "a000000000000001");
    // Flurry is likewise left at the asset's value, and the summary line near the end of the log
    // shows that same value.
    EXPECT_EQ(Settings().FLURRY_API_ANDROID, "FLURRYKEYANDROID0000");

    // The three dialogues are filled independently of each other. The update and information
    // dialogues carry a version number; the privacy dialogue carries a link instead.
    EXPECT_TRUE(Facade().ShouldShowUpdateDialogue);
    EXPECT_EQ(Facade().UpdateDialogueSkipCount, 2);
    EXPECT_EQ(Facade().UpdateDialogueText, "New trucks!");
    // 1.3 has no exact float form. The comparison holds because the parsed value is the same
    // nearest float as the literal 1.3f, so parsing must not lose precision on the way.
    EXPECT_EQ(Facade().UpdateDialogueVersion, 1.3f);
    EXPECT_TRUE(Facade().ShouldShowInformationDialogue);
    EXPECT_EQ(Facade().InformationDialogueHeading, "News");
    EXPECT_EQ(Facade().InformationDialogueText, "Depot opens");
    EXPECT_EQ(Facade().InformationDialogueVersion, 2.5f);
    EXPECT_TRUE(Facade().ShouldShowPrivacyDialogue);
    EXPECT_EQ(Facade().PrivacyDialogueText, "We care");
    // The link is element text, so the entities of the document have been decoded by the time it
    // reaches the facade.
    EXPECT_EQ(Facade().PrivacyDialogueURL, "https://privacy.example/?a=1&b=2");

    // The sequence fixes the order in which parts are applied: brand, icons, events, failure
    // order, identifiers, dialogues, then the summary. The file is written last, so a stored copy
    // implies that applying got to its end. The padded NONE slot is printed like a real entry.
    EXPECT_TRUE(LoggedInOrder({
        "Brand Name Velmora",
        "Using Ads From XML",
        "Delay 5",
        "Icon https://cdn.example/a.png?x=1&amp;y=2",
        "URL https://play.example/a?id=1&amp;ref=dd",
        "Icon https://cdn.example/b.png",
        "URL ",
        "1SkipCount",
        "1AdvertisementType",
        "1AdvertisementType",
        "I Am Event Of Name GAMECOMPLETE Skip Count 2",
        "I Am Event Of Name SelectionScene Skip Count 0",
        "Reading Failure Stack From Online File",
        "Trying To Read Ad Ids",
        "Using Ads From XML",
        "Setting Vungle App ID VungleAppIDs|vg-app|",
        "Setting Vungle App ID VunglePlacementReferenceID |vg-int|vg-ban|vg-rew|",
        "AdmobAdUnitBannerID ",
        "---------------------------------========================================------------------------",
        "AppLovin IDS",
        "AppLovinBannerAdUnitID ",
        "AppLovinInterstitialAdUnitID ",
        "AppLovinRewardedAdUnitID ",
        "Using UpdateDialogue From XML",
        "Update Dialue Values Are True | 1.3 | 2 | New trucks!",
        "Setting Ad Initializer ",
        "Using Information Dialogue From XML",
        "Information Dialue Values Are Depot opens",
        "Will Show Information Dialogue 12.5",
        "Will Show Information Dialogue 2",
        "Using Privacy Dialogue From XML",
        "Privacy Dialue Values Are We care | https://privacy.example/?a=1&b=2",
        "Failure Stack Will Be",
        "AppLovin",
        "UnityAd",
        "NONE",
        "5000001 | cb-app-1 | ca-app-pub-0000000000000000/1000000001 | "
        "ca-app-pub-0000000000000000/1000000002 | "
        "app00000000000000000001 | vz00000000000000000001 | vg-app | FLURRYKEYANDROID0000",
        "File write Start",
        "File written.",
    }));
    // The brand line is logged as a warning, so a change of level would fail here even if the text
    // stayed the same.
    EXPECT_TRUE(Logged().ContainsFragment("Brand Name Velmora", engine::LogLevel::Warning));
    // The signature was checked above to have reached the facade; here it must appear in no log
    // line, including the summary of identifiers.
    EXPECT_FALSE(AnyLineContains("cbsignaturesecret0001"));
    // The copy on disk is the received text character for character, not a document written anew
    // from the parsed values.
    EXPECT_EQ(ReadFile(LocalCopy(kPackage)), testing_support::kFullDocument);
}

// The two lookups fall back differently. An unknown event name gives Default, while an unknown ad
// type gives Admob; NONE results only from the name "none".
TEST_F(AdSettingsApplyTest, NamesAreMatchedWithoutRegardToCase) {
    // name as written, event type it gives
    const std::vector<std::pair<std::string, AdvertisementEventType>> events = {
        {"GameStart", AdvertisementEventType::GameStart},
        {"PLAYBUTTONPRESS", AdvertisementEventType::PlayButtonPress},
        {"selectionscene", AdvertisementEventType::SelectionScene},
        {"GamePlayStart", AdvertisementEventType::GameplayStart},
        {"gamepause", AdvertisementEventType::GamePause},
        {"gameComplete", AdvertisementEventType::GameComplete},
        {"GAMEFAIL", AdvertisementEventType::GameFail},
        {"gameplayhome", AdvertisementEventType::GameplayHome},
        {"MainMenuExitDialogue", AdvertisementEventType::MainMenuExitDialogue},
        {"gameplayexitdialogue", AdvertisementEventType::GameplayExitDialogue},
        {"Default", AdvertisementEventType::Default},
        {"Game Start", AdvertisementEventType::Default},
        {"", AdvertisementEventType::Default},
    };
    // Only letter case is forgiven. "GamePlayStart" matches GameplayStart, but "Game Start" with
    // its space matches nothing and ends as Default, as does the empty name.
    for (const auto& [name, type] : events)
        EXPECT_EQ(AdvertisementHandler::GetAdEventType(name), type) << name;

    // name as written, ad type it gives
    const std::vector<std::pair<std::string, AdvertisementType>> types = {
        {"none", AdvertisementType::NONE},
        {"ADMOB", AdvertisementType::Admob},
        {"chartBoost", AdvertisementType::Chartboost},
        {"UnityAd", AdvertisementType::UnityAd},
        {"applovin", AdvertisementType::AppLovin},
        {"AdColony", AdvertisementType::AdColony},
        {"VUNGLE", AdvertisementType::Vungle},
        {"iconad", AdvertisementType::IconAd},
        {"Facebook", AdvertisementType::Admob},
        {"Unity", AdvertisementType::Admob},
        {"", AdvertisementType::Admob},
    };
    // A near miss such as "Unity" instead of "UnityAd" is not reported as an error; it becomes
    // Admob, and so does an empty name.
    for (const auto& [name, type] : types) EXPECT_EQ(AdvertisementHandler::GetAdType(name), type) << name;
}

// Distinguishes three outcomes for an identifier. If the document has no entry for the network,
// the asset's value stays; if the entry exists but lacks the key, the value is cleared; if the key
// is there with an empty value, the asset's value stays.
TEST_F(AdSettingsApplyTest, IdentifiersAreSetKeptOrClearedAsTheFileSays) {
    // The last three fields are the expected AppLovin identifiers after the document has been
    // applied; each row states all three, so a side effect on a neighbour shows.
    struct Case {
        const char* what;
        std::string ids;  // inside <AdvertisementIDs>; empty: no AdvertisementIDs element at all
        std::string banner, interstitial, rewarded;
    };
    // The identifiers that the asset supplies after a restart. A row that expects one of them
    // claims that the document left that field alone.
    const std::string asset1 = "a000000000000001", asset2 = "a000000000000002", asset3 = "a000000000000003";
    // Builds one name and value pair. An empty `value` still writes the Value element, which is
    // how the "empty value keeps" row differs from the "rewarded missing" row.
    const auto key = [](const std::string& name, const std::string& value) {
        return "<AdvertisementIDName Name=\"" + name + "\"><Value>" + value +
               "</Value></AdvertisementIDName>";
    };
    // what, identifiers, banner, interstitial, rewarded afterwards
    const std::vector<Case> cases = {
        {"no AdvertisementIDs", "", asset1, asset2, asset3},
        {"no AppLovin entry",
         "<AdvertisementID Name=\"UnityAd\">" + key("UnityAds", "u") + "</AdvertisementID>", asset1, asset2,
         asset3},
        {"rewarded missing",
         "<AdvertisementID Name=\"AppLovin\">" + key("AppLovinBannerAdUnitID", "b1") +
             key("AppLovinInterstitialAdUnitID", "i1") + "</AdvertisementID>",
         "b1", "i1", ""},
        {"empty value keeps",
         "<AdvertisementID Name=\"AppLovin\">" + key("AppLovinBannerAdUnitID", "") +
             key("AppLovinInterstitialAdUnitID", "i1") + key("AppLovinRewardedAdUnitID", "r1") +
             "</AdvertisementID>",
         asset1, "i1", "r1"},
        {"later element overrides",
         "<AdvertisementID Name=\"AppLovin\">" + key("AppLovinBannerAdUnitID", "b1") +
             key("AppLovinInterstitialAdUnitID", "i1") + key("AppLovinRewardedAdUnitID", "r1") +
             "</AdvertisementID><AdvertisementID Name=\"AppLovin\">" + key("AppLovinBannerAdUnitID", "b2") +
             "</AdvertisementID>",
         "b2", "", ""},
        {"network name is exact",
         "<AdvertisementID Name=\"applovin\">" + key("AppLovinBannerAdUnitID", "b1") + "</AdvertisementID>",
         asset1, asset2, asset3},
    };
    // In the row "later element overrides" the first element gives b1, i1, r1 and the second names
    // only b2. The result is b2 and two empty strings: the second element is taken as a whole and
    // clears what it lacks, instead of being merged key by key.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings back the asset's values. Without it the b1 set by "rewarded missing" would still
        // be in place in the next row, which expects the asset's banner.
        Restart();
        // An empty `ids` leaves the whole AdvertisementIDs element out, since a document without
        // it is a case of its own.
        const std::string ids = c.ids.empty() ? "" : "<AdvertisementIDs>" + c.ids + "</AdvertisementIDs>";
        ApplyText("<R><ApplicationBrandName Value=\"Velmora\" />" + ids + "</R>");
        EXPECT_EQ(Settings().APPLOVIN_BANNER_ADUNIT_ID_ANDROID, c.banner);
        EXPECT_EQ(Settings().APPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID, c.interstitial);
        EXPECT_EQ(Settings().APPLOVIN_REWARDED_ADUNIT_ID_ANDROID, c.rewarded);
    }
}

// Duplicates are resolved in opposite ways. With two AdShowDelay elements the first wins, 30 and
// not 90; with two DelayPerAd elements the last wins, 7.5 and not 5.
TEST_F(AdSettingsApplyTest, DelaysComeFromTheirElements) {
    // Each row states both delays, so a value that ended up in the wrong place would be caught
    // along with a missing one.
    struct Case {
        std::string body;
        float adShowDelay;
        float delayPerIconAd;
    };
    // body of the document, AD_SHOW_DELAY and DelayPerIconAd afterwards (asset: 60; facade: 0)
    const std::vector<Case> cases = {
        {"<Advertisement Name=\"GameFail\"><AdvertisementType Name=\"Admob\"><Percentage>1</Percentage>"
         "</AdvertisementType></Advertisement>",
         60.0f, 0.0f},
        {"<AdShowDelay Value=\"30\" />", 30.0f, 0.0f},
        {"<AdShowDelay Value=\" 2.5 \" />", 2.5f, 0.0f},
        {"<AdShowDelay Value=\"\" />", 60.0f, 0.0f},
        {"<AdShowDelay Value=\"30\" /><AdShowDelay Value=\"90\" />", 30.0f, 0.0f},
        {"<AdvertisementIcons><DelayPerAd Value=\"5\" /></AdvertisementIcons>", 60.0f, 5.0f},
        {"<AdvertisementIcons><DelayPerAd Value=\"5\" /><DelayPerAd Value=\"7.5\" /></AdvertisementIcons>",
         60.0f, 7.5f},
    };
    // An AdShowDelay with an empty value counts as not given and keeps 60, and blanks around " 2.5
    // " are ignored. Text that is no number at all is a different matter: it refuses the document,
    // as the refusal table shows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Both delays persist between documents, so each row must start again from 60 and 0;
        // otherwise the 30 of the second row would be seen by later rows that expect 60.
        Restart();
        ApplyText("<R>" + c.body + "</R>");
        EXPECT_EQ(Settings().AD_SHOW_DELAY, c.adShowDelay);
        EXPECT_EQ(Facade().DelayPerIconAd, c.delayPerIconAd);
        EXPECT_TRUE(Facade().Icons.empty()) << "no Icons element, no icons";
    }
}

// A bad skip count is tolerated, unlike a bad Percentage, which refuses the whole document. The
// event is kept with a count of 0 and the failure is logged.
TEST_F(AdSettingsApplyTest, AnEventsSkipCountThatCannotBeReadIsZeroAndLogged) {
    struct Case {
        std::string skip;  // the SkipCount element, or none
        int expected;
        bool warned;
    };
    // SkipCount element, skip count afterwards, failure logged
    const std::vector<Case> cases = {
        {"<SkipCount>3</SkipCount>", 3, false},          {"<SkipCount> 7 </SkipCount>", 7, false},
        {"<SkipCount>+4</SkipCount>", 4, false},         {"", 0, true},
        {"<SkipCount>abc</SkipCount>", 0, true},         {"<SkipCount>2.5</SkipCount>", 0, true},
        {"<SkipCount>99999999999</SkipCount>", 0, true}, {"<SkipCount></SkipCount>", 0, true},
    };
    // Values are neither rounded nor clamped: "2.5" gives 0 and not 2, and 99999999999, beyond the
    // 32-bit maximum of 2147483647, gives 0 as well. A leading plus sign and surrounding blanks
    // are accepted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skip);
        Restart();
        // Taken after Restart in each round, so no reference to a handler from before the restart
        // is used.
        AdvertisementHandler& handler = FreshHandler();
        // The built-in document has events without a SkipCount of their own, so a warning left
        // from creating the handler could be mistaken for one about this row.
        Logged().Clear();
        ASSERT_TRUE(
            handler.ReadFileFromXMLData("<R><Advertisement Name=\"GameFail\">" + c.skip +
                                        "<AdvertisementType Name=\"Admob\"><Percentage>100</Percentage>"
                                        "</AdvertisementType></Advertisement></R>"));
        ASSERT_EQ(handler.AdEvents.size(), 1u);
        EXPECT_EQ(handler.AdEvents[0].SkipCount, c.expected);
        // Checked in both directions: a readable count must not warn. The level matters because an
        // ordinary progress line, "1SkipCount", contains the same fragment.
        EXPECT_EQ(Logged().ContainsFragment("SkipCount", engine::LogLevel::Warning), c.warned);
        // The line shows the count in force after the fallback, so "abc" is reported here as 0.
        EXPECT_TRUE(
            Logged().Contains("I Am Event Of Name GameFail Skip Count " + std::to_string(c.expected)));
    }
}

// Checking is complete before applying begins, so a fault anywhere in the document, even after
// valid elements, has to leave memory and disk as they were.
TEST_F(AdSettingsApplyTest, ARefusedDocumentChangesNothingAndIsNotStored) {
    AdvertisementHandler& handler = FreshHandler();
    // Sets a known state that differs from every value in `changes`: brand Velmora, two events and
    // an icon delay of 5.
    ASSERT_TRUE(handler.ReadFileFromXMLData(testing_support::kFullDocument));
    const std::string stored = ReadFile(LocalCopy(kPackage));

    // What a partly applied document would change: brand, icon delay, events.
    const std::string changes =
        "<ApplicationBrandName Value=\"Other\" /><Advertisement Name=\"GameFail\"><AdvertisementType "
        "Name=\"Admob\"><Percentage>100</Percentage></AdvertisementType></Advertisement>";
    // Valid changes come first and the fault last. Code that applied elements while still checking
    // would already have switched the brand to "Other" when it met the fault. The changes hold one
    // Advertisement, which is why the faulty GamePause is reported as #2.
    const auto wrap = [&](const std::string& fault) { return "<R>" + changes + fault + "</R>"; };
    // `reason` pins down which check fired. Several texts have more than one oddity, and a refusal
    // for another cause would otherwise go unnoticed.
    struct Case {
        std::string text;
        std::string reason;  // a fragment of the error line
    };
    // document, reason logged
    const std::vector<Case> cases = {
        {"<R><Advertisement Name=\"GameFail\">", "not well-formed"},
        {"Service temporarily unavailable", "not well-formed"},
        {"", "not well-formed"},
        {"<!DOCTYPE R [<!ENTITY x \"y\">]>" + wrap(""), "DOCTYPE"},
        {"<html><body><h1>Maintenance</h1></body></html>", "a web page"},
        {"<HTML><Advertisement Name=\"GameFail\"/></HTML>", "a web page"},
        {"<h:html xmlns:h=\"http://www.w3.org/1999/xhtml\"><h:body/></h:html>", "a web page"},
        {"<Sign-in xmlns=\"http://www.w3.org/1999/xhtml\">" + changes + "</Sign-in>", "XHTML namespace"},
        {wrap("<div xmlns=\"http://www.w3.org/1999/xhtml\">Sign in</div>"), "XHTML namespace"},
        {wrap("<Advertisement Name=\"GamePause\" ><SkipCount>1</SkipCount></Advertisement>"),
         "Advertisement \"GamePause\" (#2) has no AdvertisementType"},
        {wrap("<Advertisement Name=\"GamePause\"><AdvertisementType Name=\"Vungle\" /></Advertisement>"),
         "has no Percentage"},
        {wrap("<Advertisement Name=\"GamePause\"><AdvertisementType "
              "Name=\"Vungle\"><Percentage>ten</Percentage>"
              "</AdvertisementType></Advertisement>"),
         "Percentage \"ten\""},
        {wrap("<Advertisement Name=\"GamePause\"><AdvertisementType "
              "Name=\"Vungle\"><Percentage>-5</Percentage>"
              "</AdvertisementType></Advertisement>"),
         "Percentage \"-5\""},
        {wrap("<Advertisement Name=\"GamePause\"><AdvertisementType Name=\"Vungle\"><Percentage>2147483647"
              "</Percentage></AdvertisementType><AdvertisementType Name=\"Admob\"><Percentage>1</Percentage>"
              "</AdvertisementType></Advertisement>"),
         "add up to more than 2147483647"},
        {wrap("<UpdateVersionDialogue><Text>Hi</Text><LiveVersion Value=\"2\" /></UpdateVersionDialogue>"),
         "is live but its SkipCount is missing"},
        {wrap("<UpdateVersionDialogue><SkipCount>soon</SkipCount><LiveVersion Value=\"2\" "
              "/></UpdateVersionDialogue>"),
         "SkipCount \"soon\" is not a 32-bit integer"},
        {wrap("<UpdateVersionDialogue><SkipCount>1</SkipCount><LiveVersion Value=\"two\" "
              "/></UpdateVersionDialogue>"),
         "LiveVersion \"two\" is not a number"},
        {"<R><AdShowDelay Value=\"soon\" />" + changes + "</R>", "AdShowDelay value \"soon\""},
        {"<R><AdvertisementIcons><DelayPerAd Value=\"5s\" /></AdvertisementIcons>" + changes + "</R>",
         "DelayPerAd value \"5s\""},
        {wrap("<InformationDialogue><Text>x</Text><InformationVersion>v2</InformationVersion></"
              "InformationDialogue>"),
         "InformationVersion \"v2\""},
        {wrap("<InformationDialogue><Text>x</Text></InformationDialogue>"), "has no InformationVersion"},
        {"<R><AdShowDelay Value=\"NaN\" />" + changes + "</R>", "AdShowDelay value \"NaN\""},
        {"<R><AdShowDelay Value=\"1e999\" />" + changes + "</R>", "AdShowDelay value \"1e999\""},
    };
    // Limits worth knowing: 2147483647 + 1 would overflow the running sum of the ranges, so it is
    // refused. A LiveVersion makes a readable SkipCount compulsory in the update dialogue. NaN and
    // 1e999 are refused since they give no finite delay. An element in the XHTML namespace refuses
    // the document even deep inside otherwise valid settings.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, a reason logged for an earlier row, such as "not well-formed", could
        // satisfy a later one.
        Logged().Clear();
        EXPECT_FALSE(handler.ReadFileFromXMLData(c.text));
        EXPECT_TRUE(Logged().ContainsFragment("Ad settings file refused", engine::LogLevel::Error));
        EXPECT_TRUE(Logged().ContainsFragment(c.reason, engine::LogLevel::Error)) << c.reason;
        EXPECT_FALSE(AnyLineContains("Brand Name")) << "applying never started";
        // The handler is deliberately not restarted between rows, so damage done by one document
        // would also show in the rows after it.
        EXPECT_EQ(handler.ApplicationBrandNameSTR, "Velmora");
        // Fatal, because the next line indexes the vector.
        ASSERT_EQ(handler.AdEvents.size(), 2u);
        EXPECT_EQ(handler.AdEvents[0].RawName, "GAMECOMPLETE");
        EXPECT_EQ(Facade().DelayPerIconAd, 5.0f);
        EXPECT_EQ(Settings().AD_SHOW_DELAY, 45.5f);
        // Compares the whole file, so neither the refused text nor a shortened copy may have
        // replaced it.
        EXPECT_EQ(ReadFile(LocalCopy(kPackage)), stored);
    }
}

// A document can switch a dialogue on but not off: one that lacks a dialogue leaves its flag and
// texts alone. Events, failure order and brand behave the other way and are replaced by each
// accepted document.
TEST_F(AdSettingsApplyTest, DialogueFlagsAreOnlyEverSet) {
    AdvertisementHandler& handler = FreshHandler();
    // The skip count "x" would refuse a document whose dialogue has a LiveVersion. Here the
    // version is missing, so the same text is accepted.
    ASSERT_TRUE(handler.ReadFileFromXMLData(
        "<R><UpdateVersionDialogue><SkipCount>x</SkipCount><Text>Hi</Text></UpdateVersionDialogue></R>"));
    // Without LiveVersion the dialogue is not live, and its skip count is not checked.
    EXPECT_FALSE(Facade().ShouldShowUpdateDialogue);
    // The log shows "?" in place of the missing version and repeats the unreadable skip count as
    // written.
    EXPECT_TRUE(Logged().Contains("Update Dialue Values Are False | ? | x | Hi"));
    // IndexOf gives -1 for a line that was not logged. The full document does log this line, right
    // after its live update dialogue.
    EXPECT_EQ(IndexOf("Setting Ad Initializer "), -1);

    // Applied back to back without a restart, since the test is about what the second document
    // inherits from the first.
    ASSERT_TRUE(handler.ReadFileFromXMLData(testing_support::kFullDocument));
    ASSERT_TRUE(handler.ReadFileFromXMLData(testing_support::kDocumentA));
    // The second file lacks every dialogue: the flags and texts of the first stay.
    EXPECT_TRUE(Facade().ShouldShowUpdateDialogue);
    EXPECT_TRUE(Facade().ShouldShowInformationDialogue);
    EXPECT_TRUE(Facade().ShouldShowPrivacyDialogue);
    EXPECT_EQ(Facade().PrivacyDialogueURL, "https://privacy.example/?a=1&b=2");
    // ... while events, failure order and brand are replaced.
    ASSERT_EQ(handler.AdEvents.size(), 1u);
    EXPECT_EQ(handler.AdEvents[0].DefinedName, AdvertisementEventType::GameFail);
    // Had the new order been added to the old one, the list would still contain the AppLovin,
    // UnityAd, NONE of the full document.
    EXPECT_EQ(handler.FailureStack,
              (std::vector<AdvertisementType>{AdvertisementType::Vungle, AdvertisementType::UnityAd,
                                              AdvertisementType::AppLovin, AdvertisementType::AdColony,
                                              AdvertisementType::Admob}));
}

// Covers the second kind of file, which holds several brands. The name passed along selects the
// entry to apply, and the result goes to the one brand object that settings and facade share.
TEST_F(AdSettingsApplyTest, TheBrandFileFillsTheSelectedBrand) {
    AdvertisementHandler& handler = FreshHandler();
    Logged().Clear();
    ASSERT_TRUE(handler.ReadBrandFileFromXMLData(testing_support::kBrandFile, "Velmora"));
    // Bound once and read again after each later call, which works because the brand is filled in
    // place.
    const game::ApplicationBrand& brand = Settings().Brand;
    // Equal addresses mean there is no second copy to keep in step: a change to the settings'
    // brand is at once the facade's.
    EXPECT_EQ(&brand, &Facade().SelectedBrand());
    EXPECT_EQ(brand.BrandName, "Velmora");
    EXPECT_EQ(brand.MoreAppURL_Android, "https://play.example/dev?id=1&amp;hl=en");
    EXPECT_EQ(brand.MoreAppsURL_iOS, "https://ios.example/dev");
    EXPECT_EQ(brand.FB_URL, "https://fb.example/v");
    EXPECT_EQ(brand.Twitter_URL, "https://tw.example/v");
    EXPECT_EQ(brand.GPlus_URL, "https://gp.example/v");
    EXPECT_EQ(brand.AppLovinAppID, "applovinsdkkeysecret-0001");
    // Empty Instagram and YouTube values keep the asset's links.
    EXPECT_EQ(brand.Instagram_URL, "https://www.instagram.com/velmoragames");
    EXPECT_EQ(brand.Youtube_URL, "https://www.youtube.com/@velmoragames");
    // The log reports what the file says, so the YouTube line ends empty although the asset's link
    // stays in force.
    EXPECT_TRUE(LoggedInOrder({"Found Brand", "Youtube Link is ",
                               "Brand Settings From Server | https://play.example/dev?id=1&amp;hl=en | "
                               "https://ios.example/dev | https://fb.example/v | https://tw.example/v | "
                               "https://gp.example/v | "}));
    // The file holds other brands as well, but only the selected one may be reported and applied.
    EXPECT_EQ(Logged().Count("Found Brand"), 1);
    EXPECT_FALSE(AnyLineContains("applovinsdkkeysecret-0001"));

    // A later brand of the same name overrides the earlier one.
    const std::string twice =
        "<B><Brands><Brand Name=\"Velmora\"><FB_URL Value=\"https://fb.example/1\" /></Brand>"
        "<Brand Name=\"Velmora\"><FB_URL Value=\"https://fb.example/2\" /><Youtube_URL "
        "Value=\"https://yt.example/2\" />"
        "</Brand></Brands></B>";
    // FB_URL goes from .../1 to .../2 within this one call. MoreAppURL_Android ends empty because
    // neither entry names it: as with the ad identifiers, a missing element clears the value while
    // an empty one keeps the asset's.
    ASSERT_TRUE(handler.ReadBrandFileFromXMLData(twice, "Velmora"));
    EXPECT_EQ(brand.FB_URL, "https://fb.example/2");
    EXPECT_EQ(brand.Youtube_URL, "https://yt.example/2");
    EXPECT_EQ(brand.MoreAppURL_Android, "");

    // Names are compared exactly; a brand that is not in the file changes nothing.
    Logged().Clear();
    // Returns true although nothing matched: the result tells whether the file was readable, not
    // whether the brand was in it.
    ASSERT_TRUE(handler.ReadBrandFileFromXMLData(testing_support::kBrandFile, "velmora"));
    EXPECT_EQ(brand.FB_URL, "https://fb.example/2");
    EXPECT_FALSE(Logged().Contains("Found Brand"));

    // Brand files pass the same gate as settings files: unclosed elements and a DOCTYPE are
    // refused, and the brand in force stays.
    EXPECT_FALSE(handler.ReadBrandFileFromXMLData("<Brands><Brand Name=\"Velmora\">", "Velmora"));
    EXPECT_FALSE(handler.ReadBrandFileFromXMLData("<!DOCTYPE B><B/>", "Velmora"));
    EXPECT_TRUE(Logged().ContainsFragment("Brand file refused", engine::LogLevel::Error));
    EXPECT_EQ(brand.FB_URL, "https://fb.example/2");
}

// Uses no fixture, since Read needs only the text and the error string and touches neither
// settings nor files.
TEST(AdSettingsDocumentRead, ADeeplyNestedFileIsReadWithoutRecursion) {
    // 150000 levels: a recursive walk would run out of stack long before.
    const int depth = 150000;
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    text += "<Advertisement Name=\"GameFail\"><AdvertisementType Name=\"Admob\"><Percentage>7</Percentage>"
            "</AdvertisementType></Advertisement>";
    // Closes as many levels as were opened, so the text is well-formed: 150000 tags of three
    // characters and as many of four make about one million characters.
    for (int i = 0; i < depth; ++i) text += "</a>";
    std::string error;
    std::optional<AdSettingsDocument> document = AdSettingsDocument::Read(text, error);
    ASSERT_TRUE(document) << error;
    // The Advertisement sits below all those levels and is still found, so elements are looked up
    // at any depth and not only under the root.
    ASSERT_EQ(document->Events.size(), 1u);
    EXPECT_EQ(document->Events[0].Entries[0].Percentage, 7);
}

// Pins the text a new installation starts with, then reads it back to show that it passes the same
// checks as a downloaded file.
TEST(BuiltInAdSettings, IsTheOneLineDocumentWithFourEvents) {
    // The adjacent literals join into one string without line breaks, and the comparison is exact
    // down to the blank before each closing bracket.
    const std::string expected =
        "<Velmora_SERVER>"
        "<Advertisement Name=\"GameComplete\" ><SkipCount>0</SkipCount>"
        "<AdvertisementType Name=\"UnityAd\" ><Percentage>50</Percentage></AdvertisementType>"
        "<AdvertisementType Name=\"Admob\" ><Percentage>50</Percentage></AdvertisementType></Advertisement>"
        "<Advertisement Name=\"GameFail\" >"
        "<AdvertisementType Name=\"UnityAd\" ><Percentage>50</Percentage></AdvertisementType>"
        "<AdvertisementType Name=\"Admob\" ><Percentage>50</Percentage></AdvertisementType></Advertisement>"
        "<Advertisement Name=\"PlayButtonPress\" >"
        "<AdvertisementType Name=\"Chartboost\" "
        "><Percentage>100</Percentage></AdvertisementType></Advertisement>"
        "<Advertisement Name=\"GameplayHome\" >"
        "<AdvertisementType Name=\"UnityAd\" ><Percentage>50</Percentage></AdvertisementType>"
        "<AdvertisementType Name=\"Admob\" ><Percentage>50</Percentage></AdvertisementType></Advertisement>"
        "</Velmora_SERVER>";
    EXPECT_EQ(AdvertisementHandler::GetFileXMLData(), expected);

    std::string error;
    std::optional<AdSettingsDocument> document = AdSettingsDocument::Read(expected, error);
    ASSERT_TRUE(document) << error;
    ASSERT_EQ(document->Events.size(), 4u);
    EXPECT_EQ(document->Events[2].RawName, "PlayButtonPress");
    EXPECT_EQ(document->Events[2].Entries[0].Percentage, 100);
    // Only GameComplete has a SkipCount. The missing one in GameFail is recorded with the event
    // and does not fail the read, so it can be logged later. Numbering in messages starts at 1,
    // hence #2 for index 1.
    EXPECT_EQ(document->Events[1].SkipCountError, "Advertisement \"GameFail\" (#2) has no SkipCount");
}

}  // namespace

// Element text is read decoded, as any XML reader gives it; attribute values are taken exactly as
// written, which the publisher's store links rely on.
TEST_F(AdSettingsApplyTest, EntitiesAreDecodedInElementTextButAttributesStayAsWritten) {
    // Still finds the fixture although the unnamed namespace is closed, because its names remain
    // visible in the rest of the same source file.
    AdvertisementHandler& handler = FreshHandler();
    // Neither the root name nor the name of the element around an icon matters; Any_Root and One
    // are accepted.
    ASSERT_TRUE(handler.ReadFileFromXMLData(
        "<Any_Root><AdvertisementIcons><Icons><One><Icon Value=\"https://cdn.example/i.png?a=1&amp;b=2\" />"
        "<PlayStoreURL Value=\"market://details?id=x&amp;r=&#38;\" /></One></Icons></AdvertisementIcons>"
        "<PrivacyDialogue><Text>Tom &amp; Jerry &lt;3 caf&#233; &#x1F69A; &bogus; &amp</Text>"
        "<PrivacyURL>https://privacy.example/p?a=1&amp;b=2</PrivacyURL></PrivacyDialogue>"
        "<InformationDialogue><Heading><![CDATA[R&amp;D]]></Heading><Text>A&quot;B&apos;C</Text>"
        "<InformationVersion>&#50;</InformationVersion></InformationDialogue></Any_Root>"));
    EXPECT_EQ(Facade().PrivacyDialogueURL, "https://privacy.example/p?a=1&b=2");
    // &#233; is U+00E9 and becomes the UTF-8 bytes C3 A9; &#x1F69A; becomes F0 9F 9A 9A. An
    // unknown entity and an `&amp` without its semicolon are left as they stand and do not refuse
    // the document.
    EXPECT_EQ(Facade().PrivacyDialogueText, "Tom & Jerry <3 caf\xC3\xA9 \xF0\x9F\x9A\x9A &bogus; &amp");
    EXPECT_EQ(Facade().InformationDialogueHeading, "R&amp;D");  // CDATA is literal
    EXPECT_EQ(Facade().InformationDialogueText, "A\"B'C");
    // Decoding precedes number parsing: &#50; is the character "2", which then reads as version 2.
    EXPECT_EQ(Facade().InformationDialogueVersion, 2.0f);
    ASSERT_EQ(Facade().Icons.size(), 1u);
    EXPECT_EQ(Facade().Icons[0].IconURL, "https://cdn.example/i.png?a=1&amp;b=2");
    EXPECT_EQ(Facade().Icons[0].PlayStoreURL, "market://details?id=x&amp;r=&#38;");
}

// A well-formed file holding none of the elements is how the server turns every interstitial off;
// it is applied and kept as the local copy, unlike a web page served in its place.
TEST_F(AdSettingsApplyTest, ARootOnlyFileSwitchesEveryInterstitialOffAndIsStored) {
    // The full document comes first so that there is something to switch off; on a handler without
    // events the checks below would prove nothing.
    AdvertisementHandler& handler = FreshHandler();
    ASSERT_TRUE(handler.ReadFileFromXMLData(testing_support::kFullDocument));
    ASSERT_FALSE(handler.AdEvents.empty());
    for (const std::string text : {"<Velmora_SERVER/>", "<?xml version=\"1.0\"?>\n<Nothing>  </Nothing>"}) {
        SCOPED_TRACE(text);
        // Applied again in each round, because the round before it ended with an empty event list.
        ASSERT_TRUE(handler.ReadFileFromXMLData(testing_support::kFullDocument));
        Logged().Clear();
        EXPECT_TRUE(handler.ReadFileFromXMLData(text));
        EXPECT_TRUE(handler.AdEvents.empty());
        // With no event to look up, the handler answers NONE and does not fall back to the
        // built-in events.
        EXPECT_EQ(handler.GetAdTypeToShowAtAdEvent(AdvertisementEventType::GameComplete), AdvertisementType::NONE);
        // The brand belongs to the values every accepted document replaces, so a document without
        // one empties it.
        EXPECT_EQ(handler.ApplicationBrandNameSTR, "");
        EXPECT_TRUE(Logged().ContainsFragment("no interstitial is shown", engine::LogLevel::Warning));
        // Storing this text means that the switched-off state also becomes the local copy, instead
        // of the full document returning from disk.
        EXPECT_EQ(ReadFile(LocalCopy(kPackage)), text);
    }
    // Also well-formed and without any settings element, yet refused because its root is html; the
    // local copy is still the text of the last round.
    EXPECT_FALSE(handler.ReadFileFromXMLData("<html><head><title>Sign in</title></head></html>"));
    EXPECT_EQ(ReadFile(LocalCopy(kPackage)), "<?xml version=\"1.0\"?>\n<Nothing>  </Nothing>");
}
