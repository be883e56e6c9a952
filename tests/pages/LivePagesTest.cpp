#include "model/ByteList.h"
#include "model/Xml.h"
#include "pages/font/Fonts.h"
#include "pages/live/DateStyles.h"
#include "pages/live/LedClockPage.h"
#include "pages/live/LedCountPage.h"
#include "pages/live/LedDatePage.h"
#include "pages/live/LedRamCounterPage.h"
#include "pages/live/LedRamStopwatchPage.h"
#include "pages/live/LedTemperPage.h"
#include "pages/live/TextCanvas.h"
#include "support/Printers.h"
#include "support/TestTree.h"

#include <QRegularExpression>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

constexpr QRgb Red = 0xffff0000;
constexpr QRgb Green = 0xff00ff00;
constexpr QRgb Blue = 0xff0000ff;

const QDateTime Now({2024, 2, 29}, {13, 0, 5});

// Every field of each class, away from its default and in the order in which it is saved.
const QString FixedTextXml =
    "<fixedtext><fontname>Arial</fontname><fontsize>9</fontsize><color>00ff00</color><text>Gate</text>";
const QString FontXml = "<customfont><fontname>Serif</fontname><pointsize>18</pointsize><weight>75</weight>"
                        "<italic>1</italic></customfont>";
const QString CounterXml =
    "<index>3</index><num><enable>1</enable><target>123456</target><minwidth>9</minwidth>"
    "<fontsize>5</fontsize><color>00ff00</color></num>"
    + FixedTextXml + "</fixedtext>" + FontXml;
const QString StopwatchXml =
    "<index>8</index><target>70000</target><enable>1</enable><format>2</format><type>0</type>"
    "<fmt><fontsize>1</fontsize><color>00ff00</color>"
    + FontXml + "</fmt><millisec><enable>1</enable><fontsize>3</fontsize><color>0000ff</color>" + FontXml
    + "</millisec>" + FixedTextXml + "</fixedtext>";
const QString CountXml =
    "<target>1709211605</target><fontsize>3</fontsize><type>1</type><format>1</format>"
    "<day><enable>0</enable><txtcolor>00ff00</txtcolor><numcolor>0000ff</numcolor></day>"
    "<hour><enable>1</enable><txtcolor>ffff00</txtcolor><numcolor>000000</numcolor></hour>"
    "<minute><enable>0</enable><txtcolor>102030</txtcolor><numcolor>ffffff</numcolor></minute>"
    "<second><enable>1</enable><txtcolor>0000ff</txtcolor><numcolor>00ff00</numcolor></second>"
    + FixedTextXml + "</fixedtext>" + FontXml;
const QString TemperXml =
    "<sensor>1</sensor><singleline>1</singleline><unit>1</unit><symbolplus>0</symbolplus><zeroahead>0</"
    "zeroahead>"
    "<numsize>1</numsize><textsize>9</textsize><textfont>宋体</textfont>"
    "<temperature><enable>1</enable><fixedtext>T</fixedtext><symbol>F</symbol><txtcolor>0000ff</txtcolor>"
    "<numcolor>00ff00</numcolor><add>1.5</add></temperature>"
    "<humidity><enable>1</enable><fixedtext>H</fixedtext><symbol>%</symbol><txtcolor>00ff00</txtcolor>"
    "<numcolor>0000ff</numcolor><add>-7</add></humidity>"
    + FontXml;
const QString DateXml = "<singleline>0</singleline><sequence>1</sequence><fontsize>1</fontsize><realsize>4</"
                        "realsize><addmin>-90</addmin>"
                        "<day><enable>1</enable><format>11</format><color>00ff00</color></day>"
                        "<week><enable>0</enable><format>6</format><color>0000ff</color></week>"
                        "<time><enable>1</enable><format>7</format><color>ffff00</color></time>"
                        + FontXml;
const QString ClockXml = "<hourpoint><size>4</size><color>00ff00</color><type>2</type></hourpoint>"
                         "<minutepoint><size>2</size><color>0000ff</color><type>1</type></minutepoint>"
                         "<size>5,4,0</size><color>00ff00,0000ff,ffffff</color><addmin>-90</addmin>"
                         + FixedTextXml + "<enable>1</enable><pos>-3,4</pos></fixedtext>";

template <typename Page>
std::unique_ptr<LedPage> create()
{
    return std::make_unique<Page>();
}

struct PageCase
{
    std::unique_ptr<LedPage> (*create)();
    QString fields;
    // On a 128 by 64 screen with the channel order "GRB".
    const char* headerFromType;
    const char* attributes; ///< without the zeros at the end
    const char* playlist;
};

