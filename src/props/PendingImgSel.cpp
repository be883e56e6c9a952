// Stands in for the picture selector until it is built: it offers nothing, so nothing is ever chosen.

#include "props/DlgImgSel.h"

namespace Ui {
class DlgImgSel
{
};
} // namespace Ui

DlgImgSel::DlgImgSel(int, int, const QString&, QWidget* parent)
    : QDialog(parent)
{
}

DlgImgSel::~DlgImgSel() = default;

void DlgImgSel::setScreenSize(int, int) { }

const QString& DlgImgSel::getPath() const
{
    static const QString none;
    return none;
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
    return getPath();
}

const QString& DlgImgSel::getNick() const
{
    return getPath();
}
