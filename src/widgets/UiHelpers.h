#pragma once

// Small services for windows, labels, tool bars and views that dialogs all over the program share.

#include <QList>
#include <QSizePolicy>
#include <QString>
#include <QTextCursor>

class QAbstractButton;
class QAbstractScrollArea;
class QAction;
class QLabel;
class QMenu;
class QObject;
class QPoint;
class QRect;
class QSize;
class QTableView;
class QTextEdit;
class QTimeEdit;
class QToolBar;
class QWidget;

// Windows

/// Registers the desktop main window.
void setMainWindow(QWidget* window);

/// Gives the widget the size of the main window, which in the touch build is fixed.
void resizeToMainWindow(QWidget* widget);

/// In the touch build, fixes the widget at the size of a touch window.
void resizeForMobile(QWidget* widget);

/// Never moves it beyond the parent's top or left edge.
void centerOnParent(QWidget* widget);

bool isPointInWidget(const QPoint& global, const QWidget* widget);

/// Where something of \a size that is to stand at \a at goes so that it lies within \a area, as far as it
/// can.
QPoint placeInside(const QRect& area, const QSize& size, const QPoint& at);

/// Runs the menu with its top left corner at the global point \a at. In the touch build, where the window
/// is all that the user sees, it is kept inside the window of the menu's parent.
QAction* execMenu(QMenu& menu, const QPoint& at);

/// The zoom in percent, a multiple of \a step from \a min to \a max, at which a screen fits into an area.
/// Screens under 32 pixels high are never shrunk.
int calcFitZoom(int screenWidth, int screenHeight, int areaWidth, int areaHeight, int min, int max, int step);

// Labels

/// Shows the text with word wrap and fits the label to it.
void showLabelText(QLabel* label, const QString& text);

/// \a text is rich text: escape whatever comes from outside.
void showColoredText(const QString& colorName, QLabel* label, const QString& text);
void showResultText(bool ok, QLabel* label, const QString& text);

// Actions and buttons

/// The action belongs to \a parent but is not added to it. \a iconName is one for uiIcon(), or empty.
QAction* createToolAction(QObject* parent, const QString& text, const QString& iconName,
                          const QString& toolTip, const QString& objectName);
QAction* createAction(QObject* parent, const QString& text, const QString& statusTip,
                      const QString& objectName);
QAction* addMenuAction(QMenu* menu, const QString& text, int data);
/// Adds to \a bar a tool that shows only its icon and \a toolTip, and that \a checkable makes a toggle.
QAction* addIconTool(QToolBar* bar, const QString& objectName, const QString& iconName,
                     const QString& toolTip, bool checkable);
QWidget* addToolSpacer(QToolBar* bar, int minWidth = 0, QSizePolicy::Policy policy = QSizePolicy::Expanding);

/// For uniformButtonSize(): the largest button's width or height, or the standard icon size.
inline constexpr int AutoSize = -1;

/// Gives the buttons a common minimum size; 0 leaves a measure alone. Only phone systems heed \a iconSize.
void uniformButtonSize(const QList<QAbstractButton*>& buttons, int minWidth, int minHeight, int iconSize);

// Views and edits

void moveEditCursor(QTextEdit* edit, QTextCursor::MoveOperation operation, bool keepAnchor);

/// Lets the area be scrolled by dragging, pixel by pixel, in place of its scroll bars.
void initTouchScroll(QAbstractScrollArea* area);

/// Switches scrolling by dragging on or off.
void setTouchScroll(QAbstractScrollArea* area, bool on);

/// Widens the first column to the room that the others leave.
void stretchTableRow(QTableView* table);

/// The edit's time as a timer table stores it: minutes since midnight, moved by \a offset within the day,
/// and a flag when the row is not \a enabled.
quint16 readTimingTime(const QTimeEdit* edit, bool enabled, int offset);

/// Shows such a value, moved by \a offset, and tells whether its row is enabled.
bool writeTimingTime(QTimeEdit* edit, int value, int offset);

// What only a phone system has to do something about

/// Whether this is the link to the system's wireless settings.
bool isWifiSetupLink(const QString& link);

/// Offers the wireless settings after a failed search; true when the dialog may close.
bool openWlanSettings(QWidget* progressDialog);

/// Prepares an input widget for an on-screen keyboard.
void adjustInputWidget(QWidget* widget);
