#include "text3d/Text3DManager.h"

#include "app/AppSettings.h"
#include "props/catalog/ResHelper.h"
#include "text3d/WorkThread.h"

#include <QCoreApplication>

Text3DManager& Text3DManager::instance()
{
    static Text3DManager manager;
    return manager;
}

Text3DManager::~Text3DManager()
{
    shutdown();
}

void Text3DManager::init()
{
    if (m_thread)
        return;
    m_thread = new WorkThread(this);
    connect(m_thread, &WorkThread::complete_res, this, &Text3DManager::at_complete_res);
    connect(m_thread, &WorkThread::complete_downTexture, this, &Text3DManager::at_complete_downTexture);
    connect(m_thread, &WorkThread::complete_downGif, this, &Text3DManager::at_complete_downloadGif);
    connect(m_thread, &WorkThread::textureListSaved, this, &Text3DManager::at_textureListSaved);
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &Text3DManager::shutdown);
}

void Text3DManager::loadRes()
{
    if (!m_thread || m_thread->isRunning() || (m_listLoaded && m_texturesDone))
        return;
    m_thread->setMode(WorkThread::Mode::Resources);
    m_thread->setLanguage(getLang());
    m_thread->start();
}

void Text3DManager::downloadGif(const QUrl& url)
{
    if (!m_thread || m_thread->isRunning())
        return;
    m_thread->setMode(WorkThread::Mode::Picture);
    m_thread->setPictureUrl(url);
    m_thread->start();
}

void Text3DManager::shutdown()
{
    if (m_thread)
        m_thread->stop();
}

QStringList Text3DManager::fontNames() const
{
    return fontNamesFor(m_fonts, getLang());
}

QStringList Text3DManager::actionNames() const
{
    return actionNamesFor(m_actions, getLang());
}

void Text3DManager::at_complete_res(bool result, const QList<FontBean>& fonts,
                                    const QList<ActionBean>& actions)
{
    m_listLoaded = result;
    if (result) {
        m_fonts = fonts;
        m_actions = actions;
    }
}

void Text3DManager::at_complete_downTexture(bool result)
{
    m_texturesDone = result;
    ResHelper::getResTool(ResType::Background3d, ResFrom::Downloaded).reload();
    emit loadResEnd(result && m_listLoaded);
}

void Text3DManager::at_complete_downloadGif(bool result, const QString& name)
{
    emit downloadEnd(result, name);
}

void Text3DManager::at_textureListSaved()
{
    ResHelper::getResTool(ResType::Background3d, ResFrom::Downloaded).setRemoteChecked();
}
