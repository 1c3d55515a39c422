/*
 * Decodes an Ogg Vorbis stream held in a string by giving libvorbisfile read, seek and tell
 * callbacks over it. The callbacks share one Source, whose position acts as the file cursor, and
 * decode pulls blocks until the library reports the end. Any failure gives an empty optional, not
 * partial samples.
 */
#include "OggDecoder.h"

#include <algorithm>
#include <cstring>

#include <vorbis/vorbisfile.h>

namespace datagen {

namespace {

struct Source {
    const std::string* bytes;
    std::size_t position;
};

// Follows fread: it returns whole items, and 0 at the end of the data. The subtraction is unsigned
// and relies on position not passing the size, which seekSource keeps.
std::size_t readSource(void* out, std::size_t size, std::size_t count, void* data) {
    Source* s = static_cast<Source*>(data);
    const std::size_t wanted = size * count;
    const std::size_t left = s->bytes->size() - s->position;
    const std::size_t n = std::min(wanted, left);
    std::memcpy(out, s->bytes->data() + s->position, n);
    s->position += n;
    return size == 0 ? 0 : n / size;
}

int seekSource(void* data, ogg_int64_t offset, int whence) {
    Source* s = static_cast<Source*>(data);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(s->position);
    } else if (whence == SEEK_END) {
        base = static_cast<ogg_int64_t>(s->bytes->size());
    }
    const ogg_int64_t target = base + offset;
    // A target equal to the size is allowed, since the library seeks to the end to learn the
    // length. A refused seek leaves the position alone.
    if (target < 0 || target > static_cast<ogg_int64_t>(s->bytes->size())) {
        return -1;
    }
    s->position = static_cast<std::size_t>(target);
    return 0;
}

long tellSource(void* data) {
    return static_cast<long>(static_cast<Source*>(data)->position);
}

} // namespace

std::optional<OggDecoder::Result> OggDecoder::decode(const std::string& bytes) {
    Source source{&bytes, 0};
    OggVorbis_File file;
    // No close callback, because the string belongs to the caller.
    const ov_callbacks callbacks{readSource, seekSource, nullptr, tellSource};
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) {
        return std::nullopt;
    }
    Result result;
    const vorbis_info* info = ov_info(&file, -1);
    if (info == nullptr) {
        ov_clear(&file);
        return std::nullopt;
    }
    result.sampleRate = static_cast<int>(info->rate);
    result.channels = info->channels;
    int section = 0;
    float** pcm = nullptr;
    for (;;) {
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n == 0) {
            break;
        }
        // A negative count also covers a gap in the data, so a damaged stream fails here instead
        // of coming back shorter.
        if (n < 0) {
            ov_clear(&file);
            return std::nullopt;
        }
        // n counts samples per channel. The buffers belong to the library and are reused, so the
        // block is copied before the next read.
        result.samples.insert(result.samples.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&file);
    return result;
}

} // namespace datagen
