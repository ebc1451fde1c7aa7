/*
 * Shows tips in random order and repeats none until the round is over. Start shows the first tip
 * and, with two or more, schedules ChangeText, which fades out and swaps the text after the fade.
 * SetText marks the tip that ChooseIndex draws. Checked, FreeBit and HelpIndex together carry the
 * round's state.
 */
#include "game/play/RandomHelp.h"

#include "engine/core/GameRandom.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/ui/effects/HDK_UIFade.h"

namespace game {

void RandomHelp::Start() {
    Checked.assign(texts.size(), false);
    if (texts.size() >= 2)
        InvokeRepeating(
            "ChangeText", [this] { ChangeText(); }, DelayPerText, DelayPerText);
    else if (texts.empty())
        GetLog().Warning("RandomHelp on '" + GetObject().Name() + "' has no tips");
    // Fetched before SetText, or the first tip would be marked as shown without appearing.
    Display = GetComponent<engine::Text>();
    Fade = GetComponent<HDK_UIFade>();
    HelpIndex = -1;
    SetText();
}

void RandomHelp::ChangeText() {
    if (texts.size() < 2) return;
    if (Fade) Fade->FadeOut();
    Invoke(
        "FadeInText",
        [this] {
            if (Fade) Fade->FadeIn();
            SetText();
        },
        kFadeSeconds);
}

void RandomHelp::SetText() {
    if (texts.empty()) return;
    // Tips added later count as already shown and wait for the next round.
    if (Checked.size() != texts.size()) Checked.resize(texts.size(), !FreeBit);
    const int index = ChooseIndex();
    if (Display) Display->SetText(texts[static_cast<size_t>(index)]);
    Checked[static_cast<size_t>(index)] = !FreeBit;
    HelpIndex = index;
}

int RandomHelp::ChooseIndex() {
    const int count = static_cast<int>(texts.size());
    // A single tip cannot make way for another (a redraw would never end): it stays.
    if (count < 2) return 0;
    engine::GameRandom& random = GetRuntime().Process<engine::GameRandom>();
    int index = random.Draw(count);
    bool allUsed = true;
    for (bool used : Checked) allUsed = allUsed && used != FreeBit;
    // Flipping the bit frees every tip at once without rewriting Checked. The redraw loop can then
    // end, because with two or more tips at least one is both free and different from HelpIndex.
    if (allUsed) FreeBit = !FreeBit;
    while (Checked[static_cast<size_t>(index)] != FreeBit || index == HelpIndex) index = random.Draw(count);
    return index;
}

}  // namespace game
