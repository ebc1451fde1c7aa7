#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace game {

// The content of the brand file "ApplicationBrands.xml": the `Brand` elements of its first
// `Brands` element, in document order. Refused only when it is not well-formed or carries a
// DOCTYPE; every value is text.
class BrandDocument {
  public:
    struct Brand {
        std::string Name;
        // Each the `Value` of the first element of that name inside the `Brand`; "" when missing.
        std::string MoreAppURL_Android;
        std::string MoreAppsURL_iOS;
        std::string FB_URL;
        std::string Twitter_URL;
        std::string GPlus_URL;
        std::string Instagram_URL;
        std::string Youtube_URL;
        std::string AppLovinAppID;
    };
    std::vector<Brand> Brands;

    // Parses; nullopt with the reason in `error` for a refused file.
    static std::optional<BrandDocument> Read(std::string_view text, std::string& error);
    static std::optional<BrandDocument> FromXml(const pugi::xml_document& document, std::string& error);

    // Values in a parsed file that must not reach the log (every AppLovin SDK key).
    static std::vector<std::string> SecretsIn(const pugi::xml_document& document);
};

}  // namespace game
