/*
 * Plays clips through SDL_mixer, or keeps up the appearance of it when no device opens.
 * SdlAudio::open() picks one of the two backends, and callers then work with clips and sources
 * alone. On the real side one SdlMixer is shared by the audio, its clips and its sources. A source
 * borrows a channel from it and gives it back in its destructor, while the clip supplies the
 * decoded chunk to put on that channel. The silent side keeps just enough state to answer the same
 * calls.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace com::velk::platform::sdl {

// The open mixer. Whoever still holds it (the audio, a clip, a source) keeps the device open.
class SdlMixer {
public:
    SdlMixer(SDL_AudioDeviceID device, int frequency, int bytesPerFrame)
        : device(device), frequency(frequency), bytesPerFrame(bytesPerFrame) {}
    // Undoes open() in reverse order: voices, device, decoders, then the SDL subsystem. Clips and
    // sources hold a shared pointer to the mixer, so their chunks are freed and their channels
    // returned before this runs.
    ~SdlMixer() {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // A channel nobody else plays on; -1 when the mixer cannot grow.
    int acquireChannel() {
        if (freeChannels.empty()) {
            // The first call creates channels 0 to 15 and pushes them from high to low, so 0 is
            // handed out first. When all 16 are taken, the next call asks for 32 and adds only 16
            // to 31. If the mixer gives no more than before, nothing is pushed and the caller gets
            // -1.
            int wanted = std::max(MIN_CHANNELS, allocated * 2);
            int got = Mix_AllocateChannels(wanted);
            // Reserved channels are never picked by a play on "any channel", so each stays its owner's.
            Mix_ReserveChannels(got);
            for (int ch = got - 1; ch >= allocated; --ch) {
                freeChannels.push_back(ch);
            }
            allocated = std::max(allocated, got);
            if (freeChannels.empty()) {
                return -1;
            }
        }
        int ch = freeChannels.back();
        freeChannels.pop_back();
        return ch;
    }

    void releaseChannel(int channel) {
        Mix_HaltChannel(channel);
        freeChannels.push_back(channel);
    }

    void lock() {
        // Device 0 means open() could not identify it; lock() and unlock() then do nothing.
        if (device != 0) {
            SDL_LockAudioDevice(device);
        }
    }
    void unlock() {
        if (device != 0) {
            SDL_UnlockAudioDevice(device);
        }
    }

    // Integer division counts whole frames: 176400 bytes at 4 bytes a frame are 44100 frames,
    // which at 44100 Hz last 1 second. A zero frame size or frequency gives 0 instead of a
    // division by zero.
    float seconds(Uint32 bytes) const {
        return bytesPerFrame > 0 && frequency > 0
                   ? static_cast<float>(bytes / static_cast<Uint32>(bytesPerFrame)) / static_cast<float>(frequency)
                   : 0.0f;
    }

private:
    static constexpr int MIN_CHANNELS = 16;
    SDL_AudioDeviceID device;
    int frequency;
    int bytesPerFrame;
    int allocated = 0;
    std::vector<int> freeChannels;
};

namespace {

int mixVolume(float volume) {
    // Written as a negation so that NaN also ends up as silence. Louder than 1 is capped, and 0.5
    // becomes 64 of SDL_mixer's 128.
    if (!(volume > 0.0f)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

class SdlClip : public AudioClip {
public:
    SdlClip(std::string name, Mix_Chunk* chunk, std::shared_ptr<SdlMixer> mixer)
        : clipName(std::move(name)), chunk(chunk), mixer(std::move(mixer)) {}
    // Freeing a chunk halts every channel still playing it.
    ~SdlClip() override { Mix_FreeChunk(chunk); }
    const std::string& name() const override { return clipName; }
    float lengthSeconds() const override { return mixer->seconds(chunk->alen); }
    Mix_Chunk* get() const { return chunk; }

private:
    std::string clipName;
    Mix_Chunk* chunk;
    std::shared_ptr<SdlMixer> mixer;
};

class SdlSource : public AudioSource {
public:
    explicit SdlSource(std::shared_ptr<SdlMixer> mixer) : mixer(std::move(mixer)) {}
    ~SdlSource() override {
        if (channel >= 0) {
            mixer->releaseChannel(channel);
        }
    }

    void setClip(std::shared_ptr<AudioClip> c) override {
        if (c == current) {
            return;
        }
        // The assignment below may free the old clip, so its sound is halted first. Setting the
        // same clip again returned above and leaves it playing.
        stop();
        current = std::move(c);
        auto* sdlClip = dynamic_cast<SdlClip*>(current.get());
        // A clip from another backend is still returned by clip(), but it has no chunk, so play()
        // ignores it.
        chunk = sdlClip != nullptr ? sdlClip->get() : nullptr;
    }
    std::shared_ptr<AudioClip> clip() const override { return current; }

    void setVolume(float v) override {
        vol = v;
        if (channel >= 0) {
            Mix_Volume(channel, mixVolume(vol));
        }
    }
    float volume() const override { return vol; }
    // Read only by play(): a sound already started keeps the looping it began with.
    void setLoop(bool l) override { looping = l; }
    bool loop() const override { return looping; }

    // Takes the source's channel ahead of a play, so that playing needs no allocation.
    bool prepare() {
        if (channel < 0) {
            channel = mixer->acquireChannel();
        }
        return channel >= 0;
    }

    void play() override {
        if (chunk == nullptr || !prepare()) {
            return;
        }
        // A volume set before the first play had no channel to go to, so it is applied here, ahead
        // of the first mixed buffer.
        Mix_Volume(channel, mixVolume(vol));
        // Playing on a busy channel replaces what it played: one voice per source.
        Mix_PlayChannel(channel, chunk, looping ? -1 : 0);
    }
    void stop() override {
        if (channel >= 0) {
            Mix_HaltChannel(channel);
        }
    }
    bool isPlaying() const override {
        // The channel outlasts each sound, so holding one is not enough: it must be active with
        // the present chunk.
        return channel >= 0 && chunk != nullptr && Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk;
    }

private:
    std::shared_ptr<SdlMixer> mixer;
    std::shared_ptr<AudioClip> current;
    Mix_Chunk* chunk = nullptr;
    int channel = -1;
    float vol = 1.0f;
    bool looping = false;
};

// No sound card: clips that look like sound files are accepted and nothing is heard. A one-shot
// sound has ended as soon as it started; a looping one plays until stopped.
class SilentClip : public AudioClip {
public:
    explicit SilentClip(std::string name) : clipName(std::move(name)) {}
    const std::string& name() const override { return clipName; }
    float lengthSeconds() const override { return 0.0f; }

private:
    std::string clipName;
};

class SilentSource : public AudioSource {
public:
    void setClip(std::shared_ptr<AudioClip> c) override {
        if (c != current) {
            playing = false;
        }
        current = std::move(c);
    }
    std::shared_ptr<AudioClip> clip() const override { return current; }
    void setVolume(float v) override { vol = v; }
    float volume() const override { return vol; }
    void setLoop(bool l) override { looping = l; }
    bool loop() const override { return looping; }
    void play() override { playing = current != nullptr && looping; }
    void stop() override { playing = false; }
    bool isPlaying() const override { return playing; }

private:
    std::shared_ptr<AudioClip> current;
    float vol = 1.0f;
    bool looping = false;
    bool playing = false;
};

class SilentAudio : public Audio {
public:
    std::shared_ptr<AudioClip> createClip(const std::string& name, const std::uint8_t* data, std::size_t size) override {
        // Nothing is decoded here: the first four bytes decide, and the size test comes first so
        // that the comparison stays within the data.
        if (data == nullptr || size < 4 || (std::memcmp(data, "OggS", 4) != 0 && std::memcmp(data, "RIFF", 4) != 0)) {
            Log::line("Cannot decode sound: " + name);
            return nullptr;
        }
        return std::make_shared<SilentClip>(name);
    }
    std::unique_ptr<AudioSource> createSource() override { return std::make_unique<SilentSource>(); }
    void playTogether(AudioSource& a, AudioSource& b) override {
        a.play();
        b.play();
    }
};

constexpr SDL_AudioDeviceID MAX_DEVICE_ID = 32;

// Marks by id which devices are open. Ids start at 1, so slot 0 stays false, and ids SDL does not
// know report as stopped.
std::vector<bool> openDevices() {
    std::vector<bool> open(MAX_DEVICE_ID + 1, false);
    for (SDL_AudioDeviceID id = 1; id <= MAX_DEVICE_ID; ++id) {
        open[id] = SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED;
    }
    return open;
}

} // namespace

std::unique_ptr<Audio> SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::line(std::string("No sound card, playing silently: ") + SDL_GetError());
        return std::make_unique<SilentAudio>();
    }
    std::vector<bool> before = openDevices();
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(FREQUENCY, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, CHUNK_SAMPLES) != 0) {
        Log::line(std::string("No sound card, playing silently: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudio>();
    }
    // The mixer keeps its device id to itself; it is the one device that opened just now. Its lock
    // holds the mixing callback off while the music layers start.
    std::vector<bool> after = openDevices();
    SDL_AudioDeviceID device = 0;
    int opened = 0;
    for (SDL_AudioDeviceID id = 1; id <= MAX_DEVICE_ID; ++id) {
        if (after[id] && !before[id]) {
            device = id;
            ++opened;
        }
    }
    // No new id, or more than one, leaves nothing certain to lock. Playback goes on with device 0;
    // only the joint start in playTogether() loses its lock.
    if (opened != 1) {
        device = 0;
        Log::line("Audio device not identified: music layers may start a buffer apart");
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The actual output format, on which clip lengths depend: 16-bit stereo gives 16 / 8 * 2 = 4
    // bytes a frame.
    Mix_QuerySpec(&frequency, &format, &channels);
    int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return std::make_unique<SdlAudio>(std::make_shared<SdlMixer>(device, frequency, bytesPerFrame));
}

SdlAudio::SdlAudio(std::shared_ptr<SdlMixer> mixer) : mixer(std::move(mixer)) {}

SdlAudio::~SdlAudio() = default;

std::shared_ptr<AudioClip> SdlAudio::createClip(const std::string& name, const std::uint8_t* ogg, std::size_t size) {
    if (ogg == nullptr || size == 0 || size > static_cast<std::size_t>(INT_MAX)) {
        Log::line("Cannot decode sound: " + name);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(ogg, static_cast<int>(size));
    // The mixer leaks the stream on some broken files when asked to free it, so it is closed here.
    Mix_Chunk* chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw != nullptr) {
        SDL_RWclose(rw);
    }
    if (chunk == nullptr) {
        Log::line("Cannot decode sound: " + name + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    // The chunk holds decoded samples of its own, so the caller's bytes are no longer needed. The
    // clip owns the chunk from here and frees it.
    return std::make_shared<SdlClip>(name, chunk, mixer);
}

std::unique_ptr<AudioSource> SdlAudio::createSource() {
    return std::make_unique<SdlSource>(mixer);
}

void SdlAudio::playTogether(AudioSource& a, AudioSource& b) {
    auto* first = dynamic_cast<SdlSource*>(&a);
    auto* second = dynamic_cast<SdlSource*>(&b);
    // Both channels are taken before locking, so the mixer does not grow while the callback is
    // held off. If a source is of another type or gets no channel, the two are played one after
    // the other without the lock.
    if (first == nullptr || second == nullptr || !first->prepare() || !second->prepare()) {
        a.play();
        b.play();
        return;
    }
    mixer->lock();
    first->play();
    second->play();
    mixer->unlock();
}

} // namespace com::velk::platform::sdl
