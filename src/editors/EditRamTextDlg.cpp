#include "editors/EditRamTextDlg.h"

#include "app/Str.h"
#include "editors/PageControls.h"
#include "pages/live/LedRamCounterPage.h"
#include "pages/live/LedRamStopwatchPage.h"
#include "ui_EditRamTextDlg.h"
#include "widgets/OptionLists.h"

namespace {

// The point sizes on offer: every one up to 14, then every second one.
constexpr int FirstSize = 8;
constexpr int LastSingleStep = 14;
constexpr int LastSize = 32;
constexpr int WideStep = 2;

} // namespace

EditRamTextDlg::EditRamTextDlg(int pageType, QWidget* parent)
    : EditDlg(parent)
    , m_ui(std::make_unique<Ui::EditRamTextDlg>())
    , m_pageType(pageType)
    , m_controls(new PageControls(*this))
{
    m_ui->setupUi(this);
    setPopupTitle(m_ui->cmb_color, str::tr("Color"));
    setPopupTitle(m_ui->cmb_font, str::tr("Font"));
    setPopupTitle(m_ui->cmb_size, str::tr("Size"));

    fillNumberCombo(m_ui->cmb_size, FirstSize, LastSingleStep);
    for (int size = LastSingleStep + WideStep; size <= LastSize; size += WideStep)
        m_ui->cmb_size->addItem(QString::number(size), size);
}

EditRamTextDlg::~EditRamTextDlg() = default;

WithFixedText* EditRamTextDlg::findFixedText() const
{
    switch (static_cast<LedObjType>(m_pageType)) {
    case LedObjType::Stopwatch:
        return pageAs<LedRamStopwatchPage>(LedObjType::Stopwatch);
    case LedObjType::Counter:
        return pageAs<LedRamCounterPage>(LedObjType::Counter);
    default:
        if (!m_page)
            logMissingPage();
        return nullptr;
    }
}

void EditRamTextDlg::readPageContent()
{
    m_fixedText = findFixedText();
    if (!m_fixedText)
        return;

    WithFixedText& line = *m_fixedText;
    m_controls->bindColor(
        m_ui->cmb_color, ColorList::Foreground, [&line] { return line.getFixedTextColor(); },
        [&line](QRgb color) { line.setFixedTextColor(color); });
    m_controls->bindFontFamily(
        m_ui->cmb_font, false, [&line] { return line.getFixedTextFontName(); },
        [&line](const QString& family) { line.setFixedTextFontName(family); });
    m_controls->bindPointSize(
        m_ui->cmb_size, [&line] { return line.getFixedTextFontSize(); },
        [&line](int size) { line.setFixedTextFontSize(size); });
    {
        const QSignalBlocker quiet(m_ui->edit_text);
        m_ui->edit_text->setText(line.getFixedText());
    }
    enableStyles(!line.getFixedText().isEmpty());
    m_ready = true;
}

void EditRamTextDlg::enableStyles(bool enabled)
{
    // Without a text there is nothing to colour or size.
    m_ui->cmb_font->setEnabled(enabled);
    m_ui->cmb_size->setEnabled(enabled);
    m_ui->cmb_color->setEnabled(enabled);
}

void EditRamTextDlg::on_edit_text_textChanged(const QString& text)
{
    enableStyles(!text.isEmpty());
    if (!m_fixedText)
        return;
    m_fixedText->setFixedText(text);
    emit pageChanged(FramesChanged);
}
