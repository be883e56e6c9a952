#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class FrmDebug;
}

/// Shows the latest lines of the log, to be read and copied without opening the file.
class FrmDebug : public QWidget
{
    Q_OBJECT

public:
    explicit FrmDebug(QWidget* parent = nullptr);
    ~FrmDebug() override;

    /// Takes a snapshot of the log.
    void refill();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void on_btn_close_clicked();
    void on_btn_copy_clicked();
    void on_btn_clear_clicked();

private:
    std::unique_ptr<Ui::FrmDebug> m_ui;
};

/// Makes the one debug window, hidden; it lives as long as the application.
void initDebugWindow();

/// Refills and shows that window, if it has been made.
void showDebugWindow();
