#include "widgets/pickers/SetupTextColorDlg.h"

#include "app/AppSettings.h"
#include "app/BuildSwitches.h"
#include "app/Str.h"
#include "model/Colors.h"
#include "ui_SetupTextColorDlg.h"
#include "widgets/OptionLists.h"
#include "widgets/UiHelpers.h"

namespace {

constexpr int FirstMask = 1;

} // namespace

SetupTextColorDlg::SetupTextColorDlg(QWidget* parent, int maxMask)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::SetupTextColorDlg>())
{
    m_ui->setupUi(this);
    if (isMobile()) {
        resizeForMobile(this);
    } else {
        setWindowTitle(str::tr("Setup"));
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    }
    m_ui->lb_tip->setText(str::tr("Render the text with the selected color"));

    const int state = getTextColorState();
    const TextColors colors = getTextColors();
    int position = 0;
    for (const Row& row : rows()) {
        row.inUse->setChecked(state & (1 << position));
        row.color->setTitle(str::tr("Color"));
        fillColorCombo(row.color, maxMask, FirstMask, colors[position], false);

        // A colour that is not on offer selects nothing, and would be stored as black.
        if (row.color->currentIndex() < 0)
            row.color->setCurrentIndex(0);
        ++position;
    }
}

SetupTextColorDlg::~SetupTextColorDlg() = default;

void SetupTextColorDlg::on_buttonBox_accepted()
{
    int state = getTextColorState();
    TextColors colors = getTextColors();
    int position = 0;
    for (const Row& row : rows()) {
        const int bit = 1 << position;
        state = row.inUse->isChecked() ? state | bit : state & ~bit;
        colors[position] = rgbFromMask(FirstMask + row.color->currentIndex());
        ++position;
    }
    setTextColorState(state);
    setTextColors(colors);
    accept();
}

void SetupTextColorDlg::on_buttonBox_rejected()
{
    reject();
}

std::array<SetupTextColorDlg::Row, 7> SetupTextColorDlg::rows() const
{
    return {{
        {m_ui->ckb_1, m_ui->cmb_color_1},
        {m_ui->ckb_2, m_ui->cmb_color_2},
        {m_ui->ckb_3, m_ui->cmb_color_3},
        {m_ui->ckb_4, m_ui->cmb_color_4},
        {m_ui->ckb_5, m_ui->cmb_color_5},
        {m_ui->ckb_6, m_ui->cmb_color_6},
        {m_ui->ckb_7, m_ui->cmb_color_7},
    }};
}
