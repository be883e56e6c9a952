#include "hwsetup/smart/PointTracker.h"

#include <QStringList>

#include <algorithm>

namespace {

// The XML family is told which place of the chain to light; the JSON family follows the presses itself.
constexpr int XmlDrawStep = 13;
enum JsonStep {
    JsonSkipNull = 30,
    JsonPoints = 31,
    JsonBack = 32,
    JsonReset = 33,
    JsonComplete = 34,
    JsonStored = 35,
};

/// Row and column, counted from 0, as the card takes a point.
int packedPoint(int row, int column)
{
    return (row - 1) << 8 | (column - 1);
}

} // namespace

PointTracker::PointTracker(bool xmlFamily, Send send)
    : m_xml(xmlFamily)
    , m_send(std::move(send))
{
}

void PointTracker::start(const ModuleConfig& module, const Geometry& geometry)
{
    m_module = module;
    m_geometry = geometry;
    m_geometry.rowsPerScan = std::max(1, geometry.rowsPerScan);
    const int width = m_geometry.width;
    const int span = m_geometry.nullSpan;
    if (m_geometry.nullCount == 0)
        m_mode = Mode::NoNulls;
    else if (span == width)
        m_mode = Mode::Before;
    else if (span == 0)
        m_mode = Mode::After;
    else if (span > 0 && span < width)
        m_mode = Mode::Between;
    else
        m_mode = Mode::NoNulls;
    if (m_mode == Mode::NoNulls)
        m_geometry.nullCount = 0;
    clear();
    if (m_xml)
        sendDrawStep(0);
}

void PointTracker::clear()
{
    m_chain = 0;
    m_step = 0;
    m_entries.clear();
    m_shown = Map(m_geometry.width * m_geometry.height, 0);
    m_visible = hasMaps() ? Map(m_shown.size(), 0) : Map();
}

int PointTracker::numberAt(int row, int column) const
{
    if (row < 0 || row >= m_geometry.height || column < 0 || column >= m_geometry.width)
        return 0;
    return m_shown.value(row * m_geometry.width + column);
}

int PointTracker::totalSteps() const
{
    return groupChain() + m_geometry.height / m_geometry.rowsPerScan - 1;
}

bool PointTracker::sendDrawStep(int step)
{
    return m_send(XmlDrawStep, {step});
}

bool PointTracker::sendFpga(int step, const QVector<int>& values)
{
    return m_send(step, values);
}

PointTracker::Press PointTracker::press(int row, int column)
{
    if (row < 1 || row > m_geometry.height || column < 1 || column > m_geometry.width
        || m_chain == chainColumns() * m_geometry.height || shown(row, column) != 0)
        return Press::Ignored;
    const Press tracked = isAutoPhase() ? trackGroup(row, column) : trackPoint(row, column);
    if (tracked != Press::Numbered)
        return tracked;

    ++m_step;
    const bool allSteps = m_step == totalSteps();
    const bool allCells = numberedCount() == m_geometry.width * m_geometry.height;
    if (allSteps && allCells)
        return Press::Completed;
    return allSteps || allCells ? Press::CountError : Press::Numbered;
}

bool PointTracker::isAutoPhase() const
{
    const int count = numberedCount();
    const int group = groupPoints();
    if (count > group)
        return count % group == 0;
    return count == group && m_chain != 0 && m_chain % groupChain() == 0;
}

PointTracker::Press PointTracker::trackPoint(int row, int column)
{
    const bool sent = m_xml ? sendDrawStep(m_step + 1) : sendFpga(JsonPoints, {packedPoint(row, column)});
    if (!sent)
        return Press::Refused;
    const int chainBefore = m_chain++;
    if (hasMaps())
        visible(row, column) = m_chain;
    m_entries.append({row, column, m_chain, chainBefore, m_step});
    shown(row, column) = numberedCount();
    return Press::Numbered;
}

PointTracker::Press PointTracker::trackGroup(int row, int column)
{
    const int group = groupPoints();
    const int first = group * (numberedCount() / group - 1);
    const Entry reference = m_entries[first];
    const bool down = row == reference.row + 1;
    if (column != reference.column || (!down && row != reference.row - 1))
        return Press::WrongFirstPoint;

    bool sent;
    if (m_xml) {
        sent = sendDrawStep(m_step + 1);
    } else {
        QVector<int> points;
        for (int index = first; index < first + group; ++index)
            points.append(packedPoint(m_entries[index].row + (down ? 1 : -1), m_entries[index].column));
        sent = sendFpga(JsonPoints, points);
    }
    if (!sent)
        return Press::Refused;
    // The card has moved on to the next group, so the press counts even when a row falls off the module.
    const int chainBefore = m_chain;
    for (int index = first; index < first + group; ++index) {
        if (!trackShiftedPoint(m_entries[index], down, chainBefore))
            break;
    }
    return Press::Numbered;
}

