#include "model/LedProgram.h"

#include "model/BmpSize.h"
#include "model/ILedScreen.h"
#include "model/LayerPages.h"
#include "model/LedPage.h"
#include "model/LedWindow.h"
#include "model/LibConfig.h"
#include "model/Libstr.h"
#include "model/Xml.h"
#include "model/XorFile.h"

#include <algorithm>
#include <functional>

namespace {

/// Logs \a failureMessage, with the path, when there is no picture.
QImage readBorderPicture(const ResourceRef& image, const QString& failureMessage)
{
    const QString path = getResourceFilePath(image.name, ResType::ProgramBorder, image.from);
    const QImage picture = readXorImage(path, image.readingCrypt());
    if (picture.isNull())
        libLog(LogError, failureMessage.arg(path));
    return picture;
}

QImage cornerOf(const QImage& tile, bool flat)
{
    const int thickness = tile.height();
    QImage corner(thickness, flat ? thickness : LedProgram::MaxBorderWidth, QImage::Format_ARGB32);
    corner.fill(Qt::transparent);
    for (int across = 0; across < thickness; ++across) {
        for (int along = 0; along < qMin(tile.width(), corner.height()); ++along)
            corner.setPixel(flat ? QPoint(along, across) : QPoint(across, along), tile.pixel(along, across));
    }
    return corner;
}

QString animationSuffix(size_t index)
{
    return QString::number(index + 1);
}

} // namespace

LedProgram::LedProgram()
{
    setName(Libstr::tr("Program"));
}

std::unique_ptr<ILedObj> LedProgram::clone() const
{
    return std::make_unique<LedProgram>(*this);
}

std::vector<LedWindow*> LedProgram::windows() const
{
    return children<LedWindow>();
}

LedWindow* LedProgram::window(int index) const
{
    return dynamic_cast<LedWindow*>(child(index));
}

bool LedProgram::setBorderImage(const ResourceRef& image)
{
    const QImage picture = readBorderPicture(image, "ERROR: setBorderImage failed:%1");
    if (picture.isNull())
        return false;

    m_border.image = image;
    m_border.width = qMin(picture.height(), MaxBorderWidth);
    return true;
}

void LedProgram::loadBorderTiles()
{
    if (!m_border.enabled)
        return;
    const QImage picture = readBorderPicture(m_border.image, "ERROR: Load program border image failed:%1");
    if (picture.isNull())
        return;

    m_border.tile = picture.convertToFormat(QImage::Format_ARGB32)
                        .scaled(picture.size().boundedTo({MaxBorderWidth, MaxBorderWidth}));
    m_border.width = m_border.tile.height();
    m_border.corner = cornerOf(m_border.tile, m_border.flat);
}

bool LedProgram::prepareBackground()
{
    m_backgroundFrames.clear();
    const ILedScreen* screen = getScreenInfo();
    if (!m_background.isEnabled() || !screen || !screen->isFullColorCard())
        return false;

    // These cards cannot show a background together with a video.
    const std::vector<LedWindow*> all = windows();
    if (screen->isRkxx() && std::any_of(all.begin(), all.end(), std::mem_fn(&LedWindow::hasVideoPage)))
        return false;

    const RenderedLayer layer = renderLayer(*this, createBackgroundPage(m_background));
    m_backgroundFrames = layer.frames;
    m_backgroundFrameDelay = layer.firstFrameDelay;
    return true;
}

bool LedProgram::prepare(bool all, bool keep)
{
    if (!keep) {
        loadBorderTiles();
        if (const ILedScreen* screen = getScreenInfo(); !all && screen && screen->isRkxx())
            prepareBackground();
    }
    m_videoCount = 0;
    return ILedObj::prepare(all, keep);
}

qint64 LedProgram::getDataSize() const
{
    if (!isSendable())
        return 0;
    return ILedObj::getDataSize() + bmpFilesSize(m_backgroundFrames);
}

void LedProgram::saveProperties(QDomElement& element) const
{
    saveSchedule(element);

    QDomElement border = xmlAppendElement(element, "border");
    xmlAppendIntElement(border, "enable", m_border.enabled);
    m_border.image.appendTo(border);
    xmlAppendIntElement(border, "action", m_border.action);
    xmlAppendIntElement(border, "speed", m_border.speed);
    xmlAppendIntElement(border, "step", m_border.step);
    xmlAppendIntElement(border, "flat", m_border.flat);

    QDomElement background = xmlAppendElement(element, "backgroundaction");
    for (size_t i = 0; i < m_background.animations.size(); ++i) {
        const ProgramBackgroundParam::Animation& animation = m_background.animations[i];
        xmlAppendIntElement(background, "enable" + animationSuffix(i), animation.enabled);
        animation.image.appendTo(background, animationSuffix(i));
        xmlAppendIntElement(background, "speed" + animationSuffix(i), animation.speed);
    }

    QDomElement music = xmlAppendElement(element, "backgroundmusic");
    xmlAppendIntElement(music, "enable", m_music.enabled);
    xmlAppendTextElement(music, "path", m_music.path);
    xmlAppendIntElement(music, "volume", m_music.volume);
}

void LedProgram::loadBorder(const QDomElement& element)
{
    m_border.enabled = xmlReadBool(element, "enable");
    m_border.image = ResourceRef::fromXml(element);
    m_border.action = xmlReadInt(element, "action");
    m_border.speed = xmlReadInt(element, "speed");
    m_border.step = xmlReadInt(element, "step");
    m_border.flat = xmlReadBool(element, "flat");

    // The width is not stored: it is the picture's. A file may call a picture plain that the library
    // holds scrambled.
    if (m_border.enabled) {
        const ResourceRef stored = m_border.image;
        const ResourceRef scrambled{stored.name, stored.from, 1};
        if (!setBorderImage(stored) && stored.readingCrypt() != scrambled.readingCrypt())
            setBorderImage(scrambled);
    }
}

bool LedProgram::loadProperty(const QDomElement& property)
{
    const QString tag = property.tagName();
    if (tag == "border") {
        loadBorder(property);
    } else if (tag == "backgroundaction") {
        for (size_t i = 0; i < m_background.animations.size(); ++i) {
            m_background.animations[i] = {xmlReadBool(property, "enable" + animationSuffix(i)),
                                          xmlReadInt(property, "speed" + animationSuffix(i)),
                                          ResourceRef::fromXml(property, animationSuffix(i))};
        }
    } else if (tag == "backgroundmusic") {
        m_music = {xmlReadBool(property, "enable"), xmlReadInt(property, "volume"),
                   xmlReadText(property, "path")};
    } else {
        return loadScheduleProperty(property);
    }
    return true;
}
