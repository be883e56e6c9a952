#pragma once

#include "props/ProgramWidget.h"

#include <memory>

namespace Ui {
class PlayMode;
}

/// The tab of a program's name, play mode and play time.
class PlayMode : public ProgramWidget
{
    Q_OBJECT

public:
    PlayMode(ILedObj* program, QWidget* parent);
    ~PlayMode() override;

private:
    std::unique_ptr<Ui::PlayMode> m_ui;
};
