// The rich-text tools, driven through the text editor's real box, combos and tool bar.

#include "app/AppSettings.h"
#include "app/WndHelper.h"
#include "editors/EditHelper.h"
#include "editors/EditTextDlg.h"
#include "pages/text/LedTextPage.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"
#include "widgets/ClickableEdit.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

QTextCharFormat formatAt(const QTextEdit& edit, int position)
{
    QTextCursor cursor(edit.document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

void select(QTextEdit& edit, int from, int to)
{
    QTextCursor cursor(edit.document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

/// A text editor on a text page of a screen of its own, with what it emits.
class RichText : public ShellTest
{
protected:
    void open(const QString& content, QSize size = {128, 32}, int colorType = 3, quint16 card = PlainCard)
    {
        tree = std::make_unique<TestTree>(size, colorType, card);
        page = &tree->addPage<LedTextPage>();
        page->setContent(content);
        editor = std::make_unique<EditTextDlg>(nullptr);
        editor->setPage(page);
        editor->readPageContent();
        changes = std::make_unique<QSignalSpy>(editor.get(), &EditDlg::pageChanged);
        edit = &child<ClickableEdit>(*editor, "edt_content");
    }

    QAction& action(const QString& name) { return child<QAction>(*editor, name); }

    /// Waits for the notice that follows a change.
    bool noticed() { return !changes->isEmpty() || changes->wait(10 * EditHelper::NotifyDelayMs); }

    std::unique_ptr<TestTree> tree;
    LedTextPage* page = nullptr;
    std::unique_ptr<EditTextDlg> editor;
    std::unique_ptr<QSignalSpy> changes;
    ClickableEdit* edit = nullptr;
};

} // namespace

TEST_F(RichText, AnEmptyPageGetsARedText)
{
    open("");
    EXPECT_EQ(page->getText(), "Text");
    EXPECT_EQ(edit->toPlainText(), "Text");
    EXPECT_EQ(formatAt(*edit, 0).foreground().color(), QColor(Qt::red));
    EXPECT_EQ(page->getContent(), edit->toHtml());
}

TEST_F(RichText, TextTypedIntoAnEmptyBoxStartsRedInTheLastFontAndASizeForThePage)
{
    for (const auto& [height, size] : {std::pair{32, 24}, std::pair{16, 12}}) {
        open("<p>Old</p>", {128, height});
        page->setLastFamily("Liberation Serif");
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, "ab");
        const QTextCharFormat format = formatAt(*edit, 1);
        EXPECT_EQ(format.foreground().color(), QColor(Qt::red)) << height;
        EXPECT_EQ(format.fontFamily(), "Liberation Serif") << height;
        EXPECT_EQ(format.fontPointSize(), size) << height;
        EXPECT_EQ(page->getText(), "ab");
        EXPECT_TRUE(noticed());
        EXPECT_EQ(changes->count(), 1) << "one notice for a burst of typing";
        EXPECT_TRUE(tree->project.isModified());
    }
}

TEST_F(RichText, BoldAppliesToTheSelectionOrToAll)
{
    open("<p>abcd</p>");
    action("act_bold").trigger();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(formatAt(*edit, i).fontWeight(), QFont::Bold) << i;

    select(*edit, 0, 2);
    action("act_bold").trigger();
    EXPECT_EQ(formatAt(*edit, 0).fontWeight(), QFont::Normal);
    EXPECT_EQ(formatAt(*edit, 1).fontWeight(), QFont::Normal);
    EXPECT_EQ(formatAt(*edit, 2).fontWeight(), QFont::Bold);
    EXPECT_EQ(page->getContent(), edit->toHtml());
    EXPECT_TRUE(noticed());
}

TEST_F(RichText, ABitmapFontRefusesStylesButNotBold)
{
    open("<p>abcd</p>");
    auto& fonts = child<QComboBox>(*editor, "cmb_font");
    fonts.addItem("[*Dot 16]");
    const QString html = edit->toHtml();
    choose(*editor, "cmb_font", fonts.count() - 1);
    EXPECT_EQ(page->getFontFamily(), "[*Dot 16]");
    EXPECT_EQ(edit->toHtml(), html);
    EXPECT_TRUE(noticed());

    action("act_italic").trigger();
    action("act_underline").trigger();
    auto& sizes = child<QComboBox>(*editor, "cmb_size");
    choose(*editor, "cmb_size", sizes.findText("20"));
    EXPECT_EQ(edit->toHtml(), html);
    action("act_bold").trigger();
    EXPECT_EQ(formatAt(*edit, 0).fontWeight(), QFont::Bold);

    choose(*editor, "cmb_font", fonts.findText("Liberation Sans"));
    EXPECT_TRUE(page->getFontFamily().isEmpty());
    EXPECT_EQ(page->getLastFamily(), "Liberation Sans");
    EXPECT_EQ(formatAt(*edit, 2).fontFamily(), "Liberation Sans");
}

TEST_F(RichText, SizesOutsideTheRangeAreIgnored)
{
    open("<p>abcd</p>");
    auto& sizes = child<QComboBox>(*editor, "cmb_size");
    sizes.addItems({"3", "300", "many"});
    for (const QString text : {"3", "300", "many"}) {
        choose(*editor, "cmb_size", sizes.findText(text));
        EXPECT_FALSE(formatAt(*edit, 0).hasProperty(QTextFormat::FontPointSize)) << text.toStdString();
    }
    choose(*editor, "cmb_size", sizes.findText("20"));
    EXPECT_EQ(formatAt(*edit, 0).fontPointSize(), 20);
    EXPECT_EQ(page->getLastSize(), 20);
}

TEST_F(RichText, RotateCyclesThroughFourTurns)
{
    open("<p>abcd</p>");
    const QImage firstIcon = iconImage(uiIcon("rotate0"));
    EXPECT_EQ(iconImage(action("act_trans").icon()), firstIcon);
    const std::pair<Rotation, QString> turns[] = {{Rotation::CounterClockwise, "rotate0"},
                                                  {Rotation::UpsideDown, "rotate1"},
                                                  {Rotation::Clockwise, "rotate2"},
                                                  {Rotation::None, "rotate0"}};
    for (const auto& [rotation, icon] : turns) {
        action("act_trans").trigger();
        EXPECT_EQ(page->getRotateAngle(), rotation);
        EXPECT_EQ(iconImage(action("act_trans").icon()), iconImage(uiIcon(icon))) << icon.toStdString();
        EXPECT_EQ(action("act_trans").isChecked(), rotation != Rotation::None);
    }
    EXPECT_EQ(changes->count(), 4);
}

TEST_F(RichText, AlignmentsAreStoredAndCheckedExclusively)
{
    open("<p>abcd</p>");
    action("act_right").trigger();
    EXPECT_EQ(page->getHAlign(), Align::End);
    EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
    EXPECT_FALSE(action("act_left").isChecked());
    EXPECT_TRUE(action("act_right").isChecked());

    action("act_bottom").trigger();
    EXPECT_EQ(page->getVAlign(), Align::End);
    EXPECT_TRUE(action("act_bottom").isChecked());
    EXPECT_FALSE(action("act_vmid").isChecked());
    EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
    EXPECT_TRUE(noticed());
}

TEST_F(RichText, TheBackgroundOfAllIsThePagesAndOfAPartTheTexts)
{
    open("<p>abcd</p>");
    select(*edit, 0, 2);
    choose(*editor, "cmb_background", 4);
    EXPECT_EQ(formatAt(*edit, 0).background().color(), QColor(Qt::blue));
    EXPECT_EQ(formatAt(*edit, 3).background().style(), Qt::NoBrush);
    EXPECT_EQ(page->getBgRgb(), OpaqueBlack);

    edit->selectAll();
    choose(*editor, "cmb_background", 2);
    EXPECT_EQ(page->getBgRgb(), 0xFF00FF00);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(formatAt(*edit, i).background().color().alpha(), 0) << i;
    EXPECT_EQ(page->getContent(), edit->toHtml());
}

TEST_F(RichText, ACancelledCustomColourChangesNothing)
{
    open("<p>abcd</p>", {128, 32}, 3, RkxxCard);
    edit->selectAll();
    const QString html = edit->toHtml();
    for (const char* combo : {"cmb_color", "cmb_background"}) {
        ModalAnswers answers;
        answers.expect([](QDialog& dialog) { dialog.reject(); });
        choose(*editor, combo, child<QComboBox>(*editor, combo).count() - 1);
    }
    EXPECT_EQ(edit->toHtml(), html);
    EXPECT_EQ(page->getBgRgb(), OpaqueBlack);
    EXPECT_EQ(child<QComboBox>(*editor, "cmb_background").currentIndex(), 0);
    EXPECT_FALSE(changes->wait(3 * EditHelper::NotifyDelayMs));
}

TEST_F(RichText, SpanColoursColourTheCharactersInTurnAndStoreOnce)
{
    open("<p>abcd</p><p>ef</p>");
    setTextColorState(0b111);
    const TextColors before = getTextColors();
    {
        ModalAnswers answers;
        answers.expect([](QDialog& dialog) {
            const QComboBox& list = child<QComboBox>(dialog, "cmb_color_7");
            EXPECT_EQ(list.count(), 8);
            EXPECT_EQ(list.itemText(7), "Cust");
            choose(dialog, "cmb_color_7", 7);
            click(*child<QDialogButtonBox>(dialog, "buttonBox").button(QDialogButtonBox::Ok));
        });
        action("act_span_color").trigger();
    }
    const TextColors colors = getTextColors();
    EXPECT_EQ(QColor(colors[6]), QColor(Qt::black)) << "\"Cust\" stands for black";
    const QString text = edit->toPlainText();
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            EXPECT_EQ(formatAt(*edit, i).foreground().color(), QColor(colors[i % 3])) << i;
        }
    }
    EXPECT_EQ(page->getContent(), edit->toHtml());
    EXPECT_TRUE(noticed());
    EXPECT_FALSE(changes->wait(3 * EditHelper::NotifyDelayMs));
    EXPECT_EQ(changes->count(), 1);
    setTextColorState(0b1111111);
    setTextColors(before);
}

