#include "card/StateFolder.h"

#include "card/Controller.h"
#include "platform/AtomicFile.h"
#include "screen/codec/ConfigXml.h"
#include "screen/codec/FpgaJson.h"
#include "screen/codec/WifiText.h"

#include <QDir>

namespace card {

namespace {

/// Nothing to write means no file.
bool save(const QString& path, const QByteArray& content)
{
    if (content.isEmpty())
        return !QFile::exists(path) || QFile::remove(path);
    return QFileInfo(path).dir().mkpath(".") && writeFileAtomically(path, content);
}

bool saveSettings(const CardState& state, const QDir& folder)
{
    const QString status =
        QString("model: %1\nversion: %2\nlocked: %3\nclock set to: %4\n")
            .arg(state.model.getName(), state.version.toString(), state.lockPassword.isEmpty() ? "no" : "yes",
                 state.clock.toString("yyyy-MM-dd HH:mm:ss"));
    const int fpgaItems = FpgaScreenRect | FpgaLayout | FpgaModule | FpgaBasic | FpgaAdvanced;
    return save(folder.filePath("status.txt"), status.toUtf8())
           && save(folder.filePath("config.xml"), buildConfigXml(state.config, AllConfigGroups).text)
           && save(folder.filePath("wifi.txt"),
                   state.model.hasWifi() ? maskWifiPasswords(buildWifiReply(state.config)) : QByteArray())
           && save(folder.filePath("receiving-cards.json"),
                   state.model.isRkSeries() ? wrapFpgaParam(buildFpgaObject(state.config, fpgaItems))
                                            : QByteArray());
}

bool saveContent(const CardState& state, const QDir& folder)
{
    bool saved = QDir(folder.filePath("frames")).removeRecursively()
                 && QDir(folder.filePath("tree")).removeRecursively()
                 && save(folder.filePath("flash.bin"), state.flash)
                 && save(folder.filePath("project.vexaprj"),
                         state.content ? state.content->items.value(0) : QByteArray());
    for (auto file = state.tree.cbegin(); saved && file != state.tree.cend(); ++file)
        saved = save(folder.filePath("tree/" + file.key()), file.value());
    return saved && (!state.content || cardreader::saveFrames(*state.content, folder.filePath("frames")));
}

} // namespace

bool saveState(const CardState& state, int changes, const QString& folder)
{
    return (!(changes & Controller::SettingsChange) || saveSettings(state, folder))
           && (!(changes & Controller::ContentChange) || saveContent(state, folder))
           && (!(changes & Controller::FirmwareChange)
               || save(QDir(folder).filePath("firmware.bin"), state.firmware));
}

} // namespace card
