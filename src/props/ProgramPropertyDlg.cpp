#include "props/ProgramPropertyDlg.h"

#include "app/Str.h"
#include "model/LedProgram.h"
#include "props/PlayMode.h"
#include "props/ProgBackground.h"
#include "props/ProgBorder.h"
#include "props/ProgDateTimeRange.h"
#include "screen/LedScreen.h"
#include "ui_ProgramPropertyDlg.h"
#include "widgets/BottomToolBar.h"
#include "widgets/LedHelperUi.h"
#include "widgets/TopBar.h"
#include "widgets/UiHelpers.h"

ProgramPropertyDlg::ProgramPropertyDlg(ILedObj* program, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ProgramPropertyDlg>())
    , m_program(program)
{
    m_ui->setupUi(this);
    resizeForMobile(this);

    m_ui->h_top->addWidget(new TopBar(false, program ? program->getDisplayName() : QString(), this));

    auto* bottomBar = new BottomToolBar(BottomToolBar::Program, this);
    bottomBar->setAddEnabled(false);
    bottomBar->setRemoveEnabled(false);
    m_ui->h_bottom->addWidget(bottomBar);
    connect(bottomBar, &BottomToolBar::sendClicked, this, &ProgramPropertyDlg::at_sendClicked);

    const LedScreen* screen = program ? program->getScreen() : nullptr;
    auto addTab = [this](ProgramWidget* tab, const QString& title) {
        m_ui->tab->addTab(tab, title);
        connect(tab, &ProgramWidget::programPropertyChanged, this,
                &ProgramPropertyDlg::programPropertyChanged);
    };
    addTab(new PlayMode(program, m_ui->tab), str::tr("Property"));
    addTab(new ProgBorder(program, m_ui->tab), str::tr("Border"));
    // Only the newer series of cards draws a program background.
    if (screen && screen->isFullColorCard())
        addTab(new ProgBackground(program, m_ui->tab), str::tr("Background"));
    if (screen && screen->hasClock())
        addTab(new ProgDateTimeRange(program, m_ui->tab), str::tr("Range"));
}

ProgramPropertyDlg::~ProgramPropertyDlg() = default;

LedProgram* ProgramPropertyDlg::program() const
{
    return m_program ? m_program->getProgram() : nullptr;
}

void ProgramPropertyDlg::at_sendClicked()
{
    LedProgram* edited = program();
    if (LedScreen* screen = edited ? edited->getScreen() : nullptr)
        LedHelper::sendOneProgram(this, *screen, *edited);
}
