// What a page contributes to the card data, unless its class knows better.

#include "model/ByteList.h"
#include "model/ILedScreen.h"
#include "model/LedPage.h"
#include "model/LedWindow.h"

namespace {

constexpr int FrameHeaderSize = 4;
constexpr int PageAttrSize = 24;
constexpr int MaxStrokeWidth = 15;

} // namespace

qint64 LedPage::getDataSize() const
{
    return isSendable() ? getStreamSize() : 0;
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

int LedPage::writePageHeader(ByteList& list, bool last) const
{
    const ILedScreen* screen = getScreenInfo();
    const bool layers = screen && screen->isRzSeries();

    const int start = list.size();
    list.appendU8(!last);
    list.appendU8(layers ? static_cast<int>(getOverlapType()) : 0);
    list.appendU8(layers ? static_cast<int>(m_layerRole) : 0);
    list.appendU8(0);
    list.appendU16(qMin(getStayTime(), HoldForever));
    list.appendU8(qMin(getFrameCount(), 0xFF));
    list.appendU8(static_cast<int>(getType()));
    list.appendU8(static_cast<int>(getAction()));
    list.appendU8(static_cast<int>(getEffectiveExitType()));
    list.appendU8(getSpeed());
    list.appendU8(getStep());
    list.appendU16(getHeaderWidth());
    list.appendFill(0, start + PageHeaderSize - list.size());
    return PageHeaderSize;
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
