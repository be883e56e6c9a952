#pragma once

#include "hwsetup/smart/PointTracker.h"
#include "hwsetup/smart/SmartBaseDlg.h"

class QPushButton;
class QTableWidget;

/// The last page of the set-up wizard: the card lights the module's LEDs one by one, the user clicks each
/// in a grid of the module, and the order becomes the module's chain. At the end the module is named, made
/// the screen's current one and added to its list.
class SetupTrackPointDlg : public SmartBaseDlg
{
    Q_OBJECT

public:
    static constexpr int CellWidth = 28;
    static constexpr int CellHeight = 25;

    explicit SetupTrackPointDlg(LedScreen& screen, QWidget* parent = nullptr);

    /// Starts the tracking over, on each entry into the step.
    void start(const ModuleConfig& module, const PointTracker::Geometry& geometry);
    const PointTracker& tracker() const { return m_tracker; }

signals:
    /// \a save: the user named the module, and the screen holds it.
    void smart_finished(bool save);

private slots:
    void on_btn_null_point_clicked();
    void on_btn_back_clicked();
    void on_btn_reset_clicked();
    void on_table_cellPressed(int row, int column);
    void on_table_itemSelectionChanged();

private:
    void pressCell(int row, int column);
    void complete();
    void resetTracking();
    void showNumbers();

    PointTracker m_tracker;
    QPushButton* m_nullPoint;
    QTableWidget* m_table;
};
