/*
 * Brings the ad settings into force and answers which ad type to show at a game event. The
 * constructor applies an offline document, taken from the local copy, the shipped asset or the
 * built-in text. LoadSettings then starts a routine that downloads the settings file and, after
 * it, the brand file, whose entry is chosen by the brand name in the settings. Each settings text
 * is checked as a whole before Apply spreads it over the event list, KIROSettings and
 * AdFacadeState, so a refused file changes nothing. Text applied from a download is also stored as
 * the local copy for the next run.
 */
#include "game/ads/config/AdvertisementHandler.h"

#include <map>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/net/RequestAwaiter.h"
#include "engine/net/WebRequests.h"
#include "game/ads/config/AdXml.h"
#include "game/ads/config/SettingsFile.h"
#include "game/ads/config/SettingsServer.h"
#include "game/ads/settings/AdFacadeState.h"
#include "game/ads/settings/KIROSettings.h"

namespace game {

namespace {

// This text is stored as the local copy and read back on the next run, so it has to pass the same
// checks as a downloaded file. Only GameComplete carries a SkipCount; the other three events read
// as 0 and each logs a warning in Apply.
constexpr const char* kBuiltInDocument =
    "<Velmora_SERVER>"
    "<Advertisement Name=\"GameComplete\" ><SkipCount>0</SkipCount>"
    "<AdvertisementType Name=\"UnityAd\" ><Percentage>50</Percentage></AdvertisementType>"
    "<AdvertisementType Name=\"Admob\" ><Percentage>50</Percentage></AdvertisementType>"
    "</Advertisement>"
    "<Advertisement Name=\"GameFail\" >"
    "<AdvertisementType Name=\"UnityAd\" ><Percentage>50</Percentage></AdvertisementType>"
    "<AdvertisementType Name=\"Admob\" ><Percentage>50</Percentage></AdvertisementType>"
    "</Advertisement>"
    "<Advertisement Name=\"PlayButtonPress\" >"
    "<AdvertisementType Name=\"Chartboost\" ><Percentage>100</Percentage></AdvertisementType>"
    "</Advertisement>"
    "<Advertisement Name=\"GameplayHome\" >"
    "<AdvertisementType Name=\"UnityAd\" ><Percentage>50</Percentage></AdvertisementType>"
    "<AdvertisementType Name=\"Admob\" ><Percentage>50</Percentage></AdvertisementType>"
    "</Advertisement>"
    "</Velmora_SERVER>";

// The trailing slash is needed, because GetAdSettingsAssetsFilePath appends the file name as plain
// text.
constexpr const char* kAssetFolder = "KIROAds/ManualXML/";

// The order used when the file lists no failure stack. The list is built on first use and shared
// afterwards.
const std::vector<AdvertisementType>& DefaultFailureStack() {
    static const std::vector<AdvertisementType> order = {
        AdvertisementType::Vungle, AdvertisementType::UnityAd, AdvertisementType::AppLovin,
        AdvertisementType::AdColony, AdvertisementType::Admob};
    return order;
}

// Identifiers collected from the file, by key. A key that is absent was not collected (its
// network's element is not in the file); one holding nullopt was missing inside its network's
// element, which clears its setting.
using Collected = std::map<std::string, std::optional<std::string>, std::less<>>;

std::string CollectedText(const Collected& collected, std::string_view key) {
    // The transparent comparison in Collected lets find take a string_view without building a
    // string. An absent key and a key without a value both read as "", which is fine for log lines
    // but too coarse for WriteCollected.
    auto it = collected.find(key);
    return it != collected.end() && it->second ? *it->second : std::string();
}

// Writes the collected value of `key` into `setting` unless it is the empty text or was not
// collected at all; a value missing from its network's element clears the setting.
void WriteCollected(const Collected& collected, std::string_view key, std::string& setting) {
    auto it = collected.find(key);
    if (it == collected.end()) return;
    if (!it->second)
        setting.clear();
    else if (!it->second->empty())
        setting = *it->second;
}

// Logged instead of a downloaded text that cannot be parsed, which could hold anything.
std::string UnparsedTextNote(const std::string& text, const std::string& error) {
    // The reason from ParseAdXml holds only a fixed message, a parser description and an offset,
    // so it quotes nothing from the text.
    return "(" + std::to_string(text.size()) + " bytes that are not shown: " + error + ")";
}

}  // namespace

// Works only while a runtime is current; otherwise it throws. Code that holds a runtime can use
// the other overload.
AdvertisementHandler& AdvertisementHandler::GetInstance() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) throw std::logic_error("AdvertisementHandler::GetInstance needs a runtime");
    return GetInstance(*runtime);
}

