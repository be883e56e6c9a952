#include "model/ByteList.h"
#include "screen/LedScreen.h"
#include "screen/codec/FpgaJson.h"
#include "screen/codec/SmartModuleBlock.h"
#include "screen/codec/SmartStep.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/Printers.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

namespace {

/// Two rows of three pixels and one null point, with no value at its default.
ModuleConfig oddModule()
{
    ModuleConfig module;
    module.color = 2;
    module.rgbSequence = 1;
    module.moduleWidth = 3;
    module.moduleHeight = 2;
    module.modulePhyHeight = 4;
    module.lineCount = 2;
    module.nullPointCount = 1;
    module.nullPointNum = 3;
    module.dataPolar = 0;
    module.oePolar = 255;
    module.own138 = 0;
    module.chipType = 303;
    module.specialScan = 2;
    module.colorChannel = {2, 1, 255, 0};
    module.scan = 1;
    module.sysDefId = 0xFFFFFFFF;
    module.scanCfg = "5,6,7,8,1,2,3,4";
    module.description = "简";
    module.descriptionEnu = "odd";
    module.descriptionCht = "繁";
    module.pointLocus = {0, 0x100, 0x101, 0x102, 0, 0, 1, 2};
    return module;
}

auto wiringOf(const ModuleConfig& m)
{
    return std::vector<int>{m.color,     m.moduleWidth, m.moduleHeight, m.lineCount, m.nullPointCount,
                            m.dataPolar, m.oePolar,     m.own138,       m.scan};
}

auto recordOf(const ModuleConfig& m)
{
    return std::vector<int>{m.rgbSequence, m.modulePhyHeight, m.nullPointNum};
}

auto chipOf(const ModuleConfig& m)
{
    return std::tuple(m.chipType, m.specialScan, m.colorChannel);
}

} // namespace

TEST(Modules, SurviveTheScanFile)
{
    const ModuleConfig module = oddModule();
    const QVector<ModuleConfig> read = parseSmartScanFile(buildModuleCfgXml(module));
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(wiringOf(read[0]), wiringOf(module));
    EXPECT_EQ(recordOf(read[0]), recordOf(module));
    EXPECT_EQ(chipOf(read[0]), chipOf(module));
    EXPECT_EQ(read[0].pointLocus, module.pointLocus);
    EXPECT_EQ(read[0].scanCfg, module.scanCfg);
    EXPECT_EQ(read[0].sysDefId, module.sysDefId);
    EXPECT_EQ(read[0].name("zh_chs") + read[0].name("zh_cht") + read[0].name("tr-TR"), "简繁odd");
}

TEST(Modules, SurviveTheJson)
{
    LedScreen screen;
    screen.setModuleConfig(oddModule());
    QJsonObject object;
    screen.parseSmartModuleJson(object);
    EXPECT_EQ(object.keys().join(' '),
              "CellScanRow ChipModel ColorChannel DataPolarity Decoder138 EmptyPoints ModuleHeight "
              "ModuleWidth OEPolarity PointLocus Scan ScanType ScreenType");

    CardConfig card;
    ASSERT_TRUE(parseFpgaJson(card, wrapFpgaParam(object), Sender::Program));
    EXPECT_EQ(wiringOf(card.module), wiringOf(oddModule()));
    EXPECT_EQ(chipOf(card.module), chipOf(oddModule()));
    EXPECT_EQ(card.module.pointLocus, oddModule().pointLocus);
    EXPECT_EQ(card.panel.colorType, 2);
}

TEST(Modules, SurviveTheBinaryBlock)
{
    LedScreen screen;
    screen.setModuleConfig(oddModule());
    ByteList out;
    const quint32 check = screen.buildSmartModuleData(out);
    const QByteArray block = out.bytes();
    EXPECT_EQ(
        block,
        QByteArray::fromHex("02 01 03 02 04 02 01 03 00 ff 00 0000 01 0000 0800").leftJustified(512, '\0')
            + QByteArray::fromHex("00 01 01 01 00 00 00 00  00 00 01 02 00 00 01 02"));
    EXPECT_EQ(check, ~291u);

    const auto read = readSmartModuleBlock(block);
    ASSERT_TRUE(read);
    EXPECT_EQ(wiringOf(*read), wiringOf(oddModule()));
    EXPECT_EQ(recordOf(*read), recordOf(oddModule()));
    EXPECT_EQ(read->pointLocus, oddModule().pointLocus);

    for (const QByteArray& bad : {block.left(511), block.chopped(1), block.chopped(2), block + "\1\1",
                                  block.chopped(1) + '\3', QByteArray(block.size(), '\0')})
        EXPECT_FALSE(readSmartModuleBlock(bad)) << bad.size();
}

