#include "card/reader/Sections.h"

#include <QDomDocument>
#include <QtEndian>

namespace cardreader {
namespace {

enum EntryKind { WithContent = 0, HeldByCard = 1, EndOfTree = 2 };

bool staysInTree(const QString& path)
{
    const QStringList names = path.split('/');
    return !names.contains("") && !names.contains(".") && !names.contains("..") && !path.contains(QChar(0));
}

QVector<QDomElement> childrenOf(const QDomElement& parent, const QString& tag = {})
{
    QVector<QDomElement> children;
    for (auto child = parent.firstChildElement(tag); !child.isNull(); child = child.nextSiblingElement(tag))
        children.append(child);
    return children;
}

int number(const QDomElement& element, const char* name)
{
    return element.attribute(name).toInt();
}

void collectParams(const QDomElement& element, const QString& prefix, QMap<QString, QString>& params)
{
    const QVector<QDomElement> children = childrenOf(element);
    if (children.isEmpty())
        params.insert(prefix + element.tagName(), element.text());
    for (const QDomElement& child : children)
        collectParams(child, prefix + element.tagName() + '/', params);
}

QByteArray itemTableFor(const QByteArray& project)
{
    QByteArray table(ItemTableHeadSize + ItemRecordSize, 0);
    char* const item = table.data() + ItemTableHeadSize;
    qToLittleEndian<quint16>(1, item);
    qToLittleEndian<quint16>(checkOf(project), item + 2);
    qToLittleEndian<quint32>(project.size(), item + 4);
    qToLittleEndian<quint32>(ItemTableMark, table.data());
    qToLittleEndian<quint16>(1, table.data() + 4);
    qToLittleEndian<quint16>(checkOf(table.mid(8)), table.data() + 6);
    return table;
}

class TreeReader
{
public:
    explicit TreeReader(const Files& files)
        : m_files(files)
    {
    }

    Result<Content> read();

private:
    Program readProgram(const QDomElement& element);
    Window readWindow(const QDomElement& element);
    Page readPage(const QDomElement& element);
    QVector<Frame> readFrames(const QDomElement& list);
    QImage picture(const QString& path);
    QByteArray file(const QString& path);
    void fail(const QString& error);

