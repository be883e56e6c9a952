#include "Popups.h"
#include "Programs.h"
#include "app/Language.h"
#include "app/WndHelper.h"
#include "hwsetup/DlgPassword.h"
#include "hwsetup/connection/MobileIpSetup.h"
#include "hwsetup/schedule/DlgBright.h"
#include "hwsetup/schedule/DlgSleep.h"
#include "model/LedPage.h"
#include "model/LibConfig.h"
#include "pages/media/LedVideoPage.h"
#include "pages/text/LedHtmlPage.h"
#include "props/ProgramPropertyDlg.h"
#include "support/Printers.h"
#include "support/Ui.h"
#include "touch/MobileFontDown.h"
#include "touch/MobileMain.h"
#include "touch/MobileMultiAreaPage.h"
#include "touch/MobileMultiAreaProg.h"
#include "touch/MobileProgQuick.h"
#include "touch/MobileToolBox.h"
#include "touch/PopAddMenu.h"
#include "widgets/MessageBoxes.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <functional>

namespace {

QString nameOf(const QWidget& widget)
{
    return QString("%1 %2").arg(widget.metaObject()->className(), widget.objectName());
}

/// Scrolled contents may lie beyond what their area shows.
bool isScrolled(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* up = widget.parentWidget(); up && up != &window; up = up->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(up->parentWidget());
            area && area->viewport() == up)
            return true;
    }
    return false;
}

bool isTarget(const QWidget& widget)
{
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QComboBox*>(&widget)
           || qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget);
}

/// What a finger cannot hit on a touch page, what the page does not show, and text that is cut off.
QStringList touchFaults(const QWidget& window)
{
    QStringList faults;
    if (window.width() > 480 || window.height() > 640)
        faults << QString("the page is %1x%2").arg(window.width()).arg(window.height());

    const int target = getTouchTargetSize();
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        const QRect place(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        if (!isScrolled(*widget, window) && !window.rect().contains(place))
            faults << nameOf(*widget) + " runs off the page";
        // A field may be part of a bigger one, or lie in a cell of a view: the finger hits those instead.
        const QObject* holder = widget->parent();
        const bool part = qobject_cast<const QAbstractSpinBox*>(holder)
                          || qobject_cast<const QComboBox*>(holder)
                          || qobject_cast<const QAbstractItemView*>(holder);
        if (isTarget(*widget) && !part && place.height() < target)
            faults << QString("%1 is %2 high").arg(nameOf(*widget)).arg(place.height());

        const auto* label = qobject_cast<const QLabel*>(widget);
        const bool wraps = label && label->wordWrap();
        const bool hasText = (label && !label->text().isEmpty() && label->pixmap(Qt::ReturnByValue).isNull())
                             || (qobject_cast<const QAbstractButton*>(widget)
                                 && !widget->property("text").toString().isEmpty());
        if (hasText && !wraps && widget->width() < widget->minimumSizeHint().width())
            faults << nameOf(*widget) + " cuts its text";
    }
    for (const QTabBar* bar : window.findChildren<QTabBar*>()) {
        if (bar->isVisibleTo(&window) && bar->count() > 0 && bar->tabRect(0).height() < target)
            faults << QString("the tabs are %1 high").arg(bar->tabRect(0).height());
    }
    return faults;
}

/// The rich-text tools of a page that are hidden or cut off, by the page or by the area that holds them.
QStringList cutRichTextTools(const QWidget& page)
{
    const auto* area = page.findChild<const QScrollArea*>("sa_edittool");
    if (!area || !area->isVisibleTo(&page))
        return {"no rich-text tools"};
    QStringList cut;
    for (const QToolBar* bar : area->findChildren<const QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            const QWidget* button = bar->widgetForAction(action);
            const QString name = action->objectName();
            if (!button || !button->isVisibleTo(&page)) {
                cut << name + " is hidden";
                continue;
            }
            const QRect inArea(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
            const QRect onPage(button->mapTo(&page, QPoint(0, 0)), button->size());
            if (!area->viewport()->rect().contains(inArea) || !page.rect().contains(onPage))
                cut << QString("%1 is cut off at %2").arg(name).arg(onPage.right());
        }
    }
    return cut;
}

/// The text of the add menu's item for a page type, in the current language.
QString addMenuText(int type)
{
    QMenu menu;
    PopAddMenu::fillMenu(menu, false, true, true);
    for (const QAction* action : menu.actions()) {
        if (action->data().toInt() == type)
            return action->text();
    }
    return {};
}

/// The touch build in English and in simplified Chinese, whose texts are the longest.
class TouchLayout : public TouchProgramTest, public testing::WithParamInterface<const char*>
{
protected:
    TouchLayout()
    {
        Shell::configure("App/lang", GetParam());
        loadTranslators(GetParam());
        setLibLanguage(GetParam());
        // The pages are looked at, not searched from.
        Shell::configure("App/startTo", "0");
    }

    static void expectFits(QWidget& page, const QString& what)
    {
        page.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(touchFaults(page), QStringList()) << what.toStdString();
    }
};

} // namespace

