#pragma once

// The copy of the project that a card keeps, so that it can be read back.

#include <QByteArray>
#include <QString>

#include <optional>

class ILedScreen;

/// Tells which computer sent a project.
struct HostMark
{
    QString hostText;
    QString macText;
};

/// A project file of the project that \a screen is in, without the temporary layer windows.
QByteArray buildProjectItem(const ILedScreen& screen, const std::optional<HostMark>& mark);
