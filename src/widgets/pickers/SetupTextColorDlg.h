#pragma once

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class TouchCombo;

namespace Ui {
class SetupTextColorDlg;
}

/// Sets up the seven colours with which the text tools colour a text in turn. OK stores them in the settings.
class SetupTextColorDlg : public QDialog
{
    Q_OBJECT

public:
    /// The lists offer the colour masks 1 to \a maxMask.
    SetupTextColorDlg(QWidget* parent, int maxMask);
    ~SetupTextColorDlg() override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    struct Row
    {
        QCheckBox* inUse;
        TouchCombo* color;
    };

    std::array<Row, 7> rows() const;

    std::unique_ptr<Ui::SetupTextColorDlg> m_ui;
};
