#pragma once

// A real screen with pages of noise, for the tests of the compiler.

#include "card/reader/CardContent.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedProject.h"
#include "model/LedWindow.h"
#include "screen/LedScreen.h"
#include "screen/compiler/SendParam.h"

#include <QTemporaryDir>

/// Renders frames of random pixels, in which any misplaced bit shows. It is saved as a weather page.
class NoisePage : public LedPage
{
public:
    explicit NoisePage(int frameCount = 1)
        : m_frameCount(frameCount)
    {
    }

    LedObjType getType() const override { return LedObjType::Weather; }
    std::unique_ptr<ILedObj> clone() const override { return std::make_unique<NoisePage>(*this); }
    bool prepare(bool all, bool keep) override;
    QString getVideoFile() const override { return videoFile; }

    QString videoFile;

private:
    int m_frameCount;
};

struct CompiledScreen
{
    explicit CompiledScreen(CardClass cardClass, QSize size = {96, 32}, int colorType = 3);

    LedProgram& addProgram();
    static LedWindow& addWindow(LedProgram& program, const QRect& rect);
    static NoisePage& addPage(LedWindow& window, int frameCount = 1);

    /// Exports the screen to the disk.
    bool write();
    /// What a card makes of the disk; fails the test when it cannot be written or read.
    cardreader::Content writeAndRead();
    cardreader::Content read() const;

    /// The text by which the project that a card keeps marks the computer that sent it; empty without one.
    static QByteArray hostMark(const QByteArray& projectItem);

    /// \a image as far as the card's channels and levels can show it.
    QImage atCardDepth(const QImage& image) const;

    LedProject project;
    LedScreen& screen;
    QTemporaryDir disk;
    SendParam param;
};
