#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {

class FontFace;

struct TextGenerationSettings {
    const FontFace* font = nullptr;
    int fontSize = 14;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    // Screen pixels per layout unit: glyphs are measured and drawn at fontSize times this.
    float pixelsPerUnit = 1.0f;

    static TextGenerationSettings For(const Text& text, const FontFace* font, float pixelsPerUnit);
};

// Lays text out in a rectangle: lines broken at explicit newlines and, when wrapping, between words
// at the rectangle's width (inside a word longer than a line); each line placed by the alignment;
// lines that do not fit the height whole dropped when truncating. Everything is in layout units, y up.
class TextGenerator {
  public:
    struct Glyph {
        int glyph = 0;
        // Where the glyph's bitmap goes, in layout units.
        Rect box;
        // Index of the character (code point) it draws.
        int character = 0;
    };
    struct Line {
        int firstCharacter = 0;
        int characterCount = 0;
        float baseline = 0.0f;
        float top = 0.0f;
        float height = 0.0f;
        float left = 0.0f;
        float width = 0.0f;
    };
    struct Caret {
        float x = 0.0f;
        int line = 0;
    };
    struct Result {
        // The size used (the best fit's choice) and the pixel size glyphs are drawn at.
        int fontSize = 0;
        int pixelSize = 0;
        std::vector<Glyph> glyphs;
        // The visible lines.
        std::vector<Line> lines;
        // One per character and one past the end: where the caret stands before it.
        std::vector<Caret> carets;
        // Every line counted, whether drawn or not.
        int totalLines = 0;
        // Widest line and all lines' height, in layout units.
        Vector2 preferredSize;
    };

    static Result Generate(std::string_view text, const Rect& rect, const TextGenerationSettings& settings);
};

}  // namespace engine
