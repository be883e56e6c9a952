// Lets the suite link until the picture picker joins the props library: this one never picks anything.

#include "props/DlgImgSel.h"

namespace Ui {
class DlgImgSel
{
};
} // namespace Ui

namespace {
const QString Nothing;
} // namespace

DlgImgSel::DlgImgSel(int, int, const QString&, QWidget* parent)
    : QDialog(parent)
{
}

DlgImgSel::~DlgImgSel() = default;

void DlgImgSel::setScreenSize(int, int) { }

const QString& DlgImgSel::getPath() const
{
    return Nothing;
}

int DlgImgSel::getFrom() const
{
    return 0;
}

bool DlgImgSel::isScrambled() const
{
    return false;
}

const QString& DlgImgSel::getName() const
{
    return Nothing;
}

const QString& DlgImgSel::getNick() const
{
    return Nothing;
}
