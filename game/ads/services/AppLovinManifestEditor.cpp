/*
 * Looks up the selected brand's SDK key and searches manifest XML for elements by name and
 * namespaced attribute. The attribute search first finds which prefix the document binds to the
 * namespace, so it does not depend on the prefix being "android".
 */
#include "game/ads/services/AppLovinManifestEditor.h"

#include "engine/core/Runtime.h"
#include "game/ads/settings/AdFacadeState.h"

namespace game {

namespace {

// The prefix bound to `ns` where `node` stands: "android" for xmlns:android="ns", "" for a default
// namespace; nullopt when no ancestor binds it.
std::optional<std::string> PrefixOf(pugi::xml_node node, std::string_view ns) {
    // Starts at the node itself and climbs, so the nearest binding is found first.
    for (pugi::xml_node n = node; n; n = n.parent()) {
        for (pugi::xml_attribute a : n.attributes()) {
            const std::string_view name = a.name();
            if (a.value() != ns) continue;
            if (name == "xmlns") return std::string();
            // The text "xmlns:" is six characters long, so "xmlns:android" yields "android".
            if (name.rfind("xmlns:", 0) == 0) return std::string(name.substr(6));
        }
    }
    return std::nullopt;
}

}  // namespace

std::string AppLovinManifestEditor::GetSelectedBrandAppLovinID(engine::Runtime& runtime) {
    return runtime.Process<AdFacadeState>().SelectedBrand().AppLovinAppID;
}

pugi::xml_node AppLovinManifestEditor::FindChildNode(pugi::xml_node parent, std::string_view name) {
    for (pugi::xml_node child : parent.children())
        if (name == child.name()) return child;
    // An empty node tests as false, which is how callers detect that nothing matched.
    return {};
}

pugi::xml_node AppLovinManifestEditor::FindElementWithAndroidName(std::string_view name,
                                                                  std::string_view attributeName,
                                                                  std::string_view ns, std::string_view value,
                                                                  pugi::xml_node parent) {
    for (pugi::xml_node child : parent.children()) {
        if (child.type() != pugi::node_element || name != child.name()) continue;
        const std::optional<std::string> prefix = PrefixOf(child, ns);
        if (!prefix) continue;
        // With prefix "android" and attribute "name" this gives "android:name".
        const std::string qualified = prefix->empty() ? std::string(attributeName) : *prefix + ":" + std::string(attributeName);
        // pugixml returns "" as the value of a missing attribute, so the second test keeps an
        // empty `value` from matching an element that lacks the attribute.
        if (value == child.attribute(qualified.c_str()).value() && child.attribute(qualified.c_str())) return child;
    }
    return {};
}

}  // namespace game
