#include "platform/video/VideoReader.h"

#include <QFile>
#include <QFileInfo>
#include <QTransform>

#include <cmath>
#include <optional>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libswscale/swscale.h>
}

using namespace std::chrono_literals;

namespace {

// Play-list formats are left out: they would let a file name further files and addresses.
constexpr const char* Containers = "asf,avi,flv,m4v,matroska,mov,mpeg,mpegts,mpegvideo,rm";
constexpr AVRational Millisecond{1, 1000};
constexpr auto UsualPictureTime = 40ms;

template <auto free>
struct FreedBy
{
    template <typename T>
    void operator()(T* object) const
    {
        free(&object);
    }
};

void freeScaler(SwsContext** scaler)
{
    sws_freeContext(*scaler);
}

/// Telephones store their pictures as the sensor saw them, with a note on how to turn them.
int clockwiseQuarterTurns(const AVStream* stream)
{
    const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    const double degrees = matrix ? av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix)) : 0;
    return std::isfinite(degrees) ? (4 - qRound(degrees / 90)) % 4 : 0;
}

} // namespace

struct VideoReader::Decoder
{
    std::unique_ptr<AVFormatContext, FreedBy<avformat_close_input>> file;
    std::unique_ptr<AVCodecContext, FreedBy<avcodec_free_context>> codec;
    std::unique_ptr<AVPacket, FreedBy<av_packet_free>> packet{av_packet_alloc()};
    std::unique_ptr<AVFrame, FreedBy<av_frame_free>> frame{av_frame_alloc()};
    std::unique_ptr<AVFrame, FreedBy<av_frame_free>> scaled{av_frame_alloc()};
    std::unique_ptr<SwsContext, FreedBy<freeScaler>> scaler;
    AVStream* stream = nullptr;
    std::optional<std::chrono::milliseconds> firstTimestamp;
    std::chrono::milliseconds pictureTime = UsualPictureTime;
    int quarterTurns = 0;
};

VideoReader::VideoReader(const QString& path)
    : m_decoder(std::make_unique<Decoder>())
{
    av_log_set_level(AV_LOG_QUIET);
    if (!open(path))
        m_decoder.reset();
}

VideoReader::~VideoReader() = default;

bool VideoReader::succeeded(int result)
{
    if (result < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, text, sizeof text);
        m_error = QString::fromUtf8(text);
    }
    return result >= 0;
}

bool VideoReader::open(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return succeeded(AVERROR(ENOENT));

    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", Containers, 0);
    AVFormatContext* file = nullptr;
    const QByteArray url = "file:" + QFile::encodeName(path);
    const int opened = avformat_open_input(&file, url.constData(), nullptr, &options);
    av_dict_free(&options);
    Decoder& d = *m_decoder;
    d.file.reset(file);
    if (!succeeded(opened) || !succeeded(avformat_find_stream_info(file, nullptr)))
        return false;

    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(file, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    m_lacksVideo = index == AVERROR_STREAM_NOT_FOUND;
    if (!succeeded(index))
        return false;
    d.stream = file->streams[index];
    d.quarterTurns = clockwiseQuarterTurns(d.stream);
    if (const AVRational rate = av_guess_frame_rate(file, d.stream, nullptr); rate.num > 0 && rate.den > 0)
        d.pictureTime = std::max(1ms, 1ms * av_rescale_q(1, av_inv_q(rate), Millisecond));

    d.codec.reset(avcodec_alloc_context3(codec));
    if (!d.codec || !d.packet || !d.frame || !d.scaled)
        return succeeded(AVERROR(ENOMEM));
    d.codec->thread_count = 0; // As many as there are processors.
    return succeeded(avcodec_parameters_to_context(d.codec.get(), d.stream->codecpar))
           && succeeded(avcodec_open2(d.codec.get(), codec, nullptr));
}

bool VideoReader::next()
{
    while (m_decoder) {
        const int result = avcodec_receive_frame(m_decoder->codec.get(), m_decoder->frame.get());
        if (result == 0) {
            advanceClock();
            return true;
        }
        // Any other error is a damaged picture, which is skipped as a player would skip it.
        if (result == AVERROR_EOF || !feedDecoder())
            m_decoder.reset();
    }
    return false;
}

bool VideoReader::feedDecoder()
{
    Decoder& d = *m_decoder;
    for (;;) {
        if (const int result = av_read_frame(d.file.get(), d.packet.get()); result < 0) {
            if (result != AVERROR_EOF)
                succeeded(result);
            // The empty packet makes the decoder give up the pictures that it holds back.
            return avcodec_send_packet(d.codec.get(), nullptr) != AVERROR_EOF;
        }
        const bool isVideo = d.packet->stream_index == d.stream->index;
        if (isVideo)
            avcodec_send_packet(d.codec.get(), d.packet.get());
        av_packet_unref(d.packet.get());
        if (isVideo)
            return true;
    }
}

void VideoReader::advanceClock()
{
    Decoder& d = *m_decoder;
    std::chrono::milliseconds start = m_end;
    if (const int64_t stamp = d.frame->best_effort_timestamp; stamp != AV_NOPTS_VALUE) {
        const auto time = 1ms * av_rescale_q(stamp, d.stream->time_base, Millisecond);
        if (!d.firstTimestamp)
            d.firstTimestamp = time - m_end;
        start = std::max(m_start, time - *d.firstTimestamp);
    }
    m_start = start;
    m_end = start + d.pictureTime;
}

QImage VideoReader::picture(QSize size)
{
    if (!m_decoder || m_decoder->frame->width <= 0 || size.isEmpty())
        return {};
    Decoder& d = *m_decoder;
    if (d.quarterTurns % 2 != 0)
        size.transpose();

    // The scaler's vector code writes past the end of a row, so it gets a padded buffer of FFmpeg's own.
    AVFrame& scaled = *d.scaled;
    if (!scaled.data[0] || QSize(scaled.width, scaled.height) != size) {
        av_frame_unref(&scaled);
        scaled.format = AV_PIX_FMT_RGB32;
        scaled.width = size.width();
        scaled.height = size.height();
        if (!succeeded(av_frame_get_buffer(&scaled, 0)))
            return {};
    }

    const AVFrame& frame = *d.frame;
    d.scaler.reset(sws_getCachedContext(d.scaler.release(), frame.width, frame.height,
                                        static_cast<AVPixelFormat>(frame.format), size.width(), size.height(),
                                        AV_PIX_FMT_RGB32, SWS_AREA, nullptr, nullptr, nullptr));
    if (!succeeded(d.scaler ? sws_scale(d.scaler.get(), frame.data, frame.linesize, 0, frame.height,
                                        scaled.data, scaled.linesize)
                            : AVERROR(EINVAL)))
        return {};

    const QImage image =
        QImage(scaled.data[0], size.width(), size.height(), scaled.linesize[0], QImage::Format_RGB32)
            .convertToFormat(QImage::Format_ARGB32);
    return d.quarterTurns == 0 ? image : image.transformed(QTransform().rotate(90 * d.quarterTurns));
}
