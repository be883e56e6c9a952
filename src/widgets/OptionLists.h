#pragma once

// Fills combo boxes with the choices that many dialogs share. The index of an entry is what projects and
// cards store, so the order and number of a list's entries never change. Each filler empties the box first.

#include <QColor>
#include <QStringList>

class QComboBox;
class QWidget;

/// The numbers \a from to \a to, each with itself as item data. The labels are added to the first and the
/// last in parentheses.
void fillNumberCombo(QComboBox* combo, int from, int to, const QString& firstLabel = {},
                     const QString& lastLabel = {});
void fillBrightnessCombo(QComboBox* combo);
void fillSpeedCombo(QComboBox* combo, int max);
void fillOffsetCombo(QComboBox* combo);
void fillFontSizeCombo(QComboBox* combo);

/// Entry i stands for colour type i + 1.
void fillColorTypeCombo(QComboBox* combo);
void fillSignCombo(QComboBox* combo);

/// The page effects, or with \a second those of the card family that numbers them differently.
void fillEffectCombo(QComboBox* combo, bool second);

void fillDecoderCombo(QComboBox* combo);
void fillRgbOrderCombo(QComboBox* combo);
void fillMirrorCombo(QComboBox* combo);
void fillSpecialMirrorCombo(QComboBox* combo);

/// The descriptions of the scan types, with \a names as their item data.
void fillScanTypeCombo(QComboBox* combo, const QStringList& names);

/// In the touch build, the registered fonts; the card's bitmap fonts only with \a all. On the desktop the
/// box keeps the system's fonts.
void fillFontCombo(QComboBox* combo, bool all);

/// The colours of the masks \a first to \a last, with the mask as item data, and with \a addCustom an entry
/// for any other colour, whose item data is its QRgb. Selects \a current unless that is 0.
void fillColorCombo(QComboBox* combo, int last, int first, QRgb current, bool addCustom);

/// What an entry of such a box stands for.
bool isCustomColorEntry(const QComboBox* combo, int index);
QRgb colorOfEntry(const QComboBox* combo, int index);
/// Makes the entry at \a index the custom one, standing for \a color.
void setCustomColorEntry(QComboBox* combo, int index, QRgb color);

/// Asks the user for a colour and, when \a combo is given, puts it into the custom entry at \a index.
/// Invalid when the user cancels.
QColor pickCustomColor(QWidget* parent, QComboBox* combo, int index, const QColor& initial);
