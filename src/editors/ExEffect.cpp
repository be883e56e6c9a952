#include "editors/ExEffect.h"

#include "app/AppSettings.h"
#include "app/BuildSwitches.h"
#include "app/Log.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "editors/PageControls.h"
#include "model/LedPage.h"
#include "model/XorFile.h"
#include "props/PictureRow.h"
#include "props/catalog/ResHelper.h"
#include "ui_ExEffect.h"
#include "widgets/OptionLists.h"
#include "widgets/touch/TouchCombo.h"

#include <QDialogButtonBox>
#include <QLayout>
#include <QPainter>
#include <QShortcut>

namespace {

constexpr int SlowestStreamer = 9;
constexpr int WidestStroke = 2;
/// The letters that the streamer is shown through.
const char SampleText[] = ":/image/fairy/mixtext.png";

} // namespace

ExEffect::ExEffect(QWidget* parent)
    : EditDlg(parent)
    , m_ui(std::make_unique<Ui::ExEffect>())
    , m_controls(new PageControls(*this))
{
    m_ui->setupUi(this);
    // Unlike the other editors, this one opens as a dialog of its own.
    setWindowFlags(Qt::Dialog);
    if (!isMobile()) {
        setWindowTitle(tr("Ex Effect"));
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    }

    m_ui->lb_ambl->setText(str::tr("Image") + ':');
    setPopupTitle(m_ui->cmb_speed, str::tr("Speed"));
    fillNumberCombo(m_ui->cmb_speed, 0, SlowestStreamer, str::tr("Fast"));

    const QString sideNames[] = {str::tr("Left"), str::tr("Top"), str::tr("Right"), str::tr("Bottom")};
    QLabel* const sideLabels[] = {m_ui->lb_left, m_ui->lb_top, m_ui->lb_right, m_ui->lb_bottom};
    for (StrokeParam::Side side : StrokeParam::AllSides) {
        sideLabels[side]->setText(sideNames[side] + ':');
        const SideControls controls = controlsOf(side);
        setPopupTitle(controls.size, sideNames[side]);
        setPopupTitle(controls.color, sideNames[side]);
        fillNumberCombo(controls.size, 0, WidestStroke, str::tr("None"));
    }

    setUpPictureRow(m_ui->lb_img, m_ui->btn_del);
    // The picture box names itself when it is empty: "None" must be legible on its black, and take the
    // room of the sample letters, so that the row does not jump.
    m_ui->lb_img->setStyleSheet(m_ui->lb_img->styleSheet() + " color: white;");
    m_ui->lb_img->setMinimumWidth(3 * getLineHeight());
    m_ui->lb_img->setAlignment(Qt::AlignCenter);
    connect(m_ui->lb_img->getPressHost(), &PressHost::clicked, this, &ExEffect::at_styleClicked);
}

ExEffect::~ExEffect() = default;

bool ExEffect::edit(QWidget* parent, LedPage& page)
{
    ExEffect editor(parent);
    editor.setPage(&page);
    editor.readPageContent();
    // Every choice is written at once, so the dialog only needs a way out; in the touch window's tabs it
    // has none.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, &editor, &QDialog::reject);
    editor.layout()->addWidget(buttons);
    // Embedded editors ignore Escape so that it cannot hide them; a dialog of its own should close on it.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), &editor), &QShortcut::activated, &editor,
            &QDialog::reject);
    // The groups that this page does not take are hidden: the dialog closes up around the others.
    editor.resize(editor.minimumSizeHint());
    editor.exec();
    return editor.hasChanged();
}

ExEffect::SideControls ExEffect::controlsOf(StrokeParam::Side side) const
{
    switch (side) {
    case StrokeParam::Left:
        return {m_ui->cmb_leftSize, m_ui->cmb_leftCr};
    case StrokeParam::Top:
        return {m_ui->cmb_topSize, m_ui->cmb_topCr};
    case StrokeParam::Right:
        return {m_ui->cmb_rightSize, m_ui->cmb_rightCr};
    case StrokeParam::Bottom:
        break;
    }
    return {m_ui->cmb_bottomSize, m_ui->cmb_bottomCr};
}