// The instance is kept in the runtime's State and built on the first call, which reads the offline
// files and applies them before returning. The constructor must not come back here: the instance
// is not set until it has finished, so a second handler would be started.
AdvertisementHandler& AdvertisementHandler::GetInstance(engine::Runtime& runtime) {
    State& state = runtime.Process<State>();
    if (!state.instance) {
        runtime.GetLog().Info("Creating Ads Handler Instance");
        state.instance = std::make_unique<AdvertisementHandler>(runtime);
    }
    runtime.GetLog().Info("returning instance");
    return *state.instance;
}

AdvertisementHandler::AdvertisementHandler(engine::Runtime& runtime) : runtime_(runtime) {
    engine::Log& log = runtime_.GetLog();
    // Downloads get the same size limit as files read from disk.
    downloadOptions_.maxBodyBytes = kMaxFileBytes;

    log.Info("Advertisement Handler Constructor");
    // Has to be set before the local path is built, which starts with this folder.
    PersistanceStoragePath = runtime_.Paths().PersistentDataFolder().string();
    AdSettingsDocument document;  // empty: no events, default failure order

    // PackageForFiles logs the reason itself, completing its sentence with the text given here.
    if (!PackageForFiles("local or asset copy of the ad settings file; the built-in ad settings apply")) {
        // No file can be named, so the built-in document is the only fallback left; applying it
        // now gives this run the events it would otherwise get on the next one.
        std::string error;
        if (std::optional<AdSettingsDocument> builtIn = AdSettingsDocument::Read(GetFileXMLData(), error))
            document = std::move(*builtIn);
    } else {
        const std::string local = GetAdSettingsPersistanceSotorageLocalFilePath();
        log.Info("Trying to Read Persistance Storage " + local);
        std::string text;
        std::string why;
        // `text` and `why` are shared by both attempts: the first is filled on success, the second
        // holds the reason of the latest failure.
        if (std::optional<AdSettingsDocument> read = LoadCheckedFile(local, text, why)) {
            log.Info("Read File Done");
            document = std::move(*read);
        } else {
            log.Error("No File Found At Persistance Storage... Trying To Save Assets File To Storage");
            log.Info("Local copy not used: " + why);
            const std::string asset = GetAdSettingsAssetsFilePath();
            log.Info("Trying to Read " + asset);
            if (std::optional<AdSettingsDocument> shipped = LoadCheckedFile(asset, text, why)) {
                // The text is stored exactly as it was read, so the next run finds it at the first
                // attempt and no longer needs the asset.
                ReplaceLocalXMLFileWithFileData(text);
                log.Info("Read File Done");
                document = std::move(*shipped);
            } else {
                log.Info("Asset copy not used: " + why);
                log.Error("No File Found At Assets As Well... Trying To Save Hard Coded XML To Storage");
                // It takes effect on the next run; this one starts with no events.
                ReplaceLocalXMLFileWithFileData(GetFileXMLData());
            }
        }
    }

    log.Info("Offline File With Data is :( Still Working");
    // Runs for an empty document too, which is how FailureStack gets its default order when no
    // file could be used.
    Apply(document);
    log.Info("Loading Of All Files Done");
}

// `text` is touched only on success, so a refused file cannot leave its content with the caller.
// `why` is meaningful only when nullopt comes back.
std::optional<AdSettingsDocument> AdvertisementHandler::LoadCheckedFile(const std::string& path,
                                                                        std::string& text, std::string& why) {
    std::optional<std::string> read = SettingsFile::Read(path, kMaxFileBytes, why);
    if (!read) return std::nullopt;
    std::optional<AdSettingsDocument> document = AdSettingsDocument::Read(*read, why);
    if (!document) {
        // At this point `why` holds the reader's reason; the path is put in front so the log tells
        // which copy was refused.
        why = path + " is refused: " + why;
        return std::nullopt;
    }
    // The text may be moved away only after the parse above, which reads from the same string.
    text = std::move(*read);
    return document;
}

