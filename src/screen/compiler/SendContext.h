#pragma once

#include <QString>

class ProgressReceiver;

/// Carries one progress bar over all the files of a folder tree, whether they are streamed or written.
struct SendContext
{
    /// Reports that \a bytes more than \c sent are done, once that is ten percent beyond the last report.
    /// False, with "User cancel" shown and \c cancelled set, when the user has cancelled.
    bool reportProgress(qint64 bytes);

    qint64 total = 1;
    qint64 sent = 0;             ///< before the call in hand; the caller adds each call's result
    quint32* checksum = nullptr; ///< receives the sum of the bytes of a streaming call
    ProgressReceiver* receiver = nullptr;
    int base = 0; ///< the progress position of 0 %
    bool toDisk = false;
    QString hostText; ///< empty for no host mark
    QString macText;

    int reportedPercent = 0;
    bool cancelled = false;
};
