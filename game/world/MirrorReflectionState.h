#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"

namespace game {

class MirrorReflection;

// What all mirrors of one runtime share (`runtime.Process<MirrorReflectionState>()`).
class MirrorReflectionState {
  public:
    // The one reflection target every mirror renders into; made by the first frame step that needs it
    // and dropped when any mirror is disabled.
    std::shared_ptr<engine::RenderTexture> m_ReflectionTexture;
    // The mirror MirrorReflection::instance found last; empty once that mirror is gone.
    engine::Ref<MirrorReflection> _instance;
};

}  // namespace game
