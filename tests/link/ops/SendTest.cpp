#include "link/ops/Sign.h"
#include "pages/media/LedImagePage.h"
#include "pages/media/LedVideoPage.h"
#include "pages/table/LedTablePage.h"
#include "platform/spreadsheet/Spreadsheet.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/TestTree.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <gmock/gmock.h>

using card::Channel;
using testing::ElementsAre;

namespace {

void askForTcp(card::CardState& state)
{
    state.asksForTcp = true;
}

/// Every element, attribute and text below \a element, whatever their layout in the file.
QStringList contentOf(const QDomElement& element)
{
    QStringList content;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.size(); ++i)
        content += attributes.item(i).nodeName() + '=' + attributes.item(i).nodeValue();
    content.sort();
    content += element.tagName() + ':' + element.firstChild().toText().data();
    for (auto child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        content += contentOf(child);
    return content;
}

} // namespace

using SendToEveryFamily = testing::TestWithParam<quint16>;
INSTANTIATE_TEST_SUITE_P(Cards, SendToEveryFamily, EveryFamily, cardName);

TEST_P(SendToEveryFamily, CardShowsTheFramesAndGivesTheProjectBack)
{
    Sign sign(GetParam());
    sign.screen.child(0)->setName("Späti 早餐");
    EXPECT_TRUE(sign.send());
    expectSent(sign);
    EXPECT_TRUE(sign.user.texts.contains("Sending ..."));

    const QString path = sign.disk.filePath("back.vexaprj");
    ASSERT_TRUE(sign.screen.readBackProject(&sign.user, path));
    EXPECT_EQ(sign.user.lastText(), "Finish reading back");
    QDomDocument back;
    ASSERT_TRUE(back.setContent(readFile(path)));
    ASSERT_TRUE(sign.project.saveToFile(sign.disk.filePath("sent.vexaprj")));
    QDomDocument sent;
    sent.setContent(readFile(sign.project.getFilePath()));
    EXPECT_EQ(contentOf(back.documentElement()), contentOf(sent.documentElement()));
    EXPECT_TRUE(LedProject().loadFromFile(path));

    EXPECT_TRUE(sign.screen.cmdClearPanel());
    EXPECT_FALSE(sign.card.state().content);
}

TEST_P(SendToEveryFamily, APictureVideoOrWorkbookThatCannotBeReadFailsSendAndExportByItsPage)
{
    Sign sign(GetParam());
    const auto failsByName = [&sign](const QString& page) {
        for (const bool toDisk : {false, true}) {
            sign.param.toDisk = toDisk;
            QFile::remove(sign.param.filePath());
            EXPECT_FALSE(sign.send()) << toDisk;
            EXPECT_EQ(sign.user.lastText(), "Draw content error:" + page) << toDisk;
            EXPECT_FALSE(sign.user.lastMessageOk);
            EXPECT_TRUE(sign.card.commands(CMD_START_FLASH).isEmpty());
            EXPECT_FALSE(QFileInfo::exists(sign.param.filePath()));
        }
        sign.param.toDisk = false;
    };

    auto& image = *sign.window.appendChild(std::make_unique<LedImagePage>());
    image.setName("Menu");
    const QString picture = sign.disk.filePath("menu.png");
    QImage(8, 8, QImage::Format_RGB32).save(picture);
    image.setImage({picture, ResFrom::UserPicture, 0});
    EXPECT_TRUE(sign.send());
    expectSent(sign);

    // Damaged since it was chosen, or gone.
    writeFile(picture, readFile(picture).left(40));
    failsByName("Menu");
    QFile::remove(picture);
    failsByName("Menu");

    auto& video = *sign.window.appendChild(std::make_unique<LedVideoPage>());
    video.setName("Clip");
    writeFile(sign.disk.filePath("clip.mp4"), "");
    video.setFile({sign.disk.filePath("clip.mp4"), ResFrom::UserPicture, 1});
    image.setSelected(false);
    failsByName("Clip");

    // What is not sent is not read.
    video.setSelected(false);
    EXPECT_TRUE(sign.send());
    expectSent(sign);

    // A table without a file is its background; one whose workbook has been moved away is nothing.
    auto& table = *sign.window.appendChild(std::make_unique<LedTablePage>());
    table.setName("Prices");
    EXPECT_TRUE(sign.send());
    expectSent(sign);
    const QString workbook = sign.disk.filePath("prices.xlsx");
    loadXmlText(table, "<page><filepath>" + workbook + "</filepath></page>");
    failsByName("Prices");

    // Put back, it is read again.
    Sheet sheet(1, 1);
    sheet.cell(0, 0) = SheetCell{"tea", {}};
    ASSERT_TRUE(writeSpreadsheet(workbook, sheet));
    EXPECT_TRUE(sign.send());
    expectSent(sign);
}

