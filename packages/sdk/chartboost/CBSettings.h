#pragma once

#include <string>

namespace sdk::chartboost {

// The Android app id and signature Chartboost starts its session with; set them before
// Chartboost::Create. Kept per runtime.
class CBSettings {
public:
    static void setAppId(const std::string& appId);
    static void setAppSignature(const std::string& appSignature);
    static std::string getAppId();
    static std::string getAppSignature();
};

}  // namespace sdk::chartboost
