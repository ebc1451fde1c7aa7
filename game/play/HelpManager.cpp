/*
 * Shows the one-time air controls picture and fades commentary lines in and out. Awake registers
 * the manager in the runtime so other code can reach it, and Start loads the closing count that
 * decides whether the picture may still appear. A commentary line passes from setLiveCommentary
 * through a delayed hideLiveCommentary, while Update moves its alpha according to fade_. The
 * picture slows the shared clock, so each way of ending it must restore play speed.
 */
#include "game/play/HelpManager.h"

#include "engine/core/GameClock.h"
#include "engine/core/GameRandom.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/shell/TimeScales.h"

namespace game {

namespace {
struct HelpManagerInstance {
    engine::Ref<HelpManager> current;
};
}  // namespace

HelpManager* HelpManager::Instance(engine::Runtime& runtime) {
    return runtime.Process<HelpManagerInstance>().current.Get();
}

void HelpManager::Awake() {
    GetRuntime().Process<HelpManagerInstance>().current = this;
}

void HelpManager::Start() {
    isFirstTime = Store().GetInt(kFirstTimeKey, 1);
}

void HelpManager::OnDisable() {
    // A scene left with the picture up must not take the near-stopped clock along.
    if (airHelpShowing_) {
        // The flag limits the reset to a picture that is up; otherwise disabling the manager would
        // overwrite a scale set by others.
        airHelpShowing_ = false;
        Clock().SetTimeScale(kPlayTimeScale);
    }
}

void HelpManager::OnDestroy() {
    auto& instance = GetRuntime().Process<HelpManagerInstance>();
    // A newer manager may already have registered, and its entry must stay.
    if (instance.current.Get() == this) instance.current = nullptr;
}

void HelpManager::setIsFirstTime() {
    // A fresh installation goes from 1 to 2, which is enough to keep the picture from showing
    // again.
    ++isFirstTime;
    Store().SetInt(kFirstTimeKey, isFirstTime);
}

void HelpManager::showAirControlsHelpImage() {
    if (isFirstTime > 1 || airHelpShowing_) return;
    // Checked before the clock is slowed, since without a picture there would be nothing to close.
    if (!AirControlsHelpImage) {
        GetLog().Warning("HelpManager on '" + GetObject().Name() +
                         "' has no in-air controls picture; nothing shown");
        return;
    }
    airHelpShowing_ = true;
    Clock().SetTimeScale(kInAirHelpTimeScale);
    AirControlsHelpImage->SetActive(true);
}

void HelpManager::hideAirHelpImage() {
    if (AirControlsHelpImage) AirControlsHelpImage->SetActive(false);
    setIsFirstTime();
    // Cleared so that a later OnDisable leaves the clock alone.
    airHelpShowing_ = false;
    Clock().SetTimeScale(kPlayTimeScale);
}

void HelpManager::ShowRandomLine(const std::vector<std::string>& lines, const char* what) {
    // An empty list has no index to draw.
    if (lines.empty()) {
        GetLog().Warning(std::string("HelpManager on '") + GetObject().Name() + "' has no " + what +
                         " lines");
        return;
    }
    const int index = GetRuntime().Process<engine::GameRandom>().Draw(static_cast<int32_t>(lines.size()));
    setLiveCommentary(lines[static_cast<size_t>(index)]);
}

void HelpManager::showBadGoingString() {
    ShowRandomLine(badGoingStringArrays, "bad-going");
}

void HelpManager::showPerfectLandingString() {
    ShowRandomLine(perfectLandingStringArrays, "perfect-landing");
}

void HelpManager::showWorstLandingString() {
    ShowRandomLine(worstLandingStringArrays, "worst-landing");
}

void HelpManager::setLiveCommentary(const std::string& newText) {
    engine::Text* text = liveCommentaryText.Get();
    if (!text) {
        GetLog().Warning("HelpManager on '" + GetObject().Name() + "' has no commentary text for \"" +
                         newText + "\"");
        return;
    }
    text->SetText(newText);
    engine::Color color = text->GetColor();
    // Each line starts invisible, so one that replaces a visible line fades in afresh.
    color.a = 0.0f;
    text->SetColor(color);
    fade_ = Fade::In;
    fadeSeconds_ = kCommentaryFadeInSeconds;
    text->GetObject().SetActive(true);
    // The earlier line's pending hide would otherwise cut this one short.
    CancelInvoke("hideLiveCommentary");
    Invoke(
        "hideLiveCommentary", [this] { hideLiveCommentary(); }, commentaryTextDisappearingTime);
}

void HelpManager::hideLiveCommentary() {
    engine::Text* text = liveCommentaryText.Get();
    if (!text) return;
    engine::Color color = text->GetColor();
    // The fade-out starts from full alpha, even if the display time was too short for the fade-in
    // to finish.
    color.a = 1.0f;
    text->SetColor(color);
    fade_ = Fade::Out;
    fadeSeconds_ = kCommentaryFadeOutSeconds;
}

void HelpManager::Update() {
    engine::Text* text = liveCommentaryText.Get();
    if (fade_ == Fade::None || !text) return;
    engine::Color color = text->GetColor();
    // Fading out over 2 seconds, a frame of 0.02 seconds takes 0.01 off the alpha, so the line is
    // gone after about 100 frames.
    const float step = Clock().DeltaTime() / fadeSeconds_;
    if (fade_ == Fade::In) {
        color.a += step;
        if (color.a >= 1.0f) {
            color.a = 1.0f;
            fade_ = Fade::None;
        }
    } else {
        color.a -= step;
        // Clamps an overshoot and ends the fade; the text object stays active but invisible.
        if (color.a <= 0.0f) {
            color.a = 0.0f;
            fade_ = Fade::None;
        }
    }
    text->SetColor(color);
}

}  // namespace game
