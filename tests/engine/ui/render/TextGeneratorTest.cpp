/*
 * Pins down how TextGenerator lays out a string for a rectangle and settings: alignment, wrapping,
 * truncation, best fit, pixel scale and carets, plus the face lookup in FontLibrary that supplies
 * the font. Tests start from Settings(), change the field under test and generate again. Expected
 * sizes mostly come from other generated results, such as Width() or the height of one line, so
 * they do not hard-code the font's metrics.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/render/FontLibrary.h"
#include "engine/ui/render/TextGenerator.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

class TextGeneratorTest : public testing_support::RuntimeFixture {
  protected:
    void SetUp() override {
        font_ = FontLibrary::Of(Rt()).Face("DejaVuSans", FontStyle::Normal);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use font_
        // without checking it.
        ASSERT_NE(font_, nullptr) << "DejaVu Sans is part of the set-up (fonts-dejavu-core)";
    }

    // Fields not set here keep their defaults, and tests rely on them: text wraps at the width,
    // lines that do not fit are dropped, and lines start at the left.
    TextGenerationSettings Settings(int size = 20) const {
        TextGenerationSettings s;
        s.font = font_;
        s.fontSize = size;
        return s;
    }

    float Width(std::string_view text, int size = 20) const {
        TextGenerationSettings s = Settings(size);
        // Without wrapping the preferred width is that of the whole text on one line, whatever the
        // rectangle's width.
        s.horizontalOverflow = HorizontalWrapMode::Overflow;
        return TextGenerator::Generate(text, Rect(0, 0, 1000, 1000), s).preferredSize.x;
    }

    const FontFace* font_ = nullptr;
};

TEST_F(TextGeneratorTest, EachAnchorPlacesTheLineInTheRectangle) {
    struct Case {
        TextAnchor anchor;
        float lineX;  // 0 left edge at the left, 0.5 centred, 1 right edge at the right
        float lineY;  // 1 top at the top, 0.5 centred, 0 bottom at the bottom
    };
    const Case cases[] = {
        // anchor                     x     y
        {TextAnchor::UpperLeft, 0, 1},          {TextAnchor::UpperCenter, 0.5f, 1},
        {TextAnchor::UpperRight, 1, 1},         {TextAnchor::MiddleLeft, 0, 0.5f},
        {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::MiddleRight, 1, 0.5f},
        {TextAnchor::LowerLeft, 0, 0},          {TextAnchor::LowerCenter, 0.5f, 0},
        {TextAnchor::LowerRight, 1, 0},
    };
    const Rect rect(10, 20, 200, 100);
    for (const Case& c : cases) {
        TextGenerationSettings s = Settings();
        s.alignment = c.anchor;
        auto r = TextGenerator::Generate("Park", rect, s);
        ASSERT_EQ(r.lines.size(), 1u);
        const auto& line = r.lines[0];
        float expectedLeft = rect.x + (rect.width - line.width) * c.lineX;
        float expectedBottom = rect.y + (rect.height - line.height) * c.lineY;
        EXPECT_NEAR(line.left, expectedLeft, 1e-3f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(line.top - line.height, expectedBottom, 1e-3f) << static_cast<int>(c.anchor);
        for (const auto& g : r.glyphs) {
            // A glyph's box may reach slightly past the line's measured width, hence the 2 units
            // of slack on both sides.
            EXPECT_GE(g.box.XMin(), line.left - 2) << static_cast<int>(c.anchor);
            EXPECT_LE(g.box.XMax(), line.left + line.width + 2) << static_cast<int>(c.anchor);
        }
    }
}

TEST_F(TextGeneratorTest, WrappingBreaksBetweenWordsAndInsideLongOnes) {
    const float twoWords = Width("one two");
    TextGenerationSettings s = Settings();
    auto wrapped = TextGenerator::Generate("one two three", Rect(0, 0, twoWords + 1, 500), s);
    ASSERT_EQ(wrapped.lines.size(), 2u);
    // "one two" holds characters 0 to 6. The space at 7 is where the line breaks and is counted in
    // neither line, so "three" starts at 8.
    EXPECT_EQ(wrapped.lines[0].characterCount, 7);
    EXPECT_EQ(wrapped.lines[1].firstCharacter, 8);
    EXPECT_EQ(wrapped.glyphs.size(), 11u);  // every letter drawn, no spaces

    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    auto overflow = TextGenerator::Generate("one two three", Rect(0, 0, twoWords + 1, 500), s);
    ASSERT_EQ(overflow.lines.size(), 1u);
    EXPECT_GT(overflow.lines[0].width, twoWords + 1);

    s.horizontalOverflow = HorizontalWrapMode::Wrap;
    // Half a unit of slack lets exactly three letters fit, so eight letters break into 3 + 3 + 2.
    const float narrow = Width("WWW") + 0.5f;
    auto broken = TextGenerator::Generate("WWWWWWWW", Rect(0, 0, narrow, 500), s);
    ASSERT_EQ(broken.lines.size(), 3u);
    for (const auto& line : broken.lines) EXPECT_LE(line.width, narrow);
    EXPECT_EQ(broken.glyphs.size(), 8u);

    auto newlines = TextGenerator::Generate("ab\n\ncd", Rect(0, 0, 500, 500), s);
    // The empty line between the two newlines counts as a line of its own.
    EXPECT_EQ(newlines.lines.size(), 3u);
}

TEST_F(TextGeneratorTest, TruncationDropsLinesThatDoNotFitWhole) {
    TextGenerationSettings s = Settings();
    const float line = TextGenerator::Generate("a", Rect(0, 0, 500, 500), s).lines[0].height;
    auto truncated = TextGenerator::Generate("a\nb\nc", Rect(0, 0, 500, line * 2.5f), s);
    // Two and a half lines of room hold two whole lines. totalLines still reports the three laid
    // out, while lines and glyphs cover only those kept.
    EXPECT_EQ(truncated.totalLines, 3);
    EXPECT_EQ(truncated.lines.size(), 2u);
    EXPECT_EQ(truncated.glyphs.size(), 2u);

    s.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(TextGenerator::Generate("a\nb\nc", Rect(0, 0, 500, line * 2.5f), s).glyphs.size(), 3u);

    // Too short for even one line: nothing shows, as in the original engine.
    s.verticalOverflow = VerticalWrapMode::Truncate;
    EXPECT_TRUE(TextGenerator::Generate("a", Rect(0, 0, 500, line * 0.9f), s).glyphs.empty());

    s.lineSpacing = 2.0f;
    auto spaced = TextGenerator::Generate("a\nb", Rect(0, 0, 500, 500), s);
    ASSERT_EQ(spaced.lines.size(), 2u);
    // Spacing stretches the distance between baselines: at 2.0 they lie two normal line heights
    // apart.
    EXPECT_NEAR(spaced.lines[0].baseline - spaced.lines[1].baseline, line * 2.0f, 1e-3f);
}

TEST_F(TextGeneratorTest, BestFitPicksTheLargestSizeThatFits) {
    TextGenerationSettings s = Settings();
    s.bestFit = true;
    s.minSize = 10;
    s.maxSize = 40;
    const Rect box(0, 0, 150, 60);
    const char* text = "Deliver the crate to the harbour";
    auto fitted = TextGenerator::Generate(text, box, s);
    // The size must lie strictly between the limits, or the result would only show the clamping
    // and not the search.
    ASSERT_GT(fitted.fontSize, 10);
    ASSERT_LT(fitted.fontSize, 40);
    EXPECT_LE(fitted.preferredSize.y, box.height);
    EXPECT_EQ(fitted.glyphs.size(), 27u);  // nothing truncated
    // The same text one size larger must overflow the box; together with the check that the fitted
    // size stays inside, this proves it is the largest that fits.
    TextGenerationSettings bigger = s;
    bigger.bestFit = false;
    bigger.fontSize = fitted.fontSize + 1;
    EXPECT_GT(TextGenerator::Generate(text, box, bigger).preferredSize.y, box.height);

    EXPECT_EQ(TextGenerator::Generate("Go", Rect(0, 0, 400, 200), s).fontSize, 40);
    // The minimum size wins even where the text cannot fit, here in a 20x5 box.
    EXPECT_EQ(TextGenerator::Generate(text, Rect(0, 0, 20, 5), s).fontSize, 10);
}

TEST_F(TextGeneratorTest, CanvasScaleSharpensGlyphsWithoutChangingLayout) {
    TextGenerationSettings s = Settings(14);
    auto one = TextGenerator::Generate("Garage", Rect(0, 0, 300, 100), s);
    s.pixelsPerUnit = 2.0f;
    auto two = TextGenerator::Generate("Garage", Rect(0, 0, 300, 100), s);
    EXPECT_EQ(one.pixelSize, 14);
    // The pixel size is the font size times the scale, 14 * 2 = 28, while widths and heights stay
    // in canvas units and may differ only slightly.
    EXPECT_EQ(two.pixelSize, 28);
    EXPECT_NEAR(one.lines[0].width, two.lines[0].width, 0.5f);
    EXPECT_NEAR(one.lines[0].height, two.lines[0].height, 0.1f);
}

TEST_F(TextGeneratorTest, CaretsStandBeforeEachCharacterAndAtLineEnds) {
    TextGenerationSettings s = Settings();
    auto r = TextGenerator::Generate("ab\ncd", Rect(0, 0, 500, 500), s);
    // Five characters, the newline included, give six carets: one before each character and one
    // after the last. Carets 0 to 2 stand on the first line, 3 to 5 on the second.
    ASSERT_EQ(r.carets.size(), 6u);
    EXPECT_FLOAT_EQ(r.carets[0].x, 0.0f);
    EXPECT_GT(r.carets[1].x, 0.0f);
    EXPECT_EQ(r.carets[2].line, 0);  // the newline: end of the first line
    EXPECT_NEAR(r.carets[2].x, r.lines[0].width, 1e-3f);
    EXPECT_EQ(r.carets[3].line, 1);
    EXPECT_FLOAT_EQ(r.carets[3].x, 0.0f);
    EXPECT_EQ(r.carets[5].line, 1);
    EXPECT_NEAR(r.carets[5].x, r.lines[1].width, 1e-3f);

    auto empty = TextGenerator::Generate("", Rect(0, 0, 100, 50), s);
    // The same rule with no characters leaves one caret, and one line for it to stand on.
    ASSERT_EQ(empty.carets.size(), 1u);
    EXPECT_EQ(empty.lines.size(), 1u);
}

TEST_F(TextGeneratorTest, StylesUseTheirFacesAndUnknownFontsFallBack) {
    FontLibrary& fonts = FontLibrary::Of(Rt());
    const FontFace* bold = fonts.Face("DejaVuSans", FontStyle::Bold);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->Name(), "DejaVuSans-Bold");
    EXPECT_EQ(fonts.Face("DejaVuSans", FontStyle::BoldAndItalic)->Name(), "DejaVuSans-BoldOblique");
    // The fallback is the very face loaded in SetUp, compared by pointer.
    EXPECT_EQ(fonts.Face("Arial", FontStyle::Normal), font_);
    EXPECT_EQ(
        Logged().Count("Font 'Arial' not found in the content's fonts or the system's; using DejaVuSans"), 1);
    fonts.Face("Arial", FontStyle::Normal);
    // Asking again for the missing font adds no second message.
    EXPECT_EQ(
        Logged().Count("Font 'Arial' not found in the content's fonts or the system's; using DejaVuSans"), 1);
    TextGenerationSettings heavy = Settings();
    heavy.font = bold;
    // Both texts are set at size 20, so the difference in width comes from the face alone.
    EXPECT_GT(TextGenerator::Generate("Bold", Rect(0, 0, 500, 100), heavy).lines[0].width, Width("Bold"));
}
