#pragma once

#include "model/LedPage.h"

#include <QStringList>

struct CardFont;
class TextCanvas;

/// The base of the pages whose value the card draws. Their one frame holds what never changes, and for
/// display a sample of the value too; the rest reaches the card in the records of docs/page-records.md.
class LedLivePage : public LedPage
{
public:
    /// Renders anew even with \a keep, as that is how the preview follows the clock.
    bool prepare(bool all, bool keep) override;

protected:
    static constexpr int RecordSize = 64;
    static constexpr int NumberGlyphCount = 100;

    explicit LedLivePage(const QString& name);

    /// Draws the frame, with the value only when \a withValue, and notes where the card is to put that.
    virtual void render(TextCanvas& canvas, bool withValue) = 0;

    /// The card's number for the font; a custom one is thereby added to the fonts that go to the card.
    int cardFontNum(const CardFont& font) const;
    /// The colour as a mask of the panel's outputs.
    int outputMask(QRgb color) const;
    /// Appends the attribute record: up to eight colours, each as the levels of the panel's outputs.
    int writeColorAttr(ByteList& list, const QVector<QRgb>& colors) const;

    /// "00" to "99", with which every glyph set starts.
    static QStringList numberGlyphTexts();
    /// Appends a glyph for each text and returns the index that the first has in \a imageTable.
    int writeGlyphs(const QStringList& texts, const CardFont& font, QRgb ink, QRgb paper, ByteList& data,
                    ByteList& imageTable) const;
    /// Appends the 34 bytes with which the record of a page with glyphs starts.
    static void writeRecordFont(const CardFont& font, ByteList& records);
};
