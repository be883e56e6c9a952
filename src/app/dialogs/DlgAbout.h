#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgAbout;
}

/// Shows the program's version, starts an update check and clears the temporary folder.
class DlgAbout : public QDialog
{
    Q_OBJECT

public:
    explicit DlgAbout(QWidget* parent = nullptr);
    ~DlgAbout() override;

private slots:
    void on_btn_update_clicked();
    void on_lb_temp_linkActivated(const QString& link);

private:
    void showTempSize();

    std::unique_ptr<Ui::DlgAbout> m_ui;
};
