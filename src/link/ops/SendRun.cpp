#include "link/ops/SendRun.h"

#include "link/ops/CancelKeeper.h"
#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedWindow.h"
#include "model/LibConfig.h"
#include "model/Libstr.h"
#include "pages/media/LedVideoPage.h"
#include "screen/LedScreen.h"

#include <QFileInfo>
#include <QLocale>

namespace {

// Positions of the progress bar.
constexpr int Started = 1;
constexpr int CardChecked = 4;
constexpr int WindowsFitted = 5;
constexpr int Rendering = 7;
constexpr int Rendered = 17;
constexpr int Announced = 20;

/// Enough to tell apart two sizes of a byte's difference up to a gigabyte.
constexpr int MaxSizeDecimals = 9;

/// The pages that are ticked to be sent, with their windows and programs.
std::vector<const LedPage*> tickedPages(const LedScreen& screen)
{
    std::vector<const LedPage*> pages;
    for (const LedProgram* program : screen.children<LedProgram>()) {
        if (!program->isSelected())
            continue;
        for (const LedWindow* window : program->windows()) {
            if (!window->isSelected())
                continue;
            for (const LedPage* page : window->children<LedPage>()) {
                if (page->isSelected())
                    pages.push_back(page);
            }
        }
    }
    return pages;
}

/// The first page that is to be sent but whose picture, video or workbook could not be read when it was
/// prepared.
const LedPage* findUnreadablePage(const LedScreen& screen)
{
    for (const LedPage* page : tickedPages(screen)) {
        if (!page->getMediaError().isEmpty())
            return page;
    }
    return nullptr;
}

/// A line for each video sent of which the sign plays only the beginning: the user must not carry the disk
/// away or leave the sign believing that it shows the whole clip.
QString keptTimes(const LedScreen& screen)
{
    QString lines;
    for (const LedPage* page : tickedPages(screen)) {
        if (const auto* video = dynamic_cast<const LedVideoPage*>(page); video) {
            if (const QString notice = video->keptTimeNotice(); !notice.isEmpty())
                lines += QString("\n%1: %2").arg(QFileInfo(video->getFileName()).fileName(), notice);
        }
    }
    return lines;
}

} // namespace

bool LedScreen::sendProgram(const SendParam& param)
{
    m_link.sendFailCount = 0;

    SendParam run = param;
    std::optional<CancelKeeper> keeper;
    if (param.receiver)
        run.receiver = &keeper.emplace(*param.receiver);

    return isRkxx() ? sendProgramRkxx(*this, run) : sendProgramStream(*this, run);
}

SendRun::SendRun(LedScreen& screen, const SendParam& param, int progressMax)
    : m_screen(screen)
    , m_param(param)
    , m_receiver(param.receiver)
    , m_progressMax(progressMax)
{
}

bool SendRun::begin()
{
    if (m_receiver)
        m_receiver->setRange(m_progressMax, Libstr::tr("Compiling..."));
    progressButtons(m_receiver, ProgressButtons::Running);

    if (!m_screen.isSelected())
        return fail(ERROR_SCREEN_NOT_SELECTED);
    if (!report(Started))
        return false;
    if (m_param.toDisk)
        return true;

    if (!readVersion())
        return false;
    if (m_screen.cmdReadPanelCfg(PanelGroup))
        return true;
    libLog(LogWarning, "cmdReadPanelCfg FAILED.");
    return fail(ERROR_SCREEN_DISCONNECTED);
}

bool SendRun::readVersion()
{
    if (m_screen.cmdReadVersion(false))
        return true;
    libLog(LogWarning, "cmdReadVersion FAILED.");
    return fail(ERROR_SCREEN_DISCONNECTED);
}

bool SendRun::unlock()
{
    if (m_param.toDisk || !m_screen.isDeviceLocked() || !m_receiver)
        return true;
    const QString password = m_receiver->askPassword(true, Libstr::tr("Device locked"));
    if (password.isEmpty())
        return stop(ProgressButtons::Ended);
    if (m_screen.unlockDevice(password))
        return true;
    fail(m_screen.getErrorCode());
    return stop(ProgressButtons::Ended);
}

bool SendRun::fitWindows()
{
    if (!report(CardChecked))
        return false;
    m_screen.fitProgramWindows();
    return report(WindowsFitted);
}

bool SendRun::render()
{
    if (!report(Rendering, Libstr::tr("Compiling...")))
        return false;
    const bool rendered = m_screen.prepare(false, false);
    // The card would show the sign without that page, and the user would never learn why.
    if (const LedPage* page = findUnreadablePage(m_screen)) {
        libLog(LogError, QString("the media of the page %1 cannot be read: %2")
                             .arg(page->getName(), page->getMediaError()));
        m_screen.setErrorCode(ERROR_DRAW_CONTENT);
        progressShow(m_receiver, QString("%1:%2").arg(m_screen.getErrorText(), page->getName()), false);
        return false;
    }
    if (!rendered)
        return fail(ERROR_DRAW_CONTENT);
    if (!report(Rendered))
        return false;
    return m_screen.isSendable() || fail(ERROR_SCREEN_NOT_SENDABLE);
}

