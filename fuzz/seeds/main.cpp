// Makes the fuzzers' first inputs with the program's own writers, one folder a target, so that the fuzzers
// start from files and replies that the readers accept and mutate from there.

#include "card/CardFrame.h"
#include "link/wire/FirmwareFile.h"
#include "link/wire/IoEntity.h"
#include "link/wire/Protocol.h"
#include "link/wire/XData.h"
#include "model/LedProject.h"
#include "platform/spreadsheet/Spreadsheet.h"
#include "platform/spreadsheet/XlsAnswer.h"
#include "screen/codec/ConfigXml.h"
#include "screen/codec/FpgaJson.h"
#include "screen/codec/ParamBlocks.h"
#include "screen/codec/ParamFile.h"
#include "screen/codec/SmartModuleBlock.h"
#include "screen/codec/SmartStep.h"
#include "screen/codec/WifiText.h"
#include "support/FuzzInput.h"
#include "support/FuzzSeeds.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

QDir root;
int failures = 0;

void seed(const QString& target, const QString& name, const QByteArray& content)
{
    root.mkpath(target);
    QFile file(root.filePath(target + '/' + name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        ++failures;
    }
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        ++failures;
    }
    return file.readAll();
}

QByteArray choices(std::initializer_list<int> bytes)
{
    QByteArray prefix;
    for (int byte : bytes)
        prefix += char(byte);
    return prefix;
}

int cardIndex(CardClass cardClass)
{
    const quint16 code = CardType(cardClass).getCode();
    for (int i = 0; i < cardModels().size(); ++i)
        if (cardModels()[i].code == code)
            return i;
    return 0;
}

void seedProjects()
{
    for (LedObjType type : {LedObjType::Text, LedObjType::Table}) {
        LedProject project;
        project.ensureDefaultObj(type);
        const QString path = writeScratchFile({}, "seed.vexaprj");
        if (!project.saveToFile(path))
            ++failures;
        seed("project", QString("page-%1.vexaprj").arg(int(type)), readFile(path));
    }
}

/// \a bytes as \a sender sends them, in pieces of at most \a size bytes.
QByteArray sent(quint32 sender, const QByteArray& bytes, int size = 255)
{
    QByteArray pieces;
    for (int start = 0; start < bytes.size(); start += size)
        pieces += choices({int(sender), qMin(size, bytes.size() - start)}) + bytes.mid(start, size);
    return pieces;
}

