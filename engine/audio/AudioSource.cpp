/*
 * Holds what one source is playing and registers it with AudioSystem while enabled. The clip plays
 * in main_ and one-shots in oneShots_, but they share a single paused_ flag, so resuming one
 * resumes both. Play, Stop and the setters only change this state; no sample is mixed here.
 * main_.position counts clip frames, which Time and SetTime convert to and from seconds.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// NaN from a bad tween or division must not reach the mixer.
float Clamped(float value, float lo, float hi, float fallback) {
    // The setters pass their current value as the fallback, so NaN leaves a setting unchanged.
    return std::isnan(value) ? fallback : std::clamp(value, lo, hi);
}
}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again must not cut off playback.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    playing_ = false;
    main_ = AudioVoice{};
    warnedNoClip_ = false;
}

bool AudioSource::CanPlay(const char* operation) {
    if (IsActiveAndEnabled()) return true;
    GetLog().Warning(std::string("Can not ") + operation + " a disabled audio source (on '" +
                     GetObject().Name() + "')");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    if (paused_) {
        paused_ = false;
        // When only one-shots were paused, playing_ is false and the clip is started below.
        if (playing_) return;
    }
    if (!clip_) {
        if (!warnedNoClip_)
            GetLog().Warning("Audio source on '" + GetObject().Name() + "' has no clip to play");
        warnedNoClip_ = true;
        return;
    }
    // While stopped, the position is what SetTime left there, or 0 after Stop.
    const double start = playing_ ? 0.0 : main_.position;
    main_ = AudioVoice{clip_, start, 1.0f, false};
    playing_ = true;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    virtual_ = false;
    main_ = AudioVoice{};
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (IsPlaying()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        GetLog().Warning("PlayOneShot was called with a null audio clip (on '" + GetObject().Name() + "')");
        return;
    }
    if (!CanPlay("play a one-shot on")) return;
    // A one-shot on a paused source would sit silent until UnPause, not what a click sound wants.
    paused_ = false;
    oneShots_.push_back(AudioVoice{std::move(clip), 0.0, Clamped(volumeScale, 0.0f, 1.0e6f, 1.0f), false});
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamped(volume, 0.0f, 1.0f, volume_);
}
void AudioSource::SetPitch(float pitch) {
    pitch_ = Clamped(pitch, 0.0f, kMaxPitch, pitch_);
}
void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = Clamped(blend, 0.0f, 1.0f, spatialBlend_);
}
void AudioSource::SetPriority(int priority) {
    priority_ = std::clamp(priority, 0, kMaxPriority);
}

// Raising the minimum to 600 lifts a maximum of 500 to 600 as well.
void AudioSource::SetMinDistance(float distance) {
    minDistance_ = Clamped(distance, 0.0f, 1.0e9f, minDistance_);
    maxDistance_ = std::max(maxDistance_, minDistance_);
}

void AudioSource::SetMaxDistance(float distance) {
    maxDistance_ = std::max(Clamped(distance, 0.0f, 1.0e9f, maxDistance_), minDistance_);
}

float AudioSource::Time() const {
    if (!clip_ || clip_->Frequency() <= 0) return 0.0f;
    return static_cast<float>(main_.position / clip_->Frequency());
}

// At 44100 Hz, 0.5 s is frame 22050, and 10 s into a 2 s clip becomes its end, 88200. Call it
// after SetClip, which resets the position.
void AudioSource::SetTime(float seconds) {
    if (!clip_ || std::isnan(seconds)) return;
    const double frames = std::clamp(static_cast<double>(seconds) * clip_->Frequency(), 0.0,
                                     static_cast<double>(clip_->Samples()));
    main_.position = frames;
}

void AudioSource::OnEnable() {
    GetRuntime().Process<AudioSystem>().AddSource(*this);
    const bool first = !enabledBefore_;
    enabledBefore_ = true;
    // The first enable uses up playOnAwake_ even without a clip; a clip set later needs a Play
    // call.
    if (first && playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    // Clears the voices first, so enabling again resumes nothing.
    Stop();
    GetRuntime().Process<AudioSystem>().RemoveSource(*this);
}

}  // namespace engine
