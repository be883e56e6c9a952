// The property panel at the main window's usual sizes: every editor shows its controls whole, in every
// language of the language menu. A language a test, so that no one of them takes long on a busy machine.

#include "app/Language.h"
#include "mainwin/MainWindow.h"
#include "mainwin/PageAdds.h"
#include "model/LedGroup.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "pages/text/LedTextPage.h"
#include "screen/LedScreen.h"
#include "support/Shell.h"
#include "support/Ui.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

/// Gives the program another font for the life of a test.
class AppFont
{
public:
    explicit AppFont(const QFont& font)
        : m_saved(QApplication::font())
    {
        QApplication::setFont(font);
    }
    ~AppFont() { QApplication::setFont(m_saved); }
    Q_DISABLE_COPY_MOVE(AppFont)

private:
    QFont m_saved;
};

/// Is given the code of a language of the language menu.
class PanelFit : public testing::TestWithParam<QString>
{
protected:
    /// The shell measures the \a font that the program shows its texts in.
    explicit PanelFit(const QFont& font = QApplication::font())
        : appFont(font)
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    /// Opens the sample and switches the program to the language of the test.
    void openSampleInTheLanguage()
    {
        openSample();
        child<QAction>(window, GetParam()).trigger();
    }

    /// A full-colour screen of a card that draws album pages, which gives the editors their longest lists.
    void openSample()
    {
        LedProject project;
        auto& group = *project.appendChild(std::make_unique<LedGroup>());
        auto& screen = *group.appendChild(std::make_unique<LedScreen>());
        screen.setName("A");
        screen.setSize({128, 32});
        screen.setCardClass(CardClass::Rkxx);
        screen.setColorType(3);
        auto& program = *screen.appendChild(std::make_unique<LedProgram>());
        program.setName("P1");
        const QString path = folder.filePath("sample.vexaprj");
        ASSERT_TRUE(project.saveToFile(path));
        ASSERT_TRUE(window.openProject(path));
    }

    QTreeWidget& tree() const { return *window.findChild<QTreeWidget*>(); }

    /// Shows the panel of the screen, the program, a window and a page of each kind in turn, and lets
    /// \a check look at each, once the layouts have settled.
    void showEveryPanel(const std::function<void(const QString& what)>& check)
    {
        auto settled = [&](const QString& what) {
            // The row asks for room, then the panel, then the splitter: each a pass of the loop.
            for (int pass = 0; pass < 5; ++pass)
                QApplication::processEvents();
            check(what);
        };
        clickItem("A");
        settled("screen");
        clickItem("P1");
        settled("program");
        window.at_add_window();
        settled("window");
        for (const auto& [what, add] : pageAdds()) {
            clickItem("P1");
            (window.*add)();
            settled(what);
        }
        // Start again with an empty program.
        openSample();
    }

    QScrollArea& panelArea() const { return child<QScrollArea>(window, "scroll_panel"); }

    void clickItem(const QString& name)
    {
        for (QTreeWidgetItemIterator it(&tree()); *it; ++it) {
            if ((*it)->text(0).section('(', 0, 0) == name) {
                tree().scrollToItem(*it);
                QTest::mouseClick(tree().viewport(), Qt::LeftButton, {}, tree().visualItemRect(*it).center());
                return;
            }
        }
        FAIL() << "no item " << qPrintable(name);
    }

