#include "hwsetup/wifi/WifiInfo.h"

#include "app/AppPaths.h"
#include "app/Log.h"
#include "platform/imagefile/Scrambler.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamWriter>

namespace {

const QString RootTag = QStringLiteral("ledwifi");
const QString RecordTag = QStringLiteral("wifi");

QByteArray buildDocument(const QMap<QString, WifiInfo>& records)
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartElement(RootTag);
    xml.writeAttribute("version", "1");
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        xml.writeEmptyElement(RecordTag);
        xml.writeAttribute("id", it.key());
        xml.writeAttribute("name", it->name);
        xml.writeAttribute("pwd", it->pwd);
        xml.writeAttribute("time", QString::number(it->time));
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return "<?xml version = '1.0' encoding='UTF-8'?>\n" + text;
}

} // namespace

QString WifiInfoList::defaultPath()
{
    return getConfigDir() + "info.dat";
}

bool WifiInfoList::load(const QString& path)
{
    m_records.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    QByteArray bytes = file.readAll();
    xorBuffer(bytes, bytes.size());

    QDomDocument document;
    QString error;
    if (!document.setContent(bytes, &error)) {
        logText(LogError, QString("open xml file failed:%1").arg(error));
        return false;
    }
    for (QDomNode node = document.documentElement().firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.nodeName() != RecordTag)
            continue;
        const QDomElement element = node.toElement();
        WifiInfo info{element.attribute("id"), element.attribute("name"), element.attribute("pwd"),
                      element.attribute("time").toLongLong()};
        m_records.insert(info.id, info);
    }
    return true;
}

WriteResult WifiInfoList::save(const QString& path) const
{
    QByteArray bytes = buildDocument(m_records);
    xorBuffer(bytes, bytes.size());
    return writeFileAtomically(path, [&](QFileDevice& file) {
        // The passwords are only scrambled, so nobody else may read them.
        return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
               && file.write(bytes) == bytes.size();
    });
}

QStringList WifiInfoList::orderedKeys() const
{
    QStringList keys;
    quint64 previous = 0;
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it) {
        const auto time = quint64(it->time);
        if (time > previous)
            keys.prepend(it.key());
        else
            keys.append(it.key());
        previous = time;
    }
    return keys;
}

void WifiInfoList::removeOldest()
{
    const QStringList keys = orderedKeys();
    if (!keys.isEmpty())
        m_records.remove(keys.last());
}

void WifiInfoList::remember(const QString& cardId, const QString& name, const QString& pwd, qint64 time,
                            bool keepUnchanged)
{
    const auto existing = m_records.constFind(cardId);
    if (existing == m_records.cend()) {
        if (m_records.size() > MaxRecords)
            removeOldest();
    } else if (keepUnchanged && existing->name == name && existing->pwd == pwd) {
        return;
    }
    m_records.insert(cardId, {cardId, name, pwd, time});
}
