/*
 * Writes the fuel amount to its text at start, then every second while a repeating refresh runs.
 */
#include "game/play/FuelConsumption.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
constexpr const char* kRefreshKey = "Consumption";
// A separate key from the normal refresh, so stopping one leaves the other running.
constexpr const char* kHeavyKey = "HeavyConsumption";
}  // namespace

void FuelConsumption::Refresh() {
    // lround takes halves away from zero, so 42.5 shows as 43.
    if (FuelText) FuelText->SetText(std::to_string(static_cast<long long>(std::lround(Fuel))));
}

void FuelConsumption::Start() {
    Refresh();
}

void FuelConsumption::StartComsumption() {
    InvokeRepeating(kRefreshKey, [this] { Refresh(); }, 0.1f, 1.0f);
}

void FuelConsumption::StopComsumption() {
    CancelInvoke(kRefreshKey);
}

void FuelConsumption::StartHeavyComsumption() {
    InvokeRepeating(kHeavyKey, [this] { Refresh(); }, 0.1f, 1.0f);
    GetLog().Info("HeavyConsumption " + GetObject().Name());
}

void FuelConsumption::StopHeavyComsumption() {
    CancelInvoke(kHeavyKey);
}

}  // namespace game
