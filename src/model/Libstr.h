#pragma once

#include <QObject>

/// The translation context of the object model and the controller side: write Libstr::tr("...").
class Libstr : public QObject
{
    Q_OBJECT

public:
    Libstr() = delete;
};
