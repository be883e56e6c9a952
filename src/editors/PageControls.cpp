#include "editors/PageControls.h"

#include "app/AppSettings.h"
#include "app/Str.h"
#include "model/Colors.h"
#include "model/ILedScreen.h"
#include "model/LibConfig.h"
#include "pages/font/Fonts.h"
#include "props/catalog/FontRegistry.h"
#include "widgets/FontFamilies.h"
#include "widgets/OptionLists.h"
#include "widgets/pickers/FontPicker.h"
#include "widgets/touch/TouchFontCombo.h"

#include <QComboBox>

namespace {

/// What the "Random" entry of a colour list stores.
constexpr QRgb RandomColor = 0;

/// The widget over which the pickers open: the panel that holds the editor, when there is one.
QWidget* pickerParent(EditDlg& editor)
{
    return editor.parentWidget() ? editor.parentWidget() : &editor;
}

/// Fills a font list with what the build offers. A plain list has no fonts of its own, so on the desktop it
/// gets those of a font box; and whatever the list, the default family can always be chosen.
void fillFontList(QComboBox* combo, bool all)
{
    fillFontCombo(combo, all);
    if (qobject_cast<TouchFontCombo*>(combo))
        return;
    if (combo->count() == 0) {
        for (const QString& family : selectableFontFamilies())
            combo->addItem(fontNameFromFamily(family, getLang()));
    }
    if (const QString name = fontNameFromFamily(getLibDefaultFont(), getLang()); combo->findText(name) < 0)
        combo->addItem(name);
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
    else if (!family.isEmpty()) {
        // A family that is not on offer is added, so that the list tells what is stored.
        const QString name = fontNameFromFamily(family, getLang());
        if (combo->findText(name) < 0)
            combo->addItem(name);
        combo->setCurrentIndex(combo->findText(name));
    }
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

void fillCardFontSizes(QComboBox* combo)
{
    combo->clear();
    combo->addItems(str::tr("Tiny|Little|Small|Medium|Large").split('|'));
}

void fillCountTypes(QComboBox* combo)
{
    combo->clear();
    combo->addItems(str::tr("Count down|Timer").split('|'));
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
    bindColorList(combo, list, false, std::move(get), std::move(set), change);
}

void PageControls::bindColorOrRandom(QComboBox* combo, Getter<QRgb> get, Setter<QRgb> set,
                                     EditDlg::ChangeType change)
{
    bindColorList(combo, ColorList::Foreground, true, std::move(get), std::move(set), change);
}

void PageControls::fillColors(QComboBox* combo, ColorList list, bool random, QRgb current) const
{
    fillPageColors(combo, *m_editor.page(), list, current);
    if (!random)
        return;
    // The entries of the colours keep their selection as they move down.
    combo->insertItem(0, str::tr("Random"));
    if (current == RandomColor)
        combo->setCurrentIndex(0);
}

void PageControls::bindColorList(QComboBox* combo, ColorList list, bool random, Getter<QRgb> get,
                                 Setter<QRgb> set, EditDlg::ChangeType change)
{
    if (!m_editor.page())
        return;
    const auto show = [this, combo, list, random, get] { fillColors(combo, list, random, get()); };
    show();
    m_shows.push_back(show);
    connect(combo, qOverload<int>(&QComboBox::activated), this,
            [this, combo, list, random, get, set, change](int index) {
                if (!mayWrite())
                    return;
                const std::optional<QRgb> color = random && index == 0
                                                      ? std::optional<QRgb>(RandomColor)
                                                      : chooseColor(&m_editor, combo, index, get());
                if (!color) {
                    // The list goes on showing what is stored.
                    fillColors(combo, list, random, get());
                    return;
                }
                set(*color);
                emit m_editor.pageChanged(change);
            });
}

void PageControls::bindCardFont(QComboBox* combo, Getter<CardFont> get, Setter<const CardFont&> set)
{
    fillCardFontSizes(combo);
    combo->addItem(QString());
    const auto show = [this, combo, get] { showCardFont(combo, get()); };
    show();
    m_shows.push_back(show);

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
        // The page may keep another size than the one asked for, as a style that needs the custom font does.
        showCardFont(combo, get());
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
    fillFontList(combo, all);
    const auto show = [combo, get] { showFontFamily(combo, get()); };
    show();
    m_shows.push_back(show);
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this, combo, set] {
        if (!mayWrite())
            return;
        set(currentFontFamily(combo));
        emit m_editor.pageChanged(EditDlg::FramesChanged);
    });
}

void PageControls::bindPointSize(QComboBox* combo, Getter<int> get, Setter<int> set)
{
    const auto show = [combo, get] { combo->setCurrentIndex(combo->findText(QString::number(get()))); };
    show();
    m_shows.push_back(show);
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this, combo, set](int index) {
        bool isNumber = false;
        const int size = combo->itemText(index).toInt(&isNumber);
        if (!isNumber || !mayWrite())
            return;
        set(size);
        emit m_editor.pageChanged(EditDlg::FramesChanged);
    });
}

void PageControls::refresh()
{
    for (const auto& show : m_shows)
        show();
}
