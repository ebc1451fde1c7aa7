#include "game/vehicles/GearSettings.h"

#include "engine/core/Runtime.h"
#include "packages/vehicle/GearLever.h"

namespace game {

void GearSettings::OnValueChanged() {
    auto* lever = GetComponent<vehicle::GearLever>();
    if (!lever) {
        GetLog().Error("GearSettings on '" + GetObject().Name() + "' needs a GearLever on its object");
        return;
    }
    float v = lever->Value();
    // Between drive and park the lever is on its way; the indicator waits.
    if (v > 0.0f && v < 0.5f) return;
    bool d = v <= 0.0f;
    bool r = v >= 1.0f;
    bool p = !d && !r;
    if (D) D->SetActive(d);
    if (P) P->SetActive(p);
    if (R) R->SetActive(r);
}

}  // namespace game
