// The strips that run round the whole screen, and the samples of the dotted lines round windows.

#include "assets/library/Canvas.h"
#include "assets/library/Library.h"
#include "model/BorderPatterns.h"

#include <QHash>

namespace {

/// A picture with one letter for each pixel; the first row lies at the screen's edge.
QList<QImage> strip(const QStringList& rows)
{
    static const QHash<QChar, QRgb> inks = {{'R', Red},  {'O', Orange}, {'Y', Yellow},  {'G', Green},
                                            {'C', Cyan}, {'B', Blue},   {'M', Magenta}, {'W', White}};
    const QSize size(rows.first().size(), rows.size());
    return shade(size, 1, [&](double u, double v, double) {
        return inks.value(rows[int(v * size.height())][int(u * size.width())], Black);
    });
}

/// A small window with the pattern round it, enlarged to be seen in a list.
QImage windowSample(quint32 pattern)
{
    constexpr QSize Size(40, 10); // three rounds of the pattern
    constexpr int Zoom = 2;
    QImage sample(Size, QImage::Format_RGB32);
    sample.fill(Black);

    QPoint at;
    int dot = 0;
    for (const QPoint& step : {QPoint(1, 0), QPoint(0, 1), QPoint(-1, 0), QPoint(0, -1)}) {
        for (; sample.rect().contains(at + step); at += step, ++dot)
            sample.setPixel(at, pattern >> dot % 32 & 1 ? Red : Black);
    }
    return sample.scaled(Size * Zoom);
}

} // namespace

Pictures windowBorders()
{
    // The file's number is the window's border type, in which 0 stands for a random one.
    Pictures pictures;
    for (quint32 pattern : BorderPatterns) {
        const QString type = QString::number(pictures.size() + 1);
        pictures.push_back(
            {type + ".bmp", "Border " + type, "边框 " + type, "邊框 " + type, {windowSample(pattern)}});
    }
    return pictures;
}

Pictures programBorders()
{
    // clang-format off
    return {
        {"dashes.png", "Dashes", "虚线", "虛線", strip({
            "RRRR....RRRR...."})},
        {"dots.png", "Colour dots", "彩点", "彩點", strip({
            "RR..YY..GG..MM.."})},
        {"comet.png", "Comet", "流星", "流星", strip({
            "R..R.RRROOYYW..."})},
        {"bulbs.png", "Bulbs", "灯泡", "燈泡", strip({
            "YY..RR..YY..RR..",
            "YY..RR..YY..RR.."})},
        {"rainbow.png", "Rainbow", "彩虹", "彩虹", strip({
            "RROOYYGGCCBBBMMM",
            "RROOYYGGCCBBBMMM"})},
        {"traffic.png", "Red and green", "红绿", "紅綠", strip({
            "RRRRRR..GGGGGG..",
            "RRRRRR..GGGGGG.."})},
        {"checker.png", "Chequered", "方格", "方格", strip({
            "WW..WW..WW..WW..",
            "..WW..WW..WW..WW"})},
        {"arrows.png", "Arrows", "箭头", "箭頭", strip({
            "RRRR....YYYY....",
            ".RRRR....YYYY...",
            "RRRR....YYYY...."})},
        {"hazard.png", "Hazard", "警示条", "警示條", strip({
            "..YYYY....YYYY..",
            ".YYYY....YYYY...",
            "YYYY....YYYY...."})},
        {"chain.png", "Chain", "链条", "鏈條", strip({
            ".YYYY....YYYY...",
            "Y....YRRY....YRR",
            ".YYYY....YYYY..."})},
        {"sparks.png", "Sparks", "星光", "星光", strip({
            ".Y.......M......",
            "YWY..C..MWM..C..",
            ".Y.......M......"})},
        {"waves.png", "Waves", "波浪", "波浪", strip({
            ".WWW.....WWW....",
            "WCCCW...WCCCW...",
            "BBBBBWWWBBBBBWWW"})},
        {"bunting.png", "Bunting", "彩旗", "彩旗", strip({
            "RRRRRRR.YYYYYYY.",
            ".RRRRR...YYYYY..",
            "..RRR.....YYY...",
            "...R.......Y...."})},
        {"marquee.png", "Marquee", "跑马灯", "跑馬燈", strip({
            ".YY......RR.....",
            "YWWY.OO.RYYR.OO.",
            "YWWY.OO.RYYR.OO.",
            ".YY......RR....."})},
        {"meander.png", "Meander", "回纹", "回紋", strip({
            "YYYYYYY.YYYYYYY.",
            "Y.....Y.Y.....Y.",
            "Y.RRRRY.Y.RRRRY.",
            "Y.R.....Y.R.....",
            "Y.RRRRRRY.RRRRRR"})},
        {"hearts.png", "Hearts", "爱心", "愛心", strip({
            ".RR.RR...MM.MM..",
            "RRRRRRR.MMMMMMM.",
            ".RRRRR...MMMMM..",
            "..RRR.....MMM...",
            "...R.......M...."})},
        {"diamonds.png", "Diamonds", "菱形", "菱形", strip({
            "..R.......Y.....",
            ".RYR.....YRY....",
            "RYWYR.G.YRWRY.G.",
            ".RYR.....YRY....",
            "..R.......Y....."})},
        {"flowers.png", "Flowers", "花朵", "花朵", strip({
            ".MM.MM...RR.RR..",
            ".MMYMM...RRYRR..",
            "G.YYY.GGG.YYY.GG",
            ".MMYMM...RRYRR..",
            ".MM.MM...RR.RR.."})},
    };
    // clang-format on
}
