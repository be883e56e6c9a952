#include "app/SystemUtils.h"

#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTextCodec>
#include <QThread>

namespace {

struct CodePage
{
    int number;
    const char* encoding; ///< a name by which the codecs know it
};

/// The code pages of the encodings that a locale can have.
constexpr CodePage CodePages[] = {
    {65001, "UTF-8"},       {936, "GBK"},           {54936, "GB18030"},     {950, "Big5"},
    {950, "Big5-HKSCS"},    {932, "Shift_JIS"},     {20932, "EUC-JP"},      {949, "EUC-KR"},
    {874, "TIS-620"},       {866, "IBM866"},        {20866, "KOI8-R"},      {21866, "KOI8-U"},
    {20127, "US-ASCII"},    {1250, "windows-1250"}, {1251, "windows-1251"}, {1252, "windows-1252"},
    {1253, "windows-1253"}, {1254, "windows-1254"}, {1255, "windows-1255"}, {1256, "windows-1256"},
    {1257, "windows-1257"}, {1258, "windows-1258"}, {28591, "ISO-8859-1"},  {28592, "ISO-8859-2"},
    {28593, "ISO-8859-3"},  {28594, "ISO-8859-4"},  {28595, "ISO-8859-5"},  {28596, "ISO-8859-6"},
    {28597, "ISO-8859-7"},  {28598, "ISO-8859-8"},  {28599, "ISO-8859-9"},  {28603, "ISO-8859-13"},
    {28605, "ISO-8859-15"},
};

} // namespace

QString getOsType()
{
    return "win32";
}

QString machineName()
{
    return "Windows-" + QSysInfo::machineHostName();
}

QString systemCodecName()
{
    const QTextCodec* locale = QTextCodec::codecForLocale();
    for (const CodePage& page : CodePages) {
        // The codecs know an encoding by several names, and some of these by the name of another one.
        if (QTextCodec::codecForName(page.encoding) == locale)
            return "Windows-" + QString::number(page.number);
    }
    return "Windows-";
}

QString macAddress()
{
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        // Tunnels are up and running but have no such address.
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack) && !interface.hardwareAddress().isEmpty())
            return interface.hardwareAddress().toUpper();
    }
    return "00:22:00:00:00:00";
}

bool isValidIp(const QString& text)
{
    static const QRegularExpression address(QRegularExpression::anchoredPattern(
        QString("(%1\\.){3}%1").arg("(1?[0-9]{1,2}|2[0-4][0-9]|25[0-5])")));
    return address.match(text).hasMatch();
}

void sleepMs(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(qMax(0, milliseconds)));
}
