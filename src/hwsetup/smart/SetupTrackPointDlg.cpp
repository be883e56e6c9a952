#include "hwsetup/smart/SetupTrackPointDlg.h"

#include "app/Str.h"
#include "hwsetup/smart/DescripDlg.h"
#include "screen/LedScreen.h"
#include "widgets/CommandResult.h"
#include "widgets/MessageBoxes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QPushButton* addButton(QWidget* parent, QHBoxLayout* row, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

} // namespace

SetupTrackPointDlg::SetupTrackPointDlg(LedScreen& screen, QWidget* parent)
    : SmartBaseDlg(screen, parent)
    , m_tracker(screen.usesSmartSetXml(),
                [&screen](int step, const QVector<int>& values) { return screen.cmdSmartSet(step, values); })
{
    resize(580, 510);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName("horizontalLayout");
    buttons->addStretch();
    m_nullPoint = addButton(this, buttons, "btn_null_point", str::tr("Void Point"));
    addButton(this, buttons, "btn_back", str::tr("Step Back"));
    addButton(this, buttons, "btn_reset", str::tr("Reset"));
    layout->addLayout(buttons);

    m_table = new QTableWidget(this);
    m_table->setObjectName("table");
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    for (QHeaderView* header : {m_table->horizontalHeader(), m_table->verticalHeader()}) {
        header->setEnabled(false);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(CellWidth);
    }
    m_table->horizontalHeader()->setDefaultSectionSize(CellWidth);
    m_table->verticalHeader()->setMinimumSectionSize(CellHeight);
    m_table->verticalHeader()->setDefaultSectionSize(CellHeight);
    layout->addWidget(m_table);
    QMetaObject::connectSlotsByName(this);
}

void SetupTrackPointDlg::start(const ModuleConfig& module, const PointTracker::Geometry& geometry)
{
    m_tracker.start(module, geometry);
    m_nullPoint->setVisible(m_tracker.mode() != PointTracker::Mode::NoNulls);
    const QSignalBlocker blocker(m_table);
    m_table->clear();
    m_table->setRowCount(geometry.height);
    m_table->setColumnCount(geometry.width);
    for (int row = 0; row < geometry.height; ++row) {
        for (int column = 0; column < geometry.width; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            m_table->setItem(row, column, item);
        }
    }
}

void SetupTrackPointDlg::showNumbers()
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        for (int column = 0; column < m_table->columnCount(); ++column) {
            const int number = m_tracker.numberAt(row, column);
            const QString text = number ? QString::number(number) : QString();
            QTableWidgetItem* item = m_table->item(row, column);
            if (item && item->text() != text)
                item->setText(text);
        }
    }
}

// A press numbers nothing by itself: a cell counts once the table has selected it, so that pressing the cell
// that is already selected does not number it twice.
void SetupTrackPointDlg::on_table_cellPressed(int, int) { }

void SetupTrackPointDlg::on_table_itemSelectionChanged()
{
    const QList<QTableWidgetItem*> selected = m_table->selectedItems();
    if (selected.size() == 1)
        pressCell(selected.first()->row() + 1, selected.first()->column() + 1);
}

void SetupTrackPointDlg::pressCell(int row, int column)
{
    switch (m_tracker.press(row, column)) {
    case PointTracker::Press::WrongFirstPoint:
        messageBox(false, this, str::tr("Tips"), str::tr("The first point of the line is a mistake."));
        break;
    case PointTracker::Press::CountError:
        showNumbers();
        messageBox(false, this, str::tr("Tips"), str::tr("Track point error, please track point again."));
        resetTracking();
        break;
    case PointTracker::Press::Completed:
        showNumbers();
        complete();
        break;
    case PointTracker::Press::Numbered:
        showNumbers();
        break;
    case PointTracker::Press::Ignored:
    case PointTracker::Press::Refused:
        break;
    }
}

void SetupTrackPointDlg::complete()
{
    m_tracker.announceComplete();
    const ModuleConfig module = m_tracker.buildModule(QDateTime::currentDateTime());
    DescripDlg describe(module.descriptionEnu, this);
    const bool save = describe.exec() == QDialog::Accepted;
    if (save) {
        ModuleConfig named = module;
        named.setName(describe.getText());
        m_screen.setModuleConfig(named);
        m_screen.addModuleConfig(named);
        m_tracker.announceStored();
    }
    emit smart_finished(save);
}

void SetupTrackPointDlg::on_btn_null_point_clicked()
{
    m_tracker.skipNullPoints();
}

void SetupTrackPointDlg::on_btn_back_clicked()
{
    if (m_tracker.stepBack()) {
        showNumbers();
        // The cell taken back is to be clicked again.
        m_table->clearSelection();
    }
}

void SetupTrackPointDlg::on_btn_reset_clicked()
{
    resetTracking();
}

void SetupTrackPointDlg::resetTracking()
{
    if (m_tracker.reset()) {
        showNumbers();
        m_table->clearSelection();
    } else {
        messageBox(false, this, str::tr("Tips"), commandResultText(false, m_screen));
    }
}
