#include "editors/EditImageDlg.h"

#include "app/AppSettings.h"
#include "app/Str.h"
#include "editors/NameLabel.h"
#include "editors/PageControls.h"
#include "model/ILedScreen.h"
#include "model/XorFile.h"
#include "pages/media/LedImagePage.h"
#include "pages/media/Pictures.h"
#include "props/PictureRow.h"
#include "props/catalog/ResHelper.h"
#include "ui_EditImageDlg.h"
#include "widgets/OptionLists.h"

namespace {

constexpr int MaxSpeed = 8;
/// The entries of the speed's sign.
enum SpeedType { Slower = 0, Faster = 1 };

/// Shows a colour as the button's face.
void showButtonColor(QPushButton* button, QRgb color)
{
    button->setStyleSheet(QString("QPushButton{background-color:rgb(%1, %2, %3);}")
                              .arg(qRed(color))
                              .arg(qGreen(color))
                              .arg(qBlue(color)));
}

} // namespace

EditImageDlg::EditImageDlg(QWidget* parent)
    : EditDlg(parent)
    , m_ui(std::make_unique<Ui::EditImageDlg>())
{
    m_ui->setupUi(this);
    m_ui->lb_image->setText(str::tr("Image") + ':');
    m_ui->lb_speed->setText(str::tr("Animation Speed") + ':');
    m_ui->lb_rotate->setText(str::tr("Rotation") + ':');

    setUpPictureBox(m_ui->lb_img);
    connect(m_ui->lb_img->getPressHost(), &PressHost::clicked, this, &EditImageDlg::at_imageClicked);

    setPopupTitle(m_ui->cmb_speed_type, str::tr("Animation Speed"));
    setPopupTitle(m_ui->cmb_speed, str::tr("Animation Speed"));
    setPopupTitle(m_ui->cmb_rotate, str::tr("Rotation"));

    fillNumberCombo(m_ui->cmb_speed, 0, MaxSpeed);
    m_ui->cmb_speed_type->addItems({"+", "-"});
    m_ui->cmb_rotate->addItems({"0°", "90°", "180°", "270°"});
}

EditImageDlg::~EditImageDlg() = default;

void EditImageDlg::readPageContent()
{
    m_imagePage = pageAs<LedImagePage>(LedObjType::Image);
    if (!m_imagePage)
        return;
    const LedImagePage& page = *m_imagePage;

    const ResInfo info =
        ResHelper::resInfo(ResType::ImagePage, page.getFrom(), page.getFileName(), getLang());
    if (!info.path.isEmpty()) {
        m_ui->lb_img->setPixmap(readXorPixmap(info.path, info.enc));
        showName(m_ui->lb_name, info.displayName);
    }

    const int speed = page.getAnimationSpeed();
    m_ui->cmb_speed_type->setCurrentIndex(speed < 0 ? Faster : Slower);
    m_ui->cmb_speed->setCurrentIndex(qAbs(speed));
    m_ui->cmb_rotate->setCurrentIndex(page.getRotateAngle());

    if (offersCustomColor(page)) {
        // Full-colour cards show the picture as it is.
        for (QWidget* control :
             {static_cast<QWidget*>(m_ui->lb_fill_color), static_cast<QWidget*>(m_ui->lb_rm_color),
              static_cast<QWidget*>(m_ui->lb_rm_limit), static_cast<QWidget*>(m_ui->lb_range),
              static_cast<QWidget*>(m_ui->sb_limit), static_cast<QWidget*>(m_ui->sb_range),
              static_cast<QWidget*>(m_ui->btn_fill_color), static_cast<QWidget*>(m_ui->btn_rm_color),
              static_cast<QWidget*>(m_ui->lb_pixels), static_cast<QWidget*>(m_ui->lb_space),
              static_cast<QWidget*>(m_ui->lb_space2)})
            control->hide();
    } else {
        showColorRows();
    }
    m_ready = true;
}

