#pragma once

#include "model/ObjRef.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <memory>

class DesignWnd;
class LedPage;
class LivePages;
class QPainter;
class Worker;

/// Shows one program at a zoom rate: its windows as widgets that can be dragged, or its playback.
///
/// The view makes and destroys the window widgets, sizes itself, and plays a copy of the program. So the
/// tree may be changed or destroyed at any time, playing or not: call refresh() afterwards to see the result.
class ScreenWnd : public QWidget
{
    Q_OBJECT

public:
    explicit ScreenWnd(QWidget* parent = nullptr);
    ~ScreenWnd() override;

    /// Shows the screen without a program; null shows nothing.
    void setLedScreen(ILedScreen* screen);
    /// Shows the program on its screen; null leaves that screen empty. Naming the one on show does nothing.
    void setLedProgram(LedProgram* program);
    LedProgram* program() const;

    /// Follows whatever has changed: the screen's size, the border, the windows and their order, the pages.
    /// It renders no page. A running preview starts over.
    void refresh();

    /// The screen at the zoom rate, so that a layout or a scroll area gives the view its size.
    QSize sizeHint() const override;

    int zoomRate() const { return m_zoomRate; }
    void setZoomRate(int percent);

    /// Shows the window's program and makes the window the one that can be dragged; null makes none current.
    /// Without \a page the window goes on showing the page that it shows.
    void setCurrentWindow(LedWindow* window, LedPage* page = nullptr);
    /// Null when no window is current. Do not keep it.
    DesignWnd* currentDesignWnd() const;
    /// In the order of the program's windows.
    const QList<DesignWnd*>& designWnds() const { return m_wnds; }

    /// The frame that the current window shows; 0 when there is none.
    int frameIndex() const;
    void setFrameIndex(int index);

    /// Switches the preview on or off. While it is on, it plays whichever program is shown.
    void startThreadSlot(bool play);
    bool isRunning() const { return m_worker != nullptr; }

signals:
    /// A window that is not current was clicked.
    void windowSelected(LedWindow* window);
    /// The current window was dragged, and has its new rectangle. With \a redraw its size changed: render its
    /// pages and refresh().
    void posChanged(bool redraw);
    /// A window was held without moving.
    void windowLongPressed(LedWindow* window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DesignWnd* findDesignWnd(const LedWindow* window) const;
    DesignWnd* addDesignWnd(LedWindow& window);
    void removeDesignWnd(DesignWnd* widget);
    void syncDesignWnds();
    void placeDesignWnds();
    void loadBorder();
    void paintBorder(QPainter& painter) const;
    void restartPreview();
    void at_handleResults();

    ObjRef<ILedScreen> m_screen;
    ObjRef<LedProgram> m_program;
    ObjRef<LedWindow> m_current;
    QList<DesignWnd*> m_wnds;
    int m_zoomRate = 100;
    QImage m_borderPicture; ///< null without a border

    bool m_playWanted = false;
    std::unique_ptr<Worker> m_worker;
    std::unique_ptr<LivePages> m_livePages;
};
