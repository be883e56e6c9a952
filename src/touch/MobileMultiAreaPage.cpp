#include "touch/MobileMultiAreaPage.h"

#include "app/AppSettings.h"
#include "app/Log.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "editors/AnimateDlg.h"
#include "editors/BorderDlg.h"
#include "editors/EditAnimateDlg.h"
#include "editors/EditClockDlg.h"
#include "editors/EditClockLagDlg.h"
#include "editors/EditCountdownDlg.h"
#include "editors/EditCountdownOptionDlg.h"
#include "editors/EditImageDlg.h"
#include "editors/EditTempDlg.h"
#include "editors/EditTextDlg.h"
#include "editors/EditTimeDlg.h"
#include "editors/EditVideoDlg.h"
#include "editors/EffectDlg.h"
#include "editors/ExEffect.h"
#include "mainwin/view/DesignWnd.h"
#include "mainwin/view/PreviewToolBar.h"
#include "mainwin/view/ScreenWnd.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedProject.h"
#include "model/LedWindow.h"
#include "model/Libstr.h"
#include "props/SiteWnd.h"
#include "screen/LedScreen.h"
#include "ui_MobileMultiAreaPage.h"
#include "widgets/BottomToolBar.h"
#include "widgets/LedHelperUi.h"
#include "widgets/MessageBoxes.h"
#include "widgets/TopBar.h"
#include "widgets/UiHelpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int MinZoom = 50;
constexpr int MaxZoom = 1000;
constexpr int ZoomStep = 100;
/// A new window is this big where it fits.
constexpr QSize NewWindowSize(64, 32);

const char* const FillerStyle = "background-color: rgb(164,164,164);border: 0px solid gray;";

/// The editors of a page type: its content, and the options that some types have besides their effect.
struct PageTabs
{
    LedObjType type;
    EditDlg* (*content)();
    const char* contentTitle; ///< in Libstr
    EditDlg* (*further)();    ///< null when the type has none
    const char* furtherTitle; ///< in str
    const char* baseName;     ///< of a new page, in Libstr
};

template <typename Editor>
EditDlg* make()
{
    // Without a parent: the tab widget takes it, which makes it a tab rather than a window.
    return new Editor(nullptr);
}

const PageTabs AllPageTabs[] = {
    {LedObjType::Text, make<EditTextDlg>, QT_TRANSLATE_NOOP("Libstr", "Text"), make<EffectDlg>,
     QT_TRANSLATE_NOOP("str", "Effect"), QT_TRANSLATE_NOOP("Libstr", "Text")},
    {LedObjType::Image, make<EditImageDlg>, QT_TRANSLATE_NOOP("Libstr", "Image"), make<EffectDlg>,
     QT_TRANSLATE_NOOP("str", "Effect"), QT_TRANSLATE_NOOP("Libstr", "Image")},
    {LedObjType::Animate, make<EditAnimateDlg>, QT_TRANSLATE_NOOP("Libstr", "Text"), make<AnimateDlg>,
     QT_TRANSLATE_NOOP("str", "Effect"), QT_TRANSLATE_NOOP("Libstr", "Animate")},
    {LedObjType::Video, make<EditVideoDlg>, QT_TRANSLATE_NOOP("Libstr", "Video"), nullptr, nullptr,
     QT_TRANSLATE_NOOP("Libstr", "Video")},
    {LedObjType::Clock, make<EditClockDlg>, QT_TRANSLATE_NOOP("Libstr", "Clock"), make<EditClockLagDlg>,
     QT_TRANSLATE_NOOP("str", "Option"), QT_TRANSLATE_NOOP("Libstr", "Clock")},
    {LedObjType::Date, make<EditTimeDlg>, QT_TRANSLATE_NOOP("Libstr", "Date"), nullptr, nullptr,
     QT_TRANSLATE_NOOP("Libstr", "Date")},
    {LedObjType::Temper, make<EditTempDlg>, QT_TRANSLATE_NOOP("Libstr", "Temper"), nullptr, nullptr,
     QT_TRANSLATE_NOOP("Libstr", "Temper")},
    {LedObjType::Count, make<EditCountdownDlg>, QT_TRANSLATE_NOOP("Libstr", "Count"),
     make<EditCountdownOptionDlg>, QT_TRANSLATE_NOOP("str", "Option"), QT_TRANSLATE_NOOP("Libstr", "Count")},
};

