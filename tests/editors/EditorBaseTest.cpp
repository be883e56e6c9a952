// The protocol that every page editor follows, and the controls that the editors share.

#include "app/Log.h"
#include "editors/EditAnimateDlg.h"
#include "editors/EditRamTextDlg.h"
#include "editors/EditTextDlg.h"
#include "editors/Editing.h"
#include "editors/PageControls.h"
#include "pages/live/LedRamCounterPage.h"
#include "pages/live/LedRamStopwatchPage.h"
#include "pages/text/LedTextPage.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"
#include "widgets/ClickableEdit.h"
#include "widgets/touch/TouchCombo.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using EditorBase = ShellTest;

bool logged(const QString& text)
{
    return getLogLines().filter(text).size() > 0;
}

QColor swatchColor(const QComboBox& combo, int index)
{
    return combo.itemIcon(index).pixmap(8, 8).toImage().pixelColor(4, 4);
}

/// An editor of nothing but a page's card font, as the editors of card-drawn values have one.
class CardFontEditor : public EditDlg
{
public:
    CardFontEditor()
        : EditDlg(nullptr)
        , combo(new TouchCombo(this))
        , controls(new PageControls(*this))
    {
        combo->setObjectName("cmb_size");
    }

    void readPageContent() override
    {
        if (auto* page = pageAs<LedRamCounterPage>(LedObjType::Counter))
            controls->bindCardFont(combo, *page);
    }

    TouchCombo* combo;
    PageControls* controls;
};

/// Leaves the project unmodified, as after saving it.
void save(LedProject& project)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(project.saveToFile(folder.filePath("saved.vexaprj")));
}

} // namespace

TEST_F(EditorBase, EscapeLeavesAnEmbeddedEditorOpen)
{
    TestTree tree;
    auto& page = tree.addPage<LedTextPage>();
    QWidget panel;
    auto* editor = new EditTextDlg(nullptr);
    editor->setPage(&page);
    editor->readPageContent();
    (new QVBoxLayout(&panel))->addWidget(editor);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

    auto& edit = child<ClickableEdit>(*editor, "edt_content");
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_Escape);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->result(), 0);

    // Other keys still reach the controls.
    QTest::keyClicks(&edit, "ab");
    EXPECT_TRUE(edit.toPlainText().contains("ab"));
}

TEST_F(EditorBase, WithoutAPageOfTheirClassEditorsLogAndStayAsMade)
{
    TestTree tree;
    auto& counter = tree.addPage<LedRamCounterPage>();
    auto& text = tree.addPage<LedTextPage>();

    EditTextDlg empty(nullptr);
    empty.readPageContent();
    EXPECT_TRUE(logged("readPageContent:m_page is null."));

    EditTextDlg textEditor(nullptr);
    textEditor.setPage(&counter);
    textEditor.readPageContent();
    EXPECT_TRUE(logged("readPageContent:error page type, expect 1, current 51"));
    EXPECT_EQ(child<QComboBox>(textEditor, "cmb_color").count(), 0);
    EXPECT_EQ(textEditor.findChild<QWidget*>("tb_edit"), nullptr);
    EXPECT_TRUE(child<ClickableEdit>(textEditor, "edt_content").toPlainText().isEmpty());

    EditAnimateDlg animateEditor(nullptr);
    animateEditor.setPage(&text);
    animateEditor.readPageContent();
    EXPECT_TRUE(logged("readPageContent:error page type, expect 3, current 1"));

    EditRamTextDlg ramEditor(int(LedObjType::Stopwatch), nullptr);
    ramEditor.setPage(&counter);
    ramEditor.readPageContent();
    EXPECT_TRUE(logged("readPageContent:error page type, expect 50, current 51"));
    EXPECT_EQ(child<QComboBox>(ramEditor, "cmb_color").count(), 0);
    type(ramEditor, "edit_text", "lost");
    EXPECT_TRUE(counter.getFixedText().isEmpty());
}

TEST_F(EditorBase, FillingAnEditorNotifiesNobody)
{
    TestTree tree({128, 32}, 3, RkxxCard);
    auto& text = tree.addPage<LedTextPage>();
    text.setContent("<p>Sale</p>");
    auto& counter = tree.addPage<LedRamCounterPage>();
    counter.setFixedText("Visitors");
    save(tree.project);

    EditTextDlg textEditor(nullptr);
    EditRamTextDlg ramEditor(int(LedObjType::Counter), nullptr);
    const std::pair<EditDlg*, LedPage*> editors[] = {{&textEditor, &text}, {&ramEditor, &counter}};
    for (auto [editor, page] : editors) {
        // Connected too early on purpose: the protocol itself must stay silent.
        QSignalSpy changes(editor, &EditDlg::pageChanged);
        editor->setPage(page);
        editor->readPageContent();
        EXPECT_FALSE(changes.wait(3 * EditHelper::NotifyDelayMs)) << page->getName().toStdString();
    }
    EXPECT_EQ(counter.getFixedText(), "Visitors");
    EXPECT_FALSE(tree.project.isModified());
}

