#pragma once

#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/effects/HDK_UIFade.h"

namespace game {

// The loading scene's loader: loads a scene in the background as the only scene, with a fill bar,
// a growing text mask and a percentage while it loads. Unset display objects are skipped.
class ASyncSceneLoader : public engine::Behaviour {
public:
    engine::Ref<HDK_UIFade> BlackGui;
    engine::Ref<HDK_UIFade> LoadingScreen;
    // Carries the filled image of the bar.
    engine::Ref<engine::SceneObject> LoadingScaleImage;
    engine::Ref<engine::SceneObject> LoadingTextMaskImage;
    engine::Ref<engine::Text> LoadingPercentage;
    // The running load; empty before the load starts and when the scene name is unknown.
    std::shared_ptr<engine::AsyncOperation> async;

    // Shows the loading screen, fades the black cover out and starts the loading routine. An
    // unknown scene name is logged by the scene loader and the game stays here.
    void DemoSceneLoadAsync(const std::string& scene);

    // Bar fill and mask width for a load progress: progress + 0.1, so 0.9 shows a full bar.
    void ShowFill(float progress);
    // Progress x 100, truncated, in decimal.
    void ShowPercentage(float progress);

    void Update() override;

private:
    engine::Routine LoadRoutine(std::string scene);
};

}  // namespace game
