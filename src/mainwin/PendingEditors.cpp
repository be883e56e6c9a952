// Stand-ins for the editors and program tabs that are being written elsewhere; this file goes when they land.

#include "editors/EditAnimateDlg.h"
#include "editors/EditRamTextDlg.h"
#include "editors/EditTextDlg.h"
#include "editors/EffectDlg.h"
#include "props/PlayMode.h"
#include "props/ProgBackground.h"
#include "props/ProgBorder.h"
#include "props/ProgDateTimeRange.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace Ui {
class EditAnimateDlg
{
};
class EditRamTextDlg
{
};
class EditTextDlg
{
};
class EffectDlg
{
};
class PlayMode
{
};
class ProgBackground
{
};
class ProgBorder
{
};
class ProgDateTimeRange
{
};
} // namespace Ui

namespace {
void label(QWidget* widget, const char* name)
{
    widget->setObjectName(name);
    auto* layout = new QVBoxLayout(widget);
    layout->addWidget(new QLabel(name, widget));
}
} // namespace

EditDlg::EditDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Widget);
}
EditDlg::~EditDlg() = default;
void EditDlg::setPage(LedPage* page)
{
    m_page = page;
}
void EditDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

EffectDlg::EffectDlg(QWidget* parent)
    : EditDlg(parent)
{
    label(this, "EffectDlg");
}
EffectDlg::~EffectDlg() = default;
void EffectDlg::readPageContent()
{
    m_ready = true;
}

EditTextDlg::EditTextDlg(QWidget* parent)
    : EditDlg(parent)
{
    label(this, "EditTextDlg");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}
EditTextDlg::~EditTextDlg() = default;
void EditTextDlg::readPageContent()
{
    m_ready = true;
}

EditAnimateDlg::EditAnimateDlg(QWidget* parent)
    : EditDlg(parent)
{
    label(this, "EditAnimateDlg");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}
EditAnimateDlg::~EditAnimateDlg() = default;
void EditAnimateDlg::readPageContent()
{
    m_ready = true;
}

EditRamTextDlg::EditRamTextDlg(int, QWidget* parent)
    : EditDlg(parent)
{
    label(this, "EditRamTextDlg");
}
EditRamTextDlg::~EditRamTextDlg() = default;
void EditRamTextDlg::readPageContent()
{
    m_ready = true;
}

ProgramWidget::ProgramWidget(ILedObj* program, QWidget* parent)
    : QDialog(parent)
    , m_program(program)
{
    setWindowFlags(Qt::Widget);
}
void ProgramWidget::reject() { }

PlayMode::PlayMode(ILedObj* program, QWidget* parent)
    : ProgramWidget(program, parent)
{
    label(this, "PlayMode");
}
PlayMode::~PlayMode() = default;

ProgBorder::ProgBorder(ILedObj* program, QWidget* parent)
    : ProgramWidget(program, parent)
{
    label(this, "ProgBorder");
}
ProgBorder::~ProgBorder() = default;

ProgBackground::ProgBackground(ILedObj* program, QWidget* parent)
    : ProgramWidget(program, parent)
{
    label(this, "ProgBackground");
}
ProgBackground::~ProgBackground() = default;

ProgDateTimeRange::ProgDateTimeRange(ILedObj* program, QWidget* parent)
    : ProgramWidget(program, parent)
{
    label(this, "ProgDateTimeRange");
}
ProgDateTimeRange::~ProgDateTimeRange() = default;
