#pragma once

#include "model/CardFamily.h"
#include "model/ILedObj.h"

struct CustomFont;

/// What programs, windows and pages know of the screen above them. LedScreen derives from it.
class ILedScreen : public ILedObj
{
public:
    LedObjType getType() const final { return LedObjType::Screen; }

    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    /// The number of colour channels: 1 red, 2 red and green, 3 red, green and blue.
    virtual int getColorType() const = 0;
    virtual int getGrayScale() const = 0;
    /// The panel's channel order, such as "GRB".
    virtual QString getRgbSequenceText() const = 0;
    virtual quint16 getCardCode() const = 0;

    bool isFullColorCard() const { return FullColorCards.contains(getCardCode()); }
    bool isRkxx() const { return RkxxCards.contains(getCardCode()); }
    bool isRjvRzFamily() const { return RjvRzCards.contains(getCardCode()); }
    bool isRjvSeries() const { return RjvCards.contains(getCardCode()); }
    bool isRzSeries() const { return RzCards.contains(getCardCode()); }

    /// The card's number for a font choice. Built-in sizes keep theirs; \a font is added to the font sets
    /// that go to the card.
    virtual int getFontNumFromFontSet(int fontNum, const CustomFont& font, int extra) = 0;
    /// Tells which sensor a page needs: 0 none, 1 temperature, 2 humidity too. The highest counts.
    virtual void raiseTemperKind(int kind) = 0;

protected:
    ILedScreen() = default;
    ILedScreen(const ILedScreen&) = default;
};
