#pragma once

#include "model/ILedObj.h"
#include "model/Resources.h"
#include "model/ScheduleParam.h"

#include <QImage>
#include <QRect>
#include <QVector>

#include <array>

/// The one or two animations that are played under a program's windows.
struct ProgramBackgroundParam
{
    struct Animation
    {
        bool enabled = false;
        int speed = 0;
        ResourceRef image;
    };

    /// The second can be set only in the project file.
    std::array<Animation, 2> animations;

    bool isEnabled() const { return animations[0].enabled || animations[1].enabled; }
};

/// A playlist that the card plays as a unit: windows, with a border around and a background under them. The
/// accessors of its schedule are its own.
class LedProgram : public ILedObj, public ScheduleParam
{
public:
    static constexpr int MaxBorderWidth = 16;

    LedProgram();

    LedObjType getType() const override { return LedObjType::Program; }
    std::unique_ptr<ILedObj> clone() const override;

    std::vector<LedWindow*> windows() const;
    /// Null when \a index is out of range.
    LedWindow* window(int index) const;

    bool isBorderEnabled() const { return m_border.enabled; }
    void setBorderEnabled(bool enabled) { m_border.enabled = enabled; }
    bool getBorderFlat() const { return m_border.flat; }
    void setBorderFlat(bool flat) { m_border.flat = flat; }
    int getBorderAction() const { return m_border.action; }
    void setBorderAction(int action) { m_border.action = action; }
    int getBorderSpeed() const { return m_border.speed; }
    void setBorderSpeed(int speed) { m_border.speed = speed; }
    int getBorderStep() const { return m_border.step; }
    void setBorderStep(int step) { m_border.step = step; }
    const QString& getBorderName() const { return m_border.image.name; }
    ResFrom getBorderFrom() const { return m_border.image.from; }
    /// The picture's height becomes the border's width. Changes nothing when it cannot be read.
    bool setBorderImage(const ResourceRef& image);
    /// 0 while the border is off.
    int getBorderWidth() const { return m_border.enabled ? m_border.width : 0; }
    /// Builds the two tiles from the border's picture.
    void loadBorderTiles();
    /// The piece, at most 16x16, that is repeated along the top and bottom edges.
    const QImage& getBorderTile() const { return m_border.tile; }
    /// The tile turned on its side; for a flat border a square corner piece.
    const QImage& getBorderCorner() const { return m_border.corner; }

    const ProgramBackgroundParam& getBackground() const { return m_background; }
    bool getBgEnable1() const { return m_background.animations[0].enabled; }
    void setBgEnable1(bool enabled) { m_background.animations[0].enabled = enabled; }
    int getBgSpeed1() const { return m_background.animations[0].speed; }
    void setBgSpeed1(int speed) { m_background.animations[0].speed = speed; }
    const QString& getBgName1() const { return m_background.animations[0].image.name; }
    ResFrom getBgFrom1() const { return m_background.animations[0].image.from; }
    void setBgImage1(const ResourceRef& image) { m_background.animations[0].image = image; }
    bool getBgEnable2() const { return m_background.animations[1].enabled; }
    /// Renders the background at the size of the screen; false when it is off or the card cannot show it.
    bool prepareBackground();
    const QVector<QImage>& getBgFrames() const { return m_backgroundFrames; }
    /// The delay of the first rendered frame, in units of 10 ms.
    int getBgFrameDelay() const { return m_backgroundFrameDelay; }

    /// How many video pages the running prepare pass has met; some cards play only one.
    int getVideoCount() const { return m_videoCount; }
    void incVideoCount() { ++m_videoCount; }

    /// The screen inside the border; empty without a screen.
    QRect getContentArea() const;
    /// Where a new window of \a size goes: past the rightmost and below the lowest window, or back at the
    /// border's edge in a direction that has no room left, and cut to the content area.
    QRect newWindowRect(QSize size) const;
    /// Moves the windows into the content area, and switches off a border that leaves no room for them.
    void fitWindows();
    /// Whether windows overlap or reach outside the content area.
    bool hasWindowConflict() const;

    /// Cards that play layers get the background and the streamers as extra windows, which are added
    /// before a send and removed after it.
    void setLayerWindows(bool add);

    bool prepare(bool all, bool keep) override;
    qint64 getDataSize() const override;
    void saveProperties(QDomElement& element) const override;
    bool loadProperty(const QDomElement& property) override;

private:
    struct Border
    {
        bool enabled = false;
        bool flat = false;
        int action = 1;
        int speed = 1;
        int step = 1;
        int width = 1;
        ResourceRef image;
        QImage tile;
        QImage corner;
    };

    /// Only kept for the project file.
    struct Music
    {
        bool enabled = false;
        int volume = 20;
        QString path;
    };

    void loadBorder(const QDomElement& element);
    void addLayerWindows();
    void removeLayerWindows();

    Border m_border;
    ProgramBackgroundParam m_background;
    QVector<QImage> m_backgroundFrames;
    int m_backgroundFrameDelay = 1;
    Music m_music;
    int m_videoCount = 0;
};
