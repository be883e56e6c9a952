// Adding screens, programs, windows and pages from the Edit menu, the tool bar and the tree's context menu.

#include "app/Str.h"
#include "mainwin/MainWindow.h"
#include "mainwin/view/ScreenWnd.h"
#include "model/LedGroup.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "model/Libstr.h"
#include "pages/text/LedHtmlPage.h"
#include "platform/spreadsheet/Spreadsheet.h"
#include "screen/LedHelper.h"
#include "screen/LedScreen.h"
#include "widgets/MessageBoxes.h"

#include <QCoreApplication>
#include <QTreeWidget>

namespace {

constexpr QSize NewWindowSize(64, 32);

struct PageKind
{
    LedObjType type;
    const char* word; ///< in the context Libstr
};

constexpr PageKind PageKinds[] = {
    {LedObjType::Text, QT_TRANSLATE_NOOP("Libstr", "Text")},
    {LedObjType::Image, QT_TRANSLATE_NOOP("Libstr", "Image")},
    {LedObjType::Animate, QT_TRANSLATE_NOOP("Libstr", "Animate")},
    {LedObjType::Table, QT_TRANSLATE_NOOP("Libstr", "Table")},
    {LedObjType::Video, QT_TRANSLATE_NOOP("Libstr", "Video")},
    {LedObjType::Clock, QT_TRANSLATE_NOOP("Libstr", "Clock")},
    {LedObjType::Date, QT_TRANSLATE_NOOP("Libstr", "Date")},
    {LedObjType::Temper, QT_TRANSLATE_NOOP("Libstr", "Temper")},
    {LedObjType::Count, QT_TRANSLATE_NOOP("Libstr", "Count")},
    {LedObjType::Stopwatch, QT_TRANSLATE_NOOP("Libstr", "Stopwatch")},
    {LedObjType::Counter, QT_TRANSLATE_NOOP("Libstr", "Counter")},
    {LedObjType::RamCustom, QT_TRANSLATE_NOOP("Libstr", "Ram")},
    {LedObjType::Album, QT_TRANSLATE_NOOP("Libstr", "Album")},
};

QString pageWord(LedObjType type)
{
    for (const PageKind& kind : PageKinds) {
        if (kind.type == type)
            return QCoreApplication::translate("Libstr", kind.word);
    }
    return {};
}

QString numbered(const QString& word, int count)
{
    return QString("%1-%2").arg(word).arg(count);
}

} // namespace

void MainWindow::at_add_screen()
{
    LedGroup* group = firstGroup();
    if (!group)
        return;
    LedScreen* screen = group->appendChild(std::make_unique<LedScreen>());
    screen->setName(numbered(screen->getName(), group->childCount()));
    markModified();
    m_curObj = screen;
    refreshTree(m_tree, group);
    loadScreenLayout(screen);
}

void MainWindow::at_add_program()
{
    if (!m_screen)
        return;
    if (LedProgram* program = LedHelper::addProgram(*m_screen, ProgramTemplate::Text, -1)) {
        markModified();
        m_curObj = program;
        refreshTree(m_tree, firstGroup());
        loadProgramLayout(program);
    }
}

void MainWindow::at_insert_program()
{
    if (!m_screen)
        return;
    const int position = m_prog ? m_screen->indexOf(m_prog) : -1;
    if (LedProgram* program = LedHelper::addProgram(*m_screen, ProgramTemplate::Text, position)) {
        markModified();
        m_curObj = program;
        refreshTree(m_tree, firstGroup());
        loadProgramLayout(program);
    }
}

void MainWindow::at_add_window()
{
    if (!m_prog || !m_screen)
        return;
    auto made = std::make_unique<LedWindow>();
    made->setFrontend(true);
    const QRect rect = m_prog->newWindowRect(NewWindowSize);
    made->setCoords(rect.left(), rect.top(), rect.right(), rect.bottom());
    LedWindow* window = m_prog->appendChild(std::move(made));
    window->setName(numbered(Libstr::tr("Window"), m_prog->childCount()));
    markModified();

    m_curObj = window;
    m_wnd = window;
    m_screenWnd->refresh();
    followScreenView();
    refreshTree(m_tree, firstGroup());
    loadWindowLayout(window);
}

void MainWindow::at_addClicked(LedObjType type)
{
    if (!m_screen)
        return;
    if (!m_prog || m_prog->getScreen() != m_screen) {
        if (m_screen->childCount() == 0) {
            LedProgram* made = m_screen->appendChild(std::make_unique<LedProgram>());
            made->setName(numbered(Libstr::tr("Program"), m_screen->childCount()));
        }
        // The view learns of the program when the page's panel shows it.
        m_prog = static_cast<LedProgram*>(m_screen->child(0));
    }

    LedWindow* target = nullptr;
    if (m_curObj && m_curObj->getType() == LedObjType::Window && m_curObj->getProgram() == m_prog)
        target = static_cast<LedWindow*>(m_curObj);
    else if (m_curObj && !m_curObj->isContainer() && m_curObj->getProgram() == m_prog
             && m_curObj->getParent()->isFrontend())
        target = m_curObj->getWindow();
    const bool newWindow = target == nullptr;
    if (newWindow) {
        auto made = std::make_unique<LedWindow>();
        made->setFrontend(false);
        const QRect rect = m_prog->newWindowRect(NewWindowSize);
        made->setCoords(rect.left(), rect.top(), rect.right(), rect.bottom());
        target = m_prog->appendChild(std::move(made));
    }

    auto* page = static_cast<LedPage*>(target->appendChild(ILedObj::createObject(type)));
    if (!page) {
        if (newWindow)
            m_prog->deleteChild(target);
        return;
    }
    page->setName(numbered(pageWord(type), newWindow ? m_prog->childCount() : target->childCount()));
    page->setDefaultContent();
    if (auto* html = dynamic_cast<LedHtmlPage*>(page))
        html->setAntialias(m_screen->isFullColorCard());
    page->prepare(true, false);
    markModified();

    m_curObj = page;
    m_screenWnd->refresh();
    loadPageLayout(page);
    refreshTree(m_tree, firstGroup());
}

void MainWindow::at_add_text()
{
    at_addClicked(LedObjType::Text);
}

void MainWindow::at_add_image()
{
    at_addClicked(LedObjType::Image);
}

void MainWindow::at_add_clock()
{
    at_addClicked(LedObjType::Clock);
}

void MainWindow::at_add_time()
{
    at_addClicked(LedObjType::Date);
}

void MainWindow::at_add_video()
{
    at_addClicked(LedObjType::Video);
}

void MainWindow::at_add_animate()
{
    at_addClicked(LedObjType::Animate);
}

void MainWindow::at_add_temperature()
{
    at_addClicked(LedObjType::Temper);
}

void MainWindow::at_add_table()
{
    if (!canMakeSpreadsheets()) {
        messageBox(false, this, str::tr("Note"), QString::fromUtf8("没有安装office"));
        return;
    }
    at_addClicked(LedObjType::Table);
}

void MainWindow::at_add_countdown()
{
    at_addClicked(LedObjType::Count);
}

void MainWindow::at_add_stopwatch()
{
    at_addClicked(LedObjType::Stopwatch);
}

void MainWindow::at_add_counter()
{
    at_addClicked(LedObjType::Counter);
}

void MainWindow::at_add_photo_area()
{
    at_addClicked(LedObjType::Album);
}

void MainWindow::at_add_custom_area()
{
    at_addClicked(LedObjType::RamCustom);
}
