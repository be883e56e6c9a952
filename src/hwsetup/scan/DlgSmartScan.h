#pragma once

#include "platform/AtomicFile.h"

#include <QDialog>

#include <memory>

class LedScreen;
class QKeyEvent;
class QStandardItemModel;

namespace Ui {
class DlgSmartScan;
}

/// Lists the LED modules that the program knows, built in and saved by the user, and makes the chosen one
/// the screen's module: sent to the card, or, for an export to a USB disk, only chosen.
class DlgSmartScan : public QDialog
{
    Q_OBJECT

public:
    /// With \a selectOnly nothing is sent: "Setup" only chooses the module and closes the dialog.
    DlgSmartScan(LedScreen& screen, bool selectOnly, QWidget* parent);
    ~DlgSmartScan() override;

signals:
    /// A module has reached the card.
    void scanChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_btn_ok_clicked();
    void on_btn_smart_setup_clicked();
    void on_btn_usb_scan_clicked();
    void on_btn_open_clicked();

private:
    void loadScanList();
    void saveSmartModule();

    std::unique_ptr<Ui::DlgSmartScan> m_ui;
    LedScreen& m_screen;
    const bool m_selectOnly;
    QStandardItemModel* m_model;
};

/// The file in the user's smart folder that keeps the module of that description.
QString smartScanFilePath(const QString& description);

/// Saves the screen's current module under its description in the interface language.
WriteResult saveSmartScanFile(const LedScreen& screen);
