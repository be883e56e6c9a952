#include "hwsetup/panel/MobileRmPanelSetup.h"

#include "app/BuildSwitches.h"
#include "app/Str.h"
#include "hwsetup/panel/PanelFields.h"
#include "hwsetup/scan/DlgSmartScan.h"
#include "screen/LedScreen.h"
#include "ui_MobileRmPanelSetup.h"
#include "widgets/OptionLists.h"
#include "widgets/TopBar.h"
#include "widgets/UiHelpers.h"

#include <QFormLayout>

using namespace PanelFields;

MobileRmPanelSetup::MobileRmPanelSetup(bool extended, LedScreen& screen, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::MobileRmPanelSetup>())
    , m_screen(screen)
{
    m_ui->setupUi(this);
    setTexts();
    resizeForMobile(this);
    setDialogTitle(this, m_ui->h_top, str::tr("Setup"));
    on_btnMore_clicked();
    fillLists();
    // Taken out of the layout, so that they leave no gap; the card gets neither value from here.
    for (QWidget* unused : {m_ui->cmb_module, m_ui->cmb_wb}) {
        // The layout hands its items over; the widgets stay children of the dialog.
        const QFormLayout::TakeRowResult row = m_ui->layoutframe->takeRow(unused);
        delete row.labelItem;
        delete row.fieldItem;
    }
    for (QWidget* unused : QWidgetList{m_ui->moduleWrapLabel, m_ui->cmb_module, m_ui->lb_wb, m_ui->cmb_wb})
        unused->hide();

    // The touch build has read the card before it opens the dialog.
    if (!isMobile())
        m_cardRead = m_screen.cmdReadPanelCfg(PanelGroup);
    showScreenValues();

    m_ui->tabWidget->addTab(new DlgSmartScan(m_screen, false, m_ui->tabWidget), str::tr("Scan Setup"));
    m_ui->btnMore->setVisible(extended);
    if (!isMobile())
        resize(width(), sizeHint().height());
}

MobileRmPanelSetup::~MobileRmPanelSetup() = default;

void MobileRmPanelSetup::setTexts()
{
    m_ui->lb_color->setText(str::tr("Color") + ':');
    m_ui->lb_width->setText(str::tr("Width") + ':');
    m_ui->lb_height->setText(str::tr("Height") + ':');
    m_ui->lb_grayscale->setText(str::tr("Grayscale") + ':');
    m_ui->lb_wb->setText(str::tr("WB") + ':');
    m_ui->lb_freq->setText(str::tr("Freq") + ':');
    m_ui->lb_blank->setText(str::tr("Blanking") + ':');
    m_ui->lb_duty->setText(str::tr("Duty cycle") + ':');
    m_ui->btnMore->setText(str::tr("MORE"));
    m_ui->btnOK->setText(str::tr("Setup"));
    m_ui->tabWidget->setTabText(0, str::tr("Screen Setup"));
}

void MobileRmPanelSetup::fillLists()
{
    commonBoxes().fill();
    m_ui->cmb_grayscale->addItems(
        str::tr("None(7 colors)|4|8|16|32(32766 colors)|64(262144 colors)|128(2097152 "
                "colors)|256(True color)")
            .split('|'));
    m_ui->cmb_scan->addItems(str::tr("Equilibrium 1|Equilibrium 2|Image|Eliminate Dark Light").split('|'));
    m_ui->cmb_optimize->addItems(str::tr("Frequency Priority|Normal|Brightness Priority").split('|'));
}

PanelFields::CommonBoxes MobileRmPanelSetup::commonBoxes() const
{
    return {m_ui->cmbColor, m_ui->edtW, m_ui->edtH, m_ui->cmb_freq, m_ui->cmb_blanking, m_ui->cmb_duty};
}

void MobileRmPanelSetup::showScreenValues()
{
    commonBoxes().show(m_screen);
    showItem(m_ui->cmb_grayscale, m_screen.getGrayScale() - 1);
    showItem(m_ui->cmb_optimize, m_screen.getOptimize());
    showItem(m_ui->cmb_scan, m_screen.getScanMode());
}

void MobileRmPanelSetup::on_btnMore_clicked()
{
    m_ui->frm_more->setVisible(m_ui->frm_more->isHidden());
}

void MobileRmPanelSetup::on_btnOK_clicked()
{
    // Every field is written, shown or not; a box that shows no item keeps what the screen holds.
    commonBoxes().store(m_screen);
    if (const auto item = chosenItem(m_ui->cmb_grayscale))
        m_screen.setGrayScale(*item + 1);
    // The two boxes can be changed, so what they show is what the card is to get.
    if (const auto item = chosenItem(m_ui->cmb_scan))
        m_screen.setScanMode(*item);
    if (const auto item = chosenItem(m_ui->cmb_optimize))
        m_screen.setOptimize(*item);
    m_screen.setModified();
    sendPanelParams();
}

void MobileRmPanelSetup::sendPanelParams()
{
    // Unlike the other families, these series point to the USB disk when the card answered at opening: it is
    // there, yet did not take the parameters over the wire.
    PanelFields::sendPanelParams(m_screen, this, m_cardRead);
}
