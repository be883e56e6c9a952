#include "widgets/pickers/DlgCustomColor.h"

#include "app/WndHelper.h"
#include "model/Libstr.h"
#include "ui_DlgCustomColor.h"
#include "widgets/DialogButtons.h"
#include "widgets/pickers/NumberField.h"

DlgCustomColor::DlgCustomColor(const QColor& initial, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgCustomColor>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setUpOkCancel(m_ui->btn_ok, m_ui->btn_cancel);
    m_ui->lb_r->setText(Libstr::tr("R"));
    m_ui->lb_g->setText(Libstr::tr("G"));
    m_ui->lb_b->setText(Libstr::tr("B"));

    setUpChannel(initial.red(), m_ui->edit_red, m_ui->slider_red);
    setUpChannel(initial.green(), m_ui->edit_green, m_ui->slider_green);
    setUpChannel(initial.blue(), m_ui->edit_blue, m_ui->slider_blue);
    updateColor();

    connect(m_ui->btn_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

DlgCustomColor::~DlgCustomColor() = default;

QColor DlgCustomColor::color() const
{
    return {m_ui->slider_red->value(), m_ui->slider_green->value(), m_ui->slider_blue->value()};
}

void DlgCustomColor::setUpChannel(int level, QLineEdit* field, QSlider* slider)
{
    slider->setMinimumHeight(getLineHeight());
    slider->setValue(level);
    field->setText(QString::number(level));

    bindNumberField(field, slider->maximum(), [slider](int number) { slider->setValue(number); });
    connect(slider, &QSlider::valueChanged, this, [this, field](int value) {
        // A field that says the same, an empty one for 0, is being typed in and must be left alone.
        if (field->text().toInt() != value)
            field->setText(QString::number(value));
        updateColor();
    });
}

void DlgCustomColor::updateColor()
{
    QPixmap swatch(10 * getLineHeight(), getLineHeight());
    swatch.fill(color());
    m_ui->lb_color->setPixmap(swatch);
}
