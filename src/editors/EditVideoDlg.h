#pragma once

#include "editors/EditDlg.h"

#include <QString>

#include <memory>

class LedVideoPage;

namespace Ui {
class EditVideoDlg;
}

/// Edits a video page: shows the name of its file and lets the user choose another one from the disk,
/// refusing files that the video decoder does not take.
class EditVideoDlg : public EditDlg
{
    Q_OBJECT

public:
    explicit EditVideoDlg(QWidget* parent);
    ~EditVideoDlg() override;

    void readPageContent() override;
    void pageRendered() override;

    /// Shows the file's name and remembers its folder, where the file dialog opens next.
    void showFileName(const QString& path);
    /// Takes the file for the page, or shows why not.
    void videoReady(const QString& path);

public slots:
    /// The answer of a phone's video album, for builds that have one.
    void at_close_album_android(bool ok, const QString& text);
    void at_close_album_ios(const QString& fileName, const QByteArray& data);

private slots:
    void on_btn_open_clicked();

private:
    /// How much of the clip the sign shows, where it does not show all of it.
    void showKeptTime();

    std::unique_ptr<Ui::EditVideoDlg> m_ui;
    LedVideoPage* m_videoPage = nullptr;
    QString m_dir;
    QString m_fileName;
};
