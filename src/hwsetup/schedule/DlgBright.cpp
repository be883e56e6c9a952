#include "hwsetup/schedule/DlgBright.h"

#include "app/Str.h"
#include "app/WndHelper.h"
#include "screen/LedScreen.h"
#include "ui_DlgBright.h"
#include "widgets/CommandResult.h"
#include "widgets/MessageBoxes.h"
#include "widgets/OptionLists.h"
#include "widgets/TopBar.h"
#include "widgets/UiHelpers.h"

#include <QGuiApplication>

namespace {

enum Page { ManualPage, TimingPage, AutoPage };

/// The sensor's sensitivity is stored as the offset's index plus this.
constexpr int SensitivityBase = 6;

/// A card may report any byte: show the nearest entry rather than none, which OK would store as a level.
void showEntry(QComboBox* combo, int index)
{
    combo->setCurrentIndex(qBound(0, index, combo->count() - 1));
}

} // namespace

DlgBright::DlgBright(LedScreen* screen, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgBright>())
    , m_screen(screen)
{
    m_ui->setupUi(this);
    m_rowChecks = {m_ui->chk_sel0, m_ui->chk_sel1, m_ui->chk_sel2, m_ui->chk_sel3};
    m_rowTimes = {m_ui->time0, m_ui->time1, m_ui->time2, m_ui->time3};
    m_rowLevels = {m_ui->cmb_value0, m_ui->cmb_value1, m_ui->cmb_value2, m_ui->cmb_value3};

    m_ui->rb_manual->setText(str::tr("Manual"));
    m_ui->rb_timing->setText(str::tr("Timing"));
    m_ui->lb_time->setText(str::tr("Time"));
    m_ui->lb_lev1->setText(str::tr("Level") + ':');
    m_ui->lb_level->setText(str::tr("Level"));
    m_ui->btn_read->setText(str::tr("Read Back"));
    for (QPushButton* ok : {m_ui->btn_manual, m_ui->btn_timing, m_ui->btn_auto}) {
        ok->setText(str::tr("OK"));
        ok->setIcon(uiIcon("ok"));
        ok->setIconSize(getIconSize());
    }

    const int spacing = getLineHeight() / 2;
    m_ui->fl->setSpacing(spacing);
    m_ui->gl->setSpacing(spacing);
    m_ui->fl_auto->setSpacing(spacing);
    m_ui->hl_bottom->setContentsMargins(spacing, spacing, spacing, spacing);

    setDialogTitle(this, m_ui->h_top, str::tr("Brightness"));
    // Only the radio buttons switch the pages.
    m_ui->tab->tabBar()->hide();

    fillBrightnessCombo(m_ui->cmb_manual_value);
    for (QComboBox* level : m_rowLevels)
        fillBrightnessCombo(level);
    fillOffsetCombo(m_ui->cmb_auto_value);

    if (m_screen) {
        showScreen();
    } else {
        m_ui->btn_read->hide();
        m_ui->lb_current->hide();
    }
}

DlgBright::~DlgBright() = default;

void DlgBright::showScreen()
{
    updateCurrentLabel();
    showEntry(m_ui->cmb_manual_value, m_screen->getBrightValue());

    switch (m_screen->getBrightMode()) {
    case BrightTiming:
        m_ui->rb_timing->setChecked(true);
        m_ui->tab->setCurrentIndex(TimingPage);
        break;
    case BrightAuto:
        m_ui->rb_auto->setChecked(true);
        m_ui->tab->setCurrentIndex(AutoPage);
        break;
    default:
        m_ui->rb_manual->setChecked(true);
        m_ui->tab->setCurrentIndex(ManualPage);
        break;
    }

    for (int row = 0; row < RowCount; ++row) {
        const bool inUse = writeTimingTime(m_rowTimes[row], m_screen->getBrightItemStart(row), 0);
        m_rowChecks[row]->setChecked(inUse);
        showEntry(m_rowLevels[row], m_screen->getBrightItemValue(row));
        enableRow(inUse, row);
    }
    showEntry(m_ui->cmb_auto_value, m_screen->getBrightItemValue(0) - SensitivityBase);

    for (TouchTimeEdit* time : m_rowTimes)
        time->setTitle(m_ui->lb_time->text());
    for (TouchCombo* level : m_rowLevels)
        level->setTitle(m_ui->lb_level->text());
    m_ui->cmb_manual_value->setTitle(m_ui->lb_lev1->text());
    m_ui->cmb_auto_value->setTitle(m_ui->lb_deli->text());

    if (!m_screen->hasClock()) {
        for (QWidget* timed : QWidgetList{m_ui->rb_timing, m_ui->rb_auto, m_ui->tab_timing, m_ui->tab_auto})
            timed->hide();
        m_ui->rb_manual->setChecked(true);
        m_ui->tab->setCurrentIndex(ManualPage);
    }
}

