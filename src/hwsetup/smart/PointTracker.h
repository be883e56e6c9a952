#pragma once

#include "screen/config/ModuleConfig.h"

#include <QDateTime>
#include <QVector>

#include <functional>

/// Finds the order in which a module's shift-register chain reaches its LEDs. The card lights one place of
/// the chain at a time and the user names the LED that lit; places without an LED (null points) are skipped.
/// Once the rows of one scan group are known, each further group is taken to repeat the one before, shifted
/// by a row, and costs one press. The result is the chain as a module record.
class PointTracker
{
public:
    /// Sends one wizard step to the card; true when the card accepted it.
    using Send = std::function<bool(int step, const QVector<int>& values)>;

    struct Geometry
    {
        int width = 16;
        int height = 16;
        /// The rows that one scan line lights together.
        int rowsPerScan = 1;
        /// The places without an LED in each jump.
        int nullCount = 0;
        /// A jump after every nullSpan pixels of a row.
        int nullSpan = 0;
    };

    /// Where the null points of a row lie.
    enum class Mode { NoNulls, Before, Between, After };

    enum class Press {
        /// Outside the module, on a cell already numbered, or with every place accounted for.
        Ignored,
        Refused,
        /// The first press of a group lies neither straight above nor straight below the group before.
        WrongFirstPoint,
        Numbered,
        Completed,
        /// The counts do not add up: the tracking must start again.
        CountError,
    };

    /// \a xmlFamily: the card takes the steps as "smart_set_param"; else as "FPGAParam".
    PointTracker(bool xmlFamily, Send send);

    /// Starts over with the wizard's record and the module's geometry. Cards of the XML family are asked to
    /// light the first place.
    void start(const ModuleConfig& module, const Geometry& geometry);

    const Geometry& geometry() const { return m_geometry; }
    Mode mode() const { return m_mode; }
    /// The number of the press that named the LED, counted from 1; 0 while it has none. From 0.
    int numberAt(int row, int column) const;
    int numberedCount() const { return m_entries.size(); }
    int chainNumber() const { return m_chain; }
    int currentStep() const { return m_step; }
    int totalSteps() const;

    /// The user names the LED that lit, counted from 1.
    Press press(int row, int column);
    /// The lit place has no LED: skips the null points of a jump (XML) or one null point (JSON).
    bool skipNullPoints();
    /// Takes back the last press: a whole group when that press traced one.
    bool stepBack();
    bool reset();

    /// Tell the card that every LED is known, and that the module has been stored. JSON family only.
    bool announceComplete();
    bool announceStored();

    /// The module that the tracking found, described at \a now.
    ModuleConfig buildModule(const QDateTime& now) const;

private:
    struct Entry
    {
        int row;
        int column;
        /// The chain number after this press, and before the press or group that it belongs to.
        int chain;
        int chainBefore;
        int step;
    };

    using Map = QVector<int>;

    bool sendDrawStep(int step);
    bool sendFpga(int step, const QVector<int>& values = {});
    int groupPoints() const { return m_geometry.width * m_geometry.rowsPerScan; }
    int groupChain() const { return (m_geometry.width + m_geometry.nullCount) * m_geometry.rowsPerScan; }
    int chainColumns() const { return m_geometry.width + m_geometry.nullCount; }
    bool hasMaps() const { return m_mode != Mode::NoNulls; }
    int& shown(int row, int column) { return m_shown[(row - 1) * m_geometry.width + column - 1]; }
    int& visible(int row, int column) { return m_visible[(row - 1) * m_geometry.width + column - 1]; }
    bool isAutoPhase() const;
    Press trackPoint(int row, int column);
    Press trackGroup(int row, int column);
    bool trackShiftedPoint(Entry source, bool down, int chainBefore);
    bool undoPoint();
    void clear();

    // Building the record
    Map fullMap() const;
    void fillNullPoints(Map& full) const;
    void fillLeftward(Map& full, int first, int last) const;
    void fillRightward(Map& full, int first, int last) const;
    int runLength(const Map& full, int from, int to) const;
    static int minNumber(const Map& full);

    bool m_xml;
    Send m_send;
    ModuleConfig m_module;
    Geometry m_geometry;
    Mode m_mode = Mode::NoNulls;
    int m_chain = 0;
    int m_step = 0;
    QVector<Entry> m_entries;
    /// Row by row: the press numbers of the cells, and the chain numbers of the LEDs.
    Map m_shown;
    Map m_visible;
};
