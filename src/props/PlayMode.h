#pragma once

#include "props/ProgramWidget.h"

#include <memory>

namespace Ui {
class PlayMode;
}

/// The tab of a program's name, play mode and play time.
class PlayMode : public ProgramWidget
{
    Q_OBJECT

public:
    PlayMode(ILedObj* program, QWidget* parent);
    ~PlayMode() override;

private slots:
    void on_rb_default_clicked();
    void on_rb_timing_clicked();
    void on_rb_qz_clicked();
    void on_sb_time_valueChanged(int seconds);
    void on_edit_name_textChanged(const QString& text);

private:
    void choosePlayType(int type);

    std::unique_ptr<Ui::PlayMode> m_ui;
};
