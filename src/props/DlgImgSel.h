#pragma once

#include "app/HttpGet.h"
#include "model/Resources.h"

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QTimer>

#include <memory>

class QListWidget;
class QListWidgetItem;
class ResTool;
struct ResItem;

namespace Ui {
class DlgImgSel;
}

/// The modal picker of a picture: from the built-in library, the downloaded resources, the album or a file.
///
/// Each kind of picture has a built-in list; most also have a list on the web service, whose pictures are
/// fetched into the data folder on request, and image pages add a picture file and the generated 3D texts.
class DlgImgSel : public QDialog
{
    Q_OBJECT

public:
    /// \a resType and \a from are a ResType and a ResFrom; \a currentName is the caller's current choice.
    DlgImgSel(int resType, int from, const QString& currentName, QWidget* parent);
    ~DlgImgSel() override;

    /// For pictures taken from an album; set before exec().
    void setScreenSize(int width, int height);

    /// Empty when nothing was chosen.
    const QString& getPath() const { return m_path; }
    int getFrom() const { return m_from; }
    bool isScrambled() const { return m_enc == 1; }
    /// What the caller stores: a file name of a list, or the path of a picture file.
    const QString& getName() const { return m_name; }
    const QString& getNick() const { return m_nick; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void at_http_downloadEnd(bool succeed);
    void at_timeout();
    void at_close_album(bool ok, const QString& text);
    /// For an album that hands over the picture's bytes rather than a file.
    void at_close_album_ios(const QString& fileName, const QByteArray& byteArray);
    void on_btn_ok_clicked();
    void on_btn_back_clicked();
    void on_lst_res_itemClicked(QListWidgetItem* item);
    void on_lst_net_itemClicked(QListWidgetItem* item);
    void on_lst_3d_itemClicked(QListWidgetItem* item);
    void on_lb_netTip_linkActivated(const QString& link);
    void on_btn_open_clicked();
    void on_btn_add_3d_clicked();
    void on_btn_del_3d_clicked();

private:
    void fillList(QListWidget* list, ResTool* tool, ResFrom from);
    QListWidgetItem* makeItem(QListWidget* list, const ResItem& item, bool append);
    void setCurrent(QListWidgetItem* entry, ResTool* tool, ResFrom from);
    QWidget* makePreview();
    void show3dCount();

    void startDown(const QString& fileName);
    void downloadNext();
    void updateNetTip();
    bool hasScreenSize() const;

    std::unique_ptr<Ui::DlgImgSel> m_ui;
    ResType m_type;
    QString m_path;
    QString m_name;
    QString m_nick;
    QString m_item;     ///< file name of the chosen list item; empty when none
    QString m_downItem; ///< file name of the item being fetched; empty while the list file is
    QSize m_itemSize;
    QSize m_thumbSize;
    int m_downCount = 0;
    int m_ledWidth = 0;
    int m_ledHeight = 0;
    ResTool* m_builtinTool = nullptr; // the lists belong to ResHelper and outlive the dialog
    ResTool* m_netTool = nullptr;
    ResTool* m_3dTool = nullptr;
    int m_from;
    HttpGet m_downloader;
    QPointer<QWidget> m_preview; ///< shown on the chosen entry, which owns it
    QTimer m_timer;
    QImage m_mixImage;
    int m_enc = 0;
    int m_3dRow = -1;
};