void EditImageDlg::showColorRows()
{
    const LedImagePage& page = *m_imagePage;
    m_ui->lb_fill_color->setText(str::tr("Fill color") + ':');
    m_ui->lb_rm_color->setText(str::tr("Remove color") + ':');
    // Chinese puts the unit after the number: "above 100 of the pixel".
    if (isLangChs()) {
        m_ui->lb_rm_limit->setText(str::tr("Pixel limit"));
        m_ui->lb_pixels->setText("的像素");
    } else if (isLangCht()) {
        m_ui->lb_rm_limit->setText(str::tr("Pixel limit"));
        m_ui->lb_pixels->setText("的圖元");
    } else {
        m_ui->lb_rm_limit->setText(str::tr("Pixel limit") + ':');
    }
    m_ui->sb_range->setValue(page.getRmColorRange());
    m_ui->sb_limit->setValue(page.getRmLighter());
    showButtonColor(m_ui->btn_fill_color, page.getFillColor());
    showButtonColor(m_ui->btn_rm_color, page.getRemoveColor());
}

void EditImageDlg::at_imageClicked()
{
    if (!m_imagePage)
        return;
    LedImagePage& page = *m_imagePage;
    const PickedImage picked =
        pickImage(ResType::ImagePage, {page.getFileName(), page.getFrom()}, screenSizeOf(page), this);
    if (picked.path.isEmpty())
        return;

    // Read as the page reads it, so that what the editor shows is what the sign will show.
    const ResourceRef image{picked.name, picked.from, picked.crypt};
    const Animation picture = readPicture(image, ResType::ImagePage);
    m_ui->lb_img->setPixmap(picture.frames.isEmpty() ? QPixmap()
                                                     : QPixmap::fromImage(picture.frames.first()));
    showName(m_ui->lb_name, picked.nick);
    page.setImage(image);
    emit pageChanged(FramesChanged);
    if (picture.frames.isEmpty())
        tellUnreadable(picked.path, pictureError(image, ResType::ImagePage));
}

void EditImageDlg::writeSpeed()
{
    if (!m_imagePage)
        return;
    const int magnitude = qMax(0, m_ui->cmb_speed->currentIndex());
    m_imagePage->setAnimationSpeed(m_ui->cmb_speed_type->currentIndex() == Faster ? -magnitude : magnitude);
    emit pageChanged(PropertyOnly);
}

void EditImageDlg::on_cmb_speed_type_activated(int)
{
    writeSpeed();
}

void EditImageDlg::on_cmb_speed_activated(int)
{
    writeSpeed();
}

void EditImageDlg::on_cmb_rotate_activated(int index)
{
    if (!m_imagePage)
        return;
    m_imagePage->setRotateAngle(index);
    emit pageChanged(FramesChanged);
}

void EditImageDlg::on_sb_range_valueChanged(int value)
{
    if (!m_ready)
        return;
    m_imagePage->setRmColorRange(value);
    emit pageChanged(FramesChanged);
}

void EditImageDlg::on_sb_limit_valueChanged(int value)
{
    if (!m_ready)
        return;
    m_imagePage->setRmLighter(value);
    emit pageChanged(FramesChanged);
}

std::optional<QRgb> EditImageDlg::pickColor(QPushButton* button, QRgb current)
{
    const QColor color = pickCustomColor(this, nullptr, 0, QColor(current));
    if (!color.isValid())
        return std::nullopt;
    showButtonColor(button, color.rgb());
    return color.rgb();
}

void EditImageDlg::on_btn_fill_color_clicked()
{
    if (!m_imagePage)
        return;
    if (const std::optional<QRgb> color = pickColor(m_ui->btn_fill_color, m_imagePage->getFillColor())) {
        m_imagePage->setFillColor(*color);
        emit pageChanged(FramesChanged);
    }
}

void EditImageDlg::on_btn_rm_color_clicked()
{
    if (!m_imagePage)
        return;
    if (const std::optional<QRgb> color = pickColor(m_ui->btn_rm_color, m_imagePage->getRemoveColor())) {
        m_imagePage->setRemoveColor(*color);
        emit pageChanged(FramesChanged);
    }
}
