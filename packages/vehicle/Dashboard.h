#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vehicle {

class CarController;

// The on-screen dashboard: speed in whole km/h ("42 km/h"), the gear ("P", "R", "N", "1", "2", ...) and an
// optional rev counter (a filled image, full at the engine's maximum rpm). It follows the vehicle
// it is given; with none, the first vehicle in the scene that may be controlled.
class Dashboard : public engine::Behaviour {
  public:
    void SetVehicle(CarController* vehicle);
    // The vehicle shown now; nullptr when none.
    CarController* Vehicle() const;
    void SetSpeedText(engine::Text* text);
    void SetGearText(engine::Text* text);
    void SetRevCounter(engine::Image* image);

    static std::string SpeedLabel(const CarController& vehicle);
    static std::string GearLabel(const CarController& vehicle);

    void LateUpdate() override;

  private:
    CarController* Shown();

    engine::Ref<CarController> vehicle_;
    engine::Ref<CarController> found_;
    engine::Ref<engine::Text> speedText_;
    engine::Ref<engine::Text> gearText_;
    engine::Ref<engine::Image> revCounter_;
};

}  // namespace vehicle
