#pragma once

namespace game {

// Vertical-sync policy; the value is the engine's vertical-sync count as it is.
enum class vSyncCountType {
    DontvSync = 0,
    EqualOfRefreshRate = 1,
    HalfOfRefreshRate = 2,
};

}  // namespace game
