#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// A level label: LevelPrefix and the stored "SelectedLevel", on its first frame.
class RefreshLevelNoOnStart : public engine::Behaviour {
  public:
    std::string LevelPrefix = "Level ";
    // Found on its own object.
    engine::Ref<engine::Text> Label;

    void Start() override;
};

}  // namespace game
