// The folder tree of docs/card-data.md: pictures and videos, and the playlist that names them.

#include "model/ByteList.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "model/LibConfig.h"
#include "model/Xml.h"
#include "screen/LedScreen.h"
#include "screen/compiler/FontLibrary.h"
#include "screen/compiler/ProjectItem.h"
#include "screen/compiler/SendContext.h"
#include "screen/compiler/SendPlan.h"
#include "screen/compiler/TreeSink.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

void setNumbers(QDomElement& element, std::initializer_list<std::pair<const char*, qint64>> numbers)
{
    for (const auto& [name, value] : numbers)
        element.setAttribute(QLatin1String(name), value);
}

void setSchedule(QDomElement& element, const ScheduleParam& schedule)
{
    // The record of the data stream has the rules for ranges that are off.
    ByteList record;
    schedule.writeCardRecord(record);
    const uchar* bytes = record.data();
    setNumbers(element, {{"playtime", qFromLittleEndian<quint16>(bytes)},
                         {"playtype", bytes[2]},
                         {"week", bytes[3]},
                         {"startdate", qFromLittleEndian<quint32>(bytes + 4)},
                         {"enddate", qFromLittleEndian<quint32>(bytes + 8)},
                         {"starttime", qFromLittleEndian<quint32>(bytes + 12)},
                         {"endtime", qFromLittleEndian<quint32>(bytes + 16)}});
}

/// The file names that stand for more than one video.
QStringList ambiguousVideos(const LedScreen& screen)
{
    QHash<QString, QString> pathOfName;
    QStringList names;
    for (const QString& path : sendableVideos(screen)) {
        const QFileInfo file(path);
        const QString name = file.fileName().toCaseFolded();
        if (pathOfName.value(name, file.canonicalFilePath()) != file.canonicalFilePath())
            names.append(name);
        pathOfName.insert(name, file.canonicalFilePath());
    }
    return names;
}

class FolderTreeWriter
{
public:
    FolderTreeWriter(LedScreen& screen, TreeSink& sink)
        : m_screen(screen)
        , m_sink(sink)
    {
    }

    bool write(const std::optional<HostMark>& mark);

private:
    void writeProgram(const LedProgram& program, QDomElement element);
    void writeWindow(const WindowPlan& plan, QDomElement element);
    void writePage(const LedPage& page, QDomElement element);
    void writeVideo(const QString& source, QDomElement element);
    void writeAnimation(QDomElement& parent, const QString& tag, const QVector<QImage>& frames, int delay);
    void writeFrame(QDomElement& list, const QImage& frame, int delay);
    QString addPicture(const QImage& picture);
    void addFile(const QString& path, const QByteArray& content);

    LedScreen& m_screen;
    TreeSink& m_sink;
    QString m_programFolder;
    int m_pictureCount = 0;
    bool m_ok = true; ///< once false, nothing more is written
};

bool FolderTreeWriter::write(const std::optional<HostMark>& mark)
{
    QDomDocument playlist = xmlCreateDocument("tavmix");
    QDomElement root = playlist.documentElement();
    setNumbers(root, {{"version", 1},
                      {"width", m_screen.getWidth()},
                      {"height", m_screen.getHeight()},
                      {"colortype", m_screen.getColorType()},
                      {"temperkind", m_screen.getTemperKind()}});
    root.setAttribute("rgbsequence", m_screen.getRgbSequenceText());

    int number = 0;
    for (const LedProgram* program : sendablePrograms(m_screen)) {
        m_programFolder = QStringLiteral("program%1/").arg(++number);
        m_pictureCount = 0;
        writeProgram(*program, xmlAppendElement(root, "program"));
    }

    addFile("font.bin", buildFontLibrary(m_screen));
    addFile("project.vexaprj", buildProjectItem(m_screen, mark));
    addFile("playlist.xml", playlist.toByteArray());
    return m_ok && m_sink.finish();
}

void FolderTreeWriter::writeProgram(const LedProgram& program, QDomElement element)
{
    element.setAttribute("name", xmlStorableText(program.getName()));
    setSchedule(element, program);

    if (program.isBorderEnabled() && !program.getBorderTile().isNull()) {
        QDomElement border = xmlAppendElement(element, "border");
        setNumbers(border, {{"width", program.getBorderWidth()},
                            {"flat", program.getBorderFlat()},
                            {"action", program.getBorderAction()},
                            {"speed", program.getBorderSpeed()},
                            {"step", program.getBorderStep()}});
        border.setAttribute("tile", addPicture(program.getBorderTile()));
        border.setAttribute("corner", addPicture(program.getBorderCorner()));
    }
    writeAnimation(element, "background", program.getBgFrames(), program.getBgFrameDelay());
    for (const WindowPlan& window : planWindows(program))
        writeWindow(window, xmlAppendElement(element, "window"));
}

