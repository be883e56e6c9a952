#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;

namespace Ui {
class DlgLogin;
}

/// Asks for the password that locks the program, and lets the user set the first one or change it. The
/// password file holds the password's MD5 digest, or nothing while none is set.
class DlgLogin : public QDialog
{
    Q_OBJECT

public:
    explicit DlgLogin(const QString& passwordFile, QWidget* parent = nullptr);
    ~DlgLogin() override;

private slots:
    void on_btn_ok_clicked();
    void on_btn_start_clicked();
    void on_btn_modify_clicked();
    void on_btn_modify_confirm_clicked();
    void on_btn_cancle_clicked();

private:
    void showPage(QWidget* page, QLineEdit* firstField, QPushButton* defaultButton);

    // These tell the user in \a info why they return false.
    bool checkPassword(const QLineEdit* password, QLabel* info) const;
    bool storePassword(const QLineEdit* password, const QLineEdit* confirmation, QLabel* info) const;

    std::unique_ptr<Ui::DlgLogin> m_ui;
    QString m_passwordFile;
};
