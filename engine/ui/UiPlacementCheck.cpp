/*
 * Walks a scene's objects and logs those whose graphics cannot be placed for lack of a
 * RectTransform.
 */
#include "engine/ui/UiPlacementCheck.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int ReportGraphicsWithoutRect(const Scene& scene) {
    int count = 0;
    Log& log = scene.GetRuntime().GetLog();
    scene.ForEachObject([&](SceneObject& object) {
        if (object.GetComponent<RectTransform>()) return;
        // Graphics outside a canvas are not reported. The count goes by object, so two graphics on
        // one object add 1.
        if (object.GetComponents<Graphic>().empty() || !object.GetComponentInParent<Canvas>()) return;
        ++count;
        log.Error("UI graphic on '" + object.Name() +
                              "' has no RectTransform; it is not drawn and takes no pointer hits");
    });
    return count;
}

}  // namespace engine
