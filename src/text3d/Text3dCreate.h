#pragma once

/// The dialog in which the user designs an animated 3D text picture for an image page.
///
/// Preview renders the animation into a temporary file and plays it; Save keeps that file under a final
/// name in the folder of 3D pictures and closes the dialog.

#include <QBuffer>
#include <QByteArray>
#include <QDialog>
#include <QMovie>

#include <memory>

namespace Ui {
class Text3dCreate;
}

class Text3dCreate : public QDialog
{
    Q_OBJECT

public:
    /// \a width and \a height are the size of the picture that the caller needs.
    Text3dCreate(int width, int height, QWidget* parent);
    ~Text3dCreate() override;

    /// After exec(): the saved GIF. Empty, or ending in ".tmp", when the user saved nothing.
    const QString& gifPath() const { return m_gifPath; }

private slots:
    void at_complete_download(bool succeed, const QString& name);
    /// For when the resources of the web service have arrived.
    void at_complete_loadRes(bool succeed);
    void on_cmb_texture_currentIndexChanged(int index);
    void on_btn_preview_clicked();
    void on_btn_save_clicked();

private:
    void translateForm();
    void fillCombos();
    void addTexture(const QString& path, int enc, const QString& name);
    int frameCount() const;
    QImage chosenTexture() const;
    void showFailure(const QString& what);

    std::unique_ptr<Ui::Text3dCreate> m_ui;
    QString m_gifPath;
    // The preview plays from memory, so that the file can be renamed while it is shown.
    std::unique_ptr<QByteArray> m_gifBytes;
    std::unique_ptr<QBuffer> m_gifBuffer;
    std::unique_ptr<QMovie> m_movie;
    QSize m_previewSize; ///< of the picture shown, which names the saved file
};
