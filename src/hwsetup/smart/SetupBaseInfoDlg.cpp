#include "hwsetup/smart/SetupBaseInfoDlg.h"

#include "app/Str.h"
#include "screen/LedScreen.h"
#include "ui_SetupBaseInfoDlg.h"
#include "widgets/OptionLists.h"

#include <QtGlobal>

namespace {

constexpr int MaxNullPoints = 128;
constexpr int RkMaxJumpPoints = 16;

enum Decoder { With138, None138 };
enum ChipSeries { NonSpecific, Mbi, Pr, Sum };

/// The first chip code of each series; the MBI types count up from theirs, the others share it.
struct Series
{
    int code;
    bool countsTypes;
};
constexpr Series SeriesCodes[] = {{0, false}, {100, true}, {200, false}, {303, false}};

QStringList chipTypes(int series)
{
    switch (series) {
    case Mbi:
        return QStringLiteral("MBI5041|MBI5042|MBI5252|MBI5153|MBI5152").split('|');
    case Pr:
        return {QStringLiteral("PR505x")};
    case Sum:
        return QStringLiteral(
                   "SUM2017|SUM2017T|SUM2018|SUM2019|SUM2030|SUM2031|SUM2032|SUM2033|SUM2130|SUM2131")
            .split('|');
    default:
        return {str::tr("Non-specific Chip")};
    }
}

} // namespace

SetupBaseInfoDlg::SetupBaseInfoDlg(LedScreen& screen, QWidget* parent)
    : SmartBaseDlg(screen, parent)
    , m_ui(std::make_unique<Ui::SetupBaseInfoDlg>())
{
    m_ui->setupUi(this);
    m_ui->lb_type->setText(str::tr("Color Type") + ':');
    fillColorTypeCombo(m_ui->cmb_color);
    m_ui->cmb_color->setTitle(str::tr("Color Type"));
    m_ui->cmb_color->setCurrentIndex(qBound(0, screen.getColorType() - 1, m_ui->cmb_color->count() - 1));

    m_ui->lb_module_width->setText(str::tr("Module Width") + ':');
    m_ui->lb_module_height->setText(str::tr("Module Height") + ':');
    m_ui->sb_module_width->setValue(16);
    m_ui->sb_height->setValue(16);
    // Until the width is first changed, the null points are limited only by the largest module.
    m_ui->sb_point_cnt->setRange(0, MaxNullPoints);
    m_ui->sb_point_num->setRange(0, MaxNullPoints);

    m_ui->lb_encode->setText(str::tr("Row Encoder") + ':');
    m_ui->cmb_row_encoder->setTitle(str::tr("Row Encoder"));
    m_ui->cmb_row_encoder->addItems(str::tr("With 138|None 138").split('|'));

    m_ui->lb_jump->setText(str::tr("Jump: Every"));
    m_ui->lb_jump2->setText(str::tr("pixels jump"));
    m_ui->lb_jump3->setText(str::tr("pixels"));
    m_ui->lb_seque->hide();

    if (screen.isRkSeries()) {
        setUpChipRows();
    } else {
        for (QWidget* widget :
             QWidgetList{m_ui->lb_chip_type_or_oe, m_ui->lb_chip_series_or_data, m_ui->chk_scan,
                         m_ui->cmb_chip_series_or_data, m_ui->cmb_chip_type_or_oe, m_ui->cmb_scan_or_seque})
            widget->hide();
        resize(width(), PlainHeight);
    }
}

SetupBaseInfoDlg::~SetupBaseInfoDlg() = default;