TEST(Send, PiecesSuitTheCardAndTheTransport)
{
    const struct
    {
        quint16 model;
        IoType type;
        int pieceSize;
        bool scrambled;
    } cases[] = {
        {TestCards::Older, IoTypeUdp, 512, true},
        {TestCards::Kind5, IoTypeUdp, 1024, true},
        {0x800A, IoTypeUdp, 512, true},
        {TestCards::Rjv, IoTypeUdp, 512, false},
        {TestCards::Older, IoTypeTcp, 1024, true},
        {TestCards::Older, IoTypeSerial, 512, true},
        {TestCards::Rz, IoTypeSerial, 512, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << test.model << " over " << test.type);
        Sign sign(test.model, test.type);
        ASSERT_TRUE(sign.send());
        expectSent(sign);
        const card::Command piece = sign.card.commands(CMD_WRITE_FLASH).first();
        EXPECT_EQ(piece.payload.size(), 4 + test.pieceSize);
        EXPECT_EQ(piece.scrambled, test.scrambled);
        EXPECT_TRUE(sign.screen.readBackProject(nullptr, sign.disk.filePath("back.vexaprj")));
    }
}

TEST(Send, SwitchesToTcpWhenTheCardAsksAndItsWifiModuleCan)
{
    Sign sign(TestCards::Wifi);
    sign.card.edit(askForTcp);
    EXPECT_TRUE(sign.send());
    expectSent(sign);
    EXPECT_TRUE(sign.card.commands(CMD_WRITE_FLASH).isEmpty());
    EXPECT_EQ(sign.card.commands(CMD_FINISH_FLASH).value(0).channel, Channel::Udp);

    sign.card.edit([](card::CardState& state) { state.config.wifi.tcpServer = false; });
    EXPECT_TRUE(sign.send());
    EXPECT_FALSE(sign.card.commands(CMD_WRITE_FLASH).isEmpty());
}

TEST(Send, ScreenKeepsItsTransportThroughAFolderTree)
{
    for (const IoType type : {IoTypeTcp, IoTypeSerial}) {
        Sign sign(TestCards::Rny, type);
        EXPECT_TRUE(sign.send());
        expectSent(sign);
        EXPECT_EQ(sign.screen.getIoType(), type);
        EXPECT_TRUE(sign.screen.cmd17());
        EXPECT_EQ(sign.card.commands().last().channel, type == IoTypeTcp ? Channel::Tcp : Channel::Serial);
    }
}

TEST(Send, FailedSwitchToTcpStillEndsTheFlashWrite)
{
    Sign sign(TestCards::Kind5, IoTypeSerial);
    sign.screen.setCardAddress("127.0.0.1", 1);
    sign.card.fail(CMD_START_FLASH, Fault::replace("\1"));
    EXPECT_FALSE(sign.send());
    expectGivenUp(sign, "Send data error:Socket is invalid");
    EXPECT_EQ(sign.screen.getIoType(), IoTypeSerial);
}

TEST(Send, TakesTheRoadOfTheCardThatAnswers)
{
    for (const auto& [actual, assumed] :
         {std::pair{TestCards::Rny, TestCards::Older}, {TestCards::Rz, TestCards::Rny}}) {
        Sign sign(actual);
        sign.screen.setCardType(CardType(assumed));
        EXPECT_TRUE(sign.send());
        expectSent(sign);
    }
}

