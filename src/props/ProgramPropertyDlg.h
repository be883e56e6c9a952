#pragma once

#include <QDialog>

#include <memory>

class ILedObj;
class LedProgram;

namespace Ui {
class ProgramPropertyDlg;
}

/// The touch dialog of one program's properties: the program tabs that the screen's card understands, and
/// a button that sends this program alone. The tabs write every change into the program at once.
class ProgramPropertyDlg : public QDialog
{
    Q_OBJECT

public:
    ProgramPropertyDlg(ILedObj* program, QWidget* parent);
    ~ProgramPropertyDlg() override;

signals:
    /// A tab changed the program; \a redraw when what the screen shows changed.
    void programPropertyChanged(bool redraw);

private slots:
    void at_sendClicked();

private:
    LedProgram* program() const;

    std::unique_ptr<Ui::ProgramPropertyDlg> m_ui;
    ILedObj* m_program;
};
