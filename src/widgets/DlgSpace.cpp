#include "widgets/DlgSpace.h"

#include "app/BuildSwitches.h"
#include "app/WndHelper.h"
#include "ui_DlgSpace.h"

namespace {

constexpr int NormalSpace = 100;
constexpr int SpacePerStep = 2;

int spaceOf(const QSlider& slider)
{
    return NormalSpace + SpacePerStep * slider.value();
}

} // namespace

DlgSpace::DlgSpace(int charSpace, int lineSpace, QWidget* parent)
    : ToolPopupDlg(parent)
    , m_ui(std::make_unique<Ui::DlgSpace>())
{
    m_ui->setupUi(this);
    setUpRow(charSpace, m_ui->sld_char, m_ui->lb_charSpace, m_ui->btn_chMinus, m_ui->btn_chAdd);
    setUpRow(lineSpace, m_ui->sld_line, m_ui->lb_lineSpace, m_ui->btn_lMinus, m_ui->btn_lAdd);
    if (isMobileOs())
        m_ui->sld_char->setMinimumWidth(getMobileWidth() / 2);
}

DlgSpace::~DlgSpace() = default;

void DlgSpace::setUpRow(int space, QSlider* slider, QLabel* label, QAbstractButton* minus,
                        QAbstractButton* plus)
{
    const auto showValue = [=](int value) {
        label->setNum(value);
        minus->setEnabled(value > slider->minimum());
        plus->setEnabled(value < slider->maximum());
    };
    // Both buttons of a row stay enabled until the user first moves its slider; one that has nothing to do
    // then changes nothing, as the slider keeps its value within its range.
    slider->setValue((space - NormalSpace) / SpacePerStep);
    label->setNum(slider->value());

    connect(slider, &QSlider::valueChanged, this, showValue);
    connect(slider, &QSlider::valueChanged, this, &DlgSpace::at_valueChanged);
    connect(minus, &QAbstractButton::clicked, slider, [slider] { slider->setValue(slider->value() - 1); });
    connect(plus, &QAbstractButton::clicked, slider, [slider] { slider->setValue(slider->value() + 1); });
}

void DlgSpace::at_valueChanged()
{
    emit spaceChanged(spaceOf(*m_ui->sld_char), spaceOf(*m_ui->sld_line));
}
