#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/ui/effects/FontAwesomeDAL.h"

namespace game {

// Browses the icon font: the icons of the selected style matching SearchIcon, a page at a time
// (pages count from 1). RefreshIcons fills Icons with the current page; a page past the last is
// empty. Call ResetIconsPaging when the filter changes.
class FontAwesomePresentation : public engine::Behaviour {
  public:
    std::string SearchIcon;
    int totalSearchIconResults = 0;
    std::vector<FontAwesomeIcon> Icons;
    std::array<std::string, 4> styles{"all styles", "regular", "solid", "brands"};
    std::array<std::string, 4> perPageValues{"25", "50", "75", "100"};
    int selectedPageNo = 1;
    int selectedStyleIndex = 0;
    int selectedPerPageIndex = 0;
    bool overrideFontAsset = true;
    // Font names of the icon font for each style.
    std::string AllStylesFontAsset = kFontAwesomeSolid;
    std::string RegularFontAsset = kFontAwesomeRegular;
    std::string SolidFontAsset = kFontAwesomeSolid;
    std::string BrandsFontAsset = kFontAwesomeBrands;

    std::string GetSelectedStyle() const;
    // "" for a style the browser does not know.
    std::string GetFontAssetWithSelectedStyle() const;
    void RefreshIcons();
    void ResetIconsPaging() { selectedPageNo = 1; }
    int GetSelectedPerPage() const;
    int GetAllIconsCount() const { return totalSearchIconResults; }
    void RefreshAll() {}
    // The font an icon draws with: the style's own font.
    std::string FontFor(const FontAwesomeIcon& icon) const;
};

}  // namespace game