// Taken by value: the source lies in m_entries, which the new entry may move.
bool PointTracker::trackShiftedPoint(Entry source, bool down, int chainBefore)
{
    const int row = source.row + (down ? 1 : -1);
    if (row < 1 || row > m_geometry.height || shown(row, source.column) != 0)
        return false;
    int number = numberedCount() + 1;
    if (hasMaps()) {
        number = shown(source.row, source.column) + groupPoints();
        m_chain = visible(source.row, source.column) + groupChain();
        visible(row, source.column) = m_chain;
    } else {
        ++m_chain;
    }
    m_entries.append({row, source.column, m_chain, chainBefore, m_step});
    shown(row, source.column) = number;
    return true;
}

bool PointTracker::skipNullPoints()
{
    const int skipped = m_xml ? m_geometry.nullCount : 1;
    const bool sent = m_xml ? sendDrawStep(m_step + skipped) : sendFpga(JsonSkipNull);
    if (!sent)
        return false;
    m_chain += skipped;
    m_step += skipped;
    return true;
}

bool PointTracker::stepBack()
{
    const int count = numberedCount();
    if (count == 0)
        return false;
    const int group = groupPoints();
    if (count % group == 0 && count / group > 1) {
        const Entry& first = m_entries[count - group];
        const int target = first.step;
        const int chainBefore = first.chainBefore;
        if (!(m_xml ? sendDrawStep(target) : sendFpga(JsonBack, {group})))
            return false;
        for (int index = 0; index < group; ++index) {
            if (!undoPoint())
                break;
        }
        m_step = target;
        // Dropping one number per cell would miss the null points that the group skipped.
        m_chain = chainBefore;
        return true;
    }
    const int target = count == 1 ? 0 : m_entries[count - 2].step + 1;
    if (!(m_xml ? sendDrawStep(target) : sendFpga(JsonBack, {1})))
        return false;
    undoPoint();
    m_step = target;
    return true;
}

bool PointTracker::undoPoint()
{
    if (m_entries.isEmpty())
        return false;
    const Entry last = m_entries.takeLast();
    shown(last.row, last.column) = 0;
    if (hasMaps()) {
        visible(last.row, last.column) = 0;
        if (numberedCount() < groupPoints())
            m_chain = m_entries.isEmpty() ? 0 : m_entries.last().chain;
        else
            --m_chain;
    } else {
        --m_chain;
    }
    return true;
}

bool PointTracker::reset()
{
    if (!(m_xml ? sendDrawStep(0) : sendFpga(JsonReset)))
        return false;
    clear();
    return true;
}

bool PointTracker::announceComplete()
{
    return m_xml || sendFpga(JsonComplete);
}

bool PointTracker::announceStored()
{
    return m_xml || sendFpga(JsonStored);
}

