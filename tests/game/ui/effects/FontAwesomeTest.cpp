/*
 * Feeds icon lists to the icon lookup and the paged browser and checks names, counts, glyphs and
 * log lines. UseIconList writes a list into a temporary content folder and replaces the runtime,
 * so the lookup must be fetched after it; the shipped list is tested on the fixture's own runtime.
 * The browser takes its style and page from its selection fields, and RefreshIcons applies them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/ui/effects/FontAwesomeDAL.h"
#include "game/ui/effects/FontAwesomePresentation.h"
#include "tests/runtime/RuntimeFixture.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {

class FontAwesomeTest : public testing_support::RuntimeFixture {
  protected:
    // A runtime whose icon list is `json`.
    void UseIconList(const std::string& json) {
        const auto file = dir_.Path() / "assets" / "resources" / "FontAwesome" / "metadata" / "icons.json";
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the runtime is built.
        std::ofstream(file) << json;
        engine::RuntimeOptions options = testing_support::TestRuntimeOptions();
        options.contentDir = dir_.Path();
        runtime_ = std::make_unique<engine::Runtime>(options);
    }
    std::vector<std::string> Names(const std::vector<FontAwesomeIcon>& icons) {
        std::vector<std::string> out;
        for (const auto& i : icons) out.push_back(i.name + "/" + i.style);
        return out;
    }
    testing_support::TempDir dir_;
};

}  // namespace

// The list mixes good entries with one lacking a code point and one that is an array; both are
// skipped with a message and the rest still load. "high-five" has the label "Hands", so finding it
// by "five" proves that names are searched as well as labels.
TEST_F(FontAwesomeTest, SearchIgnoresLetterCaseAndListsEachMatchingStyle) {
    UseIconList(R"({
      "volume-high": {"unicode": "f028", "label": "Volume High", "styles": ["solid"]},
      "star": {"unicode": "f005", "label": "Star", "styles": ["solid", "regular"]},
      "broken": {"label": "No code point", "styles": ["solid"]},
      "odd": ["not", "an", "object"],
      "github": {"unicode": "f09b", "label": "GitHub", "styles": ["brands"]},
      "high-five": {"unicode": "e000", "label": "Hands", "styles": ["regular"]}
    })");
    FontAwesomeDAL& dal = FontAwesomeDAL::GetInstance(Rt());
    struct Row {
        const char* what;
        std::optional<std::string> style, search;
        std::vector<std::string> want;
    };
    const Row rows[] = {
        {"no filter -> every icon once per style, in file order", std::nullopt, std::nullopt,
         {"volume-high/solid", "star/solid", "star/regular", "github/brands", "high-five/regular"}},
        {"capitals match mixed-case labels", std::nullopt, "HIGH", {"volume-high/solid", "high-five/regular"}},
        {"the name matches too", std::nullopt, "five", {"high-five/regular"}},
        {"a style keeps only its own", "regular", std::nullopt, {"star/regular", "high-five/regular"}},
        {"style and search together", "solid", "sTaR", {"star/solid"}},
        {"an empty search is no search", "brands", "", {"github/brands"}},
        {"nothing matches -> empty", std::nullopt, "truck", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Names(dal.GetIcons(row.style, row.search)), row.want);
    }
    EXPECT_TRUE(Logged().Contains("Icon 'broken' in the icon list has no unicode, label and styles; skipped"));
    EXPECT_TRUE(Logged().Contains("Icon 'odd' in the icon list has no unicode, label and styles; skipped"));
    // The glyph is the code point in UTF-8: F028 splits into the bits 1111, 000000 and 101000,
    // which give the bytes EF, 80 and A8.
    EXPECT_EQ(dal.Find("volume-high", "solid")->Glyph(), "\xEF\x80\xA8");  // U+F028
}

TEST_F(FontAwesomeTest, PagesHoldTheirShareAndAPagePastTheEndIsEmpty) {
    std::string json = "{";
    // Adding 10 keeps the number at two digits, 10 to 69, so each code has four characters.
    for (int i = 0; i < 60; ++i)
        json += (i ? "," : "") + std::string("\"icon-") + std::to_string(i) +
                "\": {\"unicode\": \"f0" + std::to_string(10 + i) + "\", \"label\": \"Icon " + std::to_string(i) +
                "\", \"styles\": [\"solid\"]}";
    json += "}";
    UseIconList(json);
    auto* p = ActiveScene().CreateObject("Browser")->AddComponent<FontAwesomePresentation>();
    struct Row {
        int page, perPageIndex;
        size_t count;
        const char* first;
    };
    // Pages count from 1 and skip (page - 1) * size icons: page 3 of 25 skips 50 of the 60 and
    // holds 10. Page 4 would skip 75, so it is empty, as is page 0. The total stays 60 whatever
    // the page.
    const Row rows[] = {
        // page  per page (25, 50, 75, 100)  icons  first
        {1, 0, 25, "icon-0"},
        {3, 0, 10, "icon-50"},
        {2, 1, 10, "icon-50"},
        {1, 3, 60, "icon-0"},
        {4, 0, 0, nullptr},
        {0, 0, 0, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("page " + std::to_string(row.page) + " of " + p->perPageValues[row.perPageIndex]);
        p->selectedPageNo = row.page;
        p->selectedPerPageIndex = row.perPageIndex;
        p->RefreshIcons();
        EXPECT_EQ(p->GetAllIconsCount(), 60);
        ASSERT_EQ(p->Icons.size(), row.count);
        if (row.first) {
            EXPECT_EQ(p->Icons.front().name, row.first);
        }
    }
    // The last row left the page at 0, so the 1 checked below comes from ResetIconsPaging.
    p->selectedStyleIndex = 3;  // brands: none here
    p->ResetIconsPaging();
    p->RefreshIcons();
    EXPECT_EQ(p->selectedPageNo, 1);
    EXPECT_EQ(p->GetAllIconsCount(), 0);
    EXPECT_EQ(p->GetFontAssetWithSelectedStyle(), kFontAwesomeBrands);
    p->selectedStyleIndex = 0;
    EXPECT_EQ(p->GetFontAssetWithSelectedStyle(), p->AllStylesFontAsset);
}

TEST_F(FontAwesomeTest, TheShippedListHasTheIconsTheScreensUse) {
    FontAwesomeDAL& dal = FontAwesomeDAL::GetInstance(Rt());
    for (const char* name : {"coins", "lock", "volume-high", "volume-xmark", "gear", "pause", "play", "truck"})
        EXPECT_TRUE(dal.Find(name, "solid")) << name;
    // The size check guards against a cut-down list, and the absence of warnings shows that no
    // entry was skipped as incomplete.
    EXPECT_GT(dal.GetIcons(std::nullopt, std::nullopt).size(), 1500u);
    EXPECT_FALSE(Logged().ContainsFragment("in the icon list", engine::LogLevel::Warning));
}

TEST_F(FontAwesomeTest, MissingIconListGivesNoIconsAndAnError) {
    UseIconList("");
    // UseIconList still sets up the folder and runtime; removing the file before the first
    // GetInstance makes the list missing rather than empty.
    std::filesystem::remove(dir_.Path() / "assets" / "resources" / "FontAwesome" / "metadata" / "icons.json");
    EXPECT_TRUE(FontAwesomeDAL::GetInstance(Rt()).GetIcons(std::nullopt, std::nullopt).empty());
    EXPECT_TRUE(Logged().Contains("Icon list 'FontAwesome/metadata/icons' not found; no icons"));
}
