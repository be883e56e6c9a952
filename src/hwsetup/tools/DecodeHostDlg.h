#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DecodeHostDlg;
}

/// Shows the host mark of the project last read back from a card, the scrambled note on the computer that
/// sent it, and turns it back into text.
class DecodeHostDlg : public QDialog
{
    Q_OBJECT

public:
    explicit DecodeHostDlg(QWidget* parent);
    ~DecodeHostDlg() override;

private slots:
    void on_btn_decode_clicked();

private:
    std::unique_ptr<Ui::DecodeHostDlg> m_ui;
    bool m_found = false;
};

/// The text of a host mark in hexadecimal digits; a pair that is no number gives a byte of 0.
QString decodeHostMark(const QString& hex);
