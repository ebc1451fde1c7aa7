#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/Routine.h"
#include "engine/net/WebRequestOptions.h"
#include "game/ads/config/AdSettingsDocument.h"
#include "game/ads/config/AdvertisementEvent.h"
#include "game/ads/config/AdvertisementEventType.h"
#include "game/ads/config/AdvertisementType.h"
#include "game/ads/config/BrandDocument.h"

namespace engine {
class Behaviour;
class Runtime;
}  // namespace engine

namespace game {

// Reads the ad settings file and the brand file. At creation it applies the local copy kept in the
// persistent data folder (else the asset copy, which then becomes the local copy; else it stores the
// built-in document for the next run). At start-up it downloads the server's file for this
// application (else the brand's default file), applies it and keeps it as the new local copy, then
// downloads the brand file and applies the brand. Values go into AdEvents and FailureStack, into the
// publisher settings asset (KIROSettings) and into the facade's AdFacadeState. Every step is logged.
//
// A file is checked in full before any of it is applied (AdSettingsDocument): a refused file
// changes nothing, is not stored, and is logged as an error. No download, file or network fault
// stops start-up. Main thread only.
class AdvertisementHandler {
  public:
    // Largest ad settings or brand file read from the disk or the network.
    static constexpr size_t kMaxFileBytes = 2u * 1024u * 1024u;

    // Kept in runtime.Process<State>(): the single handler of the process, empty until first use.
    struct State {
        std::unique_ptr<AdvertisementHandler> instance;
    };

    // Called as the start-up chain reaches each point; either may be empty.
    struct StartupHooks {
        // The ad settings download is over, whatever its outcome.
        std::function<void()> AdFileDidLoaded;
        // The brand download is over, whatever its outcome.
        std::function<void()> InitializeAndLoadAllAds;
    };

    // The persistent data folder, taken when the handler is created.
    std::string PersistanceStoragePath;
    // One per `Advertisement` of the document in force, in document order.
    std::vector<AdvertisementEvent> AdEvents;
    // The order in which networks are tried after a failure.
    std::vector<AdvertisementType> FailureStack;
    // The brand named by the document in force; "" when it names none.
    std::string ApplicationBrandNameSTR;

    // The current runtime's handler, created on first use. Needs a current runtime.
    static AdvertisementHandler& GetInstance();
    static AdvertisementHandler& GetInstance(engine::Runtime& runtime);

    // Runs the creation steps: reads and applies the local copy (or its fallbacks). Use GetInstance;
    // a second handler on one runtime would apply its files over the first one's values.
    explicit AdvertisementHandler(engine::Runtime& runtime);
    AdvertisementHandler(const AdvertisementHandler&) = delete;
    AdvertisementHandler& operator=(const AdvertisementHandler&) = delete;

    // The whole start-up download chain, run on `runner` (destroying it stops the chain and
    // cancels its request): creates the handler if needed, downloads and applies the ad settings
    // file, calls hooks.AdFileDidLoaded, downloads and applies the brand named by the document in
    // force, calls hooks.InitializeAndLoadAllAds. Awaiting the handle waits for all of it. Both hooks
    // run whatever the downloads gave. Call once per process.
    static engine::RoutineHandle LoadSettings(engine::Behaviour& runner, StartupHooks hooks);

    // The ad settings download on its own; `adFileDidLoaded` (may be empty) runs at its end.
    engine::Routine LoadAdvertisementSettingsOnline(std::function<void()> adFileDidLoaded);
    // The brand download on its own; `initializeAndLoadAllAds` (may be empty) runs at its end.
    engine::Routine GetBrandDetailOnline(std::string brandName,
                                         std::function<void()> initializeAndLoadAllAds);

