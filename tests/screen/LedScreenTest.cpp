#include "model/LedProgram.h"
#include "screen/codec/ParamFile.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/ScreenSettings.h"
#include "support/TestTree.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(LedScreen, KeepsItsSettingsInTheProjectButNoPasswords)
{
    LedProject project;
    LedScreen& screen = *project.ensureDefaultObj(LedObjType::Program)->getScreen();
    screen.setCardClass(CardClass::Rz);
    changeAllSettings(screen);
    ModuleConfig module;
    module.setName("traced");
    screen.setModuleConfig(module);
    screen.setWifiApPassword("secret12");
    screen.setWifiRouterPassword("secret34");
    EXPECT_FALSE(toXmlText(project).contains("secret"));

    const QTemporaryDir folder;
    ASSERT_TRUE(project.saveToFile(folder.filePath("a.vexaprj")));
    LedProject loaded;
    ASSERT_TRUE(loaded.loadFromFile(folder.filePath("a.vexaprj")));
    const LedScreen& copy = *loaded.child(0)->child(0)->getScreen();
    expectCarried(copy, AllSettings);
    EXPECT_EQ(copy.getCardClass(), CardClass::Rz);
    EXPECT_EQ(copy.getModuleConfig().description, "traced");
    EXPECT_EQ(copy.childCount(), 1);
}

TEST(LedScreen, LoadsWhatIsSoundOfADamagedProject)
{
    const LogCapture log;
    LedScreen screen;
    loadXmlText(screen, "<screen><connection><iotype>9</iotype><port>6000</port></connection>"
                        "<panelcfg><width>60000</width><height>x</height><colortype>7</colortype>"
                        "<grayscale>4</grayscale></panelcfg></screen>");
    EXPECT_EQ(screen.getIoType(), IoTypeUdp);
    EXPECT_EQ(screen.getUdpPort(), 6000);
    EXPECT_EQ(screen.getSize(), QSize(10240, 32));
    EXPECT_EQ(screen.getColorType(), 1);
    EXPECT_EQ(screen.getGrayScale(), 4);
    EXPECT_TRUE(log.contains("height, colortype"));
}

TEST(LedScreen, ItsSizeFollowsWhatTheCardCanDrive)
{
    LedScreen screen;
    screen.setSize({0, 9999});
    EXPECT_EQ(screen.getSize(), QSize(32, 1024));

    screen.setCardType(CardType(RkCards.firstCode));
    screen.setSize({70000, 2});
    EXPECT_EQ(reloaded(screen)->getSize(), QSize(65000, 2));
    LedScreen other;
    other.copyParamFrom(screen);
    EXPECT_EQ(other.getSize(), QSize(10240, 8));
    screen.setCardClass(CardClass::Standard);
    EXPECT_EQ(screen.getSize(), QSize(10240, 8));
}

TEST(LedScreen, CopiesHaveTheSettings)
{
    LedScreen screen;
    changeAllSettings(screen);
    screen.addModuleConfig({});
    screen.appendChild(std::make_unique<LedProgram>());

    const auto clone = cloneOf(screen);
    expectCarried(*clone, AllSettings);
    EXPECT_EQ(clone->child(0)->getScreen(), clone.get());

    LedScreen other;
    other.copyParamFrom(screen);
    expectCarried(other, AllSettings);
    EXPECT_EQ(other.getModuleConfigCount(), 1);
    EXPECT_EQ(other.childCount(), 0);
}

TEST(LedScreen, TakesTheCardModelFromAParameterFile)
{
    LedScreen screen;
    const QByteArray file = writeParamFile(changedConfig(), CardType(CardClass::Rjv));
    EXPECT_FALSE(screen.loadParamFromUsb(file.chopped(1)));
    EXPECT_EQ(screen.getCardClass(), CardClass::Standard);
    EXPECT_TRUE(screen.loadParamFromUsb(file));
    EXPECT_EQ(screen.getCardClass(), CardClass::Rjv);
    EXPECT_EQ(screen.getSize(), QSize(10240, 1024));
}

TEST(LedScreen, FitsTypedValuesToTheCardsFields)
{
    LedScreen screen;
    screen.setDeviceName(QString(28, 'a') + "😀");
    EXPECT_EQ(screen.getDeviceName(), QString(28, 'a'));
    screen.setGateway("10.0.0.256");
    EXPECT_EQ(screen.getGatewayText(), "0.0.0.0");
    EXPECT_TRUE(screen.setLocalMacText("0:1:A:b:10:FF"));
    for (const char* text : {"1:2:3:4:5", "1:2:3:4:5:100", "1:2:3:4:5:g", "1:2:3:4:5:6:7"})
        EXPECT_FALSE(screen.setLocalMacText(text)) << text;
    EXPECT_EQ(screen.getLocalMacText(), "00:01:0a:0b:10:ff");

    screen.setScanType("8.1");
    screen.setScanType(LedScreen::getScanTypeNames().section('|', 3, 3));
    EXPECT_EQ(screen.getScanType(), "8.1") << "the separator is no scan type";
    EXPECT_EQ(screen.getScanParams(), (ScanParams{8, 8, 2, 1}));
}

TEST(LedScreen, CollectsWhatPagesNeedUntilTheNextCompilation)
{
    LedScreen screen;
    const auto numberOf = [&](int size) { return screen.getFontNumFromFontSet(5, {"Arial", size}, 0); };
    EXPECT_EQ(screen.getFontNumFromFontSet(4, {}, 0), 4);
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(numberOf(10 + index), 5 + index);
    EXPECT_EQ(numberOf(14), 9);
    EXPECT_EQ(numberOf(15), 4) << "the card holds five";
    for (int kind : {2, 1, 3})
        screen.raiseTemperKind(kind);
    screen.addSendResource("a.mp4");

    screen.prepare(true, true);
    EXPECT_EQ(screen.getTemperKind(), 2);
    EXPECT_EQ(screen.getSendResources(), "a.mp4/");
    screen.prepare(false, false);
    EXPECT_EQ(screen.getTemperKind(), 0);
    EXPECT_EQ(screen.getSendResources(), "");
    EXPECT_EQ(numberOf(15), 5);
}
