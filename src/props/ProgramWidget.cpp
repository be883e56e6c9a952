#include "props/ProgramWidget.h"

#include "model/LedProgram.h"

ProgramWidget::ProgramWidget(ILedObj* program, QWidget* parent)
    : QDialog(parent)
    , m_program(program)
{
}

void ProgramWidget::reject()
{
    // A tab that sits as a panel in another window must not vanish on Escape.
}

LedProgram* ProgramWidget::program() const
{
    return m_program->getProgram();
}
