#include "widgets/pickers/FontPicker.h"

#include "app/BuildSwitches.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "pages/font/Fonts.h"
#include "widgets/pickers/DlgCustomFont.h"
#include "widgets/pickers/MobileCustomFont.h"

#include <QLabel>

#include <algorithm>

namespace {

enum StyleRowBit { ItalicBit = 1, BoldBit = 2 };
/// The size that a picker offers for one that its list does not have.
constexpr int FallbackPointSize = 12;
constexpr int SampleLines = 2;
constexpr int SampleWidthInLines = 20;

std::optional<CustomFont> run(FontPicker&& picker)
{
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.chosenFont();
}

} // namespace

FontPicker::FontPicker(const CustomFont& font, QWidget* parent)
    : QDialog(parent)
    , m_font(font)
    , m_givenPointSize(font.pointSize)
{
    setWindowTitle(str::tr("Font"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setStyleRow(styleRow());
}

QStringList FontPicker::styleNames()
{
    return {str::tr("Regular"), str::tr("Italic"), str::tr("Bold"),
            str::tr("Bold") + ' ' + str::tr("Italic")};
}

QList<int> FontPicker::standardSizes()
{
    return {8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
}

void FontPicker::setUpLabels(QLabel* family, QLabel* style, QLabel* size, QLabel* sample)
{
    family->setText(str::tr("Font") + ':');
    style->setText(str::tr("Font style") + ':');
    size->setText(str::tr("Size") + ':');
    // Two lines, as the other rows have one each; and no wider than a sample needs, however wide the dialog.
    sample->setFixedHeight(SampleLines * getLineHeight());
    sample->setMaximumWidth(SampleWidthInLines * getLineHeight());
    m_sample = sample;
    updatePreview();
}

int FontPicker::styleRow() const
{
    return (m_font.weight == QFont::Bold ? BoldBit : 0) | (m_font.italic ? ItalicBit : 0);
}

void FontPicker::setStyleRow(int row)
{
    if (row < 0)
        return;
    m_font.weight = row & BoldBit ? QFont::Bold : QFont::Normal;
    m_font.italic = row & ItalicBit;
    updatePreview();
}

void FontPicker::setFamily(const QString& family)
{
    m_font.family = family;
    updatePreview();
}

int FontPicker::startingSizeRow(const QList<int>& sizes)
{
    int row = sizes.indexOf(m_font.pointSize);
    if (row < 0) {
        row = sizes.indexOf(FallbackPointSize);
        m_font.pointSize = FallbackPointSize;
        m_givenPointSize = FallbackPointSize;
    }
    return row;
}

void FontPicker::setPointSize(int pointSize)
{
    m_font.pointSize = pointSize > 0 ? pointSize : m_givenPointSize;
    updatePreview();
}

void FontPicker::updatePreview()
{
    if (!m_sample)
        return;
    QFont font(m_font.family, -1, m_font.weight, m_font.italic);
    font.setPixelSize(std::max(1, samplePixelSize()));
    m_sample->setFont(drawingFont(font));
}

std::optional<CustomFont> pickCustomFont(QWidget* parent, const CustomFont& initial)
{
    return isMobile() ? run(MobileCustomFont(initial, parent)) : run(DlgCustomFont(initial, parent));
}
