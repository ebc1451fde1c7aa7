// Feeds arbitrary bytes to the ad settings file reader and the brand file reader as a downloaded
// file would reach them: parsed, applied, stored as the local copy and logged.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/Files.h"
#include "fuzz/FuzzSupport.h"
#include "game/ads/config/AdSettingsDocument.h"
#include "game/ads/config/AdXml.h"
#include "game/ads/config/AdvertisementHandler.h"
#include "game/ads/config/BrandDocument.h"
#include "game/ads/settings/KIROSettings.h"

namespace {

struct AdScratch : fuzz::Scratch {
    AdScratch() : fuzz::Scratch("ad-settings") {
        game::KIROSettings::Instance(*runtime).ANDROID_PACKAGE = "com.example.fuzz";
        handler = &game::AdvertisementHandler::GetInstance(*runtime);
        local = handler->GetAdSettingsPersistanceSotorageLocalFilePath();
    }
    game::AdvertisementHandler* handler = nullptr;
    std::string local;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fuzz::Require;
    static AdScratch scratch;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;

    // The whole path of a download: refused files change neither the tables nor the local copy.
    std::string before;
    std::optional<std::string> stored = engine::ReadRegularFile(scratch.local, 1 << 24, error);
    if (stored) before = *stored;
    const bool accepted = game::AdSettingsDocument::Read(text, error).has_value();
    Require(scratch.handler->ReadFileFromXMLData(text) == accepted);
    stored = engine::ReadRegularFile(scratch.local, 1 << 24, error);
    Require(stored.has_value() || before.empty());
    Require((stored ? *stored : std::string()) == (accepted ? text : before));

    if (accepted) {
        // What the ad choice relies on after any accepted file.
        Require(!scratch.handler->FailureStack.empty());
        for (const game::AdvertisementEvent& event : scratch.handler->AdEvents) {
            Require(!event.Advertisements.empty());
            int32_t previous = 0;
            for (const game::AdvertisementInfo& info : event.Advertisements) {
                Require(info.RandomRangeStart == previous && info.RandomRangeEnd >= info.RandomRangeStart);
                previous = info.RandomRangeEnd;
            }
            Require(event.MaximumPercentage == previous);
        }
    }

    if (std::optional<game::BrandDocument> brands = game::BrandDocument::Read(text, error)) {
        const std::string name = brands->Brands.empty() ? std::string() : brands->Brands.front().Name;
        scratch.handler->ApplyBrand(*brands, name);
    }
    Require(scratch.handler->ReadBrandFileFromXMLData(text, "Velmora") ||
            !game::BrandDocument::Read(text, error));
    return 0;
}
