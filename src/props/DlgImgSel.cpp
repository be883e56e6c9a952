#include "props/DlgImgSel.h"

#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "app/BuildSwitches.h"
#include "app/Log.h"
#include "app/Str.h"
#include "app/WndHelper.h"
#include "model/XorFile.h"
#include "props/AlbumPicture.h"
#include "props/catalog/ResHelper.h"
#include "text3d/Text3dCreate.h"
#include "ui_DlgImgSel.h"
#include "widgets/GifMixWnd.h"
#include "widgets/TopBar.h"
#include "widgets/UiHelpers.h"

#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr int ListFetchDelayMs = 500;
constexpr int DownloadTimeoutMs = 10000;
constexpr const char* RecordName = "DlgImgSel";
const QString DownloadLink = QStringLiteral("#download");

/// What the dialog offers for each kind of picture.
struct Kind
{
    ResType type;
    const char* context;
    const char* title;
    bool fromNet;
    bool with3d;
};

constexpr Kind Kinds[] = {
    {ResType::WindowBorder, "str", QT_TRANSLATE_NOOP("str", "Border Image"), false, false},
    {ResType::ProgramBorder, "str", QT_TRANSLATE_NOOP("str", "Border Image"), true, false},
    {ResType::ProgramBackground, "str", QT_TRANSLATE_NOOP("str", "Background"), true, false},
    {ResType::AnimateBackground, "str", QT_TRANSLATE_NOOP("str", "Background"), true, false},
    {ResType::TextBackground, "DlgImgSel", QT_TRANSLATE_NOOP("DlgImgSel", "Style"), true, false},
    {ResType::ImagePage, "str", QT_TRANSLATE_NOOP("str", "Image"), true, true},
};

const Kind* kindOf(ResType type)
{
    for (const Kind& kind : Kinds) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

/// Lays the preview over the whole cell; an icon view would give it only the room of the name.
class WholeCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override
    {
        editor->setGeometry(option.rect);
    }
};

