#pragma once

#include "pages/live/CardFont.h"
#include "pages/live/CountType.h"
#include "pages/live/FixedLine.h"
#include "pages/live/LedLivePage.h"
#include "pages/live/LedRamPages.h"

/// A stopwatch that the card runs in a slot of its memory, under an optional fixed line. What is named
/// "millisec" concerns the hundredths of a second.
class LedRamStopwatchPage : public LedLivePage, public WithRamSlot, public WithCardFont, public WithFixedText
{
public:
    enum Format { HoursMinutesSeconds, MinutesSeconds, Seconds };

    /// The highest start value that a page header holds; a playlist holds any.
    static constexpr int MaxHeaderTarget = 0xFFFF;

    LedRamStopwatchPage();

    LedObjType getType() const override { return LedObjType::Stopwatch; }
    std::unique_ptr<ILedObj> clone() const override { return std::make_unique<LedRamStopwatchPage>(*this); }

    /// The leading unit is not limited: two hours are "120:00" in minutes and seconds.
    static QString formatTime(int format, int seconds);

    int getFormat() const { return m_format; }
    void setFormat(int format) { m_format = format; }
    int getCountType() const { return m_countType; }
    void setCountType(int type) { m_countType = type; }
    /// The start value in seconds.
    int getTarget() const { return m_target; }
    void setTarget(int seconds) { m_target = seconds; }
    bool isAutoStart() const { return m_autoStart; }
    void setAutoStart(bool autoStart) { m_autoStart = autoStart; }
    QRgb getColor() const { return m_color; }
    void setColor(QRgb color) { m_color = color; }

    bool isMillisecEnabled() const { return m_millisecEnabled; }
    void setMillisecEnabled(bool enabled) { m_millisecEnabled = enabled; }
    QRgb getMillisecColor() const { return m_millisecColor; }
    void setMillisecColor(QRgb color) { m_millisecColor = color; }
    const CardFont& getMillisecCardFont() const { return m_millisecFont; }
    void setMillisecCardFont(const CardFont& font) { m_millisecFont = font; }
    int getMillisecFontSize() const { return m_millisecFont.size; }
    void setMillisecFontSize(int size) { m_millisecFont.size = size; }
    const QString& getMillisecCustomFontName() const { return m_millisecFont.custom.family; }
    void setMillisecCustomFontName(const QString& family) { m_millisecFont.custom.family = family; }
    int getMillisecCustomFontPointSize() const { return m_millisecFont.custom.pointSize; }
    void setMillisecCustomFontPointSize(int size) { m_millisecFont.custom.pointSize = size; }
    int getMillisecCustomFontWeight() const { return m_millisecFont.custom.weight; }
    void setMillisecCustomFontWeight(int weight) { m_millisecFont.custom.weight = weight; }
    bool isMillisecCustomFontItalic() const { return m_millisecFont.custom.italic; }
    void setMillisecCustomFontItalic(bool italic) { m_millisecFont.custom.italic = italic; }

    void saveProperties(QDomElement& element) const override;
    bool loadProperty(const QDomElement& property) override;
    int writePageAttr(ByteList& list) const override;
    void savePlaylistParams(QDomElement& element) const override;

protected:
    void render(TextCanvas& canvas, bool withValue) override;
    void writeHeaderFields(ByteList& list) const override;

private:
    int m_format = HoursMinutesSeconds;
    int m_countType = CountUp;
    int m_target = 0;
    bool m_autoStart = false;
    QRgb m_color = OpaqueRed;
    bool m_millisecEnabled = false;
    QRgb m_millisecColor = OpaqueRed;
    CardFont m_millisecFont;
    int m_valueTop = 0;
};
