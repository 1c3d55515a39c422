/*
 * Plays nothing but logs each start of a source that has a clip. The device creates clips and
 * sources; a source keeps a reference to the device, adds its plays to the device's list and reads
 * its generation counter to tell whether a clip has run out. The device must therefore outlive its
 * sources.
 */
#include "platform/headless/RecordingAudio.h"

#include <cstring>

#include "platform/Log.h"

namespace com::velk::platform::headless {

namespace {

class RecordedClip : public AudioClip {
public:
    explicit RecordedClip(std::string name) : clipName(std::move(name)) {}
    const std::string& name() const override { return clipName; }
    float lengthSeconds() const override { return 0.0f; }

private:
    std::string clipName;
};

class RecordedSource : public AudioSource {
public:
    explicit RecordedSource(RecordingAudio& audio) : audio(audio) {}
    void setClip(std::shared_ptr<AudioClip> c) override { current = std::move(c); }
    std::shared_ptr<AudioClip> clip() const override { return current; }
    void setVolume(float v) override { vol = v; }
    float volume() const override { return vol; }
    void setLoop(bool l) override { looping = l; }
    bool loop() const override { return looping; }
    void play() override {
        if (!current) {
            return;
        }
        playing = true;
        startedAt = audio.generation();
        audio.record({current->name(), vol, looping});
    }
    void stop() override { playing = false; }
    // A one-shot source counts as playing only in the generation it started in: started at 0, it
    // reads as stopped once finishAll() makes the counter 1. A looping source ignores the counter
    // and lasts until stop().
    bool isPlaying() const override { return playing && (looping || startedAt == audio.generation()); }

private:
    RecordingAudio& audio;
    std::shared_ptr<AudioClip> current;
    float vol = 1.0f;
    bool looping = false;
    bool playing = false;
    std::uint64_t startedAt = 0;
};

} // namespace

std::shared_ptr<AudioClip> RecordingAudio::createClip(const std::string& name, const std::uint8_t* ogg,
                                                      std::size_t size) {
    // The size test comes before memcmp, which would otherwise read past a shorter buffer.
    if (ogg == nullptr || size < 4 || std::memcmp(ogg, "OggS", 4) != 0) {
        Log::line("Cannot decode sound: " + name);
        return nullptr;
    }
    return std::make_shared<RecordedClip>(name);
}

std::unique_ptr<AudioSource> RecordingAudio::createSource() {
    return std::make_unique<RecordedSource>(*this);
}

void RecordingAudio::playTogether(AudioSource& a, AudioSource& b) {
    a.play();
    b.play();
}

void RecordingAudio::finishAll() {
    ++finishGeneration;
}

} // namespace com::velk::platform::headless
