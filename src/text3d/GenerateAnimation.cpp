#include "text3d/GenerateAnimation.h"

#include "platform/LeakCheck.h"
#include "platform/fonts/OutlineFont.h"

#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QtDebug>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr double TanHalfFieldOfView = 0.2216946735572037; // tan(12.5°)
constexpr float GlyphDepth = 0.1f;
constexpr float NearPlane = 0.1f;
constexpr float FarPlane = 100.0f;
constexpr int FramebufferSamples = 16;
constexpr float InclineDegrees = 40.0f;
const QSize GradientSize(128, 32);

float radians(float degrees)
{
    return degrees * Pi / 180.0f;
}

/// A GUI application for the length of a run, when the caller has none, as OpenGL needs one. That is the
/// case of another program that loads the library and calls the generator.
class ApplicationForRun
{
public:
    explicit ApplicationForRun(const GenerateAnimation& renderer)
    {
        if (QCoreApplication::instance())
            return;
        renderer.log("app is null");
        // Without a display the window system's platform would end the caller's process. The offscreen one
        // then stands in; it can make no OpenGL context either, and the run reports that it rendered
        // nothing. A platform that the caller chose is left alone.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            m_argv[m_argc++] = const_cast<char*>("-platform");
            m_argv[m_argc++] = const_cast<char*>("xcb;offscreen");
        }
        m_app.emplace(m_argc, m_argv.data());
    }
    ApplicationForRun(const ApplicationForRun&) = delete;
    ApplicationForRun& operator=(const ApplicationForRun&) = delete;
    ~ApplicationForRun()
    {
        // Taking the application down unloads the platform plug-in and the graphics driver, long before
        // the caller's leak check could name what they keep.
        if (m_app)
            keepLoadedLibrariesForLeakCheck();
    }

private:
    int m_argc = 1;
    std::array<char*, 4> m_argv{const_cast<char*>("lumetra"), nullptr, nullptr, nullptr};
    std::optional<QGuiApplication> m_app;
};

void setEyePlanes(const std::array<GLfloat, 4>& s, const std::array<GLfloat, 4>& t)
{
    glTexGenfv(GL_S, GL_EYE_PLANE, s.data());
    glTexGenfv(GL_T, GL_EYE_PLANE, t.data());
}

} // namespace

/// What one run sets up in OpenGL, and takes down again in the reverse order.
struct GenerateAnimation::Scene
{
    QOpenGLContext context;
    QOffscreenSurface surface;
    std::unique_ptr<QOpenGLFramebufferObject> framebuffer;
    GLuint texture = 0;
    GLuint listBase = 0;
    std::vector<GLubyte> offsets;
    std::vector<float> advances;

    ~Scene()
    {
        if (QOpenGLContext::currentContext() == &context) {
            if (texture)
                glDeleteTextures(1, &texture);
            if (listBase)
                glDeleteLists(listBase, GLsizei(offsets.size()));
            framebuffer.reset();
            context.doneCurrent();
        }
        surface.destroy();
    }

    int glyphCount() const { return int(offsets.size()); }

    /// Appends what the framebuffer shows.
    void takeFrame(QList<QImage>& frames) const { frames << framebuffer->toImage(); }
};

GenerateAnimation::GenerateAnimation(int width, int height, const QString& folder, int verticalOffset)
    : m_aspect(float(width) / float(height))
    , m_logPath(QString("%1/log.txt").arg(folder))
    , m_width(width)
    , m_height(height)
    , m_verticalOffset(verticalOffset)
{
    m_halfWidthTan = float(m_aspect * TanHalfFieldOfView);
    m_halfWidthSin = std::sqrt(1.0f / (1.0f / (m_halfWidthTan * m_halfWidthTan) + 1.0f));
}

GenerateAnimation::~GenerateAnimation() = default;

void GenerateAnimation::log(const QByteArray& text) const
{
    QFile file(m_logPath);
    if (!file.open(QIODevice::Append)) {
        qDebug("open file failed %s", qPrintable(file.errorString()));
        return;
    }
    file.write(text + "\r\n");
}

bool GenerateAnimation::generateWithImage(QList<QImage>& frames, int frameCount, const QString& text,
                                          const QByteArray& fontName, int weight, int italic, int action,
                                          const QImage& texture)
{
    m_color = 0xFFFFFFFF;
    m_textured = true;
    m_texture = texture.convertToFormat(QImage::Format_RGBA8888).mirrored();
    return generate(frames, frameCount, text, fontName, weight, italic, action);
}

bool GenerateAnimation::generateWithColors(QList<QImage>& frames, int frameCount, const QString& text,
                                           const QByteArray& fontName, int weight, int italic, int action,
                                           const std::vector<QRgb>& colors)
{
    log("0");
    if (colors.size() < 2) {
        m_textured = false;
        m_color = colors.empty() ? 0xFFFFFF : colors.front();
        return generate(frames, frameCount, text, fontName, weight, italic, action);
    }
    return generateWithImage(frames, frameCount, text, fontName, weight, italic, action,
                             gradientTexture(colors));
}

