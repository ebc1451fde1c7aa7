/*
 * Checks three separate helpers that scenes and builds rely on: the manifest lookups, the
 * more-apps panel and the Unity Ads starter. The manifest test parses a small document in memory
 * and searches it by namespace and name. The panel test drives real frames, so the picture changes
 * with elapsed time and the clicks go through the button's own listeners. Results are read from
 * the platform's list of opened links and from the log.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/services/AppLovinManifestEditor.h"
#include "game/ads/services/ShowMoreApsIcons.h"
#include "game/ads/services/UnityAdsUIHandler.h"
#include "tests/game/ads/services/ServicesFixture.h"

namespace services_tests {
namespace {

class TestScenePiecesTest : public ServicesFixture {};

// The manifest lookups find elements by their android:name in the namespace, whatever prefix the
// file binds it to; the key the running game uses is the selected brand's.
TEST_F(TestScenePiecesTest, ManifestLookupsAndTheBrandsKey) {
    pugi::xml_document manifest;
    // The three entries differ on purpose: two use the prefix "a" instead of the usual "android",
    // and the last has the right name but no namespace. A lookup that compared raw attribute names
    // would miss the second or wrongly accept the third.
    ASSERT_TRUE(manifest.load_string(
        "<manifest xmlns:a=\"http://schemas.android.com/apk/res/android\"><application>"
        "<meta-data a:name=\"other.key\" a:value=\"x\" /><meta-data a:name=\"applovin.sdk.key\" a:value=\"k1\" />"
        "<meta-data name=\"applovin.sdk.key\" value=\"unqualified\" /></application></manifest>"));
    const pugi::xml_node application =
        game::AppLovinManifestEditor::FindChildNode(manifest.child("manifest"), "application");
    ASSERT_TRUE(application);
    // A child that does not exist comes back as an empty node, which pugixml treats as false.
    EXPECT_FALSE(game::AppLovinManifestEditor::FindChildNode(manifest.child("manifest"), "activity"));
    const std::string android = "http://schemas.android.com/apk/res/android";
    struct Row {
        const char* what;
        std::string ns, value;
        const char* found;  // its a:value; nullptr: none
    };
    // what, namespace, name -> value found
    const std::vector<Row> rows = {
        {"the SDK key entry", android, game::AppLovinManifestEditor::appLovinMetaTagName, "k1"},
        {"another entry", android, "other.key", "x"},
        {"no such name", android, "missing", nullptr},
        {"another namespace", "http://example.com/ns", "applovin.sdk.key", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The namespace address is passed in, not a prefix, so the same name under another address
        // must find nothing.
        const pugi::xml_node found = game::AppLovinManifestEditor::FindElementWithAndroidName(
            "meta-data", "name", row.ns, row.value, application);
        if (!row.found)
            EXPECT_FALSE(found);
        else
            EXPECT_STREQ(found.attribute("a:value").value(), row.found);
    }
    EXPECT_TRUE(game::AppLovinManifestEditor::CheckAndFixManifest());
    // SelectedBrand gives a reference, so this assignment changes the brand that the lookup on the
    // next line reads.
    Facade().SelectedBrand().AppLovinAppID = "brand-key";
    EXPECT_EQ(game::AppLovinManifestEditor::GetSelectedBrandAppLovinID(Rt()), "brand-key");
}

// The more-apps panel shows its games in turn and its button opens the one on show; Unity Ads is
// started with the scene's game identifier.
TEST_F(TestScenePiecesTest, MoreAppsPanelTurnsAndOpensTheShownGame) {
    engine::SceneObject* panel = ActiveScene().CreateObject("MoreApps");
    // The panel is inactive until its picture, button, interval and games are assigned, so its
    // component starts with a complete setup.
    panel->SetActive(false);
    auto* games = panel->AddComponent<game::ShowMoreApsIcons>();
    games->IconImage = ActiveScene().CreateObject("Icon", &panel->GetTransform())->AddComponent<engine::Image>();
    engine::Button* button =
        ActiveScene().CreateObject("Play", &panel->GetTransform())->AddComponent<engine::Button>();
    games->MoreGameButon = button;
    games->timeDuration = 2;
    games->GamesToShow = {{"A", "market://details?id=a"}, {"B", "market://details?id=b"}};
    panel->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(games->IconImage->Sprite(), "A");
    button->Click();
    // With an interval of 2 seconds, 2.1 seconds is just past the first change, so B is showing.
    // Another 2.0 seconds passes the second change at 4 seconds, and the two-game list wraps round
    // to A.
    RunSeconds(2.1f);
    EXPECT_EQ(games->IconImage->Sprite(), "B");
    button->Click();
    RunSeconds(2.0f);
    EXPECT_EQ(games->IconImage->Sprite(), "A");
    // The first click came while A was showing and the second while B was, so the order of the
    // links shows that the button follows the current picture.
    EXPECT_EQ(Rt().Platform().OpenedUrls(), (std::vector<std::string>{"market://details?id=a", "market://details?id=b"}));

    // GameID is set before InitUnityAds is called by hand, because the logged line must carry that
    // identifier.
    auto* unity = ActiveScene().CreateObject("Unity")->AddComponent<game::UnityAdsUIHandler>();
    unity->GameID = "4000777";
    unity->InitUnityAds();
    EXPECT_TRUE(Logged().Contains("Initialize Unity Ads With Game ID 4000777 Test Mode False"));
}

}  // namespace
}  // namespace services_tests