ModuleConfig PointTracker::buildModule(const QDateTime& now) const
{
    const int width = m_geometry.width;
    const int height = m_geometry.height;
    ModuleConfig module;
    module.pointLocus.clear();
    QStringList chain;
    if (hasMaps()) {
        const Map full = fullMap();
        const int min = minNumber(full);
        const int columns = chainColumns();
        module.pointLocus = QVector<quint16>(columns * height, 0).toList();
        const int nullFirst = m_mode == Mode::Before  ? 0
                              : m_mode == Mode::After ? width
                                                      : width - m_geometry.nullSpan;
        const int nullEnd = nullFirst + m_geometry.nullCount;
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < columns; ++column) {
                const int number = full[row * columns + column];
                chain.append(QString::number(number, 16));
                const int place = number - min;
                if (place < 0 || place >= module.pointLocus.size())
                    continue;
                const bool isNull = column >= nullFirst && column < nullEnd;
                const int visibleColumn = column >= nullEnd ? column - m_geometry.nullCount : column;
                module.pointLocus[place] = isNull ? 0 : ModuleConfig::locusOf(visibleColumn, row);
            }
        }
    } else {
        module.pointLocus = QVector<quint16>(width * height, 0).toList();
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                const int number = m_shown[row * width + column];
                chain.append(QString::number(number, 16));
                if (number >= 1 && number <= module.pointLocus.size())
                    module.pointLocus[number - 1] = ModuleConfig::locusOf(column, row);
            }
        }
    }
    module.scanCfg = chain.join(',');

    const ModuleConfig& found = m_module;
    module.color = found.color;
    module.rgbSequence = found.rgbSequence;
    module.moduleWidth = found.moduleWidth;
    module.moduleHeight = found.moduleHeight;
    module.modulePhyHeight = found.modulePhyHeight;
    module.lineCount = found.lineCount;
    module.nullPointCount = found.nullPointCount;
    module.nullPointNum = found.nullPointNum;
    module.dataPolar = found.dataPolar;
    module.oePolar = found.oePolar;
    module.own138 = found.own138;
    module.chipType = found.chipType;
    module.specialScan = found.specialScan;
    module.colorChannel = found.colorChannel;
    module.scan = module.moduleHeight / module.lineCount;
    module.setName(QStringLiteral("1/%1,%2x%3,%4")
                       .arg(module.scan)
                       .arg(int(module.moduleWidth))
                       .arg(int(module.moduleHeight))
                       .arg(now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    return module;
}

PointTracker::Map PointTracker::fullMap() const
{
    const int width = m_geometry.width;
    const int columns = chainColumns();
    const int shift = m_geometry.nullCount;
    Map full(columns * m_geometry.height, 0);
    for (int row = 0; row < m_geometry.height; ++row) {
        for (int column = 0; column < width; ++column) {
            int target = column;
            if (m_mode == Mode::Before)
                target = column + shift;
            else if (m_mode == Mode::Between && column >= width - m_geometry.nullSpan)
                target = column + shift;
            full[row * columns + target] = m_visible[row * width + column];
        }
    }
    fillNullPoints(full);
    return full;
}

void PointTracker::fillNullPoints(Map& full) const
{
    const int width = m_geometry.width;
    const int count = m_geometry.nullCount;
    const int span = m_geometry.nullSpan;
    switch (m_mode) {
    case Mode::Before:
        fillLeftward(full, 0, count - 1);
        break;
    case Mode::After:
        fillRightward(full, width, width + count - 1);
        break;
    case Mode::Between: {
        const int first = width - span;
        const int left = runLength(full, 0, first);
        const int right = runLength(full, first + count, width + count);
        if (right < left)
            fillLeftward(full, first, first + count - 1);
        else
            fillRightward(full, first, first + count - 1);
        break;
    }
    case Mode::NoNulls:
        break;
    }
}

// The null places continue the run of the visible cells to their right.
void PointTracker::fillLeftward(Map& full, int first, int last) const
{
    const int columns = chainColumns();
    const int anchor = last + 1;
    const auto at = [&](int row, int column) -> int& { return full[row * columns + column]; };
    const auto contains = [&](int number) { return full.contains(number); };
    bool falling = false;
    for (int row = 0; row < m_geometry.height; ++row) {
        const int slope = anchor + 1 < columns ? at(row, anchor + 1) - at(row, anchor) : 0;
        const auto fill = [&](int direction) {
            for (int column = last; column >= first; --column)
                at(row, column) = at(row, column + 1) + direction;
        };
        if (slope == 1) {
            fill(-1);
        } else if (slope == -1) {
            fill(1);
        } else {
            const bool rising = contains(at(0, anchor) + 1);
            if (!rising)
                falling = contains(at(0, anchor) - 1);
            if (rising)
                fill(-1);
            if (falling)
                fill(1);
        }
    }
}

// The null places continue the run of the visible cells to their left.
void PointTracker::fillRightward(Map& full, int first, int last) const
{
    const int columns = chainColumns();
    const int anchor = first - 1;
    const auto at = [&](int row, int column) -> int& { return full[row * columns + column]; };
    const auto contains = [&](int number) { return full.contains(number); };
    bool falling = false;
    for (int row = 0; row < m_geometry.height; ++row) {
        const int slope = anchor >= 1 ? at(row, anchor) - at(row, anchor - 1) : 0;
        const auto fill = [&](int direction) {
            for (int column = first; column <= last; ++column)
                at(row, column) = at(row, column - 1) + direction;
        };
        if (slope == 1) {
            fill(1);
        } else if (slope == -1) {
            fill(-1);
        } else {
            const bool rising = contains(at(0, anchor) - 1);
            if (!rising)
                falling = contains(at(0, anchor) + 1);
            if (rising)
                fill(1);
            if (falling)
                fill(-1);
        }
    }
}

int PointTracker::runLength(const Map& full, int from, int to) const
{
    if (to - from < 2)
        return 1;
    const int direction = full[from + 1] - full[from];
    if (direction != 1 && direction != -1)
        return 1;
    int length = 2;
    while (from + length < to && full[from + length] - full[from + length - 1] == direction)
        ++length;
    return length;
}

int PointTracker::minNumber(const Map& full)
{
    int min = full.isEmpty() ? 0 : full.first();
    for (const int number : full) {
        if (number == 1)
            return 1;
        min = std::min(min, number);
    }
    return min;
}
