// What a send asks of the screen's programs before and after they are compiled.

#include "link/wire/LinkTrace.h"
#include "model/ByteList.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "screen/LedScreen.h"
#include "screen/compiler/SendPlan.h"

void LedScreen::fitProgramWindows()
{
    for (LedProgram* program : children<LedProgram>()) {
        if (program->isSelected())
            program->fitWindows();
    }
}

const LedProgram* LedScreen::findOverlappedProgram() const
{
    // These cards play windows as layers, which may overlap.
    if (isRkxx() || isRzSeries())
        return nullptr;
    for (const LedProgram* program : children<LedProgram>()) {
        if (program->isSelected() && program->hasWindowConflict())
            return program;
    }
    return nullptr;
}

void LedScreen::setTempLayerWindows(bool add)
{
    for (LedProgram* program : children<LedProgram>()) {
        if (!add || program->isSelected())
            program->setLayerWindows(add);
    }
}

quint32 LedScreen::getSingleProgMaxSize() const
{
    constexpr quint32 FolderTreeSize = 0xFA00'0000;
    if (isRkxx())
        return FolderTreeSize;

    quint32 largest = 0;
    for (const LedProgram* program : sendablePrograms(*this)) {
        quint32 size = 0;
        for (const LedWindow* window : program->windows()) {
            if (window->isSelected() && window->isSendable())
                size += window->getAlignedWidth() * window->getHeight() * getColorType() / 8;
        }
        largest = qMax(largest, size);
    }
    qCDebug(linkTrace, "getSingleProgMaxSize = %d", int(largest));
    return largest;
}

int LedScreen::getOffsetAreaSize() const
{
    constexpr int FixedAreaSize = 0x80000;
    constexpr int RzBytesPerProgram = 2776;
    constexpr int RzBlockSize = 0x40000;
    if (!isRzSeries())
        return FixedAreaSize;
    return alignToMultiple(int(sendablePrograms(*this).size()) * RzBytesPerProgram, RzBlockSize);
}
