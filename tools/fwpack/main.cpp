// lumetra-fwpack: packs a card's firmware into the encrypted file that the update dialog takes.

#include "card/ModelOption.h"
#include "link/wire/FirmwareFile.h"
#include "platform/AtomicFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTextStream>
#include <QVersionNumber>

#include <algorithm>
#include <cstdio>

namespace {

int fail(const QString& why)
{
    std::fprintf(stderr, "lumetra-fwpack: %s\n", qUtf8Printable(why));
    return 1;
}

std::optional<FirmwareVersion> parseVersion(const QString& text)
{
    int end = 0;
    const QVector<int> parts = QVersionNumber::fromString(text, &end).segments();
    if (end != text.size() || parts.size() != 3 || parts[0] > 15 || parts[1] > 255 || parts[2] > 255)
        return std::nullopt;
    return FirmwareVersion{quint8(parts[0]), quint8(parts[1]), quint8(parts[2])};
}

std::optional<quint32> parseLastDay(const QString& text)
{
    constexpr quint32 Forever = std::numeric_limits<quint32>::max();
    if (text.isEmpty())
        return Forever;
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (!day.isValid())
        return std::nullopt;
    return quint32(std::clamp<qint64>(day.endOfDay(Qt::UTC).toSecsSinceEpoch(), 0, Forever));
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);

    const QCommandLineOption model("model", "The card that the firmware is for: a name or code from above.",
                                   "MODEL");
    const QCommandLineOption version("firmware-version", "Such as 1.5.0; at most 15.255.255.", "VERSION");
    const QCommandLineOption lastDay(
        "valid-until", "The last day on which the file is accepted (default: any).", "YYYY-MM-DD");
    const QCommandLineOption key("key", "The key constant, when the program is set to another than its own.",
                                 "32-HEX-DIGITS", QString::fromLatin1(defaultFirmwareKey().toHex()));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Packs firmware into a .qzbin file. The update password is the first line of "
        "standard input.\n\n"
        + card::modelList());
    parser.addHelpOption();
    parser.addOptions({model, version, lastDay, key});
    parser.addPositionalArgument("code", "The firmware to pack.");
    parser.addPositionalArgument("output", "The file to write.");
    parser.process(application);

    const QStringList paths = parser.positionalArguments();
    const std::optional<CardType> type = card::modelByName(parser.value(model));
    const std::optional<FirmwareVersion> number = parseVersion(parser.value(version));
    const std::optional<quint32> validUntil = parseLastDay(parser.value(lastDay));
    const QByteArray keyConstant = QByteArray::fromHex(parser.value(key).toLatin1());
    if (paths.size() != 2)
        return fail("name the code and the output; see --help");
    if (!type)
        return fail("--model must name a model\n" + card::modelList());
    if (!number)
        return fail("--firmware-version must be three numbers, such as 1.5.0");
    if (!validUntil)
        return fail("--valid-until must be a day, such as 2030-12-31");
    if (keyConstant.size() != FirmwareFile::KeySize)
        return fail("--key must be 32 hexadecimal digits");

    QFile code(paths[0]);
    if (!code.open(QIODevice::ReadOnly))
        return fail(paths[0] + ": " + code.errorString());

    // An argument would show in the list of processes.
    const QString password = QTextStream(stdin).readLine();
    if (password.isEmpty())
        return fail("no password on standard input");

    const FirmwareInfo info{type->getCardTypeByte(), type->getRomTypeByte(), *number, *validUntil};
    const WriteResult result = writeFileAtomically(
        paths[1], FirmwareFile::pack(info, code.readAll(), type->isRkxx(), password, keyConstant));
    return result ? 0 : fail(paths[1] + ": " + result.errorText);
}
