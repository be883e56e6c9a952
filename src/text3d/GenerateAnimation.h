#pragma once

/// Renders a line of text as extruded, lit 3D letters with OpenGL, offscreen, into one image an animation
/// step.
///
/// Four effects: the text turning on a ring, and three flips of the flat text. The letters take the colour
/// of the light, or a texture laid over them. One object serves one run, on the calling thread.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <vector>

/// The effects by the number that callers pass.
enum class Effect3d { Rotation = 0, FlipHorizontal = 1, FlipVertical = 2, FlipIncline = 3 };

class GenerateAnimation
{
public:
    /// A text has at most this many characters; the rest is cut off.
    static constexpr int MaxTextLength = 256;

    /// \a folder holds the log; \a verticalOffset lifts the text by twentieths of a glyph unit.
    GenerateAnimation(int width, int height, const QString& folder, int verticalOffset);
    GenerateAnimation(const GenerateAnimation&) = delete;
    GenerateAnimation& operator=(const GenerateAnimation&) = delete;
    ~GenerateAnimation();

    /// Appends a line to the log file of the run.
    void log(const QByteArray& text) const;

    // Each appends the frames to \a frames and returns false, with no frame added, when OpenGL could not
    // render. \a fontName is in the local 8-bit encoding. A flip gives one frame more than \a frameCount:
    // the last shows the starting position again.
    bool generateWithImage(QList<QImage>& frames, int frameCount, const QString& text,
                           const QByteArray& fontName, int weight, int italic, int action,
                           const QImage& texture);
    /// Two or more colours make a gradient texture; one lights the letters in its colour.
    bool generateWithColors(QList<QImage>& frames, int frameCount, const QString& text,
                            const QByteArray& fontName, int weight, int italic, int action,
                            const std::vector<QRgb>& colors);
    bool generateWithImageFile(QList<QImage>& frames, int frameCount, const QString& text,
                               const QByteArray& fontName, int weight, int italic, int action,
                               const QString& path);
    bool generate(QList<QImage>& frames, int frameCount, const QString& text, const QByteArray& fontName,
                  int weight, int italic, int action);

    /// The texture that two or more colours make.
    static QImage gradientTexture(const std::vector<QRgb>& colors);

private:
    struct Scene;

    void flip(QList<QImage>& frames, int frameCount, Scene& scene, int mode);
    void rotation(QList<QImage>& frames, int frameCount, Scene& scene);
    void drawGlyphs(const Scene& scene, int first, int count) const;

    float m_aspect;
    float m_fieldOfView = 25.0f;
    bool m_textured = false;
    QImage m_texture; ///< RGBA rows from the bottom up, as OpenGL reads them
    QString m_logPath;
    QRgb m_color = 0xFFFFFF;
    float m_textWidth = 0;
    float m_textHeight = 0;
    float m_halfWidthTan;
    float m_halfWidthSin;
    float m_cameraDistance = 0;
    float m_ringLimit = 0;
    int m_width;
    int m_height;
    int m_verticalOffset;
};
