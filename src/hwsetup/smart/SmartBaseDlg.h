#pragma once

#include <QDialog>
#include <QTimer>

class LedScreen;
class QCheckBox;

/// The base of the pages of the set-up wizard, which the wizard shows inside itself. Escape is left to the
/// wizard, so that it never closes a page alone.
class SmartBaseDlg : public QDialog
{
    Q_OBJECT

public:
    explicit SmartBaseDlg(LedScreen& screen, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

    LedScreen& m_screen;
};

/// A page on which the card shows a test pattern that the user compares with the module. With automatic
/// switching on, which carries over from page to page, the page changes the pattern every few seconds.
class SwitchingPage : public SmartBaseDlg
{
    Q_OBJECT

public:
    static constexpr int SwitchIntervalMs = 3000;

    /// For a fresh start, such as that of a new wizard.
    static void setAutoSwitch(bool on) { s_autoSwitch = on; }
    static bool isAutoSwitch() { return s_autoSwitch; }

protected:
    SwitchingPage(LedScreen& screen, QWidget* parent);

    /// The box that switches automatic switching on and off.
    void bindAutoSwitch(QCheckBox* box);
    /// Tells the card to show the pattern of what is chosen now.
    virtual void sendShown() = 0;
    /// Moves on to the next pattern.
    virtual void switchNext() = 0;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void at_timeout();
    void on_chk_auto_switch_clicked(bool checked);

private:
    QTimer m_timer;
    QCheckBox* m_autoBox = nullptr;
    static bool s_autoSwitch;
};
