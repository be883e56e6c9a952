#pragma once

#include "model/Colors.h"
#include "model/ILedObj.h"
#include "model/PageEffects.h"

#include <QImage>
#include <QRect>

class LedPage;

/// The patterned line, one pixel wide, that runs along a window's edge.
struct WndBorderParam
{
    static constexpr QRgb RandomColor = 0;

    bool enabled = false;
    int type = 0; ///< the pattern
    int speed = 3;
    int action = 2;
    QRgb color = OpaqueRed;
};

/// A rectangular zone of a program, in which its pages play one after the other.
class LedWindow : public ILedObj
{
public:
    LedWindow();

    LedObjType getType() const override { return LedObjType::Window; }
    std::unique_ptr<ILedObj> clone() const override;

    std::vector<LedPage*> pages() const;
    /// Null when \a index is out of range.
    LedPage* page(int index) const;
    bool hasStreamerPage() const;
    bool hasVideoPage() const;

    /// In screen pixels.
    const QRect& getRect() const { return m_rect; }
    /// Takes any rectangle: keeping windows on the screen is the program's job.
    void setRect(const QRect& rect);
    /// The edges belong to the window.
    void setCoords(int left, int top, int right, int bottom);
    int getX() const { return m_rect.x(); }
    int getY() const { return m_rect.y(); }
    int getWidth() const { return m_rect.width(); }
    int getHeight() const { return m_rect.height(); }
    /// The length of a row in the card data.
    int getAlignedWidth() const;

    /// The page area, at least 1x1. Full-colour cards draw the border inside the window, at its cost.
    QRect getInnerRect() const;
    int getInnerX() const { return getInnerRect().x(); }
    int getInnerY() const { return getInnerRect().y(); }
    int getInnerWidth() const { return getInnerRect().width(); }
    int getInnerHeight() const { return getInnerRect().height(); }

    /// Grows the window, as far as the program's content area lets it, until content of that size fits.
    void fitBestSize(int width, int height);

    const WndBorderParam& getBorder() const { return m_border; }
    void setBorder(const WndBorderParam& border) { m_border = border; }
    bool isBorderEnabled() const { return m_border.enabled; }
    void setBorderEnabled(bool enabled) { m_border.enabled = enabled; }
    int getBorderType() const { return m_border.type; }
    void setBorderType(int type) { m_border.type = qMax(0, type); }
    int getBorderAction() const { return m_border.action; }
    void setBorderAction(int action) { m_border.action = action; }
    int getBorderSpeed() const { return m_border.speed; }
    void setBorderSpeed(int speed) { m_border.speed = speed; }
    QRgb getBorderColor() const { return m_border.color; }
    void setBorderColor(QRgb color) { m_border.color = color; }
    /// The border's pattern as a 32x1 image, as last built.
    const QImage& getBorderStrip() const { return m_borderStrip; }
    void buildBorderStrip();

    /// Whether the program added this window just for a send.
    bool isLayerWindow() const { return m_layerWindow; }
    void setLayerWindow(bool layerWindow) { m_layerWindow = layerWindow; }
    LayerRole getLayerRole() const { return m_layerRole; }
    void setLayerRole(LayerRole role) { m_layerRole = role; }

    bool prepare(bool all, bool keep) override;
    void saveProperties(QDomElement& element) const override;
    bool loadProperty(const QDomElement& property) override;

protected:
    void loadAttributes(const QDomElement& element) override;

private:
    QRect m_rect{0, 0, 127, 31};
    WndBorderParam m_border;
    QImage m_borderStrip;
    LayerRole m_layerRole = LayerRole::Plain;
    bool m_layerWindow = false;
};
