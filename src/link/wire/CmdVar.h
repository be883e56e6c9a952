#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

/// Values by key, for a command's payload. A key below 1024 carries two bytes; any other, a length and as
/// many bytes.
class CmdVar
{
public:
    void setValue(int key, const QByteArray& value) { m_values[key] = value; }
    void setText(int key, const QString& text);
    void setInt(int key, int value);

    std::optional<int> intValue(int key) const;
    std::optional<QString> textValue(int key) const;

    QByteArray createBuffer() const;

    /// Replaces the values by those in \a length bytes of \a data; a negative length takes all the rest.
    /// False when the bytes are not whole records; those before the fault are kept.
    bool build(const QByteArray& data, int start = 0, int length = -1);

private:
    QMap<int, QByteArray> m_values;
};
