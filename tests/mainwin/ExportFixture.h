#pragma once

// A screen with a page of noise to send or export, on drives that the test plugs in.

#include "support/CompiledScreen.h"
#include "support/Files.h"
#include "support/FolderDrives.h"
#include "support/Shell.h"
#include "support/Ui.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

/// Every entry below \a folder by its path there, with a digest of its content; links are named, not
/// followed.
inline QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QFileInfo entry = entries.fileInfo();
        const QString content =
            entry.isSymLink() ? "-> " + entry.symLinkTarget()
            : entry.isDir()   ? QString("/")
                              : QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha1).toHex();
        files += QDir(folder).relativeFilePath(path) + ' ' + content;
    }
    files.sort();
    return files;
}

class Operation : public testing::Test
{
protected:
    Operation() { m_sign.addPage(m_sign.addWindow(m_sign.addProgram(), {}), 40); }

    Shell m_shell;
    CompiledScreen m_sign{CardClass::Standard};
    FolderDrives m_drives;
    ModalAnswers m_answers;
};
