#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// How loud a source is in each ear, from where it stands relative to the listener.
class AudioSpatializer {
  public:
    struct StereoGain {
        float left = 1.0f;
        float right = 1.0f;
    };

    // Distance attenuation, logarithmic rolloff: full volume up to minDistance, then minDistance / distance,
    // held at its maxDistance value beyond that (a far engine stays faintly audible, as players expect).
    static float Attenuation(float distance, float minDistance, float maxDistance);

    // spatialBlend 0: both ears at 1 (a 2D sound). 1: attenuated with distance and panned by the source's
    // side in listener space (left-handed, Y up: +X is the listener's right). Between: blended linearly.
    // The pan keeps the near ear at full level, so a centred sound is as loud as a 2D one.
    static StereoGain Gains(const Vector3& sourcePosition, const Vector3& listenerPosition,
                            const Quaternion& listenerRotation, float spatialBlend, float minDistance,
                            float maxDistance);
};

}  // namespace engine
