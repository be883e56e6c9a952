// The editor of temperature and humidity pages.

#include "app/AppSettings.h"
#include "app/Language.h"
#include "app/StyleSheet.h"
#include "editors/EditTempDlg.h"
#include "model/LibConfig.h"
#include "pages/live/LedTemperPage.h"
#include "support/Shell.h"
#include "support/TestTree.h"
#include "support/Ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TempEditor : public ShellTest
{
protected:
    void open()
    {
        m_editor.setPage(&m_temper);
        m_editor.readPageContent();
    }

    QComboBox& list(const char* name) { return child<QComboBox>(m_editor, name); }
    bool enabled(const char* name) { return child<QWidget>(m_editor, name).isEnabled(); }

    TestTree m_tree{{128, 32}, 2};
    LedTemperPage& m_temper = m_tree.addPage<LedTemperPage>();
    EditTempDlg m_editor{nullptr};
};

} // namespace

TEST_F(TempEditor, TheSensorDecidesWhetherHumidityCanBeShown)
{
    m_temper.setSensor(LedTemperPage::TemperatureAndHumidity);
    m_temper.setHumidityEnabled(true);
    open();
    EXPECT_TRUE(enabled("chk_humi"));
    EXPECT_TRUE(enabled("edit_humi"));

    choose(m_editor, "cmb_senser", 0);
    EXPECT_EQ(m_temper.getSensor(), 0);
    EXPECT_FALSE(m_temper.isHumidityEnabled());
    EXPECT_FALSE(child<QCheckBox>(m_editor, "chk_humi").isChecked());
    for (const char* name : {"chk_humi", "cmb_humi_adjust", "edit_humi", "cmb_humi_color", "edit_humi_unit",
                             "cmb_humi_text_color"})
        EXPECT_FALSE(enabled(name)) << name;

    choose(m_editor, "cmb_senser", 1);
    EXPECT_TRUE(enabled("chk_humi"));
    EXPECT_TRUE(enabled("edit_humi_unit"));
    EXPECT_FALSE(m_temper.isHumidityEnabled());

    click(m_editor, "chk_temp");
    EXPECT_FALSE(m_temper.isTemperatureEnabled());
    EXPECT_FALSE(enabled("edit_temp"));
}

TEST_F(TempEditor, CorrectionsAreForTheCardAlone)
{
    const struct
    {
        double stored;
        const char* shown;
    } temperatures[] = {{-2.5, "-2.5"}, {0.7, "+0.5"}, {-0.7, "-0.5"}, {0, "0"}, {5.0, ""}};
    for (const auto& c : temperatures) {
        m_temper.setTemperatureAdd(c.stored);
        EditTempDlg editor(nullptr);
        editor.setPage(&m_temper);
        editor.readPageContent();
        EXPECT_EQ(child<QComboBox>(editor, "cmb_temp_adjust").currentText(), c.shown) << c.stored;
    }

    m_temper.setHumidityAdd(3);
    m_temper.setTemperatureEnabled(true);
    m_temper.setSensor(LedTemperPage::TemperatureAndHumidity);
    m_temper.setHumidityEnabled(true);
    open();
    EXPECT_EQ(list("cmb_humi_adjust").currentText(), "+3.0");
    QSignalSpy changes(&m_editor, &EditDlg::pageChanged);
    choose(m_editor, "cmb_temp_adjust", list("cmb_temp_adjust").findText("+1.0"));
    EXPECT_EQ(m_temper.getTemperatureAdd(), 1.0);
    choose(m_editor, "cmb_humi_adjust", 0);
    EXPECT_EQ(m_temper.getHumidityAdd(), -7);
    click(m_editor, "chk_align");
    EXPECT_EQ(m_temper.isZeroAhead(), false);
    ASSERT_EQ(changes.count(), 3);
    for (const QList<QVariant>& change : changes)
        EXPECT_EQ(change.at(0).toInt(), EditDlg::PropertyOnly);
}

TEST_F(TempEditor, TheSymbolFollowsTheUnit)
{
    m_temper.setTemperatureSymbol("℃");
    open();
    choose(m_editor, "cmb_unit", 1);
    EXPECT_EQ(m_temper.getUnit(), 1);
    EXPECT_EQ(m_temper.getTemperatureSymbol(), "℉");
    EXPECT_EQ(child<QLineEdit>(m_editor, "edit_temp_unit").text(), "℉");
    choose(m_editor, "cmb_unit", 0);
    EXPECT_EQ(m_temper.getTemperatureSymbol(), "℃");

    type(m_editor, "edit_temp_unit", "C");
    choose(m_editor, "cmb_unit", 1);
    EXPECT_EQ(m_temper.getTemperatureSymbol(), "C");
}