    // Check, then apply a parsed document. False, with an error logged and nothing changed, for a
    // refused document.
    bool LoadAdsSettingsFromXMLDocument(const pugi::xml_document& document);
    bool LoadBrandSettingsFromXMLDocument(const pugi::xml_document& document, const std::string& brandName);
    // Parses, checks and applies `text`, then stores it as the local copy. False, with an error
    // logged, when the text is refused (nothing applied or stored) or cannot be stored (applied).
    bool ReadFileFromXMLData(const std::string& text);
    // Parses, checks and applies a brand file text for `brandName`.
    bool ReadBrandFileFromXMLData(const std::string& text, const std::string& brandName);
    // Stores `text` unchanged as the local copy, replacing the old one atomically. False, with an
    // error logged and the old copy kept, when it cannot be written or ANDROID_PACKAGE is no plain
    // package name.
    bool ReplaceLocalXMLFileWithFileData(const std::string& text);

    // Applies a checked document, step by step with its log lines. A dialogue flag it sets stays
    // set when a later document lacks that dialogue.
    void Apply(const AdSettingsDocument& document);
    // Applies every `Brand` of the document named exactly `brandName` into the selected brand and
    // the settings asset's brand.
    void ApplyBrand(const BrandDocument& document, const std::string& brandName);

    // PersistanceStoragePath + "/" + ANDROID_PACKAGE + ".xml".
    std::string GetAdSettingsPersistanceSotorageLocalFilePath() const;
    // The asset copy shipped with the game: the resource "KIROAds/ManualXML/" + ANDROID_PACKAGE +
    // ".xml" under the content's resources folder.
    std::string GetAdSettingsAssetsFilePath() const;
    // The built-in document, stored as the local copy when no other file can be read.
    static std::string GetFileXMLData();

    // The first event of AdEvents, in document order, of `type`; null when there is none. The
    // pointer is a borrow until the next document is applied.
    const AdvertisementEvent* GetAdvertisementEventWithType(AdvertisementEventType type) const;
    // True when the event of `type` exists and lists IconAd.
    bool TestExistanceIconAdAtAdEvent(AdvertisementEventType type) const;
    // The ad type the event of `type` shows now (its GetRandomAdTypeShownThisTime); NONE, with a
    // log line, when the document in force has no such event.
    AdvertisementType GetAdTypeToShowAtAdEvent(AdvertisementEventType type);
    // Draws once for every event, discarding the results; a diagnostic that moves skip counters.
    void ShowAllAds();

    // Names as the file writes them, without regard to case; an unknown event name gives Default,
    // an unknown ad type name gives Admob.
    static AdvertisementEventType GetAdEventType(std::string_view name);
    static AdvertisementType GetAdType(std::string_view name);

    // The attribute `attributeName` of the first node; "" for an empty list.
    static std::string GetNamedTagFromNodeList(const std::vector<pugi::xml_node>& nodes,
                                               const char* attributeName);
    // The inner text of the `Value` child of the first `AdvertisementIDName` child of `parent`
    // whose `Name` is `key`; nullopt (not "") when none matches.
    static std::optional<std::string> GetValueFromInnerNode(pugi::xml_node parent, std::string_view key);
    // The number of children of `parent` named `AdvertisementType`.
    static int GetAdvertisementTypeNodesCountInNodes(pugi::xml_node parent);

    // ANDROID_PACKAGE names files: only letters, digits, '.', '_' and '-' are taken, without "..",
    // a leading '.', or more than 255 characters.
    static bool IsPlainPackageName(std::string_view name);

    // Options of both downloads: by default a 2 MiB body cap and the engine's timeouts.
    const engine::WebRequestOptions& DownloadOptions() const { return downloadOptions_; }
    void SetDownloadOptions(engine::WebRequestOptions options) { downloadOptions_ = std::move(options); }

  private:
    engine::Routine Startup(engine::Behaviour& runner, StartupHooks hooks);
    // Reads and checks a file; nullopt with the reason in `why`.
    std::optional<AdSettingsDocument> LoadCheckedFile(const std::string& path, std::string& text,
                                                      std::string& why);
    // ANDROID_PACKAGE when it may name a file; otherwise logs why not and gives nullopt.
    std::optional<std::string> PackageForFiles(std::string_view purpose) const;
    void LogDownloadedAdSettings(const std::string& text) const;
    void LogDownloadedBrandFile(const std::string& text) const;

    engine::Runtime& runtime_;
    engine::WebRequestOptions downloadOptions_;
};

}  // namespace game
