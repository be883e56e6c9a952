#include "editors/EditRamStopWatchDlg.h"

#include "app/AppSettings.h"
#include "app/Str.h"
#include "editors/PageControls.h"
#include "model/ILedScreen.h"
#include "pages/live/LedRamStopwatchPage.h"
#include "ui_EditRamStopWatchDlg.h"

namespace {

/// The highest start value of a card that takes a playlist, which has room for more than a page header.
constexpr int MaxPlaylistTarget = 100000;

/// A page header holds the start value in 16 bits; only the folder-tree cards read it from their playlist.
int maxTargetFor(const LedPage& page)
{
    const ILedScreen* screen = page.getScreenInfo();
    return screen && screen->isRkxx() ? MaxPlaylistTarget : LedRamStopwatchPage::MaxHeaderTarget;
}

} // namespace

EditRamStopWatchDlg::EditRamStopWatchDlg(QWidget* parent)
    : EditDlg(parent)
    , m_ui(std::make_unique<Ui::EditRamStopWatchDlg>())
    , m_controls(new PageControls(*this))
{
    m_ui->setupUi(this);
    m_ui->lb_format->setText(str::tr("Format") + ":");
    m_ui->lb_number->setText(str::tr("Number") + ":");
    m_ui->lb_initial->setText(str::tr("Initial Time") + ":");
    m_ui->lb_font->setText(str::tr("Font") + ":");
    m_ui->chk_auto->setText(str::tr("Auto start"));
    m_ui->chk_mil->setText(isLangChs() || isLangCht() ? QStringLiteral("1/100秒")
                                                      : QStringLiteral("1/100 S"));
    // The start value counts seconds, whatever the format shows.
    m_ui->sb_initial->setSuffix(str::tr(" s"));

    // The index of an entry is the page's format.
    m_ui->cmb_format->addItems({"HH:MM:SS", "MM:SS", "SS"});
    fillCountTypes(m_ui->cmb_type);
    fillCardFontSizes(m_ui->cmb_size);
    fillCardFontSizes(m_ui->cmb_mil_size);
    setPopupTitle(m_ui->cmb_format, str::tr("Format"));
    setPopupTitle(m_ui->cmb_type, str::tr("Type"));
    setPopupTitle(m_ui->cmb_size, str::tr("Size"));
    setPopupTitle(m_ui->cmb_mil_size, str::tr("Size"));
}

EditRamStopWatchDlg::~EditRamStopWatchDlg() = default;

void EditRamStopWatchDlg::readPageContent()
{
    m_stopwatchPage = pageAs<LedRamStopwatchPage>(LedObjType::Stopwatch);
    if (!m_stopwatchPage)
        return;

    LedRamStopwatchPage& page = *m_stopwatchPage;
    m_ui->cmb_format->setCurrentIndex(page.getFormat());
    m_ui->cmb_type->setCurrentIndex(page.getCountType());
    m_ui->sb_number->setValue(page.getIndex());
    m_ui->sb_initial->setMaximum(maxTargetFor(page));
    m_ui->sb_initial->setValue(page.getTarget());
    m_ui->chk_auto->setChecked(page.isAutoStart());

    m_controls->bindColor(
        m_ui->cmb_color, ColorList::Foreground, [&page] { return page.getColor(); },
        [&page](QRgb color) { page.setColor(color); });
    m_controls->bindColor(
        m_ui->cmb_mil_color, ColorList::Foreground, [&page] { return page.getMillisecColor(); },
        [&page](QRgb color) { page.setMillisecColor(color); });
    setPopupTitle(m_ui->cmb_color, str::tr("Color"));
    setPopupTitle(m_ui->cmb_mil_color, str::tr("Color"));
    m_controls->bindCardFont(m_ui->cmb_size, page);
    m_controls->bindCardFont(
        m_ui->cmb_mil_size, [&page] { return page.getMillisecCardFont(); },
        [&page](const CardFont& font) { page.setMillisecCardFont(font); });

    m_ui->chk_mil->setChecked(page.isMillisecEnabled());
    enableHundredths(page.isMillisecEnabled());
    m_ready = true;
}

void EditRamStopWatchDlg::enableHundredths(bool enabled)
{
    m_ui->cmb_mil_size->setEnabled(enabled);
    m_ui->cmb_mil_color->setEnabled(enabled);
}

void EditRamStopWatchDlg::on_cmb_format_activated(int index)
{
    if (!m_stopwatchPage)
        return;
    m_stopwatchPage->setFormat(index);
    emit pageChanged(FramesChanged);
}

void EditRamStopWatchDlg::on_cmb_type_activated(int index)
{
    if (!m_stopwatchPage)
        return;
    m_stopwatchPage->setCountType(index);
    emit pageChanged(FramesChanged);
}

void EditRamStopWatchDlg::on_chk_mil_clicked(bool checked)
{
    enableHundredths(checked);
    if (!m_stopwatchPage)
        return;
    m_stopwatchPage->setMillisecEnabled(checked);
    emit pageChanged(FramesChanged);
}

void EditRamStopWatchDlg::on_sb_initial_valueChanged(int value)
{
    if (!m_ready)
        return;
    m_stopwatchPage->setTarget(value);
    emit pageChanged(FramesChanged);
}

void EditRamStopWatchDlg::on_sb_number_valueChanged(int value)
{
    if (!m_ready)
        return;
    m_stopwatchPage->setIndex(value);
    emit pageChanged(PropertyOnly);
}

void EditRamStopWatchDlg::on_chk_auto_clicked(bool checked)
{
    if (!m_stopwatchPage)
        return;
    m_stopwatchPage->setAutoStart(checked);
    emit pageChanged(PropertyOnly);
}