// Gives the package name only when it can serve as a file name. `purpose` is the end of the logged
// sentence, so it should read on from "cannot name the".
std::optional<std::string> AdvertisementHandler::PackageForFiles(std::string_view purpose) const {
    std::string package = KIROSettings::Instance(runtime_).ANDROID_PACKAGE;
    if (!KIROSettings::IsSet("ANDROID_PACKAGE", package)) {
        runtime_.GetLog().Error("ANDROID_PACKAGE is not set in the \"KIRO Ids\" settings asset, so it cannot name the " +
                                std::string(purpose));
        return std::nullopt;
    }
    if (IsPlainPackageName(package)) return package;
    runtime_.GetLog().Error("ANDROID_PACKAGE \"" + package +
                            "\" is not a plain package name, so it cannot name the " + std::string(purpose));
    return std::nullopt;
}

// Accepts ASCII letters, digits, dots, underscores and hyphens. Path separators are not among
// them, so the name stays a single path component: "com.example.game" passes, while "a/b", "a..b"
// and ".game" do not.
bool AdvertisementHandler::IsPlainPackageName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name.front() == '.') return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '.' || c == '_' || c == '-';
        if (!allowed) return false;
    }
    return true;
}

// Uses the package name without checking it; the constructor and ReplaceLocalXMLFileWithFileData
// call PackageForFiles first.
std::string AdvertisementHandler::GetAdSettingsPersistanceSotorageLocalFilePath() const {
    return PersistanceStoragePath + "/" + KIROSettings::Instance(runtime_).ANDROID_PACKAGE + ".xml";
}

// The same rule holds here: the package name must have been checked before the path is used.
std::string AdvertisementHandler::GetAdSettingsAssetsFilePath() const {
    return (runtime_.GetAssets().ResourcesFolder() / kAssetFolder).string() +
           KIROSettings::Instance(runtime_).ANDROID_PACKAGE + ".xml";
}

std::string AdvertisementHandler::GetFileXMLData() {
    return kBuiltInDocument;
}

bool AdvertisementHandler::ReplaceLocalXMLFileWithFileData(const std::string& text) {
    // Checked again here because a downloaded default file arrives on this path even when no
    // package name is set. Such a file is applied but not stored.
    if (!PackageForFiles("local copy; the ad settings file is not stored")) return false;
    engine::Log& log = runtime_.GetLog();
    log.Info("File write Start");
    std::string error;
    if (!SettingsFile::WriteAtomically(GetAdSettingsPersistanceSotorageLocalFilePath(), text, error)) {
        log.Error("The ad settings file was not stored, the previous local copy stays: " + error);
        return false;
    }
    log.Info("File written.");
    return true;
}

// False has two meanings: the text was refused and nothing changed, or it was applied and only
// storing it failed. The log tells them apart.
bool AdvertisementHandler::ReadFileFromXMLData(const std::string& text) {
    std::string error;
    std::optional<AdSettingsDocument> document = AdSettingsDocument::Read(text, error);
    if (!document) {
        runtime_.GetLog().Error("Ad settings file refused; nothing of it is applied or stored: " + error);
        return false;
    }
    // Applied before it is stored, so a failed write does not keep the new settings from this run.
    Apply(*document);
    return ReplaceLocalXMLFileWithFileData(text);
}

// Applies an already parsed document and leaves the local copy alone, so its effect does not reach
// the next run through that file.
bool AdvertisementHandler::LoadAdsSettingsFromXMLDocument(const pugi::xml_document& xml) {
    std::string error;
    std::optional<AdSettingsDocument> document = AdSettingsDocument::FromXml(xml, error);
    if (!document) {
        runtime_.GetLog().Error("Ad settings file refused; nothing of it is applied: " + error);
        return false;
    }
    Apply(*document);
    return true;
}

// True means that the file could be read, not that it lists `brandName`; without a match
// ApplyBrand changes nothing. The text is not stored, unlike the ad settings.
bool AdvertisementHandler::ReadBrandFileFromXMLData(const std::string& text, const std::string& brandName) {
    std::string error;
    std::optional<BrandDocument> document = BrandDocument::Read(text, error);
    if (!document) {
        runtime_.GetLog().Error("Brand file refused; the brand in use stays: " + error);
        return false;
    }
    ApplyBrand(*document, brandName);
    return true;
}

bool AdvertisementHandler::LoadBrandSettingsFromXMLDocument(const pugi::xml_document& xml,
                                                            const std::string& brandName) {
    std::string error;
    std::optional<BrandDocument> document = BrandDocument::FromXml(xml, error);
    if (!document) {
        runtime_.GetLog().Error("Brand file refused; the brand in use stays: " + error);
        return false;
    }
    ApplyBrand(*document, brandName);
    return true;
}

