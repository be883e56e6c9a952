#pragma once

#include "app/SetupAccess.h"

#include <QDialog>

#include <memory>

namespace Ui {
class DlgPassword;
}

/// Asks for a password and hands the typed text back; it compares nothing itself.
class DlgPassword : public QDialog
{
    Q_OBJECT

public:
    explicit DlgPassword(QWidget* parent, const QString& prompt = {});
    ~DlgPassword() override;

    /// Empty unless the dialog was accepted.
    const QString& getPassword() const { return m_password; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();

private:
    std::unique_ptr<Ui::DlgPassword> m_ui;
    QString m_password;
};

/// Asks for an access code and tells what it opens; nothing when the user cancels.
SetupAccess askSetupAccess(QWidget* parent);
