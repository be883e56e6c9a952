#include "pages/font/TinyFace.h"

#include "model/LibConfig.h"
#include "pages/font/BitmapFont.h"

#include <QFontDatabase>
#include <QTextStream>

namespace {

constexpr const char* Family = "Lumetra Tiny";
constexpr int Width = TinyFacePixelSize / 2;
constexpr int Descent = 1;

/// The font in the Glyph Bitmap Distribution Format, which Qt's font engine reads.
QByteArray toBdf(const BitmapFont& font)
{
    const int height = font.height();
    const QString box = QString("%1 %2 0 %3").arg(Width).arg(height).arg(-Descent);
    QByteArray data;
    QTextStream out(&data);
    out << "STARTFONT 2.1\nFONT " << Family << "\nSIZE " << height << " 72 72\nFONTBOUNDINGBOX " << box
        << "\nSTARTPROPERTIES 6\nFAMILY_NAME \"" << Family << "\"\nPIXEL_SIZE " << height << "\nFONT_ASCENT "
        << height - Descent << "\nFONT_DESCENT " << Descent
        << "\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS "
        << font.glyphs().size() << '\n';
    for (auto glyph = font.glyphs().begin(); glyph != font.glyphs().end(); ++glyph) {
        out << "STARTCHAR c" << glyph.key() << "\nENCODING " << glyph.key() << "\nSWIDTH 500 0\nDWIDTH "
            << Width << " 0\nBBX " << box << "\nBITMAP\n";
        for (int y = 0; y < height; ++y) {
            int bits = 0;
            for (int x = 0; x < Width; ++x)
                bits |= glyph->constScanLine(y)[x] & (0x80 >> x);
            out << QString::asprintf("%02X\n", bits);
        }
        out << "ENDCHAR\n";
    }
    out << "ENDFONT\n";
    out.flush();
    return data;
}

} // namespace

QString tinyFaceFamily()
{
    [[maybe_unused]] static const bool registered = [] {
        const std::optional<BitmapFont> font = BitmapFont::loadBuiltIn("[8x8");
        const bool added = font && QFontDatabase::addApplicationFontFromData(toBdf(*font)) >= 0;
        if (!added)
            libLog(LogError, "the tiny font could not be registered");
        return added;
    }();
    return Family;
}
