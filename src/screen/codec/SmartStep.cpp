#include "screen/codec/SmartStep.h"

#include "model/Xml.h"
#include "screen/codec/BlockFields.h"
#include "screen/codec/FpgaJson.h"
#include "screen/codec/JsonFields.h"
#include "screen/codec/SmartModuleBlock.h"
#include "screen/codec/XmlFields.h"

#include <QMap>

namespace {

constexpr char XmlRootTag[] = "smart_set_param";
constexpr int LastXmlStep = 15;
constexpr int MissingXmlStep = 14;
constexpr int LastJsonStep = 36;
constexpr int PointsStep = 31;
constexpr char PointsKey[] = "PointLocusNew";
constexpr char ScreenTypeKey[] = "ScreenType";
constexpr int Absent = std::numeric_limits<int>::min();

struct StepValue
{
    const char* name;
    ModuleRecord::Offset offset = {};
};

struct Step
{
    QVector<StepValue> values;
    /// The element or object that holds the values, where they do not stand at the top.
    const char* group = nullptr;
};

const QMap<int, Step>& xmlSteps()
{
    using namespace ModuleRecord;
    static const Step BaseInfo{{{"panel_type", Color},
                                {"module_wide", Width},
                                {"module_own138", Own138},
                                {"null_point_cnt", NullPointCount},
                                {"null_point_num", NullPointNum},
                                {"modulephyheight", PhyHeight}},
                               "base_info"};
    const auto single = [](const char* name, Offset offset) { return Step{{StepValue{name, offset}}}; };
    static const QMap<int, Step> steps{
        {2, BaseInfo},
        {3, single("data_polar", DataPolar)},
        {4, single("data_polar", DataPolar)},
        {5, single("oe_polar", OePolar)},
        {6, single("oe_polar", OePolar)},
        {7, single("rgb_sequ", RgbSequence)},
        {8, single("rgb_sequ", RgbSequence)},
        {10, single("module_high", Height)},
        {12, single("line_cnt", LineCount)},
        {13, single("draw_dot_step", DrawDotStep)},
    };
    return steps;
}

const QMap<int, Step>& jsonSteps()
{
    const auto keys = [](std::initializer_list<const char*> names, const char* group = nullptr) {
        Step step{{}, group};
        for (const char* name : names)
            step.values.append({name});
        return step;
    };
    static const QMap<int, Step> steps{
        {2, keys({ScreenTypeKey, "ModuleWidth"})},
        {3, keys({ScreenTypeKey, "ModuleWidth", "ChipModel", "Decoder138", "ScanType"})},
        {8, keys({"DataPolarity"})},
        {13, keys({"OEPolarity"})},
        {20, keys({"A", "B", "C", "D"}, "ColorChannel")},
        {23, keys({"ModuleHeight"})},
        {26, keys({"CellScanRow"})},
        {29, keys({"EmptyPoint"})},
        {32, keys({"PointCnt"})},
    };
    return steps;
}

std::optional<Step> findStep(SmartStepForm form, int step)
{
    if (form == SmartStepForm::Json)
        return step >= 0 && step <= LastJsonStep ? std::optional(jsonSteps().value(step)) : std::nullopt;
    const bool exists = step >= 1 && step <= LastXmlStep && step != MissingXmlStep;
    return exists ? std::optional(xmlSteps().value(step)) : std::nullopt;
}

bool isPointsStep(SmartStepForm form, int step)
{
    return form == SmartStepForm::Json && step == PointsStep;
}

bool startsWithScreenType(const Step& step)
{
    return qstrcmp(step.values.first().name, ScreenTypeKey) == 0;
}

template <typename Fields>
void layOutNamed(Fields& fields, const Step& step, QVector<int>& values)
{
    const auto layOutValues = [&](Fields& holder) {
        for (int index = 0; index < step.values.size(); ++index)
            holder.field(step.values[index].name, values[index]);
    };
    if (step.group)
        fields.group(step.group, layOutValues);
    else
        layOutValues(fields);
}

void layOutRecord(BlockFields& fields, const Step& step, QVector<int>& values)
{
    for (int index = 0; index < step.values.size(); ++index) {
        const ModuleRecord::Offset offset = step.values[index].offset;
        if (offset == ModuleRecord::DrawDotStep)
            fields.u16(offset, values[index]);
        else
            fields.u8(offset, values[index]);
    }
}

QByteArray writeValues(SmartStepForm form, const Step& step, QVector<int> values)
{
    if (form == SmartStepForm::Record) {
        BlockFields fields(ModuleRecord::Size);
        layOutRecord(fields, step, values);
        return fields.block();
    }
    if (form == SmartStepForm::Xml) {
        const QDomDocument document = xmlCreateDocument(XmlRootTag);
        XmlFields fields(document.documentElement(), XmlFields::Writing);
        layOutNamed(fields, step, values);
        return document.toByteArray();
    }
    if (startsWithScreenType(step))
        values.first() = values.first() != 3;
    JsonFields fields;
    layOutNamed(fields, step, values);
    return wrapFpgaParam(fields.object());
}

/// A value that the payload lacks, or garbles, comes back as Absent.
QVector<int> readValues(SmartStepForm form, const Step& step, const QByteArray& payload)
{
    QVector<int> values(step.values.size(), Absent);
    QDomDocument document;
    if (form == SmartStepForm::Record && payload.size() == ModuleRecord::Size) {
        BlockFields fields(payload);
        layOutRecord(fields, step, values);
    } else if (form == SmartStepForm::Xml && xmlLoadData(document, payload, XmlRootTag)) {
        XmlFields fields(document.documentElement(), XmlFields::Reading);
        layOutNamed(fields, step, values);
    } else if (form == SmartStepForm::Json) {
        JsonFields fields(unwrapFpgaParam(payload).value_or(QJsonObject()));
        layOutNamed(fields, step, values);
        if (startsWithScreenType(step) && values.first() == 0)
            values.first() = 3;
    }
    return values;
}

} // namespace

SmartStepForm smartStepFormOf(const CardType& card)
{
    if (card.isRzSeries())
        return SmartStepForm::Record;
    return card.usesSmartSetXml() ? SmartStepForm::Xml : SmartStepForm::Json;
}

std::optional<QByteArray> buildSmartStep(SmartStepForm form, int step, const QVector<int>& values)
{
    if (isPointsStep(form, step)) {
        JsonFields fields;
        QList<int> points = values.toList();
        fields.field(PointsKey, points);
        return wrapFpgaParam(fields.object());
    }
    const std::optional<Step> layout = findStep(form, step);
    if (!layout || values.size() < layout->values.size())
        return std::nullopt;
    return layout->values.isEmpty() ? QByteArray() : writeValues(form, *layout, values);
}

std::optional<QVector<int>> parseSmartStep(SmartStepForm form, int step, const QByteArray& payload)
{
    if (isPointsStep(form, step)) {
        JsonFields fields(unwrapFpgaParam(payload).value_or(QJsonObject()));
        QList<int> points;
        fields.field(PointsKey, points);
        const bool isSound = fields.object().contains(PointsKey) && fields.faults().isEmpty();
        return isSound ? std::optional(points.toVector()) : std::nullopt;
    }
    const std::optional<Step> layout = findStep(form, step);
    if (!layout)
        return std::nullopt;
    if (layout->values.isEmpty())
        return payload.isEmpty() ? std::optional(QVector<int>()) : std::nullopt;
    const QVector<int> values = readValues(form, *layout, payload);
    return values.contains(Absent) ? std::nullopt : std::optional(values);
}
