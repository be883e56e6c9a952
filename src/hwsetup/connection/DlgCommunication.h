#pragma once

#include "widgets/EmbeddedDialog.h"

#include <memory>

class LedScreen;

namespace Ui {
class DlgCommunication;
}

/// The panel that shows how a screen's card is reached, as it was when the panel was built.
class DlgCommunication : public EmbeddedDialog
{
    Q_OBJECT

public:
    DlgCommunication(const LedScreen& screen, QWidget* parent);
    ~DlgCommunication() override;

private:
    std::unique_ptr<Ui::DlgCommunication> m_ui;
};