TEST_P(TouchLayout, EveryPageFitsTheWindowAndAFinger)
{
    {
        MobileMain window;
        expectFits(window, "main window");
    }
    {
        MobileToolBox toolBox(screen, nullptr);
        expectFits(toolBox, "tool box");
    }
    {
        DlgBright bright(&screen, nullptr);
        expectFits(bright, "brightness");
    }
    {
        DlgSleep sleep(&screen, nullptr);
        expectFits(sleep, "on/off");
    }
    {
        MobileFontDown fonts(nullptr);
        expectFits(fonts, "font download");
    }
    {
        DlgPassword prompt(nullptr);
        expectFits(prompt, "password");
    }
    {
        MobileIpSetup connection(screen, nullptr);
        expectFits(connection, "connection");
    }
    {
        MobileProgQuick quickText(screen, static_cast<LedHtmlPage&>(*program.window(0)->page(0)), nullptr);
        expectFits(quickText, "quick text");
    }
    {
        MobileMultiAreaProg tree(&project, nullptr);
        expectFits(tree, "program tree");
    }
    {
        ProgramPropertyDlg properties(&program, nullptr);
        auto& tabs = child<QTabWidget>(properties, "tab");
        for (int i = 0; i < tabs.count(); ++i) {
            tabs.setCurrentIndex(i);
            expectFits(properties, "program properties, " + tabs.tabText(i));
        }
    }
}

TEST_P(TouchLayout, EveryTabOfEveryPageTypeFits)
{
    MobileMultiAreaPage editor(program.window(0)->page(0), nullptr);
    editor.show();
    const auto& tabs = child<QTabWidget>(editor, "tab_page");
    const LedObjType added[] = {LedObjType::Text,   LedObjType::Image, LedObjType::Video,
                                LedObjType::Date,   LedObjType::Clock, LedObjType::Animate,
                                LedObjType::Temper, LedObjType::Count};
    for (const LedObjType type : added) {
        if (type != LedObjType::Text) {
            chooseInNextMenu(addMenuText(static_cast<int>(type)));
            tapTool(editor, "act_add");
        }
        ASSERT_EQ(editor.currentPage()->getType(), type);
        for (int i = 0; i < tabs.count(); ++i) {
            child<QTabWidget>(editor, "tab_page").setCurrentIndex(i);
            expectFits(editor, QString("page type %1, %2").arg(static_cast<int>(type)).arg(tabs.tabText(i)));
        }
    }
}

TEST_P(TouchLayout, EveryRichTextToolShowsWholeWithTheMostTools)
{
    // A screen in colour brings the tool of span colours, a text page the antialias tool.
    screen.setColorType(3);
    auto& text = static_cast<LedHtmlPage&>(*program.window(0)->page(0));
    {
        MobileProgQuick quickText(screen, text, nullptr);
        quickText.show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(quickText.findChild<QAction*>("act_span_color"));
        EXPECT_EQ(cutRichTextTools(quickText), QStringList()) << "quick text";
    }
    MobileMultiAreaPage editor(&text, nullptr);
    editor.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(cutRichTextTools(editor), QStringList()) << "program editor";
}

TEST_P(TouchLayout, MessageBoxesStayNarrowerThanTheWindowAndShowAllTheirText)
{
    QWidget owner;
    owner.resize(480, 640);
    owner.show();
    const QString texts[] = {
        "Reading back the program will overwrite the current program content, whether to continue? "
        "Reading back the program will overwrite the current program content.",
        // Names joined without a blank: one word that is wider than the box.
        "Do you want to delete \"Welcome;Today;Program-3;Program-4;Program-5;Program-6;Program-7\" ?",
    };
    for (const QString& text : texts) {
        ModalAnswers modal;
        modal.expect([&owner](QDialog& box) {
            EXPECT_LE(box.width(), 480);
            EXPECT_GE(box.frameGeometry().left(), owner.frameGeometry().left());
            EXPECT_LE(box.frameGeometry().right(), owner.frameGeometry().right());
            EXPECT_EQ(touchFaults(box), QStringList());
            const auto& label = child<QLabel>(box, "qt_msgbox_label");
            EXPECT_LE(label.minimumSizeHint().width(), label.width());
            box.reject();
        });
        questionBox(&owner, "Note", text);
        EXPECT_TRUE(modal.isDone());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TouchLayout, testing::Values("en_US", "zh_chs"));

// The notice of a cut clip is longest in none of the languages above.
TEST_F(TouchProgramTest, TheVideoEditorTellsOfACutClipWholeInEveryLanguage)
{
    LedVideoPage& video = addLongClip({0, 0, 511, 255});

    for (const Language& language : languageList()) {
        SCOPED_TRACE(language.code.toStdString());
        loadTranslators(language.code);
        setLibLanguage(language.code);
        screen.prepare(true, false);
        MobileMultiAreaPage editor(&video, nullptr);
        editor.show();
        QCoreApplication::processEvents();
        const auto& notice = child<QLabel>(editor, "lb_kept");
        ASSERT_TRUE(notice.isVisibleTo(&editor)) << "the clip is cut";
        EXPECT_EQ(touchFaults(editor), QStringList());
        // The editor scrolls up and down alone: what is wider than the window is cut off at its edge.
        EXPECT_LE(notice.mapTo(&editor, QPoint(notice.width(), 0)).x(), editor.width());
    }
    loadTranslators("en_US");
    setLibLanguage("en_US");
}

TEST_F(TouchProgramTest, MenusOpenedAtTheWindowsEdgeStayInsideIt)
{
    QWidget window;
    window.resize(480, 640);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect area(window.mapToGlobal(QPoint(0, 0)), window.size());

    for (const QPoint& tap : {QPoint(470, 630), QPoint(470, 10), QPoint(5, 630)}) {
        QCursor::setPos(window.mapToGlobal(tap));
        QRect shown;
        answerNextMenu([&shown](QMenu& menu) { shown = menu.geometry(); });
        PopAddMenu().Popup(false, true, true, &window);
        EXPECT_TRUE(area.contains(shown))
            << testing::PrintToString(shown) << " after a tap at " << testing::PrintToString(tap);
    }
}
