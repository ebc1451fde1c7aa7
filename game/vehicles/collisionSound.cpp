/*
 * Turns collisions into crash sounds in two stages. OnCollisionEnter() only adds impact velocity
 * to a running sum; Update() takes that sum out at jittered intervals, resets it, and chooses a
 * clip and volume from its length. Start() creates the audio source that Update() and Route()
 * need, and both do without sound work while it is absent. Pick() draws the clips, and its random
 * numbers come from the same RandomRange() as the jitter.
 */
#include "game/vehicles/collisionSound.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameClock.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

float collisionSound::RandomRange(float min, float max) {
    if (random_) return random_(min, max);
    // The standard distribution requires min <= max, so an empty or reversed range returns min
    // without a draw.
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(generator_);
}

std::shared_ptr<engine::AudioClip> collisionSound::Pick(const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                                                        const char* kind) {
    std::vector<std::shared_ptr<engine::AudioClip>> usable;
    for (const auto& c : clips)
        if (c) usable.push_back(c);
    if (usable.empty()) {
        bool& warned = std::string_view(kind) == "middleSound" ? warnedMiddle_ : warnedGreat_;
        if (!warned)
            GetLog().Warning("collisionSound on '" + GetObject().Name() + "' has no " + kind + " clips; skipped");
        warned = true;
        return nullptr;
    }
    const int n = static_cast<int>(usable.size());
    // The draw can return n itself, for instance from a replaced random source: with 3 clips, 3.0
    // would index past the end, so it is clamped to 2.
    const int i = std::clamp(static_cast<int>(std::floor(RandomRange(0.0f, static_cast<float>(n)))), 0, n - 1);
    return usable[i];
}

void collisionSound::Start() {
    auto* source = GetObject().AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(false);
    source->SetClip(Pick(middleSound, "middleSound"));
    source->SetVolume(1.0f);
    source->SetSpatialBlend(0.8f);
    colAudio = source;
}

void collisionSound::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Rigidbody* own = GetObject().GetComponentInParent<engine::Rigidbody>();
    engine::Vector3 running;
    for (const engine::ContactPoint& contact : collision.contacts) {
        const engine::Collider* mine = contact.thisCollider.Get();
        const engine::Collider* other = contact.otherCollider.Get();
        // Contacts between parts of the same vehicle are not impacts; without a body of its own,
        // this test drops nothing.
        if (other && own && other->AttachedRigidbody() == own) continue;
        if ((mine && mine->IsWheel()) || (other && other->IsWheel())) continue;
        // Skipped contacts do not advance the running value. Three counted contacts at 10 m/s add
        // 10 + 20 + 30 = 60.
        running += collision.relativeVelocity;
        sumImpactVelocity += GetTransform().InverseTransformDirection(running);
    }
}

void collisionSound::Route() {
    // Tried on each update until a group is found, so a mixer assigned after Start() still takes
    // effect.
    if (routed_ || !colAudio) return;
    std::shared_ptr<engine::AudioMixerGroup> group;
    if (masterMixer) {
        auto groups = masterMixer->FindMatchingGroups("collisions");
        if (!groups.empty()) group = groups.front();
    }
    if (!group) {
        if (!warnedRoute_)
            GetLog().Warning("collisionSound on '" + GetObject().Name() +
                             "': no mixer group \"collisions\"; crash sounds play unmixed");
        warnedRoute_ = true;
        return;
    }
    colAudio->SetOutputAudioMixerGroup(group);
    routed_ = true;
}

void collisionSound::Update() {
    Route();
    const float time = Clock().Time();
    if (time - lastTime >= interval) {
        localImpactVelocity = sumImpactVelocity;
        sumImpactVelocity = engine::Vector3::Zero();
        // Shifting the stored time moves the next reading: with the defaults it comes about 0.06
        // to 0.14 s from now.
        lastTime = time + interval * RandomRange(-intervalRand, intervalRand);
    } else {
        // Zero between readings, so that one impact starts one sound.
        localImpactVelocity = engine::Vector3::Zero();
    }
    impactSpeed = localImpactVelocity.Magnitude();
    if (!colAudio) return;
    if (impactSpeed > middleDamage && impactSpeed < greatDamage) {
        auto clip = Pick(middleSound, "middleSound");
        if (!clip) return;
        // The branch condition implies greatDamage > middleDamage, so the divisor is positive. By
        // default, 60 m/s gives 40 / 80 + 0.4 = 0.9.
        colAudio->SetVolume((impactSpeed - middleDamage) / (greatDamage - middleDamage) + 0.4f);
        colAudio->SetClip(clip);
        colAudio->Play();
    } else if (impactSpeed > greatDamage) {
        auto clip = Pick(greatSound, "greatSound");
        if (!clip) return;
        colAudio->SetVolume(1.0f);
        colAudio->SetClip(clip);
        colAudio->Play();
    }
}

}  // namespace game
