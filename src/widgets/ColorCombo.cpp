// The colour lists of OptionLists.h.

#include "app/BuildSwitches.h"
#include "app/Str.h"
#include "model/Colors.h"
#include "widgets/OptionLists.h"
#include "widgets/Overlay.h"
#include "widgets/pickers/DlgCustomColor.h"

#include <QColorDialog>
#include <QComboBox>
#include <QPainter>

namespace {

constexpr int SwatchEdge = 48;
constexpr int IsCustomRole = Qt::UserRole + 1;

QIcon swatch(const QColor& color)
{
    QPixmap pixmap(SwatchEdge, SwatchEdge);
    pixmap.fill(color);
    // An outline keeps white (and black on a dark skin) from vanishing into the list's background.
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::gray, SwatchEdge / 16));
    painter.drawRect(QRectF(pixmap.rect()).adjusted(1, 1, -1, -1));
    painter.end();

    // Left to itself, an icon would be tinted in the highlighted entry.
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Selected);
    return icon;
}

QColor askForColor(QWidget* parent, const QColor& initial)
{
    if (!isMobile())
        return QColorDialog::getColor(initial, parent, str::tr("Color"), QColorDialog::DontUseNativeDialog);

    DlgCustomColor dialog(initial, parent);
    return execWithOverlay(&dialog) == QDialog::Accepted ? dialog.color() : QColor();
}

} // namespace

void setCustomColorEntry(QComboBox* combo, int index, QRgb color)
{
    combo->setItemIcon(index, swatch(QColor(color)));
    combo->setItemData(index, color);
    combo->setItemData(index, true, IsCustomRole);
}

void fillColorCombo(QComboBox* combo, int last, int first, QRgb current, bool addCustom)
{
    const int currentMask = colorMaskOf(current);
    const bool isCustom = currentMask == MaskCustom;

    combo->clear();
    for (int mask = first; mask <= last; ++mask)
        combo->addItem(swatch(colorFromMask(mask)), colorMaskName(mask), mask);
    if (addCustom) {
        combo->addItem(colorMaskName(MaskCustom));
        setCustomColorEntry(combo, combo->count() - 1, isCustom ? current : OpaqueRed);
    }

    if (current == 0)
        return;
    if (isCustom)
        combo->setCurrentIndex(addCustom ? combo->count() - 1 : 0);
    else
        combo->setCurrentIndex(currentMask <= last ? currentMask - first : 0);
}

bool isCustomColorEntry(const QComboBox* combo, int index)
{
    return combo->itemData(index, IsCustomRole).toBool();
}

QRgb colorOfEntry(const QComboBox* combo, int index)
{
    const QVariant data = combo->itemData(index);
    return isCustomColorEntry(combo, index) ? data.toUInt() : rgbFromMask(data.toInt());
}

QColor pickCustomColor(QWidget* parent, QComboBox* combo, int index, const QColor& initial)
{
    const QColor color = askForColor(parent, initial);
    if (color.isValid() && combo)
        setCustomColorEntry(combo, index, color.rgb());
    return color;
}
