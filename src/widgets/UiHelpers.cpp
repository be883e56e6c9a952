#include "widgets/UiHelpers.h"

#include "app/BuildSwitches.h"
#include "app/Log.h"
#include "app/WndHelper.h"

#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QScroller>
#include <QTableView>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTimer>
#include <QToolBar>

namespace {

constexpr int MinutesPerDay = 24 * 60;
constexpr int TimingOffFlag = 0x8000;

QPointer<QWidget> mainWindow;

int withinDay(int minutes)
{
    return (minutes % MinutesPerDay + MinutesPerDay) % MinutesPerDay;
}

} // namespace

void setMainWindow(QWidget* window)
{
    mainWindow = window;
}

void resizeToMainWindow(QWidget* widget)
{
    if (isMobile())
        resizeForMobile(widget);
    else if (mainWindow)
        widget->resize(mainWindow->size());
}

namespace {

/// Lays a page of the touch window exactly over the window that opened it each time it is shown: centred
/// by its frame, it would stand a title bar higher and leave the bottom of the other one showing.
class CoverParentWindow : public QObject
{
public:
    static constexpr const char* Name = "coverParentWindow";

    explicit CoverParentWindow(QWidget* page)
        : QObject(page)
    {
        setObjectName(Name);
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            // The window system frames the page only once it is shown.
            QTimer::singleShot(0, this, [page = static_cast<QWidget*>(watched)] { cover(page); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void cover(QWidget* page)
    {
        const QWidget* owner = page->parentWidget() ? page->parentWidget()->window() : nullptr;
        if (!owner || !page->isVisible())
            return;
        const QPoint offset = owner->geometry().topLeft() - page->geometry().topLeft();
        if (!offset.isNull())
            page->move(page->pos() + offset);
    }
};

} // namespace

void resizeForMobile(QWidget* widget)
{
    if (!isMobile())
        return;
    widget->setFixedSize(getMobileWidth(), getMobileHeight());
    if (widget->isWindow() && widget->parentWidget()
        && !widget->findChild<QObject*>(CoverParentWindow::Name, Qt::FindDirectChildrenOnly))
        new CoverParentWindow(widget);
}

void centerOnParent(QWidget* widget)
{
    if (const QWidget* parent = widget->parentWidget()) {
        const QSize room = (parent->size() - widget->size()).expandedTo({0, 0});
        widget->move(room.width() / 2, room.height() / 2);
    }
}

bool isPointInWidget(const QPoint& global, const QWidget* widget)
{
    return widget->rect().contains(widget->mapFromGlobal(global));
}

QPoint placeInside(const QRect& area, const QSize& size, const QPoint& at)
{
    // Too big to fit: it begins at the area's top or left edge and runs past the other one.
    const int x = qMax(area.left(), qMin(at.x(), area.left() + area.width() - size.width()));
    const int y = qMax(area.top(), qMin(at.y(), area.top() + area.height() - size.height()));
    return {x, y};
}

QAction* execMenu(QMenu& menu, const QPoint& at)
{
    const QWidget* parent = menu.parentWidget();
    if (!isMobile() || !parent)
        return menu.exec(at);
    const QWidget* window = parent->window();
    const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
    // The style sheet gives the items their size.
    menu.ensurePolished();
    return menu.exec(placeInside(area, menu.sizeHint(), at));
}

int calcFitZoom(int screenWidth, int screenHeight, int areaWidth, int areaHeight, int min, int max, int step)
{
    constexpr int VerticalMargin = 4;
    constexpr int LowScreenHeight = 32;

    const int fitting =
        qMin((areaHeight - VerticalMargin) * 100 / screenHeight, areaWidth * 100 / screenWidth);
    const int zoom = qBound(min, fitting / step * step, max);
    return screenHeight < LowScreenHeight ? qMax(zoom, 100) : zoom;
}

void showLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setWordWrap(true);
    label->adjustSize();
    // A layout that was overruled just now must have the last word.
    label->updateGeometry();
}

void showColoredText(const QString& colorName, QLabel* label, const QString& text)
{
    showLabelText(label,
                  colorName.isEmpty() ? text : QString("<font color='%1'>%2</font>").arg(colorName, text));
}

void showResultText(bool ok, QLabel* label, const QString& text)
{
    showColoredText(ok ? "green" : "maroon", label, text);
}

QAction* createToolAction(QObject* parent, const QString& text, const QString& iconName,
                          const QString& toolTip, const QString& objectName)
{
    QAction* action = createAction(parent, text, {}, objectName);
    if (!iconName.isEmpty())
        action->setIcon(uiIcon(iconName));
    action->setToolTip(toolTip);
    return action;
}

QAction* createAction(QObject* parent, const QString& text, const QString& statusTip,
                      const QString& objectName)
{
    auto* action = new QAction(text, parent);
    action->setObjectName(objectName);
    action->setStatusTip(statusTip);
    return action;
}

QAction* addMenuAction(QMenu* menu, const QString& text, int data)
{
    QAction* action = menu->addAction(text);
    action->setData(data);
    return action;
}

QAction* addIconTool(QToolBar* bar, const QString& objectName, const QString& iconName,
                     const QString& toolTip, bool checkable)
{
    QAction* action = createToolAction(bar, QString(), iconName, toolTip, objectName);
    action->setCheckable(checkable);
    bar->addAction(action);
    return action;
}

QWidget* addToolSpacer(QToolBar* bar, int minWidth, QSizePolicy::Policy policy)
{
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(policy, QSizePolicy::Preferred);
    spacer->setMinimumWidth(minWidth);
    bar->addWidget(spacer);
    return spacer;
}

void uniformButtonSize(const QList<QAbstractButton*>& buttons, int minWidth, int minHeight, int iconSize)
{
    QSize largest(0, 0);
    for (QAbstractButton* button : buttons) {
        if (isMobileOs() && iconSize != 0)
            button->setIconSize(iconSize == AutoSize ? getIconSize() : QSize(iconSize, iconSize));
        // Until a layout has placed it, a button's size says nothing about its text.
        largest =
            largest.expandedTo(button->testAttribute(Qt::WA_Resized) ? button->size() : button->sizeHint());
    }

    const int width = minWidth == AutoSize ? largest.width() : minWidth;
    const int height = minHeight == AutoSize ? largest.height() : minHeight;
    for (QAbstractButton* button : buttons) {
        if (width > 0)
            button->setMinimumWidth(width);
        if (height > 0)
            button->setMinimumHeight(height);
    }
}

void moveEditCursor(QTextEdit* edit, QTextCursor::MoveOperation operation, bool keepAnchor)
{
    edit->moveCursor(operation, keepAnchor ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
}

void initTouchScroll(QAbstractScrollArea* area)
{
    if (!area)
        return;

    setTouchScroll(area, true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (auto* view = qobject_cast<QAbstractItemView*>(area)) {
        view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
}

void setTouchScroll(QAbstractScrollArea* area, bool on)
{
    if (!area)
        return;

    if (on)
        QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
    else
        QScroller::ungrabGesture(area->viewport());
}

void stretchTableRow(QTableView* table)
{
    constexpr int FrameWidths = 2;
    constexpr int NarrowestColumn = 18;

    const QHeaderView* rowHeader = table->verticalHeader();
    const QScrollBar* scrollBar = table->verticalScrollBar();
    if (!rowHeader || !scrollBar) {
        logText(LogWarning, "table no verticalHeader or verticalScrollBar.");
        return;
    }

    int room = table->width() - rowHeader->width() - (scrollBar->isVisible() ? scrollBar->width() : 0);
    for (int column = 1; column < table->horizontalHeader()->count(); ++column)
        room -= table->columnWidth(column);
    table->setColumnWidth(0, qMax(room - FrameWidths, NarrowestColumn));
}

quint16 readTimingTime(const QTimeEdit* edit, bool enabled, int offset)
{
    const int minutes = withinDay(edit->time().hour() * 60 + edit->time().minute() + offset);
    return static_cast<quint16>(enabled ? minutes : minutes | TimingOffFlag);
}

bool writeTimingTime(QTimeEdit* edit, int value, int offset)
{
    const int minutes = withinDay((value & (TimingOffFlag - 1)) + offset);
    edit->setTime(QTime(minutes / 60, minutes % 60));
    return !(value & TimingOffFlag);
}

bool isWifiSetupLink(const QString& link)
{
    return link == "#wifi_setup";
}

bool openWlanSettings(QWidget*)
{
    return true;
}

void adjustInputWidget(QWidget*) { }
