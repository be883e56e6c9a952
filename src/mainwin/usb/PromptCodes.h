#pragma once

#include <QString>
#include <QVector>

/// A code that a card shows on the sign while it reads a USB disk, or when something is wrong.
struct PromptCode
{
    QString code;
    QString explanation; ///< translated
};

QVector<PromptCode> promptCodes();
