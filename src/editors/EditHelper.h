#pragma once

#include "pages/FrameTools.h"
#include "widgets/UiHelpers.h"

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

class ClickableEdit;
class DlgSelect;
class DlgSpace;
class LedHtmlPage;
class LedPage;
class QBoxLayout;
class QComboBox;
class QScrollArea;
class QSpinBox;
class QTextCharFormat;
class QToolBar;
class ToolPopupDlg;

/// Drives the rich-text editing of text and animated-text pages: binds itself to the page and to the box,
/// combos and tool bar of the editor that shows it, turns each tool and choice into a format of the box,
/// stores the box's HTML and plain text in the page, and shows the format at the cursor.
///
/// Typing stores the page at once but reports pageChanged() only after a pause, so that the owner renders
/// the page once per pause and not once per key.
class EditHelper : public QObject
{
    Q_OBJECT

public:
    /// How long typing must pause before the change is reported.
    static constexpr int NotifyDelayMs = 100;

    explicit EditHelper(QObject* parent = nullptr);
    ~EditHelper() override;

    /// Binds the page and the widgets, any of which may be null, and fills them. \a dialog is the parent of
    /// the pop-ups and dialogs. \a action, \a speed and \a hold are the effect controls of the touch builder.
    void initCtrl(QWidget* dialog, LedHtmlPage* page, ClickableEdit* edit, QComboBox* action,
                  QComboBox* speed, QSpinBox* hold, QComboBox* font, QComboBox* size, QComboBox* color,
                  QComboBox* bkColor);

    /// Builds the formatting tool bar into \a layout. \a colorful offers the span colours, which need a
    /// screen with red, green and blue.
    void createToolBar(QWidget* parent, QBoxLayout* layout, bool colorful);

    /// Lets the tools and the box change the page. A page without text gets a default one.
    void setEditing(bool on);

    /// Shows a character format in the tool bar and the combos.
    void readTextFormat(const QTextCharFormat& format);

    void closePopups();

    /// Reports the box's focus as startEdit() and endEdit().
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// Always FramesChanged.
    void pageChanged(int type);
    void startEdit();
    void endEdit();

public slots:
    void at_edt_content_doubleClicked();
    void at_act_bold_triggered(bool checked);
    void at_act_italic_triggered(bool checked);
    void at_act_underline_triggered(bool checked);
    void at_act_left_triggered();
    void at_act_hmid_triggered();
    void at_act_right_triggered();
    void at_act_top_triggered();
    void at_act_vmid_triggered();
    void at_act_bottom_triggered();
    void at_act_trans_triggered();
    void at_act_select_triggered();
    void at_act_space_triggered();
    void at_act_span_color_triggered();
    void at_act_exeffect_triggered();
    void at_act_antialias_triggered();
    void at_edt_content_formatChanged(const QTextCharFormat& format);
    void at_edt_content_textChanged();
    void at_cmb_size_editTextChanged(const QString& text);
    void at_cmb_font_currentIndexChanged(const QString& name);
    void at_cmb_color_currentIndexChanged(int index);
    void at_cmb_bkcolor_currentIndexChanged(int index);
    void at_cmb_action_currentIndexChanged(int index);
    void at_cmb_speed_currentIndexChanged(int index);
    void at_spin_hold_valueChanged(int value);
    void at_spaceChanged(int charSpace, int lineSpace);
    void at_timer();

private:
    /// Lets the text box show the page's background colour.
    void showPageBackground();
    /// Adds an action to the tool bar that calls \a slot.
    template <typename Slot>
    QAction* addTool(const QString& name, const QString& icon, const QString& toolTip, bool checkable,
                     Slot slot)
    {
        QAction* action = addIconTool(m_toolBar, name, icon, toolTip, checkable);
        connect(action, &QAction::triggered, this, slot);
        return action;
    }

    /// Applies \a format to the selection, or to the whole text when nothing is selected.
    void applyFormat(const QTextCharFormat& format);
    void markChanged();
    bool hasSpecialFont() const;
    /// Whether part, and not all, of the text is selected.
    bool isPartialSelection() const;
    void alignHorizontally(Align align);
    void alignVertically(Align align);
    void showAlignment();
    /// Turns the page by \a step quarters and shows its rotation.
    void rotate(int step);
    void showPopup(ToolPopupDlg& popup);
    /// Reports a format that left the text as it was, which no text change will report.
    void finishFormat();
    /// Lays the tools out in rows of equal length, as few as \a width allows.
    void flowTools(int width);

    QWidget* m_dialog = nullptr;
    LedHtmlPage* m_page = nullptr;
    QPointer<DlgSelect> m_selectPopup;
    QPointer<DlgSpace> m_spacePopup;
    bool m_ready = false;
    bool m_formatOnly = false;

    QToolBar* m_toolBar = nullptr;
    /// In the touch build: the area of the tools, and their rows, the first of them m_toolBar.
    QScrollArea* m_toolArea = nullptr;
    std::vector<QToolBar*> m_toolRows;
    int m_toolRowsWidth = -1;
    QAction* act_bold = nullptr;
    QAction* act_italic = nullptr;
    QAction* act_underline = nullptr;
    QAction* act_left = nullptr;
    QAction* act_hmid = nullptr;
    QAction* act_right = nullptr;
    QAction* act_top = nullptr;
    QAction* act_vmid = nullptr;
    QAction* act_bottom = nullptr;
    QAction* act_trans = nullptr;
    QAction* act_select = nullptr;
    QAction* act_space = nullptr;
    QAction* act_span_color = nullptr;
    QAction* act_exeffect = nullptr;
    QAction* act_antialias = nullptr;

    ClickableEdit* m_edit = nullptr;
    QComboBox* m_cmbSize = nullptr;
    QComboBox* m_cmbFont = nullptr;
    QComboBox* m_cmbColor = nullptr;
    QComboBox* m_cmbBkColor = nullptr;
    QSpinBox* m_spinHold = nullptr;

    QString m_lastHtml;
    QTimer m_timer;
};
