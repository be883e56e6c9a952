#include "touch/MobileFontDown.h"

#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "app/Log.h"
#include "app/Str.h"
#include "app/WebService.h"
#include "app/WndHelper.h"
#include "model/Resources.h"
#include "model/Xml.h"
#include "platform/AtomicFile.h"
#include "props/catalog/FontRegistry.h"
#include "ui_MobileFontDown.h"
#include "widgets/TopBar.h"
#include "widgets/UiHelpers.h"

#include <QFile>
#include <QToolButton>
#include <QUrl>

namespace {

constexpr int DownloadTimeoutMs = 10000;
constexpr int ListDelayMs = 500;
constexpr char ListFileName[] = "list.xml";

enum Column { NameColumn, StateColumn, GetColumn, ColumnCount };

QString remoteUrl(const QString& fileName)
{
    return downloadAreaUrl("ledfont/" + QString::fromLatin1(QUrl::toPercentEncoding(fileName)));
}

/// The list arrives beside the registry's, which it replaces only once it reads as a font list: a page of
/// errors from the network must not cost the fonts that are there.
QString receivedListPath()
{
    return getTempDir() + "fontlist.xml";
}

/// A name from the downloaded list must not lead out of the font folder, nor over its list.
bool isFontFileName(const QString& name)
{
    return isPlainFileName(name) && name.compare(ListFileName, Qt::CaseInsensitive) != 0;
}

} // namespace

MobileFontDown::MobileFontDown(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::MobileFontDown>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resizeForMobile(this);

    m_topBar = new TopBar(false, str::tr("Font Download"), this);
    m_ui->h_top->addWidget(m_topBar);

    QTableWidget* table = m_ui->tab_fonts;
    table->setColumnCount(ColumnCount);
    table->setHorizontalHeaderLabels({tr("Font Name"), str::tr("State"), str::tr("Get")});
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    table->verticalHeader()->setDefaultSectionSize(getLineHeight() * 3 / 2);
    initTouchScroll(table);

    connect(&m_downloader, &HttpGet::downloadEnd, this, &MobileFontDown::at_http_downloadEnd);
    connect(&m_downloader, &HttpGet::percentChanged, this, &MobileFontDown::at_http_percentChanged);

    connect(&m_timer, &QTimer::timeout, this, &MobileFontDown::at_timeout);
    m_timer.start(ListDelayMs);
}

MobileFontDown::~MobileFontDown() = default;

void MobileFontDown::startDownload(const QString& url, const QString& fileName)
{
    if (!m_downloader.start(url, fileName, DownloadTimeoutMs))
        at_http_downloadEnd(false);
}

void MobileFontDown::at_timeout()
{
    m_timer.stop();
    m_fontFile.clear();
    startDownload(remoteUrl(ListFileName), receivedListPath());
}

void MobileFontDown::at_http_downloadEnd(bool succeed)
{
    if (!succeed) {
        const QString failure = m_fontFile.isEmpty() ? tr("Get font list failed:") : tr("Get font failed:");
        m_ui->lb_title->setText(failure + m_downloader.getErrorString());
        return;
    }
    if (m_fontFile.isEmpty())
        takeFontList();
    else
        takeFont();
}

void MobileFontDown::takeFontList()
{
    QDomDocument list;
    if (!xmlLoadFile(list, receivedListPath(), "ledfont")) {
        m_ui->lb_title->setText(tr("Get font list failed:") + tr("The list is not a font list."));
        return;
    }
    QFile received(receivedListPath());
    const WriteResult written = received.open(QIODevice::ReadOnly)
                                    ? writeFileAtomically(getFontDir() + ListFileName, received.readAll())
                                    : WriteResult{WriteResult::OpenFailed, received.errorString()};
    received.close();
    received.remove();
    if (!written) {
        m_ui->lb_title->setText(tr("Get font list failed:") + written.errorText);
        return;
    }

    loadFonts();
    fillFontTable();
    updateTitle();
}

