#include "screen/compiler/ProjectItem.h"

#include "model/ILedScreen.h"
#include "model/LedGroup.h"
#include "model/LedProject.h"
#include "model/LedWindow.h"
#include "model/Xml.h"
#include "platform/imagefile/Scrambler.h"

#include <QDateTime>
#include <QDomDocument>

namespace {

QString scrambledText(const HostMark& mark)
{
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QByteArray text = QStringLiteral("Sys:%1\nMac Address:%2\nTime:%3")
                          .arg(mark.hostText, mark.macText, time)
                          .toLocal8Bit();
    xorBuffer(text, text.size());
    return QString::fromLatin1(text.toHex());
}

} // namespace

QByteArray buildProjectItem(const ILedScreen& screen, const std::optional<HostMark>& mark)
{
    QDomDocument document = xmlCreateDocument(QStringLiteral("tavmix"));
    QDomElement root = document.documentElement();
    if (const LedProject* project = screen.getProject()) {
        project->saveToXml(root);
    } else {
        LedProject wrapper;
        wrapper.appendChild(std::make_unique<LedGroup>())->appendChild(screen.clone());
        wrapper.saveToXml(root);
    }
    if (mark)
        xmlAppendTextElement(root, QStringLiteral("flag"), scrambledText(*mark));
    return document.toByteArray();
}
