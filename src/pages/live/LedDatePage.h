#pragma once

#include "model/Colors.h"
#include "pages/live/CardFont.h"
#include "pages/live/LedLivePage.h"
#include "pages/live/WallClock.h"

#include <array>

/// The date, the day of the week and the time of day, on one line or on a line each. Formats are indexes
/// into the lists of DateStyles.h.
class LedDatePage : public LedLivePage, public WithCardFont, public WithTimeLag
{
public:
    enum Sequence { DateWeekTime, DateTimeWeek };

    /// Week styles from this one on need the custom font.
    static constexpr int FirstCustomFontWeekFormat = 3;

    LedDatePage();

    LedObjType getType() const override { return LedObjType::Date; }
    std::unique_ptr<ILedObj> clone() const override { return std::make_unique<LedDatePage>(*this); }

    // Every style as it was when first asked for, each followed by "|".
    static QString dateStyleSamples();
    static QString weekStyleSamples();
    static QString timeStyleSamples();

    bool isSingleLine() const { return m_singleLine; }
    void setSingleLine(bool singleLine) { m_singleLine = singleLine; }
    int getSequence() const { return m_sequence; }
    void setSequence(int sequence) { m_sequence = sequence; }
    /// The size that the editor shows; drawing goes by getFontSize().
    int getRealSize() const { return m_realSize; }
    void setRealSize(int size) { m_realSize = size; }

    bool isDateEnabled() const { return m_parts[Date].enabled; }
    void setDateEnabled(bool enabled) { m_parts[Date].enabled = enabled; }
    int getDateFormat() const { return m_parts[Date].format; }
    void setDateFormat(int index) { m_parts[Date].format = index; }
    QRgb getDateColor() const { return m_parts[Date].color; }
    void setDateColor(QRgb color) { m_parts[Date].color = color; }

    bool isWeekEnabled() const { return m_parts[Week].enabled; }
    void setWeekEnabled(bool enabled) { m_parts[Week].enabled = enabled; }
    int getWeekFormat() const { return m_parts[Week].format; }
    /// A style that the card's own fonts cannot spell switches the page to its custom font, at the same size.
    void setWeekFormat(int index);
    QRgb getWeekColor() const { return m_parts[Week].color; }
    void setWeekColor(QRgb color) { m_parts[Week].color = color; }

    bool isTimeEnabled() const { return m_parts[Time].enabled; }
    void setTimeEnabled(bool enabled) { m_parts[Time].enabled = enabled; }
    int getTimeFormat() const { return m_parts[Time].format; }
    void setTimeFormat(int index) { m_parts[Time].format = index; }
    QRgb getTimeColor() const { return m_parts[Time].color; }
    void setTimeColor(QRgb color) { m_parts[Time].color = color; }

    void saveProperties(QDomElement& element) const override;
    bool loadProperty(const QDomElement& property) override;
    int writeExtraData(ByteList& data, ByteList& imageTable, ByteList& records) const override;
    int writePageAttr(ByteList& list) const override;
    void savePlaylistParams(QDomElement& element) const override;

protected:
    void render(TextCanvas& canvas, bool withValue) override;
    void writeHeaderFields(ByteList& list) const override;

private:
    enum Part { Date, Week, Time, PartCount };

    struct PartStyle
    {
        bool enabled = true;
        int format = 0;
        QRgb color = OpaqueRed;
    };

    QVector<QVector<Part>> shownLines() const;
    QStringList piecesOf(Part part, const QDateTime& moment) const;
    QStringList wordGlyphTexts() const;
    int flags() const;

    bool m_singleLine = true;
    int m_sequence = DateWeekTime;
    int m_realSize = 2;
    std::array<PartStyle, PartCount> m_parts;

    // The layout, as last prepared.
    int m_top = 0;
    int m_lineHeight = 0;
    int m_gap = 0;
};
