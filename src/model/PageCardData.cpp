// What a page contributes to the card data, unless its class knows better.

#include "model/BmpSize.h"
#include "model/ByteList.h"
#include "model/ILedScreen.h"
#include "model/LedPage.h"
#include "model/LedWindow.h"

#include <QFileInfo>

namespace {

constexpr int FrameHeaderSize = 4;
constexpr int PageAttrSize = 24;
constexpr int StrokeInfoSize = 20;
constexpr int MaxStrokeWidth = 15;

} // namespace

qint64 LedPage::getDataSize() const
{
    const ILedScreen* screen = getScreenInfo();
    if (!isSendable() || !screen)
        return 0;
    if (!screen->isFullColorCard())
        return getStreamSize();

    if (screen->isRkxx()) {
        if (const QString video = getVideoFile(); !video.isEmpty())
            return QFileInfo(video).size();
        return bmpFilesSize(m_frames) + bmpFilesSize(m_streamer.frames);
    }
    const qint64 planeSize = (qint64(getWidth()) * getHeight() * screen->getColorType() + 31) / 32 * 4;
    const int headerSize = PageHeaderSize + PageAttrSize + (screen->isRzSeries() ? StrokeInfoSize : 0);
    return headerSize + getFrameCount() * (FrameHeaderSize + (screen->getGrayScale() + 1) * planeSize);
}

qint64 LedPage::getStreamSize() const
{
    const LedWindow* window = getWindow();
    const ILedScreen* screen = getScreenInfo();
    if (!screen || getFrameCount() == 0)
        return 0;

    const qint64 planeSize = qint64(window->getAlignedWidth()) * getHeight() / 8;
    return PageHeaderSize + getFrameCount() * (FrameHeaderSize + screen->getColorType() * planeSize);
}

int LedPage::writeExtraData(ByteList&, ByteList&, ByteList&) const
{
    return 0;
}

int LedPage::writePageHeader(ByteList& list, bool last, int base) const
{
    const ILedScreen* screen = getScreenInfo();
    const bool layers = screen && screen->isRzSeries();
    const bool attributes = layers || (screen && screen->isRjvSeries());

    const int start = list.size();
    if (attributes) {
        list.appendU8(!last);
        list.appendU8(layers ? static_cast<int>(getOverlapType()) : 0);
        list.appendU8(layers ? static_cast<int>(m_layerRole) : 0);
        list.appendU8(0);
    } else {
        list.appendU32(last ? 0 : start - base + getStreamSize());
    }
    list.appendU16(qBound(0, getStayTime(), HoldForever));
    list.appendU8(qMin(getFrameCount(), 0xFF));
    list.appendU8(static_cast<int>(getType()));
    writeHeaderFields(list);
    list.appendFill(0, start + PageHeaderSize - list.size());

    if (attributes)
        writePageAttr(list);
    if (layers)
        writeStrokeInfo(list);
    return list.size() - start;
}

void LedPage::writeHeaderFields(ByteList& list) const
{
    list.appendU8(static_cast<int>(getAction()));
    list.appendU8(static_cast<int>(getEffectiveExitType()));
    list.appendU8(qBound(0, getSpeed(), 0xFF));
    list.appendU8(qBound(0, getStep(), 0xFF));
    list.appendU16(getHeaderWidth());
}

int LedPage::writeStrokeInfo(ByteList& list) const
{
    const auto width = [this](StrokeParam::Side side) {
        return getStroke(side).enabled ? qBound(0, getStroke(side).width, MaxStrokeWidth) : 0;
    };

    const int start = list.size();
    list.appendU32(0);
    for (const StrokeParam::Line& line : m_stroke.sides) {
        list.appendU8(qRed(line.color));
        list.appendU8(qGreen(line.color));
        list.appendU8(qBlue(line.color));
    }
    list.appendU8(width(StrokeParam::Left) << 4 | width(StrokeParam::Top));
    list.appendU8(width(StrokeParam::Right) << 4 | width(StrokeParam::Bottom));
    list.appendU16(0);
    return list.size() - start;
}

int LedPage::writePageAttr(ByteList& list) const
{
    list.appendFill(0, PageAttrSize);
    return PageAttrSize;
}

void LedPage::savePlaylistParams(QDomElement&) const { }

int LedPage::getHeaderWidth() const
{
    return getWidth();
}

bool LedPage::isFrameDataNeeded() const
{
    const ILedScreen* screen = getScreenInfo();
    return screen && screen->isFullColorCard() && !screen->isRjvSeries() && getType() != LedObjType::Image
           && getType() != LedObjType::Video;
}
