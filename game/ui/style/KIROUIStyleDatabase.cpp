/*
 * Restores the saved style index, fills the style list from the JSON resources and hands the
 * chosen style to KIROUIStyle. Instance reads only the index; the styles themselves come from
 * RefreshDatabase, so selecting by name or applying makes sense after it has run. Selecting
 * changes just the index, and ApplySelectedKIROUIStyle must follow for the choice to reach
 * KIROUIStyle.
 */
#include "game/ui/style/KIROUIStyleDatabase.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "game/ui/style/KIROUIStyleReader.h"

namespace game {

namespace {

// A null pointer means "not loaded yet". The holder can be created without arguments, which the
// database cannot, as its constructor needs the runtime.
struct LoadedDatabase {
    std::unique_ptr<KIROUIStyleDatabase> database;
};

}  // namespace

KIROUIStyleDatabase& KIROUIStyleDatabase::Instance(engine::Runtime& runtime) {
    LoadedDatabase& loaded = runtime.Process<LoadedDatabase>();
    if (loaded.database) return *loaded.database;
    const std::string name = std::string(styleResourcesRelativePath) + styleAssetName;
    auto asset = runtime.GetAssets().LoadSettingsAsset(name, "KIROUIStyleDatabase");
    runtime.GetLog().Info("Loading Style Asset " + name);
    loaded.database = std::make_unique<KIROUIStyleDatabase>(runtime);
    if (!asset) {
        runtime.GetLog().Info("Creating Arrays 2");
    } else {
        runtime.GetLog().Info("Not Null KIRO UI Styling Database");
        // Only a JSON integer is taken: 1.0 or "1" leaves the index at 0.
        if (auto it = asset->find("selectedStyleIndex"); it != asset->end() && it->is_number_integer())
            loaded.database->selectedStyleIndex = it->get<int>();
    }
    return *loaded.database;
}

void KIROUIStyleDatabase::RefreshDatabase() {
    // Both lists are emptied and refilled together, so entry i of one names entry i of the other.
    AllFileNamesOnlyInDirectory.clear();
    allstyles.clear();
    for (const std::string& resource : runtime_.GetAssets().ResourceNames(".json")) {
        // The resources hold other settings assets and data tables too: those are passed over quietly,
        // and only a style (or a file too broken to tell) goes to the reader that warns.
        if (const auto text = runtime_.GetAssets().LoadText(resource)) {
            // The last argument turns exceptions off: broken text gives a discarded value instead
            // of a throw.
            const nlohmann::json peek = nlohmann::json::parse(*text, nullptr, false);
            if (!peek.is_discarded()) {
                const auto type = peek.is_object() ? peek.find("type") : peek.end();
                if (type == peek.end() || !type->is_string() || type->get_ref<const std::string&>() != "KIROUIStyle")
                    continue;
            }
        }
        auto asset = runtime_.GetAssets().LoadSettingsAsset(resource, "KIROUIStyle");
        if (!asset) continue;
        const size_t slash = resource.rfind('/');
        auto style = std::make_shared<KIROUIStyle>(
            runtime_, slash == std::string::npos ? resource : resource.substr(slash + 1));
        ReadStyle(*asset, *style, runtime_.GetLog());
        // The name is taken first, because the move below leaves `style` null.
        AllFileNamesOnlyInDirectory.push_back(style->Name());
        allstyles.push_back(std::move(style));
    }
}

void KIROUIStyleDatabase::SetSelectedStyleIndexWithStyleName(const std::string& name) {
    for (size_t i = 0; i < allstyles.size(); ++i)
        if (allstyles[i] && allstyles[i]->Name() == name) {
            selectedStyleIndex = static_cast<int>(i);
            return;
        }
}

std::shared_ptr<KIROUIStyle> KIROUIStyleDatabase::GetSelectedStyle() const {
    // With three styles, 0 to 2 pass; with none loaded, even the default 0 gives nullptr.
    if (selectedStyleIndex < 0 || selectedStyleIndex >= static_cast<int>(allstyles.size())) return nullptr;
    return allstyles[selectedStyleIndex];
}

void KIROUIStyleDatabase::ApplySelectedKIROUIStyle() {
    KIROUIStyle::SetInstance(runtime_, GetSelectedStyle());
}

std::filesystem::path KIROUIStyleDatabase::GetStylesDirectoryFullPath() const {
    return runtime_.Paths().DataFolder() / styleAbsolutePath;
}

}  // namespace game
