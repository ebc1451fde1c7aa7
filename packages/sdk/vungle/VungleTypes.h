/*
 * Defines the sizes and screen positions a banner can have, plus lookups that turn either into
 * printable text; the pixel dimensions exist only as comments, not as data.
 */
#pragma once

namespace sdk::vungle {

enum class VungleBannerSize {
    VungleAdSizeBanner,             // 320 x 50
    VungleAdSizeBannerShort,        // 300 x 50
    VungleAdSizeBannerLeaderboard,  // 728 x 90
    VungleAdSizeBannerMedium,       // 300 x 250
};

enum class VungleBannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    BottomLeft,
    BottomCenter,
    BottomRight
};

// The enumerator's own spelling.
const char* BannerSizeName(VungleBannerSize size);
const char* BannerPositionName(VungleBannerPosition position);

}  // namespace sdk::vungle
