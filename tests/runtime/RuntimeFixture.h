#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/store/KeyValueStore.h"

namespace testing_support {

// Where the tests find the shipped content (settings assets, level data).
std::filesystem::path ContentDir();

// Options for a test runtime: in-memory store, captured log, the shipped content.
engine::RuntimeOptions TestRuntimeOptions();

// A fresh runtime per test, with helpers to run frames or seconds of game time.
class RuntimeFixture : public ::testing::Test {
protected:
    RuntimeFixture() : runtime_(std::make_unique<engine::Runtime>(TestRuntimeOptions())) {}

    // The runtime goes before the test's own members, so teardown callbacks may still reach them.
    void TearDown() override { runtime_.reset(); }

    engine::Runtime& Rt() { return *runtime_; }
    engine::Scene& ActiveScene() { return runtime_->ActiveScene(); }
    engine::CaptureLogSink& Logged() { return runtime_->CaptureLog(); }

    void RunFrames(int frames, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) runtime_->Frame(delta);
    }
    // Runs frames until `seconds` of unscaled time have passed.
    void RunSeconds(float seconds, float delta = 1.0f / 60.0f) {
        int frames = static_cast<int>(seconds / delta + 0.5f);
        RunFrames(frames < 1 ? 1 : frames, delta);
    }

    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testing_support
