#include "game/menus/MenusTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/menus/LevelSelectionButton.h"
#include "game/menus/OrientationLayout.h"
#include "game/menus/SelectionSceneButtons.h"

namespace game {

void RegisterMenusTypes(engine::TypeRegistry& registry) {
    registry.Register<SelectionSceneButtons>("SelectionSceneButtons")
        .Message("LevelDidSelected", &SelectionSceneButtons::LevelDidSelected)
        .Message("NextButtonPressed", &SelectionSceneButtons::NextButtonPressed)
        .Message("BackButtonPress", &SelectionSceneButtons::BackButtonPress)
        .Message("StoreButtonPressed", &SelectionSceneButtons::StoreButtonPressed)
        .Message("ProductsPurchaseButtonPressed", &SelectionSceneButtons::ProductsPurchaseButtonPressed);
    registry.Register<OrientationLayout>("OrientationLayout");
    registry.Register<LevelSelectionButton>("LevelSelectionButton")
        .Message("LockButton", &LevelSelectionButton::LockButton)
        .Message("UnlockButton", &LevelSelectionButton::UnlockButton);
}

}  // namespace game
