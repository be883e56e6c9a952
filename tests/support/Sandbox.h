#pragma once

#include <QTemporaryDir>

/// Cuts the process off from the user's files and network: it gets an empty home, a network of its own
/// that holds nothing but loopback, mounts of its own, and no right to ignore file permissions. Must be made
/// first in main, before any thread starts.
class Sandbox
{
public:
    Sandbox();

    /// False where the system allows no network namespaces; tests that broadcast, use a fixed port or
    /// reach for the default card address must then be skipped.
    static bool hasPrivateNetwork();

    /// False where the system gives the process no mounts of its own; tests that mount a file system must
    /// then be skipped.
    static bool hasPrivateMounts();

private:
    QTemporaryDir m_home;
};
