#pragma once

#include "props/ProgramWidget.h"

#include <memory>

namespace Ui {
class ProgBackground;
}

/// The tab of the picture that a program plays as an animated background behind its windows, and its
/// speed. Only the newer card series show one: on other cards the tab stays disabled.
class ProgBackground : public ProgramWidget
{
    Q_OBJECT

public:
    ProgBackground(ILedObj* program, QWidget* parent);
    ~ProgBackground() override;

private slots:
    void at_borderClicked();
    void on_btn_delete_clicked();
    void on_cmb_speed1_activated(int index);

private:
    bool cardShowsBackground() const;
    void enableControls(bool enable);

    std::unique_ptr<Ui::ProgBackground> m_ui;
};