TEST_F(TempEditor, TextsAndStylesAreWritten)
{
    m_temper.setSensor(LedTemperPage::TemperatureAndHumidity);
    m_temper.setTemperatureEnabled(true);
    m_temper.setHumidityEnabled(true);
    open();
    QSignalSpy changes(&m_editor, &EditDlg::pageChanged);
    type(m_editor, "edit_temp", "In");
    type(m_editor, "edit_humi", "Rh");
    type(m_editor, "edit_humi_unit", "%");
    choose(m_editor, "cmb_temp_color", 1);
    choose(m_editor, "cmb_temp_text_color", 2);
    choose(m_editor, "cmb_humi_color", 2);
    choose(m_editor, "cmb_humi_text_color", 1);
    click(m_editor, "rb_single");
    click(m_editor, "chk_plus");
    choose(m_editor, "cmb_font_size", list("cmb_font_size").findText("20"));
    choose(m_editor, "cmb_font", list("cmb_font").findText("Liberation Mono"));

    EXPECT_EQ(m_temper.getTemperatureFixedText(), "In");
    EXPECT_EQ(m_temper.getHumidityFixedText(), "Rh");
    EXPECT_EQ(m_temper.getHumiditySymbol(), "%");
    EXPECT_EQ(m_temper.getTemperatureNumColor(), rgbFromMask(2));
    EXPECT_EQ(m_temper.getTemperatureTextColor(), rgbFromMask(3));
    EXPECT_EQ(m_temper.getHumidityNumColor(), rgbFromMask(3));
    EXPECT_EQ(m_temper.getHumidityTextColor(), rgbFromMask(2));
    EXPECT_TRUE(m_temper.isSingleLine());
    EXPECT_FALSE(m_temper.isSymbolPlus());
    EXPECT_EQ(m_temper.getTextSize(), 20);
    EXPECT_EQ(m_temper.getTextFont(), "Liberation Mono");
    for (const QList<QVariant>& change : changes)
        EXPECT_EQ(change.at(0).toInt(), EditDlg::FramesChanged);
    EXPECT_GE(changes.count(), 12);
}

TEST_F(TempEditor, ABuiltInDigitSizeSizesTheTextsToo)
{
    m_temper.setTextSize(12);
    open();
    choose(m_editor, "cmb_digital_size", 3);
    EXPECT_EQ(m_temper.getNumSize(), 3);
    EXPECT_EQ(m_temper.getTextSize(), 24);
    EXPECT_EQ(list("cmb_font_size").currentText(), "24") << "the list shows what the page holds";
}

TEST_F(TempEditor, OffersItsOwnTextSizesAndTheQuotedPlusSign)
{
    open();
    EXPECT_EQ(itemsOf(list("cmb_font_size")),
              QString("8|9|10|11|12|14|16|18|20|22|24|26|28|30|32").split('|'));
    EXPECT_EQ(child<QCheckBox>(m_editor, "chk_plus").text(), "\"+\"");
}

/// The editor at the least width that the property panel gives it, whatever the window's size.
void showAtLeastWidth(EditTempDlg& editor)
{
    editor.resize(editor.minimumSizeHint());
    editor.show();
    QApplication::processEvents();
}

TEST_F(TempEditor, TheTextsShowWholeHoweverNarrowThePanelIs)
{
    const char* const fields[] = {"edit_temp", "edit_humi", "edit_temp_unit", "edit_humi_unit"};
    const auto restore = qScopeGuard([] { loadStyleSheet(getSkin()); });
    for (const Language& language : languageList()) {
        Shell::configure("App/lang", language.code);
        loadTranslators(language.code);
        setLibLanguage(language.code);
        for (int skin = 1; skin <= 4; ++skin) {
            loadStyleSheet(skin);
            TestTree tree{{128, 32}, 2};
            LedTemperPage& temper = tree.addPage<LedTemperPage>();
            temper.setSensor(LedTemperPage::TemperatureAndHumidity);
            EditTempDlg editor(nullptr);
            editor.setPage(&temper);
            editor.readPageContent();
            showAtLeastWidth(editor);
            for (const char* name : fields) {
                const QLineEdit& field = child<QLineEdit>(editor, name);
                EXPECT_GE(field.width(), textFieldWidth(field))
                    << qPrintable(language.code) << " skin " << skin << " " << name << " "
                    << qPrintable(field.text());
            }
        }
    }

    m_temper.setSensor(LedTemperPage::TemperatureAndHumidity);
    m_temper.setHumidityEnabled(true);
    open();
    for (const char* name : fields)
        type(m_editor, name, "Outside, shaded");
    showAtLeastWidth(m_editor);
    for (const char* name : fields) {
        const QLineEdit& field = child<QLineEdit>(m_editor, name);
        EXPECT_GE(field.width(), textFieldWidth(field)) << name;
    }
}