/// Scales without keeping the proportions, unless \a keepAspect fits the picture into the size.
QImage scaleThumb(const QImage& picture, QSize size, bool keepAspect)
{
    if (picture.isNull())
        return picture;
    if (keepAspect) {
        if (picture.width() > picture.height())
            size.setHeight(int(double(picture.height()) * size.width() / picture.width()));
        else
            size.setWidth(int(double(picture.width()) * size.height() / picture.height()));
    }
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

/// The list draws an icon smaller than its cell at the top, far from its name: centre it in the cell.
QImage centredIn(const QImage& thumb, QSize cell)
{
    if (thumb.isNull() || thumb.size() == cell)
        return thumb;
    QImage canvas(cell, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawImage((cell.width() - thumb.width()) / 2, (cell.height() - thumb.height()) / 2, thumb);
    return canvas;
}

QString baseNameOf(const QString& name)
{
    const QString file = name.section('/', -1);
    const int dot = file.lastIndexOf('.');
    return dot < 0 ? file : file.left(dot);
}

} // namespace

DlgImgSel::DlgImgSel(int resType, int from, const QString& currentName, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgImgSel>())
    , m_type(static_cast<ResType>(resType))
    , m_name(currentName)
    , m_from(from)
{
    m_ui->setupUi(this);
    m_ui->btn_ok->setText(str::tr("OK"));
    m_ui->btn_back->setText(str::tr("Back"));

    const Kind* kind = kindOf(m_type);
    if (!kind) {
        logFormat(LogError, "DlgImgSel unknown type %d", resType);
        return;
    }
    m_builtinTool = &ResHelper::getResTool(m_type, ResFrom::BuiltIn);
    if (kind->fromNet)
        m_netTool = &ResHelper::getResTool(m_type, ResFrom::Downloaded);
    if (kind->with3d)
        m_3dTool = &ResHelper::getResTool(m_type, ResFrom::Generated3d);

    initTouchScroll(m_ui->lst_res);
    initTouchScroll(m_ui->lst_net);
    resizeToMainWindow(this);

    setDialogTitle(this, m_ui->h_top, QCoreApplication::translate(kind->context, kind->title));
    m_ui->btn_back->hide();
    if (isMobile()) {
        m_ui->btn_ok->hide();
    } else {
        m_ui->tab->setTabText(m_ui->tab->indexOf(m_ui->tab_native), str::tr("File"));
        m_ui->vl->setContentsMargins(9, 0, 9, 9);
    }

    const int cell = isMobile() ? getMobileWidth() / 4 - 4 : getLineHeight() * 6;
    m_itemSize = QSize(cell, cell);
    m_thumbSize = QSize(cell - cell / 8, 2 * cell / 3);

    const QMap<ResFrom, QWidget*> tabOfSource{{ResFrom::BuiltIn, m_ui->tab_res},
                                              {ResFrom::Downloaded, m_ui->tab_net},
                                              {ResFrom::UserPicture, m_ui->tab_native},
                                              {ResFrom::Generated3d, m_ui->tab_3d}};
    if (QWidget* page = tabOfSource.value(static_cast<ResFrom>(m_from)))
        m_ui->tab->setCurrentWidget(page);
    else
        logText(LogError, "bad res from.");

    if (m_type == ResType::TextBackground) {
        m_mixImage = QImage(":/image/fairy/mixtext.png")
                         .scaled(m_thumbSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

    if (m_type == ResType::ImagePage) {
        m_nick = baseNameOf(m_name);
        const bool fromFile = m_from == int(ResFrom::UserPicture);
        m_ui->lb_name->setText(str::tr("Name") + ":  " + (fromFile ? m_nick : QString()));
        m_ui->btn_open->setText(str::tr("Open"));
    } else {
        m_ui->tab->removeTab(m_ui->tab->indexOf(m_ui->tab_3d));
        m_ui->tab->removeTab(m_ui->tab->indexOf(m_ui->tab_native));
    }

    m_ui->lb_netTip->hide();
    fillList(m_ui->lst_res, m_builtinTool, ResFrom::BuiltIn);

    if (m_netTool) {
        fillList(m_ui->lst_net, m_netTool, ResFrom::Downloaded);
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &DlgImgSel::at_timeout);
        m_timer.start(ListFetchDelayMs);
    } else {
        m_ui->tab->removeTab(m_ui->tab->indexOf(m_ui->tab_net));
        m_ui->tab->tabBar()->hide();
    }

    if (m_3dTool) {
        fillList(m_ui->lst_3d, m_3dTool, ResFrom::Generated3d);
        show3dCount();
        for (QToolButton* button : {m_ui->btn_add_3d, m_ui->btn_del_3d})
            button->setIconSize(getIconSize());
        m_ui->btn_add_3d->setIcon(uiIcon(":/image/tool/addPage"));
        m_ui->btn_del_3d->setIcon(uiIcon("delete"));
    }

    // A new picture has no name yet, and looking that up would only log that it is not listed.
    if (!m_name.isEmpty())
        m_enc = ResHelper::resInfo(m_type, static_cast<ResFrom>(m_from), m_name, getLang()).enc;

    connect(&m_downloader, &HttpGet::downloadEnd, this, &DlgImgSel::at_http_downloadEnd);
}

DlgImgSel::~DlgImgSel() = default;

void DlgImgSel::setScreenSize(int width, int height)
{
    m_ledWidth = width;
    m_ledHeight = height;
}

void DlgImgSel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The lists were laid out for the form's size; the chosen picture must be in sight at the final one.
    for (QListWidget* list : {m_ui->lst_res, m_ui->lst_net, m_ui->lst_3d}) {
        list->doItemsLayout();
        if (list->currentItem())
            list->scrollToItem(list->currentItem());
    }
}

// Lists

void DlgImgSel::fillList(QListWidget* list, ResTool* tool, ResFrom from)
{
    if (!list || !tool)
        return;
    tool->load();

    list->setViewMode(QListView::IconMode);
    list->setIconSize(m_thumbSize);
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    list->setItemDelegate(new WholeCellDelegate(list));
    list->clear();

    // Built-in and downloaded lists may share file names, so only the list of the current source can
    // hold the current picture.
    const bool mayHoldCurrent = int(from) == m_from;
    for (const ResItem& item : tool->getItems()) {
        if (!item.ready)
            continue;
        QListWidgetItem* entry = makeItem(list, item, true);
        if (entry && mayHoldCurrent && item.fileName == m_name) {
            list->setCurrentItem(entry);
            m_path = item.path;
            m_nick = entry->text();
            m_item = item.fileName;
        }
    }
}

QListWidgetItem* DlgImgSel::makeItem(QListWidget* list, const ResItem& item, bool append)
{
    const QString name = item.getName(getLang());
    if (name.isEmpty())
        return nullptr;
    if (item.enc != 0 && item.enc != 1) {
        logFormatStr2(LogError, "unknown enc type %s, %s", QString::number(item.enc), item.path);
        return nullptr;
    }

    const bool isBorder = m_type == ResType::WindowBorder || m_type == ResType::ProgramBorder;
    // A 3D text picture is as wide as its sign; stretched to the cell, its letters could not be read.
    const bool keepAspect = isBorder || list == m_ui->lst_3d;
    QImage thumb = scaleThumb(readXorImage(item.path, item.enc), m_thumbSize, keepAspect);
    if (keepAspect)
        thumb = centredIn(thumb, m_thumbSize);
    if (m_type == ResType::TextBackground && !thumb.isNull()) {
        // The texture shows only inside the letters of the sample text.
        thumb = thumb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&thumb);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationAtop);
        painter.drawImage(0, 0, m_mixImage);
    }

    auto* entry = new QListWidgetItem(QIcon(QPixmap::fromImage(thumb)), name);
    entry->setData(Qt::UserRole, item.fileName);
    entry->setSizeHint(m_itemSize);
    if (append)
        list->addItem(entry);
    else
        list->insertItem(0, entry);
    return entry;
}

