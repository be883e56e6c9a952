#include "assets/SvgFiles.h"

#include "assets/Bundle.h"

#include <QDirIterator>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QImage render(QSvgRenderer& svg, int scale)
{
    QImage image(svg.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

} // namespace

bool addSvgFiles(Bundle& bundle, const QString& folder, int maxScale)
{
    for (QDirIterator files(folder, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        QSvgRenderer svg(path);
        if (!svg.isValid())
            return complain("Cannot read", path);

        const QString stem = QDir(folder).relativeFilePath(path).chopped(int(qstrlen(".svg")));
        for (int scale = 1; scale <= maxScale; ++scale) {
            const QString suffix = scale == 1 ? ".png" : QString("@%1x.png").arg(scale);
            if (!bundle.add(stem + suffix, render(svg, scale)))
                return false;
        }
    }
    return true;
}
