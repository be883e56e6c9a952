#pragma once

#include "model/Colors.h"
#include "model/LedPage.h"
#include "platform/spreadsheet/Sheet.h"

#include <QPointer>

class QTableWidget;

/// A table whose cells live in a workbook; the project file keeps only its path. The workbook is read when
/// the table is first needed, and written by saveLinkedFiles() when the project is saved.
class LedTablePage : public LedPage
{
public:
    LedTablePage();
    /// The copy has the cells, but neither a file nor a widget until it needs one.
    LedTablePage(const LedTablePage& other);
    ~LedTablePage() override;

    LedObjType getType() const override { return LedObjType::Table; }
    std::unique_ptr<ILedObj> clone() const override { return std::make_unique<LedTablePage>(*this); }

    /// Empty for a page that has never been shown in its editor nor saved with a table.
    const QString& getFilePath() const { return m_filePath; }
    /// Gives a page without a file the name of a new one in the spreadsheet folder, as its editor does when
    /// it shows the page. The table stays in memory until the next project save writes it there.
    void nameNewFile();
    /// Whether the file lies in the spreadsheet folder; no other may be overwritten or deleted unasked.
    bool hasOwnFile() const;

    /// The table as a widget, in which it may be edited in place. It stays the page's own, so whoever shows
    /// it must call detachTable() before destroying its parent.
    QTableWidget& getTable();
    void detachTable();

    QRgb getGridColor() const { return m_gridColor; }
    void setGridColor(QRgb color) { m_gridColor = color; }

    /// Whoever edits the table says so; only then does saving the project replace an existing workbook.
    bool isTableModified() const { return m_tableModified; }
    void setTableModified() { m_tableModified = true; }

    /// Replaces the table with the workbook's first sheet; on failure nothing changes. With \a recolor, white
    /// cells turn black and black text red. Neither the page's path nor its modified flag is touched.
    [[nodiscard]] bool loadFromExcel(const QString& path, bool recolor);
    [[nodiscard]] bool saveToExcel(const QString& path);

    bool prepare(bool all, bool keep) override;
    /// Why the table that the page's workbook holds could not be read, while the page has nothing else to
    /// show: neither cells read before nor cells edited since.
    QString getMediaError() const override;
    void saveProperties(QDomElement& element) const override;
    bool loadProperty(const QDomElement& property) override;
    /// Writes an edited table, and one whose cells exist nowhere else. A project that goes to another file
    /// takes a copy of every workbook that a project file names, and the page names the copy from then on.
    bool saveLinkedFiles(LinkedFileSave& save) override;

private:
    enum class FileState { Unread, Read, Unusable };

    void readFileOnce(const QString& path);
    Sheet currentSheet() const;
    /// The file under the new \a path for a page saved into another project file: the workbook as it is,
    /// or the table when it was edited or its workbook is gone.
    bool copyFileTo(const QString& path);
    /// Names \a path as the file that the project file about to be written names, unless the save fails.
    void keepFile(LinkedFileSave& save, const QString& path);

    QString m_filePath;
    FileState m_fileState = FileState::Unread;
    QString m_fileError; ///< why the file could not be read, in words for the user
    /// Whether a project file may name the file: it was loaded from one, or saved into one.
    bool m_fileInProject = false;
    bool m_tableModified = false;
    QRgb m_gridColor = OpaqueRed;
    Sheet m_sheet; ///< superseded by the widget while there is one
    QPointer<QTableWidget> m_table;
};