const PageCase Cases[] = {
    {create<LedRamAlbumPage>, "<index>0</index>", "35 ff 0000000000000000000000", "", "index=0"},
    {create<LedRamCustomPage>, "<index>8</index>", "34 07 0000000000000000000000", "", "index=8"},
    {create<LedRamCounterPage>, CounterXml, "33 02 05 80 18 5634 09 12 01 000000", "ff0000",
     "index=3 target=1193046 negativeenable=1 numwidth=9 font=5 color=00ff00 top=24"},
    {create<LedRamStopwatchPage>, StopwatchXml, "32 07 31 4c 2b ffff 0000 01 0000 04",
     "ff0000 000000 000000 0000ff",
     "index=8 target=70000 autoenable=1 format=2 type=0 font=1 color=00ff00 millisecenable=1 millisecfont=3 "
     "milliseccolor=0000ff"},
    {create<LedCountPage>, CountXml, "0d 00 03 9a 17 d57fe065 41 03 70 14",
     "ff0000 0000ff ffff00 000000 201030 ffffff 0000ff ff0000",
     "target=65e07fd5 font=3 type=1 format=1 top=23 itemenable=0,1,0,1 textcolor=0000ff,000000,ffffff,00ff00 "
     "numcolor=00ff00,ffff00,102030,0000ff"},
    {create<LedTemperPage>, TemperXml, "0c 01 1b 2b00 4900 0d 0d 81 84 e1 01", "ff0000 0000ff",
     "sensor=1 tmpenable=1 tmpcolor=00ff00 tmppos=43,26 tmpcorrectval=11 humenable=1 humcolor=0000ff "
     "humpos=73,26 "
     "humcorrectval=1 font=1 unit=1 symbolplus=0 zeroahead=0"},
    {create<LedDatePage>, DateXml, "0b 00 01 45 00 a6ffffff 01 04 03 00", "ff0000 0000ff ffff00",
     "addmin=-90 font=1 singleline=0 sequence=1 top=20 lineheight=12 gap=6 itemenable=1,0,1 "
     "color=00ff00,0000ff,ffff00 datefields=340 timefields=2695 words=Pazartesi|Salı|Çarşamba|Perşembe|Cuma|"
     "Cumartesi|Pazar|Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec|AM|PM| |, |||:| ||"},
    {create<LedClockPage>, ClockXml, "0a 00 05 04 00 a6ffffff 01 04 07 00", "ff0000 0000ff ffffff",
     "addmin=-90 center=63,31 length=15,22,24 size=5,4,0 color=00ff00,0000ff,ffffff"},
};

QString ownFieldsOf(const ILedObj& page)
{
    static const QRegularExpression indentation(R"(\n\s*)");
    return toXmlText(page).remove(indentation).section("</stroke>", 1).remove("</object>");
}

void loadFields(ILedObj& page, const QString& fields)
{
    loadXmlText(page, "<page>" + fields + "</page>");
}

QByteArray headerOf(const LedPage& page)
{
    ByteList list;
    page.writePageHeader(list, true);
    return list.bytes();
}

QString playlistOf(const LedPage& page)
{
    const QDomDocument document = xmlCreateDocument("page");
    QDomElement root = document.documentElement();
    page.savePlaylistParams(root);
    QStringList texts;
    for (const QDomElement& child : xmlChildElements(root))
        texts << child.tagName() + '=' + child.text();
    return texts.join(' ');
}

QImage shown(LedPage& page)
{
    page.prepare(true, true);
    return page.getFrame(0);
}

QRect boundsOf(const QImage& frame, QRgb color)
{
    QRect bounds;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            bounds |= frame.pixel(x, y) == color ? QRect(x, y, 1, 1) : QRect();
    }
    return bounds;
}

/// A frame with nothing but that text, centred, in the card's middle size.
QImage frameSaying(const LedPage& page, const QString& text)
{
    QImage blank(page.getSize(), QImage::Format_ARGB32);
    blank.fill(0);
    TextCanvas canvas(blank);
    const QFont font = CardFont().toFont();
    const QSize size = measureText(font, text);
    canvas.draw({canvas.centeredX(size.width()), canvas.centeredY(size.height())}, font, Red, text);
    return canvas.frame();
}

/// What a card does with a page's glyphs and record.
struct ExtraData
{
    ByteList glyphs;
    ByteList table;
    ByteList records;

    int field(int offset) const { return qFromLittleEndian<quint16>(records.data() + offset); }

    QSize glyphSize(int index) const
    {
        const uchar* entry = table.data() + 8 * index;
        return {qFromLittleEndian<quint16>(entry + 4), qFromLittleEndian<quint16>(entry + 6)};
    }

