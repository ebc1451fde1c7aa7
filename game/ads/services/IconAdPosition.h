#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Puts the icon-ad object where the scene wants it: at the local position of the scene's object
// named "IconAdPosition" (for UI objects, its anchors and anchored position). A scene without one
// leaves the object where its template placed it.
class IconAdPosition : public engine::Behaviour {
  public:
    static constexpr const char* kMarkerName = "IconAdPosition";

    void Start() override;
};

}  // namespace game
