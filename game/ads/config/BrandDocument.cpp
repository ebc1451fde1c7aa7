/*
 * Turns the brand XML into plain structs in two stages: Read parses the text, and FromXml, which
 * also takes an already parsed document, copies the values. SecretsIn works on the parsed document
 * alone, so keys can be collected even when FromXml refuses it.
 */
#include "game/ads/config/BrandDocument.h"

#include "game/ads/config/AdXml.h"

namespace game {

std::optional<BrandDocument> BrandDocument::Read(std::string_view text, std::string& error) {
    pugi::xml_document document;
    if (!ParseAdXml(text, document, error)) return std::nullopt;
    return FromXml(document, error);
}

std::optional<BrandDocument> BrandDocument::FromXml(const pugi::xml_document& document, std::string& error) {
    // pugixml keeps a DOCTYPE as a child of the document, and only when parsed with parse_doctype.
    for (pugi::xml_node child : document.children()) {
        if (child.type() == pugi::node_doctype) {
            error = "the document has a DOCTYPE, which these files never carry";
            return std::nullopt;
        }
    }
    BrandDocument out;
    pugi::xml_node brands = FirstDescendant(document, "Brands");
    for (pugi::xml_node node : brands.children("Brand")) {
        // A null pugixml node or attribute yields "", so missing elements need no test.
        const auto value = [&](const char* name) {
            return std::string(FirstDescendant(node, name).attribute("Value").value());
        };
        Brand brand;
        brand.Name = node.attribute("Name").value();
        brand.MoreAppURL_Android = value("MoreAppURL_Android");
        brand.MoreAppsURL_iOS = value("MoreAppsURL_iOS");
        brand.FB_URL = value("FB_URL");
        brand.Twitter_URL = value("Twitter_URL");
        brand.GPlus_URL = value("GPlus_URL");
        brand.Instagram_URL = value("Instagram_URL");
        brand.Youtube_URL = value("Youtube_URL");
        brand.AppLovinAppID = value("AppLovinAppID");
        out.Brands.push_back(std::move(brand));
    }
    return out;
}

std::vector<std::string> BrandDocument::SecretsIn(const pugi::xml_document& document) {
    std::vector<std::string> secrets;
    // Searches the whole document; empty and repeated values are kept.
    for (pugi::xml_node key : ElementsByTagName(document, "AppLovinAppID"))
        secrets.emplace_back(key.attribute("Value").value());
    return secrets;
}

}  // namespace game
