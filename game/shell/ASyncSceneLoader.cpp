#include "game/shell/ASyncSceneLoader.h"

#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

void ASyncSceneLoader::DemoSceneLoadAsync(const std::string& scene) {
    if (LoadingPercentage) LoadingPercentage->SetText("0%");
    if (LoadingScreen) LoadingScreen->GetObject().SetActive(true);
    // Coming from a paused level the clock may be nearly stopped; the fades and the wait need it running.
    Clock().SetTimeScale(1.0f);
    if (BlackGui) BlackGui->FadeOut();
    StartRoutine(LoadRoutine(scene));
}

engine::Routine ASyncSceneLoader::LoadRoutine(std::string scene) {
    if (LoadingScreen) {
        if (auto* group = LoadingScreen->GetObject().GetComponent<engine::CanvasGroup>())
            group->SetBlocksRaycasts(true);
        LoadingScreen->FadeIn();
    }
    co_await engine::Seconds(1.0f);

    async = GetRuntime().Scenes().LoadSceneAsync(scene);
    if (!async) co_return;
    async->SetAllowSceneActivation(true);
    // The frame that reaches 0.9 is shown too, so the bar ends full.
    while (true) {
        ShowFill(async->Progress());
        if (async->IsDone() || async->Progress() >= 0.9f) break;
        co_await engine::NextFrame();
    }
}

void ASyncSceneLoader::ShowFill(float progress) {
    const float amount = progress + 0.1f;
    if (LoadingScaleImage)
        if (auto* image = LoadingScaleImage->GetComponent<engine::Image>()) image->SetFillAmount(amount);
    if (LoadingTextMaskImage) {
        engine::Transform& t = LoadingTextMaskImage->GetTransform();
        engine::Vector3 scale = t.LocalScale();
        scale.x = amount;
        t.SetLocalScale(scale);
    }
}

void ASyncSceneLoader::ShowPercentage(float progress) {
    // Float arithmetic on purpose: in double, 0.45f * 100 reads 44 and 0.9f * 100 reads 89.
    const float percent = progress * 100.0f;
    if (LoadingPercentage) LoadingPercentage->SetText(std::to_string(static_cast<int>(percent)) + "%");
}

void ASyncSceneLoader::Update() {
    if (async && !async->IsDone() && !async->Superseded()) ShowPercentage(async->Progress());
}

}  // namespace game