    const Files& m_files;
    QString m_error;
};

Result<Content> TreeReader::read()
{
    QDomDocument playlist;
    if (!playlist.setContent(file("playlist.xml")) || playlist.documentElement().tagName() != "tavmix")
        fail("playlist.xml is no playlist");

    const QDomElement root = playlist.documentElement();
    Content content;
    content.size = {number(root, "width"), number(root, "height")};
    content.colorType = number(root, "colortype");
    content.channelOrder = root.attribute("rgbsequence").toLatin1();
    content.temperKind = number(root, "temperkind");
    for (const QDomElement& program : childrenOf(root, "program"))
        content.programs.append(readProgram(program));

    Cursor fonts(file("font.bin"));
    content.fonts = readFontLibrary(fonts);
    if (!fonts.ok())
        fail("font.bin: " + fonts.error());

    content.items = {file("project.vexaprj")};
    content.itemTable = itemTableFor(content.items.first());
    if (!m_error.isEmpty())
        return {std::nullopt, m_error};
    return {content, {}};
}

Program TreeReader::readProgram(const QDomElement& element)
{
    Program program;
    program.playTime = number(element, "playtime");
    program.playType = number(element, "playtype");
    program.week = number(element, "week");
    program.startDate = element.attribute("startdate").toUInt();
    program.endDate = element.attribute("enddate").toUInt();
    program.startTime = element.attribute("starttime").toUInt();
    program.endTime = element.attribute("endtime").toUInt();
    if (const QDomElement border = element.firstChildElement("border"); !border.isNull()) {
        program.border = {number(border, "width"),
                          number(border, "flat") != 0,
                          number(border, "action"),
                          number(border, "speed"),
                          number(border, "step"),
                          picture(border.attribute("tile")),
                          picture(border.attribute("corner"))};
    }
    program.background = readFrames(element.firstChildElement("background"));
    for (const QDomElement& window : childrenOf(element, "window"))
        program.windows.append(readWindow(window));
    return program;
}

Window TreeReader::readWindow(const QDomElement& element)
{
    const auto extent = [&](const char* name) { return int(element.attribute(name).toUShort()); };
    Window window;
    window.rect = {extent("x"), extent("y"), extent("width"), extent("height")};
    window.pageSize = {extent("pagewidth"), extent("pageheight")};
    if (const QDomElement border = element.firstChildElement("border"); !border.isNull()) {
        window.border = {number(border, "action"), number(border, "speed"), 0, 0};
        const QImage strip = picture(border.attribute("strip"));
        for (int x = 0; x < qMin(strip.width(), 32); ++x) {
            if (strip.pixel(x, 0) != qRgb(0, 0, 0)) {
                window.border->pattern |= 1U << x;
                window.border->color = strip.pixel(x, 0);
            }
        }
    }
    for (const QDomElement& page : childrenOf(element, "page"))
        window.pages.append(readPage(page));
    return window;
}

Page TreeReader::readPage(const QDomElement& element)
{
    Page page;
    page.type = number(element, "type");
    page.stay = number(element, "stay");
    page.overlapType = number(element, "overlaptype");
    page.action = number(element, "action");
    page.exitType = number(element, "exittype");
    page.speed = number(element, "speed");
    page.step = number(element, "step");
    page.width = number(element, "width");
    if (element.hasAttribute("stroke")) {
        Cursor record(QByteArray::fromHex(element.attribute("stroke").toLatin1()));
        page.stroke = readStroke(record);
        if (!record.require(record.position() == record.size(), "stroke of the wrong length"))
            fail("stroke: " + record.error());
    }
    for (const QDomElement& child : childrenOf(element)) {
        if (child.tagName() == "frames") {
            page.frames = readFrames(child);
        } else if (child.tagName() == "streamer") {
            page.streamer = readFrames(child);
        } else if (child.tagName() == "video") {
            page.videoFile = child.attribute("file");
            file(page.videoFile);
        } else {
            collectParams(child, {}, page.params);
        }
    }
    return page;
}

QVector<Frame> TreeReader::readFrames(const QDomElement& list)
{
    QVector<Frame> frames;
    for (const QDomElement& frame : childrenOf(list, "frame"))
        frames.append({picture(frame.attribute("file")), number(frame, "delay")});
    return frames;
}

QImage TreeReader::picture(const QString& path)
{
    const QImage image = QImage::fromData(file(path), "BMP");
    if (image.isNull())
        fail(path + " is no picture");
    return image.convertToFormat(QImage::Format_RGB32);
}

QByteArray TreeReader::file(const QString& path)
{
    if (!m_files.contains(path))
        fail(path + " is missing");
    return m_files.value(path);
}

void TreeReader::fail(const QString& error)
{
    if (m_error.isEmpty())
        m_error = error;
}

} // namespace

Result<TreeStream> splitTreeStream(const QByteArray& stream)
{
    TreeStream tree;
    Cursor in(stream);
    while (in.require(in.bytes(4) == "FILE", "no file head")) {
        const int kind = in.u8();
        in.skip(1);
        const int pathLength = in.u16();
        const auto length = qint64(in.u64());
        if (kind == EndOfTree && in.require(in.position() == in.size(), "data after the end"))
            return {tree, {}};

        const QString path = QString::fromUtf8(in.bytes(pathLength));
        in.require(staysInTree(path), "path leads out of the tree");
        in.require(kind == WithContent || kind == HeldByCard, "unknown kind of file");
        if (kind == HeldByCard)
            tree.heldVideos.insert(path, length);
        else
            tree.files.insert(path, in.bytes(length));
    }
    return {std::nullopt, in.error()};
}

Result<Content> readFolderTree(const Files& files)
{
    return TreeReader(files).read();
}

} // namespace cardreader
