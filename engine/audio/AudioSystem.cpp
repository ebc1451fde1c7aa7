/*
 * Turns the registered sources into one stereo block per frame. Advance converts elapsed time to
 * whole output frames and calls Mix, which takes the voices due to sound from Gather in order of
 * importance, renders those within the voice limit and then moves all of them on. MixFrames takes
 * the same path without committing, so positions and flags stay as they were. Render and MoveOn
 * must compute positions alike, because one makes the sound and the other sets where the next
 * block begins.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSpatializer.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeAttachment.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Runs the audio at the end of every frame. The runtime drops its attachments before its process
// state, so the system outlives this.
class AudioFrameAttachment : public RuntimeAttachment {
  public:
    explicit AudioFrameAttachment(AudioSystem& system) : system_(system) {}
    // Unscaled time keeps sounds running at their normal rate while game time is slowed or
    // stopped.
    void EndFrame(Runtime& runtime) override { system_.Advance(runtime.Clock().UnscaledDeltaTime()); }

  private:
    AudioSystem& system_;
};

// Advancing silently in pieces keeps frame counts within int however long the stall was.
constexpr int64_t kMaxFramesPerMix = int64_t{1} << 30;

}  // namespace

// One voice due to sound in the current block, with its gain and speed worked out. The pointers
// lead into the source's own main_ and oneShots_, so a candidate must not be used once oneShots_
// has changed.
struct AudioSystem::Candidate {
    AudioSource* source;
    AudioVoice* voice;
    bool loop;
    double step;  // clip frames per output frame
    AudioSpatializer::StereoGain gain;
    int priority;
    // The gain of the louder ear, used to rank voices of equal priority.
    float audibility;
};

AudioSystem::AudioSystem(Runtime& runtime) : runtime_(runtime), log_(runtime.GetLog()) {
    runtime_.AddAttachment(std::make_shared<AudioFrameAttachment>(*this));
}

AudioSystem::~AudioSystem() = default;

// Calling this again keeps the device already open. The queue length passed on is 0.1 s * 48000 =
// 4800 frames.
bool AudioSystem::OpenDevice() {
    if (forceSilent_) return false;
    if (!device_)
        device_ =
            AudioDevice::Open(kOutputFrequency, static_cast<int>(kQueueSeconds * kOutputFrequency), log_);
    return device_ != nullptr;
}

void AudioSystem::CloseDevice() {
    device_.reset();
}

// Passing false only lifts the ban; OpenDevice must be called again to get sound back.
void AudioSystem::SetForceSilent(bool silent) {
    forceSilent_ = silent;
    if (silent) CloseDevice();
}

void AudioSystem::SetListenerVolume(float volume) {
    // std::clamp would let NaN through, since its comparisons are all false, and every gain would
    // become NaN. The old volume stays instead.
    if (!std::isnan(volume)) listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

int AudioSystem::QueuedFrames() const {
    return device_ ? device_->QueuedFrames() : 0;
}

void AudioSystem::AddSource(AudioSource& source) {
    // A source listed twice would have its voices moved on twice per block and play at double
    // speed.
    for (const auto& s : sources_)
        if (s.Get() == &source) return;
    sources_.emplace_back(&source);
}

void AudioSystem::RemoveSource(AudioSource& source) {
    // Also sweeps out references whose source is gone.
    std::erase_if(sources_, [&](const Ref<AudioSource>& s) { return s.IsEmpty() || s.Get() == &source; });
}

void AudioSystem::AddListener(AudioListener& listener) {
    // Taking the listener out before appending it means that adding it again sends it to the back,
    // and this order decides which listener is heard.
    std::erase_if(listeners_,
                  [&](const Ref<AudioListener>& l) { return l.IsEmpty() || l.Get() == &listener; });
    listeners_.emplace_back(&listener);
    // A new listener re-arms the "no listeners" warning; the one about several listeners is given
    // once per system.
    warnedNoListener_ = false;
    if (listeners_.size() > 1 && !warnedManyListeners_) {
        warnedManyListeners_ = true;
        log_.Warning("There are " + std::to_string(listeners_.size()) +
                     " audio listeners enabled; only the first one ('" +
                     listeners_.front()->GetObject().Name() + "') is heard");
    }
}

void AudioSystem::RemoveListener(AudioListener& listener) {
    std::erase_if(listeners_,
                  [&](const Ref<AudioListener>& l) { return l.IsEmpty() || l.Get() == &listener; });
}

AudioListener* AudioSystem::ActiveListener() {
    for (const auto& l : listeners_)
        if (AudioListener* listener = l.Get(); listener && listener->IsActiveAndEnabled()) return listener;
    return nullptr;
}

// Builds the list of voices that take part in this block. Without a listener the gains are worked
// out from the origin and the voices are still returned, because Mix has to move them on even when
// nothing is heard.
std::vector<AudioSystem::Candidate> AudioSystem::Gather() {
    std::vector<Candidate> out;
    AudioListener* listener = ActiveListener();
    const Vector3 listenerPosition = listener ? listener->GetTransform().Position() : Vector3::Zero();
    const Quaternion listenerRotation =
        listener ? listener->GetTransform().Rotation() : Quaternion::Identity();

    for (const auto& ref : sources_) {
        AudioSource* s = ref.Get();
        // A source skipped here yields no candidate, so MoveOn never reaches its voices. That is
        // how a paused sound holds its position and resumes from there.
        if (!s || !s->IsActiveAndEnabled() || s->paused_) continue;
        if (listenerPaused_ && !s->ignoreListenerPause_) continue;
        if (!s->playing_ && s->oneShots_.empty()) continue;

        const float groupGain = s->group_ ? s->group_->Gain() : 1.0f;
        // Mute sets the gain to zero rather than skipping the source, so a muted sound keeps
        // running and can end.
        const float base = s->mute_ ? 0.0f : s->volume_ * groupGain * listenerVolume_;
        const AudioSpatializer::StereoGain spatial =
            AudioSpatializer::Gains(s->GetTransform().Position(), listenerPosition, listenerRotation,
                                    s->spatialBlend_, s->minDistance_, s->maxDistance_);
        auto add = [&](AudioVoice& voice, bool loop) {
            if (!voice.clip) return;
            const float g = base * voice.volumeScale;
            const AudioSpatializer::StereoGain gain{g * spatial.left, g * spatial.right};
            // A 44100 Hz clip at pitch 1 gives 44100 / 48000 = 0.91875 clip frames per output
            // frame; pitch 2 gives 1.8375. Converting the pitch to double first keeps the division
            // from being an integer one.
            const double step = static_cast<double>(s->pitch_) * voice.clip->Frequency() / kOutputFrequency;
            out.push_back(
                Candidate{s, &voice, loop, step, gain, s->priority_, std::max(gain.left, gain.right)});
        };
        if (s->playing_) add(s->main_, s->loop_);
        // One-shots never loop, even on a looping source.
        for (AudioVoice& shot : s->oneShots_) add(shot, false);
    }
    // Most important first; among equals the loudest, so the voices dropped are the ones missed least.
    std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
        // A lower number is more important.
        if (a.priority != b.priority) return a.priority < b.priority;
        return a.audibility > b.audibility;
    });
    return out;
}

namespace {

// Adds one voice to `out`, interpolating linearly between neighbouring clip frames. It leaves the
// voice untouched, which lets MixFrames use it for a preview.
void Render(float* out, int frames, const AudioVoice& voice, bool loop, double step,
            const AudioSpatializer::StereoGain& gain) {
    const AudioClip& clip = *voice.clip;
    const int64_t n = clip.Samples();
    if (n <= 0) return;
    const float* data = clip.Data().data();
    const int64_t channels = clip.Channels();
    const double length = static_cast<double>(n);
    for (int i = 0; i < frames; ++i) {
        // From the start of the block each time, so rendering and silent advancing agree to the frame.
        double p = voice.position + static_cast<double>(i) * step;
        if (p >= length) {
            if (!loop) break;
            // With a length of 100, position 230.5 wraps to 30.5, so a step may pass several whole
            // loops.
            p = std::fmod(p, length);
        }
        const int64_t i0 = std::min(static_cast<int64_t>(p), n - 1);
        // Past the last frame a loop blends into frame 0, which keeps the seam smooth, while a
        // single play holds the last frame. With n = 4 and p = 3.25, a loop mixes 75% of frame 3
        // with 25% of frame 0.
        const int64_t i1 = i0 + 1 < n ? i0 + 1 : (loop ? 0 : i0);
        const float f = static_cast<float>(p - static_cast<double>(i0));
        const float* a = data + i0 * channels;
        const float* b = data + i1 * channels;
        const float left = a[0] + (b[0] - a[0]) * f;
        // Only two-channel clips have a right side of their own; for other counts the first
        // channel feeds both ears.
        const float right = channels == 2 ? a[1] + (b[1] - a[1]) * f : left;
        out[2 * i] += left * gain.left;
        out[2 * i + 1] += right * gain.right;
    }
}

// Moves a voice on by a whole block. From position 90, 40 frames at step 0.5 reach 110; in a clip
// of 100 a loop continues at 10 and a single play is marked ended for Mix to clear away.
void MoveOn(AudioVoice& voice, bool loop, double step, int frames) {
    const double length = static_cast<double>(voice.clip->Samples());
    double p = voice.position + static_cast<double>(frames) * step;
    // An empty clip ends at once, or rests at 0 when looping, since fmod by zero would make the
    // position NaN.
    if (length <= 0.0) {
        p = 0.0;
        voice.ended = !loop;
    } else if (p >= length) {
        if (loop)
            p = std::fmod(p, length);
        else
            voice.ended = true;
    }
    voice.position = p;
}

}  // namespace

void AudioSystem::Mix(float* out, int frames, bool commit) {
    if (frames <= 0) return;
    std::vector<Candidate> candidates = Gather();
    const bool heardAtAll = ActiveListener() != nullptr;
    if (commit && !heardAtAll && !candidates.empty() && !warnedNoListener_) {
        warnedNoListener_ = true;
        log_.Warning("There are no audio listeners in the scene; sounds play but nothing is heard");
    }
    if (commit) {
        for (const auto& ref : sources_)
            if (AudioSource* s = ref.Get()) s->virtual_ = false;
        // Every gathered source starts as virtual, and the loop below clears the flag once any of
        // its voices is heard. A source whose main clip is dropped but whose one-shot is heard is
        // therefore not virtual.
        for (const Candidate& c : candidates) c.source->virtual_ = true;
    }

    for (size_t i = 0; i < candidates.size(); ++i) {
        Candidate& c = candidates[i];
        // The list is sorted, so a limit of 32 keeps candidates 0 to 31. Voices with zero gain are
        // not rendered but still take up a place.
        const bool heard = heardAtAll && i < static_cast<size_t>(voiceLimit_);
        if (out && heard && (c.gain.left > 0.0f || c.gain.right > 0.0f))
            Render(out, frames, *c.voice, c.loop, c.step, c.gain);
        if (!commit) continue;
        if (heard) c.source->virtual_ = false;
        MoveOn(*c.voice, c.loop, c.step, frames);
    }
    if (!commit) return;

    for (const auto& ref : sources_) {
        AudioSource* s = ref.Get();
        if (!s) continue;
        // Erasing has to wait until the candidate loop is over, because the candidates point into
        // these vectors.
        std::erase_if(s->oneShots_, [](const AudioVoice& v) { return v.ended; });
        if (s->playing_ && s->main_.ended) {
            s->playing_ = false;
            // A fresh voice releases the clip and clears position and ended, so the old ending
            // cannot stop the next play.
            s->main_ = AudioVoice{};
        }
        if (!s->IsPlaying()) s->virtual_ = false;
    }
}

// A negative count gives an empty result. The sums are not clipped here, so samples may lie
// outside -1 to 1.
std::vector<float> AudioSystem::MixFrames(int frames) {
    std::vector<float> out(static_cast<size_t>(std::max(frames, 0)) * kOutputChannels, 0.0f);
    Mix(out.data(), frames, false);
    return out;
}

void AudioSystem::Advance(float seconds) {
    // Written as a negation so that NaN is rejected too.
    if (!(seconds > 0.0f)) return;
    // The fraction of a frame is carried over, so rounding never adds up to drift: 484.8 frames
    // play as 484, and 0.8 waits for the next call.
    pendingFrames_ += static_cast<double>(seconds) * kOutputFrequency;
    int64_t frames = static_cast<int64_t>(pendingFrames_);
    pendingFrames_ -= static_cast<double>(frames);

    // Only the newest stretch is worth mixing: the device would drop anything older than its queue.
    const int64_t mixed =
        device_ ? std::min<int64_t>(frames, static_cast<int64_t>(2 * kQueueSeconds * kOutputFrequency)) : 0;
    // The older part goes first, so the mixed part starts at the right positions. After a stall of
    // one second, 38400 of the 48000 frames pass silently and the last 9600 are mixed.
    for (int64_t skip = frames - mixed; skip > 0;) {
        const int64_t n = std::min(skip, kMaxFramesPerMix);
        Mix(nullptr, static_cast<int>(n), true);
        skip -= n;
    }
    if (mixed <= 0) return;
    // Must start at zero because Render adds to what is there.
    scratch_.assign(static_cast<size_t>(mixed) * kOutputChannels, 0.0f);
    Mix(scratch_.data(), static_cast<int>(mixed), true);
    // Clip after summing: many loud voices should flatten, not wrap around in the device's conversion.
    for (float& s : scratch_) s = std::clamp(s, -1.0f, 1.0f);
    device_->Queue(scratch_.data(), static_cast<int>(mixed));
}

}  // namespace engine