TEST(Send, TreeCardGivesItsPanelButAnRkCardOnlyItsSize)
{
    // Colour type, channel order, grey scale.
    using Panel = std::tuple<int, QString, int>;
    const auto panelOf = [](const LedScreen& screen) {
        return Panel{screen.getColorType(), screen.getRgbSequenceText(), screen.getGrayScale()};
    };
    const Panel project{3, "RBG", 5};
    const Panel card{2, "GRB", 8};

    for (const quint16 model : {TestCards::Rny, TestCards::Rk}) {
        SCOPED_TRACE(CardType(model).getName().toStdString());
        Sign sign(model);
        sign.screen.setGrayScale(std::get<2>(project));
        sign.screen.setRgbSequence(2);
        sign.card.edit([](card::CardState& state) {
            state.config.panel.width = 128;
            state.config.panel.colorType = 2;
            state.config.panel.rgbSequence = 1;
            state.config.panel.grayScale = 8;
        });
        ASSERT_EQ(panelOf(sign.screen), project);

        EXPECT_TRUE(sign.send());
        expectSent(sign);
        const Panel expected = model == TestCards::Rk ? project : card;
        EXPECT_EQ(panelOf(sign.screen), expected);
        EXPECT_EQ(sign.screen.getWidth(), 128);

        const cardreader::Content content = *sign.card.state().content;
        EXPECT_EQ(content.size, QSize(128, 32));
        EXPECT_EQ(content.colorType, std::get<0>(expected));
        EXPECT_EQ(content.channelOrder, std::get<1>(expected).toLatin1());
        const QString projectItem = sign.disk.filePath("item.vexaprj");
        writeFile(projectItem, content.items.value(0));
        LedProject sent;
        ASSERT_TRUE(sent.loadFromFile(projectItem));
        EXPECT_EQ(panelOf(*sent.child(0)->child(0)->getScreen()), expected);
    }
}

TEST(Send, LockedCardWantsItsPassword)
{
    Sign sign;
    sign.card.edit([](card::CardState& state) { state.lockPassword = "longer than twelve"; });

    EXPECT_FALSE(sign.send());
    EXPECT_THAT(sign.user.questions, ElementsAre("Device locked"));
    EXPECT_THAT(sign.user.texts, ElementsAre("Compiling..."));

    EXPECT_FALSE(sign.send(userWho(0, INT_MAX, "guess")));
    EXPECT_EQ(sign.user.lastText(), errorCodeText(ERROR_CMD_EXE_DEVICE_LOCKED));
    EXPECT_TRUE(sign.card.commands(CMD_START_FLASH).isEmpty());

    EXPECT_TRUE(sign.send(userWho(0, INT_MAX, "longer than twelve")));
    expectSent(sign);
}

TEST(Send, FolderTreeCardIsNotAskedToUnlockAndIsFinishedAfterAFailedConnection)
{
    {
        Sign locked(TestCards::Rny);
        locked.card.edit([](card::CardState& state) { state.lockPassword = "sesame"; });
        EXPECT_FALSE(locked.send(userWho(0, INT_MAX, "sesame")));
        EXPECT_TRUE(locked.user.questions.isEmpty());
        EXPECT_EQ(locked.user.lastText(),
                  "Error on start command: " + errorCodeText(ERROR_CMD_EXE_DEVICE_LOCKED));
    }

    Sign sign(TestCards::Rny, IoTypeTcp);
    RecordingReceiver user;
    // The card takes no connection for the data, but it hears the finish command.
    user.meanwhile = [&](int pos) {
        sign.screen.setCardAddress("127.0.0.1", pos == 25 ? 1 : sign.card.port());
    };
    EXPECT_FALSE(sign.send(user));
    EXPECT_EQ(sign.user.positions.mid(sign.user.positions.size() - 2), (QVector<int>{125, 127}));
    EXPECT_TRUE(sign.user.texts.contains("Finishing..."));
    expectGivenUp(sign, "Socket is invalid");
    const QByteArray finish = sign.card.commands(CMD_FINISH_FLASH).value(0).payload;
    EXPECT_EQ(finish, QByteArray(finish.size(), '\0')) << "no checksum, no length";
    EXPECT_EQ(sign.screen.getIoType(), IoTypeTcp);
}

