#include "widgets/FileChoice.h"

#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "app/Str.h"

#include <QDir>
#include <QFileDialog>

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
