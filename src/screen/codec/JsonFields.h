#pragma once

#include "screen/config/Values.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <array>
#include <cmath>

/// Moves numbers between a record and a JSON object, in either direction, so that one function lays an object
/// out for its reader and its writer. A field that is absent keeps its value.
class JsonFields
{
public:
    /// Starts writing an empty object.
    JsonFields() = default;
    /// Starts reading.
    explicit JsonFields(const QJsonObject& object)
        : m_object(object)
        , m_reading(true)
    {
    }

    bool isReading() const { return m_reading; }
    const QJsonObject& object() const { return m_object; }
    /// The keys of the malformed fields.
    const QStringList& faults() const { return m_faults; }
    void addFault(const QString& key) { m_faults.append(key); }

    /// A number, or an array or list of fields.
    template <typename Field>
    void field(const QString& key, Field& value)
    {
        if (!m_reading)
            m_object.insert(key, toJson(value));
        else if (m_object.contains(key) && !fromJson(m_object.value(key), value))
            addFault(key);
    }

    /// An object with fields of its own, which \a layOut is to name.
    template <typename Layout>
    void group(const QString& key, Layout layOut)
    {
        JsonFields inner = m_reading ? JsonFields(m_object.value(key).toObject()) : JsonFields();
        layOut(inner);
        m_faults += inner.faults();
        if (!m_reading)
            m_object.insert(key, inner.object());
        else if (m_object.contains(key) && !m_object.value(key).isObject())
            addFault(key);
    }

private:
    template <typename Field>
    static QJsonValue toJson(const Field& value)
    {
        if constexpr (std::is_convertible_v<Field, double>) {
            return static_cast<double>(value);
        } else {
            QJsonArray array;
            for (const auto& item : value)
                array.append(toJson(item));
            return array;
        }
    }

    static bool fromJson(const QJsonValue& json, double& value)
    {
        value = json.toDouble();
        return json.isDouble() && isSoundReal(value);
    }

    template <typename Number>
    static bool fromJson(const QJsonValue& json, Number& value)
    {
        constexpr double Limit = 1e15; // Beyond any field, and still exact.
        const double number = json.toDouble();
        return json.isDouble() && std::abs(number) < Limit && number == std::trunc(number)
               && assignNumber(value, static_cast<qint64>(number));
    }

    template <typename Item>
    static bool fromJson(const QJsonValue& json, QList<Item>& items)
    {
        items.clear();
        const QJsonArray array = json.toArray();
        for (const QJsonValue& item : array) {
            items.append(Item());
            if (!fromJson(item, items.last()))
                return false;
        }
        return json.isArray();
    }

    template <typename Item, std::size_t Size>
    static bool fromJson(const QJsonValue& json, std::array<Item, Size>& items)
    {
        QList<Item> list;
        if (!fromJson(json, list) || list.size() != int(Size))
            return false;
        std::copy(list.begin(), list.end(), items.begin());
        return true;
    }

    QJsonObject m_object;
    bool m_reading = false;
    QStringList m_faults;
};
