/*
 * Shared base for the audio tests: it keeps output silent, builds one-line clips, listeners and
 * sources in the active scene, and measures the result. A test typically makes a constant clip,
 * gives it to a source, plays it, then reads peak levels from the mix or searches the log. All of
 * it works on the runtime of the base fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "tests/runtime/RuntimeFixture.h"

namespace audio_test {

// A fresh runtime whose audio never reaches a sound card, with helpers for clips, sources and levels.
class AudioFixture : public testing_support::RuntimeFixture {
  protected:
    // Runs once before the suite's first fixture is constructed, so the driver is chosen before
    // any audio system exists. The 1 overwrites a value already set in the environment.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    AudioFixture() { Audio().SetForceSilent(true); }

    engine::AudioSystem& Audio() { return Rt().Process<engine::AudioSystem>(); }

    // Every sample `value`, so a mixed level reads back as value times the gains.
    std::shared_ptr<engine::AudioClip> Constant(float seconds, float value = 0.5f, int channels = 1,
                                                int frequency = engine::AudioSystem::kOutputFrequency) {
        // Adding 0.5 rounds to the nearest frame: 0.25 s at 22050 Hz is 5512.5, giving 5513.
        const size_t frames = static_cast<size_t>(seconds * static_cast<float>(frequency) + 0.5f);
        return engine::AudioClip::Create("constant", std::vector<float>(frames * channels, value), channels,
                                         frequency, Rt().GetLog());
    }

    // Each call adds another "Camera" object; the returned pointer belongs to the scene, not the
    // test.
    engine::AudioListener* Listener(const engine::Vector3& position = engine::Vector3::Zero(),
                                    const engine::Vector3& euler = engine::Vector3::Zero()) {
        engine::SceneObject* o = ActiveScene().CreateObject("Camera");
        o->GetTransform().SetPosition(position);
        o->GetTransform().SetEulerAngles(euler);
        return o->AddComponent<engine::AudioListener>();
    }

    // A null clip is accepted, for tests of one-shots and of empty sources. Playback is left to
    // the caller.
    engine::AudioSource* Source(std::shared_ptr<engine::AudioClip> clip,
                                const engine::Vector3& position = engine::Vector3::Zero(),
                                const std::string& name = "Source") {
        engine::SceneObject* o = ActiveScene().CreateObject(name);
        o->GetTransform().SetPosition(position);
        auto* source = o->AddComponent<engine::AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }

    struct Peaks {
        float left = 0.0f;
        float right = 0.0f;
    };
    // Loudest sample of each channel over the next `frames` of the mix (sources are not moved on).
    Peaks Peak(int frames = 480) {
        const std::vector<float> mix = Audio().MixFrames(frames);
        Peaks p;
        // The mix is interleaved stereo. An empty mix skips the loop and leaves both peaks at 0.
        for (size_t i = 0; i + 1 < mix.size(); i += 2) {
            p.left = std::max(p.left, std::abs(mix[i]));
            p.right = std::max(p.right, std::abs(mix[i + 1]));
        }
        return p;
    }

    // Matches part of a message, so tests need not spell out the whole line.
    bool Warned(std::string_view fragment) {
        return Logged().ContainsFragment(fragment, engine::LogLevel::Warning);
    }
    // Counts separate log entries, which is how tests tell a warning given once from one repeated
    // on every call.
    int WarningsWith(std::string_view fragment) {
        int n = 0;
        for (const auto& e : Logged().Entries())
            if (e.level == engine::LogLevel::Warning && e.message.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace audio_test
