/*
 * Encodes mono samples into an Ogg Vorbis stream in memory. encode sets up the libvorbis state,
 * writes the three header packets, then feeds the samples in chunks; each pass moves finished
 * blocks through analysis and bitrate management into packets, and packets into pages that
 * appendPage copies to the output. A chunk of zero samples closes the stream.
 */
#include "OggEncoder.h"

#include <algorithm>

#include <vorbis/vorbisenc.h>

namespace datagen {

namespace {

// The page points into the stream's own storage, so header and body are copied before the next
// libogg call.
void appendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

} // namespace

std::string OggEncoder::encode(const std::vector<float>& samples, int sampleRate, float quality,
                               std::uint32_t serial) {
    std::string out;
    vorbis_info info;
    vorbis_info_init(&info);
    // Settings the encoder cannot serve give an empty string, which is the only sign of failure.
    if (vorbis_encode_init_vbr(&info, 1, sampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The mask clears the top bit, so the serial number fits a non-negative int.
    ogg_stream_init(&stream, static_cast<int>(serial & 0x7FFFFFFF));

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // the audio starts on a fresh page, as players expect
    while (ogg_stream_flush(&stream, &page) != 0) {
        appendPage(out, page);
    }

    std::size_t position = 0;
    bool ended = false;
    while (!ended) {
        const std::size_t count = std::min<std::size_t>(CHUNK, samples.size() - position);
        if (count == 0) {
            // Zero samples tell libvorbis that the input is over, so that it releases its last
            // blocks and marks the final packet. Empty input comes here on the first pass.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            // The analysis buffer has one array per channel, and the encoder was set up with one.
            std::copy(samples.begin() + static_cast<std::ptrdiff_t>(position),
                      samples.begin() + static_cast<std::ptrdiff_t>(position + count), buffer[0]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            position += count;
        }
        // Blocks overlap, so a chunk may yield none or several; all that are ready are drained
        // before more input goes in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                // pageout hands over a page only once enough data has gathered, so packets may
                // wait here across chunks.
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    appendPage(out, page);
                    if (ogg_page_eos(&page) != 0) {
                        ended = true;
                    }
                }
            }
        }
        if (count == 0) {
            // Pushes out whatever is still waiting for a full page; without it the end of the
            // sound could be lost.
            while (ogg_stream_flush(&stream, &page) != 0) {
                appendPage(out, page);
            }
            ended = true;
        }
    }

    // The block and the dsp state go before info, because the dsp state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

} // namespace datagen