const PageTabs* pageTabsOf(LedObjType type)
{
    for (const PageTabs& tabs : AllPageTabs) {
        if (tabs.type == type)
            return &tabs;
    }
    return nullptr;
}

} // namespace

MobileMultiAreaPage::MobileMultiAreaPage(LedPage* page, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::MobileMultiAreaPage>())
    , m_page(page)
{
    m_ui->setupUi(this);
    m_view = m_ui->wnd_preview;
    m_program = page ? page->getProgram() : nullptr;
    m_screen = page ? page->getScreen() : nullptr;
    if (!m_program || !m_screen) {
        logFormat(LogError, "MobileMultiAreaPage: the page has no program on a screen");
        m_page = nullptr;
        // The caller runs the dialog next, and it is to end as soon as it runs.
        QMetaObject::invokeMethod(
            this, [this] { done(0); }, Qt::QueuedConnection);
        return;
    }

    resizeForMobile(this);
    setTouchScroll(m_ui->sa_preview, true);
    m_ui->h_top->addWidget(new TopBar(false, QObject::tr("Edit"), this));

    m_previewBar = new PreviewToolBar(this);
    m_previewBar->setFocusPolicy(Qt::ClickFocus);
    m_ui->h_previewBar->addWidget(m_previewBar);
    connect(m_previewBar, &PreviewToolBar::indexChanged, this, &MobileMultiAreaPage::at_indexChanged);
    connect(m_previewBar, &PreviewToolBar::selectClicked, this, &MobileMultiAreaPage::at_pageSelectClicked,
            Qt::QueuedConnection);
    connect(m_previewBar, &PreviewToolBar::lockClicked, this, &MobileMultiAreaPage::at_lockClicked);
    connect(m_previewBar, &PreviewToolBar::playClicked, this, &MobileMultiAreaPage::at_playClicked);

    m_view->setLedScreen(m_screen);
    m_view->setLedProgram(m_program);
    m_view->hide();

    auto* filler = new QWidget(this);
    filler->setMinimumHeight(m_previewBar->sizeHint().height() / 2);
    filler->setStyleSheet(FillerStyle);
    m_ui->h_previewBar->addWidget(filler);
    const int previewHeight = getMobileHeight() / 3 - getLineHeight();
    m_ui->sa_preview->setStyleSheet(FillerStyle);
    m_ui->sa_preview->setMinimumHeight(previewHeight);

    m_zoomRate = calcFitZoom(m_screen->getWidth(), m_screen->getHeight(), getMobileWidth(), previewHeight,
                             MinZoom, MaxZoom, ZoomStep);
    logFormat(LogInfo, "def zoom rate = %d", m_zoomRate);
    m_view->setZoomRate(m_zoomRate);
    m_previewBar->setZoomRate(m_zoomRate);
    connect(m_previewBar, &PreviewToolBar::zoomRateChanged, this, &MobileMultiAreaPage::at_zoomRateChanged);

    m_ui->lb_screen_info->setStyleSheet(FillerStyle);
    m_ui->lb_screen_info->setContentsMargins(0, 0, getLineHeight() / 4, 0);
    m_ui->lb_screen_info->setText(LedHelper::screenCaption(*m_screen));

    auto* bottomBar = new BottomToolBar(BottomToolBar::Window, this);
    m_ui->h_bottom->addWidget(bottomBar);
    connect(bottomBar, &BottomToolBar::addClicked, this, &MobileMultiAreaPage::at_addClicked,
            Qt::QueuedConnection);
    connect(bottomBar, &BottomToolBar::removeClicked, this, &MobileMultiAreaPage::at_removeClicked,
            Qt::QueuedConnection);
    connect(bottomBar, &BottomToolBar::sendClicked, this, &MobileMultiAreaPage::at_sendClicked,
            Qt::QueuedConnection);

    for (int i = 0; i < m_program->childCount(); ++i) {
        const LedWindow* window = m_program->window(i);
        if (!window || !window->page(0))
            logFormat(LogError, "MobileMultiAreaPage::MobileMultiAreaPage, a page is null, index=%d", i);
    }
    connect(m_view, &ScreenWnd::windowSelected, this, &MobileMultiAreaPage::at_windowSelected);
    connect(m_view, &ScreenWnd::posChanged, this, &MobileMultiAreaPage::at_designPosChanged);
    connect(m_view, &ScreenWnd::windowLongPressed, this, &MobileMultiAreaPage::at_designLongPress);

    openPage(page);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            &MobileMultiAreaPage::at_application_state_changed);
}

