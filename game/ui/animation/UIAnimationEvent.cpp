/*
 * Plays an event's sound and callbacks, and reports whether any of the seven animations is
 * switched on, whatever the event's own `enabled` says.
 */
#include "game/ui/animation/UIAnimationEvent.h"

#include "engine/audio/AudioSource.h"

namespace game {

void UIEvent::Fire() const {
    if (!enabled) return;
    if (AudioSource.enabled && Source) Source->Play();
    Event.Invoke();
}

bool UIAnimationEvent::isAnyAnimationEnabled() const {
    return Scale.enabled || Look.enabled || Move.enabled || sizeDelta.enabled || Rotate.enabled || Fade.enabled ||
           ColorAnim.enabled;
}

}  // namespace game
