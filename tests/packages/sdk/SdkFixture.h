#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/CaptureLogSink.h"
#include "packages/sdk/core/SdkHost.h"
#include "tests/support/TempDir.h"

namespace sdk_tests {

// A fresh runtime per test over its own temporary persistent data folder, with no profile
// variables set, and a log of what the SDKs reported in which frame.
class SdkFixture : public ::testing::Test {
protected:
    // A power of two, so unscaled time adds up exactly.
    static constexpr float kFrame = 1.0f / 64.0f;

    SdkFixture();
    ~SdkFixture() override;

    // Makes the runtime (again, as a restart would); call after writing files or variables.
    void StartRuntime();
    engine::Runtime& Rt();
    sdk::SdkHost& Host();
    engine::CaptureLogSink& Logged() { return Rt().CaptureLog(); }
    // Replaces the host's profile with this JSON, seed 1 unless it names one.
    void UseProfile(std::string_view json);
    void WriteProfileFile(std::string_view json) const;

    void RunFrames(int frames);
    void RunSeconds(double seconds);
    int Frame() const { return frame_; }

    // What a test handler saw, as "<frame>: <text>".
    void Record(const std::string& text) { reports_.push_back(std::to_string(frame_) + ": " + text); }
    // The reports without their frames, in order.
    std::vector<std::string> Reports() const;
    const std::vector<std::string>& ReportsWithFrames() const { return reports_; }
    bool Saw(const std::string& text) const;
    int Count(const std::string& text) const;
    int WarningsContaining(std::string_view fragment) const;
    int WarningCount() const;

    testing_support::TempDir data_{"dd-sdk-test"};
    std::unique_ptr<engine::Runtime> runtime_;
    int frame_ = 0;
    std::vector<std::string> reports_;
};

}  // namespace sdk_tests
