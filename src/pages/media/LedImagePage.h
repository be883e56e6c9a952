#pragma once

#include "model/Colors.h"
#include "model/LedPage.h"

/// A still or animated picture, stretched over its window. The fill colour, the removed colour and the limit
/// apply on cards without grey levels.
class LedImagePage : public LedPage
{
public:
    LedImagePage();

    LedObjType getType() const override { return LedObjType::Image; }
    std::unique_ptr<ILedObj> clone() const override;

    const QString& getFileName() const { return m_image.name; }
    ResFrom getFrom() const { return m_image.from; }
    void setImage(const ResourceRef& image) { m_image = image; }

    /// Shows where the picture is transparent.
    QRgb getFillColor() const { return m_fillColor; }
    void setFillColor(QRgb color) { m_fillColor = color; }
    /// Pixels whose channels all lie within the range of this colour are black.
    QRgb getRemoveColor() const { return m_removeColor; }
    void setRemoveColor(QRgb color) { m_removeColor = color; }
    int getRmColorRange() const { return m_removeRange; }
    void setRmColorRange(int range) { m_removeRange = range; }
    /// A channel is lit when it exceeds this limit.
    int getRmLighter() const { return m_limit; }
    void setRmLighter(int limit) { m_limit = limit; }

    /// In quarter turns clockwise, 0 to 3.
    int getRotateAngle() const { return m_quarterTurns; }
    void setRotateAngle(int quarterTurns) { m_quarterTurns = quarterTurns; }
    /// Is added to the delay of each frame of an animated picture. The speed of the effect is LedPage's.
    int getAnimationSpeed() const { return m_animationSpeed; }
    void setAnimationSpeed(int speed) { m_animationSpeed = speed; }

    QString getMediaError() const override { return m_mediaError; }

    int getFrameDelay(int index) const override;
    bool prepare(bool all, bool keep) override;
    void saveProperties(QDomElement& element) const override;
    bool loadProperty(const QDomElement& property) override;

private:
    QImage frameOf(const QImage& picture) const;

    ResourceRef m_image;
    QRgb m_fillColor = OpaqueBlack;
    QRgb m_removeColor = OpaqueBlack;
    int m_removeRange = 5;
    int m_limit = 100;
    int m_quarterTurns = 0;
    int m_animationSpeed = 0;
    QString m_mediaError;
};
