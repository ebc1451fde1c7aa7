/*
 * Opens the default SDL output and connects its audio thread to the device's queue. Open pairs
 * each successful start of SDL's audio subsystem with one shutdown: its failure paths do it
 * themselves, and a device that opened does it in its destructor.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <string_view>

#include "engine/log/Log.h"

namespace engine {

std::unique_ptr<AudioDevice> AudioDevice::Open(int frequency, int queueFrames, Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Info(std::string("No audio output (") + SDL_GetError() + "); sound runs silent");
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    const std::string_view name = driver ? driver : "";
    // These drivers take audio and play it nowhere (or into a file): not worth mixing for.
    if (name.empty() || name == "dummy" || name == "disk") {
        log.Info("No audio output (driver '" + std::string(name) + "'); sound runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }

    std::unique_ptr<AudioDevice> device(new AudioDevice(queueFrames));
    device->driver_ = std::string(name);
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = AudioQueue::kChannels;
    want.samples = 1024;
    // SDL gives the length in bytes; a stereo float frame takes 8, so 8192 bytes ask for 1024
    // frames.
    want.callback = [](void* userdata, Uint8* stream, int length) {
        static_cast<AudioDevice*>(userdata)->queue_.Drain(
            reinterpret_cast<float*>(stream),
            length / static_cast<int>(sizeof(float) * AudioQueue::kChannels));
    };
    // The callback keeps this raw pointer. Returning the unique_ptr moves only the pointer, so the
    // address stays valid.
    want.userdata = device.get();
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to what the hardware takes, so the queue's format never varies.
    device->id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    // With id_ still 0 the destructor does nothing, so the subsystem is shut down here.
    if (device->id_ == 0) {
        log.Info(std::string("No audio output (") + SDL_GetError() + "); sound runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; the callback starts running from here.
    SDL_PauseAudioDevice(device->id_, 0);
    log.Info("Audio output open (driver '" + device->driver_ + "', " + std::to_string(frequency) + " Hz)");
    return device;
}

AudioDevice::~AudioDevice() {
    if (id_ == 0) return;
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
