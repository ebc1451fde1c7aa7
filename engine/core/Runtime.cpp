#include "engine/core/Runtime.h"

#include "engine/assets/Assets.h"
#include "engine/core/Scheduler.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/log/ConsoleLogSink.h"
#include "engine/log/FileLogSink.h"
#include "engine/platform/PlatformServices.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

namespace {
// Runtimes alive in this process, newest last (tests may hold more than one).
std::vector<Runtime*>& LiveRuntimes() {
    static std::vector<Runtime*> live;
    return live;
}
}  // namespace

bool Runtime::QuitRequested() const { return platform_->QuitRequested(); }

Runtime* Runtime::Current() { return LiveRuntimes().empty() ? nullptr : LiveRuntimes().back(); }

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)), capture_(std::make_shared<CaptureLogSink>()), lifecycle_(*this) {
    if (options_.captureLog) log_.AddSink(capture_);
    if (options_.consoleLog) log_.AddSink(std::make_shared<ConsoleLogSink>());
    if (!options_.logFile.empty()) {
        auto file = std::make_shared<FileLogSink>(options_.logFile);
        if (file->IsOpen())
            log_.AddSink(file);
        else
            log_.Warning("Could not open the log file " + options_.logFile);
    }

    paths_ = ApplicationPaths::FromEnvironment(options_.contentDir);
    if (!options_.persistentDataDir.empty()) paths_.SetPersistentDataFolder(options_.persistentDataDir);
    if (!options_.dataDir.empty()) paths_.SetDataFolder(options_.dataDir);

    platform_ = std::make_unique<PlatformServices>(log_);
    if (options_.inMemoryStore) {
        store_ = KeyValueStore::OpenInMemory(log_);
    } else {
        paths_.EnsurePersistentDataFolder(log_);
        store_ = KeyValueStore::Open(paths_.PersistentDataFolder() / kStoreFileName, log_);
    }
    assets_ = std::make_unique<Assets>(paths_.ContentFolder() / "assets", log_);
    scheduler_ = std::make_unique<Scheduler>(clock_, log_);
    scenes_ = std::make_unique<SceneManager>(*this);

    LiveRuntimes().push_back(this);
}

Runtime::~Runtime() {
    // Scenes first, so OnDisable/OnDestroy still find the store and the process state.
    scenes_->UnloadAll();
    attachments_.clear();
    process_.clear();
    while (!processOrder_.empty()) processOrder_.pop_back();
    store_->Close();
    std::erase(LiveRuntimes(), this);
}

void Runtime::AddAttachment(std::shared_ptr<RuntimeAttachment> attachment) {
    if (attachment) attachments_.push_back(std::move(attachment));
}

// The frame, in this order:
//   1. device input (attachments' BeginFrame);
//   2. fixed steps, 0.02 s of game time each and at most 0.333 s of catch-up per frame; each step is
//      FixedUpdate, then the physics step with its trigger and collision callbacks (attachments' FixedStep);
//   3. Update;
//   4. delayed calls and routines that are due;
//   5. LateUpdate;
//   6. the destruction flush, then a requested scene switch;
//   7. render and audio: developer panels (OnGUI), then attachments' EndFrame.
// Start runs before a behaviour's first FixedUpdate or Update, in execution order. Time scale 0 runs
// no fixed steps and no game-time delays; Update still runs.
void Runtime::Frame(float realDelta) {
    // Attachments may be added while they run (a service made on first use); walk a copy.
    auto attachments = attachments_;
    clock_.BeginFrame(realDelta);
    for (auto& a : attachments) a->BeginFrame(*this);

    while (clock_.NextFixedStep()) {
        lifecycle_.FixedUpdate();
        for (auto& a : std::vector(attachments_)) a->FixedStep(*this);
    }
    clock_.EndFixedSteps();

    lifecycle_.Update();
    scheduler_->Tick();
    lifecycle_.LateUpdate();

    lifecycle_.Flush();
    scenes_->ProcessLoads();
    lifecycle_.Flush();

    lifecycle_.OnGUI();
    for (auto& a : std::vector(attachments_)) a->EndFrame(*this);
    clock_.EndFrame();
}

void Runtime::Destroy(SceneObject* object) {
    if (object) lifecycle_.Destroy(*object);
}

void Runtime::Destroy(Component* component) {
    if (component) lifecycle_.Destroy(*component);
}

SceneObject* Runtime::Find(std::string_view nameOrPath) {
    if (SceneObject* o = scenes_->ActiveScene().Find(nameOrPath)) return o;
    return scenes_->PersistentScene().Find(nameOrPath);
}

SceneObject* Runtime::FindWithTag(std::string_view tag) {
    if (SceneObject* o = scenes_->ActiveScene().FindWithTag(tag)) return o;
    return scenes_->PersistentScene().FindWithTag(tag);
}

}  // namespace engine
