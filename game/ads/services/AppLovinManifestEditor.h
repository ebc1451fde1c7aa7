#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace engine {
class Runtime;
}

namespace game {

// Support for the AppLovin MAX SDK key in the Android manifest. In the running game only
// GetSelectedBrandAppLovinID matters; the manifest itself is written by the build, not here.
class AppLovinManifestEditor {
  public:
    // The manifest meta-data entry that carries the SDK key.
    static constexpr const char* appLovinMetaTagName = "applovin.sdk.key";
    static constexpr const char* AndroindManifestPath = "AppLovinSdk/Plugins/Android/AndroidManifest.xml";

    // The selected brand's SDK key. A secret: show it, never log it.
    static std::string GetSelectedBrandAppLovinID(engine::Runtime& runtime);
    // Nothing to generate in the running game.
    static void GenerateManifest() {}
    // The running game has nothing to fix.
    static bool CheckAndFixManifest() { return true; }
    // The first child node of `parent` named `name`; empty when none.
    static pugi::xml_node FindChildNode(pugi::xml_node parent, std::string_view name);
    // The first child element of `parent` named `name` whose attribute `attributeName` in the namespace
    // bound to `ns` (e.g. "http://schemas.android.com/apk/res/android") has `value`; empty when none.
    static pugi::xml_node FindElementWithAndroidName(std::string_view name, std::string_view attributeName,
                                                     std::string_view ns, std::string_view value,
                                                     pugi::xml_node parent);
};

}  // namespace game
