#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// On the parent of a level's traffic: switches the MoveAwayFromPlayer of each direct child.
class TrafficOFF : public engine::Behaviour {
  public:
    void TrafficForceFiledON();
    void TrafficForceFiledOFF();

  private:
    void Switch(bool on);
};

}  // namespace game