void ExEffect::readPageContent()
{
    if (!m_page) {
        logMissingPage();
        return;
    }

    // The cards that play a streamer are those that take the frames as pixel data.
    m_ui->grp_txt->setVisible(m_page->isFrameDataNeeded());
    QString path;
    int crypt = 0;
    if (m_page->isStreamerEnabled()) {
        const ResInfo info = ResHelper::resInfo(ResType::TextBackground, m_page->getStreamerFrom(),
                                                m_page->getStreamerName(), getLang());
        if (!info.path.isEmpty()) {
            path = info.path;
            crypt = info.enc;
        }
        m_ui->cmb_speed->setCurrentIndex(m_page->getStreamerSpeed());
    }
    showStreamerImage(!path.isEmpty(), path, crypt);

    m_ui->grp_stroke->setVisible(m_page->supportsExEffect());
    for (StrokeParam::Side side : StrokeParam::AllSides) {
        const StrokeParam::Line& line = m_page->getStroke(side);
        const SideControls controls = controlsOf(side);
        // A side that is off still shows its colour, which it takes up again when it is switched on.
        m_controls->bindColor(
            controls.color, ColorList::Foreground, [this, side] { return m_page->getStroke(side).color; },
            [this, side](QRgb color) {
                m_page->setStroke(side, m_page->getStroke(side).width, color);
                m_changed = true;
            });
        controls.size->setCurrentIndex(line.enabled ? line.width : 0);
        controls.color->setEnabled(line.enabled);
    }
    m_ui->grp_stroke->setTitle(tr("Text Strokes"));
    m_ready = true;
}

void ExEffect::showStreamerImage(bool on, const QString& path, int crypt)
{
    QPixmap picture;
    if (on) {
        const QPixmap sample(SampleText);
        picture = readXorPixmap(path, crypt);
        if (!picture.isNull() && !sample.isNull()) {
            picture = picture.scaled(sample.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            QPainter painter(&picture);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationAtop);
            painter.drawPixmap(0, 0, sample);
        } else {
            logFormatStr(LogWarning, "ExEffect: cannot show the streamer %s", path);
        }
    }

    const bool shown = !picture.isNull();
    if (shown) {
        m_ui->lb_img->setPixmap(picture);
    } else {
        m_ui->lb_img->clear();
        m_ui->lb_img->setText(str::tr("None"));
    }
    m_ui->cmb_speed->setEnabled(shown);
}

void ExEffect::at_styleClicked()
{
    if (!m_ready)
        return;

    const PickedImage picked =
        pickImage(ResType::TextBackground, m_page->getStreamer().image, screenSizeOf(*m_page), this);
    if (picked.path.isEmpty())
        return;

    // The file is read the way the selector found it: scrambled library pictures and plain user files alike.
    showStreamerImage(true, picked.path, picked.crypt);
    m_page->setStreamerEnabled(true);
    m_page->setStreamerImage({picked.name, picked.from, picked.crypt});
    m_page->prepareStreamer();
    noteChange();
}

void ExEffect::on_btn_del_clicked()
{
    if (!m_ready)
        return;

    m_page->setStreamerEnabled(false);
    m_page->prepareStreamer();
    showStreamerImage(false);
    noteChange();
}

void ExEffect::on_cmb_speed_activated(int index)
{
    if (!m_ready)
        return;

    // The speed is part of the streamer's rendered timing, which the preview plays.
    m_page->setStreamerSpeed(index);
    m_page->prepareStreamer();
    noteChange();
}

void ExEffect::setStrokeWidth(StrokeParam::Side side, int width)
{
    if (!m_ready)
        return;

    // Switching a side off keeps its width for when it comes back.
    m_page->setStroke(side, width, m_page->getStroke(side).color);
    m_page->setStrokeEnabled(side, width != 0);
    controlsOf(side).color->setEnabled(width != 0);
    noteChange();
}

void ExEffect::noteChange()
{
    m_changed = true;
    emit pageChanged(FramesChanged);
}
