#include "screen/codec/ConfigXml.h"

#include "model/LibConfig.h"
#include "model/Xml.h"
#include "screen/codec/ConfigSections.h"

namespace {

constexpr char RootTag[] = "tavmix";
constexpr char ModuleTag[] = "modulecfg";
constexpr char TimeTag[] = "time";
constexpr char TimeFormat[] = "yyyy-MM-dd HH:mm:ss";
constexpr int NoWhiteSpace = -1;
constexpr int SettingsGroups = PanelGroup | BrightnessGroup | SleepGroup | NetworkGroup;

} // namespace

ConfigXml buildConfigXml(const CardConfig& config, int groups, Sender sender)
{
    if (sender == Sender::Program)
        groups &= ~CardInfoGroup;
    else if (groups & SettingsGroups)
        groups |= SettingsGroups;

    QDomDocument document = xmlCreateDocument(RootTag);
    QDomElement root = document.documentElement();
    ConfigXml xml;
    for (const ConfigSection& section : configSections()) {
        if (groups & section.group) {
            section.write(root, config, sender == Sender::Card ? CardReports : PointTables);
            xml.writtenMask |= section.group;
        }
    }
    if (groups & TimeGroup)
        xmlAppendTextElement(root, TimeTag, QDateTime::currentDateTime().toString(TimeFormat));
    if (root.hasChildNodes())
        xml.text = document.toByteArray(sender == Sender::Card ? NoWhiteSpace : 1);
    return xml;
}

std::optional<ConfigXmlContent> parseConfigXml(CardConfig& config, const CardType& card,
                                               const QByteArray& text)
{
    QDomDocument document;
    if (!xmlLoadData(document, text, RootTag))
        return std::nullopt;

    CardConfig read = config;
    ConfigXmlContent content;
    QStringList faults;
    for (const QDomElement& element : xmlChildElements(document.documentElement())) {
        if (const ConfigSection* section = findConfigSection(element.tagName())) {
            faults += section->read(element, read);
            content.groups |= section->group;
        } else if (element.tagName() == TimeTag) {
            content.time = QDateTime::fromString(element.text(), TimeFormat);
            content.groups |= TimeGroup;
            if (!content.time->isValid())
                faults.append(TimeTag);
        }
    }
    if (card.boundedScreenSize(read.panel.size()) != read.panel.size())
        faults << "width"
               << "height";

    if (!faults.isEmpty()) {
        libLog(LogError, "ERROR: the configuration has malformed values: " + faults.join(", "));
        return std::nullopt;
    }
    read.lan.keepMacOf(config.lan);
    config = read;
    return content;
}

QByteArray buildModuleCfgXml(const ModuleConfig& module)
{
    CardConfig config;
    config.module = module;
    return buildConfigXml(config, ModuleGroup).text;
}

QVector<ModuleConfig> parseSmartScanFile(const QByteArray& content)
{
    const auto refuse = [](const QString& reason) {
        libLog(LogError, QString("ERROR: parse smart scan file failed:%1").arg(reason));
        return QVector<ModuleConfig>();
    };

    QDomDocument document;
    if (!xmlLoadData(document, content, RootTag))
        return refuse("not a module document");

    QVector<ModuleConfig> modules;
    for (const QDomElement& element : xmlChildElements(document.documentElement())) {
        if (element.tagName() != ModuleTag)
            continue;
        CardConfig config;
        const QStringList faults = findConfigSection(ModuleTag)->read(element, config);
        if (!faults.isEmpty())
            return refuse("malformed " + faults.join(", "));
        modules.append(config.module);
    }
    return modules;
}
