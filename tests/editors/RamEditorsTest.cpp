// The editors of the values that the card keeps in its own memory: stopwatch, counter, album and custom.

#include "app/Log.h"
#include "editors/EditRamAlbumDlg.h"
#include "editors/EditRamCounterDlg.h"
#include "editors/EditRamCustomDlg.h"
#include "editors/EditRamStopWatchDlg.h"
#include "editors/Editing.h"
#include "model/Colors.h"
#include "pages/live/LedRamCounterPage.h"
#include "pages/live/LedRamStopwatchPage.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using RamEditors = ShellTest;

} // namespace

TEST_F(RamEditors, EveryStopwatchControlWritesThePage)
{
    TestTree tree({128, 32}, 2);
    auto& page = tree.addPage<LedRamStopwatchPage>();
    EditRamStopWatchDlg editor(nullptr);
    open(editor, page);
    QSignalSpy changes(&editor, &EditDlg::pageChanged);

    choose(editor, "cmb_format", 1);
    EXPECT_EQ(page.getFormat(), LedRamStopwatchPage::MinutesSeconds);
    choose(editor, "cmb_type", 0);
    EXPECT_EQ(page.getCountType(), CountDown);
    choose(editor, "cmb_size", 3);
    EXPECT_EQ(page.getFontSize(), 3);
    choose(editor, "cmb_color", 1);
    EXPECT_EQ(page.getColor(), rgbFromMask(2));
    EXPECT_EQ(takeTypes(changes), (QVector<int>{1, 1, 1, 1}));

    type(editor, "sb_initial", "90");
    EXPECT_EQ(page.getTarget(), 90);
    EXPECT_EQ(takeTypes(changes).last(), EditDlg::FramesChanged);
    type(editor, "sb_number", "3");
    EXPECT_EQ(page.getIndex(), 3);
    click(editor, "chk_auto");
    EXPECT_TRUE(page.isAutoStart());
    EXPECT_EQ(takeTypes(changes), (QVector<int>{0, 0}));

    click(editor, "chk_mil");
    EXPECT_TRUE(page.isMillisecEnabled());
    choose(editor, "cmb_mil_size", 4);
    choose(editor, "cmb_mil_color", 2);
    EXPECT_EQ(page.getMillisecFontSize(), 4);
    EXPECT_EQ(page.getMillisecColor(), rgbFromMask(3));
    EXPECT_EQ(page.getFontSize(), 3) << "the digits keep their own size";
    EXPECT_EQ(page.getColor(), rgbFromMask(2));
    EXPECT_EQ(takeTypes(changes), (QVector<int>{1, 1, 1}));
}

TEST_F(RamEditors, TheStopwatchShowsItsFormatsAndHundredths)
{
    TestTree tree;
    auto& page = tree.addPage<LedRamStopwatchPage>();
    page.setFormat(LedRamStopwatchPage::Seconds);
    page.setCountType(CountUp);
    EditRamStopWatchDlg editor(nullptr);
    open(editor, page);

    const auto& formats = child<QComboBox>(editor, "cmb_format");
    EXPECT_EQ(itemsOf(formats), (QStringList{"HH:MM:SS", "MM:SS", "SS"}));
    EXPECT_EQ(formats.currentIndex(), 2);
    EXPECT_EQ(itemsOf(child<QComboBox>(editor, "cmb_type")), (QStringList{"Count down", "Timer"}));
    EXPECT_EQ(child<QComboBox>(editor, "cmb_type").currentIndex(), 1);
    EXPECT_EQ(child<QCheckBox>(editor, "chk_mil").text(), "1/100 S");

    auto& sizes = child<QComboBox>(editor, "cmb_size");
    auto& hundredths = child<QComboBox>(editor, "cmb_mil_size");
    EXPECT_FALSE(hundredths.isEnabled());
    EXPECT_FALSE(child<QComboBox>(editor, "cmb_mil_color").isEnabled());
    click(editor, "chk_mil");
    EXPECT_TRUE(hundredths.isEnabled());
    EXPECT_TRUE(child<QComboBox>(editor, "cmb_mil_color").isEnabled());

    {
        ModalAnswers answers;
        answers.expect([](QDialog& dialog) { acceptFont(dialog, "9"); });
        choose(editor, "cmb_mil_size", 5);
    }
    EXPECT_EQ(page.getMillisecFontSize(), 5);
    EXPECT_EQ(page.getMillisecCustomFontPointSize(), 9);
    EXPECT_TRUE(hundredths.itemText(5).endsWith(",9")) << hundredths.itemText(5).toStdString();
    EXPECT_TRUE(sizes.itemText(5).endsWith(",12")) << sizes.itemText(5).toStdString();
    EXPECT_EQ(page.getCustomFontPointSize(), 12);

    click(editor, "chk_mil");
    EXPECT_FALSE(page.isMillisecEnabled());
    EXPECT_FALSE(hundredths.isEnabled());
    EXPECT_FALSE(child<QComboBox>(editor, "cmb_mil_color").isEnabled());

    for (const char* lang : {"zh_chs", "zh_cht"}) {
        Shell::configure("App/lang", lang);
        EditRamStopWatchDlg chinese(nullptr);
        EXPECT_EQ(child<QCheckBox>(chinese, "chk_mil").text(), QString::fromUtf8("1/100秒")) << lang;
    }
}

