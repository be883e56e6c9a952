#pragma once

#include "hwsetup/panel/PanelFields.h"

#include <QDialog>

#include <memory>

class LedScreen;

namespace Ui {
class MobileRmPanelSetup;
}

/// The panel set-up of the RZ and RNY series: colour and size, behind "MORE" the timing of the scan, and on
/// a second tab the choice of the module. It shows what the card holds and writes it back on "Setup".
class MobileRmPanelSetup : public QDialog
{
    Q_OBJECT

public:
    /// \a extended offers the timing of the scan.
    MobileRmPanelSetup(bool extended, LedScreen& screen, QWidget* parent);
    ~MobileRmPanelSetup() override;

private slots:
    void on_btnMore_clicked();
    void on_btnOK_clicked();

private:
    void setTexts();
    void fillLists();
    PanelFields::CommonBoxes commonBoxes() const;
    void showScreenValues();
    void sendPanelParams();

    std::unique_ptr<Ui::MobileRmPanelSetup> m_ui;
    LedScreen& m_screen;
    /// The card answered at opening, so the fields show what it holds; this picks the failure text.
    bool m_cardRead = false;
};
