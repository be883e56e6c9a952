#include "props/ProgBorder.h"

#include "app/AppSettings.h"
#include "app/Str.h"
#include "model/ILedScreen.h"
#include "model/LedProgram.h"
#include "model/XorFile.h"
#include "props/PictureRow.h"
#include "props/catalog/ResHelper.h"
#include "ui_ProgBorder.h"
#include "widgets/OptionLists.h"
#include "widgets/UiHelpers.h"

namespace {

constexpr int Scrambled = 1;
constexpr int MaxStep = 8;

/// What a frame on both sides must leave of the screen for the windows.
constexpr int MinInnerWidth = 16;
constexpr int MinInnerHeight = 4;

} // namespace

ProgBorder::ProgBorder(ILedObj* program, QWidget* parent)
    : ProgramWidget(program, parent)
    , m_ui(std::make_unique<Ui::ProgBorder>())
{
    setWindowFlags(Qt::Widget);
    m_ui->setupUi(this);
    m_ui->chk_flat->hide();
    m_ui->lb_image->setText(str::tr("Image") + ':');
    m_ui->lb_action->setText(str::tr("Action") + ':');
    m_ui->lb_speed->setText(str::tr("Speed") + ':');
    m_ui->lb_step->setText(str::tr("Step") + ':');
    setUpPictureRow(m_ui->lb_img, m_ui->btn_delete);
    connect(m_ui->lb_img->getPressHost(), &PressHost::clicked, this, &ProgBorder::at_borderClicked);

    m_ui->cmb_action->addItems(tr("Random|Move as clockwise|Move as anticlockwise|White-black flash|Reverse "
                                  "Flash|Run as clockwise|Run as anticlockwise")
                                   .split('|'));
    fillProgramSpeedCombo(m_ui->cmb_speed);
    fillNumberCombo(m_ui->cmb_step, 1, MaxStep);
    m_ui->cmb_action->setTitle(str::tr("Action"));
    m_ui->cmb_speed->setTitle(str::tr("Speed"));
    m_ui->cmb_step->setTitle(m_ui->lb_step->text());

    const LedProgram* const edited = this->program();
    m_ui->chk_flat->setChecked(edited->getBorderFlat());
    // A value that a list does not hold shows no item, and stays until one is chosen.
    m_ui->cmb_action->setCurrentIndex(edited->getBorderAction());
    m_ui->cmb_speed->setCurrentIndex(m_ui->cmb_speed->findData(edited->getBorderSpeed()));
    m_ui->cmb_step->setCurrentIndex(m_ui->cmb_step->findData(edited->getBorderStep()));

    enableControls(edited->isBorderEnabled());
    if (!edited->isBorderEnabled())
        return;
    const ResInfo info = ResHelper::resInfo(ResType::ProgramBorder, edited->getBorderFrom(),
                                            edited->getBorderName(), getLang());
    if (!info.path.isEmpty()) {
        const QPixmap picture = readXorPixmap(info.path, info.enc);
        checkImageSize(picture);
        m_ui->lb_img->setPixmap(picture);
        m_ui->lb_name->setText(info.displayName);
    }
}

ProgBorder::~ProgBorder() = default;

void ProgBorder::enableControls(bool enable)
{
    for (QWidget* control : {static_cast<QWidget*>(m_ui->cmb_action), static_cast<QWidget*>(m_ui->cmb_speed),
                             static_cast<QWidget*>(m_ui->cmb_step), static_cast<QWidget*>(m_ui->chk_flat),
                             static_cast<QWidget*>(m_ui->btn_delete)})
        control->setEnabled(enable);
    if (!enable)
        showNoPicture(m_ui->lb_img, m_ui->lb_name);
}

bool ProgBorder::checkImageSize(const QPixmap& picture)
{
    const ILedScreen* screen = m_program->getScreenInfo();
    const QSize screenSize = screen ? QSize(screen->getWidth(), screen->getHeight()) : QSize();
    const bool fits = screenSize.width() - 2 * picture.width() >= MinInnerWidth
                      && screenSize.height() - 2 * picture.height() >= MinInnerHeight;
    if (fits)
        showLabelText(m_ui->lb_warn, {});
    else
        showResultText(false, m_ui->lb_warn, str::tr("Image too large."));
    m_ui->chk_flat->setVisible(picture.width() == picture.height());
    return fits;
}

void ProgBorder::at_borderClicked()
{
    LedProgram* const edited = program();
    const PickedImage picked =
        pickImage(ResType::ProgramBorder, {edited->getBorderName(), edited->getBorderFrom(), Scrambled},
                  screenSizeOf(*edited), this);
    if (picked.path.isEmpty()) {
        emit programPropertyChanged(true);
        return;
    }
    // Only pictures made for a frame will do; the selector offers others too.
    if (picked.from != ResFrom::BuiltIn && picked.from != ResFrom::Downloaded)
        return;

    const QPixmap picture = readXorPixmap(picked.path, picked.crypt);
    m_ui->lb_img->setPixmap(picture);
    m_ui->lb_name->setText(picked.nick);
    // A refused picture stays on show beside its warning, while the program keeps its border.
    if (!checkImageSize(picture) || !edited->setBorderImage({picked.name, picked.from, picked.crypt})) {
        emit programPropertyChanged(true);
        return;
    }

    edited->setBorderEnabled(true);
    edited->fitWindows();
    edited->prepare(true, false);
    enableControls(true);
    emit programPropertyChanged(true);
}

void ProgBorder::on_btn_delete_clicked()
{
    enableControls(false);
    program()->setBorderEnabled(false);
    emit programPropertyChanged(true);
}

void ProgBorder::on_cmb_action_activated(int index)
{
    program()->setBorderAction(index);
    emit programPropertyChanged(true);
}

void ProgBorder::on_cmb_speed_activated(int index)
{
    program()->setBorderSpeed(m_ui->cmb_speed->itemData(index).toInt());
    emit programPropertyChanged(true);
}

void ProgBorder::on_cmb_step_activated(int index)
{
    program()->setBorderStep(m_ui->cmb_step->itemData(index).toInt());
    emit programPropertyChanged(true);
}

void ProgBorder::on_chk_flat_clicked(bool checked)
{
    program()->setBorderFlat(checked);
    emit programPropertyChanged(true);
}
