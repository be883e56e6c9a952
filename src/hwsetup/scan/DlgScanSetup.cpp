#include "hwsetup/scan/DlgScanSetup.h"

#include "app/AppSettings.h"
#include "app/Str.h"
#include "screen/LedScreen.h"
#include "ui_DlgScanSetup.h"
#include "widgets/CommandResult.h"

#include <array>

namespace {

/// What the items of the scan list stand for; the fold list uses the first nine.
constexpr std::array<quint8, 10> ScanValues{1, 2, 3, 4, 5, 6, 7, 8, 12, 16};
constexpr int FoldItems = 9;
constexpr int NoFoldItem = 0;
constexpr std::array<quint8, 4> BitValues{4, 8, 16, 32};
/// What the card takes for a panel without folds.
constexpr quint8 UnfoldedBit = 32;
constexpr quint8 UnfoldedMode = 0;
/// A larger bit value names a special wiring, which the dialog keeps as it is.
constexpr quint8 BitMask = 0x7F;

template <std::size_t N>
int itemOf(const std::array<quint8, N>& values, int value, int items = N)
{
    const auto* found = std::find(values.begin(), values.begin() + items, value);
    return found == values.begin() + items ? -1 : int(found - values.begin());
}

/// The direction list reads "Down|Up", and a fold mode of 1 folds down.
int modeItemOf(int foldMode)
{
    return foldMode == 0 || foldMode == 1 ? 1 - foldMode : -1;
}

} // namespace

DlgScanSetup::DlgScanSetup(LedScreen& screen, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgScanSetup>())
    , m_screen(screen)
{
    m_ui->setupUi(this);
    setWindowTitle(str::tr("Scan Setup"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->lb_scan_type->setText(str::tr("Scan Type") + ':');
    m_ui->lb_warp_mode->setText(str::tr("Warp mode") + ':');
    m_ui->lb_warp_num->setText(str::tr("Warp num") + ':');
    m_ui->lb_warp_bit->setText(str::tr("Warp bit") + ':');
    m_ui->btn_setup->setText(str::tr("Setup"));
    m_ui->btn_cancel->setText(str::tr("Cancel"));
    m_ui->cmb_scan->setTitle(str::tr("Scan Type"));
    m_ui->cmb_warp_mode->setTitle(str::tr("Warp mode"));
    m_ui->cmb_warp_num->setTitle(str::tr("Warp num"));
    m_ui->cmb_warp_bit->setTitle(str::tr("Warp bit"));
    fillLists();

    // When the card does not answer, the numbers stored with the screen are shown.
    m_screen.cmdReadPanelCfg(PanelGroup);
    showScanParams();
}

DlgScanSetup::~DlgScanSetup() = default;

void DlgScanSetup::fillLists()
{
    const QString language = getLang();
    const bool chinese = language == "zh_chs" || language == "zh_cht";
    QString scans = "Static|1/2|1/3|1/4|1/5|1/6|1/7|1/8|1/12|1/16";
    QString bits = "4 bit|8 bit|16 bit|32 bit";
    if (language == "zh_chs") {
        scans = "静态|1/2|1/3|1/4|1/5|1/6|1/7|1/8|1/12|1/16";
        bits = "4点打折|8点打折|16点打折|32点打折";
    } else if (language == "zh_cht") {
        scans = "靜態|1/2|1/3|1/4|1/5|1/6|1/7|1/8|1/12|1/16";
        bits = "4點打折|8點打折|16點打折|32點打折";
    }
    m_ui->cmb_scan->addItems(scans.split('|'));
    m_ui->cmb_warp_num->addItems(
        QString(chinese ? "不打折|折1次|折2次|折3次|折4次|折5次|折6次|折7次|折15次" : "0|1|2|3|4|5|6|7|15")
            .split('|'));
    m_ui->cmb_warp_mode->addItems(QString(chinese ? "下折|上折" : "Down|Up").split('|'));
    m_ui->cmb_warp_bit->addItems(bits.split('|'));
}

void DlgScanSetup::showScanParams()
{
    // Each box shows the item that "Setup" would write back as the same number, or none when no item
    // does; such a number then stays as it is.
    const ScanParams params = m_screen.getScanParams();
    m_ui->cmb_scan->setCurrentIndex(itemOf(ScanValues, params.scan));
    m_ui->cmb_warp_num->setCurrentIndex(itemOf(ScanValues, params.fold, FoldItems));
    m_ui->cmb_warp_mode->setCurrentIndex(modeItemOf(params.foldMode));
    m_ui->cmb_warp_bit->setCurrentIndex(itemOf(BitValues, params.bit));
    on_cmb_warp_num_activated(m_ui->cmb_warp_num->currentIndex());
}

void DlgScanSetup::on_cmb_warp_num_activated(int index)
{
    const bool folded = index != NoFoldItem;
    m_ui->cmb_warp_mode->setEnabled(folded);
    m_ui->cmb_warp_bit->setEnabled(folded);
}

void DlgScanSetup::on_btn_setup_clicked()
{
    const ScanParams stored = m_screen.getScanParams();
    ScanParams params = stored;
    if (const int item = m_ui->cmb_scan->currentIndex(); item >= 0)
        params.scan = ScanValues.at(item);

    const int foldItem = m_ui->cmb_warp_num->currentIndex();
    if (foldItem == NoFoldItem) {
        params.fold = ScanValues.at(NoFoldItem);
        params.bit = UnfoldedBit;
        params.foldMode = UnfoldedMode;
    } else {
        if (foldItem > 0)
            params.fold = ScanValues.at(foldItem);
        if (const int item = m_ui->cmb_warp_mode->currentIndex(); item >= 0)
            params.foldMode = 1 - item;
        const int bitItem = m_ui->cmb_warp_bit->currentIndex();
        params.bit = bitItem >= 0 ? BitValues.at(bitItem) : stored.bit & BitMask;
    }
    m_screen.setScanParams(params);
    m_screen.setModified();

    const bool ok = m_screen.cmdUpdateParam(PanelGroup);
    showCommandResult(ok, m_screen, this, str::tr("Setup"));
    if (ok)
        accept();
}

void DlgScanSetup::on_btn_cancel_clicked()
{
    reject();
}
