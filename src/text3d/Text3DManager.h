#pragma once

/// Keeps the fonts and effects that the web service offers for 3D text, and has a WorkThread fetch them
/// with the textures. One for the process; only the touch build starts it (init, then loadRes).

#include "text3d/Text3dResources.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

class WorkThread;

class Text3DManager : public QObject
{
    Q_OBJECT

public:
    static Text3DManager& instance();
    ~Text3DManager() override;

    /// Makes the thread. A fetch that still runs when the application quits is stopped and awaited.
    void init();
    /// Fetches the description and the missing textures unless a fetch runs or both have succeeded.
    void loadRes();
    /// Fetches one animated picture into "preview.tmp" of the 3D picture folder.
    void downloadGif(const QUrl& url);
    /// Drops a fetch under way and waits for the thread to end.
    void shutdown();

    QStringList fontNames() const;
    QStringList actionNames() const;

signals:
    void downloadEnd(bool succeed, const QString& name);
    void loadResEnd(bool succeed);

private slots:
    void at_complete_res(bool result, const QList<FontBean>& fonts, const QList<ActionBean>& actions);
    void at_complete_downTexture(bool result);
    void at_complete_downloadGif(bool result, const QString& name);

private:
    Text3DManager() = default;
    void at_textureListSaved();

    QPointer<WorkThread> m_thread; ///< a child of the manager
    bool m_listLoaded = false;
    bool m_texturesDone = false;
    QList<FontBean> m_fonts;
    QList<ActionBean> m_actions;
};
