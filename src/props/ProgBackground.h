#pragma once

#include "props/ProgramWidget.h"

#include <memory>

namespace Ui {
class ProgBackground;
}

/// The tab of a program's two background animations.
class ProgBackground : public ProgramWidget
{
    Q_OBJECT

public:
    ProgBackground(ILedObj* program, QWidget* parent);
    ~ProgBackground() override;

private:
    std::unique_ptr<Ui::ProgBackground> m_ui;
};
