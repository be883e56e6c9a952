#pragma once

#include <QObject>

/// The translation context of the texts that windows and dialogs set in code: write str::tr("...").
class str : public QObject
{
    Q_OBJECT

public:
    str() = delete;
};
