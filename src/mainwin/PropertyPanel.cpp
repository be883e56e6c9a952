// The property panel of the main window: the editors of the current screen, program, window or page, in a row
// of group boxes that is rebuilt whenever the current object changes.

#include "app/Log.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "editors/AnimateDlg.h"
#include "editors/EditAnimateDlg.h"
#include "editors/EditClockDlg.h"
#include "editors/EditClockLagDlg.h"
#include "editors/EditCountdownDlg.h"
#include "editors/EditCountdownOptionDlg.h"
#include "editors/EditImageDlg.h"
#include "editors/EditRamAlbumDlg.h"
#include "editors/EditRamCounterDlg.h"
#include "editors/EditRamCustomDlg.h"
#include "editors/EditRamStopWatchDlg.h"
#include "editors/EditRamTextDlg.h"
#include "editors/EditTableDlg.h"
#include "editors/EditTempDlg.h"
#include "editors/EditTextDlg.h"
#include "editors/EditTimeDlg.h"
#include "editors/EditVideoDlg.h"
#include "editors/EffectDlg.h"
#include "hwsetup/connection/DlgCommunication.h"
#include "hwsetup/connection/DlgPanelProperty.h"
#include "mainwin/MainWindow.h"
#include "mainwin/view/DesignWnd.h"
#include "mainwin/view/PreviewToolBar.h"
#include "mainwin/view/ScreenWnd.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "pages/table/LedTablePage.h"
#include "props/PlayMode.h"
#include "props/ProgBackground.h"
#include "props/ProgBorder.h"
#include "props/SiteDlg.h"
#include "screen/LedScreen.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

/// Where an editor of a page's row goes, and how wide that is, in line heights.
struct EditorPlace
{
    enum Box { NoBox, Options, Options1, Options2 };
    /// A fixed width counts line heights; the image editor's ranges from 11 to 15 of them. The clock face
    /// keeps to 11 of them, or to what its filled lists need when that is more, and leaves room beside it for
    /// its lag.
    enum Width { Free = 0, Fixed11 = 11, Fixed12 = 12, From11To15 = -1, UpTo11 = -2 };

    Box box;
    Width width;
    /// The main editor's group has the panel's margins; the others keep their layout's own.
    bool mainEditor;
    EditDlg* (*make)(QWidget* owner, LedObjType type);
};

struct PanelRow
{
    LedObjType type;
    std::vector<EditorPlace> editors;
    bool stretch;
};

EditDlg* makeEffect(QWidget*, LedObjType)
{
    return new EffectDlg(nullptr);
}

// The text editors follow the main window's style and palette, so they are its children from the start.
EditDlg* makeText(QWidget* owner, LedObjType)
{
    return new EditTextDlg(owner);
}

EditDlg* makeAnimateText(QWidget* owner, LedObjType)
{
    return new EditAnimateDlg(owner);
}

EditDlg* makeTable(QWidget*, LedObjType)
{
    return new EditTableDlg(nullptr);
}

EditDlg* makeRamText(QWidget*, LedObjType type)
{
    return new EditRamTextDlg(static_cast<int>(type), nullptr);
}

/// The editors that need no more than a parent, which a group box becomes.
template <typename Editor>
EditDlg* make(QWidget*, LedObjType)
{
    return new Editor(nullptr);
}

