#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace com::velk::platform {

class AudioClip {
public:
    virtual ~AudioClip() = default;
    virtual const std::string& name() const = 0;
    virtual float lengthSeconds() const = 0;
};

// One player of one clip at a time, as the engine's audio source.
class AudioSource {
public:
    virtual ~AudioSource() = default;
    virtual void setClip(std::shared_ptr<AudioClip> clip) = 0;
    virtual std::shared_ptr<AudioClip> clip() const = 0;
    virtual void setVolume(float volume) = 0; // 0..1
    virtual float volume() const = 0;
    virtual void setLoop(bool loop) = 0;
    virtual bool loop() const = 0;
    virtual void play() = 0; // from the start
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

class Audio {
public:
    virtual ~Audio() = default;
    // A clip from Ogg Vorbis bytes; null (and one log line) when they do not decode. Called on a
    // worker thread, side by side with other calls to it.
    virtual std::shared_ptr<AudioClip> createClip(const std::string& name, const std::uint8_t* ogg,
                                                  std::size_t size) = 0;
    virtual std::unique_ptr<AudioSource> createSource() = 0;
    // Sources started in the same call to this stay sample-aligned (the two music layers).
    virtual void playTogether(AudioSource& a, AudioSource& b) = 0;
};

} // namespace com::velk::platform