MobileMultiAreaPage::~MobileMultiAreaPage()
{
    if (m_previewBar)
        m_previewBar->stopPlay();
}

void MobileMultiAreaPage::markModified()
{
    if (LedProject* project = m_program ? m_program->getProject() : nullptr)
        project->setModified();
}

void MobileMultiAreaPage::clearEditors()
{
    for (EditDlg* editor : m_editors)
        editor->setPage(nullptr);
    // The tabs go at once: a page that may be deleted next must have no editor left that can reach it.
    while (m_ui->tab_page->count() > 0) {
        QWidget* tab = m_ui->tab_page->widget(0);
        m_ui->tab_page->removeTab(0);
        delete tab;
    }
    m_editors.clear();
    m_siteWnd = nullptr;
}

void MobileMultiAreaPage::addEditorTab(EditDlg* editor, const QString& title)
{
    editor->setPage(m_page);
    editor->readPageContent();
    addTab(editor, title);
    connect(editor, &EditDlg::pageChanged, this, &MobileMultiAreaPage::at_pageContentChanged);
    m_editors << editor;
}

void MobileMultiAreaPage::addTab(QWidget* content, const QString& title)
{
    // Forms made to be embedded with no margins of their own would meet the window's edges.
    if (QLayout* layout = content->layout()) {
        QMargins margins = layout->contentsMargins();
        if (margins.left() == 0 && margins.right() == 0) {
            const int side = getLineHeight() / 4;
            margins.setLeft(side);
            margins.setRight(side);
            layout->setContentsMargins(margins);
        }
    }
    // A layout, unlike the scroll area, makes a dialog a plain child widget.
    auto* holder = new QWidget;
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(content);

    // An editor taller than what the window leaves it, in a long translation or a large font, scrolls.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(holder);
    m_ui->tab_page->addTab(scroll, title);
}

void MobileMultiAreaPage::openPage(LedPage* page)
{
    if (!page || page->getProgram() != m_program)
        return;
    m_page = page;
    m_view->setCurrentWindow(page->getWindow(), page);
    DesignWnd* current = m_view->currentDesignWnd();
    if (current)
        current->raise();
    else
        logFormat(LogError, "not found a design window.");

    clearEditors();
    m_previewBar->setIndex(current ? current->frameIndex() : 0, page->getFrameCount());

    const PageTabs* tabs = pageTabsOf(page->getType());
    if (!tabs) {
        logFormat(LogError, "objType is not mached: %d", static_cast<int>(page->getType()));
        return;
    }
    EditDlg* content = tabs->content();
    addEditorTab(content, Libstr::tr(tabs->contentTitle));
    if (auto* rich = qobject_cast<RichTextEditor*>(content)) {
        connect(&rich->editHelper(), &EditHelper::startEdit, this, &MobileMultiAreaPage::at_startEdit);
        connect(&rich->editHelper(), &EditHelper::endEdit, this, &MobileMultiAreaPage::at_endEdit);
    }
    if (tabs->further)
        addEditorTab(tabs->further(), str::tr(tabs->furtherTitle));
    if (page->supportsExEffect() || page->isFrameDataNeeded())
        addEditorTab(new ExEffect(nullptr), str::tr("Ex Effect"));
    addEditorTab(new BorderDlg(nullptr), str::tr("Border"));

    m_siteWnd = new SiteWnd(page, nullptr);
    addTab(m_siteWnd, str::tr("Pos"));
    connect(m_siteWnd, &SiteWnd::posChanged, this, &MobileMultiAreaPage::at_editPosChanged);

    m_previewBar->setSelectVisible(m_program->childCount() > 1);
    selectLastTab();
}

