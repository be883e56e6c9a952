#pragma once

#include "pages/live/ClockFace.h"
#include "pages/live/FixedLine.h"
#include "pages/live/LedLivePage.h"
#include "pages/live/WallClock.h"

#include <array>

/// An analogue clock. Sizes are in pixels, from 0 (not shown) to ClockFace::MaxSize.
class LedClockPage : public LedLivePage, public WithFixedText, public WithTimeLag
{
public:
    LedClockPage();

    LedObjType getType() const override { return LedObjType::Clock; }
    std::unique_ptr<ILedObj> clone() const override { return std::make_unique<LedClockPage>(*this); }

    // The marks; their type is a ClockMarks::Shape.
    int getHourDotSize() const { return m_hourMarks.size; }
    void setHourDotSize(int size) { m_hourMarks.size = size; }
    QRgb getHourDotColor() const { return m_hourMarks.color; }
    void setHourDotColor(QRgb color) { m_hourMarks.color = color; }
    int getHourDotType() const { return m_hourMarks.shape; }
    void setHourDotType(int shape) { m_hourMarks.shape = shape; }
    int getMinuteDotSize() const { return m_minuteMarks.size; }
    void setMinuteDotSize(int size) { m_minuteMarks.size = size; }
    QRgb getMinuteDotColor() const { return m_minuteMarks.color; }
    void setMinuteDotColor(QRgb color) { m_minuteMarks.color = color; }
    int getMinuteDotType() const { return m_minuteMarks.shape; }
    void setMinuteDotType(int shape) { m_minuteMarks.shape = shape; }

    int getHourHandSize() const { return m_hands[Hour].width; }
    void setHourHandSize(int size) { m_hands[Hour].width = size; }
    QRgb getHourHandColor() const { return m_hands[Hour].color; }
    void setHourHandColor(QRgb color) { m_hands[Hour].color = color; }
    int getMinuteHandSize() const { return m_hands[Minute].width; }
    void setMinuteHandSize(int size) { m_hands[Minute].width = size; }
    QRgb getMinuteHandColor() const { return m_hands[Minute].color; }
    void setMinuteHandColor(QRgb color) { m_hands[Minute].color = color; }
    int getSecondHandSize() const { return m_hands[Second].width; }
    void setSecondHandSize(int size) { m_hands[Second].width = size; }
    QRgb getSecondHandColor() const { return m_hands[Second].color; }
    void setSecondHandColor(QRgb color) { m_hands[Second].color = color; }

    bool isFixedTextEnabled() const { return m_fixedTextEnabled; }
    void setFixedTextEnabled(bool enabled) { m_fixedTextEnabled = enabled; }
    /// How far the text is moved from its place, which is centred in the upper half of the face.
    QPoint getFixedTextPos() const { return m_fixedTextPos; }
    void setFixedTextPos(QPoint offset) { m_fixedTextPos = offset; }

    void saveProperties(QDomElement& element) const override;
    bool loadProperty(const QDomElement& property) override;
    int writeExtraData(ByteList& data, ByteList& imageTable, ByteList& records) const override;
    int writePageAttr(ByteList& list) const override;
    void savePlaylistParams(QDomElement& element) const override;

protected:
    void render(TextCanvas& canvas, bool withValue) override;
    void writeHeaderFields(ByteList& list) const override;

private:
    enum HandIndex { Hour, Minute, Second, HandCount };

    /// The hands as they are drawn on \a face.
    std::array<ClockHand, HandCount> fittedHands(const ClockFace& face) const;

    ClockMarks m_hourMarks{3};
    ClockMarks m_minuteMarks{1};
    std::array<ClockHand, HandCount> m_hands{{{3}, {2}, {1}}};
    bool m_fixedTextEnabled = false;
    QPoint m_fixedTextPos;
};
