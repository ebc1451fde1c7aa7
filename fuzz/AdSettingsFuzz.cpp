// Feeds arbitrary bytes to the ad settings file reader and the brand file reader, and applies
// whatever they accept on a scratch runtime, as a downloaded file would be.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/core/Runtime.h"
#include "game/ads/config/AdSettingsDocument.h"
#include "game/ads/config/AdXml.h"
#include "game/ads/config/AdvertisementHandler.h"
#include "game/ads/config/BrandDocument.h"

namespace {

// One runtime for the whole run: making one per input would spend the time on SQLite and scenes.
// It has no log sinks, so the log lines cost only their formatting.
struct Scratch {
    Scratch() {
        folder =
            std::filesystem::temp_directory_path() / ("dd-fuzz-ad-settings-" + std::to_string(::getpid()));
        engine::RuntimeOptions options;
        options.contentDir = folder / "content";
        options.persistentDataDir = folder / "data";
        options.inMemoryStore = true;
        runtime = std::make_unique<engine::Runtime>(options);
        handler = &game::AdvertisementHandler::GetInstance(*runtime);
    }
    ~Scratch() {
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
    std::unique_ptr<engine::Runtime> runtime;
    game::AdvertisementHandler* handler = nullptr;
};

void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Scratch scratch;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;

    if (std::optional<game::AdSettingsDocument> document = game::AdSettingsDocument::Read(text, error)) {
        scratch.handler->Apply(*document);
        // What the ad choice relies on after any accepted file.
        Require(!scratch.handler->FailureStack.empty());
        Require(scratch.handler->AdEvents.size() == document->Events.size());
        for (const game::AdvertisementEvent& event : scratch.handler->AdEvents) {
            Require(!event.Advertisements.empty());
            int32_t previous = 0;
            for (const game::AdvertisementInfo& info : event.Advertisements) {
                Require(info.RandomRangeStart == previous && info.RandomRangeEnd >= info.RandomRangeStart);
                previous = info.RandomRangeEnd;
            }
            Require(event.MaximumPercentage == previous);
        }
    } else {
        Require(!error.empty());
    }

    if (std::optional<game::BrandDocument> brands = game::BrandDocument::Read(text, error)) {
        const std::string name = brands->Brands.empty() ? std::string() : brands->Brands.front().Name;
        scratch.handler->ApplyBrand(*brands, name);
    }

    // The masking of a downloaded text before it is logged.
    pugi::xml_document xml;
    if (game::ParseAdXml(text, xml, error)) {
        const std::string masked =
            game::MaskSecrets(std::string(text), game::AdSettingsDocument::SecretsIn(xml));
        Require(!masked.empty());
    }
    return 0;
}