TEST_F(RamEditors, TheStopwatchStartsWhereTheCardCanCount)
{
    // A page header holds 16 bits of seconds; the folder-tree cards read a playlist instead.
    struct Case
    {
        quint16 card;
        int maximum;
        int typed; ///< what is left of typing 70000
    };
    for (const Case& c :
         {Case{PlainCard, 65535, 7000}, Case{RjvCard, 65535, 7000}, Case{RkxxCard, 100000, 70000}}) {
        TestTree tree({128, 32}, 3, c.card);
        auto& page = tree.addPage<LedRamStopwatchPage>();
        page.setTarget(80000);
        EditRamStopWatchDlg editor(nullptr);
        open(editor, page);
        auto& start = child<QSpinBox>(editor, "sb_initial");
        EXPECT_EQ(start.minimum(), 0);
        EXPECT_EQ(start.maximum(), c.maximum) << c.card;
        EXPECT_EQ(page.getTarget(), 80000) << "showing a value is no change of it";

        type(editor, "sb_initial", "70000");
        EXPECT_EQ(page.getTarget(), c.typed) << c.card;
    }
}

TEST_F(RamEditors, EveryCounterControlWritesThePage)
{
    TestTree tree({128, 32}, 1);
    auto& page = tree.addPage<LedRamCounterPage>();
    EditRamCounterDlg editor(nullptr);
    open(editor, page);
    EXPECT_EQ(itemsOf(child<QComboBox>(editor, "cmb_color")), QStringList{"R"});
    EXPECT_EQ(child<QSpinBox>(editor, "sb_initial").maximum(), 16777215);
    EXPECT_EQ(child<QSpinBox>(editor, "sb_min_width").minimum(), 1);
    EXPECT_EQ(child<QSpinBox>(editor, "sb_min_width").maximum(), 15);
    EXPECT_EQ(child<QSpinBox>(editor, "sb_number").maximum(), 8);
    QSignalSpy changes(&editor, &EditDlg::pageChanged);

    choose(editor, "cmb_size", 4);
    EXPECT_EQ(page.getFontSize(), 4);
    type(editor, "sb_initial", "1234");
    EXPECT_EQ(page.getTarget(), 1234);
    type(editor, "sb_min_width", "5");
    EXPECT_EQ(page.getMinDigits(), 5);
    EXPECT_EQ(takeTypes(changes), QVector<int>(6, EditDlg::FramesChanged));

    type(editor, "sb_number", "7");
    EXPECT_EQ(page.getIndex(), 7);
    click(editor, "chk_negative");
    EXPECT_TRUE(page.isNegativeEnabled());
    EXPECT_EQ(takeTypes(changes), (QVector<int>{0, 0}));
}

TEST_F(RamEditors, TheSlotEditorsTakeTheirOwnPagesOnly)
{
    TestTree tree;
    auto& album = tree.addPage<LedRamAlbumPage>();
    auto& custom = tree.addPage<LedRamCustomPage>();

    // The box starts at 1: a page on another slot moves it, and that is reported once, for the card alone.
    const struct
    {
        int stored;
        int shown;
        QVector<int> changes;
    } cases[] = {{1, 1, {}}, {3, 3, {EditDlg::PropertyOnly}}, {9, 8, {EditDlg::PropertyOnly}}};
    for (const auto& slot : cases) {
        for (LedRamContentPage* page : std::initializer_list<LedRamContentPage*>{&album, &custom}) {
            page->setIndex(slot.stored);
            std::unique_ptr<EditDlg> editor;
            if (page == &album)
                editor = std::make_unique<EditRamAlbumDlg>(nullptr);
            else
                editor = std::make_unique<EditRamCustomDlg>(nullptr);
            QSignalSpy changes(editor.get(), &EditDlg::pageChanged);
            open(*editor, *page);
            const QString what =
                QString("type %1 on slot %2").arg(static_cast<int>(page->getType())).arg(slot.stored);
            EXPECT_EQ(child<QSpinBox>(*editor, "sb_index").value(), slot.shown) << qPrintable(what);
            EXPECT_EQ(page->getIndex(), slot.shown) << qPrintable(what);
            EXPECT_EQ(takeTypes(changes), slot.changes) << qPrintable(what);
            EXPECT_EQ(child<QLabel>(*editor, "lb_index").text(), "序号:") << "in every language";

            type(*editor, "sb_index", "8");
            EXPECT_EQ(page->getIndex(), 8);
            EXPECT_EQ(takeTypes(changes),
                      slot.shown == 8 ? QVector<int>{} : QVector<int>{EditDlg::PropertyOnly})
                << qPrintable(what);
        }
    }

    EditRamAlbumDlg wrongAlbum(nullptr);
    open(wrongAlbum, custom);
    EditRamCustomDlg wrongCustom(nullptr);
    open(wrongCustom, album);
    EXPECT_EQ(getLogLines().filter("readPageContent:error page type, expect 53, current 52").size(), 1);
    EXPECT_EQ(getLogLines().filter("readPageContent:error page type, expect 52, current 53").size(), 1);
    type(wrongAlbum, "sb_index", "2");
    EXPECT_EQ(custom.getIndex(), 8);
}
