#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
// Wrap breaks lines at the rectangle's width (between words where it can); Overflow lets them run on.
enum class HorizontalWrapMode { Wrap, Overflow };
// Truncate drops the lines that do not fit the rectangle's height whole; Overflow draws them anyway.
enum class VerticalWrapMode { Truncate, Overflow };

// A UI text label. Sizes are in canvas units; the text draws sharp at the canvas's scale. With best
// fit on, the size used is the largest from the minimum to the maximum at which the text fits the
// rectangle (the minimum when none does), and FontSize() is not used.
class Text : public Graphic {
  public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    FontStyle Style() const { return style_; }
    void SetStyle(FontStyle style) { style_ = style; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    // A font file's name without extension ("DejaVuSans"); the bold face is "<name>-Bold".
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    // A multiple of the font's line height.
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
    bool ResizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool bestFit) { bestFit_ = bestFit; }
    int ResizeTextMinSize() const { return minSize_; }
    void SetResizeTextMinSize(int size) { minSize_ = size < 1 ? 1 : size; }
    int ResizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextMaxSize(int size) { maxSize_ = size < 1 ? 1 : size; }

  private:
    std::string text_;
    std::string font_ = "DejaVuSans";
    int fontSize_ = 14;
    FontStyle style_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
};

}  // namespace engine
