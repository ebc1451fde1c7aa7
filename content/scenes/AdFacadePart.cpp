/*
 * Creates one object holding the ad facade and the banner manager, then passes the facade to the
 * publisher's service setup, which therefore runs after both components exist.
 */
#include "content/scenes/AdFacadePart.h"

#include "content/ContentOptions.h"
#include "content/scenes/PublisherParts.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/ads/mediation/BannerDisplayManager.h"
#include "game/shell/KIROGameplaySettings.h"

namespace content::parts {

void AdFacade(engine::Scene& scene, game::BannerDisplay banner) {
    if (!scene.GetRuntime().Process<ContentOptions>().publisherServices) return;
    engine::SceneObject* object = scene.CreateObject("AdInitializer");
    auto* facade = object->AddComponent<game::AdInitializer>();
    // A callback rather than a copied value: the settings are read each time it is called, so
    // changes made after the scene is built still count.
    facade->GameplaySettings = [] {
        const game::KIROGameplaySettings& settings = game::KIROGameplaySettings::Instance();
        return game::GameplayPacing{static_cast<int>(settings.vSync), settings.TargetFrameRate,
                                    settings.TotalLevels};
    };
    object->AddComponent<game::BannerDisplayManager>()->Display = banner;
    PublisherServices(scene, *facade);
}

}  // namespace content::parts
