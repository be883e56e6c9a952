#include "editors/RichTextEditor.h"

#include "app/BuildSwitches.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "editors/PageControls.h"
#include "model/ILedScreen.h"
#include "pages/text/LedHtmlPage.h"
#include "widgets/ClickableEdit.h"

#include <QBoxLayout>
#include <QComboBox>

namespace {

/// The colour type of a screen with red, green and blue, which can show text in many colours.
constexpr int FullColorType = 3;
constexpr int TouchComboLines = 3;

} // namespace

RichTextEditor::RichTextEditor(QWidget* parent)
    : EditDlg(parent)
{
}

RichTextEditor::~RichTextEditor() = default;

void RichTextEditor::setUpWidgets(const Widgets& widgets)
{
    m_widgets = widgets;
    setPopupTitle(widgets.font, str::tr("Font"));
    setPopupTitle(widgets.size, str::tr("Size"));
    setPopupTitle(widgets.color, str::tr("Color"));
    setFocusPolicy(Qt::StrongFocus);

    const int line = getLineHeight();
    if (!isMobile()) {
        widgets.top->setSpacing(0);
        widgets.tools->setContentsMargins(0, qMax(0, line - getIconSize().height()), 0, 0);
        widgets.fontRow->setSpacing(line / 2);
    }
    // On the desktop the lists take the width of their entries, which leaves the panel room for the editor
    // beside them; a finger needs wider ones.
    if (isMobile()) {
        for (QComboBox* combo : {widgets.color, widgets.size, widgets.background})
            combo->setMinimumWidth(line * TouchComboLines);
    }
}

void RichTextEditor::startEditing(LedHtmlPage& page)
{
    // The helper's pop-ups and dialogs open over the panel that holds the editor.
    QWidget* host = parentWidget();
    if (isMobile() && host && host->parentWidget())
        host = host->parentWidget();

    m_helper.initCtrl(host ? host : this, &page, m_widgets.edit, nullptr, nullptr, nullptr, m_widgets.font,
                      m_widgets.size, m_widgets.color, m_widgets.background);
    const ILedScreen* screen = page.getScreenInfo();
    m_helper.createToolBar(this, m_widgets.tools, screen && screen->getColorType() == FullColorType);
    connect(&m_helper, &EditHelper::pageChanged, this, &EditDlg::pageChanged);
    m_helper.setEditing(true);
}