// Expects a checked document and has no way to fail. The brand name, the events and the failure
// order are replaced outright. Identifiers, icons, the delay and the dialogues change only where
// the document gives them, so what an earlier document set otherwise remains. The flags that show
// a dialogue are only ever switched on here.
void AdvertisementHandler::Apply(const AdSettingsDocument& document) {
    engine::Log& log = runtime_.GetLog();
    KIROSettings& settings = KIROSettings::Instance(runtime_);
    AdFacadeState& facade = runtime_.Process<AdFacadeState>();

    if (document.HoldsNoSetting)
        log.Warning("The ad settings file holds no ad settings: no interstitial is shown at any event");
    // Written even when empty. Startup later asks for the brand by this name.
    ApplicationBrandNameSTR = document.ApplicationBrandName;
    log.Warning("Brand Name " + ApplicationBrandNameSTR);

    if (document.HasAdvertisementIcons) {
        log.Info("Using Ads From XML");
        // Children are taken in document order, so a later one of the same kind overwrites an
        // earlier one. For icons the whole list is replaced, not extended.
        for (const AdSettingsDocument::IconsChild& child : document.IconsChildren) {
            if (child.kind == AdSettingsDocument::IconsChild::Kind::DelayPerAd) {
                facade.DelayPerIconAd = child.DelayPerAd;
                log.Info("Delay " + FormatFloat(child.DelayPerAd));
            } else {
                facade.Icons = child.Icons;
                for (const IconAd& icon : child.Icons) {
                    log.Info("Icon " + icon.IconURL);
                    log.Info("URL " + icon.PlayStoreURL);
                }
            }
        }
    }

    // Pointers handed out by GetAdvertisementEventWithType point into this vector and are invalid
    // from here on.
    AdEvents.clear();
    AdEvents.reserve(document.Events.size());
    for (const AdSettingsDocument::Event& read : document.Events) {
        AdvertisementEvent event;
        for (const std::string& child : read.ChildNames) log.Info("1" + child);
        event.RawName = read.RawName;
        // A name that matches no event type becomes Default; RawName keeps what the file said.
        event.DefinedName = GetAdEventType(read.RawName);
        if (!read.SkipCountError.empty()) log.Warning(read.SkipCountError);
        event.SkipCount = read.SkipCount;
        log.Info("I Am Event Of Name " + event.RawName + " Skip Count " + std::to_string(event.SkipCount));
        event.Advertisements.reserve(read.Entries.size());
        for (const AdSettingsDocument::Event::Entry& entry : read.Entries) {
            AdvertisementInfo info;
            // An unknown type name becomes Admob and keeps its percentage, so its share of the
            // draw goes there.
            info.Type = GetAdType(entry.RawType);
            info.RawType = entry.RawType;
            info.Percentage = entry.Percentage;
            event.Advertisements.push_back(std::move(info));
        }
        AdEvents.push_back(std::move(event));
    }

    if (document.FailureStackSlots > 0) {
        log.Info("Reading Failure Stack From Online File");
        // Each child of a failure stack takes a slot, but only those named `AdvertisementType`
        // bring a type. With three children of which two are types, the result is those two
        // followed by NONE. The loop relies on there being no more types than slots.
        FailureStack.assign(static_cast<size_t>(document.FailureStackSlots), AdvertisementType::NONE);
        for (size_t i = 0; i < document.FailureStackTypes.size(); ++i)
            FailureStack[i] = GetAdType(document.FailureStackTypes[i]);
    } else {
        FailureStack = DefaultFailureStack();
    }

    log.Info("Trying To Read Ad Ids");
    Collected collected;
    if (document.AdvertisementIDsCount > 0) {
        log.Info("Using Ads From XML");
        for (const AdSettingsDocument::Identifiers& ids : document.Ids) {
            // Each entry lists the full set of keys of its network, so a later element of the same
            // network replaces all of them. A key it lacks becomes missing even if an earlier
            // element had a value.
            for (const auto& [key, value] : ids.Values) collected[key] = value;
            if (ids.Network == "Vungle") {
                log.Info("Setting Vungle App ID VungleAppIDs|" + CollectedText(collected, "VungleAppIDs") +
                         "|");
                log.Info("Setting Vungle App ID VunglePlacementReferenceID |" +
                         CollectedText(collected, "VunglePlacementReferenceID") + "|" +
                         CollectedText(collected, "VunglePlacementReferenceIDBanner") + "|" +
                         CollectedText(collected, "VunglePlacementReferenceIDRewarded") + "|");
            }
        }
    } else {
        log.Info("Using Hard Coded Ads " + std::to_string(document.AdvertisementIDsCount));
    }

    // From here on three cases matter: a network not in the file leaves its settings alone, an
    // empty value does too, and a key missing from its network's element clears the setting.
    WriteCollected(collected, "UnityAds", settings.UNITY_ADS_ANDROID);
    WriteCollected(collected, "AppID", facade.ChartboostAppID);
    // Unlike several other identifiers, the signature is written without a log line.
    WriteCollected(collected, "AppSignature", facade.ChartboostAppSignature);
    log.Info("AdmobAdUnitBannerID " + CollectedText(collected, "AdmobAdUnitBannerID"));
    WriteCollected(collected, "AdmobAdUnitBannerID", settings.AD_UNIT_ID_ANDROID);
    WriteCollected(collected, "AdmobAdUnitInterstetialID", settings.AD_UNIT_ID_INTERSTETIAL_ANDROID);
    WriteCollected(collected, "AdColonyAppID", settings.ADCOLONY_APP_ID_ANDROID);
    WriteCollected(collected, "AdColonyAppZoneID", settings.ADCOLONY_APP_ZONE_ID_ANDROID);
    WriteCollected(collected, "VungleAppIDs", settings.VUNGLE_APP_ID_ANDROID);
    WriteCollected(collected, "VunglePlacementReferenceID", settings.VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID);
    WriteCollected(collected, "VunglePlacementReferenceIDBanner",
                   settings.VUNGLE_PLACEMENT_REFERENCE_BANNER_ID_ANDROID);
    WriteCollected(collected, "VunglePlacementReferenceIDRewarded",
                   settings.VUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_ANDROID);
    WriteCollected(collected, "FlurryAPI", settings.FLURRY_API_ANDROID);
    log.Info(
        "---------------------------------========================================------------------------");
    log.Info("AppLovin IDS");
    log.Info("AppLovinBannerAdUnitID " + CollectedText(collected, "AppLovinBannerAdUnitID"));
    log.Info("AppLovinInterstitialAdUnitID " + CollectedText(collected, "AppLovinInterstitialAdUnitID"));
    log.Info("AppLovinRewardedAdUnitID " + CollectedText(collected, "AppLovinRewardedAdUnitID"));
    WriteCollected(collected, "AppLovinBannerAdUnitID", settings.APPLOVIN_BANNER_ADUNIT_ID_ANDROID);
    WriteCollected(collected, "AppLovinInterstitialAdUnitID",
                   settings.APPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID);
    WriteCollected(collected, "AppLovinRewardedAdUnitID", settings.APPLOVIN_REWARDED_ADUNIT_ID_ANDROID);
    // Without a value in the file the delay already in the settings stays.
    if (document.AdShowDelay) settings.AD_SHOW_DELAY = *document.AdShowDelay;

    if (!document.UpdateDialogues.empty()) {
        log.Info("Using UpdateDialogue From XML");
        for (const AdSettingsDocument::UpdateDialogue& dialogue : document.UpdateDialogues) {
            log.Info(std::string("Update Dialue Values Are ") + (dialogue.Live ? "True" : "False") + " | " +
                     dialogue.VersionText + " | " + dialogue.SkipCountText + " | " + dialogue.TextText);
            // Dialogues that are not live are logged and otherwise ignored. Of several live ones
            // the last wins, since each overwrites the same fields.
            if (!dialogue.Live) continue;
            log.Info("Setting Ad Initializer ");
            facade.ShouldShowUpdateDialogue = true;
            facade.UpdateDialogueSkipCount = dialogue.SkipCount;
            facade.UpdateDialogueText = dialogue.Text;
            facade.UpdateDialogueVersion = dialogue.Version;
        }
    }

    if (document.Information) {
        const AdSettingsDocument::InformationDialogue& dialogue = *document.Information;
        log.Info("Using Information Dialogue From XML");
        log.Info("Information Dialue Values Are " + dialogue.Text);
        log.Info("Will Show Information Dialogue 1" + FormatFloat(dialogue.Version));
        // The flag and the values are set together, so a dialogue switched on here has the text
        // and version of this document.
        facade.ShouldShowInformationDialogue = true;
        facade.InformationDialogueHeading = dialogue.Heading;
        facade.InformationDialogueText = dialogue.Text;
        facade.InformationDialogueVersion = dialogue.Version;
        log.Info("Will Show Information Dialogue 2");
    }

    if (document.Privacy) {
        log.Info("Using Privacy Dialogue From XML");
        log.Info("Privacy Dialue Values Are " + document.Privacy->Text + " | " + document.Privacy->URL);
        facade.ShouldShowPrivacyDialogue = true;
        facade.PrivacyDialogueText = document.Privacy->Text;
        facade.PrivacyDialogueURL = document.Privacy->URL;
    }

    // Has to follow the filling of the entries. Until it runs, MaximumPercentage is 0 and each
    // event answers NONE.
    for (AdvertisementEvent& event : AdEvents) event.RefreshAdvertisementRandomRangeLimits();

    log.Info("Failure Stack Will Be");
    for (AdvertisementType type : FailureStack) log.Info(std::string(AdvertisementTypeName(type)));

    // The Chartboost signature is a secret and stays out of the summary.
    log.Info(settings.UNITY_ADS_ANDROID + " | " + facade.ChartboostAppID + " | " +
             settings.AD_UNIT_ID_ANDROID + " | " + settings.AD_UNIT_ID_INTERSTETIAL_ANDROID + " | " +
             settings.ADCOLONY_APP_ID_ANDROID + " | " + settings.ADCOLONY_APP_ZONE_ID_ANDROID + " | " +
             settings.VUNGLE_APP_ID_ANDROID + " | " + settings.FLURRY_API_ANDROID);
}

