#include "engine/render/RenderQuality.h"

namespace engine {

RenderQuality RenderQuality::ForLevel(int level) {
    // shadows, map size, shadow distance, samples, per-pixel fog
    static const RenderQuality kLevels[] = {
        {0, 512, 0.0f, 1, false},    // Very Low
        {1, 1024, 30.0f, 1, false},  // Low
        {2, 1024, 40.0f, 2, true},   // Medium
        {2, 2048, 60.0f, 4, true},   // High
        {2, 2048, 80.0f, 4, true},   // Very High
        {2, 4096, 120.0f, 8, true},  // Ultra
    };
    constexpr int kCount = static_cast<int>(sizeof(kLevels) / sizeof(kLevels[0]));
    return kLevels[level < 0 ? 0 : (level >= kCount ? kCount - 1 : level)];
}

}  // namespace engine
