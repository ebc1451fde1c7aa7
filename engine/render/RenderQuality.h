#pragma once

namespace engine {

// What the renderer spends on one quality level (the platform's 0 "Very Low" .. 5 "Ultra").
struct RenderQuality {
    // 0: no shadows; 1: single-tap (hard) edges at most; 2: filtered (soft) edges allowed.
    int shadows = 2;
    int shadowMapSize = 2048;
    // Shadows are drawn up to this far from the camera (metres), fading out over the last fifth.
    float shadowDistance = 60.0f;
    // Samples per pixel of the screen (1: no multisampling).
    int antiAliasing = 4;
    // Fog worked out per pixel, or per vertex (cheaper, coarser on large triangles).
    bool perPixelFog = true;

    // Levels outside 0..5 take the nearest one.
    static RenderQuality ForLevel(int level);
};

}  // namespace engine
