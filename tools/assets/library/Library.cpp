#include "assets/library/Library.h"

#include "assets/Bundle.h"
#include "platform/imagefile/GifWriter.h"
#include "platform/imagefile/Scrambler.h"

#include <QFileInfo>
#include <QSet>
#include <QXmlStreamWriter>

namespace {

struct Shelf
{
    const char* folder;
    const char* listFile;
    bool scrambled;
    Pictures (*pictures)();
};

constexpr Shelf Shelves[] = {
    {"image/border/window/", "wlist.dat", false, windowBorders},
    {"image/border/program/", "plist.dat", true, programBorders},
    {"image/bk/gif/", "progbk.dat", true, backgrounds},
    {"image/bk/gif/", "anibk.dat", true, ornaments},
    {"image/bk/txt/", "txtbk.dat", true, streamers},
    {"image/imgpage/", "img.dat", true, symbols},
    {"win32/3d/bk/", "list.dat", false, textures},
};

// The GIF writer would blend rare colours, such as a lone spark's, into their neighbours.
QImage withExactColors(const QImage& frame)
{
    const auto* pixels = reinterpret_cast<const QRgb*>(frame.constBits());
    const QSet<QRgb> colors(pixels, pixels + frame.width() * frame.height());
    return colors.size() < GifColorTable::Size ? frame.convertToFormat(QImage::Format_Indexed8) : frame;
}

bool save(const Picture& picture, const QString& path)
{
    if (!path.endsWith(".gif"))
        return picture.frames.first().save(path);

    GifOutput gif;
    bool good = GifBegin(gif, path, picture.frames.first().size(), picture.delay);
    for (const QImage& frame : picture.frames)
        good = good && GifWriteFrame(gif, withExactColors(frame), picture.delay);
    return good && GifEnd(gif);
}

bool scramble(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray content = file.readAll();
    file.close();
    xorFileContent(content);
    return writeFile(path, content);
}

void writeEntry(QXmlStreamWriter& list, const Picture& picture, qint64 size, bool scrambled)
{
    list.writeStartElement("res");
    list.writeAttribute("filename", picture.fileName);
    list.writeAttribute("size", QString::number(size));
    list.writeAttribute("enc", QString::number(scrambled));
    const std::pair<QString, QString> names[] = {{"*", picture.english},
                                                 {"zh_chs", picture.simplifiedChinese},
                                                 {"zh_cht", picture.traditionalChinese}};
    for (const auto& [language, name] : names) {
        list.writeEmptyElement("lang");
        list.writeAttribute("id", language);
        list.writeAttribute("name", name);
    }
    list.writeEndElement();
}

bool addShelf(Bundle& bundle, const Shelf& shelf)
{
    QByteArray xml;
    QXmlStreamWriter list(&xml);
    list.setAutoFormatting(true);
    list.writeStartDocument();
    list.writeStartElement("ledres");
    list.writeAttribute("version", "1");
    list.writeAttribute("type", "1");
    for (const Picture& picture : shelf.pictures()) {
        const QString path = bundle.reserve(shelf.folder + picture.fileName);
        if (!save(picture, path) || (shelf.scrambled && !scramble(path)))
            return complain("Cannot write", path);
        writeEntry(list, picture, QFileInfo(path).size(), shelf.scrambled);
    }
    list.writeEndDocument();
    return bundle.add(QString(shelf.folder) + shelf.listFile, xml);
}

} // namespace

bool addPictureLibrary(Bundle& bundle)
{
    return std::all_of(std::begin(Shelves), std::end(Shelves),
                       [&](const Shelf& shelf) { return addShelf(bundle, shelf); });
}
