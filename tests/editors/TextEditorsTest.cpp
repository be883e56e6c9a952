// The three text editors, each on a real page of a small tree.

#include "editors/EditAnimateDlg.h"
#include "editors/EditHelper.h"
#include "editors/EditRamTextDlg.h"
#include "editors/EditTextDlg.h"
#include "editors/Editing.h"
#include "pages/animate/LedAnimatePage.h"
#include "pages/live/LedRamCounterPage.h"
#include "pages/live/LedRamStopwatchPage.h"
#include "pages/text/LedTextPage.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"
#include "widgets/ClickableEdit.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using TextEditors = ShellTest;

} // namespace

TEST_F(TextEditors, TypingIntoARichTextEditorStoresThePageAndReportsNewFrames)
{
    TestTree tree;
    auto& text = tree.addPage<LedTextPage>();
    auto& animate = tree.addPage<LedAnimatePage>();
    text.setContent("<p>x</p>");
    animate.setContent("<p>x</p>");
    EditTextDlg textEditor(nullptr);
    EditAnimateDlg animateEditor(nullptr);

    for (auto [editor, page] :
         {std::pair<EditDlg*, LedHtmlPage*>{&textEditor, &text}, {&animateEditor, &animate}}) {
        open(*editor, *page);
        QSignalSpy changes(editor, &EditDlg::pageChanged);
        auto& edit = child<ClickableEdit>(*editor, "edt_content");
        edit.moveCursor(QTextCursor::End);
        QTest::keyClicks(&edit, "mas");
        EXPECT_EQ(page->getText(), "xmas");
        EXPECT_EQ(page->getContent(), edit.toHtml());
        ASSERT_TRUE(changes.wait(10 * EditHelper::NotifyDelayMs));
        EXPECT_EQ(changes.count(), 1);
        EXPECT_EQ(changes.at(0).at(0).toInt(), EditDlg::FramesChanged);
    }
}

TEST_F(TextEditors, ColourListsFollowTheScreen)
{
    TestTree single({64, 16}, 1);
    auto& page = single.addPage<LedTextPage>();
    EditTextDlg editor(nullptr);
    open(editor, page);
    EXPECT_EQ(itemsOf(child<QComboBox>(editor, "cmb_color")), QStringList{"R"});
    EXPECT_EQ(itemsOf(child<QComboBox>(editor, "cmb_background")), (QStringList{"Black", "R"}));
    EXPECT_EQ(editor.findChild<QAction*>("act_span_color"), nullptr);

    TestTree full({64, 16}, 3, RkxxCard);
    auto& fullPage = full.addPage<LedTextPage>();
    EditTextDlg fullEditor(nullptr);
    open(fullEditor, fullPage);
    EXPECT_EQ(child<QComboBox>(fullEditor, "cmb_color").count(), 8);
    EXPECT_EQ(child<QComboBox>(fullEditor, "cmb_background").itemText(8), "Cust");
}

