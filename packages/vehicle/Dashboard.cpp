/*
 * Each LateUpdate() picks one car through Shown() and writes its speed, gear and engine speed into
 * whichever widgets are set. An assigned vehicle wins; otherwise the result of a scene search is
 * cached in found_. Vehicle() only reads those two references and never searches, so it reports
 * what the last frame settled on.
 */
#include "packages/vehicle/Dashboard.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "packages/vehicle/CarController.h"

namespace vehicle {

void Dashboard::SetVehicle(CarController* vehicle) {
    vehicle_ = vehicle;
}

CarController* Dashboard::Vehicle() const {
    return vehicle_ ? vehicle_.Get() : found_.Get();
}

void Dashboard::SetSpeedText(engine::Text* text) {
    speedText_ = text;
}

void Dashboard::SetGearText(engine::Text* text) {
    gearText_ = text;
}

void Dashboard::SetRevCounter(engine::Image* image) {
    revCounter_ = image;
}

std::string Dashboard::SpeedLabel(const CarController& vehicle) {
    return std::to_string(static_cast<int>(std::lround(vehicle.Speed()))) + " km/h";
}

std::string Dashboard::GearLabel(const CarController& vehicle) {
    // Park is a lever selection, not a gear, so it is tested before the gear number and hides it.
    if (vehicle.Selection() == DriveSelection::Park) return "P";
    int gear = vehicle.Gear();
    if (gear == Gearbox::kReverse) return "R";
    if (gear == Gearbox::kNeutral) return "N";
    return std::to_string(gear);
}

CarController* Dashboard::Shown() {
    if (vehicle_) return vehicle_.Get();
    CarController* found = found_.Get();
    // The cached car is kept while it stays controllable and active; with no such car, the search
    // repeats every frame.
    if (found && found->CanControl() && found->GetObject().ActiveInHierarchy()) return found;
    found_ = nullptr;
    for (CarController* c : GetScene().FindObjectsOfType<CarController>())
        if (c->CanControl()) {
            found_ = c;
            break;
        }
    return found_.Get();
}

void Dashboard::LateUpdate() {
    CarController* car = Shown();
    if (!car) return;
    if (speedText_) speedText_->SetText(SpeedLabel(*car));
    if (gearText_) gearText_->SetText(GearLabel(*car));
    if (revCounter_) {
        float max = car->Setup().maxRpm;
        // 3000 rpm of a 6000 maximum fills half the image; a maximum of 0 empties it instead of
        // dividing by zero.
        revCounter_->SetFillAmount(max > 0.0f ? car->EngineRpm() / max : 0.0f);
    }
}

}  // namespace vehicle
