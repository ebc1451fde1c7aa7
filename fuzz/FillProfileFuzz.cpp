// Feeds arbitrary bytes to the SDK stand-ins' fill profile reader: it must only warn, and whatever it
// keeps must be a usable profile (rates from 0 to 1, latencies that are not negative).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log/Log.h"
#include "fuzz/FuzzSupport.h"
#include "packages/sdk/core/FillProfile.h"

namespace {

void RequireUsable(const sdk::NetworkFill& fill) {
    using fuzz::Require;
    for (double rate : {fill.fillRate, fill.networkErrorRate, fill.initFailureRate, fill.displayFailureRate,
                        fill.skipRate})
        Require(std::isfinite(rate) && rate >= 0.0 && rate <= 1.0);
    for (double seconds : {fill.loadLatencyMin, fill.loadLatencyMax, fill.initLatency, fill.showDuration,
                           fill.bannerRetry})
        Require(std::isfinite(seconds) && seconds >= 0.0);
    Require(fill.loadLatencyMin <= fill.loadLatencyMax);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Log log = [] {
        engine::Log made;
        made.AddSink(std::make_shared<fuzz::CheckedLogSink>());
        return made;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const sdk::FillProfile profile = sdk::FillProfile::Parse(text, "fuzz input", log);
    RequireUsable(profile.Defaults());
    for (const std::string& network : sdk::FillProfile::NetworkIds()) RequireUsable(profile.For(network));
    return 0;
}
