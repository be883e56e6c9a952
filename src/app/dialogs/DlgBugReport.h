#pragma once

#include "app/HttpGet.h"

#include <QDialog>

#include <memory>

namespace Ui {
class DlgBugReport;
}

/// Sends the user's comment, with an address for the answer, to the web service.
class DlgBugReport : public QDialog
{
    Q_OBJECT

public:
    explicit DlgBugReport(QWidget* parent = nullptr);
    ~DlgBugReport() override;

private slots:
    void on_btn_ok_clicked();
    void on_txt_body_textChanged();

private:
    void updateOkButton();
    void at_downloadEnd(bool succeed);

    std::unique_ptr<Ui::DlgBugReport> m_ui;
    HttpGet m_request;
};
