#pragma once

#include "editors/EditDlg.h"

#include <QRgb>

#include <memory>
#include <optional>

class LedImagePage;
class QPushButton;

namespace Ui {
class EditImageDlg;
}

/// Edits an image page: the picture, the speed of an animated one and the rotation, and, for cards without
/// grey levels, the colour that fills transparent parts, a colour to remove and the level a channel must
/// exceed to be lit.
class EditImageDlg : public EditDlg
{
    Q_OBJECT

public:
    explicit EditImageDlg(QWidget* parent);
    ~EditImageDlg() override;

    void readPageContent() override;

private slots:
    void at_imageClicked();
    void on_cmb_speed_type_activated(int index);
    void on_cmb_speed_activated(int index);
    void on_cmb_rotate_activated(int index);
    void on_sb_range_valueChanged(int value);
    void on_sb_limit_valueChanged(int value);
    void on_btn_fill_color_clicked();
    void on_btn_rm_color_clicked();

private:
    void showColorRows();
    void writeSpeed();
    /// Asks for a colour starting from \a current and shows it on the button; nothing when the user cancels.
    std::optional<QRgb> pickColor(QPushButton* button, QRgb current);

    std::unique_ptr<Ui::EditImageDlg> m_ui;
    LedImagePage* m_imagePage = nullptr;
};
