/*
 * Computes a short decaying tone in memory, then encodes it with libvorbis and writes it as Ogg
 * pages. The data passes from samples to analysis blocks, packets, pages and finally the file. The
 * order of calls is fixed: set up the encoder, write the three headers, submit the samples, mark
 * the end, drain the blocks, then clear the state.
 */
#include "tools/art/screens/TapSound.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace screenart {
namespace {

constexpr int sampleRate = 48000;
constexpr double lengthSeconds = 0.08;
constexpr double startHz = 1500;
constexpr double endHz = 750;
constexpr float quality = 0.5f;

// A falling sine with its octave, a 2 ms attack and a quick decay.
std::vector<float> synthesiseTap() {
    const auto count = static_cast<std::size_t>(sampleRate * lengthSeconds);
    std::vector<float> samples(count);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double progress = t / lengthSeconds;
        const double hz = startHz * std::pow(endHz / startHz, progress);
        // The frequency changes with each sample, so the phase is summed step by step. Halfway
        // through, hz is 1500 * sqrt(0.5), about 1061.
        phase += 2 * std::numbers::pi * hz / sampleRate;
        const double attack = std::min(1.0, t / 0.002);
        const double decay = std::exp(-t / 0.022);
        const double fadeOut = std::min(1.0, (lengthSeconds - t) / 0.01);
        const double tone = std::sin(phase) + 0.3 * std::sin(2 * phase);
        // The attack takes the first 96 samples and the fade-out the last 480 of 3840, so the
        // sound starts and ends near zero without a click. The tone stays below 1.3, which keeps
        // the peak under 0.55 * 1.3 = 0.715, short of clipping.
        samples[i] = static_cast<float>(0.55 * attack * decay * fadeOut * tone);
    }
    return samples;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Without flush, a page comes out only once enough data has gathered; with it, whatever remains is
// forced out. The page points into the stream's own memory, so it is written before the next call.
void writePages(ogg_stream_state& stream, std::FILE* file, bool flush) {
    ogg_page page;
    while ((flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) != 0) {
        std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file);
        std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file);
    }
}

}  // namespace

void writeTapSound(const std::filesystem::path& path) {
    const std::vector<float> samples = synthesiseTap();
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) throw std::runtime_error("cannot write " + path.string());

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, sampleRate, quality) != 0) throw std::runtime_error("vorbis encoder failed");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushing here makes the audio start on a fresh page, as Ogg Vorbis requires.
    writePages(stream, file.get(), true);

    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(samples.size()));
    std::copy(samples.begin(), samples.end(), buffer[0]);
    vorbis_analysis_wrote(&dsp, static_cast<int>(samples.size()));
    // A count of zero marks the end of the input; without it the last blocks would not be
    // released.
    vorbis_analysis_wrote(&dsp, 0);

    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
            ogg_stream_packetin(&stream, &packet);
            writePages(stream, file.get(), false);
        }
    }
    writePages(stream, file.get(), true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    // The info is cleared last because the encoder state refers to it.
    vorbis_info_clear(&info);
}

}  // namespace screenart