void FolderTreeWriter::writeWindow(const WindowPlan& plan, QDomElement element)
{
    const LedWindow& window = *plan.window;
    setNumbers(element, {{"x", window.getX()},
                         {"y", window.getY()},
                         {"width", window.getWidth()},
                         {"height", window.getHeight()},
                         {"pagewidth", window.getInnerWidth()},
                         {"pageheight", window.getInnerHeight()}});

    if (window.isBorderEnabled()) {
        QDomElement border = xmlAppendElement(element, "border");
        setNumbers(border, {{"action", window.getBorderAction()}, {"speed", window.getBorderSpeed()}});
        border.setAttribute("strip", addPicture(window.getBorderStrip()));
    }
    for (const LedPage* page : plan.pages)
        writePage(*page, xmlAppendElement(element, "page"));
}

void FolderTreeWriter::writePage(const LedPage& page, QDomElement element)
{
    setNumbers(element, {{"type", int(page.getType())},
                         {"action", int(page.getAction())},
                         {"exittype", int(page.getEffectiveExitType())},
                         {"speed", page.getSpeed()},
                         {"step", page.getStep()},
                         {"stay", page.getStayTime()},
                         {"width", page.getHeaderWidth()},
                         {"overlaptype", int(page.getOverlapType())}});
    ByteList stroke;
    page.writeStrokeInfo(stroke);
    element.setAttribute("stroke", QString::fromLatin1(stroke.bytes().toHex()));
    page.savePlaylistParams(element);

    if (const QString video = page.getVideoFile(); !video.isEmpty()) {
        writeVideo(video, xmlAppendElement(element, "video"));
        return;
    }
    QDomElement frames = xmlAppendElement(element, "frames");
    for (int i = 0; i < page.getFrameCount(); ++i)
        writeFrame(frames, page.getPlayFrame(i), page.getFrameDelay(i));
    if (page.isStreamerEnabled())
        writeAnimation(element, "streamer", page.getStreamer().frames, page.getStreamerInterval());
}

void FolderTreeWriter::writeVideo(const QString& source, QDomElement element)
{
    if (!m_ok)
        return;
    QFile video(source);
    const QString path = m_programFolder + "video/" + QFileInfo(video).fileName();
    element.setAttribute("file", path);
    if (video.open(QIODevice::ReadOnly)) {
        m_ok = m_sink.addVideo(path, video);
    } else {
        libLog(LogError,
               QStringLiteral("ERROR: when open video(%1): %2").arg(video.fileName(), video.errorString()));
        m_screen.setErrorCode(ERROR_FILE_OPEN);
        m_ok = false;
    }
}

void FolderTreeWriter::writeAnimation(QDomElement& parent, const QString& tag, const QVector<QImage>& frames,
                                      int delay)
{
    if (frames.isEmpty())
        return;
    QDomElement list = xmlAppendElement(parent, tag);
    for (const QImage& frame : frames)
        writeFrame(list, frame, delay);
}

void FolderTreeWriter::writeFrame(QDomElement& list, const QImage& frame, int delay)
{
    QDomElement element = xmlAppendElement(list, "frame");
    element.setAttribute("file", addPicture(frame));
    element.setAttribute("delay", delay);
}

QString FolderTreeWriter::addPicture(const QImage& picture)
{
    const QString path = m_programFolder + QStringLiteral("%1.bmp").arg(++m_pictureCount);
    if (m_ok) {
        QBuffer file;
        picture.save(&file, "BMP");
        addFile(path, file.data());
    }
    return path;
}

void FolderTreeWriter::addFile(const QString& path, const QByteArray& content)
{
    m_ok = m_ok && m_sink.addFile(path, content);
}

} // namespace

qint64 LedScreen::writeRkxxFolder(const QString& folder, SendContext& context)
{
    std::unique_ptr<TreeSink> sink;
    if (context.toDisk)
        sink = std::make_unique<DiskSink>(*this, context, folder);
    else
        sink = std::make_unique<StreamSink>(*this, context, ambiguousVideos(*this));

    std::optional<HostMark> mark;
    if (!context.hostText.isEmpty())
        mark = {context.hostText, context.macText};
    return FolderTreeWriter(*this, *sink).write(mark) ? context.sent : 0;
}

std::optional<ExportFiles> LedScreen::measureRkxxFolder(const SendContext& context)
{
    // Nobody is told of the progress of a count.
    SendContext counting = context;
    counting.receiver = nullptr;
    SizingSink sink(*this, counting);

    std::optional<HostMark> mark;
    if (!context.hostText.isEmpty())
        mark = {context.hostText, context.macText};
    if (!FolderTreeWriter(*this, sink).write(mark))
        return std::nullopt;
    ExportFiles files = sink.files();
    files.addFolder("TAVMIX"); // the tree's own
    return files;
}