bool SendRun::announce(const QString& sendText)
{
    if (m_param.toDisk)
        return report(Announced, Libstr::tr("Writing %1...").arg(programList()));
    // Rendering may have taken long enough for the card to be gone.
    return readVersion() && report(Announced, sendText);
}

bool SendRun::close(bool succeeded)
{
    if (succeeded && m_param.disk)
        succeeded = completeDisk();
    // Nothing half-written stays on the disk while the failure is read.
    if (!succeeded && m_param.disk)
        m_param.disk->discard();
    ProgressButtons buttons = succeeded ? ProgressButtons::Ended : ProgressButtons::Failed;
    if (succeeded) {
        reportFinal(m_progressMax);
        const QString notices = keptTimes(m_screen);
        progressShow(m_receiver,
                     (m_param.toDisk ? Libstr::tr("Finish writing") : Libstr::tr("Send finished")) + notices,
                     true);
        // A dialog that would close by itself must wait until the user has read them.
        if (!notices.isEmpty())
            buttons = ProgressButtons::OkOnly;
    }
    m_screen.prepare(true, true);
    progressButtons(m_receiver, buttons);
    return succeeded;
}

bool SendRun::makeDiskRoom(int pos, const ExportFiles& files)
{
    if (!m_param.disk)
        return true;
    if (!report(pos))
        return false;

    const ExportRoom room = m_param.disk->makeRoom(files);
    switch (room.verdict) {
    case ExportRoom::Beside:
        return true;
    case ExportRoom::InPlaceOfEarlier:
        // The disk has no export now; a cancel would leave it so. The window shows that before the files are
        // written, which takes long enough for a click on a Cancel that is no longer there.
        m_earlierRemoved = true;
        progressButtons(m_receiver, ProgressButtons::TooLateToCancel);
        reportFinal(pos);
        return true;
    case ExportRoom::TooLittle:
        break;
    }
    m_earlierRemoved = room.earlierRemoved;
    m_screen.setErrorCode(ERROR_FILE_WRITE);
    // Two sizes that read the same would leave the user wondering what is wrong.
    const QLocale locale;
    QString needed, offered;
    for (int decimals = 1; decimals <= MaxSizeDecimals && needed == offered; ++decimals) {
        needed = locale.formattedDataSize(room.needed, decimals, QLocale::DataSizeTraditionalFormat);
        offered = locale.formattedDataSize(room.offered, decimals, QLocale::DataSizeTraditionalFormat);
    }
    progressShow(
        m_receiver,
        withEarlierRemoved(Libstr::tr("Write data error") + ':'
                           + Libstr::tr("The disk is full: the export needs %1 and the disk has %2 for it.")
                                 .arg(needed, offered)),
        false);
    return false;
}

bool SendRun::completeDisk()
{
    if (!report(m_progressMax - 1))
        return false;
    // Once the new export begins to take the earlier one's place, a cancel could only leave neither.
    progressButtons(m_receiver, ProgressButtons::TooLateToCancel);
    reportFinal(m_progressMax - 1, Libstr::tr("Finishing..."));
    if (m_param.disk->complete())
        return true;
    libLog(LogError, "ERROR: the export cannot be put in place: " + m_param.disk->failureText());
    m_screen.setErrorCode(ERROR_FILE_WRITE);
    return failToWrite();
}

bool SendRun::report(int pos, const QString& text) const
{
    return progressReport(m_receiver, pos, text);
}

void SendRun::reportFinal(int pos, const QString& text) const
{
    if (m_receiver)
        m_receiver->setPos(pos, text, true);
}

bool SendRun::stop(ProgressButtons buttons, const QString& text) const
{
    reportFinal(m_progressMax, text);
    progressButtons(m_receiver, buttons);
    return false;
}

bool SendRun::fail(ErrorCode code) const
{
    m_screen.setErrorCode(code);
    progressShow(m_receiver, m_screen.getErrorText(), false);
    return false;
}

QString SendRun::failureText(const QString& what) const
{
    return withEarlierRemoved(QString("%1:%2").arg(what, m_screen.getErrorText()));
}

QString SendRun::withEarlierRemoved(QString text) const
{
    // Else it reads like a failure that kept the earlier export, and the user would take the disk to the
    // card.
    if (m_earlierRemoved)
        text += '\n'
                + Libstr::tr("The earlier export had been removed to make room for this one: the disk now "
                             "holds no export.");
    return text;
}

QString SendRun::sendFailureText() const
{
    libLog(LogError, "ERROR: in send data to IO");
    return failureText(Libstr::tr("Send data error"));
}

bool SendRun::failAt(const QString& what) const
{
    progressShow(m_receiver, failureText(what), false);
    return false;
}

bool SendRun::failToWrite() const
{
    return failAt(Libstr::tr("Write data error"));
}

bool SendRun::failToSend() const
{
    progressShow(m_receiver, sendFailureText(), false);
    return false;
}

QString SendRun::programList() const
{
    QStringList names;
    for (const ILedObj* program : m_screen.children()) {
        if (program->isSelected())
            names += program->getName();
    }
    return m_screen.childCount() > 1 && !names.isEmpty() ? '(' + names.join(',') + ')' : QString();
}

QString SendRun::sendingText() const
{
    return Libstr::tr("Sending %1...").arg(programList());
}
