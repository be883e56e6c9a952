#include "touch/MobileProgQuick.h"

#include "app/AppSettings.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "mainwin/DlgProgress.h"
#include "model/LedWindow.h"
#include "pages/text/LedHtmlPage.h"
#include "screen/LedHelper.h"
#include "screen/LedScreen.h"
#include "ui_MobileProgQuick.h"
#include "widgets/BottomToolBar.h"
#include "widgets/LedHelperUi.h"
#include "widgets/Overlay.h"
#include "widgets/TopBar.h"
#include "widgets/UiHelpers.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

namespace {

/// The first quick text after the start looks for the card by itself, once a process.
bool firstSearchPending = true;

constexpr int FullColor = 3;

} // namespace

MobileProgQuick::MobileProgQuick(LedScreen& screen, LedHtmlPage& page, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::MobileProgQuick>())
    , m_page(page)
    , m_screen(screen)
    , m_quickScreen(*page.getScreen())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_edit.setEditing(false);

    for (QWidget* input : {static_cast<QWidget*>(m_ui->cmb_action), static_cast<QWidget*>(m_ui->cmb_speed),
                           static_cast<QWidget*>(m_ui->cmb_size), static_cast<QWidget*>(m_ui->cmb_color)})
        adjustInputWidget(input);

    m_ui->lb_action->setText(str::tr("Action") + ":");
    m_ui->lb_font->setText(str::tr("Font") + ":");
    m_ui->lb_size->setText(str::tr("Size") + ":");
    m_ui->lb_speed->setText(str::tr("Speed") + ":");
    m_ui->lb_hold->setText(str::tr("Hold") + ":");
    m_ui->lb_color->setText(str::tr("Color") + ":");
    m_ui->btn_send->setText(str::tr("Send"));
    m_ui->cmb_action->setTitle(str::tr("Action"));
    m_ui->cmb_font->setTitle(str::tr("Font"));
    m_ui->cmb_size->setTitle(str::tr("Size"));
    m_ui->cmb_speed->setTitle(str::tr("Speed"));
    m_ui->cmb_color->setTitle(str::tr("Color"));

    resizeForMobile(this);

    const int line = getLineHeight();
    m_ui->lb_preview->setScaledContents(true);
    m_ui->gl->setContentsMargins(line / 4, line / 4, line / 4, line / 4);
    m_ui->gl->setHorizontalSpacing(line / 2);
    m_ui->gl->setVerticalSpacing(line / 16);
    m_ui->h_tool->setContentsMargins(line / 8, line / 8, line / 8, line / 8);
    const int halfWidth = getMobileWidth() / 2 - m_ui->gl->horizontalSpacing();
    m_ui->cmb_font->setMaximumWidth(halfWidth);
    m_ui->cmb_action->setMaximumWidth(halfWidth);

    m_ui->hl_top->addWidget(new TopBar(false, str::tr("Quick Text"), this));
    auto* bottomBar = new BottomToolBar(BottomToolBar::Search, this);
    m_ui->hl_bottom->addWidget(bottomBar);
    connect(bottomBar, &BottomToolBar::searchClicked, this, &MobileProgQuick::at_searchClicked);
    connect(bottomBar, &BottomToolBar::sendClicked, this, &MobileProgQuick::at_sendClicked);

    // The bottom tool bar carries the commands.
    m_ui->btn_back->hide();
    m_ui->btn_send->hide();
    m_ui->btn_back->setText(str::tr("Back"));

    for (QToolButton* button : {m_ui->btn_next, m_ui->btn_previous}) {
        button->setIconSize(getIconSize());
        button->setMinimumWidth(getIconSize().width());
    }
    m_ui->btn_next->setIcon(uiIcon("next"));
    m_ui->btn_previous->setIcon(uiIcon("previous"));

    // The frame settles its height only when the layout runs, after a new screen size has been taken;
    // centring then keeps the preview from being cut off.
    m_ui->fm_preview->installEventFilter(this);
    updateScreenInfo();
    setFocusPolicy(Qt::StrongFocus);

    m_edit.initCtrl(this, &m_page, m_ui->edt_content, m_ui->cmb_action, m_ui->cmb_speed, m_ui->num_hold,
                    m_ui->cmb_font, m_ui->cmb_size, m_ui->cmb_color, nullptr);
    m_edit.createToolBar(this, m_ui->h_tool, m_screen.getColorType() == FullColor);
    on_btn_previous_clicked();

    // Queued, so that the page is rendered once the change that reports it is complete.
    connect(&m_edit, &EditHelper::pageChanged, this, &MobileProgQuick::at_pageChanged, Qt::QueuedConnection);
    connect(&m_edit, &EditHelper::startEdit, this, &MobileProgQuick::at_startEdit);
    connect(&m_edit, &EditHelper::endEdit, this, &MobileProgQuick::at_endEdit);
    m_edit.setEditing(true);
}

