#include "mainwin/usb/PromptCodes.h"

#include "app/Str.h"

QVector<PromptCode> promptCodes()
{
    const QString usbOnly = str::tr("(Just for U-disk control card)");
    return {
        {"USB", usbOnly + str::tr("Detected U-disk insert.")},
        {"E016", usbOnly
                     + str::tr("Edit too many programs，exceed memory or U disk modified Logo data exceed "
                               "limitaion aear.")},
        {"USB 20%", usbOnly + str::tr("Reading the U-disk data.The percentage is reading schedule.")},
        {"E017", str::tr("The screen is locked, can not be modified")},
        {"OK!", usbOnly
                    + str::tr("Control card is saving the screen parameter to U-disk,so that computer can "
                              "read back the screen parameter from the U-disk.")},
        {"E100",
         usbOnly
             + str::tr("Control card have not read (copy) content from U-disk,or some documents missing.")},
        {"SAVE", usbOnly + str::tr("Program copy done,please pull out the U-disk.")},
        {"E101", usbOnly
                     + str::tr("The control card read content from U-disk failed, please retry or replace "
                               "another U-disk.")},
        {"UDP", usbOnly
                    + str::tr("U disk contains the upgrade data, control card ready to upgrade, do not power "
                              "off or pull out the U disk.")},
        {"E102", usbOnly + str::tr("The U-disk is special,control card cannot read.")},
        {"E001", usbOnly + str::tr("U disk data already be damaged.")},
        {"E103", usbOnly + str::tr("Unable to open the file allocation table.")},
        {"E002", str::tr("Instruction is not recognized.")},
        {"E110", usbOnly + str::tr("Programs in u-disk are not suitable for the current control card.")},
        {"E003", usbOnly
                     + str::tr("When use U disk to modify parameters,choose wrong card serial or software "
                               "version is not compatibel with fireware version.")},
        {"E111", usbOnly + str::tr("Programs width in u-disk does not match the actual screen width.")},
        {"E004", usbOnly
                     + str::tr("When using the U-disk to modify the screen parameter,screen parameter "
                               "setting wrong(data disorder).")},
        {"E112", usbOnly + str::tr("Programs height in u disk does not match the actual screen height.")},
        {"E006", str::tr("Upgrade failed")},
        {"E120", usbOnly + str::tr("Choose wrong control card mode when use U disk to import programs.")},
        {"E007", usbOnly + str::tr("When use U disk to modify screen parameters, Screen width overstep.")},
        {"E121", usbOnly
                     + str::tr("Fireware version of control card is not correct when use U disk to upgrade "
                               "fireware version of control card.")},
        {"E008", usbOnly + str::tr("When use U disk to modify parameters, Screen height overstep.")},
        {"E122", usbOnly + str::tr("Upgraded datas already be damaged when use U disk to upgrade fireware.")},
        {"E009", usbOnly + str::tr("When use U disk to modify parameters,Total pixel beyond the range.")},
        {"DHCP", usbOnly
                     + str::tr("Control card is set “automatically obtain IP”, when boot will appear this "
                               "prompt, means the control card is trying to get IP.(lan-port control card "
                               "default IP is：192.168.1.252)")},
        {"E104", str::tr("The fifth generation U-disk control card uses the sixth generation software.")},
        {"SLP", str::tr("The control card had set the timer switch,and arrived off time.")},
        {"E105", usbOnly + str::tr("Sub-area beyond the range.")},
    };
}
