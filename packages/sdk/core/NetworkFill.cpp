/*
 * Tells whether a unit pays a reward: a listed name must match exactly, case included, while
 * "reward" may appear anywhere in the name, in any case.
 */
#include "packages/sdk/core/NetworkFill.h"

#include <algorithm>
#include <cctype>

namespace sdk {

bool NetworkFill::IsRewardedUnit(std::string_view unit) const {
    if (std::find(rewardedUnits.begin(), rewardedUnits.end(), unit) != rewardedUnits.end()) return true;
    std::string lower(unit);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("reward") != std::string::npos;
}

}  // namespace sdk
