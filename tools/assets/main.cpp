// Makes the pictures that are compiled into the program; resources/CMakeLists.txt runs it.

#include "assets/Bundle.h"
#include "assets/SvgFiles.h"
#include "assets/library/Library.h"

#include <QGuiApplication>

#include <cstdlib>

namespace {

constexpr int MaxIconScale = 4;

bool fill(Bundle& bundle, const QString& kind, const QString& sourceFolder)
{
    if (kind == "library")
        return addPictureLibrary(bundle);
    if (kind == "icons")
        return addSvgFiles(bundle, sourceFolder, MaxIconScale);
    if (kind == "drawings")
        return addSvgFiles(bundle, sourceFolder, 1);
    return complain("Unknown bundle", kind);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 3) {
        qCritical("Usage: lumetra-assets library OUT.qrc\n"
                  "       lumetra-assets icons|drawings OUT.qrc SVG_FOLDER");
        return EXIT_FAILURE;
    }

    Bundle bundle(arguments[2]);
    return fill(bundle, arguments[1], arguments.value(3)) && bundle.writeQrc() ? EXIT_SUCCESS : EXIT_FAILURE;
}
