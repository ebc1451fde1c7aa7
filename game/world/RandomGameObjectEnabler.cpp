/*
 * Cycles through objects by timer: ChangeGameObject fades out and schedules FadeGameObjectIn,
 * which fades in and calls Show to swap the visible object. Start calls Show directly, so the
 * first object appears without a fade.
 */
#include "game/world/RandomGameObjectEnabler.h"

#include "engine/core/GameRandom.h"
#include "engine/core/Runtime.h"
#include "game/ui/effects/HDK_UIFade.h"

namespace game {

void RandomGameObjectEnabler::Start() {
    Checked.assign(Objects.size(), false);
    for (const auto& o : Objects)
        if (o) o->SetActive(false);
    const bool single = Objects.size() == 1 && DontAnimateIfSingleObject;
    if (!single && Objects.size() >= 2)
        InvokeRepeating("ChangeGameObject", [this] { ChangeGameObject(); }, DelayPerGameObject, DelayPerGameObject);
    Fade = GetObject().GetComponent<HDK_UIFade>();
    LastGameObjectIndex = -1;
    Show();
}

void RandomGameObjectEnabler::ChangeGameObject() {
    if (Objects.size() < 2) return;
    if (Fade) Fade->FadeOut();
    Invoke("FadeGameObjectIn", [this] { FadeGameObjectIn(); }, kFadeSeconds);
}

void RandomGameObjectEnabler::FadeGameObjectIn() {
    if (Fade) Fade->FadeIn();
    Show();
}

void RandomGameObjectEnabler::Show() {
    if (Objects.empty()) return;
    // Entries added to Objects at run time are marked as already shown, so they wait for the next
    // cycle.
    if (Checked.size() != Objects.size()) Checked.resize(Objects.size(), !FreeBit);
    const int count = static_cast<int>(Objects.size());
    if (LastGameObjectIndex >= 0 && LastGameObjectIndex < count && Objects[static_cast<size_t>(LastGameObjectIndex)])
        Objects[static_cast<size_t>(LastGameObjectIndex)]->SetActive(false);
    const int index = Pick();
    if (Objects[static_cast<size_t>(index)]) Objects[static_cast<size_t>(index)]->SetActive(true);
    Checked[static_cast<size_t>(index)] = !FreeBit;
    LastGameObjectIndex = index;
}

int RandomGameObjectEnabler::Pick() {
    const int count = static_cast<int>(Objects.size());
    // One object cannot make way for another: it stays (a redraw would never end).
    if (count < 2) return 0;
    bool allShown = true;
    for (bool c : Checked) allShown = allShown && c != FreeBit;
    // Flipping the bit's meaning frees every entry without rewriting Checked: all true with
    // FreeBit false becomes all free once FreeBit is true.
    if (allShown) FreeBit = !FreeBit;
    engine::GameRandom& random = GetObject().GetRuntime().Process<engine::GameRandom>();
    for (;;) {
        const int index = random.Draw(count);
        // The loop can end: after a flip at least two entries are free, and otherwise a free one
        // remains that is not the last shown.
        if (Checked[static_cast<size_t>(index)] == FreeBit && index != LastGameObjectIndex) return index;
    }
}

}  // namespace game
