// Keeps the screen view on the current object, and answers the signals of the panel's editors, the window
// widgets and the preview tool bar.

#include "app/AppSettings.h"
#include "app/Log.h"
#include "app/Str.h"
#include "mainwin/MainWindow.h"
#include "mainwin/view/DesignWnd.h"
#include "mainwin/view/PreviewToolBar.h"
#include "mainwin/view/ScreenWnd.h"
#include "model/LedGroup.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "props/SiteDlg.h"
#include "screen/LedHelper.h"
#include "screen/LedScreen.h"
#include "widgets/UiHelpers.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QScrollArea>
#include <QTreeWidgetItem>

namespace {

constexpr int SecondsPerDay = 86400;

} // namespace

void MainWindow::markModified()
{
    m_project.setModified();
}

void MainWindow::followScreenView()
{
    m_designWnds = m_screenWnd->designWnds();
    m_designWnd = m_screenWnd->currentDesignWnd();
}

void MainWindow::applyCardActions(LedScreen* screen)
{
    updateToolBarByCard(screen);
    if (m_actAlbum)
        m_actAlbum->setEnabled(screen->isRkSeries());
}

void MainWindow::showScreen(LedScreen* screen)
{
    if (!screen)
        return;
    m_screenWnd->setLedScreen(screen);
    m_screenWnd->setLedProgram(nullptr);
    followScreenView();
    centerScreenView();
    if (screen->isReplyReceived()) {
        const QString address =
            screen->getIoType() == IoTypeSerial ? screen->getCommPort() : screen->getCardIp();
        m_statusLabel->setText(str::tr("Connected ") + address);
    } else {
        m_statusLabel->setText(str::tr("Disconnected"));
    }
    applyCardActions(screen);
    m_screen = screen;
}

void MainWindow::showInScreenView(LedWindow* window, LedPage* page)
{
    LedScreen* screen = window->getScreen();
    LedProgram* program = window->getProgram();
    if (screen != m_screen || m_screenWnd->program() == nullptr)
        showScreen(screen);
    // Compared with what the view shows, so that a program made for a first page reaches it too.
    if (program != m_screenWnd->program())
        m_screenWnd->setLedProgram(program);
    m_prog = program;
    m_screenWnd->setCurrentWindow(m_wnd, page && window->isFrontend() ? page : nullptr);
    followScreenView();
}

void MainWindow::refreshScreenView(bool prepare)
{
    if (!m_screen)
        return;
    if (prepare) {
        prepareBackgrounds();
        for (LedProgram* program : m_screen->children<LedProgram>())
            program->fitWindows();
        m_screen->prepare(true, false);
    }
    if (m_screenWnd->program())
        m_screenWnd->refresh();
    else
        m_screenWnd->setLedScreen(m_screen);
    m_screenWnd->setZoomRate(m_zoom);
    followScreenView();
    centerScreenView();
}

void MainWindow::centerScreenView()
{
    const QSize area = m_scroll->viewport()->size();
    const QSize view = m_screenWnd->size();
    const int x = (area.width() - view.width()) / 2;
    const int y = (area.height() - view.height()) / 2;
    m_previewToolBar->setLockVisible(x < 0 || y < 0);
    m_previewParent->setMinimumSize(view);
    m_screenWnd->move(qMax(x, 0), qMax(y, 0));
    m_screenWnd->show();
}

void MainWindow::prepareBackgrounds()
{
    if (m_screen)
        LedHelper::prepareBackgrounds(*m_screen);
}

void MainWindow::at_pageContentChanged(int type)
{
    if (!m_page)
        return;
    if (LedProject* project = m_page->getProject())
        project->setModified();
    if (type != 1) {
        // Speeds and hold times change no frame, but the preview plays a copy that must take them up.
        if (m_screenWnd->isRunning())
            m_screenWnd->refresh();
        return;
    }

    const QRect before = m_wnd ? m_wnd->getRect() : QRect();
    m_page->prepare(true, false);
    tellEditorsRendered();
    if (m_curObj == m_page && m_page->getType() == LedObjType::Text)
        setCurrentCaption();
    m_previewToolBar->setIndex(PreviewToolBar::Keep, m_page->getFrameCount());
    // The view follows the new frames, and a window that the page has grown.
    m_screenWnd->refresh();
    followScreenView();
    if (m_wnd && m_wnd->getRect() != before && m_siteDlg)
        m_siteDlg->refresh();
}

