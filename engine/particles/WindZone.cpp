/*
 * Keeps a list of enabled wind zones per runtime and adds up their push at a world point. OnEnable
 * and OnDisable maintain the list, and TotalForceAt walks it, asking ForceAt of each zone that is
 * still active.
 */
#include "engine/particles/WindZone.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// The enabled wind zones of one runtime.
struct WindZones {
    std::vector<Ref<WindZone>> zones;
};

}  // namespace

Vector3 WindZone::ForceAt(const Vector3& at) const {
    const Transform& t = GetTransform();
    if (mode_ == WindZoneMode::Directional) return t.Forward() * strength_;
    Vector3 out = at - t.Position();
    const float distance = out.Magnitude();
    // At the centre the direction is undefined: no push rather than a made-up one.
    if (distance > radius_ || distance < 1e-5f) return Vector3::Zero();
    // Dividing by distance turns the offset into a direction, and the push fades linearly to
    // nothing at the radius: strength 10, radius 20 and distance 5 give 7.5 outward. A zero radius
    // has already returned above, so it never divides here.
    return out * (strength_ * (1.0f - distance / radius_) / distance);
}

Vector3 WindZone::TotalForceAt(Runtime& runtime, const Vector3& at) {
    Vector3 sum = Vector3::Zero();
    for (const Ref<WindZone>& ref : runtime.Process<WindZones>().zones)
        if (WindZone* zone = ref.Get(); zone && zone->IsActiveAndEnabled()) sum += zone->ForceAt(at);
    return sum;
}

void WindZone::OnEnable() { GetObject().GetRuntime().Process<WindZones>().zones.emplace_back(this); }

void WindZone::OnDisable() {
    auto& zones = GetObject().GetRuntime().Process<WindZones>().zones;
    zones.erase(std::remove_if(zones.begin(), zones.end(),
                               [this](const Ref<WindZone>& z) { return z.IsEmpty() || z.Get() == this; }),
                zones.end());
}

}  // namespace engine
