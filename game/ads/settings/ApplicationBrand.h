#pragma once

#include <string>

namespace game {

// The publisher brand: its store pages, social links and AppLovin MAX SDK key. Embedded in the
// publisher settings asset, which always holds one; it is never replaced, only its fields are
// overwritten (by the brand file at start-up).
struct ApplicationBrand {
    // Selects "Default_" + BrandName + ".xml" and the brand's entry in the brand file.
    std::string BrandName;
    std::string MoreAppURL_Android;
    std::string MoreAppsURL_iOS;
    std::string FB_URL;
    std::string Twitter_URL;
    std::string Instagram_URL;
    std::string GPlus_URL;
    // The SDK key of the brand's AppLovin MAX account: a secret, never logged.
    std::string AppLovinAppID;
    std::string Youtube_URL;
};

}  // namespace game