    /// Whatever the panel shows that is cut off: a control narrower or lower than it can be, one that lies
    /// partly outside the widgets that hold it, or a row of editors higher than the area that shows it.
    QStringList clipped() const
    {
        QStringList found;
        QScrollArea& area = panelArea();
        QWidget& row = *area.widget();
        if (row.height() > area.viewport()->height())
            found << QString("row higher than the panel %1>%2")
                         .arg(row.height())
                         .arg(area.viewport()->height());
        for (QWidget* widget : row.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&row) || isPartOfAControl(*widget))
                continue;
            const int least = leastWidth(*widget);
            if (least < 0)
                continue;
            const QString name =
                QString("%1 %2").arg(widget->metaObject()->className(), widget->objectName());
            if (widget->width() < least)
                found << QString("%1 narrow %2<%3").arg(name).arg(widget->width()).arg(least);
            if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !showsItsChoice(*combo))
                found << QString("%1 cuts off \"%2\"").arg(name, combo->currentText());
            if (widget->height() < widget->minimumSizeHint().height())
                found << QString("%1 low %2<%3")
                             .arg(name)
                             .arg(widget->height())
                             .arg(widget->minimumSizeHint().height());
            for (QWidget* up = widget; up != &row; up = up->parentWidget()) {
                const QRect place(widget->mapTo(up->parentWidget(), QPoint()), widget->size());
                if (!up->parentWidget()->rect().contains(place)) {
                    found << QString("%1 outside %2").arg(name, up->parentWidget()->objectName());
                    break;
                }
            }
        }
        return found;
    }

    /// Whether the entry that a list shows fits in the field where it is drawn.
    static bool showsItsChoice(const QComboBox& combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        option.currentText = combo.currentText();
        option.currentIcon = combo.itemIcon(combo.currentIndex());
        option.iconSize = combo.iconSize();
        const QRect field =
            combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
        int need = combo.fontMetrics().horizontalAdvance(combo.currentText());
        if (!option.currentIcon.isNull())
            need += combo.iconSize().width() + IconGap;
        return need <= field.width();
    }

    /// The room between the swatch of an entry and its text.
    static constexpr int IconGap = 4;

    /// The line edit of a combo box or a spin box is that control's business.
    static bool isPartOfAControl(const QWidget& widget)
    {
        for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget()) {
            if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up))
                return true;
        }
        return false;
    }

    /// The width in which a control shows all it has to show, or -1 for a widget that is no control. A list
    /// of fonts needs to show the one chosen, a text field its text, any other control all of its entries.
    static int leastWidth(const QWidget& widget)
    {
        if (auto* edit = qobject_cast<const QLineEdit*>(&widget))
            return textFieldWidth(*edit);
        if (auto* fonts = qobject_cast<const QFontComboBox*>(&widget)) {
            QStyleOptionComboBox option;
            option.initFrom(fonts);
            option.editable = fonts->isEditable();
            const QSize text(fonts->fontMetrics().horizontalAdvance(fonts->currentText()),
                             fonts->fontMetrics().height());
            return fonts->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, fonts).width();
        }
        const bool control =
            qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget)
            || qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget);
        if (!control)
            return -1;
        // Names that the panel has no room for are shortened by design.
        if (widget.sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
            return 0;
        return widget.minimumSizeHint().width();
    }

    AppFont appFont;
    Shell shell;
    QTemporaryDir folder;
    MainWindow window;
};

/// With the font that a program gets on a desktop that names none, as on the display of the end-to-end tests.
class PanelFitOnAPlainDesktop : public PanelFit
{
protected:
    PanelFitOnAPlainDesktop()
        : PanelFit(QFont("Sans Serif", 9))
    {
    }
};

} // namespace

TEST_P(PanelFit, EveryEditorShowsItsControlsWholeAtTheUsualWindowSizes)
{
    openSampleInTheLanguage();
    const QString& language = GetParam();
    // Pictures to look at, in the folder that the variable names.
    const QString shots = qEnvironmentVariable("PANEL_SHOTS");
    for (const QSize size : {QSize(1080, 720), QSize(1366, 768), QSize(1080, 648)}) {
        window.resize(size);
        showEveryPanel([&](const QString& what) {
            const QString where =
                QString("%1 %2x%3 %4").arg(language).arg(size.width()).arg(size.height()).arg(what);
            const QStringList cut = clipped();
            EXPECT_TRUE(cut.isEmpty()) << qPrintable(where) << "\n " << qPrintable(cut.join("\n "));
            if (!shots.isEmpty())
                window.grab().save(QString("%1/panel-%2-%3x%4-%5.png")
                                       .arg(shots)
                                       .arg(language)
                                       .arg(size.width())
                                       .arg(size.height())
                                       .arg(what));
        });
    }
}

TEST_P(PanelFitOnAPlainDesktop, EveryEditorShowsWholeWithoutScrollingInAWindowOfTheDefaultSize)
{
    openSampleInTheLanguage();
    // As the window opens on the display of the end-to-end tests.
    window.resize(MainWindow::openingSize({1440, 900}));
    showEveryPanel([&](const QString& what) {
        const QString where = QString("%1 %2").arg(GetParam(), what);
        const QStringList cut = clipped();
        EXPECT_TRUE(cut.isEmpty()) << qPrintable(where) << "\n " << qPrintable(cut.join("\n "));
        const QScrollArea& area = panelArea();
        EXPECT_EQ(area.horizontalScrollBar()->maximum(), 0)
            << qPrintable(where) << ": the panel scrolls sideways, its row is "
            << area.widget()->minimumSizeHint().width() << " wide";
    });
}

namespace {

std::vector<QString> languageCodes()
{
    std::vector<QString> codes;
    for (const Language& language : languageList())
        codes.push_back(language.code);
    return codes;
}

/// A test name may hold letters, digits and underscores only.
std::string testName(const testing::TestParamInfo<QString>& info)
{
    return QString(info.param).replace('-', '_').toStdString();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Languages, PanelFit, testing::ValuesIn(languageCodes()), testName);
INSTANTIATE_TEST_SUITE_P(Languages, PanelFitOnAPlainDesktop, testing::ValuesIn(languageCodes()), testName);
