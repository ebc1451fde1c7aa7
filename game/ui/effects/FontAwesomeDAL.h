#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace game {

// One icon of the Font Awesome icon font in one of its styles.
struct FontAwesomeIcon {
    std::string label;    // display name ("Volume High")
    std::string name;     // the icon's key ("volume-high")
    std::string unicode;  // the code point in hex ("f028")
    std::string style;    // "solid", "regular" or "brands"

    // The icon as UTF-8 text, to draw with the style's font; empty when `unicode` is not a code point.
    std::string Glyph() const;
};

// Reads the icon list, the text resource "FontAwesome/metadata/icons": a JSON object of icon name to
// {"unicode", "label", "styles": [...]}. One per runtime (GetInstance).
class FontAwesomeDAL {
  public:
    static constexpr const char* kMetadataResource = "FontAwesome/metadata/icons";

    explicit FontAwesomeDAL(engine::Runtime& runtime) : runtime_(runtime) {}
    static FontAwesomeDAL& GetInstance(engine::Runtime& runtime);

    // Icons in file order, once per matching style: only `styleName`'s when given; with a search
    // text, those whose label or name contains it, letter case ignored on both sides. Entries that
    // are not of that shape are skipped with a warning naming them; a missing or unreadable file
    // gives no icons and an error.
    std::vector<FontAwesomeIcon> GetIcons(const std::optional<std::string>& styleName,
                                          const std::optional<std::string>& searchString);
    // The icon of that name in that style; nullopt when there is none.
    std::optional<FontAwesomeIcon> Find(const std::string& name, const std::string& style);

  private:
    void Load();

    engine::Runtime& runtime_;
    bool loaded_ = false;
    // Every well-formed (icon, style) pair in file order.
    std::vector<FontAwesomeIcon> all_;
};

// The game's icon fonts, as Text::SetFont names them.
inline constexpr const char* kFontAwesomeSolid = "fa-solid-900";
inline constexpr const char* kFontAwesomeRegular = "fa-regular-400";
inline constexpr const char* kFontAwesomeBrands = "fa-brands-400";

}  // namespace game
