#pragma once

#include "props/ProgramWidget.h"

#include <memory>

namespace Ui {
class ProgBorder;
}

/// The tab of a program's coloured border.
class ProgBorder : public ProgramWidget
{
    Q_OBJECT

public:
    ProgBorder(ILedObj* program, QWidget* parent);
    ~ProgBorder() override;

private:
    std::unique_ptr<Ui::ProgBorder> m_ui;
};
