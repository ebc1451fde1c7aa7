/*
 * Follows UI styles from files on disk to the one a runtime uses. The first call to Instance loads
 * the database and picks a style; later calls return the same object until another is applied or
 * set. Selecting in the database only moves an index, and applying makes the style at that index
 * current. One test uses the shipped content and another a temporary folder with broken records,
 * while the last two work on styles and records made in code.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Runtime.h"
#include "game/ui/style/KIROUIStyle.h"
#include "game/ui/style/KIROUIStyleDatabase.h"
#include "tests/runtime/RuntimeFixture.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// a runtime reads it. Missing parent folders are made first, because opening a file doesn't create
// them.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class KIROUIStyleTest : public testing_support::RuntimeFixture {};

}  // namespace

TEST_F(KIROUIStyleTest, TheShippedDatabaseSelectsTheGamesStyle) {
    auto style = KIROUIStyle::Instance(Rt());
    EXPECT_TRUE(Logged().Contains("Loading Style Asset KIRO UI Styling Database"));
    EXPECT_TRUE(Logged().Contains("Not Null KIRO UI Styling Database"));
    // This line is logged when a style or a database has to be made empty; here both come from the
    // assets.
    EXPECT_FALSE(Logged().Contains("Creating Arrays 2"));
    ASSERT_TRUE(style);
    EXPECT_EQ(style->Name(), "Depot Drive");
    // Every kind has records, the look the screens share.
    EXPECT_FALSE(style->TextStyles.empty());
    EXPECT_FALSE(style->ImageStyles.empty());
    EXPECT_FALSE(style->ButtonStyles.empty());
    EXPECT_FALSE(style->ToggleStyles.empty());
    EXPECT_FALSE(style->SliderStyles.empty());
    EXPECT_FALSE(style->ScrollBarStyles.empty());
    EXPECT_FALSE(style->DropDownStyles.empty());
    EXPECT_FALSE(style->InputFieldStyles.empty());
    EXPECT_FALSE(style->ScrollRectFieldStyles.empty());
    EXPECT_FALSE(style->RectTransformStyles.empty());
    EXPECT_EQ(style->TextStyles[0].stylename, "Title");
    EXPECT_EQ(style->TextStyles[0].FontSize, 58);
    EXPECT_TRUE(style->TextStyles[0].GradientEffect.enabled);
    // Fields the asset leaves out keep the named constructor's defaults.
    EXPECT_TRUE(style->TextStyles[0].BestFit_sync);
    EXPECT_EQ(style->ButtonStyles[0].HighlitedTrigger, "Highlited");
    EXPECT_FALSE(style->ButtonStyles[0].Sound.eventSoundSource.PlayOnAwake);
    EXPECT_EQ(style->DropDownStyles[0].optionsList.size(), 3u);
    EXPECT_EQ(style->DropDownStyles[0].optionsList[2].text, "Hard");
    // Loaded once: a second read neither reloads nor logs again.
    EXPECT_EQ(KIROUIStyle::Instance(Rt()), style);
    EXPECT_EQ(Logged().Count("Loading Style Asset KIRO UI Styling Database"), 1);
}

TEST_F(KIROUIStyleTest, WithoutADatabaseTheFirstStyleInLoadOrderIsUsed) {
    testing_support::TempDir dir;
    const auto resources = dir.Path() / "assets" / "resources";
    // Beta is written before Alpha, so the order checked below can't be the order of creation. It
    // holds a number in place of a record, a name that is a number and an image that is a number.
    Write(resources / "KIROUIStylingDatabase" / "Beta.json",
          R"({"type": "KIROUIStyle", "TextStyles": [{"stylename": "B"}, 5, {"stylename": 7}],
              "DropDownStyles": [{"optionsList": ["One", {"text": "Two", "image": 3},
                                                  {"text": "Three", "image": "UI/Circle"}]}]})");
    Write(resources / "KIROUIStylingDatabase" / "Alpha.json",
          R"({"type": "KIROUIStyle", "TextStyles": [{"stylename": "A", "FontSize": "big"}]})");
    Write(resources / "Other.json", R"({"type": "KIRO Ids"})");
    // A second Alpha in another folder. It gives the name search two matches to choose from.
    Write(resources / "Twin" / "Alpha.json", R"({"type": "KIROUIStyle"})");
    engine::RuntimeOptions options = testing_support::TestRuntimeOptions();
    options.contentDir = dir.Path();
    // The runtime is replaced after all files are written, so its first load already finds them.
    // Rt() and Logged() refer to the new one from here on.
    runtime_ = std::make_unique<engine::Runtime>(options);

    auto style = KIROUIStyle::Instance(Rt());
    const auto& lines = Logged().Entries();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(Logged().Contains("Loading Style Asset KIRO UI Styling Database"));
    EXPECT_EQ(Logged().Count("Creating Arrays 2"), 1);  // the database only; a style was found
    EXPECT_EQ(style->Name(), "Alpha");
    ASSERT_EQ(style->TextStyles.size(), 1u);
    // A wrong kind affects that one field: the record stays in the list, with its name A and the
    // default size of 14.
    EXPECT_EQ(style->TextStyles[0].FontSize, 14);  // the wrong kind keeps the default...
    EXPECT_TRUE(Logged().ContainsFragment("\"FontSize\" is of the wrong kind", engine::LogLevel::Warning));

    KIROUIStyleDatabase& db = KIROUIStyleDatabase::Instance(Rt());
    // The positions in this list are the indices used below: Alpha is 0, Beta is 1 and the Alpha
    // from the Twin folder is 2.
    EXPECT_EQ(db.GetAllFileNamesOnlyInDirectory(), (std::vector<std::string>{"Alpha", "Beta", "Alpha"}));
    // Other settings assets are passed over without a word.
    EXPECT_FALSE(Logged().ContainsFragment("\"Other\"", engine::LogLevel::Warning));
    // By name: the first of two; no match leaves the selection; selecting is not applying.
    db.SetSelectedStyleIndexWithStyleName("Beta");
    EXPECT_EQ(db.GetSelectedStyleIndex(), 1);
    EXPECT_EQ(KIROUIStyle::Instance(Rt())->Name(), "Alpha");
    db.ApplySelectedKIROUIStyle();
    auto beta = KIROUIStyle::Instance(Rt());
    EXPECT_EQ(beta->Name(), "Beta");
    // Malformed records and options are skipped with a warning; a name that is no text is the default.
    ASSERT_EQ(beta->TextStyles.size(), 2u);
    EXPECT_EQ(beta->TextStyles[1].stylename, "New Style");
    EXPECT_TRUE(Logged().Contains("UI style 'Beta' TextStyles[1] is not a record; skipped"));
    ASSERT_EQ(beta->DropDownStyles.size(), 1u);
    // One of the three options is dropped, which moves the one with the circle image from position
    // 2 to 1.
    ASSERT_EQ(beta->DropDownStyles[0].optionsList.size(), 2u);
    EXPECT_EQ(beta->DropDownStyles[0].optionsList[1].image, "UI/Circle");
    db.SetSelectedStyleIndexWithStyleName("Alpha");
    EXPECT_EQ(db.GetSelectedStyleIndex(), 0);
    db.SetSelectedStyleIndexWithStyleName("Gamma");
    EXPECT_EQ(db.GetSelectedStyleIndex(), 0);

    // An index outside the styles gives the empty style: nothing is styled, nothing breaks.
    db.SetSelectedStyleIndex(7);
    db.ApplySelectedKIROUIStyle();
    auto empty = KIROUIStyle::Instance(Rt());
    // The first of the two lines came from the database at load, the second from the empty style
    // made now.
    EXPECT_EQ(Logged().Count("Creating Arrays 2"), 2);
    EXPECT_TRUE(empty->TextStyles.empty());
    EXPECT_EQ(empty->GetSelectedUIControls(), UIComponentType::Text);
}

TEST_F(KIROUIStyleTest, AddingGoesToTheCurrentStyleWhicheverStyleIsAsked) {
    auto current = std::make_shared<KIROUIStyle>(Rt(), "Current");
    KIROUIStyle other(Rt(), "Other");
    KIROUIStyle::SetInstance(Rt(), current);
    // Called on one style, but the record lands in the current one. The getters read from there
    // too, which is why the last checks see it through the other style.
    other.AddTextStyle(KIROUIStyleComponentText("Added"));
    other.SetSelectedUIControls(UIComponentType::Slider);
    EXPECT_TRUE(other.TextStyles.empty());
    ASSERT_EQ(current->TextStyles.size(), 1u);
    EXPECT_EQ(other.GetTextStyles().front().stylename, "Added");
    EXPECT_EQ(current->selectedUIControls, UIComponentType::Slider);
}

// Records are plain values, so this needs no runtime. The numbers matter to style files as well,
// because a field left out of an asset keeps its default.
TEST(KIROUIStyleRecordTest, ConstructorsGiveTheDocumentedDefaults) {
    const engine::Color grey(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f);
    EXPECT_EQ(KIROUIStyleComponentText("Label").color, grey);
    EXPECT_NEAR(KIROUIStyleComponentText("Label").color.r, 0.19607843f, 1e-6f);
    // The constructor with a name and the one without differ: text is dark grey with a name and
    // white without, and an image is white with a name and fully transparent without.
    EXPECT_EQ(KIROUIStyleComponentText().color, engine::Color::White());
    EXPECT_EQ(KIROUIStyleComponentText().stylename, "New Style");
    EXPECT_EQ(KIROUIStyleComponentImage("Panel").color, engine::Color::White());
    EXPECT_EQ(KIROUIStyleComponentImage().color, engine::Color(0, 0, 0, 0));
    EXPECT_EQ(KIROUIStyleComponentImage("Panel").Type, UIComponentType::Image);

    KIROUIStyleComponentRectTransform rect("Place");
    // One flag that is on makes the whole expression true. With all five off, a fresh record moves
    // and resizes nothing until a flag is set.
    EXPECT_FALSE(rect.localPosition_sync || rect.size_sync || rect.pivot_sync || rect.localRotation_sync ||
                 rect.localScale_sync);
    EXPECT_EQ(rect.size, engine::Vector2(160, 40));

    KIROUIStyleComponentButton button("Go");
    EXPECT_EQ(button.Type, UIComponentType::Button);
    EXPECT_EQ(button.HighlitedTrigger, "Highlited");
    EXPECT_EQ(button.transition, 1);
    EXPECT_TRUE(button.Animtor.enabled);
    // The sound is off until a record switches it on, whereas the animator settings are on from
    // the start and take effect with the Animation transition.
    EXPECT_FALSE(button.Sound.eventSoundSource.enabled);
    EXPECT_FALSE(button.Sound.eventSoundSource.PlayOnAwake);
    EXPECT_EQ(button.Sound.eventSoundSource.Priority, 128);
    EXPECT_EQ(button.colorBlock.selectedColor, engine::Color(0, 0, 0, 0));
    // 128 of 255 is about 0.502, so a disabled control is drawn at roughly half opacity.
    EXPECT_NEAR(button.colorBlock.disabledColor.a, 128.0f / 255.0f, 1e-6f);

    KIROUIStyleComponentDropDown dropdown("Pick");
    ASSERT_EQ(dropdown.optionsList.size(), 3u);
    EXPECT_EQ(dropdown.optionsList[0].text, "Option A");
    KIROUIStyleComponentInputField field("Name");
    EXPECT_FLOAT_EQ(field.CaretBlinkRate, 0.85f);
    EXPECT_FALSE(field.onEndEdit.PlayOnAwake);
    KIROUIStyleComponentScrollRect scroll("List");
    EXPECT_FLOAT_EQ(scroll.DecelerationRate, 0.135f);
    EXPECT_FLOAT_EQ(scroll.VerticalScrollbarSpacing, -3.0f);
    KIROUIStyleEffectTrueShadow shadow;
    EXPECT_FALSE(shadow.enabled);
    EXPECT_FLOAT_EQ(shadow.Size, 32.0f);
    EXPECT_EQ(shadow.bleedMode, 2);
    KIROUIStyleEffectShiny shiny;
    EXPECT_FLOAT_EQ(shiny.m_Width, 0.192f);
    EXPECT_FLOAT_EQ(shiny.m_Rotation, 135.0f);
}