void seedReplies()
{
    card::Command command;
    command.panelId = 1;
    command.pid = 7;
    const CardConfig config;
    const QByteArray records =
        buildXDataRecord(XDataUserNumber, "42") + buildXDataRecord(XDataDeviceText, "Shop window");
    const QByteArray answer = card::frameReply(command, card::Reply(records));
    const QByteArray anyLength = choices({ReplyOfAnyLength, 0, 0});
    const QByteArray broadcast = choices({ReplyOfAnyLength | ReplyByBroadcast, 0, 0});
    seed("reply", "records", choices({0, 0, 0}) + sent(ReplyCard, answer));
    seed("reply", "param-block",
         choices({0, 0, 0})
             + sent(ReplyCard, card::frameReply(command, card::Reply(writeParamBlock(config, CardType())))));
    seed("reply", "refused",
         anyLength + sent(ReplyCard, card::frameReply(command, card::Reply(card::WrongPassword))));
    seed("reply", "in-pieces", choices({0, 0, 0}) + sent(ReplyCard, answer, 5));

    // What the receive loop must drop before the card's answer: a reply to the request before, and one
    // whose sum is wrong.
    card::Command earlier = command;
    --earlier.pid;
    const QByteArray late = card::frameReply(earlier, card::Reply());
    seed("reply", "late-then-answer", choices({ReplyOfAnyLength, 0, 1}) + sent(ReplyCard, late + answer));
    QByteArray spoilt = card::frameReply(command, card::Reply());
    spoilt[spoilt.size() - 1] = char(spoilt.back() ^ 1);
    seed("reply", "spoilt-then-answer", anyLength + sent(ReplyCard, spoilt + answer));
    seed("reply", "cut-short", anyLength + sent(ReplyCard, answer.left(answer.size() - 3)));
    // A repetition's answer in the same read as the first.
    seed("reply", "answered-twice", anyLength + sent(ReplyCard, answer + answer));

    // Hosts beside the card, which answer a broadcast too, or send while the card is asked alone.
    constexpr quint32 Stranger = 1;
    card::Command noRequest = command;
    noRequest.pid = 200;
    const QByteArray strangers = card::frameReply(noRequest, card::Reply());
    QByteArray mostOfABuffer = strangers.leftJustified(IoEntity::BufferSize - 8, '\0');
    mostOfABuffer.replace(0, 2, card::numberBytes(IoEntity::BufferSize, 2));
    seed("reply", "broadcast-two-cards", broadcast + sent(ReplyCard, answer) + sent(Stranger, answer));
    seed("reply", "broadcast-of-no-request", broadcast + sent(Stranger, strangers) + sent(ReplyCard, answer));
    seed("reply", "broadcast-late", broadcast + sent(ReplyCard, answer) + sent(Stranger, late));
    seed("reply", "broadcast-most-of-a-buffer",
         broadcast + sent(Stranger, mostOfABuffer.left(255)) + sent(ReplyCard, answer, 9)
             + sent(Stranger, mostOfABuffer.mid(255)));
    seed("reply", "broadcast-wrong-pid",
         choices({ReplyOfAnyLength | ReplyByBroadcast, 1, 0}) + sent(Stranger, spoilt)
             + sent(ReplyCard, answer));
    seed("reply", "asked-alone",
         choices({0, 0, 0}) + sent(Stranger, strangers.left(9)) + sent(ReplyCard, answer, 5));
    // The card asked alone fills its room with frames that answer nothing, and the last is cut short.
    QByteArray fullOfStrangers;
    while (fullOfStrangers.size() < IoEntity::BufferSize)
        fullOfStrangers += strangers;
    seed("reply", "full-of-no-request",
         anyLength + sent(ReplyCard, fullOfStrangers.left(IoEntity::BufferSize), 200));
}

void seedBlocks()
{
    CardConfig config;
    for (CardClass cardClass : {CardClass::Standard, CardClass::Rjv, CardClass::Rz}) {
        const CardType card(cardClass);
        const int index = cardIndex(cardClass);
        const QString name = QString::number(int(cardClass));
        seed("blocks", "param-" + name,
             choices({int(BlockReader::Param), index, AllConfigGroups}) + writeParamBlock(config, card));
        seed("blocks", "payload-" + name,
             choices({int(BlockReader::ParamPayload), index, AllConfigGroups})
                 + writeParamPayload(config, card));
    }
    seed("blocks", "sleep", choices({int(BlockReader::Sleep), 0, 0}) + writeSleepBlock(config));
    seed("blocks", "net", choices({int(BlockReader::Net), 0, 0}) + writeNetBlock(config));
    seed("blocks", "ext-param", choices({int(BlockReader::ExtParam), 0, 0}) + writeExtParamBlock(config));
    seed("blocks", "module",
         choices({int(BlockReader::SmartModule), 0, 0}) + writeSmartModuleBlock(config.module));
    if (const auto step = buildSmartStep(SmartStepForm::Record, 1, QVector<int>(16, 1)))
        seed("blocks", "step", choices({int(BlockReader::SmartStep), 0, 1}) + *step);
}

