#include "editors/BorderDlg.h"

#include "app/AppSettings.h"
#include "app/Str.h"
#include "editors/NameLabel.h"
#include "editors/PageControls.h"
#include "model/LedWindow.h"
#include "model/XorFile.h"
#include "props/PictureRow.h"
#include "props/catalog/ResHelper.h"
#include "ui_BorderDlg.h"
#include "widgets/OptionLists.h"

namespace {

constexpr int MaxSpeed = 14;
const char* const PictureSuffix = ".bmp";

/// The built-in picture of a border pattern is named by its number.
QString pictureName(int borderType)
{
    return QString("%1%2").arg(borderType).arg(PictureSuffix);
}

/// The pattern that a picture shows; 0 for a picture that is not named by a number.
int borderTypeOf(const QString& pictureName)
{
    return pictureName.chopped(qMin<int>(pictureName.size(), qstrlen(PictureSuffix))).toInt();
}

} // namespace

BorderDlg::BorderDlg(QWidget* parent)
    : EditDlg(parent)
    , m_ui(std::make_unique<Ui::BorderDlg>())
    , m_controls(new PageControls(*this))
{
    m_ui->setupUi(this);
    setUpPictureRow(m_ui->lb_img, m_ui->btn_delete);
    m_ui->lb_action->setText(str::tr("Action") + ':');
    m_ui->lb_color->setText(str::tr("Color") + ':');
    m_ui->lb_speed->setText(str::tr("Speed") + ':');
    setPopupTitle(m_ui->cmb_act, str::tr("Action"));
    setPopupTitle(m_ui->cmb_color, str::tr("Color"));
    setPopupTitle(m_ui->cmb_spd, str::tr("Speed"));
    connect(m_ui->lb_img->getPressHost(), &PressHost::clicked, this, &BorderDlg::at_borderClicked);

    m_ui->cmb_act->addItems(tr("Random|Clockwise move|Anticlockwise move|Flash|Reverse Flash").split('|'));
    fillNumberCombo(m_ui->cmb_spd, 1, MaxSpeed, str::tr("Fast"));
    m_ui->cmb_spd->insertItem(0, str::tr("Random"), 0);
    m_ui->lb_img->setText(str::tr("border"));
}

BorderDlg::~BorderDlg() = default;

void BorderDlg::readPageContent()
{
    if (!m_page) {
        logMissingPage();
        return;
    }
    m_window = m_page->getWindow();
    if (!m_window)
        return;
    LedWindow& window = *m_window;

    m_controls->bindColorOrRandom(
        m_ui->cmb_color, [&window] { return window.getBorderColor(); },
        [&window](QRgb color) { window.setBorderColor(color); }, PropertyOnly);
    m_ui->cmb_act->setCurrentIndex(window.getBorderAction());
    m_ui->cmb_spd->setCurrentIndex(window.getBorderSpeed());

    if (!window.isBorderEnabled()) {
        setBorderControls(false);
        return;
    }
    const ResInfo info = ResHelper::resInfo(ResType::WindowBorder, ResFrom::BuiltIn,
                                            pictureName(window.getBorderType()), getLang());
    if (!info.path.isEmpty()) {
        m_ui->lb_img->setPixmap(readXorPixmap(info.path, info.enc));
        showName(m_ui->lb_name, info.displayName);
    }
}

void BorderDlg::setBorderControls(bool on)
{
    m_ui->cmb_act->setEnabled(on);
    m_ui->cmb_spd->setEnabled(on);
    m_ui->cmb_color->setEnabled(on);
    if (!on) {
        m_ui->lb_img->clear();
        showName(m_ui->lb_name, str::tr("None"));
    }
}

void BorderDlg::at_borderClicked()
{
    if (!m_window)
        return;
    const PickedImage picked =
        pickImage(ResType::WindowBorder, {m_borderName, ResFrom::BuiltIn}, screenSizeOf(*m_window), this);
    m_borderName = picked.name;
    if (picked.path.isEmpty())
        return;

    m_ui->lb_img->setPixmap(readXorPixmap(picked.path, picked.crypt));
    showName(m_ui->lb_name, picked.nick);
    setBorderControls(true);
    m_window->setBorderEnabled(true);
    m_window->setBorderType(borderTypeOf(m_borderName));
    emit pageChanged(PropertyOnly);
}

void BorderDlg::on_btn_delete_clicked()
{
    if (!m_window)
        return;
    setBorderControls(false);
    m_window->setBorderEnabled(false);
    emit pageChanged(PropertyOnly);
}

void BorderDlg::on_cmb_act_activated(int index)
{
    if (!m_window)
        return;
    m_window->setBorderAction(index);
    emit pageChanged(PropertyOnly);
}

void BorderDlg::on_cmb_spd_activated(int index)
{
    if (!m_window)
        return;
    m_window->setBorderSpeed(index);
    emit pageChanged(PropertyOnly);
}
