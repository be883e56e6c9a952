#pragma once

// The file "app.ini" and the typed values that are kept in it.

#include <QDate>
#include <QSettings>
#include <QString>

#include <functional>
#include <vector>

/// Writes one key ("Group/name") to the disk and leaves all others as they are.
void writeSetting(const QString& key, const QString& text);

/// Knows every Setting, to read them all in one go.
class SettingsFile
{
public:
    using Reader = std::function<void(const QSettings&)>;

    void addReader(Reader reader) { m_readers.push_back(std::move(reader)); }
    void load() const;

private:
    std::vector<Reader> m_readers;
};

/// One key of the file, held in memory.
template <typename T>
class Setting
{
public:
    Setting(SettingsFile& file, const char* key, const T& fallback = {})
        : m_key(key)
        , m_value(fallback)
    {
        file.addReader([this, fallback](const QSettings& settings) {
            m_value = settings.value(m_key, fallback).template value<T>();
        });
    }
    Q_DISABLE_COPY_MOVE(Setting)

    const T& get() const { return m_value; }

    /// Touches the disk only when the value is new.
    void set(const T& value)
    {
        if (value != m_value)
            write(value);
    }

    void write(const T& value)
    {
        m_value = value;
        writeSetting(m_key, toText(value));
    }

private:
    static QString toText(const QString& text) { return text; }
    static QString toText(qint64 number) { return QString::number(number); }
    static QString toText(QDate date) { return date.toString("yyyy.MM.dd"); }

    const char* m_key;
    T m_value;
};