    /// For three channels of one bit each.
    void drawGlyph(QImage& frame, QPoint at, int index, QRgb color) const
    {
        const QSize size = glyphSize(index);
        const int pixels = size.width() * size.height();
        const uchar* litPlane =
            glyphs.data() + qFromLittleEndian<quint32>(table.data() + 8 * index) + (pixels * 3 + 31) / 32 * 4;
        for (int i = 0; i < pixels; ++i) {
            if (qFromLittleEndian<quint32>(litPlane + i * 3 / 32 * 4) >> (31 - i * 3 % 32) & 1)
                frame.setPixel(at + QPoint(i % size.width(), i / size.width()), color);
        }
    }
};

class LivePages : public testing::Test
{
protected:
    LivePages()
    {
        freezeWallClock(Now);
        m_tree.screen.grayScale = 1;
    }
    ~LivePages() override { freezeWallClock({}); }

    TestTree m_tree{{192, 32}};
};

TEST_F(LivePages, KeepEveryFieldThroughLoadSaveAndClone)
{
    for (const PageCase& c : Cases) {
        const auto page = c.create();
        EXPECT_FALSE(page->prepare(true, false)) << "without a screen";
        loadFields(*page, c.fields);
        EXPECT_EQ(ownFieldsOf(*page), c.fields);
        EXPECT_EQ(ownFieldsOf(*page->clone()), c.fields);
    }
}

TEST_F(LivePages, TellTheCardAllTheirSettings)
{
    for (const PageCase& c : Cases) {
        TestTree tree({128, 64}, 3, RjvCard);
        tree.screen.rgbSequence = "GRB";
        LedPage& page = *tree.window.appendChild(c.create());
        loadFields(page, c.fields);
        ASSERT_TRUE(page.prepare(false, false));

        const QByteArray header = headerOf(page);
        EXPECT_EQ(header.mid(7, 13).toHex(), QByteArray(c.headerFromType).replace(' ', ""));
        EXPECT_EQ(header.mid(20), QByteArray::fromHex(c.attributes).leftJustified(24, '\0')) << c.playlist;
        EXPECT_EQ(playlistOf(page), QString(c.playlist));
    }
}

TEST_F(LivePages, LeaveTheValueToTheCardAndTheBackgroundSeeThrough)
{
    for (const int colorType : {1, 2, 3}) {
        for (const PageCase& c : Cases) {
            TestTree tree({96, 32}, colorType);
            LedPage& page = *tree.window.appendChild(c.create());
            page.setBgColor(Green);
            page.prepare(true, false);
            const QImage display = page.getFrame(0);
            EXPECT_EQ(display.size(), QSize(96, 32));
            EXPECT_EQ(display.pixel(0, 31), Green & RGB_MASK) << page.getName();
            EXPECT_FALSE(page.isSendable());

            EXPECT_TRUE(page.prepare(false, false) && page.isSendable());
            EXPECT_EQ(page.getFrameCount(), 1);
            EXPECT_NE(page.getFrame(0), display) << page.getName();
        }
    }
}

TEST_F(LivePages, SurviveAbsurdNumbersInAFile)
{
    static const QRegularExpression numbers(R"((?<=[>,])-?\d{1,2}(?=[<,]))");
    for (const char* number : {"-1", "-2147483648", "2147483647"}) {
        for (const PageCase& c : Cases) {
            TestTree tree({1, 1}, 3, RzCard);
            LedPage& page = *tree.window.appendChild(c.create());
            loadFields(page, QString(c.fields).replace(numbers, number));
            page.prepare(true, false);
            EXPECT_TRUE(page.prepare(false, false));
            EXPECT_EQ(headerOf(page).size(), 64);
            const auto* withFont = dynamic_cast<const WithCardFont*>(&page);
            EXPECT_TRUE(!withFont || withFont->getFontSize() >= 0);
        }
    }
}

TEST_F(LivePages, FollowTheClockWithTheirLag)
{
    auto& clock = m_tree.addPage<LedClockPage>();
    auto& date = m_tree.addPage<LedDatePage>();
    auto& count = m_tree.addPage<LedCountPage>();
    const QImage before[] = {shown(clock), shown(date), shown(count)};

    freezeWallClock(Now.addSecs(90 * 60));
    EXPECT_NE(shown(clock), before[0]);
    EXPECT_NE(shown(date), before[1]);
    EXPECT_NE(shown(count), before[2]);

    clock.setAddMinutes(-90);
    date.setAddMinutes(-90);
    EXPECT_EQ(shown(clock), before[0]);
    EXPECT_EQ(shown(date), before[1]);
}

