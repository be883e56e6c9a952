#pragma once

/// Fetches the 3D text resources of the web service on a thread of its own: the description of fonts and
/// effects, the texture list with the textures that are missing, or one animated picture.
///
/// It reports by signals, which reach the thread that owns it queued. Everything it writes is complete or
/// not there at all.

#include "text3d/Text3dResources.h"

#include <QThread>
#include <QUrl>

class WorkThread : public QThread
{
    Q_OBJECT

public:
    enum class Mode { Resources = 0, Picture = 1 };

    explicit WorkThread(QObject* parent = nullptr);
    /// Stops a fetch that still runs.
    ~WorkThread() override;

    // Set these only while the thread is not running.
    void setMode(Mode mode) { m_mode = mode; }
    void setPictureUrl(const QUrl& url) { m_pictureUrl = url; }
    /// The language whose new textures are fetched; at first the one of the user interface.
    void setLanguage(const QString& language) { m_language = language; }

    /// Drops the request under way and waits until the thread has ended.
    void stop();

signals:
    void complete_res(bool result, const QList<FontBean>& fonts, const QList<ActionBean>& actions);
    void complete_downGif(bool result, const QString& name);
    /// True when there is a texture list with at least one texture in it, whether all have arrived or not.
    void complete_downTexture(bool result);
    /// A new texture list has been saved: the shared list must be read again.
    void textureListSaved();

protected:
    void run() override;

private:
    bool httpGet(const QUrl& url, QByteArray& data);
    void loadResList();
    void downloadTextures();
    void downloadGif();

    Mode m_mode = Mode::Resources;
    QUrl m_pictureUrl;
    QString m_dir; ///< where generated 3D pictures go
    QString m_language;
    bool m_loaded = false;
    /// The texture list is fetched once a run of the program; after that only missing textures are.
    bool m_listFetched = false;
};
