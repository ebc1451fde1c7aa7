/*
 * Fills the publisher's dialogues with text from the facade and routes their buttons to one shared
 * Close. The base class begins a time-scale hold in Awake and ends it in Close or, failing that,
 * in OnDestroy. Buttons that open something act first and close afterwards.
 */
#include "game/ads/services/PublisherDialogues.h"

#include <limits>

#include "engine/core/GameClock.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/ads/settings/AdFacadeState.h"

namespace game {

void PublisherDialogue::Awake() {
    // The dialogues do not slow the game; they only remember what to give back.
    hold_.Begin(Clock(), std::numeric_limits<float>::max());
}

void PublisherDialogue::OnDestroy() {
    // Covers a dialogue that goes with its scene without Close having run.
    hold_.End(Clock());
}

void PublisherDialogue::Close() {
    if (closed_) return;
    closed_ = true;
    hold_.End(Clock());
    GetRuntime().Destroy(&GetObject());
}

void UpdateDialogueHandler::Start() {
    if (UpdateText) UpdateText->SetText(GetRuntime().Process<AdFacadeState>().UpdateDialogueText);
}

void UpdateDialogueHandler::UpdateButtonPress() {
    // A second press after closing must not open the store page again.
    if (Closed()) return;
    AdInitializer::RateUsButtonPress();
    Done();
}

void UpdateDialogueHandler::NotNowButtonPressed() {
    Done();
}

void UpdateDialogueHandler::Done() {
    Close();
}

void PrivacyPolicyHandler::Start() {
    if (Text) Text->SetText(GetRuntime().Process<AdFacadeState>().PrivacyDialogueText);
}

void PrivacyPolicyHandler::PrivacyButtonPress() {
    if (Closed()) return;
    AdInitializer::PrivacyPolicyButtonPress();
    Done();
}

void PrivacyPolicyHandler::Done() {
    Close();
}

void InformationDialogueHandler::Start() {
    const AdFacadeState& facade = GetRuntime().Process<AdFacadeState>();
    if (Text) Text->SetText(facade.InformationDialogueText);
    if (Heading) Heading->SetText(facade.InformationDialogueHeading);
}

void InformationDialogueHandler::DoneInformation() {
    Close();
}

}  // namespace game
