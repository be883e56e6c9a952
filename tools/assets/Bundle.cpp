#include "assets/Bundle.h"

#include <QFile>
#include <QFileInfo>

Bundle::Bundle(const QString& qrcPath)
    : m_qrcPath(qrcPath)
    , m_folder(QFileInfo(qrcPath).dir())
{
}

QString Bundle::reserve(const QString& name)
{
    m_names << name;
    m_folder.mkpath(QFileInfo(m_folder.absoluteFilePath(name)).path());
    return m_folder.filePath(name);
}

bool Bundle::add(const QString& name, const QByteArray& content)
{
    return writeFile(reserve(name), content);
}

bool Bundle::add(const QString& name, const QImage& image)
{
    return image.save(reserve(name)) || complain("Cannot write", name);
}

bool Bundle::writeQrc() const
{
    QString qrc = "<RCC><qresource>\n";
    for (const QString& name : m_names)
        qrc += "<file>" + name.toHtmlEscaped() + "</file>\n";
    return writeFile(m_qrcPath, qrc.toUtf8() + "</qresource></RCC>\n");
}

bool complain(const char* what, const QString& path)
{
    qCritical("%s %s", what, qUtf8Printable(path));
    return false;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush())
           || complain("Cannot write", path);
}
