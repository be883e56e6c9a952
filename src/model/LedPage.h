#pragma once

#include "model/ILedObj.h"
#include "model/PageEffects.h"
#include "model/Resources.h"
#include "model/Stroke.h"

#include <QColor>
#include <QImage>
#include <QVector>

class ByteList;

/// An animated picture that is played as a layer over a page.
struct StreamerParam
{
    bool enabled = false;
    int speed = 1;
    ResourceRef image;

    // Rendered by LedPage::prepareStreamer.
    int interval = 0; ///< preview ticks a frame
    QVector<QImage> frames;
};

/// The base of all pages, the leaves of the tree: frames, effect settings, background, streamer and stroke.
///
/// Frames are ARGB32 images of the page's size in which the background has alpha 0. A page class renders
/// them in its prepare() and ends that with LedPage::prepare(). All members are values, so a defaulted copy
/// constructor serves clone().
class LedPage : public ILedObj
{
public:
    static constexpr int NoDelay = -1;
    static constexpr int HoldForever = 0xFFFF;
    static constexpr int PageHeaderSize = 20;

    PageAction getAction() const { return m_effect.action; }
    void setAction(PageAction action) { m_effect.action = action; }
    int getSpeed() const { return m_effect.speed; }
    void setSpeed(int speed) { m_effect.speed = speed; }
    /// How long the page stays, in seconds.
    int getDelay() const { return m_effect.delay; }
    void setDelay(int delay) { m_effect.delay = delay; }
    int getStep() const { return m_effect.step; }
    void setStep(int step) { m_effect.step = step; }
    void setExitType(ExitType type) { m_effect.exitType = type; }
    OverlapType getOverlapType() const { return m_effect.overlapType; }
    void setOverlapType(OverlapType type) { m_effect.overlapType = type; }
    LayerRole getLayerRole() const { return m_layerRole; }
    void setLayerRole(LayerRole role) { m_layerRole = role; }

    /// The stay as the card counts it, in units of 10 ms.
    int getStayTime() const;
    ScrollMode getScrollMode() const;
    /// Only content that is laid out as separate pages has an exit effect.
    ExitType getEffectiveExitType() const;
    /// Whether the frames are played last first.
    virtual bool isReverseOrder() const;
    /// Whether stroke and streamer apply.
    bool supportsExEffect() const;
    /// Whether the content follows the clock, so that the preview must prepare it again and again.
    bool isTimeDriven() const;

    /// With alpha 0: what a frame is filled with.
    QColor getBgColor() const { return QColor::fromRgba(m_background); }
    /// Opaque.
    QRgb getBgRgb() const { return m_background | OpaqueBlack; }
    void setBgColor(QRgb color) { m_background = color & RGB_MASK; }

    const StreamerParam& getStreamer() const { return m_streamer; }
    bool isStreamerEnabled() const { return m_streamer.enabled; }
    void setStreamerEnabled(bool enabled) { m_streamer.enabled = enabled; }
    int getStreamerSpeed() const { return m_streamer.speed; }
    void setStreamerSpeed(int speed) { m_streamer.speed = speed; }
    const QString& getStreamerName() const { return m_streamer.image.name; }
    ResFrom getStreamerFrom() const { return m_streamer.image.from; }
    void setStreamerImage(const ResourceRef& image) { m_streamer.image = image; }
    int getStreamerInterval() const { return m_streamer.interval; }
    int getStreamerFrameCount() const { return m_streamer.frames.size(); }
    QImage getStreamerFrame(int index) const { return m_streamer.frames.value(index); }
    /// Renders the streamer's frames at the size of the screen; returns whether the streamer is on.
    bool prepareStreamer();

    const StrokeParam::Line& getStroke(StrokeParam::Side side) const { return m_stroke.sides[side]; }
    void setStrokeEnabled(StrokeParam::Side side, bool enabled) { m_stroke.sides[side].enabled = enabled; }
    /// A width of 0 and the colour black each leave the stored value as it is.
    void setStroke(StrokeParam::Side side, int width, QRgb color);
    /// The stroke for the preview's pixel buffers; \a inset leaves their outermost pixels alone.
    void strokePixels(QRgb* target, const QRgb* source, QSize size, bool inset) const;

