#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/Content.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/runtime/RuntimeFixture.h"

namespace world_test {

// A runtime over its own persistent data folder (a real store file, so a second runtime over the same
// folder is a restart) with the game's content registered; optionally drawing into a hidden window.
class WorldFixture : public testing_support::RuntimeFixture {
  protected:
    WorldFixture() : RuntimeFixture(Store::File) {}

    static constexpr int kWidth = 160;
    static constexpr int kHeight = 90;

    // False when a window was asked for and no GL context can be made here.
    bool Boot(bool withWindow) {
        Restart();
        content::RegisterContent(*runtime_);
        if (!withWindow) return true;
        if (!render_test::GlAvailable()) return false;
        engine::WindowOptions window;
        window.width = kWidth;
        window.height = kHeight;
        window.hidden = true;
        window.vSyncCount = 0;
        return engine::Renderer::Of(*runtime_).AttachWindow(window);
    }

    engine::Input& Keys() { return runtime_->Process<engine::Input>(); }

    // 0.02 s frames: one fixed step each, so physics-step readers see every frame.
    void RunFrames(int frames, float delta = 0.02f) {
        for (int i = 0; i < frames; ++i) runtime_->Frame(delta);
    }
    // Pressed in one frame, released in the next: the key reads as up during that second frame.
    void Tap(engine::KeyCode key, float delta = 0.02f) {
        Keys().PressKey(key);
        RunFrames(1, delta);
        Keys().ReleaseKey(key);
        RunFrames(1, delta);
    }
    int PngCount() const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(data_.Path()))
            if (entry.path().extension() == ".png") ++n;
        return n;
    }
};

}  // namespace world_test