TEST_F(RichText, TheFormatAtTheCursorIsShown)
{
    open("<p><b>ab</b><span style=\"font-size:20pt; color:#00ff00;\">cd</span></p>");
    select(*edit, 1, 1);
    EXPECT_TRUE(action("act_bold").isChecked());
    select(*edit, 3, 3);
    EXPECT_FALSE(action("act_bold").isChecked());
    EXPECT_EQ(child<QComboBox>(*editor, "cmb_size").currentText(), "20");
    EXPECT_EQ(child<QComboBox>(*editor, "cmb_color").currentText(), "G");
    EXPECT_EQ(changes->count(), 0);
}

TEST(EditHelper, TheBuilderControlsAndTheFocusAreReported)
{
    const Shell shell;
    TestTree tree;
    auto& page = tree.addPage<LedTextPage>();
    QWidget window;
    auto* edit = new ClickableEdit(&window);
    auto* other = new QLineEdit(&window);
    auto* action = new QComboBox(&window);
    auto* speed = new QComboBox(&window);
    auto* hold = new QSpinBox(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    EditHelper helper;
    helper.initCtrl(&window, &page, edit, action, speed, hold, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(action->count(), 47);
    EXPECT_EQ(speed->count(), 64);
    EXPECT_FALSE(hold->isEnabled()) << "a continuous move has no hold time";
    helper.setEditing(true);

    QSignalSpy starts(&helper, &EditHelper::startEdit);
    QSignalSpy ends(&helper, &EditHelper::endEdit);
    other->setFocus();
    edit->setFocus();
    EXPECT_EQ(ends.count(), 1);
    EXPECT_EQ(starts.count(), 1);

    QSignalSpy changes(&helper, &EditHelper::pageChanged);
    action->setCurrentIndex(1);
    emit action->activated(1);
    EXPECT_EQ(page.getAction(), PageAction::Direct);
    EXPECT_TRUE(hold->isEnabled());
    speed->setCurrentIndex(5);
    emit speed->activated(5);
    EXPECT_EQ(page.getSpeed(), 5);
    hold->setValue(7);
    EXPECT_EQ(page.getDelay(), 7);
    EXPECT_EQ(changes.count(), 3);
}

TEST_F(RichText, ToolButtonsTakeClicks)
{
    open("<p>abcd</p>");
    QWidget panel;
    (new QVBoxLayout(&panel))->addWidget(editor.get());
    // The panel must not delete the editor that the fixture owns.
    const auto release = qScopeGuard([this] { editor->setParent(nullptr); });
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    auto& bar = child<QToolBar>(*editor, "tb_edit");
    QWidget* button = bar.widgetForAction(&action("act_bold"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(formatAt(*edit, 0).fontWeight(), QFont::Bold);
}
