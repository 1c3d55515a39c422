#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace com::velk::platform::headless {

// Silent audio that remembers what was played. Clips must still look like Ogg files, so a broken
// sound file fails here as it would on a real device.
class RecordingAudio : public Audio {
public:
    struct Play {
        std::string clip;
        float volume;
        bool loop;
    };

    std::shared_ptr<AudioClip> createClip(const std::string& name, const std::uint8_t* ogg, std::size_t size) override;
    std::unique_ptr<AudioSource> createSource() override;
    void playTogether(AudioSource& a, AudioSource& b) override;

    const std::vector<Play>& plays() const { return played; }
    void clearPlays() { played.clear(); }
    // Makes every non-looping source stop, as if its clip had run out.
    void finishAll();

    // Used by the sources.
    void record(const Play& play) { played.push_back(play); }
    std::uint64_t generation() const { return finishGeneration; }

private:
    std::vector<Play> played;
    std::uint64_t finishGeneration = 0;
};

} // namespace com::velk::platform::headless
