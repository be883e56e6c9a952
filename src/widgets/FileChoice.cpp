#include "widgets/FileChoice.h"

#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "app/Str.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

QString chooseFileToOpen(QWidget* parent, const QString& filter)
{
    QString folder = getLastOpenDir();
    if (folder.isEmpty())
        folder = getProjDir();
    const QString path = QFileDialog::getOpenFileName(parent, str::tr("Open from file"), folder, filter);
    if (path.isEmpty())
        return path;
    const QString chosenFolder = path.left(path.lastIndexOf('/'));
    if (QDir(chosenFolder).exists())
        setLastOpenDir(chosenFolder);
    return path;
}

QString desktopFolder()
{
    for (const auto location : {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}
