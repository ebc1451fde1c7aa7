/*
 * Carries one run from parsed options to exit code. Run creates the runtime, then checks
 * everything the user named (content folder, scene, server address, scenario, recording) and
 * returns kExitUsage at the first thing that cannot be used, before the start scene is loaded.
 * Next it opens the window if there can be one, attaches the recorder or the scenario, loads the
 * scene and hands control to FrameLoop, which calls back before each frame. After the loop, the
 * recording, the capture and the scenario's expectations can each turn the exit code into
 * kExitFailure.
 */
#include "app/Application.h"

#include <csignal>
#include <cstdio>
#include <optional>
#include <random>
#include <vector>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "app/FrameCapture.h"
#include "app/FrameLoop.h"
#include "app/InputRecorder.h"
#include "app/GameWindow.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "app/ShutdownSignal.h"
#include "content/Content.h"
#include "engine/core/GameRandom.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/UiScreen.h"
#include "game/ads/config/SettingsServer.h"

namespace app {

namespace {

std::string SignalName(int signal) {
    if (signal == SIGINT) return "SIGINT";
    if (signal == SIGTERM) return "SIGTERM";
    return "signal " + std::to_string(signal);
}

// As --now takes it.
std::string FormatNow(const engine::DateTime& when) {
    // The usual form takes 19 characters and the terminator; snprintf cuts anything longer to the
    // buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", when.Year(), when.Month(), when.Day(),
                  when.Hour(), when.Minute(), when.Second());
    return text;
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    // An empty result so far marks the first name, which gets no comma before it: "A" and "B" give
    // "A, B", and an empty list gives "none".
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

}  // namespace

Application::Application(AppOptions options) : options_(std::move(options)) {}

std::filesystem::path Application::ResolveContentDir(const AppOptions& options) {
    // The first source that names a folder wins, even if the folder does not exist; whether it
    // does is left to ContentDirProblem.
    if (!options.contentDir.empty()) return options.contentDir;
    // The environment wins over the built-in folder so a moved program can still find its content.
    if (const char* env = std::getenv("DEPOT_DRIVE_CONTENT"); env && *env) return env;
#ifdef DD_CONTENT_DIR
    return DD_CONTENT_DIR;
#else
    return "content";
#endif
}

std::optional<std::string> Application::ContentDirProblem(const AppOptions& options,
                                                          const std::filesystem::path& resolved) {
    // With the error code, a path that cannot be examined counts as not there instead of throwing.
    // The tests below follow the order of ResolveContentDir, so the message blames the source the
    // path really came from; keep the two in step.
    std::error_code ec;
    if (std::filesystem::is_directory(resolved, ec)) return std::nullopt;
    // A folder someone named, on the command line or in the environment, must be there; only the
    // built-in one may be missing (a moved program still runs, without its assets).
    if (!options.contentDir.empty())
        return "The content folder " + resolved.string() + " does not exist";
    if (const char* env = std::getenv("DEPOT_DRIVE_CONTENT"); env && *env)
        return "The content folder " + resolved.string() + " (from DEPOT_DRIVE_CONTENT) does not exist";
    return std::nullopt;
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
        // The objects made further down hold references to this runtime. They are declared after
        // it in the same block, so each return destroys them first.
        engine::Runtime runtime(runtimeOptions);
        engine::Log& log = runtime.GetLog();

        if (auto problem = ContentDirProblem(options_, runtimeOptions.contentDir)) {
            log.Error(*problem);
            return kExitUsage;
        }
        std::error_code ec;
        // Only a missing built-in folder gets this far, since a missing named one has already
        // returned above.
        if (!std::filesystem::is_directory(runtimeOptions.contentDir, ec))
            log.Warning("The content folder " + runtimeOptions.contentDir.string() +
                        " does not exist; the game runs without its assets");

        // The scene name is looked up among the registered scenes, so the content has to be
        // registered first.
        content::RegisterContent(runtime);
        const std::string requested = options_.scene.value_or(content::kStartSceneName);
        // From here on the canonical name is used, for loading and in the recording's header, and
        // not the user's spelling.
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

        // The environment's address is read (and checked) when the server is first asked for; a
        // refused one stops the run just as a refused --settings-server does.
        game::SettingsServer& server = runtime.Process<game::SettingsServer>();
        // The command line wins: when it names a server, the environment variable is not looked at
        // here.
        if (options_.settingsServer) {
            if (!server.SetBaseAddress(*options_.settingsServer)) return kExitUsage;
        } else if (const char* env = std::getenv(game::SettingsServer::kEnvironmentVariable); env && *env) {
            std::string why;
            if (!game::SettingsServer::Checked(env, why)) return kExitUsage;
        }

        std::unique_ptr<ScenarioRunner> scenario;
        // The script is loaded before a window opens, so a mistake in it ends the run without
        // anything appearing on screen.
        if (!options_.scenario.empty()) {
            ScenarioScript script;
            std::string error;
            if (!ScenarioScript::Load(options_.scenario, script, error)) {
                log.Error("Scenario " + options_.scenario.string() + ": " + error);
                return kExitUsage;
            }
            scenario = std::make_unique<ScenarioRunner>(runtime, std::move(script));
        }

        // A recording replays the same draws only with the seed it was made with.
        std::optional<uint64_t> seed = options_.seed;
        // A seed given with --seed is kept; otherwise a recording gets a random one, which also
        // goes into its header. Without either option the random source is not seeded here.
        if (!seed && !options_.record.empty()) seed = std::random_device{}();
        if (seed) {
            runtime.Process<engine::GameRandom>().Seed(*seed);
            log.Info("The game's random draws use seed " + std::to_string(*seed));
        }
        // The game's clock is the real one plus an offset: a --now one hour ahead of the machine's
        // time gives 3600 seconds, and the clock runs on from there.
        if (options_.now)
            runtime.Platform().SetClockOffsetSeconds(options_.now->SecondsSince(engine::DateTime::Now()));

        // Said before the game starts, when it is already clear there will be no window to record.
        if (!options_.record.empty() && !GameWindow::DisplayAvailable()) {
            log.Error("--record needs a window; there is none (no display), so nothing can be recorded");
            return kExitUsage;
        }

        log.Info("Depot Drive started; data folder: " + runtime.Paths().PersistentDataFolder().string());
        GameWindow window(runtime);
        // Stays false when headless, without a display or when Open fails. Everything below asks
        // this flag and not the options, so a window that failed to open is handled like a
        // headless run.
        bool windowed = false;
        if (!options_.headless) {
            if (GameWindow::DisplayAvailable())
                windowed = window.Open(options_.windowWidth, options_.windowHeight);
            else
                log.Info("No display: running headless");
        }
        // Headless, the UI still lays itself out for the size asked for (taps land where they would).
        if (!windowed && options_.windowWidth > 0)
            engine::UiScreen::Of(runtime).SetSize(options_.windowWidth, options_.windowHeight);

        std::unique_ptr<InputRecorder> recorder;
        if (!options_.record.empty()) {
            // A display was found earlier, but opening the window on it can still fail, so this
            // has to be tested again.
            if (!windowed) {
                log.Error("--record needs a window; there is none, so nothing can be recorded");
                return kExitUsage;
            }
            // 0 stands for the default size. The real numbers go into the header, because --window
            // refuses 0x0 on replay.
            const int width = options_.windowWidth > 0 ? options_.windowWidth : GameWindow::kDefaultWidth;
            const int height = options_.windowHeight > 0 ? options_.windowHeight : GameWindow::kDefaultHeight;
            // The seed is set by now, because a recording without one was given one above; that is
            // why it can be read without a test.
            std::vector<std::string> header = {
                "Recorded by depot-drive --record; replay it with the same start:",
                "depot-drive --scenario " + options_.record.string() + " --scene " + *scene + " --window " +
                    std::to_string(width) + "x" + std::to_string(height) + " --seed " +
                    std::to_string(*seed) +
                    (options_.now ? " --now \"" + FormatNow(*options_.now) + "\"" : std::string()),
                "and a copy of the data folder as it was when the recording began."};
            recorder = std::make_unique<InputRecorder>(runtime, options_.record, std::move(header));
            std::string error;
            if (!recorder->Open(error)) {
                log.Error("--record: " + error);
                return kExitUsage;
            }
            // The observer refers to the local recorder without owning it. It is attached only
            // after Open has succeeded, so no input reaches a recorder without a file.
            window.SetInputObserver(
                [&recorder](const engine::SdlInputFeeder::Fed& fed) { recorder->Observe(fed); });
            log.Info("Recording the player's input to " + options_.record.string());
        }
        if (scenario && windowed)
            scenario->SetFrameCapture([&runtime](const std::filesystem::path& file, std::string& error) {
                return CaptureFrame(runtime, file, error);
            });

        // Links open in the system's browser or store only where a player sits at a real display: not
        // headless, not offscreen (captures and tests) and not under a scenario; elsewhere they are recorded.
        {
            const char* driver = std::getenv("SDL_VIDEODRIVER");
            // An offscreen or dummy driver still opens a window as far as this code can tell, so
            // windowed alone would let a test run open links.
            const bool offscreen = driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
            runtime.Platform().SetLaunchUrls(windowed && !offscreen && !scenario);
        }
        // Comes after the seed, the clock, the screen size and the link setting, so the scene's
        // first code already finds them in place.
        runtime.Scenes().LoadScene(*scene);

        FrameLoop::Settings settings;
        settings.runFor = options_.runFor;
        // A scenario plays game time as fast as it can, in a window too.
        settings.fast = options_.fast || scenario;
        // A replay runs fast, with its fixed 1/60 s step. A recording asks for a fixed step too,
        // but leaves the pace to --fast.
        settings.fixedStep = recorder != nullptr;
        settings.interrupted = [] { return ShutdownSignal::Received() != 0; };
        // The order matters: events are pumped first, so the flush that follows includes this
        // frame's input, and the scenario acts last. False from the window or the scenario means
        // the run should not go on. The lambda captures locals by reference, and they all outlive
        // the loop.
        settings.beforeFrame = [&] {
            if (windowed && !window.PumpEvents()) return false;
            if (recorder) recorder->Flush();
            return !scenario || scenario->BeforeFrame();
        };
        FrameLoop loop(runtime, std::move(settings));
        FrameLoop::Outcome outcome = loop.Run();
        // The steps below only ever move this from kExitOk to kExitFailure, so one failure is not
        // hidden by a later success and each problem still gets its own log line.
        int exitCode = kExitOk;
        if (recorder && !recorder->Finish()) exitCode = kExitFailure;
        if (!options_.capture.empty()) {
            std::string error;
            // A missing window is a failure here and not a usage error, since the game has already
            // run to its end.
            if (!windowed) {
                log.Error("--capture needs a window; nothing was captured");
                exitCode = kExitFailure;
            } else if (!CaptureFrame(runtime, options_.capture, error)) {
                log.Error("Could not capture the screen to " + options_.capture.string() + ": " + error);
                exitCode = kExitFailure;
            } else {
                log.Info("Captured the screen to " + options_.capture.string());
            }
        }
        if (scenario && scenario->Failures() > 0) {
            log.Error("Scenario " + options_.scenario.string() + ": " + std::to_string(scenario->Failures()) +
                      " expectation(s) failed");
            exitCode = kExitFailure;
        }

        if (outcome.reason == FrameLoop::StopReason::Interrupted)
            log.Info("Received " + SignalName(ShutdownSignal::Received()));
        log.Info(FrameLoop::Describe(outcome));
        log.Info("Depot Drive stopped");
        // Left to the end of the block, the scenario would be destroyed after the window, which is
        // declared later. The reset ends it while both the window and the runtime still exist.
        scenario.reset();
        return exitCode;
    }
}

}  // namespace app
