#pragma once

#include "hwsetup/smart/SmartBaseDlg.h"

#include <array>
#include <memory>

class QComboBox;
class QRadioButton;

namespace Ui {
class SetupColorChannelDlg;
}

/// The wizard page on which the card lights the colour channels A to D one at a time, and the user tells
/// which colour each of them shows.
class SetupColorChannelDlg : public SwitchingPage
{
    Q_OBJECT

public:
    explicit SetupColorChannelDlg(LedScreen& screen, QWidget* parent = nullptr);
    ~SetupColorChannelDlg() override;

    /// The module's colours, 1 to 3; a change starts the channels over.
    void setColorCount(int count);
    /// What the channels A to D light, as the JSON family takes them: the positions of the four boxes, one
    /// byte each, 255 for a box without a choice.
    std::array<quint8, 4> getColorChannel() const;
    /// The RGB order as the XML family stores it.
    int getRgbSequence() const;
    void sendChannel();

private slots:
    void on_rb_a_clicked();
    void on_rb_b_clicked();
    void on_rb_c_clicked();
    void on_rb_d_clicked();

private:
    void sendShown() override;
    void switchNext() override;
    void chooseChannel(int channel);
    void enableChannel(int channel);
    void fillColors(QComboBox* combo, int lastMask);
    void resetChannels(int count);
    int firstMask() const;

    std::unique_ptr<Ui::SetupColorChannelDlg> m_ui;
    std::array<QRadioButton*, 4> m_buttons{};
    std::array<QComboBox*, 4> m_combos{};
    int m_channel = 0;
    int m_colorCount = 3;
    int m_previousCount = 3;
};