void seedTexts()
{
    CardConfig config;
    config.wifi.apSsid = "Shop";
    config.wifi.apPassword = "secret12";
    const int folderTree = cardIndex(CardClass::Rkxx);
    seed("config-text", "config.xml",
         choices({int(TextReader::ConfigXml), folderTree, 0})
             + buildConfigXml(config, AllConfigGroups | TimeGroup, Sender::Card).text);
    seed("config-text", "fpga.json",
         choices({int(TextReader::FpgaJson) | 0x80, 0, 0})
             + wrapFpgaParam(buildFpgaObject(config, FpgaAllItems, Sender::Card), Sender::Card));
    seed("config-text", "wifi.txt", choices({int(TextReader::WifiText), 0, 0}) + buildWifiText(config.wifi));
    seed("config-text", "wifi-reply", choices({int(TextReader::WifiReply), 0, 0}) + buildWifiReply(config));
    for (const auto& [reader, form, step] : {std::tuple{TextReader::XmlStep, SmartStepForm::Xml, 1},
                                             std::tuple{TextReader::JsonStep, SmartStepForm::Json, 2}}) {
        if (const auto payload = buildSmartStep(form, step, QVector<int>(16, 1)))
            seed("config-text", QString("step-%1").arg(int(reader)),
                 choices({int(reader), 0, step}) + *payload);
    }
}

void seedCardFiles()
{
    const CardConfig config;
    seed("scan", "module.qzscan", buildModuleCfgXml(config.module));
    for (CardClass cardClass : {CardClass::Standard, CardClass::Rz})
        seed("qzr", QString("LED-%1.QZR").arg(int(cardClass)), writeParamFile(config, CardType(cardClass)));

    FirmwareInfo info;
    info.cardType = 0x62;
    info.version = {1, 4, 12};
    const QByteArray code = QByteArray("firmware code ").repeated(8);
    for (bool withHead : {false, true})
        seed("firmware", QString("fw-%1.qzbin").arg(withHead),
             FirmwareFile::pack(info, code, withHead, FuzzFirmwarePassword, defaultFirmwareKey()));
}

void seedWorkbooks(const QString& sourceDir)
{
    Sheet sheet(2, 2);
    sheet.cell(0, 0) = SheetCell{"Menu 菜单", {}, {2, 1}};
    sheet.cell(0, 1).reset();
    sheet.cell(1, 0) = SheetCell{"12.5", {}, {1, 1}};
    sheet.cell(1, 1) = SheetCell{"", {}, {1, 1}};
    const QString path = writeScratchFile({}, "seed.xlsx");
    if (!writeSpreadsheet(path, sheet))
        ++failures;
    const QByteArray file = choices({int(WorkbookInput::File)});
    seed("workbook", "written.xlsx", file + readFile(path));
    // Workbooks of other programs, in both formats, as users bring them.
    for (const char* name :
         {"binary.xls", "formats.xlsx", "libreoffice.xls", "libreoffice-looks.xls", "libreoffice-looks.xlsx"})
        seed("workbook", name, file + readFile(sourceDir + "/tests/platform/data/" + name));
    for (const char* name : {"libreoffice.xls", "libreoffice-looks.xls"})
        seed("workbook", QString("records-%1").arg(name),
             choices({int(WorkbookInput::XlsRecords)})
                 + readFile(sourceDir + "/tests/platform/data/" + name));

    const QByteArray answer = choices({int(WorkbookInput::XlsAnswer)});
    seed("workbook", "answer-sheet", answer + encodeXlsAnswer({XlsOutcome::Sheet, sheet}));
    seed("workbook", "answer-refusal", answer + encodeXlsAnswer({XlsOutcome::TooManyCells, {}}));
}

void seedResourceLists()
{
    for (const char* list : {"image/bk/gif/progbk.dat", "image/border/window/wlist.dat"})
        seed("reslist", QFileInfo(list).fileName(), readFile(QString(":/") + list));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s corpus-folder source-folder\n", argv[0]);
        return 2;
    }
    initFuzzProcess(&argc, &argv);
    root = QDir(QString::fromLocal8Bit(argv[1]));

    seedProjects();
    seedReplies();
    seedBlocks();
    seedTexts();
    seedCardFiles();
    seedWorkbooks(QString::fromLocal8Bit(argv[2]));
    seedResourceLists();
    return failures == 0 ? 0 : 1;
}