// Copies the entry named `brandName` into the selected brand. When none matches, the brand in use
// stays as it is.
void AdvertisementHandler::ApplyBrand(const BrandDocument& document, const std::string& brandName) {
    engine::Log& log = runtime_.GetLog();
    ApplicationBrand& selected = runtime_.Process<AdFacadeState>().SelectedBrand();
    for (const BrandDocument::Brand& brand : document.Brands) {
        // The comparison regards case. The loop does not stop at a match, so when a name is listed
        // twice the later entry is applied over the earlier one.
        if (brand.Name != brandName) continue;
        log.Info("Found Brand");
        selected.BrandName = brandName;
        selected.MoreAppURL_Android = brand.MoreAppURL_Android;
        selected.MoreAppsURL_iOS = brand.MoreAppsURL_iOS;
        selected.FB_URL = brand.FB_URL;
        // An empty Instagram or YouTube link keeps the previous one, while the other fields are
        // overwritten even by an empty value.
        if (!brand.Instagram_URL.empty()) selected.Instagram_URL = brand.Instagram_URL;
        selected.Twitter_URL = brand.Twitter_URL;
        selected.GPlus_URL = brand.GPlus_URL;
        selected.AppLovinAppID = brand.AppLovinAppID;
        log.Info("Youtube Link is " + brand.Youtube_URL);
        if (!brand.Youtube_URL.empty()) selected.Youtube_URL = brand.Youtube_URL;
        // Passed on only after the fields are filled, because the call takes the whole brand.
        KIROSettings::SetApplicationBrand(runtime_, selected);
        // The AppLovin SDK key is a secret and stays out of the log.
        log.Info("Brand Settings From Server | " + selected.MoreAppURL_Android + " | " +
                 selected.MoreAppsURL_iOS + " | " + selected.FB_URL + " | " + selected.Twitter_URL + " | " +
                 selected.GPlus_URL + " | ");
    }
}

