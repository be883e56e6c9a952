#include "text3d/WorkThread.h"

#include "app/AppSettings.h"
#include "app/HttpTransfer.h"
#include "app/Log.h"
#include "app/WebService.h"
#include "platform/AtomicFile.h"
#include "props/catalog/ResHelper.h"

#include <QDir>
#include <QEventLoop>
#include <QNetworkRequest>

namespace {

// No data for this long ends a fetch, so that a dead connection cannot hold the thread.
constexpr int StallTimeoutMs = 30000;
const QString ResListPath = QStringLiteral("Images/Texture/res.xml");
const QString TextureListPath = QStringLiteral("Images/Texture/ico/texture.dat");
const QString TexturePath = QStringLiteral("Images/Texture/ico/");
const QString PreviewName = QStringLiteral("preview.tmp");

bool saveBytes(const QString& path, const QByteArray& data)
{
    const WriteResult written = writeFileAtomically(path, data);
    if (!written)
        logFormatStr2(LogError, "save %s failed: %s", path, written.errorText);
    return bool(written);
}

} // namespace

WorkThread::WorkThread(QObject* parent)
    : QThread(parent)
    , m_dir(ResHelper::resFullPath(ResType::ImagePage, ResFrom::Generated3d))
    , m_language(getLang())
{
    qRegisterMetaType<QList<FontBean>>("QList<FontBean>");
    qRegisterMetaType<QList<ActionBean>>("QList<ActionBean>");
}

WorkThread::~WorkThread()
{
    stop();
}

void WorkThread::stop()
{
    requestInterruption();
    quit(); // ends the event loop of the request under way, and makes any later one return at once
    wait();
}

void WorkThread::run()
{
    switch (m_mode) {
    case Mode::Resources:
        if (!m_loaded)
            loadResList();
        if (!isInterruptionRequested())
            downloadTextures();
        break;
    case Mode::Picture:
        downloadGif();
        break;
    }
}

bool WorkThread::httpGet(const QUrl& url, QByteArray& data)
{
    data.clear();
    if (isInterruptionRequested())
        return false;
    HttpTransfer transfer;
    QEventLoop loop;
    bool complete = false;
    connect(&transfer, &HttpTransfer::dataReceived, &loop, [&](const QByteArray& part) { data += part; });
    connect(&transfer, &HttpTransfer::finished, &loop, [&](HttpTransfer::Outcome outcome) {
        complete = outcome == HttpTransfer::Outcome::Complete;
        loop.quit();
    });
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", userAgent());
    transfer.start(request, StallTimeoutMs);
    loop.exec();
    if (!complete) {
        transfer.abort();
        data.clear();
    }
    return complete && !isInterruptionRequested();
}

void WorkThread::loadResList()
{
    QByteArray data;
    if (!httpGet(QUrl(webServiceUrl(ResListPath)), data)) {
        emit complete_res(false, {}, {});
        return;
    }
    const std::optional<Text3dResourceList> list = parseText3dResources(data);
    if (!list) {
        logText(LogWarning, "3d resource list unreadable");
        return;
    }
    m_loaded = true;
    emit complete_res(true, list->fonts, list->actions);
}

void WorkThread::downloadTextures()
{
    // A list of this thread's own: the shared one belongs to the user-interface thread.
    ResTool tool(ResType::Background3d, ResFrom::Downloaded);
    const QString folder = tool.getFolder();
    if (!QDir().mkpath(folder)) {
        logFormatStr(LogError, "make path '%s' failed.", folder);
        return;
    }
    if (!m_listFetched) {
        QByteArray data;
        if (!httpGet(QUrl(webServiceUrl(TextureListPath)), data)) {
            logText(LogWarning, "down:list.dat = connect network failed");
        } else if (saveBytes(folder + ResHelper::resListFile(ResType::Background3d), data)) {
            m_listFetched = true;
            emit textureListSaved();
        }
    }
    tool.reload();

    // Only a list that offers something new in the user's language is worth a round of fetches.
    if (tool.countNew(m_language) > 0) {
        for (const ResItem& item : tool.getItems()) {
            if (item.ready)
                continue;
            // The list has dropped every entry whose name would lead out of its folder.
            QByteArray data;
            if (!httpGet(QUrl(webServiceUrl(TexturePath + item.fileName)), data))
                logFormatStr(LogWarning, "down:%s failed", item.fileName);
            else
                saveBytes(item.path, data);
            if (isInterruptionRequested())
                return;
        }
    }
    emit complete_downTexture(!tool.getItems().isEmpty());
}

void WorkThread::downloadGif()
{
    QByteArray data;
    const QString path = m_dir + PreviewName;
    if (httpGet(m_pictureUrl, data) && QDir().mkpath(m_dir) && saveBytes(path, data))
        emit complete_downGif(true, path);
    else
        emit complete_downGif(false, {});
}
