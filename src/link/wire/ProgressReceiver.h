#pragma once

#include <QString>

/// Where a long controller operation reports to, asks its questions, and learns that the user has cancelled.
///
/// A null text keeps the current one. With \a pump the receiver processes pending events before it returns;
/// what those events do must not destroy anything that the operation uses.
class ProgressReceiver
{
public:
    /// Begins a phase.
    virtual void setRange(int max, const QString& text) = 0;

    /// These two return false once the user has cancelled.
    virtual bool setPos(int pos, const QString& text, bool pump) = 0;
    virtual bool showMessage(const QString& text, bool ok, bool pump) = 0;

    /// A yes/no question; \a wifiHint marks the offer to change the Wi-Fi password. By default nobody is
    /// asked and \a wifiHint is the answer.
    virtual bool ask(const QString& title, const QString& text, bool wifiHint, bool pump);

    /// Empty when the user gave none.
    virtual QString askPassword(bool pump, const QString& prompt) = 0;

    virtual void setButtons(bool help, bool ok, bool cancel) = 0;

protected:
    ~ProgressReceiver() = default;
};

/// The receiver's answer; no, when there is no receiver.
bool progressAsk(ProgressReceiver* receiver, const QString& text, bool wifiHint = false);

inline constexpr char UserCancelText[] = "User cancel";

/// Reports \a pos. When the user has cancelled, it shows UserCancelText and returns false.
/// Without a receiver nobody can cancel.
[[nodiscard]] bool progressReport(ProgressReceiver* receiver, int pos, const QString& text = {});

void progressShow(ProgressReceiver* receiver, const QString& text, bool ok);

/// Cancel alone; OK and Cancel; those and Help; OK alone; none, while the operation runs past the point where
/// stopping it would leave less than either finishing or never starting, so that no close of the window
/// counts as a cancel.
enum class ProgressButtons { Running, Ended, Failed, OkOnly, TooLateToCancel };

void progressButtons(ProgressReceiver* receiver, ProgressButtons buttons);
