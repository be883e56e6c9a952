#include "pages/live/LedClockPage.h"

#include "model/ByteList.h"
#include "model/Libstr.h"
#include "pages/live/TextCanvas.h"
#include "pages/live/XmlValues.h"

namespace {

constexpr std::array<int, 3> HandPercentOfRadius{50, 72, 80};
constexpr std::array<int, 3> HandSecondsPerTurn{12 * 3600, 3600, 60};
constexpr int MaxTextOffset = 0xFFFF;
/// Where other pages' records name a font and a format.
constexpr int UnusedRecordBytes = 36;

void saveMarks(QDomElement& parent, const QString& tag, const ClockMarks& marks)
{
    QDomElement element = xmlAppendElement(parent, tag);
    xmlAppendIntElement(element, "size", marks.size);
    xmlAppendColorElement(element, "color", marks.color);
    xmlAppendIntElement(element, "type", marks.shape);
}

ClockMarks loadMarks(const QDomElement& element)
{
    return {xmlReadInt(element, "size"), xmlReadColor(element, "color"), xmlReadInt(element, "type")};
}

void saveHands(QDomElement& element, const std::array<ClockHand, 3>& hands)
{
    xmlAppendListElement(element, "size", hands, [](auto& hand) { return QString::number(hand.width); });
    xmlAppendListElement(element, "color", hands, [](auto& hand) { return colorToHex(hand.color); });
}

QPoint loadOffset(const QString& text)
{
    const auto part = [&](int i) {
        return qBound(-MaxTextOffset, text.section(',', i, i).toInt(), MaxTextOffset);
    };
    return {part(0), part(1)};
}

} // namespace

LedClockPage::LedClockPage()
    : LedLivePage(Libstr::tr("Clock"))
{
    setDelay(getDefaultHoldTime());
    m_fixedText.fontSize = 9;
}

void LedClockPage::saveProperties(QDomElement& element) const
{
    LedPage::saveProperties(element);
    saveMarks(element, "hourpoint", m_hourMarks);
    saveMarks(element, "minutepoint", m_minuteMarks);
    saveHands(element, m_hands);
    xmlAppendIntElement(element, "addmin", getAddMinutes());
    QDomElement text = m_fixedText.appendTo(element);
    xmlAppendIntElement(text, "enable", m_fixedTextEnabled);
    xmlAppendPointElement(text, "pos", m_fixedTextPos);
}

bool LedClockPage::loadProperty(const QDomElement& property)
{
    const QString tag = property.tagName();
    if (tag == "hourpoint") {
        m_hourMarks = loadMarks(property);
    } else if (tag == "minutepoint") {
        m_minuteMarks = loadMarks(property);
    } else if (tag == "size") {
        for (int hand = 0; hand < HandCount; ++hand)
            m_hands[hand].width = property.text().section(',', hand, hand).toInt();
    } else if (tag == "color") {
        for (int hand = 0; hand < HandCount; ++hand)
            m_hands[hand].color = colorFromHex(property.text().section(',', hand, hand));
    } else if (tag == "addmin") {
        setAddMinutes(property.text().toInt());
    } else if (tag == "fixedtext") {
        m_fixedText = FixedLine::fromXml(property);
        m_fixedTextEnabled = xmlReadBool(property, "enable");
        m_fixedTextPos = loadOffset(xmlReadText(property, "pos"));
    } else {
        return LedPage::loadProperty(property);
    }
    return true;
}

std::array<ClockHand, LedClockPage::HandCount> LedClockPage::fittedHands(const ClockFace& face) const
{
    auto hands = m_hands;
    for (int hand = 0; hand < HandCount; ++hand) {
        hands[hand].width = qBound(0, hands[hand].width, ClockFace::MaxSize);
        hands[hand].length = face.radius() * HandPercentOfRadius[hand] / 100;
    }
    return hands;
}

void LedClockPage::render(TextCanvas& canvas, bool withValue)
{
    const ClockFace face(canvas.size());
    face.drawMarks(canvas.frame(), m_hourMarks, m_minuteMarks, m_fixedText.fontName);

    if (m_fixedTextEnabled) {
        const QFont font = m_fixedText.toFont();
        const QSize size = measureText(font, m_fixedText.text);
        const QPoint middle = face.center() - QPoint(0, face.radius() / 3) + m_fixedTextPos;
        canvas.draw(middle - QPoint(size.width() / 2, size.height() / 2), font, m_fixedText.color,
                    m_fixedText.text);
    }
    if (!withValue)
        return;

    const int seconds = shownTime().time().msecsSinceStartOfDay() / 1000;
    const auto hands = fittedHands(face);
    for (int hand = 0; hand < HandCount; ++hand) {
        const int period = HandSecondsPerTurn[hand];
        face.drawHand(canvas.frame(), hands[hand], double(seconds % period) / period);
    }
}

void LedClockPage::writeHeaderFields(ByteList& list) const
{
    list.appendU8(0);
    for (const ClockHand& hand : fittedHands(ClockFace(getSize())))
        list.appendU8(hand.width);
    list.appendU32(getAddMinutes());
    for (const ClockHand& hand : m_hands)
        list.appendU8(outputMask(hand.color));
}

int LedClockPage::writePageAttr(ByteList& list) const
{
    return writeColorAttr(list, {m_hands[Hour].color, m_hands[Minute].color, m_hands[Second].color});
}

int LedClockPage::writeExtraData(ByteList&, ByteList&, ByteList& records) const
{
    const ClockFace face(getSize());
    const int recordEnd = records.size() + RecordSize;
    records.appendFill(0, UnusedRecordBytes);
    records.appendU16(face.center().x());
    records.appendU16(face.center().y());
    records.appendU32(getAddMinutes());
    records.appendU32(1);
    for (const ClockHand& hand : fittedHands(face))
        records.appendU16(hand.length);
    records.appendFill(0, recordEnd - records.size());
    return 0;
}

void LedClockPage::savePlaylistParams(QDomElement& element) const
{
    const ClockFace face(getSize());
    const auto hands = fittedHands(face);
    xmlAppendIntElement(element, "addmin", getAddMinutes());
    xmlAppendPointElement(element, "center", face.center());
    xmlAppendListElement(element, "length", hands, [](auto& hand) { return QString::number(hand.length); });
    saveHands(element, hands);
}
