#pragma once

#include "link/wire/ErrorCode.h"
#include "link/wire/ProgressReceiver.h"
#include "screen/compiler/DiskExport.h"
#include "screen/compiler/SendParam.h"

class LedScreen;

/// One send of a screen's selected programs to its card, or to a USB disk: the steps that all card families
/// share. A step that returns false has told the user why, or has been cancelled.
class SendRun
{
protected:
    SendRun(LedScreen& screen, const SendParam& param, int progressMax);

    /// Shows the start of the run and, for a send, makes sure that the card is there.
    bool begin();
    /// Has the user give the password of a locked card.
    bool unlock();
    bool fitWindows();
    /// Renders for the card; close() must follow, whatever the result.
    bool render();
    /// Reports what is about to be sent or written; \a sendText stands for a send.
    bool announce(const QString& sendText);
    /// Shows the result, and renders for the display again. An export is put in place first.
    bool close(bool succeeded);

    /// Before the first file of an export is written: the last moment at which a cancel keeps the disk's
    /// earlier export. False when the user cancelled or the disk is too small, which it says.
    bool makeDiskRoom(int pos, const ExportFiles& files);

    bool report(int pos, const QString& text = {}) const;
    /// For when it is too late to cancel, or the run is over anyway.
    void reportFinal(int pos, const QString& text = {}) const;
    /// Ends the run early, without a message.
    bool stop(ProgressButtons buttons, const QString& text = {}) const;
    bool fail(ErrorCode code) const;
    /// "<what>:<error text>", and a line more once the disk's earlier export has been removed.
    QString failureText(const QString& what) const;
    /// Logs that the data did not get through, and gives the text that says so.
    QString sendFailureText() const;
    /// Shows failureText().
    bool failAt(const QString& what) const;
    bool failToWrite() const;
    bool failToSend() const;

    /// "(a,b)", or nothing when the screen has only one program.
    QString programList() const;
    QString sendingText() const;

    LedScreen& m_screen;
    const SendParam& m_param;
    ProgressReceiver* const m_receiver;

private:
    bool readVersion();
    /// \a text, and a line more once the disk's earlier export has been removed.
    QString withEarlierRemoved(QString text) const;
    /// Puts a whole export in place, so that it is on the disk before the user reads that it is.
    bool completeDisk();

    const int m_progressMax;
    /// The disk's earlier export has given way to this one, which is not yet whole.
    bool m_earlierRemoved = false;
};

/// For the cards that take one compiled data stream.
bool sendProgramStream(LedScreen& screen, const SendParam& param);

/// For the cards that take a folder tree.
bool sendProgramRkxx(LedScreen& screen, const SendParam& param);
