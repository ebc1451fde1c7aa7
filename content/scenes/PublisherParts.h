#pragma once

#include <string>

#include "engine/core/Template.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {
class AdInitializer;
}

// The publisher's screens that come up over any scene offering ads: the rating prompt, the update,
// privacy-policy and information dialogues, the cross-promotion icon and the more-apps panel.
namespace content::parts {

// Object names a scenario or tester can reach.
inline constexpr const char* kRatingSystemName = "RatingSystem";
inline constexpr const char* kPublisherDialoguesName = "PublisherDialogues";

// The rating system (the first one of a process survives; later ones go at once), the three dialogue
// watchers and the facade's icon-ad template, for a scene that has `facade`.
void PublisherServices(engine::Scene& scene, game::AdInitializer& facade);

// "RatingPrompt": RatingPromptText, RatingRateButton, RatingNotNowButton, RatingRemindButton.
engine::Template RatingPrompt();
// "UpdateDialogue": UpdateDialogueText, UpdateNowButton, UpdateNotNowButton.
engine::Template UpdateDialogue();
// "PrivacyDialogue": PrivacyDialogueText, PrivacyPolicyButton.
engine::Template PrivacyDialogue();
// "InformationDialogue": InformationHeading, InformationText, InformationDoneButton.
engine::Template InformationDialogue();
// "IconAd": a framed icon (IconAdImage, tapped to open its store page) at the right edge, or where
// the scene's "IconAdPosition" object stands.
engine::Template IconAd();
// "MoreAppsPanel" under `parent`: the publisher's games in turn (MoreAppsIcon), MoreAppsButton
// opening the one on show. Place it afterwards.
engine::SceneObject& MoreAppsPanel(engine::SceneObject& parent);

}  // namespace content::parts
