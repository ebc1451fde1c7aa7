#include "app/Application.h"

#include <csignal>
#include <memory>
#include <cstdlib>
#include <string>
#include <system_error>

#include "app/FrameLoop.h"
#include "app/GameWindow.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "app/ShutdownSignal.h"
#include "content/Content.h"
#include "engine/core/Runtime.h"
#include "engine/render/ScreenCapture.h"
#include "game/ads/config/SettingsServer.h"

namespace app {

namespace {

std::string SignalName(int signal) {
    if (signal == SIGINT) return "SIGINT";
    if (signal == SIGTERM) return "SIGTERM";
    return "signal " + std::to_string(signal);
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

}  // namespace

Application::Application(AppOptions options) : options_(std::move(options)) {}

std::filesystem::path Application::ResolveContentDir(const AppOptions& options) {
    if (!options.contentDir.empty()) return options.contentDir;
    // The environment wins over the built-in folder so a moved program can still find its content.
    if (const char* env = std::getenv("DEPOT_DRIVE_CONTENT"); env && *env) return env;
#ifdef DD_CONTENT_DIR
    return DD_CONTENT_DIR;
#else
    return "content";
#endif
}

int Application::Run() {
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.contentDir = ResolveContentDir(options_);
    runtimeOptions.persistentDataDir = options_.dataDir;
    runtimeOptions.consoleLog = true;
    runtimeOptions.logFile = options_.logFile;

    // Before the runtime opens the store, so a signal during start-up also ends the run cleanly.
    const bool signalsInstalled = ShutdownSignal::Install();
    {
        engine::Runtime runtime(runtimeOptions);
        engine::Log& log = runtime.GetLog();

        std::error_code ec;
        if (!std::filesystem::is_directory(runtimeOptions.contentDir, ec)) {
            if (!options_.contentDir.empty()) {
                log.Error("The content folder " + runtimeOptions.contentDir.string() + " does not exist");
                return kExitUsage;
            }
            log.Warning("The content folder " + runtimeOptions.contentDir.string() +
                        " does not exist; the game runs without its assets");
        }

        content::RegisterContent(runtime);
        const std::string requested = options_.scene.value_or(content::kStartSceneName);
        auto scene = runtime.Scenes().CanonicalName(requested);
        if (!scene) {
            log.Error("Unknown scene '" + requested +
                      "'; registered scenes: " + JoinNames(runtime.Scenes().RegisteredNames()));
            return kExitUsage;
        }

        if (!signalsInstalled)
            log.Warning(
                "Could not install the SIGINT/SIGTERM handlers; a signal ends the game without closing the "
                "store");

        if (options_.settingsServer &&
            !runtime.Process<game::SettingsServer>().SetBaseAddress(*options_.settingsServer))
            return kExitUsage;

        std::unique_ptr<ScenarioRunner> scenario;
        if (!options_.scenario.empty()) {
            ScenarioScript script;
            std::string error;
            if (!ScenarioScript::Load(options_.scenario, script, error)) {
                log.Error("Scenario " + options_.scenario.string() + ": " + error);
                return kExitUsage;
            }
            scenario = std::make_unique<ScenarioRunner>(runtime, std::move(script));
        }

        log.Info("Depot Drive started; data folder: " + runtime.Paths().PersistentDataFolder().string());
        GameWindow window(runtime);
        bool windowed = false;
        if (!options_.headless) {
            if (GameWindow::DisplayAvailable())
                windowed = window.Open();
            else
                log.Info("No display: running headless");
        }

        runtime.Scenes().LoadScene(*scene);

        FrameLoop::Settings settings;
        settings.runFor = options_.runFor;
        // A scenario plays game time as fast as it can.
        settings.fast = options_.fast || scenario;
        settings.interrupted = [] { return ShutdownSignal::Received() != 0; };
        settings.beforeFrame = [&] {
            if (windowed && !window.PumpEvents()) return false;
            return !scenario || scenario->BeforeFrame();
        };
        FrameLoop loop(runtime, std::move(settings));
        FrameLoop::Outcome outcome = loop.Run();
        if (!options_.capture.empty()) {
            if (windowed) {
                // Written at the end of the next frame, once it has been drawn.
                engine::ScreenCapture::CaptureScreenshot(runtime, options_.capture);
                runtime.Frame(0.0f);
                log.Info("Captured the screen to " + options_.capture.string());
            } else {
                log.Warning("--capture needs a window; nothing was captured");
            }
        }
        if (scenario && scenario->Failures() > 0) {
            log.Error("Scenario " + options_.scenario.string() + ": " + std::to_string(scenario->Failures()) +
                      " expectation(s) failed");
            log.Info("Depot Drive stopped");
            return kExitFailure;
        }

        if (outcome.reason == FrameLoop::StopReason::Interrupted)
            log.Info("Received " + SignalName(ShutdownSignal::Received()));
        log.Info(FrameLoop::Describe(outcome));
        log.Info("Depot Drive stopped");
    }
    return kExitOk;
}

}  // namespace app
