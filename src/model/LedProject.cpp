#include "model/LedProject.h"

#include "model/LedPage.h"
#include "model/LibConfig.h"
#include "model/Libstr.h"
#include "model/LinkedFileSave.h"
#include "model/Xml.h"
#include "platform/AtomicFile.h"

#include <QFileInfo>

#include <utility>

namespace {

const QLatin1String RootTag("tavmix");
constexpr int Indentation = 4;

/// A step down the chain of first children.
struct DefaultLevel
{
    LedObjType type;
    const char* missingMessage;
};

constexpr DefaultLevel DefaultLevels[] = {
    {LedObjType::Group, "project is empty. %d"},     {LedObjType::Screen, "LedGroup is empty. %d"},
    {LedObjType::Program, "LedScreen is empty. %d"}, {LedObjType::Window, "LedProgram is empty. %d"},
    {LedObjType::Text, "no TextPage be found. %d"},
};

ILedObj* ensureFirstChild(ILedObj& parent, const DefaultLevel& level)
{
    ILedObj* first = parent.child(0);
    if (first && first->getType() == level.type)
        return first;

    libLogFormat(LogWarning, level.missingMessage, parent.childCount());
    parent.deleteChildren();
    first = parent.appendChild(ILedObj::createObject(level.type));
    if (auto* page = dynamic_cast<LedPage*>(first))
        page->setDefaultContent();
    return first;
}

bool failSave(const QString& reason)
{
    libLog(LogError, QString("ERROR: save proj to file failed: %1").arg(reason));
    return false;
}

} // namespace

LedProject::LedProject()
{
    setName(Libstr::tr("Project"));
    setFrontend(false);
}

std::unique_ptr<ILedObj> LedProject::clone() const
{
    return std::make_unique<LedProject>(*this);
}

bool LedProject::saveToFile(const QString& path)
{
    libLog(LogInfo, QString("LedProject::saveToFile(%1)").arg(path));
    // A project saved under a new name must own its files: the one it came from still names those it had.
    LinkedFileSave linked(m_path.isEmpty() || QFileInfo(path) != QFileInfo(m_path));
    if (!saveLinkedFiles(linked)) {
        linked.fail();
        return failSave("a file that belongs to one of its pages was not written");
    }

    QDomDocument document = xmlCreateDocument(RootTag);
    QDomElement root = document.documentElement();
    saveToXml(root);
    if (const WriteResult written = writeFileAtomically(path, document.toByteArray(Indentation)); !written) {
        linked.fail();
        return failSave(written.errorText);
    }

    m_path = path;
    m_modified = false;
    return true;
}

bool LedProject::loadFromFile(const QString& path)
{
    // Taken first, because the caller may have passed getFilePath().
    const QString source = path;
    m_path.clear();

    QDomDocument document;
    if (!xmlLoadFile(document, source, RootTag))
        return false;

    loadFromXml(document.documentElement());
    m_path = source;
    // What was just read is what the file holds.
    m_modified = false;
    return true;
}

void LedProject::replaceBy(LedProject& other)
{
    deleteChildren();
    for (ILedObj* group : other.children())
        group->setParent(*this);
    m_path = std::exchange(other.m_path, {});
    m_version = other.m_version;
    m_modified = other.m_modified;
}

ILedObj* LedProject::ensureDefaultObj(LedObjType type)
{
    ILedObj* object = this;
    for (const DefaultLevel& level : DefaultLevels) {
        object = ensureFirstChild(*object, level);
        if (level.type == type)
            break;
    }
    return object;
}

void LedProject::saveProperties(QDomElement& element) const
{
    element.setAttribute("version", m_version);
}

void LedProject::loadAttributes(const QDomElement& element)
{
    m_version = element.attribute("version", "1").toInt();
}
