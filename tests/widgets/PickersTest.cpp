#include "app/AppSettings.h"
#include "app/WndHelper.h"
#include "support/BuildSwitches.h"
#include "support/Printers.h"
#include "support/Ui.h"
#include "widgets/pickers/DlgCustomColor.h"
#include "widgets/pickers/DlgCustomFont.h"
#include "widgets/pickers/MobileCustomFont.h"
#include "widgets/pickers/SetupTextColorDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void answer(QDialog& dialog, QDialogButtonBox::StandardButton button)
{
    click(*child<QDialogButtonBox>(dialog, "buttonBox").button(button));
}

std::optional<CustomFont> pick(const CustomFont& font, std::function<void(QDialog&)> operate)
{
    ModalAnswers answers;
    answers.expect(std::move(operate));
    return pickCustomFont(nullptr, font);
}

} // namespace

TEST(ColorPicker, FieldsAndSlidersFollowEachOther)
{
    DlgCustomColor dialog(QColor(10, 20, 30), nullptr);
    EXPECT_EQ(dialog.color(), QColor(10, 20, 30));

    child<QSlider>(dialog, "slider_red").setValue(77);
    type(dialog, "edit_green", "-300");
    type(dialog, "edit_blue", "");
    EXPECT_EQ(child<QLineEdit>(dialog, "edit_red").text(), "77");
    EXPECT_EQ(child<QLineEdit>(dialog, "edit_green").text(), "255");
    EXPECT_EQ(dialog.color(), QColor(77, 255, 0));
}

TEST(ColorPickers, TakeTheirTitlesFromTheFormButTheTextColoursOnTheDesktop)
{
    for (const bool touch : {false, true}) {
        std::optional<TouchBuild> build;
        if (touch)
            build.emplace();
        const DlgCustomColor custom(Qt::red, nullptr);
        EXPECT_EQ(custom.windowTitle(), "Dialog") << touch;
        const SetupTextColorDlg textColors(nullptr, 8);
        EXPECT_EQ(textColors.windowTitle(), touch ? "Dialog" : "Setup");
    }
}

TEST(TextColors, AreStoredOnOkOnly)
{
    const TextColors before = getTextColors();
    for (const bool ok : {false, true}) {
        SetupTextColorDlg dialog(nullptr, 7);
        click(dialog, "ckb_3");
        choose(dialog, "cmb_color_1", 3);
        answer(dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        EXPECT_EQ(getTextColorState(), ok ? 123 : 127);
        EXPECT_EQ(QColor(getTextColors()[0]), QColor(ok ? Qt::blue : Qt::red));
        EXPECT_EQ(QColor(getTextColors()[5]), QColor(Qt::cyan));
    }
    setTextColorState(127);
    setTextColors(before);
}

TEST(FontPickers, GiveBackWhatTheyShowWhichIsTwelveForASizeTheyDoNotOffer)
{
    const struct
    {
        int given;
        int shown;
    } cases[] = {{20, 20}, {15, 12}};
    for (const bool touch : {false, true}) {
        std::optional<TouchBuild> build;
        if (touch)
            build.emplace();
        WndHelper::initWnd();
        for (const auto& c : cases) {
            const CustomFont font{"SimSun", c.given, QFont::Bold, true};
            CustomFont expected = font;
            expected.pointSize = c.shown;
            const QString shown = QString::number(c.shown);
            EXPECT_EQ(pick(font,
                           [&](QDialog& dialog) {
                               if (touch) {
                                   EXPECT_EQ(child<QComboBox>(dialog, "cmb_size").currentText(), shown);
                                   click(dialog, "btn_ok");
                                   return;
                               }
                               EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
                               EXPECT_EQ(child<QLineEdit>(dialog, "edit_size").text(), shown);
                               const auto selected = child<QListWidget>(dialog, "list_size").selectedItems();
                               // The dialog is answered whatever the list shows.
                               EXPECT_EQ(selected.size(), 1);
                               if (!selected.isEmpty()) {
                                   EXPECT_EQ(selected[0]->text(), shown);
                               }
                               child(dialog, "list_size").setFocus(Qt::TabFocusReason);
                               answer(dialog, QDialogButtonBox::Ok);
                           }),
                      expected)
                << c.given << (touch ? " touch" : " desktop");
        }
    }
    const CustomFont font{"SimSun", 15, QFont::Bold, true};
    EXPECT_FALSE(pick(font, [](QDialog& dialog) { answer(dialog, QDialogButtonBox::Cancel); }));

    const TouchBuild touch;
    WndHelper::initWnd();
    EXPECT_EQ(pick(font,
                   [](QDialog& dialog) {
                       // The sample has two line heights, as the other rows have one each.
                       EXPECT_EQ(child<QLabel>(dialog, "lb_text").height(), 2 * getLineHeight());
                       choose(dialog, "cmb_style", 1);
                       choose(dialog, "cmb_size", 0);
                       click(dialog, "btn_ok");
                   }),
              (CustomFont{"SimSun", 8, QFont::Normal, true}));
}

TEST(FontPickers, TheSampleIsTwoLinesHighAndNoWiderThanTwentyHoweverWideTheDialog)
{
    WndHelper::initWnd();
    const int lh = getLineHeight();
    const CustomFont font{"SimSun", 12, QFont::Normal, false};
    DlgCustomFont desktop(font, nullptr);
    MobileCustomFont touch(font, nullptr);
    for (QDialog* dialog : {static_cast<QDialog*>(&desktop), static_cast<QDialog*>(&touch)}) {
        dialog->resize(40 * lh, dialog->height());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        const QLabel& sample = child<QLabel>(*dialog, "lb_text");
        EXPECT_EQ(sample.size(), QSize(20 * lh, 2 * lh)) << dialog->metaObject()->className();
        EXPECT_GT(dialog->width(), 30 * lh) << dialog->metaObject()->className();
    }
}

TEST(FontPickers, TheSizeIsTypedOrPicked)
{
    DlgCustomFont dialog({"Not Installed", 20, 63, false}, nullptr);
    EXPECT_EQ(dialog.chosenFont(), (CustomFont{"SimSun", 20, QFont::Normal, false}));

    const std::pair<QString, int> cases[] = {{"150", 150}, {"250", 200}, {"", 20}, {"0", 20}};
    for (const auto& [text, size] : cases) {
        type(dialog, "edit_size", text);
        EXPECT_EQ(dialog.chosenFont().pointSize, size) << text;
    }
    child<QListWidget>(dialog, "list_size").setCurrentRow(1);
    EXPECT_EQ(dialog.chosenFont().pointSize, 9);

    // No size at all stands for the one that the picker opened with, never for 0.
    DlgCustomFont unlisted({"SimSun", 15, QFont::Normal, false}, nullptr);
    type(unlisted, "edit_size", "");
    EXPECT_EQ(unlisted.chosenFont().pointSize, 12);
}
