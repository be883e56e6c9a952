#pragma once

// The --model option of the command-line tools.

#include "screen/card/CardType.h"

#include <optional>

namespace card {

/// The row of the model table with that name, or with that code in hexadecimal.
std::optional<CardType> modelByName(const QString& text);

/// A line for each row of the model table.
QString modelList();

} // namespace card
