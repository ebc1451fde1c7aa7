/*
 * Passes the app id and signature through to the current runtime's ChartboostStandIn; Start checks
 * both as it begins, so a value set after that matters only to a later start.
 */
#include "packages/sdk/chartboost/CBSettings.h"

#include "packages/sdk/chartboost/ChartboostStandIn.h"

namespace sdk::chartboost {

void CBSettings::setAppId(const std::string& appId) {
    ChartboostStandIn::Current("CBSettings::setAppId").SetAppId(appId);
}

void CBSettings::setAppSignature(const std::string& appSignature) {
    ChartboostStandIn::Current("CBSettings::setAppSignature").SetAppSignature(appSignature);
}

std::string CBSettings::getAppId() {
    return ChartboostStandIn::Current("CBSettings::getAppId").AppId();
}

std::string CBSettings::getAppSignature() {
    return ChartboostStandIn::Current("CBSettings::getAppSignature").AppSignature();
}

}  // namespace sdk::chartboost
