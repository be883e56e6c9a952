#pragma once

#include <QToolBar>

class LedScreen;

/// The main window's tool bar: searching a card, adding programs and pages, deleting, the card's clock,
/// power and brightness, the USB export and sending. It reports which tool was used, and offers only what the
/// current screen's card can do.
class WinToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit WinToolBar(QWidget* parent);

    /// Drops every action and makes them again, in the language now chosen. They all come back enabled but
    /// for those whose dialogs the program lacks: apply the card's limits again afterwards.
    void createActions();

    /// Enables the pages that the card can show and the ways to send to it.
    void applyCard(const LedScreen& screen);

signals:
    void addProgClicked();
    void addTextClicked();
    void addClockClicked();
    void addTimeClicked();
    void addImageClicked();
    void addVideoClicked();
    void addAnimateClicked();
    void addTableClicked();
    void addTempClicked();
    void addCountdownClicked();
    void addWindowClicked();
    void removeClicked();
    void syncClicked();
    void turnOnOffClicked();
    void brightClicked();
    void dataClicked();
    void sendClicked();
    void searchClicked();

private:
    QAction* m_search = nullptr;
    QAction* m_addProg = nullptr;
    QAction* m_addText = nullptr;
    QAction* m_addClock = nullptr;
    QAction* m_addTime = nullptr;
    QAction* m_addImage = nullptr;
    QAction* m_addVideo = nullptr;
    QAction* m_addAnimate = nullptr;
    QAction* m_addTable = nullptr;
    QAction* m_addTemp = nullptr;
    QAction* m_addCountdown = nullptr;
    QAction* m_addWindow = nullptr;
    QAction* m_remove = nullptr;
    QAction* m_sync = nullptr;
    QAction* m_onOff = nullptr;
    QAction* m_brightness = nullptr;
    QAction* m_data = nullptr;
    QAction* m_send = nullptr;
};
