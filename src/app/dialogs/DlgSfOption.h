#pragma once

#include <QDialog>

#include <memory>

class LedScreen;

namespace Ui {
class DlgSfOption;
}

/// The options of the desktop build: some settings, and the command time-out of the current screen. OK
/// stores them.
class DlgSfOption : public QDialog
{
    Q_OBJECT

public:
    explicit DlgSfOption(LedScreen& screen, QWidget* parent = nullptr);
    ~DlgSfOption() override;

private:
    void at_bottonbox_setup();

    std::unique_ptr<Ui::DlgSfOption> m_ui;
    LedScreen& m_screen;
};
