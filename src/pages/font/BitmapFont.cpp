#include "pages/font/BitmapFont.h"

#include "model/LibConfig.h"
#include "model/Resources.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

constexpr qint64 MaxFileSize = 32 << 20;
constexpr int MaxGap = 8;
constexpr QChar VisibleSpace = u'␣';

} // namespace

std::optional<QSize> BitmapFont::sizeOfFamily(const QString& family)
{
    static const QRegularExpression pattern(R"(^\[([1-9]\d{0,2})x([1-9]\d{0,2})(?!\d))");
    const QRegularExpressionMatch match = pattern.match(family);
    if (!match.hasMatch())
        return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

std::optional<BitmapFont> BitmapFont::load(const QString& family)
{
    const QString& folder = getFontFileDir();
    auto font = folder.isEmpty() ? std::nullopt : loadFrom(folder, family);
    return font ? font : loadBuiltIn(family);
}

std::optional<BitmapFont> BitmapFont::loadBuiltIn(const QString& family)
{
    return loadFrom(":/mobile/font/", family);
}

std::optional<BitmapFont> BitmapFont::loadFrom(const QString& folder, const QString& family)
{
    const std::optional<QSize> size = sizeOfFamily(family);
    QFile file(folder + family);
    if (!size || !isPlainFileName(family) || file.size() > MaxFileSize
        || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;

    BitmapFont font;
    font.m_height = size->height();
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString keyword = lines[i].section(' ', 0, 0);
        const QString value = lines[i].section(' ', 1);
        if (keyword == "gap") {
            font.m_gap = qBound(0, value.toInt(), MaxGap);
        } else if (keyword == "glyphs") {
            if (!font.addGlyphs(value, lines.mid(i + 1, font.m_height)))
                return std::nullopt;
            i += font.m_height;
        }
    }
    if (font.m_glyphs.isEmpty())
        return std::nullopt;
    return font;
}

bool BitmapFont::addGlyphs(const QString& characters, const QStringList& rows)
{
    if (rows.size() != m_height)
        return false;
    const QVector<uint> codes = QString(characters).replace(VisibleSpace, ' ').toUcs4();
    for (int y = 0; y < m_height; ++y) {
        const QVector<QStringRef> cells = rows[y].splitRef(' ', Qt::SkipEmptyParts);
        if (cells.size() != codes.size())
            return false;
        for (int i = 0; i < codes.size(); ++i) {
            QImage& glyph = m_glyphs[codes[i]];
            if (y == 0)
                glyph = QImage(cells[i].size(), m_height, QImage::Format_Alpha8);
            if (cells[i].size() != glyph.width())
                return false;
            std::transform(cells[i].begin(), cells[i].end(), glyph.scanLine(y),
                           [](QChar dot) { return dot == '#' ? 0xFF : 0; });
        }
    }
    return true;
}