const std::vector<PanelRow>& panelRows()
{
    using P = EditorPlace;
    static const std::vector<PanelRow> rows = {
        {LedObjType::Text,
         {{P::Options, P::Fixed11, false, makeEffect}, {P::NoBox, P::Free, false, makeText}},
         false},
        {LedObjType::Image,
         {{P::Options1, P::Fixed11, false, makeEffect},
          {P::Options2, P::From11To15, true, make<EditImageDlg>}},
         true},
        {LedObjType::Animate,
         {{P::Options, P::Fixed11, false, make<AnimateDlg>}, {P::NoBox, P::Free, false, makeAnimateText}},
         false},
        {LedObjType::Table,
         {{P::Options, P::Fixed11, false, makeEffect}, {P::NoBox, P::Free, false, makeTable}},
         false},
        {LedObjType::Video, {{P::Options, P::Free, true, make<EditVideoDlg>}}, true},
        {LedObjType::Clock,
         {{P::Options1, P::UpTo11, true, make<EditClockDlg>},
          {P::Options2, P::Free, false, make<EditClockLagDlg>}},
         true},
        {LedObjType::Date, {{P::Options, P::Free, true, make<EditTimeDlg>}}, true},
        {LedObjType::Temper, {{P::Options, P::Free, true, make<EditTempDlg>}}, true},
        {LedObjType::Count,
         {{P::Options, P::Free, true, make<EditCountdownDlg>},
          {P::Options2, P::Free, false, make<EditCountdownOptionDlg>}},
         true},
        {LedObjType::Stopwatch,
         {{P::Options, P::Free, true, make<EditRamStopWatchDlg>}, {P::Options2, P::Free, false, makeRamText}},
         true},
        {LedObjType::Counter,
         {{P::Options, P::Free, true, make<EditRamCounterDlg>}, {P::Options2, P::Free, false, makeRamText}},
         true},
        {LedObjType::RamCustom, {{P::Options, P::Fixed12, true, make<EditRamCustomDlg>}}, true},
        {LedObjType::Album,
         {{P::Options, P::Fixed11, false, makeEffect}, {P::Options, P::Fixed12, true, make<EditRamAlbumDlg>}},
         true},
    };
    return rows;
}

const PanelRow* panelRowOf(LedObjType type)
{
    for (const PanelRow& row : panelRows()) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

QString boxTitle(EditorPlace::Box box)
{
    const QString options = str::tr("Options");
    switch (box) {
    case EditorPlace::Options1:
        return options + "-1";
    case EditorPlace::Options2:
        return options + "-2";
    default:
        return options;
    }
}

/// A width of so many line heights, or the width that the widget needs when that is more: a clipped entry,
/// such as a long card name, a long border action or their translation, would hide what the user chose.
int widthFor(int lines, const QWidget& widget)
{
    return std::max(lines * getLineHeight(), widget.sizeHint().width());
}

/// A least width of so many line heights, or the least width that the widget's controls need when that is
/// more: a least width of its own takes the place of what its layout asks for, and would let a row too wide
/// for the panel squeeze its controls below that.
int leastWidthFor(int lines, const QWidget& widget)
{
    return std::max(lines * getLineHeight(), widget.minimumSizeHint().width());
}

QWidget* blankSpacer(int width)
{
    auto* spacer = new QWidget;
    spacer->setFixedSize(width, 1);
    return spacer;
}

} // namespace

void MainWindow::removeAll(QHBoxLayout* layout)
{
    // A table's widget belongs to its page, and has to survive the editor that shows it.
    if (auto* table = dynamic_cast<LedTablePage*>(m_page))
        table->detachTable();

    while (QLayoutItem* item = layout->takeAt(layout->count() - 1)) {
        if (QWidget* widget = item->widget()) {
            // Until it is gone the editor must neither be seen nor be used on a page that may die now.
            widget->hide();
            widget->setEnabled(false);
            widget->deleteLater();
        }
        delete item;
    }
    m_panelWidgets.clear();
    m_siteDlg = nullptr;
}

void MainWindow::tellEditorsRendered()
{
    for (int i = 0; i < m_panelLayout->count(); ++i) {
        QWidget* widget = m_panelLayout->itemAt(i)->widget();
        if (!widget)
            continue;
        if (auto* editor = qobject_cast<EditDlg*>(widget))
            editor->pageRendered();
        for (EditDlg* editor : widget->findChildren<EditDlg*>())
            editor->pageRendered();
    }
}

void MainWindow::addPanelWidget(QWidget* widget)
{
    m_panelLayout->addWidget(widget);
    m_panelWidgets << widget;
}

