#include "editors/EditHelper.h"

#include "app/AppSettings.h"
#include "app/BuildSwitches.h"
#include "app/Log.h"
#include "app/WndHelper.h"
#include "editors/ExEffect.h"
#include "editors/PageControls.h"
#include "model/Colors.h"
#include "pages/font/Fonts.h"
#include "pages/text/LedHtmlPage.h"
#include "props/catalog/FontRegistry.h"
#include "widgets/ClickableEdit.h"
#include "widgets/DlgSelect.h"
#include "widgets/DlgSpace.h"
#include "widgets/OptionLists.h"
#include "widgets/UiHelpers.h"
#include "widgets/pickers/SetupTextColorDlg.h"
#include "widgets/touch/TouchCombo.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QFocusEvent>
#include <QScrollArea>
#include <QSpinBox>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int BoldWeight = QFont::Bold;
constexpr int NormalWeight = QFont::Normal;
constexpr int SmallestSize = 4;
constexpr int LargestSize = 256;
constexpr int SpeedCount = 63;
/// Pages at least this high start a new text in the large size.
constexpr int TallPage = 32;
constexpr int TallPageSize = 24;
constexpr int ShortPageSize = 12;
constexpr int FallbackSize = 12;
/// The display names of the card's special bitmap fonts begin so.
const QString SpecialFontMark = QStringLiteral("[*");

Qt::Alignment alignmentFlag(Align align, bool horizontal)
{
    switch (align) {
    case Align::Start:
        return horizontal ? Qt::AlignLeft : Qt::AlignTop;
    case Align::Center:
        return horizontal ? Qt::AlignHCenter : Qt::AlignVCenter;
    case Align::End:
        return horizontal ? Qt::AlignRight : Qt::AlignBottom;
    }
    return {};
}

/// Text that came as HTML names its faces in a list, which wins over a single family: a new family
/// replaces the list, or the text would keep its old face.
void setFamilyOf(QTextCharFormat& format, const QString& family)
{
    format.setFontFamily(family);
    format.setFontFamilies({family});
}

bool leavesHoldTime(int action)
{
    // Continuous movements never stop, so they have no hold time.
    const auto effect = static_cast<PageAction>(action);
    return effect != PageAction::ContinuousMoveLeft && effect != PageAction::ContinuousMoveRight;
}

/// A list that the touch controls do not already prepare scrolls by dragging.
void letListScroll(QComboBox* combo)
{
    if (!qobject_cast<TouchCombo*>(combo))
        initTouchScroll(combo->view());
}

} // namespace

EditHelper::EditHelper(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(NotifyDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &EditHelper::at_timer);
}

EditHelper::~EditHelper()
{
    closePopups();
}

void EditHelper::initCtrl(QWidget* dialog, LedHtmlPage* page, ClickableEdit* edit, QComboBox* action,
                          QComboBox* speed, QSpinBox* hold, QComboBox* font, QComboBox* size,
                          QComboBox* color, QComboBox* bkColor)
{
    m_dialog = dialog;
    m_page = page;
    m_edit = edit;
    m_spinHold = hold;
    m_cmbFont = font;
    m_cmbSize = size;
    m_cmbColor = color;
    m_cmbBkColor = bkColor;
    if (!page) {
        logText(LogError, "no page in EditHelper::initCtrl");
        return;
    }

    if (edit) {
        // Shown before anything listens, so that nothing is echoed into the page.
        m_lastHtml = page->getContent();
        edit->setHtml(m_lastHtml);
        showPageBackground();
        // Dragging would no longer select text with a mouse.
        if (isMobile())
            setTouchScroll(edit, true);
        edit->installEventFilter(this);
        connect(edit, &QTextEdit::textChanged, this, &EditHelper::at_edt_content_textChanged);
        connect(edit, &ClickableEdit::doubleClicked, this, &EditHelper::at_edt_content_doubleClicked);
        connect(edit, &ClickableEdit::longPress, this, &EditHelper::at_edt_content_doubleClicked);
        connect(edit, &QTextEdit::currentCharFormatChanged, this, &EditHelper::at_edt_content_formatChanged);
    }
    if (action) {
        fillEffectCombo(action, false);
        action->setCurrentIndex(static_cast<int>(page->getAction()));
        letListScroll(action);
        connect(action, qOverload<int>(&QComboBox::activated), this,
                &EditHelper::at_cmb_action_currentIndexChanged);
    }
    if (hold) {
        hold->setEnabled(leavesHoldTime(static_cast<int>(page->getAction())));
        hold->setValue(page->getDelay());
        connect(hold, qOverload<int>(&QSpinBox::valueChanged), this, &EditHelper::at_spin_hold_valueChanged);
    }
    if (size) {
        fillFontSizeCombo(size);
        letListScroll(size);
        connect(size, &QComboBox::textActivated, this, &EditHelper::at_cmb_size_editTextChanged);
    }
    if (color) {
        fillPageColors(color, *page, ColorList::Foreground, 0);
        connect(color, qOverload<int>(&QComboBox::activated), this,
                &EditHelper::at_cmb_color_currentIndexChanged);
    }
    if (bkColor) {
        fillPageColors(bkColor, *page, ColorList::Background, 0);
        connect(bkColor, qOverload<int>(&QComboBox::activated), this,
                &EditHelper::at_cmb_bkcolor_currentIndexChanged);
    }
    if (speed) {
        fillSpeedCombo(speed, SpeedCount);
        speed->setCurrentIndex(page->getSpeed());
        letListScroll(speed);
        connect(speed, qOverload<int>(&QComboBox::activated), this,
                &EditHelper::at_cmb_speed_currentIndexChanged);
    }
    if (font) {
        // Only text pages can be drawn in the card's bitmap fonts.
        fillFontCombo(font, page->getType() == LedObjType::Text);
        letListScroll(font);
        connect(font, &QComboBox::textActivated, this, &EditHelper::at_cmb_font_currentIndexChanged);
    }
}

