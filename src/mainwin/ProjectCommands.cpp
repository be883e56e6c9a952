// The project commands of the main window: open, save, new and save as, and the question that guards
// unsaved work.

#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "app/FileUtils.h"
#include "app/Log.h"
#include "app/Str.h"
#include "app/Version.h"
#include "mainwin/MainWindow.h"
#include "mainwin/view/PreviewToolBar.h"
#include "mainwin/view/ScreenWnd.h"
#include "model/LedGroup.h"
#include "model/LedProgram.h"
#include "screen/LedScreen.h"
#include "widgets/FileChoice.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Overlay.h"

#include <QFileDialog>

namespace {

const QString ProjectFilter = QStringLiteral("(*.vexaprj)");
const QString ProjectSuffix = QStringLiteral(".vexaprj");
const QString UntitledName = QStringLiteral("Untitled");
/// An opened project names the product with its edition, a saved one without: both are what users know.
const QString OpenedProduct = QStringLiteral("Lumetra KVE");

QString windowTitleFor(const QString& projectName, const QString& product)
{
    return projectName + QString(" - %1 v%2").arg(product, VersionText);
}

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

} // namespace

bool MainWindow::openProject(const QString& path, bool asUntitled)
{
    if (loadProject(path, asUntitled))
        return true;
    messageBox(false, this, str::tr("Error"),
               str::tr("The project %1 cannot be opened. The project on screen stays as it is.").arg(path));
    return false;
}

bool MainWindow::loadProject(const QString& path, bool asUntitled)
{
    // Read into a project of its own first: a file that cannot be read must not cost the one on screen.
    LedProject loaded;
    if (!path.isEmpty() && !loaded.loadFromFile(path))
        return false;

    // Nothing may point into the old tree once it is gone.
    m_screenWnd->setLedScreen(nullptr);
    m_screen = nullptr;
    m_prog = nullptr;
    m_wnd = nullptr;
    m_page = nullptr;
    m_curObj = nullptr;
    m_curItem = nullptr;
    m_designWnd = nullptr;
    m_project.replaceBy(loaded);
    if (asUntitled)
        m_project.forgetFilePath();

    m_untitled = m_project.getFilePath().isEmpty();
    m_projPath = m_project.getFilePath();
    m_projName = m_untitled ? UntitledName : fileNameOf(m_projPath);
    setWindowTitle(windowTitleFor(m_projName, OpenedProduct));
    showProject();
    return true;
}

void MainWindow::showProject()
{
    m_project.ensureDefaultObj(LedObjType::Program);
    ILedObj* group = m_project.child(0);
    m_screen = group->child(0)->getScreen();

    m_screenWnd->setLedScreen(m_screen);

    m_project.prepare(true, false);
    prepareBackgrounds();

    LedProgram* first = m_screen->child(0)->getProgram();
    m_curObj = first;
    refreshTree(m_tree, group);
    loadProgramLayout(first);
    updateToolBarByCard(m_screen);
}

void MainWindow::openStartProject()
{
    QString path = getLastProjPath();
    if (path.isEmpty())
        path = getDemoProjectPath();
    // At start there is no work to keep: a file that is gone gives a new project.
    if (!loadProject(path, false)) {
        logFormatStr(LogWarning, "the last project cannot be opened: %s", path);
        loadProject({}, false);
    }
}

bool MainWindow::saveProject(const QString& path)
{
    // The project writes the spreadsheets of all its table pages along with its file.
    if (!m_project.saveToFile(path)) {
        messageBox(
            false, this, str::tr("Error"),
            str::tr("The project cannot be saved to %1. Nothing has changed; please try another place.")
                .arg(path));
        return false;
    }
    m_projPath = path;
    m_projName = fileNameOf(path);
    setWindowTitle(windowTitleFor(m_projName, ProductName));
    m_untitled = false;
    return true;
}

QMessageBox::StandardButton MainWindow::askToSaveChanges()
{
    QMessageBox box(QMessageBox::Question, ProductName, str::tr("Save changes to %1?").arg(m_projName),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Cancel);
    return static_cast<QMessageBox::StandardButton>(execWithOverlay(&box));
}

bool MainWindow::at_save_project()
{
    if (!m_project.getFilePath().isEmpty())
        return saveProject(m_project.getFilePath());

    switch (askToSaveChanges()) {
    case QMessageBox::Yes:
        return at_save_as_project();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

bool MainWindow::at_save_as_project()
{
    QString path = QFileDialog::getSaveFileName(this, str::tr("Save to file"), getProjDir(), ProjectFilter);
    if (path.isEmpty())
        return false;
    // Without its suffix the file would not show in the open dialog.
    if (!path.endsWith(ProjectSuffix, Qt::CaseInsensitive))
        path += ProjectSuffix;
    return saveProject(path);
}

void MainWindow::at_new_project()
{
    const QMessageBox::StandardButton answer = askToSaveChanges();
    if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !at_save_project()))
        return;
    m_previewToolBar->stopPlay();
    loadProject({}, false);
    centerScreenView();
}

void MainWindow::at_open_project()
{
    if (!at_save_project())
        return;
    m_previewToolBar->stopPlay();

    const QString path = chooseFileToOpen(this, ProjectFilter);
    if (!path.isEmpty() && openProject(path))
        centerScreenView();
}
