#pragma once

#include "link/ops/FirmwareObserver.h"
#include "link/wire/ProgressReceiver.h"

#include <QStringList>
#include <QVector>

#include <array>
#include <climits>
#include <functional>

/// Stands in for the user of a controller operation: notes what it is shown, and answers as the test has set.
struct RecordingReceiver final : ProgressReceiver, FirmwareObserver
{
    /// The user cancels once the progress has reached this position.
    int cancelAt = INT_MAX;
    /// So many questions are answered with yes, and all later ones with no.
    int yesCount = 0;
    QString password;
    /// What else happens while the operation shows a position.
    std::function<void(int pos)> meanwhile;

    QVector<int> positions;
    /// Every text that was shown, be it with a position or as a message.
    QStringList texts;
    QStringList questions;
    bool lastMessageOk = false;
    /// Help, OK, Cancel.
    std::array<bool, 3> buttons{};

    /// What the user is left looking at.
    QString lastText() const { return texts.isEmpty() ? QString() : texts.last(); }

    void setRange(int, const QString& text) override { showState(text); }

    bool setPos(int pos, const QString& text, bool) override
    {
        positions += pos;
        if (meanwhile)
            meanwhile(pos);
        showState(text);
        m_cancelled |= pos >= cancelAt;
        return !m_cancelled;
    }

    bool showMessage(const QString& text, bool ok, bool) override
    {
        showState(text);
        lastMessageOk = ok;
        return !m_cancelled;
    }

    void showState(const QString& text) override
    {
        if (!text.isNull())
            texts += text;
    }

    bool ask(const QString&, const QString& text, bool, bool) override { return ask(text); }

    bool ask(const QString& question) override
    {
        questions += question;
        return questions.size() <= yesCount;
    }

    QString askPassword(bool, const QString& prompt) override
    {
        questions += prompt;
        return password;
    }

    void setButtons(bool help, bool ok, bool cancel) override { buttons = {help, ok, cancel}; }

private:
    bool m_cancelled = false;
};
