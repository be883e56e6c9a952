// What the editors of the counting and card-memory pages have in common: reading a page leaves it as it
// was, a page of another class is refused, and each fits the property panel in every skin.

#include "app/AppSettings.h"
#include "app/Log.h"
#include "app/StyleSheet.h"
#include "app/WndHelper.h"
#include "editors/EditCountdownDlg.h"
#include "editors/EditCountdownOptionDlg.h"
#include "editors/EditRamAlbumDlg.h"
#include "editors/EditRamCounterDlg.h"
#include "editors/EditRamCustomDlg.h"
#include "editors/EditRamStopWatchDlg.h"
#include "editors/Editing.h"
#include "pages/live/LedCountPage.h"
#include "pages/live/LedRamCounterPage.h"
#include "pages/live/LedRamStopwatchPage.h"
#include "pages/text/LedTextPage.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using CountingEditors = ShellTest;

/// The height that the main window gives its property panel at first.
constexpr int PanelHeight = 200;

struct EditorKind
{
    const char* name;
    std::function<std::unique_ptr<EditDlg>()> make;
    std::function<LedPage&(TestTree&)> addPage;
    int expectedType;
    /// The panel's width for the editor's group, in line heights; 0 where the panel lets the group be as wide
    /// as it asks.
    int panelWidth;
};

template <typename Editor>
std::function<std::unique_ptr<EditDlg>()> maker()
{
    return [] { return std::make_unique<Editor>(nullptr); };
}

template <typename Page>
std::function<LedPage&(TestTree&)> adder(std::function<void(Page&)> fill = {})
{
    return [fill](TestTree& tree) -> LedPage& {
        auto& page = tree.addPage<Page>();
        if (fill)
            fill(page);
        return page;
    };
}

const std::vector<EditorKind>& editorKinds()
{
    // Pages with values away from the defaults, some of which the editors' lists cannot show.
    static const std::vector<EditorKind> kinds = {
        {"EditCountdownDlg", maker<EditCountdownDlg>(), adder<LedCountPage>([](LedCountPage& page) {
             page.setFormat(LedCountPage::Letters);
             page.setDayNumColor(qRgb(10, 20, 30));
             page.setHourEnabled(false);
         }),
         13, 0},
        {"EditCountdownOptionDlg", maker<EditCountdownOptionDlg>(),
         adder<LedCountPage>([](LedCountPage& page) {
             page.setTargetTime({{2030, 6, 1}, {8, 30, 0}});
             page.setCardFont({7, {"Liberation Serif", 30, QFont::Bold, true}});
         }),
         13, 0},
        {"EditRamStopWatchDlg", maker<EditRamStopWatchDlg>(),
         adder<LedRamStopwatchPage>([](LedRamStopwatchPage& page) {
             page.setFormat(5);
             page.setTarget(90000);
             page.setIndex(12);
             page.setMillisecColor(qRgb(1, 2, 3));
         }),
         50, 0},
        {"EditRamCounterDlg", maker<EditRamCounterDlg>(),
         adder<LedRamCounterPage>([](LedRamCounterPage& page) {
             page.setTarget(-5);
             page.setMinDigits(40);
             page.setIndex(0);
         }),
         51, 0},
        // A slot other than 1 is stored again and reported as the slot editors are opened.
        {"EditRamCustomDlg", maker<EditRamCustomDlg>(), adder<LedRamCustomPage>(), 52, 12},
        {"EditRamAlbumDlg", maker<EditRamAlbumDlg>(), adder<LedRamAlbumPage>(), 53, 12},
    };
    return kinds;
}

} // namespace

TEST_F(CountingEditors, ReadingAPageLeavesItAsItWas)
{
    for (const EditorKind& kind : editorKinds()) {
        TestTree tree({128, 32}, 3, RkxxCard);
        LedPage& page = kind.addPage(tree);
        const std::unique_ptr<EditDlg> editor = kind.make();
        EXPECT_TRUE(readsQuietly(*editor, page)) << kind.name;
    }
}

TEST_F(CountingEditors, APageOfAnotherClassIsRefused)
{
    for (const EditorKind& kind : editorKinds()) {
        TestTree tree;
        auto& text = tree.addPage<LedTextPage>();
        const QString before = toXmlText(text);
        const std::unique_ptr<EditDlg> editor = kind.make();
        editor->setPage(&text);
        editor->readPageContent();
        const QString line =
            QString("readPageContent:error page type, expect %1, current 1").arg(kind.expectedType);
        EXPECT_FALSE(getLogLines().filter(line).isEmpty()) << kind.name;

        // Whatever the user does then reaches no page.
        QSignalSpy changes(editor.get(), &EditDlg::pageChanged);
        for (QComboBox* combo : editor->findChildren<QComboBox*>()) {
            if (combo->isEnabled() && combo->count() > 0)
                choose(*editor, combo->objectName(), combo->count() - 1);
        }
        for (QAbstractButton* button : editor->findChildren<QAbstractButton*>()) {
            if (button->isEnabled())
                click(*button);
        }
        EXPECT_EQ(changes.count(), 0) << kind.name;
        EXPECT_EQ(toXmlText(text), before) << kind.name;
    }
}

TEST_F(CountingEditors, EachFitsThePanelInEverySkin)
{
    const int lineHeight = getLineHeight();
    for (int skin = 1; skin <= 4; ++skin) {
        loadStyleSheet(skin);
        for (const EditorKind& kind : editorKinds()) {
            TestTree tree({128, 32}, 3, RkxxCard);
            LedPage& page = kind.addPage(tree);
            // A panel of its own each time: Qt may still know a window that is gone by the place it had.
            const auto panel = std::make_unique<QGroupBox>("Options");
            QGroupBox& group = *panel;
            auto* layout = new QVBoxLayout(&group);
            layout->setContentsMargins({});
            EditDlg* editor = kind.make().release();
            editor->setPage(&page);
            editor->readPageContent();
            layout->addWidget(editor);
            group.resize(kind.panelWidth ? kind.panelWidth * lineHeight : group.sizeHint().width(),
                         PanelHeight);
            group.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));

            for (QWidget* widget : editor->findChildren<QWidget*>()) {
                if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QAbstractButton*>(widget)
                    && !qobject_cast<QComboBox*>(widget))
                    continue;
                EXPECT_GE(widget->width(), widget->sizeHint().width())
                    << kind.name << " " << widget->objectName().toStdString() << " skin " << skin;
                EXPECT_GE(widget->height(), widget->minimumSizeHint().height())
                    << kind.name << " " << widget->objectName().toStdString() << " skin " << skin;
            }
            EXPECT_LE(editor->geometry().bottom(), group.contentsRect().bottom())
                << kind.name << " skin " << skin;
        }
    }
}