void MainWindow::handlePosChanged(bool redraw, bool fromPanel)
{
    markModified();
    if (redraw) {
        if (const LedWindow* window = m_page ? m_page->getWindow() : m_wnd) {
            for (LedPage* page : window->pages())
                page->prepare(true, false);
        }
        tellEditorsRendered();
        if (m_page)
            m_previewToolBar->setIndex(PreviewToolBar::Keep, m_page->getFrameCount());
    }
    if (redraw || fromPanel) {
        m_screenWnd->refresh();
        followScreenView();
    }
    if (!fromPanel && m_siteDlg)
        m_siteDlg->refresh();
}

void MainWindow::at_designPosChanged(bool redraw)
{
    handlePosChanged(redraw, false);
}

void MainWindow::at_editPosChanged(bool redraw)
{
    handlePosChanged(redraw, true);
}

void MainWindow::at_windowSelected(LedWindow* lwnd)
{
    if (!lwnd) {
        logFormat(LogError, "null lwnd at MainWindow::at_windowSelected");
        return;
    }
    const ILedObj* chosen = nullptr;
    if (lwnd->isFrontend())
        chosen = lwnd;
    else if (lwnd->childCount() == 1)
        chosen = lwnd->child(0);
    if (!chosen) {
        logFormatStr(LogError, "can't found a back page in %s", lwnd->getName());
        return;
    }
    selectTreeItemOf(chosen);
    if (lwnd->isFrontend())
        loadWindowLayout(lwnd);
    else
        loadPageLayout(lwnd->page(0));
}

void MainWindow::at_programChanged(bool redraw)
{
    markModified();
    if (redraw) {
        m_screenWnd->refresh();
        followScreenView();
    } else {
        setCurrentCaption();
    }
}

void MainWindow::at_screenChanged(bool resize)
{
    markModified();
    if (resize) {
        m_previewToolBar->stopPlay();
        refreshScreenView(true);
        return;
    }
    if (!m_screen)
        return;
    m_screen->prepare(true, false);
    applyCardActions(m_screen);
    m_screenWnd->refresh();
    followScreenView();
}

void MainWindow::at_nameChanged()
{
    markModified();
    setCurrentCaption();
}

void MainWindow::at_wndBorderChanged()
{
    markModified();
    // The preview plays a copy of the program, which has to be taken again to show the border.
    m_screenWnd->refresh();
    followScreenView();
}

void MainWindow::at_zoomRateChanged(int rate)
{
    m_zoom = clampZoomRate(rate);
    setLastZoomRate(m_zoom);
    m_screenWnd->setZoomRate(m_zoom);
    refreshScreenView(false);
}

void MainWindow::at_indexChanged(int index)
{
    if (m_designWnd)
        m_screenWnd->setFrameIndex(index);
}

void MainWindow::at_lockClicked(bool locked)
{
    setTouchScroll(m_scroll, !locked);
}

void MainWindow::at_playClicked(bool isPlay)
{
    m_screenWnd->startThreadSlot(isPlay);
}

void MainWindow::at_automatic_sync_update()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 interval = qint64(getSyncInterval()) * SecondsPerDay;
    if (now - getLastSyncTime() < interval)
        return;
    LedGroup* group = firstGroup();
    auto* screen = group ? dynamic_cast<LedScreen*>(group->child(0)) : nullptr;
    if (!screen)
        return;
    const bool broadcast = isSyncTimeBroadcast();
    if (screen->autoSyncTime(broadcast ? 0 : screen->getScreenId(), broadcast))
        setLastSyncTime(QDateTime(QDate::currentDate(), m_syncTime).toSecsSinceEpoch());
}

void MainWindow::at_cross_screen_setup() { }

void MainWindow::at_boot_logo_setup() { }