void SetupBaseInfoDlg::setUpChipRows()
{
    // These cards ask for one number of jump points, and keep the null-point count at 0.
    m_ui->lb_jump->setText(str::tr("Jump points") + ':');
    m_ui->lb_jump2->hide();
    m_ui->lb_jump3->hide();
    m_ui->sb_point_cnt->hide();
    m_ui->sb_point_num->setMaximum(RkMaxJumpPoints);

    m_ui->chk_scan->setText(str::tr("> 16 Scan") + ':');
    m_ui->cmb_chip_series_or_data->addItems(str::tr("Non-specific Chip|MBI|PR|SUM").split('|'));
    m_ui->cmb_chip_series_or_data->setTitle(str::tr("Chip Series"));
    m_ui->lb_chip_series_or_data->setText(str::tr("Chip Series") + ':');
    m_ui->cmb_chip_type_or_oe->addItems(chipTypes(NonSpecific));
    m_ui->cmb_chip_type_or_oe->setTitle(str::tr("Chip Type"));
    m_ui->lb_chip_type_or_oe->setText(str::tr("Chip Type") + ':');
    m_ui->cmb_scan_or_seque->addItems(str::tr("E signal|595 chip|5958 chip").split('|'));
    m_ui->cmb_scan_or_seque->setEnabled(false);
}

int SetupBaseInfoDlg::getColorCount() const
{
    return m_ui->cmb_color->currentIndex() + 1;
}

int SetupBaseInfoDlg::getModuleWidth() const
{
    return m_ui->sb_module_width->value();
}

int SetupBaseInfoDlg::getNullPointCnt() const
{
    return m_ui->sb_point_cnt->value();
}

int SetupBaseInfoDlg::getNullPointNum() const
{
    return m_ui->sb_point_num->value();
}

int SetupBaseInfoDlg::getChipType() const
{
    const int series = m_ui->cmb_chip_series_or_data->currentIndex();
    if (series < 0 || series >= int(std::size(SeriesCodes)))
        return 0;
    const Series& codes = SeriesCodes[series];
    return codes.code + (codes.countsTypes ? std::max(0, m_ui->cmb_chip_type_or_oe->currentIndex()) : 0);
}

int SetupBaseInfoDlg::getSpecialScan() const
{
    return m_ui->chk_scan->isChecked() ? m_ui->cmb_scan_or_seque->currentIndex() + 1 : 0;
}

bool SetupBaseInfoDlg::needsChipParams() const
{
    // An empty series list has no position 0, and so asks for the chip settings too.
    return m_ui->cmb_row_encoder->currentIndex() == None138
           || m_ui->cmb_chip_series_or_data->currentIndex() != NonSpecific || m_ui->chk_scan->isChecked();
}

void SetupBaseInfoDlg::fillModule(ModuleConfig& module) const
{
    module.color = getColorCount();
    module.moduleWidth = getModuleWidth();
    module.modulePhyHeight = m_ui->sb_height->value();
    module.own138 = m_ui->cmb_row_encoder->currentIndex() == With138 ? 1 : 0;
    module.nullPointCount = getNullPointCnt();
    module.nullPointNum = getNullPointNum();
    if (!m_screen.usesSmartSetXml()) {
        module.chipType = getChipType();
        module.specialScan = getSpecialScan();
        // These cards place the null points of a row before its pixels.
        if (module.nullPointCount != 0)
            module.nullPointNum = module.moduleWidth;
    }
}

void SetupBaseInfoDlg::on_cmb_chip_series_or_data_activated(int index)
{
    if (!m_screen.isRkSeries())
        return;
    m_ui->cmb_chip_type_or_oe->clear();
    m_ui->cmb_chip_type_or_oe->addItems(chipTypes(index));
}

void SetupBaseInfoDlg::on_chk_scan_clicked(bool checked)
{
    m_ui->cmb_scan_or_seque->setEnabled(checked);
}

void SetupBaseInfoDlg::on_sb_module_width_valueChanged(int width)
{
    m_ui->sb_point_cnt->setRange(0, MaxNullPoints - width);
    m_ui->sb_point_num->setRange(0, width);
}

// The null points are read when the wizard moves on; neither box changes anything else of the page.
void SetupBaseInfoDlg::on_sb_point_num_valueChanged(int) { }

void SetupBaseInfoDlg::on_sb_point_cnt_valueChanged(int) { }
