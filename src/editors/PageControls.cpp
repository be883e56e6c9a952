#include "editors/PageControls.h"

#include "app/AppSettings.h"
#include "app/Str.h"
#include "model/Colors.h"
#include "model/ILedScreen.h"
#include "pages/font/Fonts.h"
#include "props/catalog/FontRegistry.h"
#include "widgets/OptionLists.h"
#include "widgets/pickers/FontPicker.h"
#include "widgets/touch/TouchFontCombo.h"

#include <QComboBox>

namespace {

/// The widget over which the pickers open: the panel that holds the editor, when there is one.
QWidget* pickerParent(EditDlg& editor)
{
    return editor.parentWidget() ? editor.parentWidget() : &editor;
}

} // namespace

bool offersCustomColor(const LedPage& page)
{
    const ILedScreen* screen = page.getScreenInfo();
    return screen && screen->isFullColorCard();
}

void fillPageColors(QComboBox* combo, const LedPage& page, ColorList list, QRgb current)
{
    fillColorCombo(combo, page.getColorMask(), static_cast<int>(list), current, offersCustomColor(page));
}

std::optional<QRgb> chooseColor(QWidget* parent, QComboBox* combo, int index, QRgb current)
{
    if (index < 0 || index >= combo->count())
        return std::nullopt;
    if (!isCustomColorEntry(combo, index))
        return colorOfEntry(combo, index);

    const QColor color = pickCustomColor(parent, combo, index, QColor(current));
    if (!color.isValid())
        return std::nullopt;
    return color.rgb();
}

void showFontFamily(QComboBox* combo, const QString& family)
{
    if (auto* fonts = qobject_cast<TouchFontCombo*>(combo))
        fonts->setCurrentFamily(family);
    else
        combo->setCurrentText(fontNameFromFamily(family, getLang()));
}

QString currentFontFamily(const QComboBox* combo)
{
    if (const auto* fonts = qobject_cast<const TouchFontCombo*>(combo))
        return fonts->currentFamily();
    return fontFamilyFromName(combo->currentText(), getLang());
}

void setPopupTitle(QComboBox* combo, const QString& title)
{
    if (auto* touch = dynamic_cast<TouchCtrlBase*>(combo))
        touch->setTitle(title);
}

void showListedColor(QComboBox* combo, QRgb color)
{
    // Lists that start at black hold each mask at its own index.
    int index = colorMaskOf(color);
    if (index >= combo->count())
        index = MaskRed;
    if (isCustomColorEntry(combo, index))
        setCustomColorEntry(combo, index, color);
    combo->setCurrentIndex(index);
}

QString customFontEntryText(const CustomFont& font)
{
    return QString("%1:%2,%3")
        .arg(colorMaskName(MaskCustom), fontNameFromFamily(font.family, getLang()))
        .arg(font.pointSize);
}

PageControls::PageControls(EditDlg& editor)
    : QObject(&editor)
    , m_editor(editor)
{
}

PageControls::~PageControls() = default;

void PageControls::setWriteCondition(Getter<bool> condition)
{
    m_writeCondition = std::move(condition);
}

void PageControls::bindColor(QComboBox* combo, ColorList list, Getter<QRgb> get, Setter<QRgb> set,
                             EditDlg::ChangeType change)
{
    if (!m_editor.page())
        return;
    fillPageColors(combo, *m_editor.page(), list, get());
    connect(combo, qOverload<int>(&QComboBox::activated), this,
            [this, combo, list, get, set, change](int index) {
                if (!mayWrite())
                    return;
                const std::optional<QRgb> color = chooseColor(&m_editor, combo, index, get());
                if (!color) {
                    // The list goes on showing what is stored.
                    fillPageColors(combo, *m_editor.page(), list, get());
                    return;
                }
                set(*color);
                emit m_editor.pageChanged(change);
            });
}

void PageControls::bindCardFont(QComboBox* combo, Getter<CardFont> get, Setter<const CardFont&> set)
{
    combo->clear();
    combo->addItems(str::tr("Tiny|Little|Small|Medium|Large").split('|'));
    combo->addItem(QString());
    showCardFont(combo, get());

    connect(combo, qOverload<int>(&QComboBox::activated), this, [this, combo, get, set](int index) {
        if (!mayWrite())
            return;
        CardFont font = get();
        if (index < CustomFontNum) {
            font.size = index;
        } else if (const std::optional<CustomFont> chosen =
                       pickCustomFont(pickerParent(m_editor), font.custom)) {
            font.size = CustomFontNum;
            font.custom = *chosen;
        } else {
            showCardFont(combo, font);
            return;
        }
        set(font);
        showCardFont(combo, font);
        emit m_editor.pageChanged(EditDlg::FramesChanged);
    });
}

void PageControls::bindCardFont(QComboBox* combo, WithCardFont& page)
{
    bindCardFont(
        combo, [&page] { return page.getCardFont(); },
        [&page](const CardFont& font) { page.setCardFont(font); });
}

void PageControls::showCardFont(QComboBox* combo, const CardFont& font)
{
    combo->setItemText(CustomFontNum, customFontEntryText(font.custom));
    combo->setCurrentIndex(qBound(0, font.size, CustomFontNum));
}

void PageControls::bindFontFamily(QComboBox* combo, bool all, Getter<QString> get, Setter<const QString&> set)
{
    fillFontCombo(combo, all);
    showFontFamily(combo, get());
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this, combo, set] {
        if (!mayWrite())
            return;
        set(currentFontFamily(combo));
        emit m_editor.pageChanged(EditDlg::FramesChanged);
    });
}

void PageControls::bindPointSize(QComboBox* combo, Getter<int> get, Setter<int> set)
{
    combo->setCurrentText(QString::number(get()));
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this, combo, set](int index) {
        bool isNumber = false;
        const int size = combo->itemText(index).toInt(&isNumber);
        if (!isNumber || !mayWrite())
            return;
        set(size);
        emit m_editor.pageChanged(EditDlg::FramesChanged);
    });
}
