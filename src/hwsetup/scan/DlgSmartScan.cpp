#include "hwsetup/scan/DlgSmartScan.h"

#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "app/BuildSwitches.h"
#include "app/Log.h"
#include "app/Str.h"
#include "hwsetup/smart/DlgSmartSetup.h"
#include "screen/LedScreen.h"
#include "ui_DlgSmartScan.h"
#include "widgets/CommandResult.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UiHelpers.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QUrl>

namespace {

const char BuiltInScanFolder[] = ":/scan/";
const char SmartScanSuffix[] = ".qzscan";
/// What a file name on the user's system cannot hold.
const char NameBreakers[] = "\\/:*?\"<>|";

void readScanFiles(LedScreen& screen, const QString& folder)
{
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            screen.parseSmartScanFile(file.readAll());
        else
            logFormat(LogWarning, "skipped the module file %s: %s", qPrintable(info.filePath()),
                      qPrintable(file.errorString()));
    }
}

} // namespace

QString smartScanFilePath(const QString& description)
{
    QString name = description;
    for (const char breaker : std::string_view(NameBreakers))
        name.remove(QLatin1Char(breaker));
    return getSmartDir() + name + SmartScanSuffix;
}

WriteResult saveSmartScanFile(const LedScreen& screen)
{
    const QString path = smartScanFilePath(screen.getModuleConfig().name(getLang()));
    return writeFileAtomically(path, screen.buildModuleCfgXml());
}

DlgSmartScan::DlgSmartScan(LedScreen& screen, bool selectOnly, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DlgSmartScan>())
    , m_screen(screen)
    , m_selectOnly(selectOnly)
    , m_model(new QStandardItemModel(this))
{
    m_ui->setupUi(this);
    m_ui->btn_ok->setText(str::tr("Setup"));
    m_ui->btn_smart_setup->setText(str::tr("Smart Scan..."));
    m_ui->btn_open->setText(str::tr("Open"));
    m_ui->btn_usb_scan->setText(str::tr("Usb Scan Point..."));
    // The wizard works step by step against a card that answers.
    m_ui->btn_smart_setup->setEnabled(m_screen.isReplyReceived());
    m_ui->btn_usb_scan->hide();

    m_ui->list->setModel(m_model);
    m_ui->list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    loadScanList();
    initTouchScroll(m_ui->list);

    const bool full = !m_selectOnly && !isMobile();
    m_ui->btn_smart_setup->setVisible(full);
    m_ui->btn_open->setVisible(full);
    setWindowTitle(str::tr("Scan Setup"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

DlgSmartScan::~DlgSmartScan() = default;

void DlgSmartScan::keyPressEvent(QKeyEvent* event)
{
    // Standing as a tab in another dialog, the chooser would hide itself on Escape and leave its tab blank:
    // the key is that dialog's.
    if (!isWindow() && event->key() == Qt::Key_Escape && !event->modifiers()) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DlgSmartScan::loadScanList()
{
    if (!QDir(BuiltInScanFolder).exists())
        return;
    m_screen.clearModuleConfigs();
    readScanFiles(m_screen, BuiltInScanFolder);
    readScanFiles(m_screen, getSmartDir());

    m_model->clear();
    for (const QString& name : m_screen.getModuleNames(getLang()))
        m_model->appendRow(new QStandardItem(name));
    m_ui->list->setCurrentIndex(m_model->index(m_screen.getCurrentModuleIndex(), 0));
}

void DlgSmartScan::on_btn_ok_clicked()
{
    const int row = m_ui->list->currentIndex().row();
    if (row < 0 || row >= m_screen.getModuleConfigCount())
        return;
    if (m_selectOnly) {
        m_screen.selectModuleConfig(row);
        m_screen.setModified();
        accept();
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = m_screen.sendSmartScan(row);
    QGuiApplication::restoreOverrideCursor();
    m_screen.setModified();
    if (ok)
        emit scanChanged();
    showCommandResult(ok, m_screen, this, str::tr("Setup"));
}

void DlgSmartScan::on_btn_smart_setup_clicked()
{
    if (!m_screen.isReplyReceived()) {
        messageBox(false, this, str::tr("Note"), str::tr("Can't connect to controller."));
        return;
    }
    // An accepted wizard has made its module the screen's current one, the last of its list.
    DlgSmartSetup wizard(m_screen, this);
    if (wizard.exec() == QDialog::Accepted)
        saveSmartModule();
}

void DlgSmartScan::saveSmartModule()
{
    const QString name = m_screen.getModuleConfig().name(getLang());
    m_model->appendRow(new QStandardItem(name));
    m_ui->list->setCurrentIndex(m_model->index(m_screen.getModuleConfigCount() - 1, 0));

    // The module is sent all the same: the card is what the user set it up for.
    if (const WriteResult written = saveSmartScanFile(m_screen); !written)
        messageBox(false, this, str::tr("Setup"),
                   str::tr("The module could not be saved to %1: %2")
                       .arg(QDir::toNativeSeparators(smartScanFilePath(name)), written.errorText));
    on_btn_ok_clicked();
}

void DlgSmartScan::on_btn_usb_scan_clicked()
{
    // The button is hidden: the module set-up by USB disk has no part in this program.
}

void DlgSmartScan::on_btn_open_clicked()
{
    openOrTellWhere(this, QUrl::fromLocalFile(getSmartDir()), windowTitle(),
                    str::tr("No file manager opened the folder. You can open it by hand: %1"));
}
