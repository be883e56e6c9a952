#include "editors/EditVideoDlg.h"

#include "app/BuildSwitches.h"
#include "app/FileUtils.h"
#include "app/Log.h"
#include "app/Str.h"
#include "editors/NameLabel.h"
#include "pages/media/LedVideoPage.h"
#include "ui_EditVideoDlg.h"

#include <QFileDialog>

namespace {

/// What project files have always stored with a video, which is never scrambled.
constexpr int VideoCrypt = 1;

} // namespace

EditVideoDlg::EditVideoDlg(QWidget* parent)
    : EditDlg(parent)
    , m_ui(std::make_unique<Ui::EditVideoDlg>())
{
    m_ui->setupUi(this);
    // The desktop's panel keeps its height with the notice on one line. The touch window is too narrow
    // for that in some languages, and its editors scroll up and down.
    m_ui->lb_kept->setWordWrap(isMobile());
    m_ui->lb_kept->hide();
}

EditVideoDlg::~EditVideoDlg() = default;

void EditVideoDlg::readPageContent()
{
    if (!m_page) {
        logText(LogError, "EditVideoDlg::readPageContent:m_page is null.");
        return;
    }
    m_videoPage = dynamic_cast<LedVideoPage*>(m_page);
    if (!m_videoPage) {
        logFormat(LogError, "EditVideoDlg::readPageContent:error page type, expect %d, current %d",
                  static_cast<int>(LedObjType::Video), static_cast<int>(m_page->getType()));
        return;
    }
    showFileName(m_videoPage->getFileName());
    showKeptTime();
}

void EditVideoDlg::pageRendered()
{
    showKeptTime();
}

void EditVideoDlg::showKeptTime()
{
    const QString notice = m_videoPage ? m_videoPage->keptTimeNotice() : QString();
    m_ui->lb_kept->setText(notice);
    m_ui->lb_kept->setVisible(!notice.isEmpty());
}

void EditVideoDlg::showFileName(const QString& path)
{
    const FilePathParts parts = splitFilePath(path);
    m_dir = parts.folder;
    m_fileName = parts.fileName;
    showName(m_ui->lb_name, m_fileName);
}

void EditVideoDlg::on_btn_open_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, "选择视频", m_dir, "(*.mp4 *.mpg *.wmv *.avi)");
    if (!path.isNull())
        videoReady(path);
}

void EditVideoDlg::videoReady(const QString& path)
{
    if (path.isEmpty()) {
        logText(LogError, "file in videoReady is empty.");
        return;
    }
    if (!m_videoPage)
        return;

    const QString suffix = unsupportedVideoSuffix(splitFilePath(path).fileName);
    if (!suffix.isEmpty()) {
        // The suffix is part of a name from outside: it must not act as markup.
        showMarkup(m_ui->lb_name, QString("<font color='red'>\"*%1\"%2.</font>")
                                      .arg(suffix.toHtmlEscaped(), str::tr(" is not a supported format")));
        return;
    }

    showFileName(path);
    m_videoPage->setFile({path, ResFrom::UserPicture, VideoCrypt});
    emit pageChanged(FramesChanged);
    // Whoever rendered the page on that signal has found out whether the sign can take the whole clip.
    showKeptTime();
    if (const QString error = LedVideoPage::videoError(path); !error.isEmpty())
        tellUnreadable(path, error);
}

void EditVideoDlg::at_close_album_android(bool ok, const QString& text)
{
    if (ok)
        videoReady(text);
    else
        logText(LogError, "Err on call video album:" + text);
}

void EditVideoDlg::at_close_album_ios(const QString&, const QByteArray&)
{
    // The album hands over no path, and the page can only name a file.
}
