#include "widgets/pickers/DlgCustomFont.h"

#include "ui_DlgCustomFont.h"
#include "widgets/FontFamilies.h"
#include "widgets/pickers/NumberField.h"

#include <algorithm>

namespace {

constexpr int MaxPointSize = 200;

} // namespace

DlgCustomFont::DlgCustomFont(const CustomFont& font, QWidget* parent)
    : FontPicker(font, parent)
    , m_ui(std::make_unique<Ui::DlgCustomFont>())
{
    m_ui->setupUi(this);
    fillFamilies();
    fillSizes();

    m_ui->list_type->addItems(styleNames());
    m_ui->list_type->setCurrentRow(styleRow());
    connect(m_ui->list_type, &QListWidget::currentRowChanged, this, &DlgCustomFont::setStyleRow);

    setUpLabels(m_ui->lb_font, m_ui->lb_type, m_ui->lb_size, m_ui->lb_text);

    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

DlgCustomFont::~DlgCustomFont() = default;

int DlgCustomFont::samplePixelSize() const
{
    return std::min(chosenFont().pointSize, MaxPointSize) * 96 / 72;
}

void DlgCustomFont::fillFamilies()
{
    const QStringList families = selectableFontFamilies();
    m_ui->list_font->addItems(families);
    connect(m_ui->list_font, &QListWidget::currentTextChanged, this, &DlgCustomFont::setFamily);
    m_ui->list_font->setCurrentRow(std::max(0, families.indexOf(chosenFont().family)));
}

void DlgCustomFont::fillSizes()
{
    const QList<int> sizes = standardSizes();
    for (const int size : sizes)
        m_ui->list_size->addItem(QString::number(size));
    const int row = startingSizeRow(sizes);
    m_ui->edit_size->setText(QString::number(chosenFont().pointSize));
    m_ui->list_size->setCurrentRow(row);

    bindNumberField(m_ui->edit_size, MaxPointSize, [this](int size) { setPointSize(size); });

    // The selection counts, not the current row: a list without one makes its first row current as soon
    // as it gets the focus. And after typing, a click on the selected size must bring that size back.
    const auto takeSelection = [this] {
        for (const QListWidgetItem* item : m_ui->list_size->selectedItems())
            m_ui->edit_size->setText(item->text());
    };
    connect(m_ui->list_size, &QListWidget::itemSelectionChanged, this, takeSelection);
    connect(m_ui->list_size, &QListWidget::itemClicked, this, takeSelection);
}