void DlgImgSel::setCurrent(QListWidgetItem* entry, ResTool* tool, ResFrom from)
{
    if (!entry || !tool) {
        logText(LogError, "DlgImgSel::setCurrent param is null.");
        return;
    }
    const QString fileName = entry->data(Qt::UserRole).toString();
    const ResItem* item = tool->find(fileName);
    if (!item) {
        logFormatStr(LogError, "user selected is null: %s", fileName);
        return;
    }

    m_item = item->fileName;
    m_path = item->path;
    m_name = item->fileName;
    m_nick = item->getName(getLang());
    m_enc = item->enc;
    m_from = int(from);

    // Borders are shown as they are; pictures that fill an area play as they will on the screen.
    if (m_type != ResType::WindowBorder && m_type != ResType::ProgramBorder) {
        delete m_preview;
        m_preview = makePreview();
        entry->listWidget()->setItemWidget(entry, m_preview);
    }
}

QWidget* DlgImgSel::makePreview()
{
    // It plays over the thumbnail and leaves the name and the mark of the selection in sight.
    auto* preview = new QWidget(this);
    auto* layout = new QVBoxLayout(preview);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* player = new GifMixWnd(m_path, m_enc, m_type, preview);
    player->setFixedSize(m_thumbSize);
    layout->addWidget(player, 0, Qt::AlignHCenter | Qt::AlignTop);
    layout->addStretch();
    return preview;
}

void DlgImgSel::on_lst_res_itemClicked(QListWidgetItem* item)
{
    setCurrent(item, m_builtinTool, ResFrom::BuiltIn);
}

void DlgImgSel::on_lst_net_itemClicked(QListWidgetItem* item)
{
    setCurrent(item, m_netTool, ResFrom::Downloaded);
}

void DlgImgSel::on_lst_3d_itemClicked(QListWidgetItem* item)
{
    setCurrent(item, m_3dTool, ResFrom::Generated3d);
    if (m_from == int(ResFrom::Generated3d) && m_item == item->data(Qt::UserRole).toString()) {
        m_3dRow = m_ui->lst_3d->row(item);
        m_ui->btn_del_3d->setEnabled(true);
    }
}

void DlgImgSel::on_btn_ok_clicked()
{
    accept();
}

void DlgImgSel::on_btn_back_clicked()
{
    reject();
}

// Downloads

void DlgImgSel::at_timeout()
{
    m_timer.stop();
    if (!m_netTool || m_netTool->isRemoteChecked()) {
        updateNetTip();
        return;
    }
    // Once a run, whatever comes of it: the list changes seldom, and the service may be unreachable.
    m_netTool->setRemoteChecked();
    startDown(ResHelper::resListFile(m_type));
}

void DlgImgSel::startDown(const QString& fileName)
{
    if (fileName.isEmpty()) {
        logText(LogError, "DlgImgSel::startDown: filename is empty.");
        return;
    }
    if (!isPlainFileName(fileName)) {
        logFormatStr(LogError, "DlgImgSel::startDown: %s is not a file name.", fileName);
        return;
    }
    const QString folder = ResHelper::resFullPath(m_type, ResFrom::Downloaded);
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        logFormatStr(LogError, "make path '%s' failed.", folder);
        return;
    }
    if (!m_downloader.start(ResHelper::netResUrl(m_type) + fileName, folder + fileName, DownloadTimeoutMs))
        logFormatStr(LogError, "http download failed. %s", m_downloader.getErrorString());
}

void DlgImgSel::at_http_downloadEnd(bool succeed)
{
    if (!succeed) {
        logFormatStr(LogError, "http download failed. %s", m_downloader.getErrorString());
        return;
    }
    if (m_downItem.isEmpty()) {
        m_netTool->reload();
        updateNetTip();
        return;
    }

    m_netTool->setReady(m_downItem);
    if (const ResItem* item = m_netTool->find(m_downItem)) {
        ++m_downCount;
        makeItem(m_ui->lst_net, *item, true);
        showResultText(true, m_ui->lb_netTip, tr("%1 resources downloaded.").arg(m_downCount));
    }
    if (m_downCount < m_netTool->getItems().size())
        downloadNext();
    else
        logFormat(LogWarning, "down over %d,%d", m_downCount, m_netTool->countNew(getLang()));
}

