#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Base of the controls the player operates.
class Selectable : public Behaviour {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable itself, active and enabled, and not inside a canvas group that blocks interaction.
    bool IsInteractable() const;

private:
    bool interactable_ = true;
};

}  // namespace engine
