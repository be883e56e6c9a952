#pragma once

#include "hwsetup/panel/PanelFields.h"

#include <QDialog>

#include <memory>

class LedScreen;

namespace Ui {
class MobilePanelSetup;
}

/// Sets the LED panel of a screen whose card is of none of the full-colour series: colour type and size,
/// and behind "MORE" the wiring of its modules. It shows what the card holds and writes it back on "Setup".
class MobilePanelSetup : public QDialog
{
    Q_OBJECT

public:
    /// \a extended offers the wiring of the modules.
    MobilePanelSetup(bool extended, LedScreen& screen, QWidget* parent);
    ~MobilePanelSetup() override;

private slots:
    void on_btnMore_clicked();
    void on_btnOK_clicked();
    void on_cmbScan_activated(int index);

private:
    void setTexts();
    void fillLists();
    PanelFields::CommonBoxes commonBoxes() const;
    void showScreenValues();
    void sendPanelParams();
    void fitToRows();

    std::unique_ptr<Ui::MobilePanelSetup> m_ui;
    LedScreen& m_screen;
    /// The card did not answer at opening, so the fields show what the screen stored.
    bool m_cardUnread = false;
};
