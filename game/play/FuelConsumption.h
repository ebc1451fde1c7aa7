#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// The fuel display; the amount is scene content and nothing uses it up.
class FuelConsumption : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> FuelText;
    float Fuel = 0.0f;

    void Start() override;
    void StartComsumption();
    void StopComsumption();
    void StartHeavyComsumption();
    void StopHeavyComsumption();

  private:
    void Refresh();
};

}  // namespace game
