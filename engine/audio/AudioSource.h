#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays clips from its object's position. Audio runs on real time: the time scale does not slow it,
// only AudioListener pause stops it (unless IgnoreListenerPause). Sources advance the same with or
// without an output device, so a headless run sees clips end exactly when a player would hear them end.
// Disabling the source (or its object) stops it.
class AudioSource : public Behaviour {
  public:
    static constexpr int kDefaultPriority = 128;
    static constexpr int kMaxPriority = 256;
    static constexpr float kMaxPitch = 3.0f;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Another clip stops the one playing (one-shots go on).
    void SetClip(std::shared_ptr<AudioClip> clip);

    // Plays the clip from Time() (0 unless set while stopped); on a playing source, restarts it; on a
    // paused one, resumes. A disabled source, or one without a clip, plays nothing and logs a warning.
    void Play();
    // Stops the clip and every one-shot; Time() goes back to 0.
    void Stop();
    // Holds the clip and the one-shots where they are; Play or UnPause resumes.
    void Pause();
    // Resumes a paused source; does nothing otherwise.
    void UnPause();
    // Plays `clip` once over whatever the source plays, with its settings and volume * volumeScale. Stop
    // ends it; starting the source's own clip does not.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // The clip or a one-shot is sounding (muted and virtual voices count; paused ones do not).
    bool IsPlaying() const { return (playing_ || !oneShots_.empty()) && !paused_; }
    // Playing, but dropped by the mixer for lack of voices: its time runs on, nobody hears it.
    bool IsVirtual() const { return virtual_; }

    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // 0..1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // Playback rate, 0..kMaxPitch: 2 plays an octave up and ends in half the time.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    // 0: 2D; 1: 3D (distance and side from the listener); between: blended.
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    float MinDistance() const { return minDistance_; }
    void SetMinDistance(float distance);
    // Never below MinDistance().
    float MaxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance);
    // 0 (most important) .. 256 (least); the least important are virtualised first.
    int Priority() const { return priority_; }
    void SetPriority(int priority);
    // Plays when the source is enabled for the first time.
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // Silent but still playing and moving on.
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    // Keeps playing while AudioListener pause is set (menu sounds on a pause screen).
    bool IgnoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool ignore) { ignoreListenerPause_ = ignore; }

    // Seconds into the clip (not scaled by pitch); 0 without a clip. Setting clamps to the clip's length;
    // set while stopped, it is where the next Play starts.
    float Time() const;
    void SetTime(float seconds);

    // Null: straight to the output.
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { group_ = std::move(group); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSystem;

    bool CanPlay(const char* operation);

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    AudioVoice main_;
    std::vector<AudioVoice> oneShots_;
    bool playing_ = false;
    bool paused_ = false;
    bool virtual_ = false;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    int priority_ = kDefaultPriority;
    bool playOnAwake_ = true;
    bool mute_ = false;
    bool ignoreListenerPause_ = false;
    bool enabledBefore_ = false;
    bool warnedNoClip_ = false;
};

}  // namespace engine