TEST_F(LivePages, CountDownSpellsTheTimeLeft)
{
    const struct
    {
        int format;
        CountType type;
        bool days;
        int secondsAhead;
        const char* text; ///< null for the error
    } cases[] = {
        {0, CountDown, true, 2 * 86400 + 3 * 3600 + 61, "2天3时1分1秒"},
        {1, CountDown, false, 2 * 86400 + 3 * 3600, "51時0分0秒"},
        {2, CountDown, true, 5 * 3600 + 189, "05:03:09"},
        {2, CountDown, true, 100 * 3600, "99:59:59"},
        {3, CountUp, false, -1, "0 H 0 M 1 S "},
        {0, CountDown, true, 0, "0天0时0分0秒"},
        {0, CountDown, true, -1, nullptr},
        {0, CountUp, true, 0, nullptr},
    };
    for (const auto& c : cases) {
        auto& page = m_tree.addPage<LedCountPage>();
        page.setFormat(c.format);
        page.setCountType(c.type);
        page.setDayEnabled(c.days);
        page.setTargetTime(Now.addSecs(c.secondsAhead));
        if (c.text) {
            EXPECT_EQ(shown(page), frameSaying(page, c.text)) << c.text;
        } else {
            EXPECT_TRUE(boundsOf(shown(page), Blue).isValid() && !boundsOf(shown(page), Red).isValid());
        }
        EXPECT_EQ(page.isDayEnabled(), c.days && c.format != LedCountPage::Colons);
    }
}

TEST_F(LivePages, CountDownGivesTheCardGlyphsAndItsTarget)
{
    auto& page = m_tree.addPage<LedCountPage>();
    page.setTargetTime(Now);
    page.setFontSize(4);
    page.setDayNumColor(Green);
    EXPECT_LT(boundsOf(shown(page), Green).left(), boundsOf(shown(page), Red).left())
        << "the number comes first";

    ExtraData extra;
    page.writeExtraData(extra.glyphs, extra.table, extra.records);
    const int size = extra.glyphs.size();
    EXPECT_EQ(page.writeExtraData(extra.glyphs, extra.table, extra.records), size);
    EXPECT_EQ(extra.table.size(), 2 * 104 * 8);
    EXPECT_EQ(extra.glyphSize(42), QSize(48, 48)) << "larger than the page";
    EXPECT_EQ(extra.records.bytes().mid(64),
              QByteArray("SimSun").leftJustified(32, '\0')
                  + QByteArray::fromHex(
                      "24 00 00 0f 1c011800 d5b60000 01000000 6800 cc00 cd00 ce00 cf00 000000000000"));

    page.setTargetTime(QDateTime({1960, 1, 1}, {0, 0}));
    EXPECT_EQ(page.getTargetTime(), QDateTime({1970, 1, 1}, {0, 0}));
}

TEST_F(LivePages, CounterAndStopwatchShowTheirStartValue)
{
    auto& counter = m_tree.addPage<LedRamCounterPage>();
    counter.setTarget(7);
    counter.setMinDigits(4);
    EXPECT_EQ(shown(counter), frameSaying(counter, "0007"));
    EXPECT_EQ(headerOf(counter).at(11), 8);

    auto& watch = m_tree.addPage<LedRamStopwatchPage>();
    watch.setTarget(3725);
    EXPECT_EQ(shown(watch), frameSaying(watch, "01:02:05"));
    EXPECT_EQ(headerOf(watch).mid(10, 4).toHex(), "87088d0e");
    watch.setFormat(LedRamStopwatchPage::MinutesSeconds);
    watch.setMillisecEnabled(true);
    EXPECT_EQ(shown(watch), frameSaying(watch, "62:05.00"));

    // Hundredths that are taller than the digits stay clear of the fixed line.
    loadFields(watch, StopwatchXml);
    EXPECT_GT(boundsOf(shown(watch), Blue).top(), 14);
}

TEST_F(LivePages, TemperatureSendsHumidityOnlyWithItsSensor)
{
    auto& page = m_tree.addPage<LedTemperPage>();
    page.setHumidityEnabled(true);
    page.setTemperatureAdd(0.25);
    page.prepare(true, false);
    EXPECT_EQ(m_tree.screen.temperKind, 0);
    page.prepare(false, false);
    EXPECT_EQ(m_tree.screen.temperKind, 2);
    EXPECT_EQ(headerOf(page).mid(9).toHex(' '), "88 58 00 00 00 00 00 81 00 02 00");

    page.setSensor(LedTemperPage::TemperatureAndHumidity);
    EXPECT_EQ(headerOf(page).mid(9).toHex(' '), "88 58 00 5c 00 00 08 81 81 02 01");
}

