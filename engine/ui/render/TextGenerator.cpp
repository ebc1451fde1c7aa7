/*
 * Turns a UTF-8 string into placed glyphs, lines and caret stops for one rectangle. Generate
 * decodes the text, scales the rectangle to pixels and has Measure break the text into lines, once
 * at a fixed size or repeatedly during the best-fit search, where Fits judges each trial. It then
 * places the lines by alignment. Measuring is done in pixels and results are divided by
 * pixelsPerUnit on the way out. Glyphs, spans and carets share one numbering, by code point and
 * not by byte.
 */
#include "engine/ui/render/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Utf8.h"
#include "engine/ui/render/FontFace.h"

namespace engine {

namespace {

// For "ab cd" wrapped after "ab", begin is 0, end is 2 and next is 3. With several spaces at the
// break, all but the last stay inside [begin, end), though width leaves them out.
struct Span {
    int begin = 0, end = 0;  // characters [begin, end) drawn on the line
    int next = 0;            // first character of the next line
    float width = 0.0f;      // pixels, trailing spaces left out
};

// One layout at one pixel size, in pixels. glyphs runs parallel to the code points, and lines is
// never empty: empty text gives one empty span.
struct Measured {
    int pixelSize = 1;
    float scale = 0.0f;
    FontFace::LineMetrics metrics;
    float lineHeight = 0.0f;
    std::vector<int> glyphs;
    std::vector<Span> lines;
    float widest = 0.0f;
};

// Pen advance from character i-1 to i (kerning included).
float Step(const FontFace& f, const std::vector<int>& glyphs, int from, int i, float scale) {
    float advance = f.Advance(glyphs[i], scale);
    // The first character of a line gets no kerning, because its predecessor is on another line.
    if (i > from) advance += f.Kerning(glyphs[i - 1], glyphs[i], scale);
    return advance;
}

// Trailing spaces are trimmed first so that centred and right-aligned lines line up by their
// visible text.
float Width(const FontFace& f, const std::vector<uint32_t>& cps, const std::vector<int>& glyphs, int begin,
            int end, float scale) {
    while (end > begin && cps[end - 1] == ' ') --end;
    float x = 0.0f;
    for (int i = begin; i < end; ++i) x += Step(f, glyphs, begin, i, scale);
    return x;
}

Measured Measure(const std::vector<uint32_t>& cps, const TextGenerationSettings& s, int size,
                 float wrapPixels) {
    const FontFace& f = *s.font;
    Measured m;
    // Size 14 at 1.5 pixels per unit gives 21; the floor of 1 keeps tiny sizes from rounding to
    // zero.
    m.pixelSize = std::max(1, static_cast<int>(std::lround(size * s.pixelsPerUnit)));
    m.scale = f.Scale(m.pixelSize);
    m.metrics = f.Metrics(m.scale);
    m.lineHeight = (m.metrics.ascent - m.metrics.descent + m.metrics.lineGap) * s.lineSpacing;
    m.glyphs.resize(cps.size());
    // Newlines get a placeholder to keep the indices aligned; no span contains one, so it is never
    // drawn or kerned.
    for (size_t i = 0; i < cps.size(); ++i) m.glyphs[i] = cps[i] == '\n' ? 0 : f.GlyphIndex(cps[i]);

    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    const int n = static_cast<int>(cps.size());
    int start = 0;
    // start may equal n, so text ending in a newline gets a last empty line: "a\n" gives two
    // lines.
    while (start <= n) {
        int i = start;
        float x = 0.0f;
        int lastSpace = -1;
        Span line;
        line.begin = start;
        bool broken = false;
        for (; i < n; ++i) {
            if (cps[i] == '\n') break;
            float advance = Step(f, m.glyphs, start, i, m.scale);
            // Spaces never cause a break and may hang over the edge. Requiring i > start leaves at
            // least one character on a line, so the loop advances even when the width is smaller
            // than a glyph.
            if (wrap && cps[i] != ' ' && i > start && x + advance > wrapPixels + 0.01f) {
                // At 10 px a character and a width of 50, the "w" of "hello world" overflows with
                // lastSpace at 5, so the line ends at 5 and the next starts at 6. Without a usable
                // space, the word itself is split at i.
                if (lastSpace > start) {
                    line.end = lastSpace;
                    line.next = lastSpace + 1;
                } else {
                    line.end = i;
                    line.next = i;
                }
                broken = true;
                break;
            }
            x += advance;
            if (cps[i] == ' ') lastSpace = i;
        }
        if (!broken) {
            line.end = i;
            line.next = i + 1;  // past the newline, or past the end
        }
        // Spaces where a line breaks belong to neither line.
        if (broken)
            while (line.next < n && cps[line.next] == ' ') ++line.next;
        line.width = Width(f, cps, m.glyphs, line.begin, line.end, m.scale);
        m.widest = std::max(m.widest, line.width);
        m.lines.push_back(line);
        if (!broken && i >= n) break;
        start = line.next;
        if (start > n) break;
    }
    return m;
}

bool Fits(const Measured& m, const Rect& px, const TextGenerationSettings& s) {
    // The width matters only in Overflow mode; when wrapping, only the height decides.
    if (s.horizontalOverflow == HorizontalWrapMode::Overflow && m.widest > px.width + 0.01f) return false;
    return m.lines.size() * m.lineHeight <= px.height + 0.01f;
}

}  // namespace

TextGenerationSettings TextGenerationSettings::For(const Text& text, const FontFace* font,
                                                   float pixelsPerUnit) {
    TextGenerationSettings s;
    s.font = font;
    s.fontSize = text.FontSize();
    s.lineSpacing = text.LineSpacing();
    s.alignment = text.Alignment();
    s.horizontalOverflow = text.HorizontalOverflow();
    s.verticalOverflow = text.VerticalOverflow();
    s.bestFit = text.ResizeTextForBestFit();
    s.minSize = text.ResizeTextMinSize();
    s.maxSize = text.ResizeTextMaxSize();
    // Generate divides by this value, so zero or less becomes 1.
    s.pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    return s;
}

TextGenerator::Result TextGenerator::Generate(std::string_view text, const Rect& rect,
                                              const TextGenerationSettings& s) {
    Result out;
    std::vector<uint32_t> cps = Utf8::Decode(text);
    // Sized before the font check, so a caller without a font still gets a caret for every index.
    out.carets.resize(cps.size() + 1);
    if (!s.font) return out;
    const float ppu = s.pixelsPerUnit;
    const Rect px(rect.x * ppu, rect.y * ppu, rect.width * ppu, rect.height * ppu);

    int size = s.fontSize;
    Measured m;
    if (s.bestFit) {
        // The largest size that fits; sizes only ever need more room as they grow.
        int lo = std::min(s.minSize, s.maxSize), hi = std::max(s.minSize, s.maxSize);
        size = lo;
        m = Measure(cps, s, lo, px.width);
        while (lo < hi) {
            // Rounding up makes lo = mid always advance. From 10 and 40 the first trial is 25; if
            // it fits, the next is 33. size and m always belong together, and the smallest size
            // stays even if it does not fit.
            int mid = (lo + hi + 1) / 2;
            Measured trial = Measure(cps, s, mid, px.width);
            if (Fits(trial, px, s)) {
                lo = mid;
                size = mid;
                m = std::move(trial);
            } else {
                hi = mid - 1;
            }
        }
    } else {
        m = Measure(cps, s, size, px.width);
    }
    out.fontSize = size;
    out.pixelSize = m.pixelSize;
    out.totalLines = static_cast<int>(m.lines.size());
    out.preferredSize = Vector2(m.widest / ppu, m.lines.size() * m.lineHeight / ppu);

    size_t visible = m.lines.size();
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        // A height of 40 with lines of 16 keeps two; a line height of zero keeps none and avoids
        // the division.
        size_t fit =
            m.lineHeight > 0.0f ? static_cast<size_t>(std::floor((px.height + 0.01f) / m.lineHeight)) : 0;
        visible = std::min(visible, fit);
    }
    const float block = visible * m.lineHeight;
    const int a = static_cast<int>(s.alignment);
    // This relies on the numeric order of TextAnchor: value 5 gives column 2, row 1, the right end
    // of the middle row.
    const int column = a % 3, row = a / 3;  // the anchors run left to right, then top to bottom
    // Upper edge of the visible block, y up. Centred in a height of 100 from y = 0, a block of 40
    // starts at 70.
    float top = row == 0 ? px.YMax() : row == 1 ? px.y + px.height * 0.5f + block * 0.5f : px.y + block;

