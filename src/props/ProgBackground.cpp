#include "props/ProgBackground.h"

#include "app/AppSettings.h"
#include "app/Str.h"
#include "model/ILedScreen.h"
#include "model/LedProgram.h"
#include "model/XorFile.h"
#include "props/PictureRow.h"
#include "props/catalog/ResHelper.h"
#include "screen/card/CardType.h"
#include "ui_ProgBackground.h"

namespace {

constexpr int Scrambled = 1;

} // namespace

ProgBackground::ProgBackground(ILedObj* program, QWidget* parent)
    : ProgramWidget(program, parent)
    , m_ui(std::make_unique<Ui::ProgBackground>())
{
    setWindowFlags(Qt::Widget);
    m_ui->setupUi(this);
    m_ui->lb_image->setText(str::tr("Image") + ':');
    m_ui->lb_speed->setText(str::tr("Speed") + ':');
    setUpPictureRow(m_ui->lb_img, m_ui->btn_delete);
    connect(m_ui->lb_img->getPressHost(), &PressHost::clicked, this, &ProgBackground::at_borderClicked);
    fillProgramSpeedCombo(m_ui->cmb_speed1);
    m_ui->cmb_speed1->setTitle(str::tr("Speed"));

    const LedProgram* const edited = this->program();
    // A speed that the list does not hold shows no item, and stays until one is chosen.
    m_ui->cmb_speed1->setCurrentIndex(m_ui->cmb_speed1->findData(edited->getBgSpeed1()));

    if (!cardShowsBackground()) {
        for (QWidget* widget : {static_cast<QWidget*>(m_ui->lb_img), static_cast<QWidget*>(m_ui->lb_image),
                                static_cast<QWidget*>(m_ui->lb_name), static_cast<QWidget*>(m_ui->lb_speed)})
            widget->setEnabled(false);
        enableControls(false);
        return;
    }

    enableControls(edited->getBgEnable1());
    if (!edited->getBgEnable1())
        return;
    const ResInfo info =
        ResHelper::resInfo(ResType::ProgramBackground, edited->getBgFrom1(), edited->getBgName1(), getLang());
    if (!info.path.isEmpty()) {
        m_ui->lb_img->setPixmap(readXorPixmap(info.path, info.enc));
        m_ui->lb_name->setText(info.displayName);
    }
}

ProgBackground::~ProgBackground() = default;

bool ProgBackground::cardShowsBackground() const
{
    const ILedScreen* screen = m_program->getScreenInfo();
    return screen && CardType(screen->getCardCode()).getCardClass() != CardClass::Standard;
}

void ProgBackground::enableControls(bool enable)
{
    m_ui->cmb_speed1->setEnabled(enable);
    m_ui->btn_delete->setEnabled(enable);
    if (!enable)
        showNoPicture(m_ui->lb_img, m_ui->lb_name);
}

void ProgBackground::at_borderClicked()
{
    if (!cardShowsBackground())
        return;

    LedProgram* const edited = program();
    const PickedImage picked =
        pickImage(ResType::ProgramBackground, {edited->getBgName1(), edited->getBgFrom1(), Scrambled},
                  screenSizeOf(*edited), this);
    // Closing the selector without a choice leaves the tab showing what the program still has.
    if (picked.path.isEmpty())
        return;

    m_ui->lb_img->setPixmap(readXorPixmap(picked.path, picked.crypt));
    m_ui->lb_name->setText(picked.nick);
    edited->setBgEnable1(true);
    edited->setBgImage1({picked.name, picked.from, picked.crypt});
    enableControls(true);
    edited->prepareBackground();
    emit programPropertyChanged(true);
}

void ProgBackground::on_btn_delete_clicked()
{
    LedProgram* const edited = program();
    edited->setBgEnable1(false);
    edited->prepareBackground();
    enableControls(false);
    emit programPropertyChanged(true);
}

void ProgBackground::on_cmb_speed1_activated(int index)
{
    program()->setBgSpeed1(m_ui->cmb_speed1->itemData(index).toInt());
    emit programPropertyChanged(false);
}
