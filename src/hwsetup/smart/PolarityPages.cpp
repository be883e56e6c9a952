#include "hwsetup/smart/PolarityPages.h"

#include "app/Str.h"
#include "screen/LedScreen.h"
#include "ui_SetupDataPolarDlg.h"
#include "ui_SetupOePolarDlg.h"

namespace {

enum State { StateA, StateB };

} // namespace

PolarityPage::PolarityPage(LedScreen& screen, QWidget* parent, const Commands& commands)
    : SwitchingPage(screen, parent)
    , m_commands(commands)
{
}

void PolarityPage::setUp(const Widgets& widgets, const QStringList& xmlStates, const QStringList& rkStates)
{
    m_widgets = widgets;
    bindAutoSwitch(widgets.autoSwitch);
    widgets.stateLabel->setText(str::tr("Show state") + ':');
    if (m_screen.usesSmartSetXml())
        widgets.states->addItems(xmlStates);
    else if (m_screen.isRkSeries())
        widgets.states->addItems(rkStates);
    widgets.a->setChecked(true);
}

void PolarityPage::sendState()
{
    if (m_screen.usesSmartSetXml())
        m_screen.cmdSmartSetParam(m_commands.xmlStep, {m_state == StateA ? 1 : 0});
    else
        m_screen.cmdSmartSetFpgaParam(m_commands.jsonStepA + m_state);
}

void PolarityPage::sendShown()
{
    sendState();
}

void PolarityPage::switchNext()
{
    showState(m_state == StateA ? StateB : StateA);
    m_widgets.a->setChecked(m_state == StateA);
    m_widgets.b->setChecked(m_state == StateB);
}

void PolarityPage::showState(int state)
{
    m_state = state;
    sendState();
}

void PolarityPage::on_rb_a_clicked()
{
    if (m_state != StateA)
        showState(StateA);
}

void PolarityPage::on_rb_b_clicked()
{
    if (m_state != StateB)
        showState(StateB);
}

SetupDataPolarDlg::SetupDataPolarDlg(LedScreen& screen, QWidget* parent)
    : PolarityPage(screen, parent, {3, 6})
    , m_ui(std::make_unique<Ui::SetupDataPolarDlg>())
{
    m_ui->setupUi(this);
    const QStringList states = str::tr("A on B off|B on A off").split('|');
    setUp({m_ui->chk_auto_switch, m_ui->rb_a, m_ui->rb_b, m_ui->lb_state, m_ui->cmb_state}, states,
          {states.value(1), states.value(0)});
    m_ui->cmb_state->setCurrentIndex(0);
}

SetupDataPolarDlg::~SetupDataPolarDlg() = default;

int SetupDataPolarDlg::getDataPolar() const
{
    return m_ui->cmb_state->currentIndex() == 0 ? 1 : 0;
}

SetupOePolarDlg::SetupOePolarDlg(LedScreen& screen, QWidget* parent)
    : PolarityPage(screen, parent, {5, 11})
    , m_ui(std::make_unique<Ui::SetupOePolarDlg>())
{
    m_ui->setupUi(this);
    const QStringList states =
        str::tr("B is brighter than A|A is brighter than B|The same brightness").split('|');
    setUp({m_ui->chk_auto_switch, m_ui->rb_a, m_ui->rb_b, m_ui->lb_state, m_ui->cmb_state}, states,
          {states.value(1), states.value(0), states.value(2)});
}

SetupOePolarDlg::~SetupOePolarDlg() = default;

int SetupOePolarDlg::getOePolar() const
{
    return m_ui->cmb_state->currentIndex();
}
