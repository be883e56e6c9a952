#pragma once

// A project of the touch build for the tests of its program tree and editor.

#include "model/LedProgram.h"
#include "model/LedProject.h"
#include "model/LedWindow.h"
#include "pages/media/LedVideoPage.h"
#include "screen/LedHelper.h"
#include "screen/LedScreen.h"
#include "support/BuildSwitches.h"
#include "support/Shell.h"

#include <QAction>
#include <QCoreApplication>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

/// A 128x32 screen in the touch build with one text program, shown in a 480x640 window.
class TouchProgramTest : public testing::Test
{
protected:
    TouchProgramTest()
    {
        screen.setWidth(128);
        program.fitWindows();
        EXPECT_TRUE(project.saveToFile(m_folder.filePath("demo.vexaprj")));
    }

    LedProgram& addProgram(ProgramTemplate kind = ProgramTemplate::Text)
    {
        return *LedHelper::addProgram(screen, kind);
    }

    /// On a 512x256 screen, a window at \a rect with a video page of an 11 s clip, of which a window of the
    /// whole screen's size keeps only the first 10.24 s.
    LedVideoPage& addLongClip(const QRect& rect)
    {
        const QString clip = m_folder.filePath("long.mkv");
        EXPECT_EQ(QProcess::execute("ffmpeg",
                                    {"-v", "error", "-f", "lavfi", "-i", "color=red:16x16:r=1:d=11", clip}),
                  0);
        screen.setSize({512, 256});
        LedWindow& window = *program.appendChild(std::make_unique<LedWindow>());
        window.setFrontend(false);
        window.setRect(rect);
        auto& video = *window.appendChild(std::make_unique<LedVideoPage>());
        video.setFile({clip, ResFrom::UserPicture, 1});
        return video;
    }

    /// Triggers a tool of a bar, and lets its queued command run.
    static void tapTool(const QObject& parent, const QString& name)
    {
        auto* action = parent.findChild<QAction*>(name);
        ASSERT_TRUE(action) << name.toStdString();
        ASSERT_TRUE(action->isEnabled()) << name.toStdString();
        action->trigger();
        QCoreApplication::processEvents();
    }

    static QStringList tabTexts(const QTabWidget& tabs)
    {
        QStringList texts;
        for (int i = 0; i < tabs.count(); ++i)
            texts << tabs.tabText(i);
        return texts;
    }

    QTemporaryDir m_folder;
    TouchBuild touch;
    Shell shell;
    LedProject project;
    LedScreen& screen = *static_cast<LedScreen*>(project.ensureDefaultObj(LedObjType::Screen));
    LedProgram& program = addProgram();
};
