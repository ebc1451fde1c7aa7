#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/style/KIROUIStyle.h"

namespace engine {
class Runtime;
}

namespace game {

// Every style the application has and which one is selected: the settings asset "KIRO UI Styling
// Database" (type "KIROUIStyleDatabase", field "selectedStyleIndex"), loaded once per runtime.
class KIROUIStyleDatabase {
  public:
    static constexpr const char* styleAssetName = "KIRO UI Styling Database";
    static constexpr const char* styleAbsolutePath = "KIROAds/KIROAdsEditorUI/KIROUIStyle/Resources";
    static constexpr const char* styleResourcesRelativePath = "";
    static constexpr const char* styleExtension = ".asset";

    explicit KIROUIStyleDatabase(engine::Runtime& runtime) : runtime_(runtime) {}

    int selectedStyleIndex = 0;
    std::vector<std::string> AllFileNamesOnlyInDirectory;
    std::vector<std::shared_ptr<KIROUIStyle>> allstyles;

    // Loads the database on first use ("Loading Style Asset KIRO UI Styling Database", then "Not
    // Null KIRO UI Styling Database", or "Creating Arrays 2" and an empty one when it is missing).
    static KIROUIStyleDatabase& Instance(engine::Runtime& runtime);

    // Reloads every "KIROUIStyle" asset of the resources, in resource-name order; the selected index
    // stays as it was.
    void RefreshDatabase();
    std::vector<std::shared_ptr<KIROUIStyle>>& GetAllStyles() { return allstyles; }
    std::vector<std::string> GetAllFileNamesOnlyInDirectory() const { return AllFileNamesOnlyInDirectory; }
    int GetSelectedStyleIndex() const { return selectedStyleIndex; }
    // Not checked: an index outside the styles selects none, and the empty style is used.
    void SetSelectedStyleIndex(int index) { selectedStyleIndex = index; }
    // The first style of that name; no match leaves the selection as it was.
    void SetSelectedStyleIndexWithStyleName(const std::string& name);
    // nullptr when the index is outside the loaded styles.
    std::shared_ptr<KIROUIStyle> GetSelectedStyle() const;
    void ApplySelectedKIROUIStyle();
    std::filesystem::path GetStylesDirectoryFullPath() const;
    void DirtyEditor() {}

  private:
    engine::Runtime& runtime_;
};

}  // namespace game
