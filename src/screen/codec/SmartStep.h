#pragma once

// The payloads with which the set-up wizard tells a card the values of one step.

#include "screen/card/CardType.h"

#include <QByteArray>
#include <QVector>

#include <optional>

/// XML and the record share their step numbers; JSON has its own.
enum class SmartStepForm { Xml, Record, Json };

SmartStepForm smartStepFormOf(const CardType& card);

/// Empty for a step without values. Nothing for a step that the form lacks, and for too few values.
std::optional<QByteArray> buildSmartStep(SmartStepForm form, int step, const QVector<int>& values);

/// The values of the step; nothing for a step that the form lacks, and for a garbled payload. JSON tells only
/// whether a module has three colours: fewer come back as 1.
std::optional<QVector<int>> parseSmartStep(SmartStepForm form, int step, const QByteArray& payload);
