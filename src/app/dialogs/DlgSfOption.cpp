#include "app/dialogs/DlgSfOption.h"

#include "app/AppSettings.h"
#include "app/Str.h"
#include "screen/LedScreen.h"
#include "ui_DlgSfOption.h"

namespace {

/// What the entries of the update list store, in their order.
const QVector<int> CheckSpans{CheckWeekly, CheckMonthly, CheckNever};

} // namespace

DlgSfOption::DlgSfOption(LedScreen& screen, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgSfOption>())
    , m_screen(screen)
{
    m_ui->setupUi(this);
    setWindowTitle(str::tr("Options"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_ui->lb_hold->setText(str::tr("Time-like Page Default Hold") + ':');
    m_ui->lb_trim->setText(str::tr("Trim The Ending Space") + ':');
    m_ui->lb_limit->setText(str::tr("Limit Video Size") + ':');
    m_ui->lb_update->setText(str::tr("Software Update") + ':');
    m_ui->lb_search->setText(str::tr("Smart Network") + ':');
    m_ui->lb_timeout->setText(str::tr("Timeout") + ':');
    m_ui->cmb_spacePolicy->addItems(str::tr("None|Auto|Force").split('|'));
    m_ui->cmb_updatePolicy->addItems(str::tr("Weekly|Monthly|Never").split('|'));
    m_ui->cmb_searchPolicy->addItems(str::tr("Disable|Smart|Always enable").split('|'));

    m_ui->sb_holdTime->setValue(getTimePageDefaultDelay());
    m_ui->cmb_spacePolicy->setCurrentIndex(getTrimEndingSpace());
    m_ui->sb_limitSize->setValue(getLimitVideoSize());
    m_ui->cmb_updatePolicy->setCurrentIndex(qMax(0, CheckSpans.indexOf(getCheckSpan())));
    m_ui->cmb_searchPolicy->setCurrentIndex(getSmartSearch());
    m_ui->sb_timeout->setValue(m_screen.getTimeout());

    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &DlgSfOption::at_bottonbox_setup);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

DlgSfOption::~DlgSfOption() = default;

void DlgSfOption::at_bottonbox_setup()
{
    setTimePageDefaultDelay(m_ui->sb_holdTime->value());
    setLimitVideoSize(m_ui->sb_limitSize->value());
    setTrimEndingSpace(m_ui->cmb_spacePolicy->currentIndex());
    setCheckSpan(CheckSpans.value(m_ui->cmb_updatePolicy->currentIndex(), CheckWeekly));
    setSmartSearch(m_ui->cmb_searchPolicy->currentIndex());
    m_screen.setTimeout(m_ui->sb_timeout->value());
    accept();
}
