#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

// Picks which loading animation shows: of its direct children tagged "AnimatedIcon" (counted in
// child order), the one at LoadedAnimationIndex is shown and the others hidden, every frame.
class LoadingAnimationSelector : public engine::Behaviour {
public:
    static constexpr const char* kAnimatedIconTag = "AnimatedIcon";

    // Names of the tagged children, as seen in the last frame.
    std::vector<std::string> names;
    int LoadedAnimationIndex = 0;

    // More than one tagged child is a loading screen nobody finalized: logged as an error, once.
    void Update() override;
    // Editor operation: destroys every tagged child but the chosen one, which becomes index 0. An
    // index with no animation is logged and destroys nothing.
    void Finalize();

private:
    bool reportedUnfinalized_ = false;
};

}  // namespace game
