#include "widgets/OptionLists.h"

#include "app/AppSettings.h"
#include "app/BuildSwitches.h"
#include "app/Log.h"
#include "app/Str.h"
#include "props/catalog/FontRegistry.h"
#include "screen/card/ScanTypes.h"
#include "widgets/touch/TouchFontCombo.h"

#include <QComboBox>

namespace {

/// An entry that brings its own translations.
struct Option
{
    const char* english;
    const char* simplified;
    const char* traditional;
};

// In the order of PageAction.
constexpr Option Effects[] = {
    {"Random", "随机", "隨機"},
    {"Direct", "直接显示", "直接顯示"},
    {"Always hold", "永久停留", "永久停留"},
    {"Continuous move left", "连续左移", "連續左移"},
    {"Move left", "向左移", "向左移"},
    {"Continuous move right", "连续右移", "連續右移"},
    {"Move right", "向右移", "向右移"},
    {"Move up", "向上移", "向上移"},
    {"Move down", "向下移", "向下移"},
    {"Wear", "淡入", "淡入"},
    {"Rain", "下雨", "下雨"},
    {"Fountain", "喷泉", "噴泉"},
    {"Flash", "亮灭闪", "亮滅閃"},
    {"Reverse flash", "反白闪", "反白閃"},
    {"Scroll open", "卷轴展开", "卷軸展開"},
    {"Scroll close", "卷轴闭合", "卷軸閉合"},
    {"Left laser", "左镭射", "左鐳射"},
    {"Right laser", "右镭射", "右鐳射"},
    {"Top laser", "上镭射", "上鐳射"},
    {"Bottom laser", "下镭射", "下鐳射"},
    {"Stretching to left", "向左拉伸", "向左拉伸"},
    {"Stretching to right", "向右拉伸", "向右拉伸"},
    {"Stretching to top", "向上拉伸", "向上拉伸"},
    {"Stretching to bottom", "向下拉伸", "向下拉伸"},
    {"From lower left", "左下角飞入", "左下角飛入"},
    {"From upper left", "左上角飞入", "左上角飛入"},
    {"From lower right", "右下角飞入", "右下角飛入"},
    {"From upper right", "右上角飞入", "右上角飛入"},
    {"Cover from left", "从左向右展开", "從左向右展開"},
    {"Cover from right", "从右向左展开", "從右向左展開"},
    {"Cover from top", "从上向下展开", "從上向下展開"},
    {"Cover from bottom", "从下向上展开", "從下向上展開"},
    {"Horizontal open", "水平对开", "水準對開"},
    {"Horizontal close", "水平闭合", "水準閉合"},
    {"Vertical open", "垂直对开", "垂直對開"},
    {"Vertical close", "垂直闭合", "垂直閉合"},
    {"Horizontal shutter", "水平百叶窗", "水準百葉窗"},
    {"Vertical shutter", "垂直百叶窗", "垂直百葉窗"},
    {"Vertical cross move", "上下交叉对进", "上下交叉對進"},
    {"Horizontal cross move", "左右交叉对进", "左右交叉對進"},
    {"Vertical cross open", "上下交叉对展", "上下交叉對展"},
    {"Horizontal cross open", "左右交叉对展", "左右交叉對展"},
    {"Mosaics", "马赛克", "馬賽克"},
    {"Diamond open", "菱形扩散", "菱形擴散"},
    {"Diamond close", "菱形收缩", "菱形收縮"},
    {"Fall", "斜向下移", "斜向下移"},
    {"Tipsy show", "斜向左展", "斜向左展"},
};

constexpr char SecondEffects[] =
    "立即显示|随机|左移|右移|上移|下移|连续左移|连续右移|"
    "连续上移|连续下移|闪烁|向上镭射|向下镭射|水平拉幕|上下拉幕|左右切入|"
    "上下切入|左覆盖|右覆盖|上覆盖|下覆盖|左右对开|上下对开|左右闭合|"
    "上下闭合|菱形展开|左移渐变|右移渐变|上移渐变|下移渐变|向左覆盖渐变|向右覆盖渐变|"
    "左扫渐变|右扫渐变|上扫渐变|下扫渐变|连续左移渐变|连续右移渐变|连续上移渐变|连续下移渐变";

constexpr Option Decoders[] = {
    {"With 138(Normal)", "（正常）有138", "（正常）有138"},
    {"No 138", "无138", "無138"},
};

constexpr Option RgbOrders[] = {
    {"RGB(Normal)", "（正常）RGB", "（正常）RGB"},
    {"GRB", "GRB", "GRB"},
    {"RBG", "RBG", "RBG"},
    {"BGR", "BGR", "BGR"},
    {"GBR", "GBR", "GBR"},
};

constexpr Option Mirrors[] = {
    {"No(Normal)", "（正常）无", "（正常）无"},
    {"8 Bit Mirror", "8位镜像", "8位鏡像"},
    {"16 Bit Mirror", "16位镜像", "16位鏡像"},
};

constexpr Option SpecialMirrors[] = {
    {"No(Normal)", "（正常）无", "正常）無"},
    {"Special Mirror", "特殊镜像", "特殊鏡像"},
};

constexpr int FontSizes[] = {8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 26,  28,  30,
                             32, 34, 36, 38, 40, 44, 48, 52, 56, 60, 64, 72, 80, 88, 96, 104, 112, 128};

void fill(QComboBox* combo, const QStringList& entries)
{
    combo->clear();
    combo->addItems(entries);
}

template <size_t Count>
void fill(QComboBox* combo, const Option (&options)[Count])
{
    const auto text = isLangChs()   ? &Option::simplified
                      : isLangCht() ? &Option::traditional
                                    : &Option::english;
    QStringList entries;
    for (const Option& option : options)
        entries.append(option.*text);
    fill(combo, entries);
}

} // namespace