TEST(Send, StopsBeforeTheFlashWriteAndSaysWhy)
{
    const struct
    {
        std::function<void(Sign&)> spoil;
        const char* text;
    } cases[] = {
        {[](Sign& sign) { sign.screen.setSelected(false); }, "Screen is not selected"},
        {[](Sign& sign) { sign.card.fail(CMD_READ_VERSION, Fault::refuse(19)); }, "Screen is disconnected"},
        {[](Sign& sign) { sign.card.edit([](auto& state) { state.numbers[XDataMinSoftware] = 241; }); },
         "Current software version is lower, please update"},
        {[](Sign& sign) { sign.screen.child(0)->setSelected(false); }, "Draw content error"},
        {[](Sign& sign) { sign.param.folder += "missing/"; }, "Compile data error:Open file error"},
    };
    for (const auto& test : cases) {
        Sign sign;
        test.spoil(sign);
        EXPECT_FALSE(sign.send());
        EXPECT_EQ(sign.user.lastText(), test.text);
        EXPECT_TRUE(sign.card.commands(CMD_START_FLASH).isEmpty());
    }
}

TEST(Send, AsksAboutOverlappingWindows)
{
    Sign sign;
    sign.screen.child(0)->setName("A");
    LedProgram& second = sign.addProgram();
    second.setName("B");
    Sign::addPage(Sign::addWindow(second, {0, 0, 40, 32}));
    Sign::addPage(Sign::addWindow(second, {32, 0, 40, 32}));

    EXPECT_FALSE(sign.send(userWho(1)));
    EXPECT_THAT(sign.user.questions, ElementsAre("Zone is overlap in: B, do you want to edit it ?"));
    EXPECT_EQ(sign.screen.getErrorCode(), ERROR_WNDS_OVERLAPPED);

    EXPECT_TRUE(sign.send());
    EXPECT_TRUE(sign.user.texts.contains("Sending (A,B)..."));
}

TEST(Send, OffersToChangeASimpleWifiPasswordOnceAWeek)
{
    constexpr qint64 Day = 24 * 3600 * 1000;
    const struct
    {
        const char* password;
        int daysSinceTip;
        bool asks;
    } cases[] = {{"12345678", 8, true},
                 {"abcdEFGH", -1, true},
                 {"12345678", 6, false},
                 {"1234abcd", 8, false},
                 {"1234567", 8, false}};

    Sign sign(TestCards::Wifi);
    sign.param.hostMark = true;
    for (const auto& test : cases) {
        sign.card.edit([&](card::CardState& state) { state.config.wifi.apPassword = test.password; });
        sign.param.lastWifiTip = QDateTime::currentMSecsSinceEpoch() - test.daysSinceTip * Day;
        EXPECT_EQ(sign.send(userWho(1)), !test.asks) << test.password << ' ' << test.daysSinceTip;
        EXPECT_EQ(sign.user.buttons, (Buttons{false, true, !test.asks}));
    }
}

TEST(Send, TheUserLearnsAtTheEndHowMuchOfACutVideoTheSignShows)
{
    // Every family but the folder tree's gets frames, which the stream of each writes alike.
    for (const quint16 model : {TestCards::Kind5, TestCards::Rny}) {
        Sign sign(model);
        // A small window keeps the frames small, so that the clip is cut by their number: 3000, or 120 s.
        sign.window.setRect({0, 0, 8, 8});
        auto& video = *sign.window.appendChild(std::make_unique<LedVideoPage>());
        const QString clip = sign.disk.filePath("long.mkv");
        ASSERT_EQ(QProcess::execute("ffmpeg",
                                    {"-v", "error", "-f", "lavfi", "-i", "color=red:8x8:r=1:d=121", clip}),
                  0);
        video.setFile({clip, ResFrom::UserPicture, 1});

        // A card that takes the clip whole plays all of it.
        const QString notice =
            sign.screen.isRkxx() ? "" : "\nlong.mkv: The sign shows only the first 120 s of this video.";
        for (const auto& [toDisk, finished] : {std::pair{false, "Send finished"}, {true, "Finish writing"}}) {
            sign.param.toDisk = toDisk;
            EXPECT_TRUE(sign.send());
            EXPECT_EQ(sign.user.lastText(), finished + notice) << model << toDisk;
            EXPECT_TRUE(sign.user.lastMessageOk);
            // Only OK, so that no dialog closes before the notice is read.
            const std::array<bool, 3> buttons{false, true, notice.isEmpty()};
            EXPECT_EQ(sign.user.buttons, buttons) << model << toDisk;
        }

        // What is not sent is not told of.
        video.setSelected(false);
        EXPECT_TRUE(sign.send());
        EXPECT_EQ(sign.user.lastText(), "Finish writing");
    }
}