void EditHelper::createToolBar(QWidget* parent, QBoxLayout* layout, bool colorful)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName("sa_edittool");
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTouchScroll(area, true);

    m_toolBar = new QToolBar(area);
    m_toolBar->setObjectName("tb_edit");
    m_toolBar->setIconSize(isMobile() ? QSize(getLineHeight(), getLineHeight()) : getIconSize());

    act_bold = addTool("act_bold", "bold", tr("Bold"), true, &EditHelper::at_act_bold_triggered);
    act_italic = addTool("act_italic", "italic", tr("Italic"), true, &EditHelper::at_act_italic_triggered);
    act_underline =
        addTool("act_underline", "underline", tr("Underline"), true, &EditHelper::at_act_underline_triggered);
    act_left = addTool("act_left", "align_left", tr("Align Left"), true, &EditHelper::at_act_left_triggered);
    act_hmid = addTool("act_hmid", "align_hmid", tr("Center"), true, &EditHelper::at_act_hmid_triggered);
    act_right =
        addTool("act_right", "align_right", tr("Align Right"), true, &EditHelper::at_act_right_triggered);
    act_top = addTool("act_top", "align_top", tr("Align Top"), true, &EditHelper::at_act_top_triggered);
    act_vmid = addTool("act_vmid", "align_vmid", tr("Center"), true, &EditHelper::at_act_vmid_triggered);
    act_bottom =
        addTool("act_bottom", "align_bottom", tr("Align Bottom"), true, &EditHelper::at_act_bottom_triggered);
    act_trans = addTool("act_trans", "rotate0", tr("Rotate"), true, &EditHelper::at_act_trans_triggered);
    if (m_page)
        rotate(0);
    if (isMobileOsA())
        act_select =
            addTool("act_select", "select", tr("Select Text"), false, &EditHelper::at_act_select_triggered);
    act_space =
        addTool("act_space", "space", tr("Line & Char Spaceing"), false, &EditHelper::at_act_space_triggered);
    if (colorful) {
        act_span_color = addTool("act_span_color", "span", tr("Render the text with the selected color"),
                                 false, &EditHelper::at_act_span_color_triggered);
    }
    if (!isMobileOs() && m_page && (m_page->supportsExEffect() || m_page->isFrameDataNeeded()))
        act_exeffect = addTool("act_exeffect", "exeffect", tr("Ex Effect"), false,
                               &EditHelper::at_act_exeffect_triggered);
    if (m_page && m_page->getType() == LedObjType::Text) {
        act_antialias = addTool("act_antialias", "antialias", tr("Antialias"), true,
                                &EditHelper::at_act_antialias_triggered);
        act_antialias->setChecked(m_page->isAntialias());
    }
    if (m_page)
        showAlignment();

    if (!isMobile()) {
        m_toolBar->setFixedSize(m_toolBar->sizeHint());
        area->setWidget(m_toolBar);
        area->setFixedHeight(m_toolBar->height());
        layout->addWidget(area);
        m_toolBar->show();
        return;
    }
    // A touch window is too narrow for all the tools at a finger's size in one row: they continue in
    // further rows, whose number follows the width that the area gets.
    auto* rows = new QWidget(area);
    auto* column = new QVBoxLayout(rows);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_toolBar);
    area->setWidget(rows);
    area->installEventFilter(this);
    m_toolArea = area;
    m_toolRows = {m_toolBar};
    m_toolRowsWidth = -1;
    flowTools(getMobileWidth());
    layout->addWidget(area);
}

