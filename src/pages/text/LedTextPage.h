#pragma once

#include "pages/text/LedHtmlPage.h"

/// A page of text, in the fonts of its content or in a bitmap font.
class LedTextPage : public LedHtmlPage
{
public:
    LedTextPage();

    LedObjType getType() const override { return LedObjType::Text; }
    std::unique_ptr<ILedObj> clone() const override;

    bool prepare(bool all, bool keep) override;
    bool isReverseOrder() const override;
    /// For text that runs sideways, the part of the last frame that it fills.
    int getHeaderWidth() const override;

private:
    int m_lastExtent = 0;
};