engine::RoutineHandle AdvertisementHandler::LoadSettings(engine::Behaviour& runner, StartupHooks hooks) {
    // Getting the instance may build the handler, in which case the offline settings are in force
    // before the first request goes out.
    AdvertisementHandler& handler = GetInstance(runner.GetRuntime());
    return runner.StartRoutine(handler.Startup(runner, std::move(hooks)));
}

// `runner` owns this routine and outlives it, so holding it here is safe.
engine::Routine AdvertisementHandler::Startup(engine::Behaviour& runner, StartupHooks hooks) {
    // Each step is its own statement: GCC 12 mishandles some class temporaries inside co_await.
    engine::Routine settings = LoadAdvertisementSettingsOnline(std::move(hooks.AdFileDidLoaded));
    const engine::RoutineHandle settingsDone = runner.StartRoutine(std::move(settings));
    // The brand step has to wait: ApplicationBrandNameSTR may change while the settings file is
    // applied. A failed download also ends this step, so the brand is still fetched.
    co_await settingsDone;
    // The brand named by the document now in force: the downloaded one, else the local copy.
    engine::Routine brand =
        GetBrandDetailOnline(ApplicationBrandNameSTR, std::move(hooks.InitializeAndLoadAllAds));
    const engine::RoutineHandle brandDone = runner.StartRoutine(std::move(brand));
    co_await brandDone;
}