void EditHelper::flowTools(int width)
{
    if (width == m_toolRowsWidth)
        return;
    m_toolRowsWidth = width;
    QList<QAction*> tools;
    for (QToolBar* row : m_toolRows) {
        tools += row->actions();
        row->clear();
    }
    if (tools.isEmpty())
        return;

    int perRow = 0;
    for (QAction* tool : std::as_const(tools)) {
        m_toolBar->addAction(tool);
        if (perRow > 0 && m_toolBar->sizeHint().width() > width)
            break;
        ++perRow;
    }
    m_toolBar->clear();
    const int rowCount = (tools.size() + perRow - 1) / perRow;
    perRow = (tools.size() + rowCount - 1) / rowCount;

    QWidget* rows = m_toolArea->widget();
    while (int(m_toolRows.size()) < rowCount) {
        auto* row = new QToolBar(rows);
        row->setObjectName(QString("tb_edit_%1").arg(m_toolRows.size() + 1));
        row->setIconSize(m_toolBar->iconSize());
        rows->layout()->addWidget(row);
        m_toolRows.push_back(row);
    }
    for (int i = 0; i < tools.size(); ++i)
        m_toolRows[i / perRow]->addAction(tools[i]);
    for (QToolBar* row : m_toolRows) {
        row->setVisible(!row->actions().isEmpty());
        row->setFixedSize(row->sizeHint());
    }
    rows->adjustSize();
    m_toolArea->setFixedHeight(rows->height());
}

void EditHelper::setEditing(bool on)
{
    m_ready = on;
    if (!on || !m_edit)
        return;

    // Goes through the text change and so into the page.
    if (m_edit->toPlainText().isEmpty())
        m_edit->setHtml("<font color='red'>Text</font>");
    if (!isMobile())
        m_edit->setFocus();
    moveEditCursor(m_edit, QTextCursor::Right, false);
}

void EditHelper::closePopups()
{
    for (ToolPopupDlg* popup :
         {static_cast<ToolPopupDlg*>(m_selectPopup), static_cast<ToolPopupDlg*>(m_spacePopup)}) {
        if (popup) {
            popup->closePopup();
            delete popup;
        }
    }
}

bool EditHelper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_toolArea && event->type() == QEvent::Resize)
        flowTools(m_toolArea->width());
    if (watched == m_edit) {
        if (event->type() == QEvent::FocusIn)
            emit startEdit();
        else if (event->type() == QEvent::FocusOut)
            emit endEdit();
    }
    return QObject::eventFilter(watched, event);
}

void EditHelper::applyFormat(const QTextCharFormat& format)
{
    if (!m_ready || !m_edit)
        return;

    QTextCursor cursor = m_edit->textCursor();
    if (!cursor.hasSelection()) {
        // Selecting must not show the format of the whole text in the tools.
        m_ready = false;
        cursor.select(QTextCursor::Document);
        m_edit->setTextCursor(cursor);
    }
    m_ready = true;
    m_edit->mergeCurrentCharFormat(format);
}

void EditHelper::finishFormat()
{
    if (std::exchange(m_formatOnly, false))
        markChanged();
}

void EditHelper::markChanged()
{
    m_page->setModified();
    emit pageChanged(1);
}

bool EditHelper::hasSpecialFont() const
{
    return !m_page->getFontFamily().isEmpty();
}

bool EditHelper::isPartialSelection() const
{
    const QTextCursor cursor = m_edit->textCursor();
    if (!cursor.hasSelection())
        return false;
    // The document ends in a paragraph separator that no cursor can select.
    const int end = m_edit->document()->characterCount() - 1;
    return cursor.selectionStart() > 0 || cursor.selectionEnd() < end;
}

void EditHelper::at_edt_content_doubleClicked()
{
    QTextCursor cursor = m_edit->textCursor();
    cursor.select(QTextCursor::WordUnderCursor);
    m_edit->setTextCursor(cursor);
}

