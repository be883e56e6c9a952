#pragma once

// The steps of a flash write that all card families share. Each shows its own failure.

#include <QtGlobal>

#include <functional>

class LedScreen;
class ProgressReceiver;

bool startFlash(LedScreen& screen, ProgressReceiver* receiver, quint32 dataLength);

/// Runs \a transfer on a TCP connection of its own; afterwards the screen has its own transport again.
bool runOverTcp(LedScreen& screen, ProgressReceiver* receiver, const std::function<bool()>& transfer);

/// Ends the flash write either way; true when the data were \a written and the card has accepted them.
bool finishFlash(LedScreen& screen, ProgressReceiver* receiver, bool written, quint32 checksum,
                 qint64 dataLength);
