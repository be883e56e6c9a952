#include "link/wire/ProgressReceiver.h"

bool ProgressReceiver::ask(const QString& /*title*/, const QString& /*text*/, bool wifiHint, bool /*pump*/)
{
    return wifiHint;
}

bool progressAsk(ProgressReceiver* receiver, const QString& text, bool wifiHint)
{
    return receiver && receiver->ask({}, text, wifiHint, true);
}

bool progressReport(ProgressReceiver* receiver, int pos, const QString& text)
{
    if (!receiver || receiver->setPos(pos, text, true))
        return true;
    progressShow(receiver, UserCancelText, false);
    return false;
}

void progressShow(ProgressReceiver* receiver, const QString& text, bool ok)
{
    if (receiver)
        receiver->showMessage(text, ok, true);
}

void progressButtons(ProgressReceiver* receiver, ProgressButtons buttons)
{
    if (!receiver)
        return;
    if (buttons == ProgressButtons::TooLateToCancel)
        receiver->setButtons(false, false, false);
    else
        receiver->setButtons(buttons == ProgressButtons::Failed, buttons != ProgressButtons::Running,
                             buttons != ProgressButtons::OkOnly);
}