void MobileMultiAreaPage::selectLastTab()
{
    int index = 0;
    for (int i = 0; i < m_ui->tab_page->count(); ++i) {
        if (m_ui->tab_page->tabText(i) == m_lastTab) {
            index = i;
            break;
        }
    }
    m_ui->tab_page->setCurrentIndex(index);
}

void MobileMultiAreaPage::layoutPreview()
{
    if (!m_screen)
        return;
    const int w = m_screen->getWidth() * m_zoomRate / 100;
    const int h = m_screen->getHeight() * m_zoomRate / 100;
    m_view->resize(w, h);
    const int x = (m_ui->sa_preview->width() - w) / 2;
    const int y = (m_ui->sa_preview->height() - h) / 2;
    m_previewBar->setLockVisible(x < 0 || y < 0);
    m_view->move(qMax(0, x), qMax(0, y));
    m_view->show();
    m_ui->sa_wnd->setMinimumSize(w, h);
}

void MobileMultiAreaPage::refreshAll()
{
    m_ui->lb_screen_info->setText(LedHelper::screenCaption(*m_screen));
    layoutPreview();
    m_view->setZoomRate(m_zoomRate);
}

void MobileMultiAreaPage::setPlaying(bool on)
{
    m_view->startThreadSlot(on);
}

void MobileMultiAreaPage::renderPage()
{
    m_page->prepare(true, false);
    // Some editors show what rendering found out, such as how much of a clip the sign shows.
    for (EditDlg* editor : m_editors)
        editor->pageRendered();
}

void MobileMultiAreaPage::showFrameCount()
{
    m_previewBar->setIndex(PreviewToolBar::Keep, m_page ? m_page->getFrameCount() : 0);
}

void MobileMultiAreaPage::at_addClicked()
{
    const int type = m_popAdd.Popup(false, m_screen->hasClock(), true, this);
    if (type == 0)
        return;
    const PageTabs* tabs = pageTabsOf(static_cast<LedObjType>(type));
    std::unique_ptr<ILedObj> made = tabs ? ILedObj::createObject(tabs->type) : nullptr;
    if (!made) {
        logFormat(LogError, "MobileMultiAreaPage::at_addClicked, unkonw type %d", type);
        return;
    }
    std::unique_ptr<LedPage> page(static_cast<LedPage*>(made.release()));

    auto* window = m_program->appendChild(std::make_unique<LedWindow>());
    if (!window)
        return;
    window->setRect(m_program->newWindowRect(NewWindowSize));
    window->setFrontend(false);
    const QString name = QString("%1-%2").arg(Libstr::tr(tabs->baseName)).arg(m_program->childCount());
    page->setName(name);
    window->setName(name);
    LedPage* added = window->appendChild(std::move(page));
    if (!added)
        return;
    added->setDefaultContent();
    added->prepare(true, false);

    m_treeChanged = true;
    markModified();
    m_view->refresh();
    openPage(added);
}

void MobileMultiAreaPage::at_removeClicked()
{
    if (!m_page)
        return;
    const bool wholeProgram = m_program->childCount() < 2;
    QString name = m_page->getDisplayName();
    if (wholeProgram) {
        if (m_screen->childCount() < 2) {
            informationBox(this, QString(), tr("Can't remove last Program."));
            return;
        }
        name = m_page->getName() + "," + m_program->getName();
    }
    if (questionBox(this, QString(), str::tr("Do you want to delete \"%1\" ?").arg(name)) != QMessageBox::Yes)
        return;

    m_treeChanged = true;
    if (wholeProgram) {
        // The tree deletes the program once this editor is gone; nothing here may reach it meanwhile.
        clearEditors();
        done(RemoveProgram);
        return;
    }
    LedWindow* window = m_page->getWindow();
    clearEditors();
    m_page = nullptr;
    m_program->deleteChild(window);
    markModified();
    m_view->refresh();
    const LedWindow* first = m_program->window(0);
    openPage(first ? first->page(0) : nullptr);
}

