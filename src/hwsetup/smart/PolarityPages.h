#pragma once

#include "hwsetup/smart/SmartBaseDlg.h"

#include <memory>

class QComboBox;
class QLabel;
class QRadioButton;

namespace Ui {
class SetupDataPolarDlg;
class SetupOePolarDlg;
} // namespace Ui

/// A wizard page on which the card shows state A or state B of one control line, and the user tells which
/// of them looks right.
class PolarityPage : public SwitchingPage
{
    Q_OBJECT

public:
    /// Tells the card to show the state.
    void sendState();

protected:
    struct Commands
    {
        /// XML family: one step with 1 for A and 0 for B.
        int xmlStep;
        /// JSON family: this step for A, the next for B.
        int jsonStepA;
    };
    struct Widgets
    {
        QCheckBox* autoSwitch;
        QRadioButton* a;
        QRadioButton* b;
        QLabel* stateLabel;
        QComboBox* states;
    };

    PolarityPage(LedScreen& screen, QWidget* parent, const Commands& commands);
    /// \a xmlStates in list order; cards of the RK series list them as \a rkStates. Other cards offer none.
    void setUp(const Widgets& widgets, const QStringList& xmlStates, const QStringList& rkStates);

private slots:
    void on_rb_a_clicked();
    void on_rb_b_clicked();

private:
    void sendShown() override;
    void switchNext() override;
    void showState(int state);

    Commands m_commands;
    Widgets m_widgets{};
    int m_state = 0;
};

/// The step that finds the polarity of the data lines.
class SetupDataPolarDlg : public PolarityPage
{
    Q_OBJECT

public:
    explicit SetupDataPolarDlg(LedScreen& screen, QWidget* parent = nullptr);
    ~SetupDataPolarDlg() override;

    /// 1 when the first item of the list is chosen, else 0.
    int getDataPolar() const;

private:
    std::unique_ptr<Ui::SetupDataPolarDlg> m_ui;
};

/// The step that finds the polarity of the output-enable line.
class SetupOePolarDlg : public PolarityPage
{
    Q_OBJECT

public:
    explicit SetupOePolarDlg(LedScreen& screen, QWidget* parent = nullptr);
    ~SetupOePolarDlg() override;

    /// The position of the chosen item; -1 when the list is empty.
    int getOePolar() const;

private:
    std::unique_ptr<Ui::SetupOePolarDlg> m_ui;
};
