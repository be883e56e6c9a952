#pragma once

#include "model/LedPage.h"

/// A page of any type that shows the frames it is given.
class SamplePage : public LedPage
{
public:
    explicit SamplePage(LedObjType type = LedObjType::Text, const QVector<QImage>& content = {})
        : m_type(type)
        , m_content(content)
    {
        setName("Sample");
    }

    LedObjType getType() const override { return m_type; }
    std::unique_ptr<ILedObj> clone() const override { return std::make_unique<SamplePage>(*this); }

    bool prepare(bool all, bool keep) override
    {
        setFrames(m_content);
        return LedPage::prepare(all, keep);
    }

private:
    LedObjType m_type;
    QVector<QImage> m_content;
};

inline QImage filledImage(QSize size, QRgb color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}
