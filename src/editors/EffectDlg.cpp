#include "editors/EffectDlg.h"

#include "app/AppSettings.h"
#include "app/Str.h"
#include "editors/PageControls.h"
#include "model/LedPage.h"
#include "ui_EffectDlg.h"
#include "widgets/OptionLists.h"

namespace {

constexpr int SlowestSpeed = 63;

} // namespace

EffectDlg::EffectDlg(QWidget* parent)
    : EditDlg(parent)
    , m_ui(std::make_unique<Ui::EffectDlg>())
{
    m_ui->setupUi(this);
    fillNumberCombo(m_ui->cmb_speed, 0, SlowestSpeed, str::tr("Fast"));

    m_ui->lb_action->setText(str::tr("Action") + ':');
    m_ui->lb_speed->setText(str::tr("Speed") + ':');
    m_ui->lb_hold->setText(str::tr("Hold") + ':');
    m_ui->lb_step->setText(str::tr("Step") + ':');
    setPopupTitle(m_ui->cmb_action, str::tr("Action"));
    setPopupTitle(m_ui->cmb_speed, str::tr("Speed"));

    const QString lang = getLang();
    const bool chinese = lang == "zh_chs" || lang == "zh_cht";
    m_ui->lb_clear->setText((chinese ? str::tr("Clear Panel") : str::tr("Clear")) + ':');

    // The card's clearing and step are not offered: pages keep the values of their file.
    m_ui->lb_clear->hide();
    m_ui->cmb_clear->hide();
    m_ui->lb_step->hide();
    m_ui->cmb_step->hide();
}

EffectDlg::~EffectDlg() = default;

void EffectDlg::readPageContent()
{
    if (!m_page) {
        logMissingPage();
        return;
    }

    fillEffectCombo(m_ui->cmb_action, false);
    // A number that the list does not reach leaves the box without a choice rather than showing another.
    m_ui->cmb_action->setCurrentIndex(static_cast<int>(m_page->getAction()));
    m_ui->cmb_speed->setCurrentIndex(m_page->getSpeed());
    m_ui->num_hold->setValue(m_page->getDelay());
    m_ready = true;
}

void EffectDlg::on_cmb_action_activated(int index)
{
    if (!m_ready)
        return;
    m_page->setAction(static_cast<PageAction>(index));
    emit pageChanged(FramesChanged);
}

void EffectDlg::on_cmb_speed_activated(int index)
{
    // The speeds are there from the start; without a page they have nothing to write into.
    if (!m_ready)
        return;
    m_page->setSpeed(index);
    emit pageChanged(PropertyOnly);
}

void EffectDlg::on_num_hold_valueChanged(int value)
{
    if (!m_ready)
        return;

    // A stay of 0 lays the content of the continuous moves and scrolls out differently, so a change to or
    // from 0 needs new frames; any other stay is the card's to count.
    const int old = m_page->getDelay();
    m_page->setDelay(value);
    emit pageChanged(value == 0 || old == 0 ? FramesChanged : PropertyOnly);
}
