#pragma once

class QString;

/// Where a firmware update reports to. The update blocks its caller, so a window should process pending
/// events in both functions.
class FirmwareObserver
{
public:
    /// Replaces the text shown before.
    virtual void showState(const QString& text) = 0;

    /// A yes/no question.
    virtual bool ask(const QString& question) = 0;

protected:
    ~FirmwareObserver() = default;
};
