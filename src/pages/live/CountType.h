#pragma once

/// Which way a count-down page or a stopwatch runs. The numbers are stored and sent to the card.
enum CountType { CountDown = 0, CountUp = 1 };
