// lumetra-card: a controller card to try the program with when there is no sign at hand.

#include "card/ModelOption.h"
#include "card/SimulatedCard.h"
#include "link/wire/Protocol.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <csignal>
#include <cstdio>

namespace {

int fail(const QString& why)
{
    std::fprintf(stderr, "lumetra-card: %s\n", qUtf8Printable(why));
    return 1;
}

QString sizeText(const QSize& size)
{
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

/// A size written as in 160x32.
std::optional<QSize> parseSize(const QString& text)
{
    const QRegularExpressionMatch match = QRegularExpression(R"(^(\d{1,5})x(\d{1,5})$)").match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

card::Fault printCommand(const card::Command& command)
{
    constexpr const char* Channels[] = {"udp", "tcp", "serial"};
    const bool isPiece = command.code == card::Command::RawPiece || command.code == CMD_WRITE_FLASH
                         || command.code == CMD_WRITE_FIRMWARE || command.code == CMD_READ_BACK;
    if (!isPiece) {
        std::printf("%s: command %d (%d, %d), %d bytes\n", Channels[int(command.channel)], command.code,
                    command.sub1, command.sub2, command.payload.size());
    }
    return {};
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    card::Options options;

    const QCommandLineOption bind("bind", "The address to listen on (default 127.0.0.1).", "ADDRESS",
                                  "127.0.0.1");
    const QCommandLineOption port("port", "The UDP and TCP port (default 5959; 0 for a free one).", "PORT",
                                  QString::number(options.port));
    const QCommandLineOption serial("serial", "Listen on a pseudo-terminal too, and print its name.");
    const QCommandLineOption model(
        "model", "A name or code from the list above (default " + options.model.getName() + ").", "MODEL",
        options.model.getName());
    const QCommandLineOption state("state", "Write what the card is told to this folder, frames as PNG.",
                                   "FOLDER");
    const QCommandLineOption size(
        "size", "The width and height of the sign it drives (default " + sizeText(options.signSize) + ").",
        "WIDTHxHEIGHT", sizeText(options.signSize));
    const QCommandLineOption askTcp("ask-tcp", "Ask for the programs over TCP when a send starts over UDP.");
    QCommandLineParser parser;
    parser.setApplicationDescription("A simulated LED controller card.\n\n" + card::modelList());
    parser.addHelpOption();
    parser.addOptions({bind, port, serial, model, size, state, askTcp});
    parser.process(application);

    const std::optional<quint32> address = parseIpv4(parser.value(bind));
    const std::optional<CardType> type = card::modelByName(parser.value(model));
    const std::optional<QSize> signSize = parseSize(parser.value(size));
    bool isPort = false;
    options.port = parser.value(port).toUShort(&isPort);
    if (!parser.positionalArguments().isEmpty())
        return fail("unexpected argument: " + parser.positionalArguments().first());
    if (!address)
        return fail("no IPv4 address: " + parser.value(bind));
    if (!isPort)
        return fail("no port: " + parser.value(port));
    if (!type)
        return fail("no such model: " + parser.value(model) + "\n" + card::modelList());
    if (!signSize)
        return fail("no size such as 160x32: " + parser.value(size));
    if (type->boundedScreenSize(*signSize) != *signSize)
        return fail(type->getName() + " drives no sign of " + parser.value(size));
    options.address = *address;
    options.model = *type;
    options.signSize = *signSize;
    options.serial = parser.isSet(serial);
    options.stateFolder = parser.value(state);

    // Blocked before the card's thread starts, so that they reach sigwait and the card ends between commands.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    card::SimulatedCard simulated(options);
    if (!simulated.errorText().isEmpty())
        return fail("cannot start: " + simulated.errorText());
    simulated.edit([&](card::CardState& card) { card.asksForTcp = parser.isSet(askTcp); });
    simulated.setFaultRule(printCommand);

    std::printf("%s listens on %s:%d\n", qUtf8Printable(type->getName()),
                qUtf8Printable(simulated.addressText()), simulated.port());
    if (options.serial)
        std::printf("serial port: %s\n", qUtf8Printable(simulated.serialPortName()));

    int received = 0;
    return sigwait(&endSignals, &received);
}