MobileProgQuick::~MobileProgQuick()
{
    m_edit.setEditing(false);
}

void MobileProgQuick::updateScreenInfo()
{
    m_ui->lb_screen_info->setText(LedHelper::screenCaption(m_screen));
    const int zoom = calcFitZoom(m_screen.getWidth(), m_screen.getHeight(), getMobileWidth(),
                                 getMobileHeight() / 6, 20, 1000, 10);
    m_ui->lb_preview->setFixedSize(m_screen.getWidth() * zoom / 100, m_screen.getHeight() * zoom / 100);
    m_ui->fm_preview->setMinimumHeight(getLineHeight() / 2 + m_ui->lb_preview->height());
    centerOnParent(m_ui->lb_preview);
    refreshPreview();
}

bool MobileProgQuick::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->fm_preview && event->type() == QEvent::Resize)
        centerOnParent(m_ui->lb_preview);
    return QDialog::eventFilter(watched, event);
}

void MobileProgQuick::showFrame(QLabel* preview, const LedPage& page, int& index, QLabel* counter)
{
    const int count = page.getFrameCount();
    index = qBound(0, index, qMax(0, count - 1));
    int shown = 0;
    if (count == 0) {
        preview->clear();
    } else {
        preview->setPixmap(QPixmap::fromImage(
            page.getFrame(index).scaled(preview->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        shown = index + 1;
    }
    counter->setText(QString("%1/%2").arg(shown).arg(count));
}

void MobileProgQuick::refreshPreview()
{
    showFrame(m_ui->lb_preview, m_page, m_frameIndex, m_ui->lb_page);
}

void MobileProgQuick::on_btn_previous_clicked()
{
    --m_frameIndex;
    refreshPreview();
}

void MobileProgQuick::on_btn_next_clicked()
{
    ++m_frameIndex;
    refreshPreview();
}

void MobileProgQuick::at_pageChanged(int type)
{
    if (type != 0)
        m_page.prepare(true, false);
    if (m_editing)
        m_refreshPending = true;
    else
        refreshPreview();
    m_page.setModified();
}

void MobileProgQuick::at_startEdit()
{
    m_editing = true;
}

void MobileProgQuick::at_endEdit()
{
    m_editing = false;
    if (std::exchange(m_refreshPending, false))
        refreshPreview();
}

void MobileProgQuick::at_searchClicked()
{
    const QSize sizeBefore = m_screen.getSize();
    DlgProgress dialog(m_screen, MODE_SEARCH, this);
    execWithOverlay(&dialog);

    m_quickScreen.copyParamFrom(m_screen);
    if (m_screen.getSize() != sizeBefore) {
        m_screen.fitProgramWindows();
        m_screen.prepare(true, false);
        m_page.getWindow()->setRect(QRect(QPoint(0, 0), m_screen.getSize()));
        m_quickScreen.fitProgramWindows();
        m_page.prepare(true, false);
    }
    m_screen.setModified();
    m_quickScreen.setModified();
    updateScreenInfo();
}

void MobileProgQuick::at_sendClicked()
{
    if (!LedHelper::reachCard(this, m_screen))
        return;
    updateScreenInfo();
    DlgProgress dialog(m_quickScreen, MODE_SEND, this);
    execWithOverlay(&dialog);
}

void MobileProgQuick::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QCoreApplication::processEvents();
    centerOnParent(m_ui->lb_preview);

    if (firstSearchPending && getStartTo() == 1 && !m_screen.isReplyReceived()) {
        firstSearchPending = false;
        QTimer::singleShot(10, this, &MobileProgQuick::at_searchClicked);
    }
}

void MobileProgQuick::closeEvent(QCloseEvent* event)
{
    m_edit.closePopups();
    event->accept();
}
