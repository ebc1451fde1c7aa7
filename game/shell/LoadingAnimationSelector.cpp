/*
 * Shows one tagged child icon and hides its siblings, or removes those siblings for good. Update
 * and Finalize both number the icons through TaggedChildren, so LoadedAnimationIndex means the
 * same icon in both.
 */
#include "game/shell/LoadingAnimationSelector.h"

#include "engine/core/Runtime.h"

namespace game {

namespace {
// Skipping destroyed children keeps the numbering to the survivors: after Finalize the kept icon
// is number 0 at once, even if the others are still attached.
std::vector<engine::SceneObject*> TaggedChildren(engine::SceneObject& parent) {
    std::vector<engine::SceneObject*> out;
    engine::Transform& t = parent.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        engine::SceneObject& child = t.GetChild(i)->GetObject();
        if (!child.IsDestroyed() && child.CompareTag(LoadingAnimationSelector::kAnimatedIconTag))
            out.push_back(&child);
    }
    return out;
}
}  // namespace

void LoadingAnimationSelector::Update() {
    auto icons = TaggedChildren(GetObject());
    names.clear();
    for (size_t i = 0; i < icons.size(); ++i) {
        // An index outside the list matches no icon, so all of them are hidden.
        icons[i]->SetActive(static_cast<int>(i) == LoadedAnimationIndex);
        names.push_back(icons[i]->Name());
    }
    // Once per selector: every frame would flood the log file.
    if (icons.size() > 1 && !reportedUnfinalized_) {
        reportedUnfinalized_ = true;
        GetLog().Error("Havent Finalized Loading Screen Animation Yet !!");
    }
}

void LoadingAnimationSelector::Finalize() {
    auto icons = TaggedChildren(GetObject());
    // Checked before anything is destroyed, since a bad index would otherwise spare no icon.
    if (LoadedAnimationIndex < 0 || LoadedAnimationIndex >= static_cast<int>(icons.size())) {
        GetLog().Error("LoadingAnimationSelector: no animation at index " +
                       std::to_string(LoadedAnimationIndex) + "; nothing finalized");
        return;
    }
    for (size_t i = 0; i < icons.size(); ++i)
        if (static_cast<int>(i) != LoadedAnimationIndex) GetRuntime().Destroy(icons[i]);
    // The one kept is now the only animation; the old index would hide it.
    LoadedAnimationIndex = 0;
}

}  // namespace game
