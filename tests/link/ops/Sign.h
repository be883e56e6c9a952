#pragma once

#include "support/CompiledScreen.h"
#include "support/Printers.h"
#include "support/RecordingReceiver.h"
#include "support/RunningCard.h"

#include <gtest/gtest.h>

using card::Fault;

/// A screen with one program of noise, its card, and its user.
struct Sign : CompiledScreen
{
    explicit Sign(quint16 model = TestCards::Kind5, IoType type = IoTypeUdp);

    /// Sends the programs, with a user who has seen nothing yet.
    bool send(RecordingReceiver newUser = {});

    /// Whether the card shows, pixel for pixel, what the first page rendered.
    bool cardShowsPage() const;

    /// The first sub-parameter of each finish command that the card got.
    QVector<int> finishes(quint8 code = CMD_FINISH_FLASH) const;

    /// For tests in which the card stays silent.
    void beImpatient() { screen.setTimeout(150); }

    RunningCard card;
    RecordingReceiver user;
    LedWindow& window;
    NoisePage& page;
};

/// Names each case of a test after its card.
std::string cardName(const testing::TestParamInfo<quint16>& info);

inline const auto EveryFamily = testing::Values(TestCards::Older, TestCards::Kind5, TestCards::Rjv,
                                                TestCards::Rz, TestCards::Rny, TestCards::Rd, TestCards::Rk);

/// Help, OK, Cancel.
using Buttons = std::array<bool, 3>;

/// A user who answers so many questions with yes, and cancels at that position.
RecordingReceiver userWho(int saysYesTimes, int cancelsAt = INT_MAX, const QString& password = {});

/// The card shows the page, and the user is told so.
void expectSent(const Sign& sign);

/// The card is not left waiting, and has not taken what it got so far.
void expectGivenUp(const Sign& sign, const QString& text);