void DlgBright::on_rb_manual_clicked()
{
    m_ui->tab->setCurrentIndex(ManualPage);
}

void DlgBright::on_rb_timing_clicked()
{
    m_ui->tab->setCurrentIndex(TimingPage);
}

void DlgBright::on_rb_auto_clicked()
{
    m_ui->tab->setCurrentIndex(AutoPage);
}

void DlgBright::on_btn_manual_clicked()
{
    if (!m_screen) {
        accept();
        return;
    }
    m_screen->setBrightManual(m_ui->cmb_manual_value->currentIndex());
    sendBrightness();
}

void DlgBright::on_btn_timing_clicked()
{
    if (!m_screen) {
        accept();
        return;
    }
    for (int row = 0; row < RowCount; ++row) {
        // An unused row carries the flag in both its start and its end.
        const quint16 minute = readTimingTime(m_rowTimes[row], m_rowChecks[row]->isChecked(), 0);
        m_screen->setBrightItemStart(row, minute);
        m_screen->setBrightItemEnd(row, minute);
        m_screen->setBrightItemValue(row, m_rowLevels[row]->currentIndex());
    }
    m_screen->setBrightMode(BrightTiming);
    sendBrightness();
}

void DlgBright::on_btn_auto_clicked()
{
    if (!m_screen) {
        accept();
        return;
    }
    m_screen->setBrightAuto(m_ui->cmb_auto_value->currentIndex() + SensitivityBase);
    sendBrightness();
}

void DlgBright::sendBrightness()
{
    runCommand(
        *m_screen, this,
        [this] {
            if (!m_screen->cmdUpdateParam(BrightnessGroup))
                return false;
            // What the card shows now. Should this read fail, the stored level stays and the send still
            // succeeded.
            m_screen->cmdReadPanelCfg(BrightnessGroup);
            updateCurrentLabel();
            return true;
        },
        str::tr("Brightness"));
}

void DlgBright::on_btn_read_clicked()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = m_screen->cmdReadPanelCfg(BrightnessGroup);
    QGuiApplication::restoreOverrideCursor();
    updateCurrentLabel();
    if (!ok)
        messageBox(false, this, str::tr("Read Back"),
                   str::tr("Read failed:%1").arg(m_screen->getErrorText()));
}

void DlgBright::updateCurrentLabel()
{
    m_ui->lb_current->setText(str::tr("Current brightness is: %1").arg(m_screen->getBrightValue()));
}

void DlgBright::enableRow(bool enabled, int row)
{
    m_rowTimes[row]->setEnabled(enabled);
    m_rowLevels[row]->setEnabled(enabled);
    if (enabled)
        m_ui->btn_timing->setEnabled(true);
}

void DlgBright::on_chk_sel0_clicked(bool checked)
{
    enableRow(checked, 0);
}

void DlgBright::on_chk_sel1_clicked(bool checked)
{
    enableRow(checked, 1);
}

void DlgBright::on_chk_sel2_clicked(bool checked)
{
    enableRow(checked, 2);
}

void DlgBright::on_chk_sel3_clicked(bool checked)
{
    enableRow(checked, 3);
}
