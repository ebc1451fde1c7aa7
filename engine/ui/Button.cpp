#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick_.Invoke();
    return true;
}

}  // namespace engine
