#include "widgets/touch/WheelCtrl.h"

#include "widgets/touch/TouchSettings.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int DefaultIconEdge = 16;
constexpr int MinIconEdge = 8;
constexpr int MaxIconEdge = 256;

constexpr int StepMs = 50;
constexpr int Friction = 2; // pixels a step, lost in each step
constexpr int MaxTapMs = 300;
constexpr int TapSteps = 4;
constexpr int MinFlingSteps = 4;
constexpr int MaxFlingSteps = 30;

constexpr QRgb EmptyColor = qRgb(127, 127, 127);
constexpr QRgb ShadeColor = qRgba(64, 64, 64, 24);

int visibleRows(int rowHeight)
{
    const int available = QGuiApplication::primaryScreen()->availableGeometry().height();
    if (available < 7 * rowHeight)
        return 5;
    return available < 10 * rowHeight ? 7 : 9;
}

int usableIconEdge(int edge)
{
    return edge >= MinIconEdge && edge <= MaxIconEdge ? edge : DefaultIconEdge;
}

} // namespace

WheelCtrl::WheelCtrl(QWidget* parent)
    : QWidget(parent)
    , m_iconSize(DefaultIconEdge, DefaultIconEdge)
    , m_look(new QLabel(this))
    , m_itemHeight(touchSize() + touchSize() / 6)
    , m_moveThreshold(std::max(1, touchSize() / 16))
{
    m_look->hide();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(visibleRows(m_itemHeight) * m_itemHeight);

    m_timer.setInterval(StepMs);
    connect(&m_timer, &QTimer::timeout, this, &WheelCtrl::at_timer);
}

void WheelCtrl::addItem(const QString& text, const QIcon& icon)
{
    while (m_icons.size() < m_texts.size())
        m_icons.append(QIcon());
    m_texts.append(text);
    m_icons.append(icon);
    m_widestText.reset();
    update();
}

void WheelCtrl::setItems(const QStringList& texts)
{
    m_texts = texts;
    m_icons.clear();
    setFontFamilies({});
    m_index = clampIndex(m_index);
    m_scroll = limitedScroll(m_scroll);
}

void WheelCtrl::setFontFamilies(const QStringList& families)
{
    m_fontFamilies = families;
    m_widestText.reset();
    update();
}

void WheelCtrl::setIconSize(QSize size)
{
    m_iconSize = {usableIconEdge(size.width()), usableIconEdge(size.height())};
    update();
}

void WheelCtrl::setCurrentIndex(int index)
{
    m_timer.stop();
    m_tappedIndex.reset();
    m_index = clampIndex(index);
    m_scroll = m_index * m_itemHeight;
    m_drag = 0;
    update();
}

void WheelCtrl::finishMotion()
{
    if (m_timer.isActive())
        settle();
}

int WheelCtrl::limitedScroll(int scroll) const
{
    return std::clamp(scroll, 0, clampIndex(m_texts.size()) * m_itemHeight);
}

int WheelCtrl::clampIndex(int index) const
{
    return std::max(0, std::min(index, m_texts.size() - 1));
}

void WheelCtrl::mousePressEvent(QMouseEvent* event)
{
    // A wheel that is turning stops under the finger.
    m_timer.stop();
    m_tappedIndex.reset();
    m_scroll = limitedScroll(m_scroll - m_drag);
    m_drag = 0;

    m_pressY = m_lastY = event->y();
    m_dragging = false;
    m_pressTime.start();
}

void WheelCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (qAbs(event->y() - m_lastY) < m_moveThreshold)
        return;
    m_dragging = true;
    m_lastY = event->y();
    m_drag = m_lastY - m_pressY;
    update();
}

void WheelCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_texts.isEmpty() || !m_pressTime.isValid())
        return;

    const int elapsedMs = int(m_pressTime.elapsed());
    if (!m_dragging && elapsedMs < MaxTapMs)
        startTap(event->y());
    else
        startFling(std::max(1, elapsedMs));
}