void fillNumberCombo(QComboBox* combo, int from, int to, const QString& firstLabel, const QString& lastLabel)
{
    combo->clear();
    for (int number = from; number <= to; ++number) {
        QString text = QString::number(number);
        if (number == from && !firstLabel.isEmpty())
            text += QString("(%1)").arg(firstLabel);
        else if (number == to && !lastLabel.isEmpty())
            text += QString("(%1)").arg(lastLabel);
        combo->addItem(text, number);
    }
}

void fillBrightnessCombo(QComboBox* combo)
{
    fillNumberCombo(combo, 0, 15, str::tr("Min"), str::tr("Max"));
}

void fillSpeedCombo(QComboBox* combo, int max)
{
    fillNumberCombo(combo, 0, max, str::tr("Fast"), str::tr("Slow"));
}

void fillOffsetCombo(QComboBox* combo)
{
    fillNumberCombo(combo, -9, 9);
}

void fillFontSizeCombo(QComboBox* combo)
{
    combo->clear();
    for (const int size : FontSizes)
        combo->addItem(QString::number(size));
}

void fillColorTypeCombo(QComboBox* combo)
{
    fill(combo, str::tr("R|RG|RGB").split('|'));
}

void fillSignCombo(QComboBox* combo)
{
    fill(combo, str::tr("-|+").split('|'));
}

void fillEffectCombo(QComboBox* combo, bool second)
{
    if (second)
        fill(combo, QString(SecondEffects).split('|'));
    else
        fill(combo, Effects);
}

void fillDecoderCombo(QComboBox* combo)
{
    fill(combo, Decoders);
}

void fillRgbOrderCombo(QComboBox* combo)
{
    fill(combo, RgbOrders);
}

void fillMirrorCombo(QComboBox* combo)
{
    fill(combo, Mirrors);
}

void fillSpecialMirrorCombo(QComboBox* combo)
{
    fill(combo, SpecialMirrors);
}

void fillScanTypeCombo(QComboBox* combo, const QStringList& names)
{
    const QStringList rows = scanTypeRowTexts(getLang());
    if (rows.size() != names.size()) {
        logFormat(LogError, "ERROR: scan item tags count(%d) != scan item data count(%d).", rows.size(),
                  names.size());
    }

    combo->clear();
    for (int i = 0; i < qMin(rows.size(), names.size()); ++i)
        combo->addItem(rows[i], names[i]);
}

void fillFontCombo(QComboBox* combo, bool all)
{
    if (!isMobile())
        return;

    QStringList names;
    QStringList families;
    const QString ownFamily = combo->parentWidget() ? combo->parentWidget()->font().family() : QString();
    if (!ownFamily.isEmpty()) {
        names.append(ownFamily);
        families.append(ownFamily);
    }
    for (const auto& font : getFontMap()) {
        const QString name = font->getName(getLang());
        const bool isBitmapFont = name.startsWith('[');
        if (font->isDownloaded() && !name.isEmpty() && (all || !isBitmapFont)) {
            names.append(name);
            families.append(font->getFamily());
        }
    }

    fill(combo, names);
    if (auto* fontCombo = qobject_cast<TouchFontCombo*>(combo))
        fontCombo->setFontFamilies(families);
}