TEST_F(TextEditors, ToolsDependOnThePageAndTheScreen)
{
    for (const int colorType : {2, 3}) {
        TestTree tree({64, 32}, colorType);
        auto& text = tree.addPage<LedTextPage>();
        text.setAntialias(true);
        auto& animate = tree.addPage<LedAnimatePage>();
        EditTextDlg textEditor(nullptr);
        EditAnimateDlg animateEditor(nullptr);
        open(textEditor, text);
        open(animateEditor, animate);

        EXPECT_EQ(textEditor.findChild<QAction*>("act_span_color") != nullptr, colorType == 3) << colorType;
        EXPECT_TRUE(child<QAction>(textEditor, "act_antialias").isChecked());
        EXPECT_EQ(animateEditor.findChild<QAction*>("act_antialias"), nullptr);
    }

    TestTree tree;
    auto& text = tree.addPage<LedTextPage>();
    EditTextDlg editor(nullptr);
    open(editor, text);
    QSignalSpy changes(&editor, &EditDlg::pageChanged);
    child<QAction>(editor, "act_antialias").trigger();
    EXPECT_TRUE(text.isAntialias());
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(TextEditors, TheExtraEffectsAreEditedApart)
{
    TestTree tree;
    auto& text = tree.addPage<LedTextPage>();
    EditTextDlg editor(nullptr);
    open(editor, text);
    QSignalSpy changes(&editor, &EditDlg::pageChanged);

    ModalAnswers answers;
    answers.expect([](QDialog& extra) { extra.reject(); });
    answers.expect([](QDialog& extra) {
        click(extra, "btn_del");
        extra.reject();
    });
    child<QAction>(editor, "act_exeffect").trigger();
    EXPECT_EQ(changes.count(), 0) << "closed unchanged";
    text.setStreamerEnabled(true);
    child<QAction>(editor, "act_exeffect").trigger();
    EXPECT_TRUE(answers.isDone());
    EXPECT_FALSE(text.isStreamerEnabled());
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(TextEditors, TheFixedTextsStylesWaitForAText)
{
    TestTree tree;
    auto& page = tree.addPage<LedRamCounterPage>();
    EditRamTextDlg editor(int(LedObjType::Counter), nullptr);
    open(editor, page);
    for (const char* name : {"cmb_font", "cmb_size", "cmb_color"})
        EXPECT_FALSE(child<QWidget>(editor, name).isEnabled()) << name;

    QSignalSpy changes(&editor, &EditDlg::pageChanged);
    QTest::keyClick(&child<QLineEdit>(editor, "edit_text"), 'N');
    EXPECT_EQ(page.getFixedText(), "N");
    for (const char* name : {"cmb_font", "cmb_size", "cmb_color"})
        EXPECT_TRUE(child<QWidget>(editor, name).isEnabled()) << name;
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), EditDlg::FramesChanged);
}

TEST_F(TextEditors, TheFixedTextsStylesAreWritten)
{
    TestTree tree({64, 32}, 2);
    auto& page = tree.addPage<LedRamStopwatchPage>();
    page.setFixedText("Lap");
    page.setFixedTextFontSize(16);
    page.setFixedTextFontName("Liberation Sans");
    EditRamTextDlg editor(int(LedObjType::Stopwatch), nullptr);
    open(editor, page);
    auto& sizes = child<QComboBox>(editor, "cmb_size");
    EXPECT_EQ(itemsOf(sizes), (QStringList{"8", "9", "10", "11", "12", "13", "14", "16", "18", "20", "22",
                                           "24", "26", "28", "30", "32"}));
    EXPECT_EQ(sizes.currentText(), "16");
    EXPECT_EQ(child<QComboBox>(editor, "cmb_font").currentText(), "Liberation Sans");

    QSignalSpy changes(&editor, &EditDlg::pageChanged);
    choose(editor, "cmb_size", sizes.findText("20"));
    EXPECT_EQ(page.getFixedTextFontSize(), 20);
    choose(editor, "cmb_color", 2);
    EXPECT_EQ(page.getFixedTextColor(), rgbFromMask(3));
    auto& fonts = child<QComboBox>(editor, "cmb_font");
    choose(editor, "cmb_font", fonts.findText("Liberation Serif"));
    EXPECT_EQ(page.getFixedTextFontName(), "Liberation Serif");
    EXPECT_EQ(changes.count(), 3);
}

// A white text on the sign must not vanish into a white box.
TEST_F(TextEditors, TheTextIsWrittenOnThePagesBackground)
{
    TestTree tree;
    auto& text = tree.addPage<LedTextPage>();
    text.setBgColor(qRgb(0, 0, 0));
    EditTextDlg editor(nullptr);
    open(editor, text);
    editor.show();
    auto& edit = child<ClickableEdit>(editor, "edt_content");
    const QImage box = edit.viewport()->grab().toImage();
    EXPECT_EQ(box.pixelColor(box.width() - 2, box.height() - 2), QColor(Qt::black));
}
