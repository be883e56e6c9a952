#pragma once

#include <QDialog>

#include <memory>

class LedScreen;

namespace Ui {
class DlgInnerNetSetup;
}

/// Reads and changes how a card can be reached: its LAN settings and remote work type on a network card,
/// its baud rate on a serial one, and its panel id. After sending, the screen's own connection follows the
/// card's new address, baud rate and panel id, so that the next command finds the card where it now is.
///
/// Accepted only when the card took the settings.
class DlgInnerNetSetup : public QDialog
{
    Q_OBJECT

public:
    DlgInnerNetSetup(LedScreen& screen, QWidget* parent);
    ~DlgInnerNetSetup() override;

private slots:
    void at_bottonbox_setup();
    void at_netmode_changed(int index);

private:
    /// Which groups show.
    enum Mode { Serial = 0, Network = 1, Wifi = 2 };

    void setTexts();
    void loadFromScreen();
    void updateGroups();
    bool saveToScreen();
    void sendToCard();

    std::unique_ptr<Ui::DlgInnerNetSetup> m_ui;
    Mode m_mode = Network;
    LedScreen& m_screen;
    bool m_isRkxx;
    bool m_hasNetSetup = false;
};