TEST(Modules, AGarbledScanFileAddsNothing)
{
    const QByteArray good = buildModuleCfgXml(oddModule());
    const QByteArray badSecond = "<modulecfg><pointlocus>0,1</pointlocus></modulecfg></tavmix>";
    for (const QByteArray& file : {good.chopped(12), QByteArray(good).replace("tavmix", "ledres"),
                                   QByteArray(good).replace("</tavmix>", badSecond)}) {
        const LogCapture log;
        LedScreen screen;
        screen.parseSmartScanFile(file);
        EXPECT_EQ(screen.getModuleConfigCount(), 0);
        EXPECT_TRUE(log.contains("ERROR: parse smart scan file failed:"));
    }
}

TEST(Modules, TheBuiltInOnesAreWhole)
{
    const QFileInfoList files = QDir(":/scan/").entryInfoList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    QSet<quint32> ids{0};
    for (const QFileInfo& file : files) {
        SCOPED_TRACE(qPrintable(file.fileName()));
        const QVector<ModuleConfig> modules = parseSmartScanFile(readFile(file.filePath()));
        ASSERT_EQ(modules.size(), 1);
        const ModuleConfig& module = modules.first();
        EXPECT_FALSE(ids.contains(module.sysDefId));
        ids.insert(module.sysDefId);
        EXPECT_EQ(module.scan * module.lineCount, module.moduleHeight);

        const QStringList numbers = module.scanCfg.split(',');
        ASSERT_EQ(numbers.size(), module.pointLocus.size());
        for (int place = 0; place < numbers.size(); ++place) {
            ASSERT_EQ(module.pointLocus.value(numbers[place].toInt(nullptr, 16) - 1),
                      ModuleConfig::locusOf(place % module.moduleWidth, place / module.moduleWidth));
        }
    }
}

TEST(Modules, TheListFindsTheCurrentOne)
{
    LedScreen screen;
    screen.addModuleConfig(oddModule());
    for (const char* name : {"mine", "yours"}) {
        ModuleConfig own;
        own.setName(name);
        screen.addModuleConfig(own);
    }
    EXPECT_EQ(screen.getModuleNames("en_US").join(' '), "odd mine yours");
    for (int index : {2, 1, 0}) {
        EXPECT_TRUE(screen.selectModuleConfig(index));
        EXPECT_EQ(screen.getCurrentModuleIndex(), index);
    }
    EXPECT_FALSE(screen.selectModuleConfig(-1) || screen.selectModuleConfig(3));
}

TEST(SmartStep, HasThePayloadsThatCardsExpect)
{
    const QVector<int> baseInfo{3, 32, 1, 2, 8, 16};
    EXPECT_EQ(buildSmartStep(SmartStepForm::Record, 2, baseInfo),
              QByteArray::fromHex("03 00 20 00 10 00 02 08 00 00 01").leftJustified(32, '\0'));
    EXPECT_EQ(buildSmartStep(SmartStepForm::Record, 13, {300})->mid(11, 2), "\x2c\x01");
    EXPECT_EQ(buildSmartStep(SmartStepForm::Xml, 10, {8}),
              "<?xml version = '1.0' encoding='UTF-8'?>\n"
              "<smart_set_param>\n <module_high>8</module_high>\n</smart_set_param>\n");
    EXPECT_EQ(buildSmartStep(SmartStepForm::Json, 2, {3, 32})->simplified(),
              R"({ "FPGAParam": { "ModuleWidth": 32, "ScreenType": 0 } })");

    EXPECT_EQ(buildSmartStep(SmartStepForm::Record, 15, {}), QByteArray());
    EXPECT_EQ(buildSmartStep(SmartStepForm::Json, 0, {}), QByteArray());
    EXPECT_FALSE(buildSmartStep(SmartStepForm::Xml, 0, {}));
    EXPECT_FALSE(buildSmartStep(SmartStepForm::Xml, 14, {}));
    EXPECT_FALSE(buildSmartStep(SmartStepForm::Json, 37, {}));
    EXPECT_FALSE(buildSmartStep(SmartStepForm::Xml, 2, {3, 32})) << "too few values";
}

TEST(SmartStep, ACardReadsTheValuesAndRefusesLess)
{
    const std::tuple<SmartStepForm, int, QVector<int>> cases[] = {
        {SmartStepForm::Xml, 2, {3, 32, 1, 2, 8, 16}},
        {SmartStepForm::Record, 2, {3, 32, 1, 2, 8, 16}},
        {SmartStepForm::Xml, 13, {300}},
        {SmartStepForm::Record, 13, {300}},
        {SmartStepForm::Json, 3, {3, 64, 303, 1, 2}},
        {SmartStepForm::Json, 2, {1, 64}},
        {SmartStepForm::Json, 20, {1, 2, 255, 0}},
        {SmartStepForm::Json, 31, {0x0102, 0x0103}},
    };
    for (const auto& [form, step, values] : cases) {
        SCOPED_TRACE(step);
        const QByteArray payload = buildSmartStep(form, step, values).value();
        EXPECT_EQ(parseSmartStep(form, step, payload), values);
        EXPECT_FALSE(parseSmartStep(form, step, payload.chopped(4)));
        EXPECT_FALSE(parseSmartStep(form, 1, payload));
    }
}
