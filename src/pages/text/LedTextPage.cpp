#include "pages/text/LedTextPage.h"

#include "model/LibConfig.h"
#include "model/Libstr.h"
#include "pages/text/RichText.h"
#include "pages/text/SpecialFontRenderer.h"

LedTextPage::LedTextPage()
{
    setName(Libstr::tr("Text"));
}

std::unique_ptr<ILedObj> LedTextPage::clone() const
{
    return std::make_unique<LedTextPage>(*this);
}

bool LedTextPage::prepare(bool all, bool keep)
{
    if (keep)
        return false;

    clearFrames();
    TextFrames text;
    if (BitmapFont::sizeOfFamily(getFontFamily())) {
        text = renderSpecialFontText(getContent(), textOptions(), getFontFamily());
    } else {
        libLog(LogError, QString("font:%1,%2").arg(getLastFamily()).arg(getLastSize()));
        text = renderRichText(getContent(), textOptions());
    }
    setFrames(text.frames);
    m_lastExtent = text.lastExtent;
    return LedPage::prepare(all, keep);
}

bool LedTextPage::isReverseOrder() const
{
    // Text that is turned clockwise already begins on the right.
    const bool movesRight =
        getAction() == PageAction::ContinuousMoveRight || getAction() == PageAction::MoveRight;
    return !(movesRight && getRotateAngle() == Rotation::Clockwise) && LedPage::isReverseOrder();
}

int LedTextPage::getHeaderWidth() const
{
    // Turned clockwise or upside down, the text fills the right part of its last frame, not the left.
    const bool fillsFromLeft =
        getRotateAngle() != Rotation::Clockwise && getRotateAngle() != Rotation::UpsideDown;
    const bool partial = getScrollMode() == ScrollMode::HorizontalStrip && fillsFromLeft && m_lastExtent > 0;
    return partial ? m_lastExtent : getWidth();
}