QGroupBox* MainWindow::addPanelGroup(const QString& title, QWidget* content, bool panelMargins)
{
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    if (panelMargins)
        layout->setContentsMargins(m_panelMargins);
    layout->addWidget(content);
    addPanelWidget(group);
    return group;
}

SiteDlg* MainWindow::createSiteDlg(LedWindow* window, LedPage* page)
{
    m_siteDlg = new SiteDlg(window, page, nullptr);
    connect(m_siteDlg, &SiteDlg::posChanged, this, &MainWindow::at_editPosChanged);
    connect(m_siteDlg, &SiteDlg::nameChanged, this, &MainWindow::at_nameChanged);
    // A window's border shows on the view as well as a page's window's.
    connect(m_siteDlg, &SiteDlg::wndBorderChange, this, &MainWindow::at_wndBorderChanged);
    return m_siteDlg;
}

void MainWindow::loadObjectLayout(ILedObj* object)
{
    if (!object)
        return;
    switch (object->getType()) {
    case LedObjType::Program:
        loadProgramLayout(static_cast<LedProgram*>(object));
        m_previewToolBar->setIndex(PreviewToolBar::Keep, 1);
        break;
    case LedObjType::Screen:
        loadScreenLayout(static_cast<LedScreen*>(object));
        break;
    case LedObjType::Window:
        loadWindowLayout(static_cast<LedWindow*>(object));
        break;
    default:
        if (auto* page = dynamic_cast<LedPage*>(object))
            loadPageLayout(page);
        break;
    }
}

void MainWindow::loadScreenLayout(LedScreen* screen)
{
    if (!screen)
        return;
    m_previewToolBar->setIndex(PreviewToolBar::Keep, 1);
    removeAll(m_panelLayout);
    m_page = nullptr;
    m_wnd = nullptr;

    const int lh = getLineHeight();
    auto* property = new DlgPanelProperty(*screen, nullptr);
    connect(property, &DlgPanelProperty::nameChanged, this, &MainWindow::at_nameChanged);
    connect(property, &DlgPanelProperty::screenPropertyChanged, this, &MainWindow::at_screenChanged);
    auto* communication = new DlgCommunication(*screen, nullptr);

    addPanelWidget(blankSpacer(5 * lh));
    QGroupBox* properties = addPanelGroup(str::tr("Panel propertites"), property, true);
    properties->setMaximumWidth(widthFor(12, *properties));
    QGroupBox* link = addPanelGroup(str::tr("Communication"), communication, true);
    link->setMinimumWidth(leastWidthFor(11, *link));
    m_panelLayout->addStretch();

    const LedProgram* first = screen->childCount() > 0 ? static_cast<LedProgram*>(screen->child(0)) : nullptr;
    if (first && first->childCount() > 0) {
        showInScreenView(first->window(0), nullptr);
    } else {
        showScreen(screen);
        m_prog = const_cast<LedProgram*>(first);
        m_screenWnd->setLedProgram(m_prog);
        followScreenView();
        centerScreenView();
    }
    m_screen = screen;
}