void DlgImgSel::updateNetTip()
{
    const int count = m_netTool ? m_netTool->countNew(getLang()) : 0;
    if (count <= 0)
        return;
    showResultText(
        true, m_ui->lb_netTip,
        QString("%1,<a href='%2'>%3</a>")
            .arg(tr("%1 new resources found").arg(count), DownloadLink, tr("Click here to download")));
    m_ui->lb_netTip->show();
}

void DlgImgSel::on_lb_netTip_linkActivated(const QString& link)
{
    // A second click while pictures arrive would start the same chain twice.
    if (link != DownloadLink || m_downloader.isRunning())
        return;
    m_downCount = 0;
    downloadNext();
}

void DlgImgSel::downloadNext()
{
    const ResItem* next = m_netTool ? m_netTool->firstNew(getLang()) : nullptr;
    m_downItem = next ? next->fileName : QString();
    if (next)
        startDown(m_downItem);
}

// Picture files

bool DlgImgSel::hasScreenSize() const
{
    if (m_ledWidth >= 1 && m_ledHeight >= 1)
        return true;
    logFormat(LogError, "err led size w=%d,h=%d", m_ledWidth, m_ledHeight);
    return false;
}

void DlgImgSel::on_btn_open_clicked()
{
    const QString file =
        QFileDialog::getOpenFileName(this, str::tr("Open from file"), QString(),
                                     "Image(*.png *.gif *.jpg *.bmp *.heif *.heic *avci);;*.*");
    if (!file.isEmpty())
        at_close_album(true, file);
}

void DlgImgSel::at_close_album(bool ok, const QString& text)
{
    // Without a picture the text is the album's complaint, not a path.
    if (!ok) {
        logText(LogError, "Err on call img album:" + text);
        return;
    }
    if (!hasScreenSize())
        return;
    m_path = text;
    m_nick = text.section('/', -1);
    m_name = m_path;
    m_from = int(ResFrom::UserPicture);
    m_enc = 0;
    accept();
}

void DlgImgSel::at_close_album_ios(const QString& fileName, const QByteArray& byteArray)
{
    if (!hasScreenSize())
        return;
    // The name comes from outside and must not lead out of the album folder.
    if (!isPlainFileName(fileName)) {
        logFormatStr(LogError, "album picture name refused: %s", fileName);
        return;
    }
    const QString path = getAlbumCacheDir() + fileName;
    if (!saveAlbumPicture(byteArray, path, m_ledWidth, m_ledHeight))
        return;
    m_nick = fileName;
    m_path = path;
    m_name = m_path;
    m_from = int(ResFrom::UserPicture);
    m_enc = 0;
    accept();
}

// 3D text pictures

void DlgImgSel::show3dCount()
{
    m_ui->lb_3d_title->setText(str::tr("%1 Images.").arg(m_3dTool->getItems().size()));
}

void DlgImgSel::on_btn_add_3d_clicked()
{
    if (!m_3dTool)
        return;
    Text3dCreate creator(m_ledWidth, m_ledHeight, this);
    creator.exec();
    const QString path = creator.gifPath();
    if (path.isEmpty() || path.endsWith(".tmp")) {
        logText(LogInfo, "user canceled.");
        return;
    }
    const QFileInfo file(path);
    if (!file.isFile()) {
        logFormatStr(LogError, "created 3d file not exists,%s", path);
        return;
    }

    ResItem item;
    item.ready = true;
    item.enc = 1;
    item.fileName = file.fileName();
    item.path = file.absoluteFilePath();
    item.names.add(RecordName, DisplayNames::AnyLanguage, file.baseName());
    m_3dTool->prepend(item);

    if (m_preview)
        m_preview->deleteLater();
    makeItem(m_ui->lst_3d, item, false);
    m_3dRow = -1;
    m_ui->btn_del_3d->setEnabled(false);
    show3dCount();
}

void DlgImgSel::on_btn_del_3d_clicked()
{
    if (m_item.isEmpty()) {
        logText(LogError, "try delete a 3d image, but current is null.");
        return;
    }
    const ResItem* item = m_3dTool ? m_3dTool->find(m_item) : nullptr;
    if (m_from != int(ResFrom::Generated3d) || !item) {
        logFormat(LogError, "try delete a 3d image, but current from is %d.", m_from);
        return;
    }

    QFile file(item->path);
    m_3dTool->remove(m_item);
    if (!file.remove())
        logFormatStr2(LogError, "error on remove 3d file %s,%s", file.fileName(), file.errorString());

    m_item.clear();
    if (m_3dRow >= 0) {
        delete m_ui->lst_3d->takeItem(m_3dRow);
        m_3dRow = -1;
    }
    delete m_preview;
    m_nick.clear();
    m_path.clear();
    m_name.clear();
    m_ui->btn_del_3d->setEnabled(false);
    show3dCount();
}
