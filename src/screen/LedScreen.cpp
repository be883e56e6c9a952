#include "screen/LedScreen.h"

#include "model/ByteList.h"
#include "model/Libstr.h"
#include "screen/codec/ByteSum.h"
#include "screen/codec/FieldText.h"
#include "screen/codec/FpgaJson.h"
#include "screen/codec/ParamFile.h"
#include "screen/codec/ScreenXml.h"
#include "screen/codec/SmartModuleBlock.h"
#include "screen/compiler/SendPlan.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int MaxFontSets = 5;
constexpr int MaxTemperKind = 2;

void insertAll(QJsonObject& object, const QJsonObject& keys)
{
    for (auto key = keys.begin(); key != keys.end(); ++key)
        object.insert(key.key(), key.value());
}

} // namespace

LedScreen::LedScreen()
{
    setName(Libstr::tr("Screen"));
    m_connect.setIoType(IoTypeUdp);
}

std::unique_ptr<ILedObj> LedScreen::clone() const
{
    std::unique_ptr<LedScreen> copy(new LedScreen(*this));
    copy->setIoType(getIoType());
    return copy;
}

void LedScreen::saveProperties(QDomElement& element) const
{
    writeScreenFields(element, m_cardType, m_connect, m_config);
}

bool LedScreen::loadProperty(const QDomElement& property)
{
    const bool isKnown = readScreenField(property, m_cardType, m_connect, m_config);
    setSize(getSize());
    return isKnown;
}

bool LedScreen::prepare(bool all, bool keep)
{
    if (!all)
        m_needs = {};
    const bool hasFrames = ILedScreen::prepare(all, keep);
    if (!all && isRkxx()) {
        for (const QString& video : sendableVideos(*this))
            addSendResource(QFileInfo(video).fileName());
    }
    return hasFrames;
}

void LedScreen::copyParamFrom(const LedScreen& other)
{
    if (&other == this)
        return;
    m_connect = other.m_connect;
    setIoType(other.getIoType());
    m_cardType = other.m_cardType;
    setConfig(other.m_config);
    m_modules = other.m_modules;
    setSize(getSize().expandedTo(MinScreenSize).boundedTo(MaxScreenSize));
}

void LedScreen::setConfig(const CardConfig& config)
{
    m_config = config;
    setSize(getSize());
}

void LedScreen::setCardType(const CardType& type)
{
    m_cardType = type;
    setSize(getSize());
}

void LedScreen::setSize(const QSize& size)
{
    const QSize bounded = m_cardType.boundedScreenSize(size);
    m_config.panel.width = bounded.width();
    m_config.panel.height = bounded.height();
}

QString LedScreen::getScanTypeNames()
{
    static const QString Names = scanTypeNames().join('|');
    return Names;
}

void LedScreen::setScanType(const QString& name)
{
    if (const auto params = scanParamsOf(name)) {
        m_config.panel.scanType = name;
        m_config.panel.scan = *params;
    }
}

void LedScreen::setBrightManual(int level)
{
    m_config.brightness.mode = BrightManual;
    m_config.brightness.value = level;
}

void LedScreen::setBrightAuto(int sensitivity)
{
    m_config.brightness.mode = BrightAuto;
    m_config.brightness.periods.front().value = sensitivity;
}

void LedScreen::setSleepManual(bool panelOn)
{
    m_config.sleep.mode = SleepManual;
    m_config.sleep.panelOn = panelOn;
}

QString LedScreen::getLocalMacText() const
{
    return fieldText(m_config.lan.mac);
}

bool LedScreen::setLocalMacText(const QString& text)
{
    return parseField(text, m_config.lan.mac);
}

QStringList LedScreen::getModuleNames(const QString& language) const
{
    QStringList names;
    for (const ModuleConfig& module : m_modules)
        names.append(module.name(language));
    return names;
}

int LedScreen::getCurrentModuleIndex() const
{
    // A user's own modules all have the same id, so the name decides among them.
    std::optional<int> firstWithId;
    for (int index = 0; index < m_modules.size(); ++index) {
        const ModuleConfig& module = m_modules[index];
        if (module.sysDefId != m_config.module.sysDefId)
            continue;
        if (module.description == m_config.module.description)
            return index;
        firstWithId = firstWithId.value_or(index);
    }
    return firstWithId.value_or(0);
}

bool LedScreen::selectModuleConfig(int index)
{
    if (index < 0 || index >= m_modules.size())
        return false;
    m_config.module = m_modules[index];
    return true;
}

bool LedScreen::parseConfigXml(const QByteArray& text)
{
    return ::parseConfigXml(m_config, m_cardType, text).has_value();
}

quint32 LedScreen::buildSmartModuleData(ByteList& out) const
{
    out.append(writeSmartModuleBlock(m_config.module));
    return invertedByteSum(out.bytes());
}

void LedScreen::parseSmartModuleJson(QJsonObject& object) const
{
    insertAll(object, buildFpgaObject(m_config, FpgaModule));
}

void LedScreen::writeScreenRectJson(QJsonObject& object) const
{
    insertAll(object, buildFpgaObject(m_config, FpgaScreenRect));
}

bool LedScreen::praseCfgEntry_ARM_RKxx(const QByteArray& text)
{
    const bool isRead = parseFpgaJson(m_config, text, Sender::Card);
    setSize(getSize());
    return isRead;
}

bool LedScreen::loadParamFromUsb(const QByteArray& content)
{
    const std::optional<CardType> card = readParamFile(m_config, content);
    if (card)
        setCardType(*card);
    return card.has_value();
}

int LedScreen::getFontNumFromFontSet(int fontNum, const CustomFont& font, int extra)
{
    if (fontNum < FirstFontSetNum)
        return fontNum;

    QVector<FontSet>& sets = m_needs.fontSets;
    const auto isSame = [&](const FontSet& set) { return set.font == font && set.extra == extra; };
    const int index = std::find_if(sets.cbegin(), sets.cend(), isSame) - sets.cbegin();
    if (index == MaxFontSets)
        return FirstFontSetNum - 1; // The card has no room for more: its largest size is the nearest.
    if (index == sets.size())
        sets.append({font, extra});
    return FirstFontSetNum + index;
}

void LedScreen::raiseTemperKind(int kind)
{
    if (kind > m_needs.temperKind && kind <= MaxTemperKind)
        m_needs.temperKind = kind;
}
