#include "widgets/pickers/MobileCustomFont.h"

#include "app/Str.h"
#include "ui_MobileCustomFont.h"
#include "widgets/DialogButtons.h"
#include "widgets/OptionLists.h"
#include "widgets/UiHelpers.h"

#include <QAbstractItemView>

#include <algorithm>

namespace {

constexpr int SamplePixelSize = 40;
constexpr int LargestSize = 96;

} // namespace

MobileCustomFont::MobileCustomFont(const CustomFont& font, QWidget* parent)
    : FontPicker(font, parent)
    , m_ui(std::make_unique<Ui::MobileCustomFont>())
{
    m_ui->setupUi(this);
    resizeForMobile(this);
    fillFamilies();
    fillSizes();

    m_ui->cmb_style->setTitle(str::tr("Font style"));
    m_ui->cmb_style->addItems(styleNames());
    m_ui->cmb_style->setCurrentIndex(styleRow());
    connect(m_ui->cmb_style, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MobileCustomFont::setStyleRow);

    setUpLabels(m_ui->lb_font, m_ui->lb_type, m_ui->lb_size, m_ui->lb_text);

    setUpOkCancel(m_ui->btn_ok, m_ui->btn_cancel);
    m_ui->btn_cancel->setText(str::tr("Back"));
    connect(m_ui->btn_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

MobileCustomFont::~MobileCustomFont() = default;

int MobileCustomFont::samplePixelSize() const
{
    return SamplePixelSize;
}

void MobileCustomFont::fillFamilies()
{
    TouchFontCombo* combo = m_ui->cmb_font;
    combo->setTitle(str::tr("Font"));
    fillFontCombo(combo, false);
    initTouchScroll(combo->view());
    combo->setCurrentIndex(std::max(0, combo->findFamily(chosenFont().family)));

    const auto takeFamily = [this, combo] { setFamily(combo->currentFamily()); };
    takeFamily();
    connect(combo, &QComboBox::currentTextChanged, this, takeFamily);
}

void MobileCustomFont::fillSizes()
{
    const QList<int> sizes = standardSizes() << LargestSize;
    TouchCombo* combo = m_ui->cmb_size;
    combo->setTitle(str::tr("Size"));
    for (const int size : sizes)
        combo->addItem(QString::number(size));
    combo->setCurrentIndex(startingSizeRow(sizes));
    connect(combo, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { setPointSize(text.toInt()); });
}
