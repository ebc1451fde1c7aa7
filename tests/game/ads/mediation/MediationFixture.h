#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ads/config/AdvertisementHandler.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/ads/mediation/AdsMediationTypes.h"
#include "game/ads/settings/AdFacadeState.h"
#include "game/ads/settings/KIROSettings.h"
#include "packages/sdk/core/FillProfile.h"
#include "packages/sdk/core/SdkHost.h"
#include "tests/runtime/RuntimeFixture.h"

namespace mediation_tests {

// A runtime over the shipped content with a store and data folder of its own that survive
// Restart(), the stand-in SDKs on a fixed seed, and the ad handler with no events.
class MediationFixture : public testing_support::RuntimeFixture {
  protected:
    // A power of two, so game time adds up exactly.
    static constexpr float kFrame = 1.0f / 64.0f;

    MediationFixture() : RuntimeFixture(Store::File) { Prepare("{}"); }

    void Restart(std::string_view profile = "{}") {
        RuntimeFixture::Restart();
        Prepare(profile);
    }
    void Prepare(std::string_view profile) {
        game::RegisterAdsMediationTypes(runtime_->Types());
        UseProfile(profile);
    }
    void UseProfile(std::string_view json) {
        auto parsed = sdk::FillProfile::Parse(json, "test profile", Rt().GetLog());
        if (!parsed.Seed()) parsed.SetSeed(1);
        sdk::SdkHost::Of(Rt()).SetProfile(std::move(parsed));
    }

    game::AdFacadeState& Facade() { return runtime_->Process<game::AdFacadeState>(); }
    game::KIROSettings& Settings() { return game::KIROSettings::Instance(*runtime_); }
    game::AdvertisementHandler& Handler() { return game::AdvertisementHandler::GetInstance(*runtime_); }

    // Replaces the events with one of `type` listing `entries` (type, percentage).
    game::AdvertisementEvent& SetEvent(game::AdvertisementEventType type,
                                       std::vector<std::pair<game::AdvertisementType, int>> entries,
                                       int skipCount = 0) {
        game::AdvertisementEvent event;
        event.RawName = std::string(game::AdvertisementEventTypeName(type));
        event.DefinedName = type;
        event.SkipCount = skipCount;
        for (auto [adType, percentage] : entries) {
            game::AdvertisementInfo info;
            info.Type = adType;
            info.RawType = std::string(game::AdvertisementTypeName(adType));
            info.Percentage = percentage;
            event.Advertisements.push_back(info);
        }
        event.RefreshAdvertisementRandomRangeLimits();
        Handler().AdEvents = {event};
        return Handler().AdEvents.front();
    }

    // A facade object configured before it wakes, as a scene builder would.
    game::AdInitializer& AddFacade(const std::string& name = "AdInitializer") {
        engine::SceneObject* object = Rt().ActiveScene().CreateObject(name);
        object->SetActive(false);
        auto* facade = object->AddComponent<game::AdInitializer>();
        facade->GameplaySettings = [] { return game::GameplayPacing{1, 30, 12}; };
        object->SetActive(true);
        return *facade;
    }

    void RunFrames(int frames, float delta = kFrame) {
        for (int i = 0; i < frames; ++i) runtime_->Frame(delta);
    }
    // Runs `seconds` of game time at time scale 1 in frames of 0.25 s.
    void RunGameSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 4.0f + 0.5f), 0.25f); }

    int Count(const std::string& message) const {
        int n = 0;
        for (const auto& e : runtime_->CaptureLog().Entries()) n += e.message == message ? 1 : 0;
        return n;
    }
    int CountStartingWith(const std::string& prefix) const {
        int n = 0;
        for (const auto& e : runtime_->CaptureLog().Entries()) n += e.message.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // The log lines starting with `prefix`, with the prefix cut off, in order.
    std::vector<std::string> LinesAfter(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : runtime_->CaptureLog().Entries())
            if (e.message.rfind(prefix, 0) == 0) out.push_back(e.message.substr(prefix.size()));
        return out;
    }
    void ClearLog() { runtime_->CaptureLog().Clear(); }
};

}  // namespace mediation_tests
