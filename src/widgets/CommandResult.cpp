#include "widgets/CommandResult.h"

#include "app/Str.h"
#include "app/Version.h"
#include "link/wire/Protocol.h"
#include "model/Libstr.h"
#include "screen/LedScreen.h"
#include "widgets/MessageBoxes.h"

#include <QGuiApplication>

namespace {

constexpr int LastCommunicationType = 2;
constexpr int LastProgramType = 3;

QStringList incompatibilities(const XData& info)
{
    QStringList reasons;
    if (info.value(XDataMinSoftware).toInt() > VersionNumber)
        reasons += Libstr::tr("Current software version is lower, please update");

    if (const QVariant types = info.value(XDataTypes); types.isValid()) {
        const int communicationType = types.toInt() & 0xFF;
        const int programType = (types.toInt() >> 8) & 0xFF;
        if (communicationType < 1 || communicationType > LastCommunicationType)
            reasons += str::tr("Communication type is not recognized, please upgrade your software.");
        if (programType < 1 || programType > LastProgramType)
            reasons += str::tr("Program type is not recognized, please upgrade your software.");
    }
    return reasons;
}

} // namespace

QString commandResultText(bool ok, const LedScreen& screen)
{
    return ok ? str::tr("Command succeed.") : str::tr("Command failed: %1").arg(screen.getErrorText());
}

void showCommandResult(bool ok, const LedScreen& screen, QWidget* parent, const QString& title)
{
    messageBox(ok, parent, title.isEmpty() ? str::tr("Result") : title, commandResultText(ok, screen));
}

bool runCommand(const LedScreen& screen, QWidget* parent, const std::function<bool()>& command,
                const QString& title)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = command();
    QGuiApplication::restoreOverrideCursor();

    showCommandResult(ok, screen, parent, title);
    return ok;
}

bool checkDeviceCompat(const XData& info, QWidget* parent)
{
    const QStringList reasons = incompatibilities(info);
    for (const QString& reason : reasons)
        messageBox(false, parent, {}, reason);
    return reasons.isEmpty();
}
