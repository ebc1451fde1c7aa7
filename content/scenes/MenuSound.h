#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {
class SoundController;
}

namespace content::parts {

// The click every menu button plays: one SoundController kept across scene loads (under the
// "SoundManager" object, which also hears the UI where a scene has no audio listener of its own),
// so a button that changes the scene is still heard to the end.
engine::Ref<game::SoundController> SharedClickSound(engine::Scene& scene);

// A menu screen's sound: the stored effects and music volumes applied to the game's mixer and the
// background music looping (on the "MenuAudio" object).
void MenuAudio(engine::Scene& scene);

// The player's two volumes, effects and music, on sliders (-80 dB, silent, to 0 dB) with a reset and a
// close button: "VolumePanel" under `ui`, hidden until shown. Its objects: "EffectsVolumeSlider",
// "MusicVolumeSlider", "VolumeResetButton", "VolumeCloseButton".
engine::SceneObject& VolumePanel(engine::SceneObject& ui);

// The click on every button under `ui` that exists now.
void ClickOnEveryButton(engine::SceneObject& ui, engine::Ref<game::SoundController> click);

}  // namespace content::parts
