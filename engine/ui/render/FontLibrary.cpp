/*
 * Turns a font name and style into a loaded face, falling back step by step and remembering each
 * answer. Face builds the candidate file stems and asks File for them; File searches the folders
 * in order and owns what it loads. Both caches keep failures as null, so a font file added while
 * the program runs is not noticed once its name has been looked up. Entries are not removed, so
 * returned pointers last as long as the library.
 */
#include "engine/ui/render/FontLibrary.h"

#include <system_error>

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
// Suffixes are tried in this order and the first that loads wins. Normal gives one empty suffix,
// so the caller's loop still tries the bare name once.
std::vector<std::string> Suffixes(FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return {"-Bold"};
        case FontStyle::Italic:
            return {"-Oblique", "-Italic"};
        case FontStyle::BoldAndItalic:
            return {"-BoldOblique", "-BoldItalic"};
        case FontStyle::Normal:
            break;
    }
    return {""};
}

const char* StyleName(FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return "bold";
        case FontStyle::Italic:
            return "italic";
        case FontStyle::BoldAndItalic:
            return "bold italic";
        case FontStyle::Normal:
            break;
    }
    return "normal";
}
}  // namespace

FontLibrary::FontLibrary(Runtime& runtime) : runtime_(runtime) {
    folders_.push_back(runtime.GetAssets().Root() / "fonts");
    folders_.push_back("/usr/share/fonts/truetype/dejavu");
}

FontLibrary& FontLibrary::Of(Runtime& runtime) {
    return runtime.Process<FontLibrary>();
}

void FontLibrary::ReportOnce(const std::string& message, bool error) {
    if (!reported_.insert(message).second) return;
    if (error)
        runtime_.GetLog().Error(message);
    else
        runtime_.GetLog().Warning(message);
}

const FontFace* FontLibrary::File(const std::string& stem) {
    if (auto it = files_.find(stem); it != files_.end()) return it->second.get();
    std::unique_ptr<FontFace> face;
    for (const auto& folder : folders_) {
        std::filesystem::path file = folder / (stem + ".ttf");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::string error;
        face = FontFace::Load(file, &error);
        if (face) break;
        // A damaged file does not end the search; a file of the same name in the next folder can
        // still be used.
        ReportOnce("Font file unusable: " + error, false);
    }
    const FontFace* raw = face.get();
    files_.emplace(stem, std::move(face));
    return raw;
}

const FontFace* FontLibrary::Face(std::string_view font, FontStyle style) {
    std::string key = std::string(font) + "|" + StyleName(style);
    if (auto it = resolved_.find(key); it != resolved_.end()) return it->second;
    const FontFace* face = nullptr;
    const std::string name = font.empty() ? std::string(kDefaultFont) : std::string(font);
    for (const std::string& suffix : Suffixes(style))
        if ((face = File(name + suffix))) break;
    // For "Foo" in bold the order is Foo-Bold, Foo, DejaVuSans-Bold, DejaVuSans. A plain face of
    // the requested font is preferred to a bold one of another font.
    if (!face && style != FontStyle::Normal && (face = File(name)))
        ReportOnce("Font '" + name + "' has no " + StyleName(style) + " face; drawing it plain", false);
    if (!face && name != kDefaultFont) {
        ReportOnce(
            "Font '" + name + "' not found in the content's fonts or the system's; using " + kDefaultFont,
            false);
        for (const std::string& suffix : Suffixes(style))
            if ((face = File(kDefaultFont + suffix))) break;
        if (!face) face = File(kDefaultFont);
    }
    if (!face)
        ReportOnce(std::string("No font can be read (not even ") + kDefaultFont + "); text is not drawn",
                   true);
    resolved_.emplace(std::move(key), face);
    return face;
}

}  // namespace engine
