#pragma once

#include <QString>

class DiskExport;
class ProgressReceiver;

/// What a card does with a USB disk of the folder-tree family.
enum class ImportType { None = 0, UpdatesProgram = 1, PlaysProgram = 2 };

/// The parameters of one send, USB export or read-back run.
struct SendParam
{
    SendParam() = default;
    SendParam(ProgressReceiver* receiver, QString folder, QString fileName)
        : receiver(receiver)
        , folder(std::move(folder))
        , fileName(std::move(fileName))
    {
    }

    QString filePath() const { return folder + fileName; }

    ProgressReceiver* receiver = nullptr;
    QString folder; ///< ends with a slash
    QString fileName;
    bool toDisk = false;
    /// Puts an export in place once it is whole; without one it is written straight into the folder.
    DiskExport* disk = nullptr;

    bool hostMark = false; ///< the project that the card keeps marks the sending computer
    QString hostText;
    QString macText;

    qint64 lastWifiTip = 0; ///< milliseconds since 1970
    int softwareVersion = 0;

    // What a USB disk carries besides the programs.
    bool withWifi = false;
    bool withBrightness = false;
    bool withOnOff = false;
    bool withPanelParams = false;
    bool withModule = false;
    bool syncTime = false;
    int timeOffset = 0; ///< seconds that it takes to carry the disk to the card
    ImportType importType = ImportType::None;
};