bool GenerateAnimation::generateWithImageFile(QList<QImage>& frames, int frameCount, const QString& text,
                                              const QByteArray& fontName, int weight, int italic, int action,
                                              const QString& path)
{
    const QImage picture(path);
    if (!picture.isNull())
        return generateWithImage(frames, frameCount, text, fontName, weight, italic, action, picture);
    qWarning("load image failed");
    m_textured = false;
    return generate(frames, frameCount, text, fontName, weight, italic, action);
}

QImage GenerateAnimation::gradientTexture(const std::vector<QRgb>& colors)
{
    QImage picture(GradientSize, QImage::Format_RGB888);
    QLinearGradient gradient(0, GradientSize.height() / 2, GradientSize.width(), GradientSize.height() / 2);
    for (size_t i = 0; i < colors.size(); ++i)
        gradient.setColorAt(double(i) / double(colors.size()), QColor::fromRgb(colors[i] | 0xFF000000));
    QPainter painter(&picture);
    painter.setBrush(gradient);
    painter.drawRect(QRect(QPoint(0, 0), GradientSize));
    return picture;
}

bool GenerateAnimation::generate(QList<QImage>& frames, int frameCount, const QString& text,
                                 const QByteArray& fontName, int weight, int italic, int action)
{
    log("generate");
    const ApplicationForRun app(*this);

    Scene scene;
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    scene.context.setFormat(format);
    scene.surface.setFormat(format);
    scene.surface.create();
    if (!scene.surface.isValid()) {
        log("surface is not valid");
        return false;
    }
    if (!scene.context.create()) {
        log("create context failed");
        return false;
    }
    if (!scene.context.makeCurrent(&scene.surface)) {
        log("makeCurrent failed");
        return false;
    }
    QOpenGLFramebufferObjectFormat framebufferFormat;
    framebufferFormat.setSamples(FramebufferSamples);
    framebufferFormat.setAttachment(QOpenGLFramebufferObject::Depth);
    scene.framebuffer = std::make_unique<QOpenGLFramebufferObject>(m_width, m_height, framebufferFormat);
    if (!scene.framebuffer->isValid() || !scene.framebuffer->bind()) {
        log("QOpenGLFramebufferObject is not valid");
        return false;
    }
    glViewport(0, 0, m_width, m_height);
    log("Opengl版本：");
    log(reinterpret_cast<const char*>(glGetString(GL_VERSION)));

    glClearColor(0, 0, 0, 1);
    glShadeModel(GL_SMOOTH);
    glClearDepth(1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);

    const GLfloat ambient[] = {1, 1, 1, 1};
    const GLfloat diffuse[] = {qRed(m_color) / 255.0f, qGreen(m_color) / 255.0f, qBlue(m_color) / 255.0f, 1};
    const GLfloat position[] = {0, 0, 0.1f, 1};
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, 1);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(m_fieldOfView, m_aspect, NearPlane, FarPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    if (m_textured) {
        glGenTextures(1, &scene.texture);
        glBindTexture(GL_TEXTURE_2D, scene.texture);
        glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
        glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
        glEnable(GL_TEXTURE_GEN_S);
        glEnable(GL_TEXTURE_GEN_T);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_texture.width(), m_texture.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, m_texture.constBits());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glEnable(GL_TEXTURE_2D);
    }

    // One display list a character, each ending where the next one starts.
    const QString shown = text.left(MaxTextLength);
    const int count = shown.size();
    const OutlineFont font(QString::fromLocal8Bit(fontName), weight, italic != 0);
    scene.offsets.resize(count);
    scene.advances.resize(count);
    if (count > 0)
        scene.listBase = glGenLists(count);
    m_textWidth = 0;
    m_textHeight = 0;
    for (int i = 0; i < count; ++i) {
        const OutlineGlyph glyph = font.glyph(shown[i], GlyphDepth);
        glNewList(scene.listBase + i, GL_COMPILE);
        glBegin(GL_TRIANGLES);
        for (const GlyphVertex& vertex : glyph.triangles) {
            glNormal3f(vertex.nx, vertex.ny, vertex.nz);
            glVertex3f(vertex.x, vertex.y, vertex.z);
        }
        glEnd();
        glTranslatef(glyph.advance, 0, 0);
        glEndList();
        scene.offsets[i] = GLubyte(i);
        scene.advances[i] = glyph.advance;
        m_textWidth += glyph.advance;
        m_textHeight = std::max(m_textHeight, float(glyph.blackBox.height()));
    }

    const float halfExtent = (m_textHeight + 0.2f) * 0.5f;
    const float distance = float(halfExtent / TanHalfFieldOfView);
    const float q = distance * m_halfWidthSin / (1 - m_halfWidthSin);
    m_cameraDistance = distance + q;
    m_ringLimit = q - 0.2f;

    const int before = frames.size();
    switch (static_cast<Effect3d>(action)) {
    case Effect3d::Rotation:
        rotation(frames, frameCount, scene);
        break;
    case Effect3d::FlipHorizontal:
        flip(frames, frameCount, scene, 1);
        break;
    case Effect3d::FlipVertical:
        flip(frames, frameCount, scene, 0);
        break;
    case Effect3d::FlipIncline:
        flip(frames, frameCount, scene, 2);
        break;
    default:
        qWarning("未实现的特效");
        break;
    }
    scene.framebuffer->release();
    if (glGetError() == GL_OUT_OF_MEMORY) {
        log("out of memory");
        frames.erase(frames.begin() + before, frames.end());
        return false;
    }
    return true;
}

