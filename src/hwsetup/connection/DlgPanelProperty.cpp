#include "hwsetup/connection/DlgPanelProperty.h"

#include "app/Str.h"
#include "screen/LedScreen.h"
#include "ui_DlgPanelProperty.h"
#include "widgets/OptionLists.h"

#include <QRegularExpressionValidator>

namespace {

const QVector<CardClass> ClassOfItem{CardClass::Standard, CardClass::Rz, CardClass::Rkxx};

void showQuietly(QLineEdit* edit, const QString& text)
{
    const QSignalBlocker quiet(edit);
    edit->setText(text);
}

} // namespace

DlgPanelProperty::DlgPanelProperty(LedScreen& screen, QWidget* parent)
    : EmbeddedDialog(parent)
    , m_ui(std::make_unique<Ui::DlgPanelProperty>())
    , m_screen(screen)
{
    m_ui->setupUi(this);
    m_ui->lb_control->setText(str::tr("Controller") + ':');
    m_ui->lb_color->setText(str::tr("Color") + ':');
    m_ui->lb_width->setText(str::tr("Width") + ':');
    m_ui->lb_height->setText(str::tr("Height") + ':');
    m_ui->lb_name->setText(str::tr("Name") + ':');

    auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]{1,4}$|^$"), this);
    m_ui->edit_width->setValidator(digits);
    m_ui->edit_height->setValidator(digits);

    m_ui->cmb_control->addItems(str::tr("Normal(QZ-G3x/K3x/N3x/D3x/W3x/V3x/PHx)|Full Color(QZ-RZx)|Full "
                                        "Color & Video(QZ-RNx/RYx/RKx/RDx)")
                                    .split('|'));
    m_ui->cmb_control->setCurrentIndex(qMax(0, ClassOfItem.indexOf(screen.getCardClass())));
    fillColorTypeCombo(m_ui->cmb_color);
    m_ui->cmb_color->setCurrentIndex(screen.getColorType() - 1);
    showQuietly(m_ui->edit_name, screen.getName());
    settleSize();
}

DlgPanelProperty::~DlgPanelProperty() = default;

bool DlgPanelProperty::settleSize()
{
    showQuietly(m_ui->edit_width, QString::number(m_screen.getWidth()));
    showQuietly(m_ui->edit_height, QString::number(m_screen.getHeight()));
    return std::exchange(m_announcedSize, m_screen.getSize()) != m_screen.getSize();
}

void DlgPanelProperty::on_cmb_control_activated(int index)
{
    // Choosing the class that is shown must not trade the model that a search found for the class's default.
    if (index == qMax(0, ClassOfItem.indexOf(m_screen.getCardClass())))
        return;
    m_screen.setCardClass(ClassOfItem.at(index));
    emit screenPropertyChanged(settleSize());
}

void DlgPanelProperty::on_cmb_color_activated(int index)
{
    m_screen.setColorType(index + 1);
    emit screenPropertyChanged(false);
}

void DlgPanelProperty::on_edit_width_textChanged(const QString& text)
{
    m_screen.setWidth(text.toInt() > 0 ? text.toInt() : m_announcedSize.width());
    m_screen.setModified();
}

void DlgPanelProperty::on_edit_height_textChanged(const QString& text)
{
    m_screen.setHeight(text.toInt() > 0 ? text.toInt() : m_announcedSize.height());
    m_screen.setModified();
}

void DlgPanelProperty::on_edit_name_textChanged(const QString& text)
{
    m_screen.setName(text);
    emit nameChanged();
}

void DlgPanelProperty::on_edit_width_editingFinished()
{
    if (settleSize())
        emit screenPropertyChanged(true);
}

void DlgPanelProperty::on_edit_height_editingFinished()
{
    on_edit_width_editingFinished();
}
