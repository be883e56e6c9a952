#include "hwsetup/panel/MobilePanelSetup.h"

#include "app/BuildSwitches.h"
#include "app/Log.h"
#include "app/Str.h"
#include "hwsetup/panel/PanelFields.h"
#include "screen/LedScreen.h"
#include "ui_MobilePanelSetup.h"
#include "widgets/OptionLists.h"
#include "widgets/TopBar.h"
#include "widgets/UiHelpers.h"

#include <QAbstractItemView>
#include <QIntValidator>

using namespace PanelFields;

namespace {

constexpr int MaxTypedNumber = 9999;

void showNumber(QLineEdit* edit, int value)
{
    edit->setText(QString::number(value));
}

/// An emptied field gives 0, which the card reads as no user data.
int typedNumber(const QLineEdit* edit)
{
    return edit->text().toInt();
}

} // namespace

MobilePanelSetup::MobilePanelSetup(bool extended, LedScreen& screen, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::MobilePanelSetup>())
    , m_screen(screen)
{
    m_ui->setupUi(this);
    setTexts();
    initTouchScroll(m_ui->cmbScan->view());
    resizeForMobile(this);
    setDialogTitle(this, m_ui->h_top, str::tr("Setup"));

    for (QLineEdit* edit : {m_ui->edtW, m_ui->edtH, m_ui->edit_data1, m_ui->edit_data2})
        edit->setValidator(new QIntValidator(0, MaxTypedNumber, edit));
    on_btnMore_clicked();
    fillLists();

    // The touch build has read the card before it opens the dialog.
    if (!isMobile())
        m_cardUnread = !m_screen.cmdReadPanelCfg(PanelGroup);
    showScreenValues();

    for (auto [combo, label] : {std::pair{m_ui->cmbColor, m_ui->lb_color},
                                {m_ui->cmbDP, m_ui->lb_data},
                                {m_ui->cmbOP, m_ui->lb_oe},
                                {m_ui->cmbMirror, m_ui->lb_mirr},
                                {m_ui->cmbMirrorSpec, m_ui->lb_mirrSp},
                                {m_ui->cmbPixel, m_ui->lb_colorOrder},
                                {m_ui->cmb138, m_ui->lb_138},
                                {m_ui->cmbScan, m_ui->lb_scan}})
        combo->setTitle(label->text());
    m_ui->btnMore->setVisible(extended);
    fitToRows();
}

MobilePanelSetup::~MobilePanelSetup() = default;

void MobilePanelSetup::setTexts()
{
    m_ui->lb_width->setText(str::tr("Width") + ':');
    m_ui->lb_height->setText(str::tr("Height") + ':');
    m_ui->lb_colorOrder->setText(str::tr("RGB Order") + ':');
    m_ui->lb_color->setText(str::tr("Color Type") + ':');
    m_ui->lb_scan->setText(str::tr("Scan Type") + ':');
    m_ui->lb_oe->setText(str::tr("OE Polar") + ':');
    m_ui->lb_data->setText(str::tr("Data Polar") + ':');
    m_ui->lb_138->setText(str::tr("Row Encoder") + ':');
    m_ui->lb_mirr->setText(str::tr("Mirror") + ':');
    m_ui->lb_mirrSp->setText(str::tr("Mirror Spec") + ':');
    m_ui->lb_user_data->setText(str::tr("User Data") + ':');
    m_ui->lb_freq->setText(str::tr("Freq") + ':');
    m_ui->lb_blank->setText(str::tr("Blanking") + ':');
    m_ui->btnMore->setText(str::tr("MORE"));
    m_ui->btnOK->setText(str::tr("Setup"));
}

void MobilePanelSetup::fillLists()
{
    commonBoxes().fill();
    fillMirrorCombo(m_ui->cmbMirror);
    fillSpecialMirrorCombo(m_ui->cmbMirrorSpec);
    fillRgbOrderCombo(m_ui->cmbPixel);
    fillDecoderCombo(m_ui->cmb138);
    fillSignCombo(m_ui->cmbOP);
    fillSignCombo(m_ui->cmbDP);
    fillScanTypeCombo(m_ui->cmbScan, LedScreen::getScanTypeNames().split('|'));
}

PanelFields::CommonBoxes MobilePanelSetup::commonBoxes() const
{
    return {m_ui->cmbColor, m_ui->edtW, m_ui->edtH, m_ui->cmb_freq, m_ui->cmb_blanking, m_ui->cmb_freq_2};
}

void MobilePanelSetup::showScreenValues()
{
    commonBoxes().show(m_screen);
    showItem(m_ui->cmbDP, m_screen.getDataPolar());
    showItem(m_ui->cmbOP, m_screen.getOePolar());
    showItem(m_ui->cmbMirror, m_screen.getMirrorBit());
    showItem(m_ui->cmbMirrorSpec, m_screen.getMirrorType());
    showItem(m_ui->cmbPixel, m_screen.getRgbSequence());
    showItem(m_ui->cmb138, m_screen.getNo138());
    showNumber(m_ui->edit_data1, m_screen.getUserData1());
    showNumber(m_ui->edit_data2, m_screen.getUserData2());

    const int scan = m_ui->cmbScan->findData(m_screen.getScanType(), Qt::UserRole,
                                             Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (scan < 0)
        logFormat(LogError, "the given scan(%s) is invalid.", qPrintable(m_screen.getScanType()));
    m_ui->cmbScan->setCurrentIndex(qMax(0, scan));
}

void MobilePanelSetup::on_btnMore_clicked()
{
    m_ui->frm_more->setVisible(m_ui->frm_more->isHidden());
    fitToRows();
}

void MobilePanelSetup::fitToRows()
{
    // On the desktop the dialog follows its rows, so that three of them do not float in a tall empty window;
    // the touch build keeps the size of its screen.
    if (!isMobile()) {
        layout()->activate();
        resize(sizeHint());
    }
}

void MobilePanelSetup::on_cmbScan_activated(int index)
{
    m_screen.setScanType(m_ui->cmbScan->itemData(index).toString());
    m_screen.setModified();
}

void MobilePanelSetup::on_btnOK_clicked()
{
    // Every field is written, shown or not; a box that shows no item keeps what the screen holds.
    commonBoxes().store(m_screen);
    if (const auto item = chosenItem(m_ui->cmbDP))
        m_screen.setDataPolar(*item);
    if (const auto item = chosenItem(m_ui->cmbOP))
        m_screen.setOePolar(*item);
    if (const auto item = chosenItem(m_ui->cmbPixel))
        m_screen.setRgbSequence(*item);
    if (const auto item = chosenItem(m_ui->cmb138))
        m_screen.setNo138(*item);
    if (const auto item = chosenItem(m_ui->cmbMirror))
        m_screen.setMirrorBit(*item);
    if (const auto item = chosenItem(m_ui->cmbMirrorSpec))
        m_screen.setMirrorType(*item);
    m_screen.setUserData1(typedNumber(m_ui->edit_data1));
    m_screen.setUserData2(typedNumber(m_ui->edit_data2));
    m_screen.setModified();
    sendPanelParams();
}

void MobilePanelSetup::sendPanelParams()
{
    PanelFields::sendPanelParams(m_screen, this, m_cardUnread);
}
