#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace engine {

// A scene load running in the background. Progress goes from 0 to 0.9 while the scene is built and
// stays there until activation is allowed; it reads 1 and IsDone once the scene has switched.
class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& SceneName() const { return sceneName_; }
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    // True when a later load replaced this one before it switched; it will never be done.
    bool Superseded() const { return superseded_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowSceneActivation_ = true;
    bool superseded_ = false;
};

// Resumes a routine once the load has switched scenes (or was replaced by another load).
inline detail::WaitAwaiter Finished(std::shared_ptr<AsyncOperation> op) {
    return Until([op = std::move(op)] { return !op || op->IsDone() || op->Superseded(); });
}

}  // namespace engine