// Asks for the file of this package and, when that request fails or cannot be made, for the
// default file of the brand.
engine::Routine AdvertisementHandler::LoadAdvertisementSettingsOnline(std::function<void()> adFileDidLoaded) {
    engine::Log& log = runtime_.GetLog();
    SettingsServer& server = runtime_.Process<SettingsServer>();
    engine::WebRequests& web = runtime_.Process<engine::WebRequests>();

    log.Info("Requesting For Online File");
    const std::string package = KIROSettings::Instance(runtime_).ANDROID_PACKAGE;
    std::shared_ptr<engine::WebRequest> request;
    const std::string url = server.AdSettingsFileUrl(package);
    // Without a package name there is no file of this game to ask for: straight to the brand's.
    if (KIROSettings::IsSet("ANDROID_PACKAGE", package)) {
        request = web.GetText(url, downloadOptions_);
        co_await engine::Request(request);
    }
    // `request` is null when no package name is set, so it is tested first.
    if (request && request->Succeeded()) {
        log.Info("Tring To Read From" + url);
        LogDownloadedAdSettings(request->Text());
        // The result is not needed: a refusal is logged inside and the settings in force stay. A
        // file that arrives but is refused does not lead to the default file; only a failed
        // request does.
        ReadFileFromXMLData(request->Text());
    } else {
        // The asset's brand at this moment: the file being replaced may name another one.
        const std::string fallback =
            server.DefaultAdSettingsFileUrl(KIROSettings::Instance(runtime_).Brand.BrandName);
        log.Info("No Ads File With Package Name Found  Trying To Read Default XML File With Path " +
                 fallback);
        request = web.GetText(fallback, downloadOptions_);
        co_await engine::Request(request);
        if (!request->Succeeded()) {
            log.Error("Error Retrieving Server Ads File");
        } else {
            LogDownloadedAdSettings(request->Text());
            // The default file is stored under this game's own package name, so it becomes the
            // local copy read on the next run.
            ReadFileFromXMLData(request->Text());
        }
    }
    // Called after a failed or refused download as well, so it tells that the step is over and not
    // that a file was applied. An empty function would throw when called, hence the test.
    if (adFileDidLoaded) adFileDidLoaded();
}

// Both parameters are taken by value because the routine is suspended during the download and
// references might not live that long. The name also stays fixed if ApplicationBrandNameSTR
// changes meanwhile.
engine::Routine AdvertisementHandler::GetBrandDetailOnline(std::string brandName,
                                                           std::function<void()> initializeAndLoadAllAds) {
    engine::Log& log = runtime_.GetLog();
    SettingsServer& server = runtime_.Process<SettingsServer>();
    engine::WebRequests& web = runtime_.Process<engine::WebRequests>();

    log.Warning("Reading Brand Values Online with brand name " + brandName);
    std::shared_ptr<engine::WebRequest> request = web.GetText(server.BrandFileUrl(), downloadOptions_);
    co_await engine::Request(request);
    if (!request->Succeeded()) {
        log.Warning("Error Reading Brand File Online");
    } else {
        log.Info("Reading Brand Online 4");
        LogDownloadedBrandFile(request->Text());
        ReadBrandFileFromXMLData(request->Text(), brandName);
    }
    // Also called when the brand file could not be fetched or was refused; the brand in use then
    // still applies.
    if (initializeAndLoadAllAds) initializeAndLoadAllAds();
}

// The text is parsed here just to find the values to mask. Only well-formedness and the DOCTYPE
// matter, so a file that the later checks refuse is still logged, with its signatures masked.
void AdvertisementHandler::LogDownloadedAdSettings(const std::string& text) const {
    pugi::xml_document xml;
    std::string error;
    if (!ParseAdXml(text, xml, error))
        runtime_.GetLog().Info(UnparsedTextNote(text, error));
    else
        runtime_.GetLog().Info(MaskSecrets(text, AdSettingsDocument::SecretsIn(xml)));
}