TEST(Send, VideoThatTheCardHoldsIsNotSentAgain)
{
    Sign sign(TestCards::Rny);
    const QByteArray clip(300000, 'v');
    NoisePage& video = Sign::addPage(sign.window);
    const auto sendsClip = [&](const QString& name) {
        writeFile(video.videoFile = sign.disk.filePath(name), clip);
        EXPECT_TRUE(sign.send());
        EXPECT_EQ(sign.card.state().tree.value("program1/video/" + name).size(), clip.size());
        return sign.card.state().flash.size() > clip.size();
    };
    EXPECT_TRUE(sendsClip("data.mp4"));
    EXPECT_FALSE(sendsClip("DATA.mp4"));
    sign.card.fail(CMD_UPDATE_RESOURCE_LIST, Fault::replace(QByteArray("data.mp4\0\0", 10)), 1);
    EXPECT_TRUE(sendsClip("a.mp4")) << "the end of another name is not the name";
    sign.card.fail(CMD_UPDATE_RESOURCE_LIST, Fault::refuse(card::Failed));
    EXPECT_TRUE(sendsClip("a.mp4"));

    EXPECT_TRUE(sign.screen.cmdReadResourceList_RKxx() && sign.screen.hasCardResource("A.MP4"));

    // The card matches names without regard to case, and answers with each as the last send spelt it.
    sign.card.setFaultRule();
    EXPECT_TRUE(sendsClip("Clip.Mp4"));
    sign.screen.addSendResource("CLIP.MP4");
    ASSERT_TRUE(sign.screen.cmdUpdateResourceList_RKxx());
    EXPECT_EQ(sign.screen.getReplyPayload(), QByteArray("Clip.Mp4\0\0", 10));
    ASSERT_TRUE(sign.screen.cmdReadResourceList_RKxx());
    EXPECT_EQ(sign.screen.getReplyPayload(), QByteArray("a.mp4\0Clip.Mp4\0DATA.mp4\0\0", 25));
}

TEST(Send, PieceIsTriedTwiceAndThenOnlyAsTheUserWishes)
{
    Sign sign;
    sign.card.fail(CMD_WRITE_FLASH, Fault::refuse(19), 3, 1);
    EXPECT_FALSE(sign.send(userWho(1)));
    EXPECT_EQ(sign.user.questions, QStringList() << "Send data error:Network busy. Try again ?"
                                                 << "Send data error:Network busy. Try again ?");
    EXPECT_TRUE(sign.user.texts.contains("Command failed #101."));
    expectGivenUp(sign, "Send data error:Network busy");

    sign.card.fail(CMD_WRITE_FLASH, Fault::refuse(19), 1, 1);
    EXPECT_TRUE(sign.send());
    EXPECT_TRUE(sign.user.questions.isEmpty());

    sign.card.fail(CMD_FINISH_FLASH, Fault::refuse(card::BadChecksum));
    EXPECT_FALSE(sign.send());
    EXPECT_EQ(sign.user.lastText(), "Send data error:Checksum error");
}