    const QVector<QImage>& getFrames() const { return m_frames; }
    int getFrameCount() const { return m_frames.size(); }
    /// A null image when \a index is out of range.
    QImage getFrame(int index) const { return m_frames.value(index); }
    /// The frame at that position of the play order.
    QImage getPlayFrame(int index) const;
    /// In units of 10 ms: the frame's own delay when it has one, else the stay time.
    virtual int getFrameDelay(int index) const;
    void appendFrame(const QImage& frame, int delay = NoDelay);
    void insertFrame(int index, const QImage& frame, int delay = NoDelay);
    /// Empty \a delays leave the stored ones as they are.
    void setFrames(const QVector<QImage>& frames, const QVector<int>& delays = {});
    void clearFrames();

    // The page area of the window.
    int getWidth() const;
    int getHeight() const;
    QSize getSize() const { return {getWidth(), getHeight()}; }
    // The smallest window that the content fits.
    int getMinWidth() const { return m_minSize.width(); }
    void setMinWidth(int width) { m_minSize.setWidth(width); }
    int getMinHeight() const { return m_minSize.height(); }
    void setMinHeight(int height) { m_minSize.setHeight(height); }
    /// The colour channels that the page's screen has.
    int getColorMask() const;

    /// Gives a new page, once it is in its window, something to show.
    virtual void setDefaultContent() { }

    /// Finishes the frames that the page class has rendered: placeholder, stroke, streamer, sendable flag.
    /// Returns whether there were any.
    bool prepare(bool all, bool keep) override;
    void saveProperties(QDomElement& element) const override;
    bool loadProperty(const QDomElement& property) override;

    // The page's part of the card data. The writers return how many bytes they appended.
    qint64 getDataSize() const override;
    /// The length of the header and of the frames as bit planes.
    qint64 getStreamSize() const;
    /// For pages that the card completes: glyphs or images in \a data (whose growth is returned), 8-byte
    /// entries in \a imageTable and 64-byte \a records.
    virtual int writeExtraData(ByteList& data, ByteList& imageTable, ByteList& records) const;
    /// With the attribute and stroke records that the card takes; \a last marks the window's last page.
    /// The link to the next page counts from \a base, where the window's first page begins in \a list.
    int writePageHeader(ByteList& list, bool last, int base = 0) const;
    virtual int writeStrokeInfo(ByteList& list) const;
    virtual int writePageAttr(ByteList& list) const;
    /// The page's parameters in the playlist of a card that takes a folder tree.
    virtual void savePlaylistParams(QDomElement& element) const;
    /// The file that a card which takes a folder tree plays in place of the frames; empty for most pages.
    virtual QString getVideoFile() const { return {}; }
    /// Why the picture, video or workbook that the page names gave nothing at the last prepare, in words for
    /// the user; empty when it gave frames, and for pages that name none.
    virtual QString getMediaError() const { return {}; }
    virtual int getHeaderWidth() const;
    /// Whether the frames go to the card as pixel data.
    virtual bool isFrameDataNeeded() const;

protected:
    LedPage() = default;
    LedPage(const LedPage&) = default;

    /// A frame of the page's size that shows nothing but background.
    QImage blankFrame() const;
    /// Gives a page without frames one that shows its name; false when it had some.
    bool addPlaceholderFrame();
    virtual void drawStroke(QVector<QImage>& frames) const;
    /// Appends the page header from its ninth byte on, as far as it is not zero: by default the effect.
    virtual void writeHeaderFields(ByteList& list) const;

private:
    struct Effect
    {
        PageAction action = PageAction::ContinuousMoveLeft;
        int speed = 1;
        int delay = 1;
        int step = 1;
        ExitType exitType = ExitType::None;
        OverlapType overlapType = OverlapType::Over;
    };

    Effect m_effect;
    LayerRole m_layerRole = LayerRole::Plain;
    QRgb m_background = 0;
    StreamerParam m_streamer;
    StrokeParam m_stroke;
    QSize m_minSize{8, 4};
    QVector<QImage> m_frames;
    QVector<int> m_delays; ///< by frame; NoDelay where a frame has none
};