// Works like LogDownloadedAdSettings, with the secrets that BrandDocument names.
void AdvertisementHandler::LogDownloadedBrandFile(const std::string& text) const {
    pugi::xml_document xml;
    std::string error;
    if (!ParseAdXml(text, xml, error))
        runtime_.GetLog().Info(UnparsedTextNote(text, error));
    else
        runtime_.GetLog().Info(MaskSecrets(text, BrandDocument::SecretsIn(xml)));
}

// The first event of the type wins; later ones in the file are not reached. Names the game does
// not know are all filed under Default, so asking for Default can return one of those. The pointer
// holds until the next Apply.
const AdvertisementEvent* AdvertisementHandler::GetAdvertisementEventWithType(
    AdvertisementEventType type) const {
    for (const AdvertisementEvent& event : AdEvents)
        if (event.DefinedName == type) return &event;
    return nullptr;
}

bool AdvertisementHandler::TestExistanceIconAdAtAdEvent(AdvertisementEventType type) const {
    const AdvertisementEvent* event = GetAdvertisementEventWithType(type);
    // An event missing from the file counts as having no icon ad.
    return event && event->TestExistenceOfAdvertisement(AdvertisementType::IconAd);
}

// Not a plain query: each call may advance the event's stored skip counter and consume a random
// number. Ask once per occasion and keep the answer.
AdvertisementType AdvertisementHandler::GetAdTypeToShowAtAdEvent(AdvertisementEventType type) {
    engine::Log& log = runtime_.GetLog();
    const std::string name(AdvertisementEventTypeName(type));
    log.Info("Get Ad Type " + name);
    const AdvertisementEvent* event = GetAdvertisementEventWithType(type);
    if (!event) {
        log.Info("No Ad Event With Type " + name + " Added. Please Ad One(If Required)");
        return AdvertisementType::NONE;
    }
    return event->GetRandomAdTypeShownThisTime(runtime_);
}

// The answers are dropped and no ad is shown from here. What remains are the log lines and the
// advanced skip counters, just as if each event had occurred once.
void AdvertisementHandler::ShowAllAds() {
    for (const AdvertisementEvent& event : AdEvents) event.GetRandomAdTypeShownThisTime(runtime_);
}

AdvertisementEventType AdvertisementHandler::GetAdEventType(std::string_view name) {
    // Starts at 1 because Default is the answer for no match anyway. The loop relies on the values
    // being contiguous and on GameplayExitDialogue being the last, so an event type added behind
    // it needs a new bound.
    for (int value = 1; value <= static_cast<int>(AdvertisementEventType::GameplayExitDialogue); ++value) {
        const auto type = static_cast<AdvertisementEventType>(value);
        if (EqualsIgnoreCase(name, AdvertisementEventTypeName(type))) return type;
    }
    return AdvertisementEventType::Default;
}

AdvertisementType AdvertisementHandler::GetAdType(std::string_view name) {
    // Case does not matter, so "unityad" finds UnityAd. The upper bound is IconAd; a type with a
    // higher value would not be found and would read as Admob.
    for (int value = 0; value <= static_cast<int>(AdvertisementType::IconAd); ++value) {
        const auto type = static_cast<AdvertisementType>(value);
        if (EqualsIgnoreCase(name, AdvertisementTypeName(type))) return type;
    }
    return AdvertisementType::Admob;
}

std::string AdvertisementHandler::GetNamedTagFromNodeList(const std::vector<pugi::xml_node>& nodes,
                                                          const char* attributeName) {
    // Only the first node is looked at. A missing attribute reads as "", because the value of a
    // null pugixml attribute is the empty string.
    return nodes.empty() ? std::string() : std::string(nodes.front().attribute(attributeName).value());
}

// Tells a missing key from an empty one: nullopt when no direct child has that name, "" when the
// child is there but its `Value` is empty or absent. WriteCollected treats the two differently.
// With duplicates the first one counts.
std::optional<std::string> AdvertisementHandler::GetValueFromInnerNode(pugi::xml_node parent,
                                                                       std::string_view key) {
    for (pugi::xml_node name : parent.children("AdvertisementIDName"))
        if (std::string_view(name.attribute("Name").value()) == key) return InnerText(name.child("Value"));
    return std::nullopt;
}

// Counts direct children only; elements of that name deeper down are left out.
int AdvertisementHandler::GetAdvertisementTypeNodesCountInNodes(pugi::xml_node parent) {
    int count = 0;
    for (pugi::xml_node child : parent.children("AdvertisementType")) {
        (void)child;
        ++count;
    }
    return count;
}

}  // namespace game
