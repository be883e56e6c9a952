// The editors of this folder in the property panel: at the widths that the panel gives them, in every skin,
// no text is cut off.

#include "app/StyleSheet.h"
#include "app/WndHelper.h"
#include "editors/AnimateDlg.h"
#include "editors/BorderDlg.h"
#include "editors/EditImageDlg.h"
#include "editors/EditVideoDlg.h"
#include "pages/animate/LedAnimatePage.h"
#include "pages/media/LedImagePage.h"
#include "pages/media/LedVideoPage.h"
#include "support/Shell.h"
#include "support/TestTree.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int Skins = 4;

/// Every visible control shows its whole text and lies inside the group box.
void expectNothingClipped(QGroupBox& group, const QString& what)
{
    for (QWidget* widget : group.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&group))
            continue;
        const bool showsText = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)
                               || qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget);
        if (!showsText)
            continue;
        const QString name = what + ' ' + widget->objectName();
        // Names that the panel has no room for are shortened by design.
        if (widget->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored) {
            EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << qPrintable(name);
        }
        EXPECT_GE(widget->height(), widget->minimumSizeHint().height()) << qPrintable(name);
        const QRect place(widget->mapTo(&group, QPoint()), widget->size());
        EXPECT_TRUE(group.rect().contains(place)) << qPrintable(name);
    }
}

struct Case
{
    const char* name;
    int widthInLines;
    std::function<EditDlg*(TestTree&)> make;
};

EditDlg* opened(EditDlg* editor, LedPage& page)
{
    editor->setPage(&page);
    editor->readPageContent();
    return editor;
}

/// Shows \a editor as the panel does, in a group of the given width.
void showInGroup(QGroupBox& group, EditDlg* editor, int widthInLines)
{
    auto* layout = new QVBoxLayout(&group);
    layout->setContentsMargins({});
    layout->addWidget(editor);
    group.setFixedWidth(widthInLines * getLineHeight());
    group.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
}

EditDlg* fullColourImageEditor(TestTree& tree)
{
    tree.screen.cardCode = RkxxCard;
    return opened(new EditImageDlg(nullptr), tree.addPage<LedImagePage>());
}

} // namespace

TEST(EditorLayouts, FitThePanelInEverySkin)
{
    const Shell shell;
    const Case cases[] = {
        {"animate", 11,
         [](TestTree& tree) {
             auto& page = tree.addPage<LedAnimatePage>();
             page.setActionName("16");
             auto* editor = new AnimateDlg(nullptr);
             opened(editor, page);
             // A tinted picture shows every row.
             editor->findChild<QWidget*>("cmb_bk_color")->show();
             return editor;
         }},
        {"border", 11,
         [](TestTree& tree) { return opened(new BorderDlg(nullptr), tree.addPage<LedImagePage>()); }},
        {"image", 11,
         [](TestTree& tree) { return opened(new EditImageDlg(nullptr), tree.addPage<LedImagePage>()); }},
        {"image", 15,
         [](TestTree& tree) { return opened(new EditImageDlg(nullptr), tree.addPage<LedImagePage>()); }},
        {"full-colour image", 11, fullColourImageEditor},
        {"full-colour image", 15, fullColourImageEditor},
        {"video", 8,
         [](TestTree& tree) { return opened(new EditVideoDlg(nullptr), tree.addPage<LedVideoPage>()); }},
    };
    for (int skin = 1; skin <= Skins; ++skin) {
        loadStyleSheet(skin);
        for (const Case& test : cases) {
            TestTree tree({64, 32}, 2);
            // A panel of its own each time: Qt may still know a window that is gone by the place it had.
            const auto panel = std::make_unique<QGroupBox>("Options");
            QGroupBox& group = *panel;
            showInGroup(group, test.make(tree), test.widthInLines);
            const QString what =
                QString("%1 at %2 lines in skin %3").arg(test.name).arg(test.widthInLines).arg(skin);
            expectNothingClipped(group, what);
            // Pictures to look at, in the folder that the variable names.
            if (const QString shots = qEnvironmentVariable("EDITOR_SHOTS"); !shots.isEmpty())
                group.grab().save(
                    QString("%1/%2-%3-%4.png").arg(shots, test.name).arg(test.widthInLines).arg(skin));
        }
    }
}

TEST(EditorLayouts, TheRotationOfAFullColourImageTakesTheWholeRowBesideItsLabel)
{
    const Shell shell;
    for (const int widthInLines : {11, 15}) {
        TestTree tree({64, 32}, 3);
        QGroupBox group("Options");
        EditDlg* editor = fullColourImageEditor(tree);
        showInGroup(group, editor, widthInLines);
        // The speed row's two lists span the field column, from the labels' edge to the editor's.
        const QRect rotation = editor->findChild<QWidget*>("cmb_rotate")->geometry();
        const QRect speedType = editor->findChild<QWidget*>("cmb_speed_type")->geometry();
        const QRect speed = editor->findChild<QWidget*>("cmb_speed")->geometry();
        EXPECT_EQ(rotation.left(), speedType.left()) << widthInLines;
        EXPECT_EQ(rotation.right(), speed.right()) << widthInLines;
        EXPECT_EQ(rotation.right(),
                  editor->contentsRect().right() - editor->layout()->contentsMargins().right())
            << widthInLines;
    }
}
