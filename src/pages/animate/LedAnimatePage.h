#pragma once

#include "model/Colors.h"
#include "pages/text/LedHtmlPage.h"

struct Animation;

/// Text whose characters move, over an animated background if one is chosen. The whole movement is in the
/// frames, which the card shows one after the other.
class LedAnimatePage : public LedHtmlPage
{
public:
    LedAnimatePage();

    LedObjType getType() const override { return LedObjType::Animate; }
    std::unique_ptr<ILedObj> clone() const override;

    /// One of animateTypeIds(); any other plays as the first.
    const QString& getActionName() const { return m_actionName; }
    /// Sets the step that goes with the type too. Ignores an empty id.
    void setActionName(const QString& id);

    bool isBackgroundEnabled() const { return m_backgroundEnabled; }
    void setBackgroundEnabled(bool enabled) { m_backgroundEnabled = enabled; }
    const QString& getBackgroundName() const { return m_backgroundImage.name; }
    ResFrom getBackgroundFrom() const { return m_backgroundImage.from; }
    /// Ignores a picture without a name.
    void setBackground(const ResourceRef& image);
    /// Is added to the delay of each frame of the background.
    int getBackgroundSpeed() const { return m_backgroundSpeed; }
    void setBackgroundSpeed(int speed) { m_backgroundSpeed = speed; }
    /// Tints a background whose name begins with "[".
    QColor getColor() const { return m_color; }
    void setColor(const QColor& color) { m_color = color.rgb(); }

    int getFrameDelay(int index) const override;
    bool prepare(bool all, bool keep) override;
    void saveProperties(QDomElement& element) const override;
    bool loadProperty(const QDomElement& property) override;

private:
    /// The delay of a frame in which the text moves.
    int movingDelay() const;
    Animation renderBackground() const;
    void render();

    QString m_actionName;
    bool m_backgroundEnabled = false;
    ResourceRef m_backgroundImage;
    int m_backgroundSpeed = 1;
    QRgb m_color = OpaqueRed;
    /// The frames that stay for the page's stay time. Delays follow the settings without a new rendering.
    QVector<int> m_restFrames;
};
