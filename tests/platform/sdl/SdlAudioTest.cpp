#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/SdlAudio.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;
using com::velk::platform::Audio;
using com::velk::platform::AudioClip;
using com::velk::platform::AudioSource;
using com::velk::platform::sdl::SdlAudio;
using com::velk::testing::LogCapture;

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, so the name must outlive the object; the callers pass
    // string literals. An old value is copied, since setenv may invalidate the pointer that getenv
    // returned.
    ScopedEnv(const char* name, const std::string& value) : name(name) {
        if (const char* old = std::getenv(name)) {
            previous = old;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // A variable that was unset before is removed again, not left as an empty string, because
        // the two can mean different things to a reader.
        if (previous) {
            setenv(name, previous->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    const char* name;
    std::optional<std::string> previous;
};

// A mono 16-bit WAV file at the mixer's rate: a sine of the given amplitude (negative flips it).
std::vector<std::uint8_t> sineWav(float seconds, int amplitude) {
    const int rate = SdlAudio::FREQUENCY;
    const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::vector<std::uint8_t> out;
    // The header takes 44 bytes and each mono frame two more.
    out.reserve(44 + frames * 2);
    // WAV numbers are little-endian, so the low byte goes first: 16 becomes 10 00 00 00 in hex.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field, the first 8 bytes, hence 36 and not 44.
    u32(36 + frames * 2);
    tag("WAVE");
    tag("fmt ");
    // The format block is 16 bytes long: PCM, one channel, the rate, the bytes per second (rate
    // times 2), 2 bytes per frame and 16 bits per sample.
    u32(16);
    u16(1); // PCM
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // 441 Hz: a whole number of periods per second, so a loop joins without a click.
        const double phase = 2.0 * M_PI * 441.0 * i / rate;
        // Going through int16_t keeps the sign bits: -8000 becomes 57536, written as the bytes C0
        // E0. The amplitude must fit 16 bits, or the wave would wrap around.
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(amplitude * std::sin(phase)))));
    }
    return out;
}

std::shared_ptr<AudioClip> clipOf(Audio& audio, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    return audio.createClip(name, bytes.data(), bytes.size());
}

// Polls until the condition holds or a generous limit passes; the outcome is checked by the caller.
template <typename F>
bool waitFor(F condition, int limitMs = 5000) {
    for (int waited = 0; waited < limitMs; waited += 10) {
        if (condition()) {
            return true;
        }
        SDL_Delay(10);
    }
    // One more look after the last sleep, so a condition that came true during it still counts.
    return condition();
}

