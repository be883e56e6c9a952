#pragma once

#include "widgets/EmbeddedDialog.h"

#include <memory>

class LedScreen;

namespace Ui {
class DlgPanelProperty;
}

/// The panel that edits a screen's controller class, colours, size and name in place.
class DlgPanelProperty : public EmbeddedDialog
{
    Q_OBJECT

public:
    DlgPanelProperty(LedScreen& screen, QWidget* parent);
    ~DlgPanelProperty() override;

signals:
    void screenPropertyChanged(bool resize);
    void nameChanged();

private slots:
    void on_cmb_control_activated(int index);
    void on_cmb_color_activated(int index);
    void on_edit_width_textChanged(const QString& text);
    void on_edit_height_textChanged(const QString& text);
    void on_edit_name_textChanged(const QString& text);
    void on_edit_width_editingFinished();
    void on_edit_height_editingFinished();

private:
    /// Shows the size that the screen has taken, and returns whether it is a new one.
    bool settleSize();

    std::unique_ptr<Ui::DlgPanelProperty> m_ui;
    LedScreen& m_screen;
    QSize m_announcedSize; ///< what an emptied field falls back to
};
