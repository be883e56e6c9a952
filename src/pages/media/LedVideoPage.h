#pragma once

#include "model/LedPage.h"
#include "pages/media/Pictures.h"

#include <QDateTime>

#include <chrono>

/// A video, stretched over its window. Cards that take a folder tree get the file itself, and the frames are
/// only a preview of its beginning; all others get the frames, as many as frameBudget() allows.
class LedVideoPage : public LedPage
{
public:
    LedVideoPage();

    LedObjType getType() const override { return LedObjType::Video; }
    std::unique_ptr<ILedObj> clone() const override;

    /// The full path of the file, which is never scrambled, whatever its flag says.
    const QString& getFileName() const { return m_file.name; }
    void setFile(const ResourceRef& file);
    QString getVideoFile() const override { return m_file.name; }
    QString getMediaError() const override { return m_mediaError; }
    /// Why the file at \a path gives no picture, in words for the user; empty when it gives one.
    static QString videoError(const QString& path);

    /// How much of the clip the card plays when the frames that it gets end before the clip does, which a
    /// long clip or a large window brings about; zero when it plays the whole clip, and until the page is
    /// prepared.
    std::chrono::milliseconds getKeptTime() const { return m_keptTime; }
    /// Tells the user, when the card plays only the beginning of the clip, how much of it; empty otherwise.
    /// It does not name the file, which the user reads beside it.
    QString keptTimeNotice() const;

    bool prepare(bool all, bool keep) override;
    void saveProperties(QDomElement& element) const override;
    bool loadProperty(const QDomElement& property) override;

private:
    /// All that the frames depend on, besides the path.
    struct Request
    {
        QDateTime fileTime;
        qint64 fileSize = 0;
        QSize size;
        ColorDepth depth;
        bool previewOnly = false;

        bool operator==(const Request& other) const;
    };

    bool isVideoTakenByAnotherPage() const;
    void decode(const Request& request);

    ResourceRef m_file{{}, ResFrom::UserPicture};
    bool m_holdsVideo = false;
    // Pages are prepared after every edit, which is far too often for decoding.
    Request m_decodedFor;
    QVector<QImage> m_decoded;
    std::chrono::milliseconds m_decodedKeepsOnly{0};
    std::chrono::milliseconds m_keptTime{0};
    QString m_mediaError;
};