// The disk driver writes whatever is mixed to a file instead of a sound card.
class SdlAudioOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X letters in place, so it needs a writable buffer, and the same
        // string holds the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "qm-audio-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // Both variables matter only while the device opens; they are put back when SetUp ends, so
        // later tests see the environment as it was.
        ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        ScopedEnv file("SDL_DISKAUDIOFILE", (dir / "out.raw").string());
        LogCapture log;
        audio = SdlAudio::open();
        // The message after << is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        // open() gives back a working Audio even without a device, so a null check alone would not
        // show that the mixer is really in use.
        ASSERT_NE(dynamic_cast<SdlAudio*>(audio.get()), nullptr) << "the disk driver did not open";
        ASSERT_STREQ(SDL_GetCurrentAudioDriver(), "disk");
    }
    void TearDown() override {
        // The device goes first, because the disk driver keeps out.raw open inside the folder that
        // is removed next.
        audio.reset();
        // With an error code remove_all reports trouble there instead of throwing out of the
        // teardown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Closes the device (which flushes the file) and returns its 16-bit samples.
    std::vector<std::int16_t> closeAndReadOutput() {
        // The fixture's audio is null from here on, so a test may call this only when it is done
        // playing.
        audio.reset();
        std::ifstream in(dir / "out.raw", std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Two bytes make one sample; the division drops an odd last byte, and memcpy then copies
        // exactly the samples that fit.
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    fs::path dir;
    std::unique_ptr<Audio> audio;
};

TEST_F(SdlAudioOnDisk, APlayedSoundReachesTheOutput) {
    auto clip = clipOf(*audio, "beep", sineWav(0.2f, 8000));
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->lengthSeconds(), 0.2f, 0.001f);
    auto source = audio->createSource();
    source->setClip(clip);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(waitFor([&] { return !source->isPlaying(); })) << "a one-shot sound ends by itself";

    std::vector<std::int16_t> samples = closeAndReadOutput();
    int loud = 0;
    for (std::int16_t s : samples) {
        // A sine lies above half its peak for two thirds of the time, so with a peak of 8000 the
        // limit of 4000 leaves plenty of loud samples, while silence before and after the beep
        // adds none.
        loud += std::abs(s) > 4000 ? 1 : 0;
    }
    EXPECT_GT(loud, 1000) << "of " << samples.size() << " samples written";
}

// Captures what the mixer hands to the device, buffer by buffer.
struct MixedStream {
    std::mutex lock;
    std::vector<std::int16_t> samples;
    // Called on the audio thread while the test thread reads the size, so both take the lock. The
    // length is in bytes, hence len / 2 samples.
    static void SDLCALL capture(void* self, Uint8* stream, int len) {
        auto* me = static_cast<MixedStream*>(self);
        std::lock_guard<std::mutex> guard(me->lock);
        const auto* s = reinterpret_cast<const std::int16_t*>(stream);
        me->samples.insert(me->samples.end(), s, s + len / 2);
    }
    std::size_t size() {
        std::lock_guard<std::mutex> guard(lock);
        return samples.size();
    }
};

TEST_F(SdlAudioOnDisk, LayersPlayedTogetherRunInStep) {
    // Opposite waves started in step cancel out to silence; a single buffer between them would not.
    auto up = clipOf(*audio, "up", sineWav(0.5f, 12000));
    auto down = clipOf(*audio, "down", sineWav(0.5f, -12000));
    ASSERT_TRUE(up && down);
    auto a = audio->createSource();
    auto b = audio->createSource();
    for (auto* s : {a.get(), b.get()}) {
        // The clips last half a second and the capture runs for longer than a second, so without
        // looping both layers would end too soon.
        s->setLoop(true);
        s->setVolume(1.0f);
    }
    a->setClip(up);
    b->setClip(down);

    MixedStream mixed;
    // The hook is in place before the start, so even the first mixed buffer is captured, where a
    // late second layer would show.
    Mix_SetPostMix(&MixedStream::capture, &mixed);
    audio->playTogether(*a, *b);
    EXPECT_TRUE(a->isPlaying() && b->isPlaying());
    const std::size_t started = mixed.size();
    // Samples of all channels are counted, since the stream is interleaved.
    const std::size_t oneSecond = SdlAudio::FREQUENCY * SdlAudio::OUTPUT_CHANNELS;
    EXPECT_TRUE(waitFor([&] { return mixed.size() > started + oneSecond; }));
    // Everything captured so far was mixed before b stops.
    const std::size_t together = mixed.size();
    b->stop();
    EXPECT_TRUE(waitFor([&] { return mixed.size() > together + oneSecond / 4; }));
    // The hook must be gone before `mixed` leaves scope, as the audio thread writes into it.
    Mix_SetPostMix(nullptr, nullptr);

    std::lock_guard<std::mutex> guard(mixed.lock);
    // The size stands for "nothing loud found", so a run that stays silent to the end fails the
    // second check below.
    std::size_t firstLoud = mixed.samples.size();
    for (std::size_t i = 0; i < mixed.samples.size(); ++i) {
        // The limit of 100 leaves room for small rounding leftovers, yet a lone wave with a peak
        // of 12000 passes it within a few samples.
        if (std::abs(mixed.samples[i]) > 100) {
            firstLoud = i;
            break;
        }
    }
    EXPECT_GE(firstLoud, together) << "the layers were heard apart while both played";
    EXPECT_LT(firstLoud, mixed.samples.size()) << "the first layer alone is heard once the second stops";
}

TEST_F(SdlAudioOnDisk, EverySourceKeepsItsOwnChannel) {
    auto clip = clipOf(*audio, "hum", sineWav(0.1f, 1000));
    auto other = clipOf(*audio, "other", sineWav(0.1f, 1000));
    ASSERT_TRUE(clip && other);
    // More sources than the mixer starts with, so channels are added on demand.
    std::vector<std::unique_ptr<AudioSource>> sources;
    for (int i = 0; i < 40; ++i) {
        sources.push_back(audio->createSource());
        sources.back()->setClip(clip);
        // Looping keeps the clips of a tenth of a second playing until all forty have been
        // counted.
        sources.back()->setLoop(true);
        sources.back()->play();
    }
    sources[0]->play(); // restarts on its own channel, takes no other
    int playing = 0;
    for (const auto& s : sources) {
        playing += s->isPlaying() ? 1 : 0;
    }
    EXPECT_EQ(playing, 40);

    // Freed channels are reused without cutting off the sources still alive.
    sources.erase(sources.begin(), sources.begin() + 10);
    for (int i = 0; i < 10; ++i) {
        sources.push_back(audio->createSource());
        sources.back()->setClip(other);
        sources.back()->play();
    }
    playing = 0;
    // Only the thirty survivors are counted: the new ones play once and may already have ended.
    for (int i = 0; i < 30; ++i) {
        playing += sources[static_cast<std::size_t>(i)]->isPlaying() ? 1 : 0;
    }
    EXPECT_EQ(playing, 30);

    // A source given another clip is no longer playing the old one.
    sources[0]->setClip(other);
    EXPECT_FALSE(sources[0]->isPlaying());
    sources[1]->stop();
    EXPECT_FALSE(sources[1]->isPlaying());
    EXPECT_TRUE(sources[2]->isPlaying());
}

TEST_F(SdlAudioOnDisk, BytesThatAreNoSoundGiveNoClip) {
    LogCapture log;
    // The text starts with the Ogg signature, so a look at the first four bytes would accept it;
    // only real decoding finds out.
    const std::string junk = "OggS but nothing after it";
    EXPECT_EQ(audio->createClip("junk", reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size()), nullptr);
    EXPECT_EQ(audio->createClip("empty", nullptr, 0), nullptr);
    EXPECT_EQ(log.count("Cannot decode sound: junk"), 1);
    EXPECT_EQ(log.count("Cannot decode sound: empty"), 1);
    auto source = audio->createSource();
    source->play(); // no clip: nothing happens
    EXPECT_FALSE(source->isPlaying());
}

TEST(SdlAudioWithoutSoundCard, EverythingWorksSilently) {
    LogCapture log;
    std::unique_ptr<Audio> audio;
    {
        // SDL knows no driver of this name, so opening fails even on a machine that has a sound
        // card.
        ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
        audio = SdlAudio::open();
    }
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(dynamic_cast<SdlAudio*>(audio.get()), nullptr);
    EXPECT_EQ(log.count("No sound card"), 1);

    auto clip = clipOf(*audio, "beep", sineWav(0.1f, 8000));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "beep");
    const std::string junk = "not a sound";
    // Sounds are still decoded without a device, so broken data is refused here as well.
    EXPECT_EQ(audio->createClip("junk", reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size()), nullptr);

    auto once = audio->createSource();
    auto loop = audio->createSource();
    once->setClip(clip);
    loop->setClip(clip);
    loop->setLoop(true);
    loop->setVolume(0.5f);
    EXPECT_EQ(loop->volume(), 0.5f);
    // Without a mixer nothing runs down in time: the one-shot counts as finished at once, and the
    // loop counts as playing until stop().
    audio->playTogether(*once, *loop);
    EXPECT_FALSE(once->isPlaying()) << "a one-shot sound is over at once";
    EXPECT_TRUE(loop->isPlaying());
    loop->stop();
    EXPECT_FALSE(loop->isPlaying());
}

} // namespace
