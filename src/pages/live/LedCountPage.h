#pragma once

#include "pages/live/CardFont.h"
#include "pages/live/CountType.h"
#include "pages/live/FixedLine.h"
#include "pages/live/LedLivePage.h"

#include <QDateTime>

#include <array>

/// The time left until a moment, or passed since, in days, hours, minutes and seconds.
class LedCountPage : public LedLivePage, public WithCardFont, public WithFixedText
{
public:
    enum Format { SimplifiedChinese, TraditionalChinese, Colons, Letters };
    enum Unit { Day, Hour, Minute, Second, UnitCount };

    LedCountPage();

    LedObjType getType() const override { return LedObjType::Count; }
    std::unique_ptr<ILedObj> clone() const override { return std::make_unique<LedCountPage>(*this); }

    /// In local time. Moments before 1970 and after early 2106 become those limits.
    QDateTime getTargetTime() const;
    void setTargetTime(const QDateTime& target);
    /// Preparing a page of format Colons turns its days off and its other units on.
    int getFormat() const { return m_format; }
    void setFormat(int format) { m_format = format; }
    int getCountType() const { return m_countType; }
    void setCountType(int type) { m_countType = type; }

    // A unit's "num" colour is that of its number, its "text" colour that of the word after the number.
    bool isDayEnabled() const { return m_units[Day].enabled; }
    void setDayEnabled(bool enabled) { m_units[Day].enabled = enabled; }
    QRgb getDayNumColor() const { return m_units[Day].numColor; }
    void setDayNumColor(QRgb color) { m_units[Day].numColor = color; }
    QRgb getDayTextColor() const { return m_units[Day].textColor; }
    void setDayTextColor(QRgb color) { m_units[Day].textColor = color; }

    bool isHourEnabled() const { return m_units[Hour].enabled; }
    void setHourEnabled(bool enabled) { m_units[Hour].enabled = enabled; }
    QRgb getHourNumColor() const { return m_units[Hour].numColor; }
    void setHourNumColor(QRgb color) { m_units[Hour].numColor = color; }
    QRgb getHourTextColor() const { return m_units[Hour].textColor; }
    void setHourTextColor(QRgb color) { m_units[Hour].textColor = color; }

    bool isMinuteEnabled() const { return m_units[Minute].enabled; }
    void setMinuteEnabled(bool enabled) { m_units[Minute].enabled = enabled; }
    QRgb getMinuteNumColor() const { return m_units[Minute].numColor; }
    void setMinuteNumColor(QRgb color) { m_units[Minute].numColor = color; }
    QRgb getMinuteTextColor() const { return m_units[Minute].textColor; }
    void setMinuteTextColor(QRgb color) { m_units[Minute].textColor = color; }

    bool isSecondEnabled() const { return m_units[Second].enabled; }
    void setSecondEnabled(bool enabled) { m_units[Second].enabled = enabled; }
    QRgb getSecondNumColor() const { return m_units[Second].numColor; }
    void setSecondNumColor(QRgb color) { m_units[Second].numColor = color; }
    QRgb getSecondTextColor() const { return m_units[Second].textColor; }
    void setSecondTextColor(QRgb color) { m_units[Second].textColor = color; }

    /// What follows the unit's number in the frame.
    static QString getUnitText(int format, Unit unit);
    /// What the card gets glyphs of: "00" to "99" and the four units.
    QStringList getGlyphTexts() const;

    void saveProperties(QDomElement& element) const override;
    bool loadProperty(const QDomElement& property) override;
    int writeExtraData(ByteList& data, ByteList& imageTable, ByteList& records) const override;
    int writePageAttr(ByteList& list) const override;
    void savePlaylistParams(QDomElement& element) const override;

protected:
    void render(TextCanvas& canvas, bool withValue) override;
    void writeHeaderFields(ByteList& list) const override;

private:
    struct UnitStyle
    {
        bool enabled = true;
        QRgb numColor = OpaqueRed;
        QRgb textColor = OpaqueRed;
    };

    struct Piece
    {
        QString text;
        QRgb color;
    };

    QVector<Piece> piecesFor(quint32 seconds) const;
    int unitFlags() const;

    quint32 m_target; ///< in wall-clock seconds
    int m_format = SimplifiedChinese;
    int m_countType = CountDown;
    std::array<UnitStyle, UnitCount> m_units;
    int m_valueTop = 0;
};
