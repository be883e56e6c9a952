#pragma once

#include <QRegularExpressionValidator>

/// Lets a field take nothing but a dotted IPv4 address.
inline QValidator* createIpValidator(QObject* parent)
{
    const QRegularExpression address(
        R"(\b(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\b)");
    return new QRegularExpressionValidator(address, parent);
}