void GenerateAnimation::drawGlyphs(const Scene& scene, int first, int count) const
{
    glCallLists(count, GL_UNSIGNED_BYTE, scene.offsets.data() + first);
}

void GenerateAnimation::flip(QList<QImage>& frames, int frameCount, Scene& scene, int mode)
{
    if (frameCount < 1)
        return;
    const float width = std::max(m_textWidth, 1e-3f);
    const float height = std::max(m_textHeight, 1e-3f);
    const float z = std::max(float(m_textHeight * 0.5f / TanHalfFieldOfView + 0.2f),
                             (m_textWidth + 0.5f) * 0.5f / m_halfWidthTan);
    const float step = 360.0f / float(frameCount);
    if (m_textured) {
        glLoadIdentity();
        setEyePlanes({1 / width, 0, 0, 0.5f}, {0, 0.5f / height, 0, 0.5f});
    }
    for (int i = 0; i <= frameCount; ++i) {
        scene.framebuffer->bind();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (m_textured)
            glBindTexture(GL_TEXTURE_2D, scene.texture);
        glLoadIdentity();
        glTranslatef(0, 0, -z);
        glPushAttrib(GL_LIST_BIT);
        glListBase(scene.listBase);
        const float angle = float(i) * step;
        if (mode == 0) {
            glRotatef(angle, -1, 0, 0);
        } else {
            glTranslatef(0, 0, -std::fabs(std::sin(radians(angle)) * m_textWidth * 0.5f));
            if (mode == 2) {
                const float tilt = i < frameCount / 2
                                       ? float(i) * (InclineDegrees / float(frameCount))
                                       : InclineDegrees - float(i) * InclineDegrees / float(frameCount);
                glRotatef(tilt, 0, 0, 1);
            }
            glRotatef(angle, 0, 1, 0);
        }
        glTranslatef(-m_textWidth * 0.5f, float(m_verticalOffset) / 20.0f - m_textHeight * 0.5f, 0);
        drawGlyphs(scene, 0, scene.glyphCount());
        glPopAttrib();
        if (m_textured)
            glBindTexture(GL_TEXTURE_2D, 0);
        scene.takeFrame(frames);
        scene.framebuffer->release();
    }
}

void GenerateAnimation::rotation(QList<QImage>& frames, int frameCount, Scene& scene)
{
    log("rotation");
    const float ring = (m_textWidth + 1) * 0.5f / Pi;
    float radius = ring;
    float z = 0;
    if (m_ringLimit > ring) {
        if (m_ringLimit / 2 > ring) {
            radius = m_ringLimit / 2;
            z = m_cameraDistance - m_ringLimit / 2;
        } else {
            z = m_cameraDistance - (m_ringLimit - ring);
        }
    } else {
        z = (ring + 0.2f) / m_halfWidthSin;
    }
    const float length = 2 * Pi * radius;

    glLoadIdentity();
    if (m_textured)
        setEyePlanes({0.5f / radius, 0, 0, 0.5f}, {0, 0.5f / std::max(m_textHeight, 1e-3f), 0, 0.5f});
    if (frameCount < 1)
        return;
    const float step = 360.0f / float(frameCount);
    const std::vector<float>& advances = scene.advances;
    for (int i = 0; i < frameCount; ++i) {
        scene.framebuffer->bind();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        if (m_textured)
            glBindTexture(GL_TEXTURE_2D, scene.texture);
        glColor3f(qRed(m_color) / 255.0f, qGreen(m_color) / 255.0f, qBlue(m_color) / 255.0f);
        glTranslatef(0, 0, -z);
        glRotatef(float(i) * step, 0, -1, 0);
        glPushAttrib(GL_LIST_BIT);
        glListBase(scene.listBase);
        if (scene.glyphCount() > 0) {
            glTranslatef(-advances[0] / 2, float(m_verticalOffset) / 20.0f - m_textHeight * 0.5f, radius);
            drawGlyphs(scene, 0, 1);
            for (int k = 1; k < scene.glyphCount(); ++k) {
                glRotatef(360.0f * ((advances[k - 1] + advances[k]) / 2) / length, 0, 1, 0);
                drawGlyphs(scene, k, 1);
            }
        }
        glPopAttrib();
        if (m_textured)
            glBindTexture(GL_TEXTURE_2D, 0);
        scene.takeFrame(frames);
        scene.framebuffer->release();
    }
}
