#include "pages/table/LedTablePage.h"

#include "model/LibConfig.h"
#include "model/Libstr.h"
#include "model/LinkedFileSave.h"
#include "model/Xml.h"
#include "pages/media/Pictures.h"
#include "pages/table/TableRenderer.h"
#include "pages/table/TableUnits.h"
#include "pages/table/TableWidgetSheet.h"
#include "platform/AtomicFile.h"
#include "platform/spreadsheet/Spreadsheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScopeGuard>
#include <QTableWidget>
#include <QUuid>

namespace {

/// Turns black on white, which suits paper, into red on black.
void recolorForLeds(Sheet& sheet)
{
    for (int row = 0; row < sheet.rowCount(); ++row) {
        for (int column = 0; column < sheet.columnCount(); ++column) {
            auto& cell = sheet.cell(row, column);
            if (cell && cell->format.fillColor == rgbFromMask(MaskWhite))
                cell->format.fillColor = OpaqueBlack;
            if (cell && cell->format.textColor == OpaqueBlack)
                cell->format.textColor = OpaqueRed;
        }
    }
}

/// A name that no other page has, in \a folder (the spreadsheet folder).
QString newWorkbookPath(const QString& folder)
{
    return QString("%1%2.xls").arg(folder, QUuid::createUuid().toString());
}

bool copyWorkbook(const QString& source, const QString& target)
{
    QFile file(source);
    const bool opened = file.open(QIODevice::ReadOnly);
    const QByteArray content = opened ? file.readAll() : QByteArray();
    if (!opened || file.error() != QFileDevice::NoError) {
        libLogFormat(LogError, "cannot read the spreadsheet %s to copy it: %s", qUtf8Printable(source),
                     qUtf8Printable(file.errorString()));
        return false;
    }
    const WriteResult written = writeFileAtomically(target, content);
    if (!written) {
        libLogFormat(LogError, "cannot write spreadsheet %s: %s", qUtf8Printable(target),
                     qUtf8Printable(written.errorText));
    }
    return bool(written);
}

} // namespace

LedTablePage::LedTablePage()
{
    setName(Libstr::tr("Table"));
}

LedTablePage::LedTablePage(const LedTablePage& other)
    : LedPage(other)
    , m_fileState(other.m_fileState)
    , m_tableModified(other.m_tableModified)
    , m_gridColor(other.m_gridColor)
    , m_sheet(other.currentSheet())
{
    readFileOnce(other.m_filePath);
    // Without a file there is nothing more to read: the cells that it took along are its table.
    m_fileState = FileState::Read;
}

LedTablePage::~LedTablePage()
{
    delete m_table;
}

bool LedTablePage::hasOwnFile() const
{
    // Links are followed when a file is written, so it is their target that counts.
    const QFileInfo file(m_filePath);
    const QString folder = QFileInfo(getLibExcelDir()).canonicalFilePath();
    return !folder.isEmpty() && file.isAbsolute() && !file.isSymLink() && !file.isDir()
           && QFileInfo(file.path()).canonicalFilePath() == folder;
}

void LedTablePage::nameNewFile()
{
    const QString& folder = getLibExcelDir();
    if (!m_filePath.isEmpty() || folder.isEmpty())
        return;
    readFileOnce(m_filePath);
    m_filePath = newWorkbookPath(folder);
    m_fileInProject = false;
}

QTableWidget& LedTablePage::getTable()
{
    readFileOnce(m_filePath);
    if (!m_table) {
        m_table = new QTableWidget;
        m_table->horizontalHeader()->setMinimumSectionSize(MinSectionSize);
        m_table->verticalHeader()->setMinimumSectionSize(MinSectionSize);
        showSheet(*m_table, m_sheet);
    }
    return *m_table;
}

void LedTablePage::detachTable()
{
    if (m_table)
        m_table->setParent(nullptr);
}

Sheet LedTablePage::currentSheet() const
{
    return m_table ? sheetOf(*m_table) : m_sheet;
}

void LedTablePage::readFileOnce(const QString& path)
{
    if (m_fileState != FileState::Unread)
        return;
    m_fileState = FileState::Read;
    if (path.isEmpty())
        return;

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard(&QGuiApplication::restoreOverrideCursor);
    // A workbook without cells is read all the same: its table is an empty one.
    if (loadFromExcel(path, false)) {
        m_fileError.clear();
    } else {
        m_fileState = FileState::Unusable;
        m_fileError = unreadableFileReason(path);
    }
}

