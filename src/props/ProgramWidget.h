#pragma once

#include <QDialog>

class ILedObj;
class LedProgram;

/// The base of the tabs that edit one program's properties: they write each change into the program at once
/// and report it by one signal. A tab that sits as a panel ignores Escape; the date and time range tab,
/// which is also shown as a dialog of its own, closes on it.
class ProgramWidget : public QDialog
{
    Q_OBJECT

public:
    ProgramWidget(ILedObj* program, QWidget* parent);

    void reject() override;

signals:
    /// With \a redraw, what the screen view shows has changed (border, background); without, only names,
    /// play mode, play time or schedule.
    void programPropertyChanged(bool redraw);

protected:
    LedProgram* program() const;

    ILedObj* m_program;
};