void MainWindow::loadProgramLayout(LedProgram* program)
{
    if (!program)
        return;
    m_previewToolBar->setIndex(PreviewToolBar::Keep, 1);
    removeAll(m_panelLayout);
    m_page = nullptr;
    m_wnd = nullptr;

    const int lh = getLineHeight();
    auto* playMode = new PlayMode(program, nullptr);
    playMode->setMaximumWidth(12 * lh);
    auto* border = new ProgBorder(program, nullptr);
    auto* background = new ProgBackground(program, nullptr);
    for (ProgramWidget* tab : {static_cast<ProgramWidget*>(playMode), static_cast<ProgramWidget*>(border),
                               static_cast<ProgramWidget*>(background)})
        connect(tab, &ProgramWidget::programPropertyChanged, this, &MainWindow::at_programChanged);
    auto* more = new QPushButton(str::tr("MORE"));
    more->setObjectName("btn_more");
    connect(more, &QPushButton::clicked, this, &MainWindow::at_date_range_click);

    addPanelGroup(str::tr("Properties"), playMode, true)->setFixedWidth(12 * lh);
    for (auto [title, tab] : {std::pair<QString, QWidget*>(str::tr("Color border"), border),
                              std::pair<QString, QWidget*>(str::tr("Background"), background)}) {
        QGroupBox* group = addPanelGroup(title, tab, true);
        group->setMinimumWidth(leastWidthFor(11, *group));
    }
    QGroupBox* timing = addPanelGroup(str::tr("Timing"), more, false);
    timing->setMaximumWidth(8 * lh);
    timing->layout()->setContentsMargins(lh / 2, 0, lh / 2, 0);

    if (program->childCount() > 0) {
        showInScreenView(program->window(0), nullptr);
    } else {
        if (program->getScreen() != m_screen)
            showScreen(program->getScreen());
        m_screenWnd->setLedProgram(program);
        followScreenView();
    }
    m_prog = program;
}

void MainWindow::loadWindowLayout(LedWindow* window)
{
    if (!window)
        return;
    m_previewToolBar->setIndex(PreviewToolBar::Keep, 1);
    removeAll(m_panelLayout);
    m_page = nullptr;
    m_wnd = window;

    createSiteDlg(window, nullptr);
    m_siteDlg->setMaximumWidth(widthFor(11, *m_siteDlg));
    addPanelWidget(blankSpacer(12 * getLineHeight()));
    QGroupBox* site = addPanelGroup(str::tr("Basic Options"), m_siteDlg, true);
    // The row's free room is left to the stretch, not to the group round the options.
    site->setMaximumWidth(widthFor(11, *site));
    m_panelLayout->addStretch();

    showInScreenView(window, nullptr);
}

void MainWindow::loadPageLayout(LedPage* page)
{
    if (!page || !page->getWindow())
        return;
    removeAll(m_panelLayout);
    m_page = page;
    m_wnd = page->getWindow();
    showInScreenView(m_wnd, page);

    createSiteDlg(m_wnd, page);
    m_siteDlg->setMaximumWidth(widthFor(12, *m_siteDlg));
    QGroupBox* site = addPanelGroup(str::tr("Basic Options"), m_siteDlg, true);
    site->setFixedWidth(widthFor(12, *site));

    addPageEditors(*page);

    m_previewToolBar->setIndex(m_designWnd ? m_designWnd->frameIndex() : PreviewToolBar::Keep,
                               page->getFrameCount());
}

void MainWindow::addPageEditors(LedPage& page)
{
    const PanelRow* row = panelRowOf(page.getType());
    if (!row) {
        logFormat(LogError, "objType is not mached: %d", static_cast<int>(page.getType()));
        m_panelLayout->addStretch();
        return;
    }

    const int lh = getLineHeight();
    for (const EditorPlace& place : row->editors) {
        EditDlg* editor = place.make(this, page.getType());
        editor->setPage(&page);
        editor->readPageContent();
        connect(editor, &EditDlg::pageChanged, this, &MainWindow::at_pageContentChanged);
        if (place.box == EditorPlace::NoBox) {
            addPanelWidget(editor);
            continue;
        }
        QGroupBox* group = addPanelGroup(boxTitle(place.box), editor, place.mainEditor);
        if (place.width == EditorPlace::From11To15) {
            editor->setMinimumWidth(11 * lh);
            editor->setMaximumWidth(15 * lh);
        } else if (place.width > EditorPlace::Free) {
            group->setFixedWidth(leastWidthFor(place.width, *group));
        } else {
            if (place.width == EditorPlace::UpTo11)
                editor->setMaximumWidth(widthFor(11, *editor));
            // Room to spare goes to the stretch at the row's end, not into a group beyond its editor.
            if (row->stretch)
                group->setSizePolicy(QSizePolicy::Maximum, group->sizePolicy().verticalPolicy());
        }
    }
    if (row->stretch)
        m_panelLayout->addStretch();
}
