#include "editors/AnimateDlg.h"

#include "app/AppSettings.h"
#include "app/Log.h"
#include "app/Str.h"
#include "editors/NameLabel.h"
#include "editors/PageControls.h"
#include "model/XorFile.h"
#include "pages/animate/LedAnimatePage.h"
#include "pages/animate/TextAnimations.h"
#include "props/PictureRow.h"
#include "props/catalog/ResHelper.h"
#include "ui_AnimateDlg.h"
#include "widgets/OptionLists.h"

namespace {

constexpr int MaxSpeed = 15;

bool isTintable(const QString& fileName)
{
    return fileName.startsWith('[');
}

} // namespace

AnimateDlg::AnimateDlg(QWidget* parent)
    : EditDlg(parent)
    , m_ui(std::make_unique<Ui::AnimateDlg>())
    , m_controls(new PageControls(*this))
{
    m_ui->setupUi(this);
    m_ui->lb_hold->setText(str::tr("Hold") + ':');
    m_ui->lb_speed->setText(str::tr("Speed") + ':');
    m_ui->lb_background->setText(str::tr("Background") + ':');
    m_ui->lb_sec1->setText(str::tr("Second"));
    m_ui->lb_sec2->setText(str::tr("Second"));

    setUpPictureRow(m_ui->lb_img, m_ui->btn_delete);
    connect(m_ui->lb_img->getPressHost(), &PressHost::clicked, this, &AnimateDlg::at_backgroundClicked);

    fillNumberCombo(m_ui->cmb_speed, 0, MaxSpeed, str::tr("Fast"));
    fillNumberCombo(m_ui->cmb_bk_speed, 0, MaxSpeed, str::tr("Fast"));
    m_ui->cmb_type->addItems(animateTypeNames().split('|'));
    m_typeIds = animateTypeIds().split('|');
    m_ui->cmb_bk_color->hide();

    setPopupTitle(m_ui->cmb_bk_color, str::tr("Color"));
    setPopupTitle(m_ui->cmb_bk_speed, str::tr("Speed"));
    setPopupTitle(m_ui->cmb_speed, str::tr("Speed"));
    setPopupTitle(m_ui->cmb_type, m_ui->lb_type->text());

    // The card plays each animation for as long as it takes; there is no duration to set.
    for (QWidget* duration : {static_cast<QWidget*>(m_ui->lb_dir), static_cast<QWidget*>(m_ui->sb_duration),
                              static_cast<QWidget*>(m_ui->lb_sec1)})
        duration->hide();
}

AnimateDlg::~AnimateDlg() = default;

void AnimateDlg::readPageContent()
{
    m_animatePage = pageAs<LedAnimatePage>(LedObjType::Animate);
    if (!m_animatePage)
        return;
    LedAnimatePage& page = *m_animatePage;

    m_controls->bindColor(
        m_ui->cmb_bk_color, ColorList::Foreground, [&page] { return page.getColor().rgb(); },
        [&page](QRgb color) { page.setColor(QColor(color)); }, FramesChanged);

    if (page.isBackgroundEnabled()) {
        const ResInfo info = ResHelper::resInfo(ResType::AnimateBackground, page.getBackgroundFrom(),
                                                page.getBackgroundName(), getLang());
        if (!info.path.isEmpty()) {
            showBackgroundOptions(info.fileName);
            m_ui->lb_img->setPixmap(readXorPixmap(info.path, info.enc));
            showName(m_ui->lb_name, info.displayName);
        }
    }
    setBackgroundControls(page.isBackgroundEnabled());

    m_ui->cmb_speed->setCurrentIndex(page.getSpeed());
    m_ui->sb_hold->setValue(page.getDelay());
    m_ui->cmb_bk_speed->setCurrentIndex(page.getBackgroundSpeed());
    // An id that the list does not know leaves the first animation shown, which is what such a page plays.
    if (const int position = m_typeIds.indexOf(page.getActionName()); position >= 0)
        m_ui->cmb_type->setCurrentIndex(position);
    m_ready = true;
}

void AnimateDlg::setBackgroundControls(bool on)
{
    m_ui->cmb_bk_color->setEnabled(on);
    m_ui->cmb_bk_speed->setEnabled(on);
    if (!on) {
        m_ui->lb_img->clear();
        showName(m_ui->lb_name, str::tr("None"));
    }
}

void AnimateDlg::showBackgroundOptions(const QString& fileName)
{
    m_ui->cmb_bk_color->setVisible(isTintable(fileName));
    m_ui->cmb_bk_speed->setVisible(isTintable(fileName));
}

EditDlg::ChangeType AnimateDlg::timingChange() const
{
    return m_animatePage->isBackgroundEnabled() ? FramesChanged : PropertyOnly;
}

void AnimateDlg::at_backgroundClicked()
{
    if (!m_animatePage)
        return;
    LedAnimatePage& page = *m_animatePage;
    const PickedImage picked =
        pickImage(ResType::AnimateBackground, {page.getBackgroundName(), page.getBackgroundFrom()},
                  screenSizeOf(page), this);
    if (picked.path.isEmpty())
        return;

    showBackgroundOptions(picked.name);
    m_ui->lb_img->setPixmap(readXorPixmap(picked.path, picked.crypt));
    showName(m_ui->lb_name, picked.nick);
    page.setBackgroundEnabled(true);
    // The picker knows how the file is stored; a user's own picture is plain.
    page.setBackground({picked.name, picked.from, picked.crypt});
    setBackgroundControls(true);
    emit pageChanged(FramesChanged);
}

void AnimateDlg::on_btn_delete_clicked()
{
    if (!m_animatePage)
        return;
    m_animatePage->setBackgroundEnabled(false);
    setBackgroundControls(false);
    emit pageChanged(FramesChanged);
}

void AnimateDlg::on_cmb_bk_speed_activated(int index)
{
    if (!m_animatePage)
        return;
    m_animatePage->setBackgroundSpeed(index);
    emit pageChanged(timingChange());
}

void AnimateDlg::on_cmb_type_activated(int index)
{
    if (!m_animatePage)
        return;
    if (index < 0 || index >= m_typeIds.size()) {
        logText(LogError, "炫彩字动画类型越界");
        return;
    }
    m_animatePage->setActionName(m_typeIds.at(index));
    emit pageChanged(FramesChanged);
}

void AnimateDlg::on_cmb_speed_activated(int index)
{
    if (!m_animatePage)
        return;
    m_animatePage->setSpeed(index);
    emit pageChanged(timingChange());
}

void AnimateDlg::on_sb_duration_valueChanged(int)
{
    if (m_ready)
        emit pageChanged(PropertyOnly);
}

void AnimateDlg::on_sb_hold_valueChanged(int value)
{
    if (!m_ready)
        return;
    m_animatePage->setDelay(value);
    emit pageChanged(timingChange());
}
