#include "pages/media/LedVideoPage.h"

#include "model/ILedScreen.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "model/LibConfig.h"
#include "model/Libstr.h"
#include "model/Xml.h"
#include "platform/video/VideoReader.h"

#include <QFileInfo>

using namespace std::chrono_literals;

namespace {

// Cards show 25 frames a second at most.
constexpr auto FrameTime = 40ms;
constexpr int FrameDelay = FrameTime / 10ms;
constexpr int PreviewFrames = 10s / FrameTime;

QString reasonOf(const VideoReader& reader, const QString& path)
{
    return reader.lacksVideo() ? Libstr::tr("The file holds no pictures.") : unreadableFileReason(path);
}

} // namespace

bool LedVideoPage::Request::operator==(const Request& other) const
{
    return fileTime == other.fileTime && fileSize == other.fileSize && size == other.size
           && depth == other.depth && previewOnly == other.previewOnly;
}

LedVideoPage::LedVideoPage()
{
    setName(Libstr::tr("Video"));
    setAction(PageAction::Direct);
    setSpeed(0);
}

std::unique_ptr<ILedObj> LedVideoPage::clone() const
{
    return std::make_unique<LedVideoPage>(*this);
}

QString LedVideoPage::videoError(const QString& path)
{
    VideoReader reader(path);
    constexpr QSize AnySize(16, 16);
    if (reader.next() && !reader.picture(AnySize).isNull())
        return {};
    return reasonOf(reader, path);
}

void LedVideoPage::setFile(const ResourceRef& file)
{
    m_file = file;
    m_decoded.clear();
    m_keptTime = 0ms;
}

QString LedVideoPage::keptTimeNotice() const
{
    if (m_keptTime == 0ms)
        return {};
    // A large window keeps well under a second of a clip: whole seconds could read "0 s".
    const QString seconds = QString::number(double(m_keptTime.count()) / 1000);
    return Libstr::tr("The sign shows only the first %1 s of this video.").arg(seconds);
}

bool LedVideoPage::isVideoTakenByAnotherPage() const
{
    if (getProgram()->getVideoCount() == 0)
        return false;
    // A page that is prepared by itself, after an edit, finds its own video in the count.
    for (const LedWindow* window : getProgram()->windows()) {
        for (const LedVideoPage* page : window->children<LedVideoPage>()) {
            if (page != this && page->m_holdsVideo)
                return true;
        }
    }
    return false;
}

void LedVideoPage::decode(const Request& request)
{
    m_decodedFor = request;
    m_decoded.clear();
    m_decodedKeepsOnly = 0ms;
    const int budget = frameBudget(request.size);
    const int limit = request.previewOnly ? std::min(budget, PreviewFrames) : budget;

    // Each frame shows the picture that is due in the middle of its time, whatever the clip's own rate is.
    const auto nextIsDueBefore = [this](auto time) {
        return m_decoded.size() * FrameTime + FrameTime / 2 < time;
    };
    VideoReader reader(m_file.name);
    while (m_decoded.size() < limit && reader.next()) {
        if (!m_decoded.isEmpty() && !nextIsDueBefore(reader.endTime()))
            continue;
        QImage frame = reader.picture(request.size);
        if (frame.isNull())
            break;
        request.depth.apply(frame);
        do {
            const bool inPause = !m_decoded.isEmpty() && nextIsDueBefore(reader.startTime());
            m_decoded << (inPause ? QImage(m_decoded.last()) : frame);
        } while (m_decoded.size() < limit && nextIsDueBefore(reader.endTime()));
    }

    if (m_decoded.isEmpty())
        m_mediaError = reasonOf(reader, m_file.name);
    if (m_decoded.isEmpty() || !reader.errorString().isEmpty()) {
        libLog(LogError, QString("cannot read the video %1: %2").arg(m_file.name, reader.errorString()));
    } else if (!request.previewOnly && m_decoded.size() == limit
               && (nextIsDueBefore(reader.endTime()) || reader.next())) {
        // The last picture kept may go on beyond the last frame, and be the clip's last picture too.
        m_decodedKeepsOnly = limit * FrameTime;
        libLog(LogWarning, QString("only the first %1 s of the video %2 are used")
                               .arg(limit * FrameTime / 1s)
                               .arg(m_file.name));
    }
}

bool LedVideoPage::prepare(bool all, bool keep)
{
    if (keep)
        return false;

    clearFrames();
    m_mediaError.clear();
    m_keptTime = 0ms;
    const bool cardPlaysFile = getScreenInfo() && getScreenInfo()->isRkxx() && getProgram();
    if (cardPlaysFile && isVideoTakenByAnotherPage()) {
        libLog(LogError, "ERROR: draw# has vdo-wnd, ingore this");
    } else if (!m_file.name.isEmpty()) {
        const QFileInfo file(m_file.name);
        const Request request{file.lastModified(), file.size(), getSize(), ColorDepth::of(*this),
                              cardPlaysFile};
        if (m_decoded.isEmpty() || !(request == m_decodedFor))
            decode(request);
        setFrames(m_decoded, QVector<int>(m_decoded.size(), FrameDelay));
        m_keptTime = m_decodedKeepsOnly;
    }

    m_holdsVideo = getFrameCount() > 0;
    if (cardPlaysFile && m_holdsVideo)
        getProgram()->incVideoCount();
    return LedPage::prepare(all, keep);
}

void LedVideoPage::saveProperties(QDomElement& element) const
{
    LedPage::saveProperties(element);
    QDomElement video = xmlAppendElement(element, "video");
    m_file.appendTo(video);
}

bool LedVideoPage::loadProperty(const QDomElement& property)
{
    if (property.tagName() != "video")
        return LedPage::loadProperty(property);
    setFile(ResourceRef::fromXml(property));
    return true;
}
