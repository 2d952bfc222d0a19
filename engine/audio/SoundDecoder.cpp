/*
 * Turns one audio file into 16-bit stereo samples at 44100 Hz by passing packets from the demuxer
 * through the codec and then the converter. The constructor opens these in that order, because
 * each is set up from what the one before has found. read() then pumps packets until the file ends
 * or enough samples are held. Failures travel as exceptions as far as decodeSound(), which returns
 * their text in place of samples.
 */
#include "engine/audio/SoundDecoder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>

#include "engine/audio/Libav.h"

namespace engine {
namespace {

// If a library is missing, the constructor throws and the static stays unset, so the next sound
// tries the loading again.
const Libav& av() {
    static const Libav libraries;
    return libraries;
}

// Only negative results are errors; others pass through, so a stream index or a frame count can be
// used directly.
int check(int result) {
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av().av_strerror(result, text.data(), text.size());
    throw std::runtime_error(text.data());
}

// The library functions want the address of a pointer so that they can null it; here they null the
// parameter, a copy.
struct Release {
    void operator()(AVFormatContext* input) const { av().avformat_close_input(&input); }
    void operator()(AVCodecContext* codec) const { av().avcodec_free_context(&codec); }
    void operator()(SwrContext* converter) const { av().swr_free(&converter); }
    void operator()(AVPacket* packet) const { av().av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av().av_frame_free(&frame); }
};

template <typename Type>
using Held = std::unique_ptr<Type, Release>;

template <typename Type>
Held<Type> own(Type* allocated) {
    if (!allocated) throw std::bad_alloc();
    return Held<Type>(allocated);
}

/// Reads one file. Every step throws if the file is damaged.
class Decoder {
public:
    explicit Decoder(const std::filesystem::path& file) {
        openInput(file);
        openCodec();
        openConverter();
    }

    // Works once, on a temporary: it drains the codec and gives the samples away.
    std::vector<std::int16_t> read(int mostSeconds) && {
        constexpr std::int64_t samplesASecond = std::int64_t{DecodedSound::rate} * DecodedSound::channels;
        const std::int64_t most = mostSeconds * samplesASecond;
        const std::int64_t statedFrames =
            av().av_rescale_q(stream->duration, stream->time_base, {1, DecodedSound::rate});
        // A duration of 96000 in units of 1/48000 s gives 88200 frames, hence 176400 samples. An
        // unknown duration is a huge negative number and becomes 0, and an absurdly long one
        // reserves no more than the limit.
        const std::int64_t stated =
            std::clamp<std::int64_t>(statedFrames, 0, most / DecodedSound::channels) * DecodedSound::channels;
        samples.reserve(stated + samplesASecond / 4);  // With room for the padding.

        const Held<AVPacket> packet = own(av().av_packet_alloc());
        while (std::ssize(samples) < most) {
            const int result = av().av_read_frame(input.get(), packet.get());
            if (result == AVERROR_EOF) break;
            check(result);
            if (packet->stream_index == stream->index) decode(packet.get());
            av().av_packet_unref(packet.get());
        }
        // The codec is drained before the converter, since its last frames still have to pass
        // through the converter.
        decode(nullptr);
        convert(nullptr, 0);

        // The libraries drop the priming of both codecs and the padding of MP3, but not that of AAC.
        if (codec->codec_id == AV_CODEC_ID_AAC && stated > 0 && stated < std::ssize(samples)) {
            samples.resize(stated);
        }
        if (samples.empty()) throw std::runtime_error("It holds no sound");
        // A member isn't moved by a plain return; without the move the whole sound would be
        // copied.
        return std::move(samples);
    }

private:
    void openInput(const std::filesystem::path& file) {
        AVFormatContext* opened = nullptr;
        // Without the prefix, a colon in the path would be read as the name of a protocol.
        check(av().avformat_open_input(&opened, ("file:" + file.string()).c_str(), nullptr, nullptr));
        // A failed open leaves `opened` null, so there is nothing to release when check() throws
        // first.
        input = own(opened);
        check(av().avformat_find_stream_info(input.get(), nullptr));
    }

    void openCodec() {
        const AVCodec* kind = nullptr;
        const int index = check(av().av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &kind, 0));
        stream = input->streams[index];
        codec = own(av().avcodec_alloc_context3(kind));
        check(av().avcodec_parameters_to_context(codec.get(), stream->codecpar));
        // The codec parameters carry no time base, so the codec must be told the units of the
        // packets' timestamps.
        codec->pkt_timebase = stream->time_base;
        check(av().avcodec_open2(codec.get(), kind, nullptr));
    }

    void openConverter() {
        AVChannelLayout stereo{};
        stereo.order = AV_CHANNEL_ORDER_NATIVE;
        stereo.nb_channels = DecodedSound::channels;
        stereo.u.mask = AV_CH_LAYOUT_STEREO;
        SwrContext* made = nullptr;
        check(av().swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, DecodedSound::rate,
                                       &codec->ch_layout, codec->sample_fmt, codec->sample_rate, 0, nullptr));
        converter = own(made);
        check(av().swr_init(converter.get()));
        sourceChannels = codec->ch_layout.nb_channels;
    }

    /// No packet asks for what the codec still holds.
    void decode(const AVPacket* packet) {
        check(av().avcodec_send_packet(codec.get(), packet));
        while (true) {
            // Taking frames until the codec asks for more input leaves it ready to accept the next
            // packet.
            const int result = av().avcodec_receive_frame(codec.get(), frame.get());
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
            check(result);
            // The converter would read channels that aren't there.
            if (frame->ch_layout.nb_channels != sourceChannels) {
                throw std::runtime_error("Its channels change midway");
            }
            // `extended_data` covers all channels, where `data` has room for only eight planes.
            convert(const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
        }
    }

    /// No source asks for what the converter still holds.
    void convert(const std::uint8_t** source, int frames) {
        const std::size_t filled = samples.size();
        const int room = check(av().swr_get_out_samples(converter.get(), frames));
        // `room` is an upper bound, so the vector grows to fit it and then shrinks to what was
        // written. With 2000 samples held, room for 1100 frames and 941 written, the size goes to
        // 4200 and then 3882.
        samples.resize(filled + std::size_t{DecodedSound::channels} * room);
        auto* target = reinterpret_cast<std::uint8_t*>(samples.data() + filled);
        const int written = check(av().swr_convert(converter.get(), &target, room, source, frames));
        samples.resize(filled + std::size_t{DecodedSound::channels} * written);
    }

    Held<AVFrame> frame = own(av().av_frame_alloc());
    Held<AVFormatContext> input;
    // Belongs to `input` and is valid only as long as that is.
    const AVStream* stream = nullptr;
    Held<AVCodecContext> codec;
    Held<SwrContext> converter;
    int sourceChannels = 0;
    std::vector<std::int16_t> samples;
};

}  // namespace

// A missing library or a lack of memory ends up in `problem` too, just as a damaged file does.
DecodedSound decodeSound(const std::filesystem::path& file, int mostSeconds) {
    try {
        return {Decoder(file).read(mostSeconds), {}};
    } catch (const std::exception& error) {
        return {{}, error.what()};
    }
}

}  // namespace engine