    const FontFace& f = *s.font;
    // Dropped lines are walked too, because their characters still need carets.
    for (size_t li = 0; li < m.lines.size(); ++li) {
        const Span& span = m.lines[li];
        float lineTop = top - li * m.lineHeight;
        float baseline = lineTop - m.metrics.ascent;
        float left = column == 0   ? px.x
                     : column == 1 ? px.x + (px.width - span.width) * 0.5f
                                   : px.XMax() - span.width;
        bool shown = li < visible;
        if (shown) {
            Line line;
            line.firstCharacter = span.begin;
            line.characterCount = span.end - span.begin;
            line.baseline = baseline / ppu;
            line.top = lineTop / ppu;
            line.height = m.lineHeight / ppu;
            line.left = left / ppu;
            line.width = span.width / ppu;
            out.lines.push_back(line);
        }
        float pen = left;
        for (int i = span.begin; i < span.end; ++i) {
            if (i > span.begin) pen += f.Kerning(m.glyphs[i - 1], m.glyphs[i], m.scale);
            if (shown) out.carets[i] = {pen / ppu, static_cast<int>(li)};
            FontFace::Box box = f.GlyphBox(m.glyphs[i], m.scale);
            if (shown && !box.IsEmpty() && cps[i] != ' ') {
                Glyph g;
                g.glyph = m.glyphs[i];
                g.character = i;
                // Glyph boxes have y pointing down from the baseline, so y1 becomes the bottom
                // edge here.
                g.box = Rect((pen + box.x0) / ppu, (baseline - box.y1) / ppu, (box.x1 - box.x0) / ppu,
                             (box.y1 - box.y0) / ppu);
                out.glyphs.push_back(g);
            }
            pen += f.Advance(m.glyphs[i], m.scale);
        }
        // Characters after the drawn ones (spaces at a break, the newline) put the caret at the line end.
        int lineEnd = li + 1 < m.lines.size() ? m.lines[li + 1].begin : static_cast<int>(cps.size()) + 1;
        // On the last line lineEnd is one more than the text length, so the caret past the end is
        // set as well.
        for (int i = span.end; i < lineEnd && i <= static_cast<int>(cps.size()); ++i)
            if (shown) out.carets[i] = {pen / ppu, static_cast<int>(li)};
        if (!shown) {
            // Characters of dropped lines keep the caret at the end of the last drawn line.
            Caret last{px.x / ppu, 0};
            if (!out.lines.empty())
                last = {out.lines.back().left + out.lines.back().width,
                        static_cast<int>(out.lines.size()) - 1};
            for (int i = span.begin; i < lineEnd && i <= static_cast<int>(cps.size()); ++i)
                out.carets[i] = last;
        }
    }
    return out;
}

}  // namespace engine
