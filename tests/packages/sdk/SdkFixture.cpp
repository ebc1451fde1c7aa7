/*
 * Owns the runtime that SDK tests run in and moves its time forward in fixed frames. Rt creates
 * the runtime on first use, so a test can write files or set variables before touching it.
 * Handlers append to reports_ with the current frame number, and the query methods read that list
 * back with the prefix removed.
 */
#include "tests/packages/sdk/SdkFixture.h"

#include <cstdlib>
#include <fstream>

#include "packages/sdk/core/FillProfile.h"
#include "tests/runtime/RuntimeFixture.h"

namespace sdk_tests {

SdkFixture::SdkFixture() {
    unsetenv(sdk::FillProfile::kProfileVariable);
    unsetenv(sdk::FillProfile::kSeedVariable);
}

SdkFixture::~SdkFixture() {
    runtime_.reset();
    unsetenv(sdk::FillProfile::kProfileVariable);
    unsetenv(sdk::FillProfile::kSeedVariable);
}

void SdkFixture::StartRuntime() {
    // The old runtime is destroyed before the new one is built, so the two never exist together.
    // The frame count restarts, but reports_ is kept; tests that restart clear it themselves.
    runtime_.reset();
    runtime_ = std::make_unique<engine::Runtime>(testing_support::TestRuntimeOptions(data_.Path()));
    frame_ = 0;
}

engine::Runtime& SdkFixture::Rt() {
    if (!runtime_) StartRuntime();
    return *runtime_;
}

sdk::SdkHost& SdkFixture::Host() {
    return sdk::SdkHost::Of(Rt());
}

void SdkFixture::UseProfile(std::string_view json) {
    auto profile = sdk::FillProfile::Parse(json, "test profile", Rt().GetLog());
    // A fixed seed makes random latencies and outcomes repeat from run to run.
    if (!profile.Seed()) profile.SetSeed(1);
    Host().SetProfile(std::move(profile));
}

void SdkFixture::WriteProfileFile(std::string_view json) const {
    std::ofstream(data_ / sdk::FillProfile::kFileName) << json;
}

void SdkFixture::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        ++frame_;
        Rt().Frame(kFrame);
    }
}

void SdkFixture::RunSeconds(double seconds) {
    // Rounds to the nearest whole frame, with a minimum of one: 0.25 s gives 16 frames and 0.001 s
    // gives 1.
    int frames = static_cast<int>(seconds / kFrame + 0.5);
    RunFrames(frames < 1 ? 1 : frames);
}

std::vector<std::string> SdkFixture::Reports() const {
    std::vector<std::string> out;
    // The first ": " always ends the frame prefix, so "12: a: b" becomes "a: b".
    for (const auto& r : reports_) out.push_back(r.substr(r.find(": ") + 2));
    return out;
}

bool SdkFixture::Saw(const std::string& text) const {
    return Count(text) > 0;
}

int SdkFixture::Count(const std::string& text) const {
    int n = 0;
    for (const auto& r : Reports()) n += r == text ? 1 : 0;
    return n;
}

int SdkFixture::WarningsContaining(std::string_view fragment) const {
    int n = 0;
    for (const auto& e : runtime_->CaptureLog().Entries())
        if (e.level == engine::LogLevel::Warning && e.message.find(fragment) != std::string::npos) ++n;
    return n;
}

int SdkFixture::WarningCount() const {
    // An empty fragment is found in every message, so this counts all warnings.
    return WarningsContaining("");
}

}  // namespace sdk_tests