bool LedTablePage::loadFromExcel(const QString& path, bool recolor)
{
    const SheetResult result = readSpreadsheet(path);
    if (!result) {
        libLogFormat(LogError, "cannot read spreadsheet %s: %s", qUtf8Printable(path),
                     qUtf8Printable(result.errorText));
        return false;
    }
    if (!result.sheet)
        return true;

    m_fileState = FileState::Read;
    m_sheet = *result.sheet;
    m_gridColor = m_sheet.gridColor().value_or(OpaqueRed);
    if (recolor)
        recolorForLeds(m_sheet);
    if (m_table) {
        // Whoever listens may prepare the page, which must not meet a half-filled table.
        const QSignalBlocker quiet(m_table);
        showSheet(*m_table, Sheet(m_sheet));
    }
    return true;
}

bool LedTablePage::saveToExcel(const QString& path)
{
    readFileOnce(m_filePath);
    Sheet sheet = currentSheet();
    sheet.setGridColor(m_gridColor | OpaqueBlack);
    const WriteResult written = writeSpreadsheet(path, sheet);
    if (!written) {
        libLogFormat(LogError, "cannot write spreadsheet %s: %s", qUtf8Printable(path),
                     qUtf8Printable(written.errorText));
    }
    return bool(written);
}

bool LedTablePage::saveLinkedFiles(LinkedFileSave& save)
{
    // Editing either project must never change the other, so a project saved under a new name takes copies.
    const bool shared = save.toAnotherFile() && m_fileInProject && !m_filePath.isEmpty();
    // An unedited table needs saving only when its cells exist nowhere else, as those of a copy or of a page
    // that its editor has just given a file.
    const bool onlyInMemory =
        m_fileState == FileState::Read && !QFileInfo::exists(m_filePath) && !currentSheet().isEmpty();
    if (!shared && !m_tableModified && !onlyInMemory) {
        keepFile(save, m_filePath);
        return true;
    }

    const QString& folder = getLibExcelDir();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        libLogFormat(LogError, "cannot make the spreadsheet folder %s", qUtf8Printable(folder));
        return false;
    }
    if (shared) {
        const QString copy = newWorkbookPath(folder);
        if (!copyFileTo(copy))
            return false;
        keepFile(save, copy);
        return true;
    }
    const QString path = hasOwnFile() ? m_filePath : newWorkbookPath(folder);
    if (!saveToExcel(path))
        return false;
    keepFile(save, path);
    return true;
}

bool LedTablePage::copyFileTo(const QString& path)
{
    if (m_tableModified || (m_fileState == FileState::Read && !QFileInfo::exists(m_filePath)))
        return saveToExcel(path);
    // Byte for byte, with all that the table does not show; a file that cannot be read stays so in the copy.
    if (QFileInfo(m_filePath).isFile())
        return copyWorkbook(m_filePath, path);
    // A file that is gone leaves nothing to copy, and the new name stays unused like the old one.
    return true;
}

void LedTablePage::keepFile(LinkedFileSave& save, const QString& path)
{
    const QString before = m_filePath;
    const bool wasInProject = m_fileInProject;
    if (path != before) {
        save.onFailure([this, before, wasInProject, path] {
            QFile::remove(path);
            m_filePath = before;
            m_fileInProject = wasInProject;
        });
    } else {
        save.onFailure([this, wasInProject] { m_fileInProject = wasInProject; });
    }
    m_filePath = path;
    m_fileInProject = !path.isEmpty();
}

bool LedTablePage::prepare(bool all, bool keep)
{
    if (!getScreenInfo() || keep)
        return false;

    // A workbook that has been put back is found again, as long as nothing else has taken its place.
    if (!getMediaError().isEmpty())
        m_fileState = FileState::Unread;
    readFileOnce(m_filePath);
    m_sheet = currentSheet();
    clearFrames();
    if (getMediaError().isEmpty())
        setFrames(drawTable(m_sheet, m_gridColor, blankFrame()));
    return LedPage::prepare(all, false);
}

QString LedTablePage::getMediaError() const
{
    return m_fileState == FileState::Unusable && !m_tableModified ? m_fileError : QString();
}

void LedTablePage::saveProperties(QDomElement& element) const
{
    LedPage::saveProperties(element);
    xmlAppendTextElement(element, "filepath", m_filePath);
}

bool LedTablePage::loadProperty(const QDomElement& property)
{
    if (property.tagName() != "filepath")
        return LedPage::loadProperty(property);
    m_filePath = property.text();
    m_fileState = FileState::Unread;
    m_fileInProject = !m_filePath.isEmpty();
    return true;
}
