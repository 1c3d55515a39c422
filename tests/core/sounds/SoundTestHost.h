#pragma once

#include <string>

#include "platform/headless/HeadlessHost.h"

namespace com::velk::testing {

// A headless host with nothing behind the frame loop, whose audio also counts layer starts.
class SoundTestHost : public platform::headless::HeadlessHost {
public:
    class CountingAudio : public platform::headless::RecordingAudio {
    public:
        void playTogether(platform::AudioSource& a, platform::AudioSource& b) override {
            ++together;
            RecordingAudio::playTogether(a, b);
        }
        int together = 0;
    };

    SoundTestHost() { start(listener); }
    ~SoundTestHost() override { stop(); }

    platform::Audio& audio() override { return counting; }

    // Something the recording audio takes for an Ogg file.
    void putOgg(const std::string& path) { data.put(path, std::string("OggS fake sound")); }

    CountingAudio counting;

private:
    struct Idle : platform::HostListener {
        void onLaunch() override {}
        void onFrame() override {}
        void onPostRender() override {}
        void onTeardown() override {}
    } listener;
};

} // namespace com::velk::testing
