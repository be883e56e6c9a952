// A stand-in for the effect chooser, which is being written elsewhere; this file goes when it lands.

#include "editors/EffectDlg.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Ui {
class EffectDlg
{
};
} // namespace Ui

EffectDlg::EffectDlg(QWidget* parent)
    : EditDlg(parent)
{
    setObjectName("EffectDlg");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("EffectDlg", this));
}

EffectDlg::~EffectDlg() = default;

void EffectDlg::readPageContent()
{
    m_ready = true;
}
