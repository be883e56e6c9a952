#pragma once

#include "widgets/touch/TouchCtrlBase.h"

#include <QFontComboBox>

/// The font box of all forms; in touch mode a tap opens a wheel. It starts with selectableFontFamilies()
/// and heeds no font filter, since a filter leaves next to nothing on a system with few fonts.
class TouchFontCombo : public QFontComboBox, public TouchCtrlBase
{
    Q_OBJECT

public:
    explicit TouchFontCombo(QWidget* parent = nullptr);

    /// Gives each item its family, for items whose texts are display names. The default family is
    /// appended when it is not among them.
    void setFontFamilies(const QStringList& families);

    /// The family to store for the current item.
    QString currentFamily() const { return familyAt(currentIndex()); }

    /// Shows a stored family. One that is not on offer is appended, so that the box tells what is stored.
    void setCurrentFamily(const QString& family);

    /// -1 when no item has that family.
    int findFamily(const QString& family) const;

private:
    QString familyAt(int index) const;
    void at_pop_trigger();
};