void MobileFontDown::takeFont()
{
    const std::shared_ptr<ledfont> font = findFontByFile(m_fontFile);
    if (!font)
        return;
    if (m_button)
        m_button->hide();
    if (!registerFontFile(*font, getFontDir() + m_fontFile)) {
        m_ui->lb_title->setText(tr("Get font failed:") + tr("The file is not a font."));
        if (m_button)
            m_button->show();
        return;
    }
    updateTitle();
}

void MobileFontDown::fillFontTable()
{
    m_ui->tab_fonts->setRowCount(0);
    m_row = -1;
    m_button = nullptr;
    for (const std::shared_ptr<ledfont>& font : getFontListMap())
        addFontRow(font.get());
}

bool MobileFontDown::addFontRow(const ledfont* font)
{
    if (!font) {
        logFormat(LogError, "font is null in MobileFontDown::addFontRow.");
        return false;
    }
    const QString name = font->getName(getLang());
    if (name.isEmpty())
        return false;

    QTableWidget* table = m_ui->tab_fonts;
    const int row = table->rowCount();
    table->insertRow(row);
    auto* nameItem = new QTableWidgetItem(name);
    nameItem->setData(Qt::UserRole, font->getFileName());
    table->setItem(row, NameColumn, nameItem);
    table->setItem(row, StateColumn,
                   new QTableWidgetItem(font->isDownloaded() ? tr("Downloaded") : QString()));
    if (!font->isDownloaded()) {
        auto* button = new QToolButton(table);
        button->setText(str::tr("Get"));
        button->setMinimumSize(getLineHeight() * 2, getLineHeight());
        connect(button, &QToolButton::clicked, this, &MobileFontDown::at_down_clicked);
        table->setCellWidget(row, GetColumn, button);
    }
    return font->isDownloaded();
}

void MobileFontDown::updateTitle()
{
    const QString language = getLang();
    int downloaded = 0;
    for (const std::shared_ptr<ledfont>& font : getFontListMap()) {
        if (font->isDownloaded() && !font->getName(language).isEmpty())
            ++downloaded;
    }
    m_ui->lb_title->setText(tr("%1 Fonts, %2 Downloaded.").arg(m_ui->tab_fonts->rowCount()).arg(downloaded));
}

void MobileFontDown::at_down_clicked()
{
    // One download at a time.
    if (m_downloader.isRunning())
        return;

    m_button = qobject_cast<QToolButton*>(sender());
    if (!m_button) {
        logFormat(LogWarning, "button = null at MobileFontDown::at_down_clicked");
        return;
    }
    const QModelIndex index = m_ui->tab_fonts->indexAt(m_button->pos());
    if (!index.isValid()) {
        logFormat(LogWarning, "index not valid at MobileFontDown::at_down_clicked");
        return;
    }
    m_row = index.row();
    const QTableWidgetItem* item = m_ui->tab_fonts->item(m_row, NameColumn);
    if (!item) {
        logFormat(LogWarning, "item = null at MobileFontDown::at_down_clicked");
        return;
    }
    m_fontFile = item->data(Qt::UserRole).toString();

    const std::shared_ptr<ledfont> font = findFontByFile(m_fontFile);
    if (!isFontFileName(m_fontFile) || !font || font->isDownloaded())
        return;
    startDownload(remoteUrl(m_fontFile), getFontDir() + m_fontFile);
}

void MobileFontDown::at_http_percentChanged(int percent)
{
    if (m_row < 0 || m_fontFile.isEmpty())
        return;
    const QString text = percent >= 0 && percent <= 100 ? QString("%1%").arg(percent) : QString();
    if (QTableWidgetItem* state = m_ui->tab_fonts->item(m_row, StateColumn))
        state->setText(text);
}

void MobileFontDown::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    stretchTableRow(m_ui->tab_fonts);
}
