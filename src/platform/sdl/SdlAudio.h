#pragma once

#include <memory>

#include "platform/Audio.h"

namespace com::velk::platform::sdl {

class SdlMixer;

// Audio through SDL_mixer. Every source has a mixer channel of its own, taken when it first plays
// and kept until the source goes, so playing it again restarts it and never cuts off another sound.
// Clips and sources keep the mixer open, so they may outlive this object; the audio must still be
// gone before SDL_Quit.
class SdlAudio : public Audio {
public:
    static constexpr int FREQUENCY = 44100;
    static constexpr int OUTPUT_CHANNELS = 2;
    static constexpr int CHUNK_SAMPLES = 1024;

    // The mixer on the default output device; when there is none, a silent audio in which every
    // call still works (one log line says so).
    static std::unique_ptr<Audio> open();

    explicit SdlAudio(std::shared_ptr<SdlMixer> mixer);
    ~SdlAudio() override;

    std::shared_ptr<AudioClip> createClip(const std::string& name, const std::uint8_t* ogg, std::size_t size) override;
    std::unique_ptr<AudioSource> createSource() override;
    // Both start within one lock of the mixing callback, so no buffer is mixed between them.
    void playTogether(AudioSource& a, AudioSource& b) override;

private:
    std::shared_ptr<SdlMixer> mixer;
};

} // namespace com::velk::platform::sdl
