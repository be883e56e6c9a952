#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QStringList>

/// A folder of generated files and the .qrc file that lists them. Names are resource paths without ":/".
/// Every function prints why it failed.
class Bundle
{
public:
    /// The files go into the folder of \a qrcPath.
    explicit Bundle(const QString& qrcPath);

    /// Lists the name and makes its folder; the caller writes the file at the returned path.
    QString reserve(const QString& name);

    [[nodiscard]] bool add(const QString& name, const QByteArray& content);
    /// In the format that the name's suffix asks for.
    [[nodiscard]] bool add(const QString& name, const QImage& image);

    [[nodiscard]] bool writeQrc() const;

private:
    QString m_qrcPath;
    QDir m_folder;
    QStringList m_names;
};

/// Prints that \a what failed for \a path, and returns false.
bool complain(const char* what, const QString& path);

[[nodiscard]] bool writeFile(const QString& path, const QByteArray& content);
