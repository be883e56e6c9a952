#pragma once

#include <QString>

#include <gtest/gtest.h>

/// Brings the shell up as a first start of the program does, in English: empty data folders, default
/// settings, the log, the screen metrics, the skin and the touch settings. To test the touch build, make a
/// TouchBuild first.
class Shell
{
public:
    Shell();
    ~Shell();
    Q_DISABLE_COPY_MOVE(Shell)

    /// Starts again with the files as they are now.
    void restart();

    /// Changes a key of the settings file, such as "Access/deviceLock", and reads the settings anew.
    static void configure(const QString& key, const QString& text);

    /// What the log file holds.
    static QString logFileText();
};

/// For tests of the desktop build that need no more than the shell.
class ShellTest : public testing::Test
{
protected:
    Shell shell;
};
