#include "mainwin/view/PreviewToolBar.h"

#include "app/AppSettings.h"
#include "app/BuildSwitches.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "widgets/UiHelpers.h"

#include <QEvent>
#include <QLabel>

namespace {

constexpr int ZoomStep = 50;

QString playIcon(bool playing)
{
    return playing ? ":/image/tool/stop" : ":/image/tool/play";
}

QString lockIcon(bool locked)
{
    return locked ? ":/image/tool/lock" : ":/image/tool/unlock";
}

QLabel* addLabel(QToolBar& bar, const QString& objectName)
{
    auto* label = new QLabel(&bar);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    // Room for the longest usual text, so that the buttons stay under the pointer while they are clicked.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("1000%"));
    bar.addWidget(label);
    return label;
}

} // namespace

PreviewToolBar::PreviewToolBar(QWidget* parent)
    : QToolBar(parent)
    , m_locked(!isMobile())
{
    setObjectName("tb_preview");
    setMovable(false);
    setFloatable(false);
    addToolSpacer(this);

    if (!isMobile()) {
        m_play = addTool("act_play", playIcon(m_playing));
        connect(m_play, &QAction::triggered, this, &PreviewToolBar::at_playOrStop);
        addToolSpacer(this);
    }

    m_zoomOut = addTool("act_zoomOut", ":/image/tool/zoomOut");
    m_zoomLabel = addLabel(*this, "lb_zoom");
    m_zoomIn = addTool("act_zoomIn", ":/image/tool/zoomIn");
    connect(m_zoomOut, &QAction::triggered, this, [this] { setZoomRate(m_zoomRate - ZoomStep); });
    connect(m_zoomIn, &QAction::triggered, this, [this] { setZoomRate(m_zoomRate + ZoomStep); });
    addToolSpacer(this);

    m_previous = addTool("act_previous", ":/image/tool/previous");
    m_indexLabel = addLabel(*this, "lb_index");
    m_next = addTool("act_next", ":/image/tool/next");
    connect(m_previous, &QAction::triggered, this, [this] { setIndex(m_index - 1, Keep); });
    connect(m_next, &QAction::triggered, this, [this] { setIndex(m_index + 1, Keep); });
    addToolSpacer(this);

    if (isMobile()) {
        m_select = addTool("act_select", ":/image/tool/touch");
        connect(m_select, &QAction::triggered, this, &PreviewToolBar::selectClicked);
        m_selectSpacer = addToolSpacer(this);
    }

    m_lock = addTool("act_lock", lockIcon(m_locked));
    connect(m_lock, &QAction::triggered, this, &PreviewToolBar::at_lockClicked);
    m_lockSpacer = addToolSpacer(this);

    showZoomRate();
    retranslate();
}

void PreviewToolBar::setZoomRate(int percent)
{
    percent = clampZoomRate(percent);
    if (percent == m_zoomRate)
        return;
    m_zoomRate = percent;
    showZoomRate();
    emit zoomRateChanged(percent);
}

void PreviewToolBar::setIndex(int index, int count)
{
    if (index == Keep && count == Keep)
        return;
    if (count != Keep)
        m_count = qMax(0, count);
    const int before = m_index;
    m_index = qMax(0, qMin(index == Keep ? m_index : index, m_count - 1));

    m_indexLabel->setText(QString("%1/%2").arg(m_index + 1).arg(m_count));
    m_previous->setEnabled(m_index > 0);
    m_next->setEnabled(m_index < m_count - 1);
    if (m_index != before)
        emit indexChanged(m_index);
}

void PreviewToolBar::stopPlay()
{
    if (m_playing)
        at_playOrStop();
}

void PreviewToolBar::setLockVisible(bool visible)
{
    setToolVisible(m_lock, m_lockSpacer, visible);
}

void PreviewToolBar::setSelectVisible(bool visible)
{
    if (m_select)
        setToolVisible(m_select, m_selectSpacer, visible);
}

void PreviewToolBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QToolBar::changeEvent(event);
}

QAction* PreviewToolBar::addTool(const QString& objectName, const QString& icon)
{
    QAction* action = createToolAction(this, {}, icon, {}, objectName);
    addAction(action);
    return action;
}

void PreviewToolBar::setToolVisible(QAction* action, QWidget* spacer, bool visible)
{
    action->setVisible(visible);
    spacer->setSizePolicy(visible ? QSizePolicy::Expanding : QSizePolicy::Minimum, QSizePolicy::Preferred);
}

void PreviewToolBar::showZoomRate()
{
    m_zoomLabel->setText(QString("%1%").arg(m_zoomRate));
    m_zoomOut->setEnabled(clampZoomRate(m_zoomRate - ZoomStep) != m_zoomRate);
    m_zoomIn->setEnabled(clampZoomRate(m_zoomRate + ZoomStep) != m_zoomRate);
}

void PreviewToolBar::retranslate()
{
    m_zoomOut->setToolTip(str::tr("Zoom Out"));
    m_zoomIn->setToolTip(str::tr("Zoom In"));
    m_previous->setToolTip(str::tr("Previous"));
    m_next->setToolTip(str::tr("Next"));
    if (m_select)
        m_select->setToolTip(str::tr("Select"));
}

void PreviewToolBar::at_playOrStop()
{
    m_playing = !m_playing;
    m_play->setIcon(uiIcon(playIcon(m_playing)));
    emit playClicked(m_playing);
}

void PreviewToolBar::at_lockClicked()
{
    m_locked = !m_locked;
    m_lock->setIcon(uiIcon(lockIcon(m_locked)));
    emit lockClicked(m_locked);
}
