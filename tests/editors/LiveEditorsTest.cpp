// What the editors of clock, date and temperature pages share: reading a page leaves it as it is, they take
// only their own class of page, their font lists offer fonts, and they fit the panel in every skin.

#include "app/Log.h"
#include "app/StyleSheet.h"
#include "app/WndHelper.h"
#include "editors/EditClockDlg.h"
#include "editors/EditClockLagDlg.h"
#include "editors/EditClockTextDlg.h"
#include "editors/EditTempDlg.h"
#include "editors/EditTimeDlg.h"
#include "editors/Editing.h"
#include "model/LibConfig.h"
#include "pages/live/LedClockPage.h"
#include "pages/live/LedDatePage.h"
#include "pages/live/LedTemperPage.h"
#include "support/BuildSwitches.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using LiveEditors = ShellTest;

struct EditorCase
{
    const char* name;
    std::function<std::unique_ptr<EditDlg>()> make;
    LedObjType pageType;
    /// The width of the editor's group in the panel, in line heights; 0 where the group takes what it needs.
    int panelWidth;
};

template <typename Editor>
std::unique_ptr<EditDlg> make()
{
    return std::make_unique<Editor>(nullptr);
}

const EditorCase Editors[] = {
    {"EditClockDlg", make<EditClockDlg>, LedObjType::Clock, 11},
    {"EditClockLagDlg", make<EditClockLagDlg>, LedObjType::Clock, 0},
    {"EditClockTextDlg", make<EditClockTextDlg>, LedObjType::Clock, 11},
    {"EditTimeDlg", make<EditTimeDlg>, LedObjType::Date, 0},
    {"EditTempDlg", make<EditTempDlg>, LedObjType::Temper, 0},
};

/// A tree with one page of each class, set away from the defaults and beyond what the lists offer.
struct LivePages
{
    LivePages()
    {
        clock.setFixedText("Tokyo");
        clock.setFixedTextFontSize(7);
        clock.setFixedTextFontName("No Such Family");
        clock.setHourDotSize(12);
        clock.setAddMinutes(-(60 * 60));
        clock.setHourHandColor(qRgb(10, 20, 30));
        date.setAddMinutes(-(50 * 60));
        date.setWeekFormat(7);
        date.setRealSize(2);
        date.setTimeColor(qRgb(10, 20, 30));
        temper.setSensor(LedTemperPage::TemperatureAndHumidity);
        temper.setTemperatureFixedText("Out");
        temper.setTemperatureSymbol("℃");
        temper.setHumidityFixedText("Rh");
        temper.setTemperatureAdd(0.7);
        temper.setHumidityAdd(9);
        temper.setTextSize(7);
    }

    LedPage& of(LedObjType type)
    {
        switch (type) {
        case LedObjType::Clock:
            return clock;
        case LedObjType::Date:
            return date;
        default:
            return temper;
        }
    }

    TestTree tree{{128, 32}, 3, RkxxCard};
    LedClockPage& clock = tree.addPage<LedClockPage>();
    LedDatePage& date = tree.addPage<LedDatePage>();
    LedTemperPage& temper = tree.addPage<LedTemperPage>();
};

/// The widgets of \a editor whose text the panel cuts off.
QStringList clippedIn(const EditDlg& editor)
{
    QStringList clipped;
    for (const QWidget* widget : editor.findChildren<QWidget*>()) {
        const bool hasText = qobject_cast<const QLabel*>(widget)
                             || qobject_cast<const QAbstractButton*>(widget)
                             || qobject_cast<const QComboBox*>(widget);
        if (hasText && widget->isVisible() && widget->width() < widget->minimumSizeHint().width())
            clipped << QString("%1 %2 < %3")
                           .arg(widget->objectName())
                           .arg(widget->width())
                           .arg(widget->minimumSizeHint().width());
    }
    return clipped;
}

} // namespace

TEST_F(LiveEditors, ReadingAPageChangesNothingInIt)
{
    LivePages pages;
    const QTemporaryDir folder;
    ASSERT_TRUE(pages.tree.project.saveToFile(folder.filePath("saved.vexaprj")));

    for (const EditorCase& c : Editors) {
        LedPage& page = pages.of(c.pageType);
        const auto editor = c.make();
        EXPECT_TRUE(readsQuietly(*editor, page)) << c.name;
    }
    EXPECT_FALSE(pages.tree.project.isModified());
}

TEST_F(LiveEditors, TheyTakeOnlyTheirOwnClassOfPage)
{
    LivePages pages;
    for (const EditorCase& c : Editors) {
        LedPage& other = pages.of(c.pageType == LedObjType::Temper ? LedObjType::Clock : LedObjType::Temper);
        const auto editor = c.make();
        editor->setPage(&other);
        editor->readPageContent();
        const QString line = QString("readPageContent:error page type, expect %1, current %2")
                                 .arg(int(c.pageType))
                                 .arg(int(other.getType()));
        EXPECT_FALSE(getLogLines().filter(line).isEmpty()) << c.name;
        for (const QComboBox* list : editor->findChildren<QComboBox*>()) {
            if (list->objectName().endsWith("color")) {
                EXPECT_EQ(list->count(), 0) << c.name << " " << list->objectName().toStdString();
            }
        }
    }
}

TEST_F(LiveEditors, FontListsOfferFontsAndAlwaysTheDefaultFamily)
{
    for (const bool touch : {false, true}) {
        std::unique_ptr<TouchBuild> build = touch ? std::make_unique<TouchBuild>() : nullptr;
        LivePages pages;
        EditClockTextDlg clockText(nullptr);
        clockText.setPage(&pages.clock);
        clockText.readPageContent();
        EditTempDlg temper(nullptr);
        temper.setPage(&pages.temper);
        temper.readPageContent();

        for (const QComboBox* fonts :
             {&child<QComboBox>(clockText, "cmb_font"), &child<QComboBox>(temper, "cmb_font")}) {
            const QString where = QString("%1 %2").arg(fonts->parent()->objectName()).arg(touch);
            if (!touch) {
                EXPECT_GT(fonts->count(), 3) << where.toStdString();
            }
            EXPECT_GE(fonts->findText(getLibDefaultFont()), 0) << where.toStdString();
        }
        // A family that is not installed is still shown as what the page holds.
        EXPECT_EQ(child<QComboBox>(clockText, "cmb_font").currentText(), "No Such Family");
    }
}

TEST_F(LiveEditors, TheyFitThePanelInEverySkin)
{
    const int lh = getLineHeight();
    for (int skin = 1; skin <= 4; ++skin) {
        loadStyleSheet(skin);
        for (const EditorCase& c : Editors) {
            LivePages pages;
            QWidget panel;
            auto* row = new QHBoxLayout(&panel);
            auto* group = new QGroupBox("Options");
            auto* inGroup = new QVBoxLayout(group);
            inGroup->setContentsMargins(0, 0, 0, 0);
            std::unique_ptr<EditDlg> made = c.make();
            EditDlg* editor = made.release();
            editor->setPage(&pages.of(c.pageType));
            editor->readPageContent();
            inGroup->addWidget(editor);
            row->addWidget(group);
            row->addStretch();
            if (c.panelWidth)
                group->setMaximumWidth(c.panelWidth * lh);
            panel.resize(1366 - 13 * lh, 200);
            panel.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
            EXPECT_EQ(clippedIn(*editor), QStringList()) << c.name << " in skin " << skin;
        }
    }
    loadStyleSheet(1);
}