void WheelCtrl::startTap(int y)
{
    m_tappedIndex = clampIndex((y - middleRowTop() + m_scroll) / m_itemHeight);

    // The steps end just short of the row, and settling does the rest.
    const int distance = m_scroll - *m_tappedIndex * m_itemHeight;
    const int speed = (qAbs(distance) + Friction) / TapSteps + 3;
    m_speed = distance < 0 ? -speed : speed;
    m_steps = distance == 0 ? 0 : TapSteps;
    m_timer.start();
}

void WheelCtrl::startFling(int elapsedMs)
{
    m_speed = m_drag * 20 / elapsedMs;
    m_steps = std::min(qAbs(m_drag) * 3 / elapsedMs, MaxFlingSteps);
    if (m_steps < MinFlingSteps)
        settle();
    else
        m_timer.start();
}

void WheelCtrl::at_timer()
{
    if (m_steps == 0) {
        const bool tapped = m_tappedIndex.has_value();
        settle();
        if (tapped) {
            qDebug("clicked");
            emit clicked();
        }
        return;
    }

    --m_steps;
    if (qAbs(m_speed) > Friction)
        m_speed -= m_speed > 0 ? Friction : -Friction;
    else
        m_steps = 0;

    m_drag += m_speed;
    if (const int scroll = m_scroll - m_drag; scroll != limitedScroll(scroll))
        m_steps = 0;
    update();
}

void WheelCtrl::settle()
{
    const int nearest = (limitedScroll(m_scroll - m_drag) + m_itemHeight / 2) / m_itemHeight;
    setCurrentIndex(m_tappedIndex.value_or(nearest));
    emit indexChanged(m_index);
}

QFont WheelCtrl::fontOf(int index) const
{
    QFont font = m_look->font();
    const QString family = m_fontFamilies.value(index);
    if (!family.isEmpty() && !family.startsWith('['))
        font.setFamily(family);
    return font;
}

int WheelCtrl::widestText()
{
    if (!m_widestText) {
        int widest = 0;
        for (int i = 0; i < m_texts.size(); ++i)
            widest = std::max(widest, QFontMetrics(fontOf(i)).horizontalAdvance(m_texts.at(i)));
        m_widestText = widest;
    }
    return *m_widestText;
}

void WheelCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_texts.isEmpty()) {
        painter.fillRect(rect(), EmptyColor);
        return;
    }

    paintItems(painter);

    const QRect shade(0, 0, width(), middleRowTop());
    painter.fillRect(shade, QColor::fromRgba(ShadeColor));
    painter.fillRect(shade.translated(0, middleRowTop() + m_itemHeight), QColor::fromRgba(ShadeColor));
}

// Only the rows in sight are drawn, so a list of several hundred fonts opens without loading them all.
void WheelCtrl::paintItems(QPainter& painter)
{
    m_look->ensurePolished();
    painter.setPen(m_look->palette().color(QPalette::Active, m_look->foregroundRole()));

    // Icons stand in one column, which is centred together with the texts.
    const bool hasIcons =
        std::any_of(m_icons.cbegin(), m_icons.cend(), [](const QIcon& icon) { return !icon.isNull(); });
    const int iconColumn = hasIcons ? m_itemHeight + m_iconSize.width() : 0;
    const int blockWidth = hasIcons ? std::min(width(), iconColumn + widestText() + 2) : width();
    const int left = (width() - blockWidth) / 2;
    const QSize iconSize = m_iconSize.boundedTo({m_iconSize.width(), m_itemHeight - 2});

    const int firstTop = middleRowTop() - limitedScroll(m_scroll - m_drag);
    const int last = clampIndex((height() - firstTop) / m_itemHeight);
    for (int i = clampIndex(-firstTop / m_itemHeight); i <= last; ++i) {
        const int top = firstTop + i * m_itemHeight;
        m_icons.value(i).paint(&painter,
                               {left + m_itemHeight / 2, top + (m_itemHeight - iconSize.height()) / 2,
                                iconSize.width(), iconSize.height()});

        const QRect cell(left + iconColumn, top, blockWidth - iconColumn, m_itemHeight);
        painter.setFont(fontOf(i));
        painter.drawText(cell, Qt::AlignCenter,
                         painter.fontMetrics().elidedText(m_texts.at(i), Qt::ElideRight, cell.width()));
    }
}
