/*
 * Turns mono float samples into a complete Ogg Vorbis file held in memory. Samples pass in chunks
 * through the libvorbis analysis, which yields packets; libogg gathers these into pages, and the
 * finished pages are appended to the returned bytes. The three header packets must go in before
 * the audio. The vendor text is read separately, out of a comment header built just for that.
 */
#include "OggVorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace ag::audiosynth {
namespace {

void Append(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// FNV-1a of the title: a fixed, distinct serial number per item.
int SerialFor(const std::string& title) {
    // The mask on return clears the sign bit, so the serial is never negative.
    uint32_t h = 2166136261u;
    for (unsigned char c : title) h = (h ^ c) * 16777619u;
    return static_cast<int>(h & 0x7fffffff);
}

}  // namespace

std::string VorbisVendor() {
    // The comment header: type byte, "vorbis", the vendor's length (32-bit
    // little-endian), the vendor.
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    ogg_packet packet;
    std::string vendor;
    if (vorbis_commentheader_out(&vc, &packet) == 0) {
        // Type byte, six letters and four length bytes make 11; a shorter packet leaves the vendor
        // empty.
        if (packet.bytes >= 11) {
            const unsigned char* p = packet.packet;
            const std::size_t length = p[7] | (p[8] << 8) | (p[9] << 16) | (static_cast<std::size_t>(p[10]) << 24);
            if (11 + length <= static_cast<std::size_t>(packet.bytes)) vendor.assign(reinterpret_cast<const char*>(p + 11), length);
        }
        ogg_packet_clear(&packet);
    }
    vorbis_comment_clear(&vc);
    return vendor;
}

std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& samples, int sampleRate, float quality,
                                     const std::string& title) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, sampleRate, quality) != 0) {
        // Only the info exists at this point, so it is all that needs releasing before the throw.
        vorbis_info_clear(&vi);
        throw std::runtime_error("the Vorbis encoder refused the settings for " + title);
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", title.c_str());

    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, SerialFor(title));

    std::vector<uint8_t> out;
    ogg_page page;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // The audio starts on a fresh page, as decoders expect.
    while (ogg_stream_flush(&os, &page) != 0) Append(out, page);

    // Moves every block that is ready into the stream. Samples too few for a block stay in the
    // analysis, and a part-filled page stays in the stream, until a later call or the final flush.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) Append(out, page);
            }
        }
    };

    // 10000 samples go in as 4096, 4096 and 1808.
    constexpr std::size_t kChunk = 4096;
    for (std::size_t at = 0; at < samples.size(); at += kChunk) {
        const std::size_t n = std::min(kChunk, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i) buffer[0][i] = samples[at + i];
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        drain();
    }
    // Zero samples mark the end of the stream, which releases the tail still held in the analysis.
    // Empty input comes straight here.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &page) != 0) Append(out, page);

    // The analysis state refers to the info, so the info is cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

}  // namespace ag::audiosynth