TEST_F(LivePages, DateStylesNeverReadAlike)
{
    EXPECT_EQ(LedDatePage::dateStyleSamples().count('|'), 12);
    EXPECT_EQ(LedDatePage::weekStyleSamples().count('|'), 13);
    EXPECT_EQ(LedDatePage::timeStyleSamples().count('|'), 10);
    EXPECT_EQ(timePattern(7).pieces(QDateTime({2024, 1, 1}, {0, 5})).join(""), "12:05 AM");

    for (int day = 0; day < 7; ++day) {
        const QDateTime moment({2011, 11, 11 + day}, {11, 11, 11});
        QStringList texts;
        for (int i = 0; i < DateStyleCount; ++i)
            texts << datePattern(i).pieces(moment).join("");
        for (int i = 0; i < WeekStyleCount; ++i)
            texts << weekdayNames(i).at(day);
        for (int i = 0; i < TimeStyleCount; ++i)
            texts << timePattern(i).pieces(moment).join("");
        EXPECT_EQ(texts.removeDuplicates(), 0);
    }
}

TEST_F(LivePages, DateFollowsItsOrderAndSwitchesFontForForeignDays)
{
    auto& page = m_tree.addPage<LedDatePage>();
    EXPECT_EQ(shown(page), frameSaying(page, "2024-02-29 Thu 13:00:05"));
    page.setSequence(LedDatePage::DateTimeWeek);
    EXPECT_EQ(shown(page), frameSaying(page, "2024-02-29 13:00:05 Thu"));

    page.setFontSize(3);
    page.setWeekFormat(2);
    EXPECT_EQ(page.getFontSize(), 3);
    page.setWeekFormat(3);
    EXPECT_EQ(page.getFontSize(), CustomFontNum);
    EXPECT_EQ(page.getCustomFontPointSize(), 24);
}

TEST_F(LivePages, ACardCanDrawThePreviewsDateFromTheRecord)
{
    auto& page = m_tree.addPage<LedDatePage>();
    loadFields(page, DateXml);
    const QImage preview = shown(page);
    page.prepare(false, false);
    ExtraData extra;
    page.writeExtraData(extra.glyphs, extra.table, extra.records);
    ASSERT_EQ(extra.records.size(), 64);
    EXPECT_EQ(extra.records.bytes().mid(34, 16).toHex(' '),
              "00 45 54 01 87 0a a6 ff ff ff 01 00 00 00 00 00");

    // "Feb 29, 2024" above "11:30 AM"
    const QVector<int> lines[] = {{108, 121, 29, 122, 20, 24, 123}, {11, 125, 30, 126, 119, 127}};
    const QRgb colors[] = {Green, Red | Green};
    QImage frame = page.getFrame(0);
    for (int line = 0; line < 2; ++line) {
        int width = 0;
        for (const int glyph : lines[line])
            width += extra.glyphSize(glyph).width();
        QPoint at((frame.width() - width) / 2, extra.field(50) + line * extra.field(52));
        for (const int glyph : lines[line]) {
            extra.drawGlyph(frame, at, glyph, colors[line]);
            at.rx() += extra.glyphSize(glyph).width();
        }
    }
    EXPECT_EQ(frame, preview);
}

TEST_F(LivePages, ClockIsRoundAndItsHandsPointAtTheTime)
{
    auto& page = m_tree.addPage<LedClockPage>();
    page.prepare(false, false);
    const QRect face = boundsOf(page.getFrame(0), Red);
    EXPECT_EQ(face, QRect(80, 0, 31, 31));
    const QImage marks = page.getFrame(0).copy(face);
    EXPECT_EQ(marks, marks.transformed(QTransform().rotate(90)));
    EXPECT_EQ(marks, marks.mirrored());

    freezeWallClock(QDateTime(Now.date(), {21, 0, 0}));
    page.setHourHandColor(Green);
    page.setMinuteHandColor(Blue);
    page.setMinuteHandSize(1);
    page.setSecondHandSize(0);
    EXPECT_EQ(boundsOf(shown(page), Green), QRect(QPoint(88, 14), QPoint(96, 16)));
    EXPECT_EQ(boundsOf(shown(page), Blue), QRect(QPoint(95, 5), QPoint(95, 15)));

    ExtraData extra;
    page.writeExtraData(extra.glyphs, extra.table, extra.records);
    EXPECT_EQ(extra.records.bytes(), QByteArray(36, 0)
                                         + QByteArray::fromHex("5f00 0f00 00000000 01000000 0700 0a00 0c00")
                                         + QByteArray(10, 0));
}

} // namespace
