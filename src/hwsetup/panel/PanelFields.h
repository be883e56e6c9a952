#pragma once

// The fields that the panel set-up dialogs of the card families share, and the way they send.
//
// A box whose stored value matches none of its items shows no item, and the value stays as it is unless the
// user picks one: the card may hold a value that this program has no name for. The frequency and the duty
// cycle are the exceptions: they show their first item then, and "Setup" writes what they show.

#include <optional>

class LedScreen;
class QComboBox;
class QLineEdit;
class QWidget;

namespace PanelFields {

/// Shows item \a index, or none when the box has no such item.
void showItem(QComboBox* combo, int index);
/// The index of the item shown; nothing when none is.
std::optional<int> chosenItem(const QComboBox* combo);

/// The scan frequencies in MHz.
void fillFreqCombo(QComboBox* combo);
void showFreq(QComboBox* combo, double megahertz);
std::optional<double> chosenFreq(const QComboBox* combo);

/// The clock's duty cycles in percent.
void fillDutyCombo(QComboBox* combo);
void showDuty(QComboBox* combo, int percent);
std::optional<int> chosenDuty(const QComboBox* combo);

/// The blanking times.
void fillBlankingCombo(QComboBox* combo);
void showBlanking(QComboBox* combo, int time);
std::optional<int> chosenBlanking(const QComboBox* combo);

/// The typed number; \a old when the field is empty or holds no positive number.
int typedSize(const QLineEdit* edit, int old);

/// The boxes that the set-up of every card family has: they show and store the same screen values.
struct CommonBoxes
{
    QComboBox* color;
    QLineEdit* width;
    QLineEdit* height;
    QComboBox* freq;
    QComboBox* blanking;
    QComboBox* duty;

    void fill() const;
    void show(const LedScreen& screen) const;
    /// An emptied size keeps the screen's.
    void store(LedScreen& screen) const;
};

/// Writes the panel group to the card and tells the outcome. With \a suggestUsbDisk, a failure tells the user
/// to carry the parameters on a USB disk: they are kept with the screen. Each card family says when.
bool sendPanelParams(LedScreen& screen, QWidget* parent, bool suggestUsbDisk);

} // namespace PanelFields
