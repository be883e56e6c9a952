#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgOptions;
}

/// The options of the touch build. Each choice goes into the settings at once; whoever opened the dialog
/// hands getTimeout() on to its screen afterwards.
class DlgOptions : public QDialog
{
    Q_OBJECT

public:
    explicit DlgOptions(QWidget* parent = nullptr);
    ~DlgOptions() override;

private slots:
    void on_cmb_start_activated(int index);
    void on_cmb_timeout_textActivated(const QString& text);
    void on_cmb_font_textActivated(const QString& text);

private:
    std::unique_ptr<Ui::DlgOptions> m_ui;
};
