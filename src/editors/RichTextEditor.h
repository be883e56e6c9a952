#pragma once

#include "editors/EditDlg.h"
#include "editors/EditHelper.h"

class ClickableEdit;
class LedHtmlPage;
class QBoxLayout;
class QComboBox;

/// What the editors of text and animated text share: their forms differ in names only, and the rich-text
/// helper does the editing.
class RichTextEditor : public EditDlg
{
    Q_OBJECT

public:
    /// Tells, by its startEdit() and endEdit(), when the user types into the text.
    const EditHelper& editHelper() const { return m_helper; }

protected:
    /// The widgets of the form that the helper drives.
    struct Widgets
    {
        QBoxLayout* top;
        QBoxLayout* fontRow;
        QBoxLayout* tools;
        ClickableEdit* edit;
        QComboBox* font;
        QComboBox* size;
        QComboBox* color;
        QComboBox* background;
    };

    explicit RichTextEditor(QWidget* parent);
    ~RichTextEditor() override;

    /// Sets the widgets up once the form is.
    void setUpWidgets(const Widgets& widgets);
    /// Hands the page and the widgets to the helper and starts editing.
    void startEditing(LedHtmlPage& page);

private:
    Widgets m_widgets{};
    EditHelper m_helper;
};
