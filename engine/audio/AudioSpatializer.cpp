/*
 * Computes left and right gains for a source from its distance and direction in the listener's
 * space. Gains sets a common level from Attenuation, then lowers only the ear on the far side; no
 * state is kept between calls.
 */
#include "engine/audio/AudioSpatializer.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AudioSpatializer::Attenuation(float distance, float minDistance, float maxDistance) {
    minDistance = std::max(minDistance, 0.0f);
    maxDistance = std::max(maxDistance, minDistance);
    if (!(distance > minDistance)) return 1.0f;
    // Also avoids 0 / 0 when the maximum is 0 too.
    if (minDistance <= 0.0f) return 0.0f;
    // With minimum 1 and maximum 500, distance 4 gives 0.25 and anything past 500 stays at 0.002.
    return minDistance / std::min(distance, maxDistance);
}

AudioSpatializer::StereoGain AudioSpatializer::Gains(const Vector3& sourcePosition,
                                                     const Vector3& listenerPosition,
                                                     const Quaternion& listenerRotation, float spatialBlend,
                                                     float minDistance, float maxDistance) {
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (blend <= 0.0f) return {};
    const Vector3 local = Quaternion::Inverse(listenerRotation) * (sourcePosition - listenerPosition);
    const float distance = local.Magnitude();
    // Blend 0.5 with attenuation 0.25 gives 0.625.
    const float level = 1.0f + blend * (Attenuation(distance, minDistance, maxDistance) - 1.0f);
    // A source at the listener's own position has no side.
    const float pan = distance > 1e-4f ? std::clamp(local.x / distance, -1.0f, 1.0f) * blend : 0.0f;
    constexpr float kHalfPi = 1.57079632679f;
    StereoGain g;
    // Pan 0.5 leaves the right at full level and the left at about 0.707 of it.
    g.left = level * (pan > 0.0f ? std::cos(pan * kHalfPi) : 1.0f);
    g.right = level * (pan < 0.0f ? std::cos(-pan * kHalfPi) : 1.0f);
    return g;
}

}  // namespace engine
