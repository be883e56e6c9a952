#include "pages/media/LedImagePage.h"

#include "model/Libstr.h"
#include "model/Xml.h"
#include "pages/FrameTools.h"
#include "pages/media/Pictures.h"

#include <QTransform>

namespace {

void removeColor(QImage& frame, QRgb color, int range)
{
    mapPixels(frame, [=](QRgb pixel) {
        const int distance =
            std::max({std::abs(qRed(pixel) - qRed(color)), std::abs(qGreen(pixel) - qGreen(color)),
                      std::abs(qBlue(pixel) - qBlue(color))});
        return distance <= range ? 0 : pixel;
    });
}

} // namespace

LedImagePage::LedImagePage()
{
    setName(Libstr::tr("Image"));
    setAction(PageAction::Direct);
}

std::unique_ptr<ILedObj> LedImagePage::clone() const
{
    return std::make_unique<LedImagePage>(*this);
}

int LedImagePage::getFrameDelay(int index) const
{
    const int delay = LedPage::getFrameDelay(index);
    if (getFrameCount() < 2)
        return delay;
    return int(qBound<qint64>(1, qint64(delay) + m_animationSpeed, HoldForever - 1));
}

QImage LedImagePage::frameOf(const QImage& picture) const
{
    const ColorDepth depth = ColorDepth::of(*this);
    const QImage turned = picture.transformed(QTransform().rotate(90 * (m_quarterTurns % 4)));
    QImage frame = fitPicture(turned, getSize(), depth.hasLevels ? OpaqueBlack : m_fillColor);
    if (!depth.hasLevels)
        removeColor(frame, m_removeColor, m_removeRange);
    depth.apply(frame, m_limit);
    return frame;
}

bool LedImagePage::prepare(bool all, bool keep)
{
    if (keep)
        return false;

    clearFrames();
    m_mediaError.clear();
    if (!m_image.name.isEmpty()) {
        const Animation picture = readPicture(m_image, ResType::ImagePage);
        for (int i = 0; i < picture.frames.size(); ++i)
            appendFrame(frameOf(picture.frames[i]), picture.frames.size() > 1 ? picture.delays[i] : NoDelay);
        if (picture.frames.isEmpty())
            m_mediaError = pictureError(m_image, ResType::ImagePage);
    }
    return LedPage::prepare(all, keep);
}

void LedImagePage::saveProperties(QDomElement& element) const
{
    LedPage::saveProperties(element);
    // In an element of their own, since every page has a "speed" already.
    QDomElement image = xmlAppendElement(element, "image");
    m_image.appendTo(image);
    xmlAppendTextElement(image, "fillcolor", colorToHex(m_fillColor));
    xmlAppendTextElement(image, "rmcolor", colorToHex(m_removeColor));
    xmlAppendIntElement(image, "rmcolorrange", m_removeRange);
    xmlAppendIntElement(image, "rmlighter", m_limit);
    xmlAppendIntElement(image, "rotateangle", m_quarterTurns);
    xmlAppendIntElement(image, "speed", m_animationSpeed);
}

bool LedImagePage::loadProperty(const QDomElement& property)
{
    if (property.tagName() != "image")
        return LedPage::loadProperty(property);

    m_image = ResourceRef::fromXml(property);
    m_fillColor = colorFromHex(xmlReadText(property, "fillcolor"), m_fillColor);
    m_removeColor = colorFromHex(xmlReadText(property, "rmcolor"), m_removeColor);
    m_removeRange = xmlReadInt(property, "rmcolorrange", m_removeRange);
    m_limit = xmlReadInt(property, "rmlighter", m_limit);
    m_quarterTurns = xmlReadInt(property, "rotateangle");
    m_animationSpeed = xmlReadInt(property, "speed");
    return true;
}