TEST_F(EditorBase, ColourListsShowTheStoredColour)
{
    struct Case
    {
        int colorType;
        quint16 card;
        QRgb stored;
        int current;
        QStringList items;
    };
    const QStringList rgb{"R", "G", "RG", "B", "RB", "GB", "RGB"};
    const Case cases[] = {
        {3, PlainCard, 0xFFFFFFFF, 6, rgb},
        {3, RkxxCard, 0xFFFFFFFF, 6, rgb + QStringList{"Cust"}},
        {3, RkxxCard, qRgb(10, 20, 30), 7, rgb + QStringList{"Cust"}},
        {3, PlainCard, qRgb(10, 20, 30), 0, rgb},
        {1, PlainCard, 0xFF0000FF, 0, {"R"}},
        {2, PlainCard, 0xFF00FF00, 1, {"R", "G", "RG"}},
    };
    for (const Case& c : cases) {
        TestTree tree({64, 32}, c.colorType, c.card);
        auto& page = tree.addPage<LedRamStopwatchPage>();
        page.setFixedText("Lap");
        page.setFixedTextColor(c.stored);
        EditRamTextDlg editor(int(LedObjType::Stopwatch), nullptr);
        editor.setPage(&page);
        editor.readPageContent();

        const auto& combo = child<QComboBox>(editor, "cmb_color");
        EXPECT_EQ(itemsOf(combo), c.items) << QColor(c.stored).name().toStdString();
        EXPECT_EQ(combo.currentIndex(), c.current) << QColor(c.stored).name().toStdString();
        if (c.current == 7) {
            EXPECT_EQ(swatchColor(combo, 7), QColor(c.stored));
        }
    }
}

TEST_F(EditorBase, TheCustomColourIsAskedForAndACancelChangesNothing)
{
    TestTree tree({64, 32}, 3, RkxxCard);
    auto& page = tree.addPage<LedRamStopwatchPage>();
    page.setFixedText("Lap");
    page.setFixedTextColor(OpaqueRed);
    EditRamTextDlg editor(int(LedObjType::Stopwatch), nullptr);
    editor.setPage(&page);
    editor.readPageContent();
    save(tree.project);
    QSignalSpy changes(&editor, &EditDlg::pageChanged);
    const auto& combo = child<QComboBox>(editor, "cmb_color");
    const QColor swatch = swatchColor(combo, 7);

    {
        ModalAnswers answers;
        answers.expect([](QDialog& dialog) { dialog.reject(); });
        choose(editor, "cmb_color", 7);
    }
    EXPECT_EQ(page.getFixedTextColor(), OpaqueRed);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(swatchColor(combo, 7), swatch);
    EXPECT_FALSE(tree.project.isModified());

    {
        ModalAnswers answers;
        answers.expect([](QDialog& dialog) {
            auto& colors = dynamic_cast<QColorDialog&>(dialog);
            colors.setCurrentColor(QColor(10, 20, 30));
            colors.accept();
        });
        choose(editor, "cmb_color", 7);
    }
    EXPECT_EQ(page.getFixedTextColor(), qRgb(10, 20, 30));
    EXPECT_EQ(swatchColor(combo, 7), QColor(10, 20, 30));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 1);

    choose(editor, "cmb_color", 2);
    EXPECT_EQ(page.getFixedTextColor(), rgbFromMask(3));
}

TEST_F(EditorBase, TheCustomFontEntryOpensTheFontPicker)
{
    TestTree tree;
    auto& page = tree.addPage<LedRamCounterPage>();
    page.setCardFont({2, {"Liberation Sans", 14, QFont::Normal, false}});
    CardFontEditor editor;
    editor.setPage(&page);
    editor.readPageContent();
    QSignalSpy changes(&editor, &EditDlg::pageChanged);

    EXPECT_EQ(itemsOf(*editor.combo),
              (QStringList{"Tiny", "Little", "Small", "Medium", "Large", "Cust:Liberation Sans,14"}));
    EXPECT_EQ(editor.combo->currentIndex(), 2);

    {
        ModalAnswers answers;
        answers.expect([](QDialog& dialog) { dialog.reject(); });
        choose(editor, "cmb_size", 5);
    }
    EXPECT_EQ(editor.combo->currentIndex(), 2);
    EXPECT_EQ(page.getFontSize(), 2);
    EXPECT_EQ(changes.count(), 0);

    {
        ModalAnswers answers;
        answers.expect([](QDialog& dialog) { acceptFont(dialog, "20"); });
        choose(editor, "cmb_size", 5);
    }
    EXPECT_EQ(page.getFontSize(), 5);
    EXPECT_EQ(page.getCustomFontName(), "Liberation Sans");
    EXPECT_EQ(page.getCustomFontPointSize(), 20);
    EXPECT_EQ(editor.combo->itemText(5), "Cust:Liberation Sans,20");
    EXPECT_EQ(editor.combo->currentIndex(), 5);

    choose(editor, "cmb_size", 4);
    EXPECT_EQ(page.getFontSize(), 4);
    EXPECT_EQ(page.getCustomFontPointSize(), 20);
    EXPECT_EQ(changes.count(), 2);
}
