#include "widgets/touch/TouchFontCombo.h"

#include "model/LibConfig.h"
#include "widgets/FontFamilies.h"
#include "widgets/touch/PopCombo.h"

#include <QStandardItemModel>

TouchFontCombo::TouchFontCombo(QWidget* parent)
    : QFontComboBox(parent)
{
    // The base class refills its own model whenever a filter is set or a font is installed, and so would
    // drop the default family and the display names. It leaves a model of another kind alone.
    setModel(new QStandardItemModel(0, 1, this));
    addItems(selectableFontFamilies());
    connect(this, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        if (const int index = findFamily(font.family()); index >= 0 && font.family() != currentText())
            setCurrentIndex(index);
    });
    attachHold(this, &TouchFontCombo::at_pop_trigger);
}

void TouchFontCombo::setFontFamilies(const QStringList& families)
{
    for (int i = 0; i < count(); ++i)
        setItemData(i, families.value(i));
    if (const QString family = getLibDefaultFont(); findFamily(family) < 0)
        addItem(family);
}

void TouchFontCombo::setCurrentFamily(const QString& family)
{
    if (family.isEmpty())
        return;
    if (findFamily(family) < 0)
        addItem(family);
    setCurrentIndex(findFamily(family));
}

int TouchFontCombo::findFamily(const QString& family) const
{
    for (int i = 0; i < count(); ++i) {
        if (familyAt(i) == family)
            return i;
    }
    return -1;
}

QString TouchFontCombo::familyAt(int index) const
{
    const QString family = itemData(index).toString();
    return family.isEmpty() ? itemText(index) : family;
}

void TouchFontCombo::at_pop_trigger()
{
    QStringList families;
    for (int i = 0; i < count(); ++i)
        families.append(familyAt(i));

    PopCombo popup(*this, popupParent());
    popup.setFontFamilies(families);
    popup.setTitleFrom(*this);
    popup.exec();
}