void EditHelper::at_act_bold_triggered(bool checked)
{
    QTextCharFormat format;
    format.setFontWeight(checked ? BoldWeight : NormalWeight);
    applyFormat(format);
}

void EditHelper::at_act_italic_triggered(bool checked)
{
    // A bitmap font has no slanted or underlined form.
    if (!m_page || hasSpecialFont())
        return;
    QTextCharFormat format;
    format.setFontItalic(checked);
    applyFormat(format);
}

void EditHelper::at_act_underline_triggered(bool checked)
{
    if (!m_page || hasSpecialFont())
        return;
    QTextCharFormat format;
    format.setUnderlineStyle(checked ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    applyFormat(format);
}

void EditHelper::alignHorizontally(Align align)
{
    if (!m_ready || !m_page)
        return;
    m_page->setHAlign(align);
    m_formatOnly = true;
    if (m_edit)
        m_edit->setAlignment(alignmentFlag(align, true) | (m_edit->alignment() & Qt::AlignVertical_Mask));
    showAlignment();
    act_left->setChecked(align == Align::Start);
    act_hmid->setChecked(align == Align::Center);
    act_right->setChecked(align == Align::End);
    finishFormat();
}

void EditHelper::alignVertically(Align align)
{
    if (!m_ready || !m_page)
        return;
    m_page->setVAlign(align);
    m_formatOnly = true;
    if (m_edit)
        m_edit->setAlignment((m_edit->alignment() & Qt::AlignHorizontal_Mask) | alignmentFlag(align, false));
    showAlignment();
    finishFormat();
}

void EditHelper::showAlignment()
{
    if (!act_left)
        return;
    const Qt::Alignment horizontal = m_edit ? m_edit->alignment() & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
    act_left->setChecked(horizontal == Qt::AlignLeft || horizontal == Qt::AlignLeading);
    act_hmid->setChecked(horizontal == Qt::AlignHCenter);
    act_right->setChecked(horizontal == Qt::AlignRight || horizontal == Qt::AlignTrailing);
    const Align vertical = m_page->getVAlign();
    act_top->setChecked(vertical == Align::Start);
    act_vmid->setChecked(vertical == Align::Center);
    act_bottom->setChecked(vertical == Align::End);
}

void EditHelper::at_act_left_triggered()
{
    alignHorizontally(Align::Start);
}

void EditHelper::at_act_hmid_triggered()
{
    alignHorizontally(Align::Center);
}

void EditHelper::at_act_right_triggered()
{
    alignHorizontally(Align::End);
}

void EditHelper::at_act_top_triggered()
{
    alignVertically(Align::Start);
}

void EditHelper::at_act_vmid_triggered()
{
    alignVertically(Align::Center);
}

void EditHelper::at_act_bottom_triggered()
{
    alignVertically(Align::End);
}

void EditHelper::rotate(int step)
{
    constexpr int Turns = 4;
    int value = static_cast<int>(m_page->getRotateAngle()) + step;
    if (value >= Turns)
        value = 0;
    if (step == 1)
        m_page->setRotateAngle(static_cast<Rotation>(value));
    // A quarter turn either way shares the first icon.
    act_trans->setIcon(uiIcon(QString("rotate%1").arg(qMax(0, value - 1))));
    act_trans->setChecked(value != 0);
}

void EditHelper::at_act_trans_triggered()
{
    if (!m_ready || !m_page)
        return;
    rotate(1);
    markChanged();
}

void EditHelper::showPopup(ToolPopupDlg& popup)
{
    popup.popup(false);
    QWidget* host = m_edit->parentWidget();
    const QPoint boxTop = m_edit->mapTo(host, QPoint(0, 0));
    const QPoint place((getMobileWidth() - popup.width()) / 2, boxTop.y() - popup.height());
    popup.move(popup.isWindow() ? host->mapToGlobal(place) : place);
}

void EditHelper::at_act_select_triggered()
{
    if (!m_edit)
        return;
    if (m_selectPopup) {
        m_selectPopup->popup(false);
        return;
    }
    m_selectPopup = new DlgSelect(m_edit, m_dialog);
    showPopup(*m_selectPopup);
}

void EditHelper::at_act_space_triggered()
{
    if (!m_edit || !m_page)
        return;
    if (m_spacePopup) {
        m_spacePopup->popup(false);
        return;
    }
    m_spacePopup = new DlgSpace(m_page->getCharSpace(), m_page->getLineSpace(), m_dialog);
    connect(m_spacePopup, &DlgSpace::spaceChanged, this, &EditHelper::at_spaceChanged);
    showPopup(*m_spacePopup);
}

void EditHelper::at_spaceChanged(int charSpace, int lineSpace)
{
    m_page->setCharSpace(charSpace);
    m_page->setLineSpace(lineSpace);
    emit pageChanged(1);
}

void EditHelper::at_act_span_color_triggered()
{
    if (!m_ready || !m_edit)
        return;
    // The lists end with "Cust", which stands for black.
    SetupTextColorDlg dialog(m_dialog, MaskCustom);
    if (dialog.exec() != QDialog::Accepted)
        return;

    const int state = getTextColorState();
    const TextColors colors = getTextColors();
    QVector<QRgb> enabled;
    for (int slot = 0; slot < int(colors.size()); ++slot) {
        if (state & (1 << slot))
            enabled.append(colors[slot]);
    }
    if (enabled.isEmpty())
        return;

    // One character at a time, and only the last one stores the page, so that it is stored once.
    const int length = m_edit->toPlainText().size();
    m_ready = false;
    for (int i = 0; i < length; ++i) {
        m_ready = i == length - 1;
        QTextCursor cursor(m_edit->document());
        cursor.setPosition(i);
        cursor.setPosition(i + 1, QTextCursor::KeepAnchor);
        m_edit->setTextCursor(cursor);
        QTextCharFormat format;
        format.setForeground(QColor(enabled[i % enabled.size()]));
        m_edit->mergeCurrentCharFormat(format);
    }
    m_ready = true;
}

void EditHelper::at_act_exeffect_triggered()
{
    if (m_page && ExEffect::edit(m_dialog, *m_page))
        markChanged();
}

void EditHelper::at_act_antialias_triggered()
{
    if (!m_ready || !m_page || !act_antialias)
        return;
    m_page->setAntialias(act_antialias->isChecked());
    emit pageChanged(1);
}

void EditHelper::at_edt_content_formatChanged(const QTextCharFormat& format)
{
    readTextFormat(format);
}

void EditHelper::at_edt_content_textChanged()
{
    const QString html = m_edit->toHtml();
    if (html == m_lastHtml && !m_formatOnly)
        return;
    if (!m_ready)
        return;

    m_lastHtml = html;
    m_ready = false;
    m_formatOnly = false;
    const QString text = m_edit->toPlainText();
    if (text.isEmpty()) {
        // What is typed next starts as a new text does.
        const QSignalBlocker quiet(m_edit);
        m_edit->setTextColor(Qt::red);
        QTextCharFormat format;
        if (!m_page->getLastFamily().isEmpty())
            setFamilyOf(format, m_page->getLastFamily());
        format.setForeground(QColor(Qt::red));
        const int size = m_page->getHeight() >= TallPage ? TallPageSize : ShortPageSize;
        format.setFontPointSize(size);
        m_edit->mergeCurrentCharFormat(format);
        if (m_cmbSize)
            m_cmbSize->setCurrentText(QString::number(size));
    }
    m_page->setText(text);
    m_page->setContent(html);
    m_timer.start();
    m_ready = true;
}

void EditHelper::at_timer()
{
    m_timer.stop();
    markChanged();
}

void EditHelper::at_cmb_size_editTextChanged(const QString& text)
{
    if (!m_ready || !m_page || hasSpecialFont())
        return;
    bool isNumber = false;
    const int size = text.toInt(&isNumber);
    if (!isNumber || size < SmallestSize || size > LargestSize)
        return;
    QTextCharFormat format;
    format.setFontPointSize(size);
    applyFormat(format);
    m_page->setLastSize(size);
}

void EditHelper::at_cmb_font_currentIndexChanged(const QString& name)
{
    if (!m_ready || !m_page)
        return;
    const QString family = fontFamilyFromName(name, getLang());
    if (name.startsWith(SpecialFontMark)) {
        // The card draws the whole text in its own font; the content keeps its fonts for later.
        m_page->setFontFamily(family);
        markChanged();
        return;
    }
    m_formatOnly = true;
    // First, or the tools would read the bitmap font back from the page while the text is selected.
    m_page->setFontFamily(QString());
    QTextCharFormat format;
    setFamilyOf(format, family);
    applyFormat(format);
    m_page->setLastFamily(family);
    finishFormat();
}

void EditHelper::at_cmb_color_currentIndexChanged(int index)
{
    if (!m_ready || !m_edit)
        return;
    const QRgb current = m_edit->currentCharFormat().foreground().color().rgb();
    const std::optional<QRgb> color = chooseColor(m_dialog, m_cmbColor, index, current);
    if (!color) {
        // The list goes back to the colour at the cursor.
        readTextFormat(m_edit->currentCharFormat());
        return;
    }
    QTextCharFormat format;
    format.setForeground(QColor(*color));
    applyFormat(format);
}

void EditHelper::at_cmb_bkcolor_currentIndexChanged(int index)
{
    if (!m_ready || !m_edit || !m_page)
        return;
    const bool partial = isPartialSelection();
    const QBrush background = m_edit->currentCharFormat().background();
    const QRgb current =
        partial && background.style() != Qt::NoBrush ? background.color().rgb() : m_page->getBgRgb();
    const std::optional<QRgb> color = chooseColor(m_dialog, m_cmbBkColor, index, current);
    if (!color) {
        readTextFormat(m_edit->currentCharFormat());
        return;
    }

    m_formatOnly = true;
    QTextCharFormat format;
    if (partial) {
        format.setBackground(QColor(*color));
    } else {
        // The page's background shows through every character.
        m_page->setBgColor(*color);
        format.setBackground(QColor(Qt::transparent));
        showPageBackground();
    }
    applyFormat(format);
    finishFormat();
}

void EditHelper::showPageBackground()
{
    // The text is written on the sign's own background, so that a white or yellow text stays readable;
    // text without a colour of its own, and the cursor, take the colour that stands out on it. The skins
    // give text boxes their background by style sheet, which a palette would not override.
    const QColor background = QColor::fromRgb(m_page->getBgRgb());
    const QColor text = background.lightness() < 128 ? Qt::white : Qt::black;
    m_edit->setStyleSheet(
        QString("QTextEdit { background-color: %1; color: %2; }").arg(background.name(), text.name()));
}

void EditHelper::at_cmb_action_currentIndexChanged(int index)
{
    if (!m_ready || !m_page)
        return;
    if (m_spinHold)
        m_spinHold->setEnabled(leavesHoldTime(index));
    m_page->setAction(static_cast<PageAction>(index));
    emit pageChanged(1);
}

void EditHelper::at_cmb_speed_currentIndexChanged(int index)
{
    if (!m_ready || !m_page)
        return;
    m_page->setSpeed(index);
    emit pageChanged(1);
}

void EditHelper::at_spin_hold_valueChanged(int value)
{
    if (!m_ready || !m_page)
        return;
    m_page->setDelay(value);
    emit pageChanged(1);
}

void EditHelper::readTextFormat(const QTextCharFormat& format)
{
    if (!m_edit || !m_page)
        return;
    if (!m_ready)
        return;
    m_ready = false;

    if (m_cmbSize) {
        // Text without a size of its own is shown in the one that new text gets.
        int size =
            format.hasProperty(QTextFormat::FontPointSize) ? int(format.fontPointSize()) : FallbackSize;
        if (size <= SmallestSize - 1) {
            logFormat(LogWarning, "readTextFormat.font size too small=%d", size);
            size = FallbackSize;
        }
        m_cmbSize->setCurrentText(QString::number(size));
    }
    if (m_cmbFont)
        showFontFamily(m_cmbFont, hasSpecialFont() ? m_page->getFontFamily() : format.fontFamily());
    if (m_cmbColor) {
        const QBrush foreground = format.foreground();
        const QRgb color = foreground.style() == Qt::NoBrush ? OpaqueBlack : foreground.color().rgb();
        fillPageColors(m_cmbColor, *m_page, ColorList::Foreground, color | OpaqueBlack);
    }
    if (m_cmbBkColor) {
        const QBrush background = format.background();
        const bool ownBackground = background.style() != Qt::NoBrush && background.color().alpha() != 0;
        const QRgb color =
            isPartialSelection() && ownBackground ? background.color().rgb() : m_page->getBgRgb();
        fillPageColors(m_cmbBkColor, *m_page, ColorList::Background, color | OpaqueBlack);
    }
    if (act_bold) {
        act_bold->setChecked(isBoldWeight(format.fontWeight()));
        act_italic->setChecked(format.fontItalic());
        act_underline->setChecked(format.fontUnderline());
        showAlignment();
    }
    m_ready = true;
}