void MobileMultiAreaPage::at_sendClicked()
{
    m_previewBar->stopPlay();
    LedHelper::sendOneProgram(this, *m_screen, *m_program);
    refreshAll();
}

void MobileMultiAreaPage::at_pageContentChanged(int type)
{
    if (!m_page)
        return;
    markModified();
    if (type != EditDlg::FramesChanged) {
        // The preview plays a copy of the program, which must take up the new speeds and hold times.
        if (m_view->isRunning())
            m_view->refresh();
        return;
    }
    const QRect before = m_page->getWindow()->getRect();
    renderPage();
    if (m_page->getWindow()->getRect() != before && m_siteWnd)
        m_siteWnd->refresh();
    if (m_editing)
        m_refreshPending = true;
    else
        showFrameCount();
    m_view->refresh();
}

void MobileMultiAreaPage::at_startEdit()
{
    m_editing = true;
}

void MobileMultiAreaPage::at_endEdit()
{
    m_editing = false;
    if (m_refreshPending) {
        m_refreshPending = false;
        showFrameCount();
    }
}

void MobileMultiAreaPage::at_editPosChanged(bool redraw)
{
    onPosChanged(redraw, true);
}

void MobileMultiAreaPage::at_designPosChanged(bool redraw)
{
    onPosChanged(redraw, false);
}

void MobileMultiAreaPage::onPosChanged(bool redraw, bool fromEditor)
{
    if (!m_page)
        return;
    markModified();
    if (redraw) {
        renderPage();
        showFrameCount();
    }
    if (redraw || fromEditor)
        m_view->refresh();
    if (!fromEditor && m_siteWnd)
        m_siteWnd->refresh();
}

void MobileMultiAreaPage::at_windowSelected(LedWindow* lwnd)
{
    if (!lwnd) {
        logFormat(LogError, "null lwnd at MobileMultiAreaPage::at_windowSelected");
        return;
    }
    if (!lwnd->isFrontend() && lwnd->childCount() == 1)
        openPage(lwnd->page(0));
    else
        logFormat(LogError, "can't found a front page in %s", qUtf8Printable(lwnd->getName()));
}

void MobileMultiAreaPage::at_pageSelectClicked()
{
    chooseWindow();
}

void MobileMultiAreaPage::at_designLongPress(LedWindow*)
{
    // Windows that lie under others can be reached this way too.
    chooseWindow();
}

void MobileMultiAreaPage::chooseWindow()
{
    if (m_program->childCount() < 2)
        return;
    const int index = LedHelper::popupWindowMenu(*m_program, this);
    const LedWindow* window = m_program->window(index);
    LedPage* page = window ? window->page(0) : nullptr;
    if (page && page != m_page)
        openPage(page);
}

void MobileMultiAreaPage::at_indexChanged(int index)
{
    m_view->setFrameIndex(index);
}

void MobileMultiAreaPage::at_lockClicked(bool locked)
{
    setTouchScroll(m_ui->sa_preview, !locked);
}

void MobileMultiAreaPage::at_playClicked(bool isPlay)
{
    setPlaying(isPlay);
}

void MobileMultiAreaPage::at_zoomRateChanged(int rate)
{
    m_zoomRate = clampZoomRate(rate);
    setLastZoomRate(m_zoomRate);
    m_view->setZoomRate(m_zoomRate);
    refreshAll();
}

void MobileMultiAreaPage::on_tab_page_tabBarClicked(int index)
{
    m_lastTab = m_ui->tab_page->tabText(index);
}

void MobileMultiAreaPage::at_application_state_changed(Qt::ApplicationState state)
{
    // The play button keeps its state, so that the preview goes on when the program comes back.
    if (m_previewBar && m_previewBar->isPlaying())
        setPlaying(state == Qt::ApplicationActive);
}

void MobileMultiAreaPage::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Without a screen the dialog is on its way out, which letting events in here would lose.
    if (!m_screen)
        return;
    // The scroll area has its size only once the layouts have run.
    QCoreApplication::processEvents();
    layoutPreview();
}

void MobileMultiAreaPage::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (m_previewBar)
        m_previewBar->stopPlay();
}
