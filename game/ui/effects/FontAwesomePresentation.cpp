/*
 * Turns the browser's selection into a page of icons and the fonts to draw them with. RefreshIcons
 * combines style, search text, page size and page number into one query and slice; the getters
 * turn an index out of range into the first choice.
 */
#include "game/ui/effects/FontAwesomePresentation.h"

#include <algorithm>
#include <charconv>

namespace game {

std::string FontAwesomePresentation::GetSelectedStyle() const {
    if (selectedStyleIndex < 0 || selectedStyleIndex >= static_cast<int>(styles.size())) return styles[0];
    return styles[selectedStyleIndex];
}

std::string FontAwesomePresentation::GetFontAssetWithSelectedStyle() const {
    const std::string style = GetSelectedStyle();
    if (style == "all styles") return AllStylesFontAsset;
    if (style == "regular") return RegularFontAsset;
    if (style == "brands") return BrandsFontAsset;
    if (style == "solid") return SolidFontAsset;
    return {};
}

// A style other than regular or brands gets the solid font, where GetFontAssetWithSelectedStyle
// returns an empty name for one it does not know.
std::string FontAwesomePresentation::FontFor(const FontAwesomeIcon& icon) const {
    if (icon.style == "regular") return RegularFontAsset;
    if (icon.style == "brands") return BrandsFontAsset;
    return SolidFontAsset;
}

int FontAwesomePresentation::GetSelectedPerPage() const {
    const std::string& text = perPageValues[selectedPerPageIndex >= 0 && selectedPerPageIndex < 4 ? selectedPerPageIndex : 0];
    int n = 25;
    // from_chars leaves n unchanged when the text is no number or does not fit, so 25 stands.
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n > 0 ? n : 25;
}

void FontAwesomePresentation::RefreshIcons() {
    const std::string style = GetSelectedStyle();
    std::optional<std::string> filter;
    if (style != "all styles") filter = style;
    std::optional<std::string> search;
    if (!SearchIcon.empty()) search = SearchIcon;
    std::vector<FontAwesomeIcon> all = FontAwesomeDAL::GetInstance(GetRuntime()).GetIcons(filter, search);
    // Set before paging, so the total is right even when the page is empty.
    totalSearchIconResults = static_cast<int>(all.size());
    const int n = GetSelectedPerPage();
    // With 25 per page and 60 results, page 3 starts at 50 and ends at min(75, 60), giving 10
    // icons. The product is 64-bit, so a large page number cannot overflow it.
    const long long start = static_cast<long long>(n) * (selectedPageNo - 1);
    Icons.clear();
    // Before the first page or past the last: an empty page.
    if (selectedPageNo < 1 || start >= totalSearchIconResults) return;
    const long long end = std::min<long long>(start + n, totalSearchIconResults);
    Icons.assign(all.begin() + start, all.begin() + end);
}

}  // namespace game
