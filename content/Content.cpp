#include "content/Content.h"

#include "engine/core/Runtime.h"

namespace content {

void RegisterContent(engine::Runtime& runtime) {
    runtime.Scenes().Register(kStartSceneName, [](engine::Scene&) {});
}

}  // namespace content
