#include "screen/card/ScanTypes.h"

#include <QVector>

namespace {

/// The combo boxes' option lists come in these three languages and in no catalogue.
struct Wording
{
    QString english;
    QString simplified;
    QString traditional;

    const QString& in(const QString& language) const
    {
        return language == "zh_chs" ? simplified : language == "zh_cht" ? traditional : english;
    }

    Wording arg(const QString& value) const
    {
        return {english.arg(value), simplified.arg(value), traditional.arg(value)};
    }

    Wording arg(int value) const { return arg(QString::number(value)); }
};

enum RemarkPlace { AfterNumbers, Alone };

struct ScanType
{
    QString name;
    ScanParams params;
    Wording remark;
    RemarkPlace place = AfterNumbers;
};

constexpr quint8 Up = 0;
constexpr quint8 Down = 1;
constexpr char Separator[] = "-";
constexpr int SeparatorLength = 51;
constexpr int NameColumnWidth = 5;

constexpr ScanParams unfolded(quint8 scan)
{
    return {scan, 32, 1, Up};
}

Wording untranslated(const QString& text)
{
    return {text, text, text};
}

Wording lines(int count, const QString& comma = ",")
{
    const QString chinese = count == 4 ? "四" : "八";
    return {QString("%1scan with %2 lines").arg(comma).arg(count), ",一路数据带" + chinese + "行",
            ",一路數據帶" + chinese + "行"};
}

Wording no138(const QString& partCode = {})
{
    return Wording{".(no 138%1)", "(无138%1)", "(無138%1)"}.arg(partCode);
}

Wording fullColorModule(const QString& description)
{
    return Wording{"Full color %1", "全彩%1", "全彩%1"}.arg(description);
}

Wording special(int number, int softFold, int hardFold)
{
    return Wording{"1/4 Every %1 pixels soft fold. Every %2 pixels turgidly fold.(***Special %3***)",
                   "1/4扫,每%1点小折,每%2点大折(***特殊%3***)", "1/4掃,每%1點小折,每%2點大折(***特殊%3***)"}
        .arg(softFold)
        .arg(hardFold)
        .arg(number);
}

QVector<ScanType> makeScanTypes()
{
    const Wording NoRemark;
    const Wording CommonP10{"(***P10,normal***)", "(***P10,常用***)", "(***P10,常用***)"};
    const Wording CommonP16{".(P16, normal)", "(P16,常用)", "(P16,常用)"};
    const Wording CommonIndoor{",(***common indoor screen***)", "(***常用室内屏***)", "(***常用室內屏***)"};
    const Wording Vehicular{"(common vehicular screen)", "(常用车载屏)", "(常用車載屏)"};

    // The parameter block names a scan type by its row, so rows keep their places.
    return {
        {"0.0", {1, 123, 1, Up}, untranslated("N-P10H2W53(SM16188)"), Alone},
        {"4.1", {4, 8, 4, Down}, CommonP10},
        {"16.0", unfolded(16), CommonIndoor},
        {Separator, {}, NoRemark},
        {"16.1", {16, 8, 2, Down}, NoRemark},
        {"8.0", unfolded(8), lines(8)},
        {"8.1", {8, 8, 2, Down}, Vehicular},
        {"8.2", {8, 8, 2, Up}, NoRemark},
        {"8.3", {8, 16, 2, Down}, NoRemark},
        {"8.4", {8, 16, 2, Up}, NoRemark},
        {"8.7", {8, 4, 2, Down}, NoRemark},
        {"6.1", {6, 8, 2, Down}, fullColorModule("P13.33-6A,HUB74,24x12"), Alone},
        {"3.1", {3, 8, 2, Down}, fullColorModule("P13.33-3A,HUB08,24x12"), Alone},
        {"3.2", {3, 8, 2, Up}, fullColorModule("P13.33-3B,HUB75,24x12"), Alone},
        {"3.3", {3, 4, 2, Down}, fullColorModule("P13.33-3C,HUB75,24x12"), Alone},
        {"3.5", {3, 8, 4, Down}, fullColorModule("P13.33-3E,HUB74,24x12"), Alone},
        {"5.1", {5, 4, 2, Down}, fullColorModule("P16-5A,HUB75,20x10"), Alone},
        {"4.0", unfolded(4), lines(4)},
        {"4.1", {4, 8, 4, Down}, CommonP10},
        {"4.1B", {4, 4, 4, Down}, NoRemark},
        {"4.2", {4, 8, 4, Up}, NoRemark},
        {"4.3", {4, 8, 2, Down}, CommonP16},
        {"4.4", {4, 8, 2, Up}, NoRemark},
        {"4.5", {4, 16, 4, Down}, NoRemark},
        {"4.6", {4, 16, 4, Up}, NoRemark},
        {"4.7", {4, 16, 2, Down}, NoRemark},
        {"4.8", {4, 16, 2, Up}, NoRemark},
        {"4.3A", {4, 8, 2, Down}, no138(",P16-4A")},
        {"4.4A", {4, 8, 2, Up}, no138(",P16-4B")},
        {"4.5A", {4, 16, 4, Down}, no138()},
        {"4.6A", {4, 16, 4, Up}, no138()},
        {"4.7A", {4, 16, 2, Down}, no138()},
        {"4.8A", {4, 16, 2, Up}, no138()},
        {"4.9", {4, 124, 4, Down}, special(1, 8, 16), Alone},
        {"4.10", {4, 125, 4, Down}, special(2, 4, 8), Alone},
        {"4.11", {4, 126, 4, Down}, special(3, 4, 16), Alone},
        {"4.12", {4, 127, 4, Down}, special(4, 16, 32), Alone},
        {"2.1", {2, 8, 4, Down}, NoRemark},
        {"2.2", {2, 8, 4, Up}, NoRemark},
        {"2.3", {2, 8, 2, Down}, NoRemark},
        {"2.4", {2, 8, 2, Up}, NoRemark},
        {"2.5", {2, 8, 8, Down}, NoRemark},
        {"2.6", {2, 8, 8, Up}, NoRemark},
        {"2.7", {2, 4, 4, Down}, NoRemark},
        {"2.8", {2, 4, 4, Up}, NoRemark},
        {"2.9", {2, 4, 2, Down}, NoRemark},
        {"2.10", {2, 4, 2, Up}, NoRemark},
        {"2.11", {2, 16, 4, Down}, NoRemark},
        {"2.12", {2, 16, 4, Up}, NoRemark},
        {"1.1", {1, 8, 8, Down}, lines(8, ", ")},
        {"1.2", {1, 8, 8, Up}, NoRemark},
        {"1.3", {1, 4, 8, Down}, NoRemark},
        {"1.4", {1, 4, 8, Up}, NoRemark},
        {"1.5", {1, 8, 4, Down}, NoRemark},
        {"1.6", {1, 8, 4, Up}, NoRemark},
        {"1.7", {1, 4, 4, Down}, NoRemark},
        {"1.8", {1, 4, 4, Up}, NoRemark},
        {"1.9", {1, 8, 2, Down}, NoRemark},
        {"1.10", {1, 8, 2, Up}, NoRemark},
        {"1.11", {1, 16, 8, Down}, NoRemark},
        {"1.12", {1, 16, 8, Up}, NoRemark},
        {"1.13", {1, 8, 16, Down}, NoRemark},
        {"1.14", {1, 8, 16, Up}, NoRemark},
        {"1.15", unfolded(1), NoRemark},
    };
}

const QVector<ScanType>& scanTypes()
{
    static const QVector<ScanType> types = makeScanTypes();
    return types;
}

Wording scanWording(const ScanParams& params)
{
    if (params.scan == 1)
        return {"Static ", "静态,", "靜態,"};
    return Wording{"1/%1 ", "1/%1扫,", "1/%1掃,"}.arg(params.scan);
}

Wording foldWording(const ScanParams& params)
{
    const int folds = params.fold - 1;
    if (folds == 0)
        return {"Not fold", "不打折", "不打折"};
    Wording wording =
        params.foldMode == Down
            ? Wording{"Every %1 pixels down fold %2 time", "每%1点向下折%2次", "每%1點向下折%2次"}
            : Wording{"Every %1 pixels up fold %2 time", "每%1点向上折%2次", "每%1點向上折%2次"};
    if (folds > 1)
        wording.english += 's';
    return wording.arg(params.bit).arg(folds);
}

QString rowText(const ScanType& type, const QString& language)
{
    if (type.name == Separator)
        return QString(SeparatorLength, '-');
    QString text = type.name.leftJustified(NameColumnWidth);
    if (type.place == AfterNumbers)
        text += scanWording(type.params).in(language) + foldWording(type.params).in(language);
    return text + type.remark.in(language);
}

} // namespace

QStringList scanTypeNames()
{
    QStringList names;
    for (const ScanType& type : scanTypes())
        names.append(type.name);
    return names;
}

QStringList scanTypeRowTexts(const QString& language)
{
    QStringList texts;
    for (const ScanType& type : scanTypes())
        texts.append(rowText(type, language));
    return texts;
}

std::optional<ScanParams> scanParamsOf(const QString& name)
{
    for (const ScanType& type : scanTypes()) {
        if (type.name == name && name != Separator)
            return type.params;
    }
    return std::nullopt;
}
