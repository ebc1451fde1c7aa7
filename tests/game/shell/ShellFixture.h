#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/ContentOptions.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "tests/runtime/RuntimeFixture.h"

namespace testing_support {

// A test runtime with the game's content registered, and helpers that drive it like a player.
class ShellFixture : public RuntimeFixture {
protected:
    // The shell's scenes without the publisher's services: these tests follow the shell's own log.
    ShellFixture() { Register(); }

    void Register() {
        Rt().Process<content::ContentOptions>().publisherServices = false;
        content::RegisterContent(Rt());
    }

    // Replaces the runtime (a restart, or other content or data folders); the content is registered again.
    void Restart(const engine::RuntimeOptions& options) {
        RuntimeFixture::Restart(options);
        Register();
    }

    // Loads the scene directly and runs the frame that switches to it; its Starts run in the next frame.
    void Open(const std::string& scene) {
        Rt().Scenes().LoadScene(scene);
        RunFrames(1);
        ASSERT_EQ(ActiveScene().Name(), scene);
    }

    // Clicks the active button object of that name in the active scene.
    void Click(const std::string& buttonObject) {
        engine::SceneObject* o = Rt().Find(buttonObject);
        ASSERT_NE(o, nullptr) << buttonObject;
        ASSERT_NE(o->GetComponent<engine::Button>(), nullptr) << buttonObject;
        EXPECT_TRUE(o->GetComponent<engine::Button>()->Click()) << buttonObject;
    }

    // Runs frames until `scene` is active, at most `seconds`; the frames it took, or -1.
    int RunUntilScene(const std::string& scene, float seconds = 5.0f) {
        const int limit = static_cast<int>(seconds * 60.0f);
        for (int i = 1; i <= limit; ++i) {
            RunFrames(1);
            if (ActiveScene().Name() == scene) return i;
        }
        return -1;
    }

    template <class T>
    T* Find() {
        return Rt().FindObjectOfType<T>(true);
    }

    // The logged lines that are among `expected`, in the order logged: the scenes' own lines,
    // whatever the ad facade's screen hooks log around them.
    std::vector<std::string> LoggedAmong(const std::vector<std::string>& expected) {
        std::vector<std::string> out;
        for (const auto& m : Logged().Messages())
            if (std::find(expected.begin(), expected.end(), m) != expected.end()) out.push_back(m);
        return out;
    }

    // Lines logged at error level. (Warnings are the screen hooks' business: the ad settings
    // handler they start warns about a first run without a local copy, for instance.)
    std::vector<std::string> Problems() {
        std::vector<std::string> out;
        for (const auto& e : Logged().Entries())
            if (e.level == engine::LogLevel::Error) out.push_back(e.message);
        return out;
    }
};

}  // namespace testing_support