TEST(Send, CancelStaysOnShowAndEndsTheFlashWrite)
{
    const struct
    {
        quint16 model;
        bool overTcp;
        int cancelAt;
    } cases[] = {{TestCards::Kind5, false, 100}, {TestCards::Kind5, false, 170},
                 {TestCards::Rz, true, 100},     {TestCards::Rny, false, 25},
                 {TestCards::Rny, false, 40},    {TestCards::Rny, false, 125}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.cancelAt);
        Sign sign(test.model);
        if (test.overTcp)
            sign.card.edit(askForTcp);
        EXPECT_FALSE(sign.send(userWho(0, test.cancelAt)));
        expectGivenUp(sign, "User cancel");
        EXPECT_EQ(sign.screen.getIoType(), IoTypeUdp);
    }

    for (const int cancelAt : {1, 7, 25}) {
        Sign sign;
        EXPECT_FALSE(sign.send(userWho(0, cancelAt)));
        EXPECT_EQ(sign.user.lastText(), "User cancel");
        EXPECT_TRUE(sign.card.commands(CMD_START_FLASH).isEmpty());
    }
}

TEST(Send, TracesTheLargestProgramAndTheProgressOfAStreamForDevelopers)
{
    const TraceCapture trace("lumetra.link");
    {
        Sign sign;
        EXPECT_TRUE(sign.send());
        EXPECT_TRUE(trace.contains(
            QString("getSingleProgMaxSize = %1\n").arg(96 * 32 * sign.screen.getColorType() / 8)));
    }
    Sign tree(TestCards::Rny);
    EXPECT_TRUE(tree.send());
    EXPECT_TRUE(QRegularExpression(R"(VDO_TCP: [1-9]\d*%,  \d+ of \d+\n)").match(trace.text()).hasMatch())
        << trace.text();
}

TEST(Send, FullUsbDiskIsAnError)
{
    for (const auto& [model, failure] : {std::pair{TestCards::Older, "Write data error:Write file error"},
                                         {TestCards::Rny, "Send data error:Write file error"}}) {
        Sign sign(model);
        sign.param.toDisk = true;
        sign.param.folder += "LUMETRA/";
        EXPECT_TRUE(sign.send());
        EXPECT_EQ(sign.user.lastText(), "Finish writing");

        const FullDisk full(1000);
        EXPECT_FALSE(sign.send());
        EXPECT_EQ(sign.user.lastText(), failure);
        EXPECT_TRUE(sign.card.commands().isEmpty());
    }
}

/// The card, whether it asks for TCP, and how the screen is connected.
using SendOverABadLine = testing::TestWithParam<std::tuple<quint16, bool, IoType>>;
INSTANTIATE_TEST_SUITE_P(Roads, SendOverABadLine,
                         testing::Values(std::tuple{TestCards::Kind5, false, IoTypeUdp},
                                         std::tuple{TestCards::Rjv, false, IoTypeSerial},
                                         std::tuple{TestCards::Rz, true, IoTypeUdp},
                                         std::tuple{TestCards::Rny, false, IoTypeUdp}));

TEST_P(SendOverABadLine, EndsIntactOrWithAnError)
{
    const auto [model, overTcp, type] = GetParam();
    int intact = 0;
    for (quint32 seed = 1; seed <= 4 || (intact == 0 && seed <= 20); ++seed) {
        SCOPED_TRACE(seed);
        Sign sign(model, type);
        sign.screen.setTimeout(50);
        if (overTcp)
            sign.card.edit(askForTcp);
        sign.card.setFaultRule([random = QRandomGenerator(seed)](const card::Command&) mutable {
            const Fault faults[] = {
                {Fault::DropReply}, {Fault::Repeat, 1}, {Fault::Delay, 270}, {Fault::Corrupt}};
            return random.bounded(10) == 0 ? faults[random.bounded(4)] : Fault();
        });

        if (sign.send(userWho(100))) {
            expectSent(sign);
            ++intact;
        } else {
            EXPECT_FALSE(sign.user.lastMessageOk || sign.user.lastText().contains("Success"))
                << sign.user.lastText();
        }
        EXPECT_TRUE(!sign.card.state().content || sign.cardShowsPage());
    }
    EXPECT_GT(intact, 0);
}
