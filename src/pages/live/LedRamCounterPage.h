#pragma once

#include "pages/live/CardFont.h"
#include "pages/live/FixedLine.h"
#include "pages/live/LedLivePage.h"
#include "pages/live/LedRamPages.h"

/// A number that the card counts in a slot of its memory, under an optional fixed line.
class LedRamCounterPage : public LedLivePage, public WithRamSlot, public WithCardFont, public WithFixedText
{
public:
    static constexpr int MaxTarget = 0xFFFFFF;
    static constexpr int MaxMinDigits = 15;

    LedRamCounterPage();

    LedObjType getType() const override { return LedObjType::Counter; }
    std::unique_ptr<ILedObj> clone() const override { return std::make_unique<LedRamCounterPage>(*this); }

    /// The start value.
    int getTarget() const { return m_target; }
    void setTarget(int target) { m_target = target; }
    /// Whether the counter may go below zero.
    bool isNegativeEnabled() const { return m_negativeEnabled; }
    void setNegativeEnabled(bool enabled) { m_negativeEnabled = enabled; }
    /// Shorter numbers get leading zeros.
    int getMinDigits() const { return m_minDigits; }
    void setMinDigits(int digits) { m_minDigits = digits; }
    QRgb getColor() const { return m_color; }
    void setColor(QRgb color) { m_color = color; }

    void saveProperties(QDomElement& element) const override;
    bool loadProperty(const QDomElement& property) override;
    int writePageAttr(ByteList& list) const override { return writeColorAttr(list, {m_color}); }
    void savePlaylistParams(QDomElement& element) const override;

protected:
    void render(TextCanvas& canvas, bool withValue) override;
    void writeHeaderFields(ByteList& list) const override;

private:
    int m_target = 0;
    bool m_negativeEnabled = false;
    int m_minDigits = 1;
    QRgb m_color = OpaqueRed;
    int m_valueTop = 0;
};
