#pragma once

#include "link/wire/ProgressReceiver.h"

/// Passes everything on to another receiver, but once the user has cancelled it keeps saying so: the steps
/// that wind the operation up would otherwise cover that with failures which only follow from it.
class CancelKeeper final : public ProgressReceiver
{
public:
    explicit CancelKeeper(ProgressReceiver& receiver)
        : m_receiver(receiver)
    {
    }

    void setRange(int max, const QString& text) override
    {
        m_cancelled = false;
        m_receiver.setRange(max, text);
    }

    bool setPos(int pos, const QString& text, bool pump) override
    {
        m_cancelled |= !m_receiver.setPos(pos, m_cancelled ? QString() : text, pump);
        return !m_cancelled;
    }

    bool showMessage(const QString& text, bool ok, bool pump) override
    {
        return m_receiver.showMessage(m_cancelled && !ok ? UserCancelText : text, ok, pump);
    }

    bool ask(const QString& title, const QString& text, bool wifiHint, bool pump) override
    {
        return m_receiver.ask(title, text, wifiHint, pump);
    }

    QString askPassword(bool pump, const QString& prompt) override
    {
        return m_receiver.askPassword(pump, prompt);
    }
    void setButtons(bool help, bool ok, bool cancel) override { m_receiver.setButtons(help, ok, cancel); }

private:
    ProgressReceiver& m_receiver;
    bool m_cancelled = false;
};
