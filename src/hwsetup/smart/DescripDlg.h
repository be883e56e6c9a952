#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DescripDlg;
}

/// Asks for the name under which a module that the wizard found is listed and saved.
class DescripDlg : public QDialog
{
    Q_OBJECT

public:
    DescripDlg(const QString& text, QWidget* parent);
    ~DescripDlg() override;

    QString getText() const;

private slots:
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();
    void on_edit_descrip_textChanged(const QString& text);

private:
    std::unique_ptr<Ui::DescripDlg> m_ui;
};
