#include "screen/codec/FpgaJson.h"

#include "model/LibConfig.h"
#include "screen/codec/FpgaKeys.h"
#include "screen/codec/JsonFields.h"

#include <QJsonDocument>

namespace {

constexpr char RootKey[] = "FPGAParam";
constexpr char RectsKey[] = "RecvCardRect";
constexpr char ScreenTypeKey[] = "ScreenType";
constexpr char LocusKey[] = "PointLocus";
constexpr quint8 GreenChannel = 2;

/// The places in an entry of "RecvCardRect". Only a card knows the version.
enum RectPart { RectIndex, RectX, RectY, RectWidth, RectHeight, RectVersion };
using RectEntry = QList<quint32>;

void layOutScreenRect(JsonFields& fields, PanelConfig& panel)
{
    // The picture starts at the corner, and the card plays by itself in place of passing on a video input.
    Bounded<0, 0> zero = 0;
    fields.group("PhyScreenRect", [&](JsonFields& rect) {
        rect.field("X", zero);
        rect.field("Y", zero);
        rect.field("W", panel.width);
        rect.field("H", panel.height);
    });
    if (!fields.isReading())
        fields.field("OnlySendMode", zero);
}

QList<RectEntry> rectEntries(const RecvCardLayout& layout, Sender sender)
{
    QList<RectEntry> entries;
    const int count = sender == Sender::Card ? layout.versions.size() : layout.positions.size();
    for (int index = 0; index < count; ++index) {
        const QRect rect =
            index < layout.positions.size() ? layout.cellRect(layout.positions[index]) : QRect();
        entries.append({quint32(index), quint32(rect.x()), quint32(rect.y()), quint32(rect.width()),
                        quint32(rect.height())});
        if (sender == Sender::Card)
            entries.last().append(layout.versions[index]);
    }
    return entries;
}

bool applyRectEntries(RecvCardLayout& layout, const QList<RectEntry>& entries, Sender sender)
{
    layout.columnWidths = QVector<int>(layout.columns).toList();
    layout.rowHeights = QVector<int>(layout.rows).toList();
    layout.maxWidth = layout.maxHeight = 0;
    if (sender == Sender::Card)
        layout.versions.clear();

    for (const RectEntry& entry : entries) {
        if (entry.size() != (sender == Sender::Card ? RectVersion + 1 : RectVersion))
            continue;
        if (sender == Sender::Card)
            layout.versions.append(entry[RectVersion]);
        if (entry[RectIndex] >= quint32(layout.positions.size()))
            continue; // Detected, but not yet given a place.

        const QPoint cell = unpackCell(layout.positions[int(entry[RectIndex])]);
        if (cell.x() >= layout.columns || cell.y() >= layout.rows
            || entry[RectWidth] > quint32(MaxRkScreenSize.width())
            || entry[RectHeight] > quint32(MaxRkScreenSize.height()))
            return false;
        layout.columnWidths[cell.x()] = int(entry[RectWidth]);
        layout.rowHeights[cell.y()] = int(entry[RectHeight]);
        layout.maxWidth = std::max(layout.maxWidth, int(entry[RectWidth]));
        layout.maxHeight = std::max(layout.maxHeight, int(entry[RectHeight]));
    }
    return true;
}

void layOutRecvCards(JsonFields& fields, RecvCardLayout& layout, Sender sender)
{
    layOutRecvCardGrid(fields, layout);
    if (sender == Sender::Card)
        fields.field("RecvCardType", layout.cardType);

    QList<RectEntry> entries = fields.isReading() ? QList<RectEntry>() : rectEntries(layout, sender);
    fields.field(RectsKey, entries);
    if (fields.isReading() && fields.object().contains(RectsKey)
        && !applyRectEntries(layout, entries, sender))
        fields.addFault(RectsKey);
}

void layOutModule(JsonFields& fields, ModuleConfig& module, Sender sender)
{
    bool hasFewColors = module.color != 3;
    fields.field(ScreenTypeKey, hasFewColors);
    fields.field("ModuleWidth", module.moduleWidth);
    fields.field("ModuleHeight", module.moduleHeight);
    fields.field("CellScanRow", module.lineCount);
    fields.field("Scan", module.scan);
    fields.field("ScanType", module.specialScan);
    fields.field("ChipModel", module.chipType);
    fields.field("Decoder138", module.own138);
    fields.field("DataPolarity", module.dataPolar);
    fields.field("OEPolarity", module.oePolar);
    fields.group("ColorChannel", [&](JsonFields& channels) {
        char name = 'A';
        for (quint8& color : module.colorChannel)
            channels.field(QChar(name++), color);
    });
    fields.field("EmptyPoints", module.nullPointCount);
    if (fields.isReading() || sender == Sender::Program)
        fields.field(LocusKey, module.pointLocus);
    if (!fields.isReading())
        return;

    if (fields.object().contains(ScreenTypeKey)) {
        const auto& channels = module.colorChannel;
        const bool hasGreen = std::find(channels.begin(), channels.end(), GreenChannel) != channels.end();
        module.color = !hasFewColors ? 3 : hasGreen ? 2 : 1;
    }
    if (!module.isLocusSound()) {
        // Without a table of its own, a module of another size must not inherit the old one.
        if (fields.object().contains(LocusKey))
            fields.addFault(LocusKey);
        module.pointLocus.clear();
    }
}

void layOutItems(JsonFields& fields, CardConfig& config, int items, Sender sender)
{
    if (items & FpgaScreenRect)
        layOutScreenRect(fields, config.panel);
    if (items & FpgaLayout)
        layOutRecvCards(fields, config.recvCards, sender);
    if (items & FpgaModule)
        layOutModule(fields, config.module, sender);
    if (items & FpgaBasic)
        layOutFpgaBasic(fields, config.fpga);
    if (items & FpgaAdvanced)
        layOutFpgaAdvanced(fields, config.fpga);
}

} // namespace

QJsonObject buildFpgaObject(CardConfig config, int items, Sender sender)
{
    JsonFields fields;
    layOutItems(fields, config, items, sender);
    return fields.object();
}

QByteArray wrapFpgaParam(const QJsonObject& object, Sender sender)
{
    return QJsonDocument(QJsonObject{{RootKey, object}})
        .toJson(sender == Sender::Card ? QJsonDocument::Compact : QJsonDocument::Indented);
}

std::optional<QJsonObject> unwrapFpgaParam(const QByteArray& text)
{
    const QJsonValue object = QJsonDocument::fromJson(text).object().value(RootKey);
    if (object.isObject())
        return object.toObject();
    libLog(LogError, "ERROR: the text is no FPGAParam document");
    return std::nullopt;
}

bool parseFpgaJson(CardConfig& config, const QByteArray& text, Sender sender)
{
    const std::optional<QJsonObject> object = unwrapFpgaParam(text);
    if (!object)
        return false;

    CardConfig read = config;
    JsonFields fields(*object);
    layOutItems(fields, read, FpgaAllItems, sender);
    if (!fields.faults().isEmpty()) {
        libLog(LogError, "ERROR: FPGAParam has malformed values: " + fields.faults().join(", "));
        return false;
    }
    // The program sends these cards no colour type of the panel: they have the colours of their module.
    if (sender == Sender::Program && object->contains(ScreenTypeKey))
        read.panel.colorType = read.module.color;
    config = read;
    return true;
}
