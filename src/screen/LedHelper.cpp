#include "screen/LedHelper.h"

#include "model/LedPage.h"
#include "model/LedProgram.h"
#include "model/LedProject.h"
#include "model/LedWindow.h"
#include "model/LibConfig.h"
#include "screen/LedScreen.h"

#include <optional>

namespace {

struct TreeIcon
{
    LedObjType type;
    const char* name;
};

constexpr TreeIcon TreeIcons[] = {
    {LedObjType::Text, "text"},     {LedObjType::Image, "img"},     {LedObjType::Animate, "animate"},
    {LedObjType::Table, "sheet"},   {LedObjType::Video, "video"},   {LedObjType::Clock, "clock"},
    {LedObjType::Date, "date"},     {LedObjType::Temper, "temper"}, {LedObjType::Count, "countdown"},
    {LedObjType::Stopwatch, "tim"}, {LedObjType::Counter, "cnt"},   {LedObjType::RamCustom, "ram"},
    {LedObjType::Album, "album"},   {LedObjType::Window, "wnd"},    {LedObjType::Program, "program"},
    {LedObjType::Screen, "screen"},
};

/// One of the windows that stand side by side in a new program.
struct Column
{
    LedObjType pageType;
    int width;
};

/// A text beside a page that would like to be \a wanted pixels wide, and gets half on a narrow screen.
std::vector<Column> textBeside(LedObjType pageType, int wanted, int screenWidth)
{
    constexpr int NarrowText = 16;
    const int textWidth = screenWidth - wanted > NarrowText ? screenWidth - wanted : screenWidth / 2;
    return {{LedObjType::Text, textWidth}, {pageType, screenWidth - textWidth}};
}

std::optional<std::vector<Column>> columnsOf(ProgramTemplate programTemplate, QSize screen)
{
    constexpr int DateWidth = 64;
    switch (programTemplate) {
    case ProgramTemplate::Empty:
        return std::vector<Column>();
    case ProgramTemplate::Text:
        return std::vector<Column>{{LedObjType::Text, screen.width()}};
    case ProgramTemplate::Animate:
        return std::vector<Column>{{LedObjType::Animate, screen.width()}};
    case ProgramTemplate::TextAndDate:
        return textBeside(LedObjType::Date, DateWidth, screen.width());
    case ProgramTemplate::TextAndClock:
        return textBeside(LedObjType::Clock, screen.height(), screen.width());
    }
    return std::nullopt;
}

/// Turns the translated name that \a object was made with into "Text-1" and the like.
void numberName(ILedObj& object, int number)
{
    object.setName(QString("%1-%2").arg(object.getName()).arg(number));
}

} // namespace

LedProgram* LedHelper::addProgram(LedScreen& screen, ProgramTemplate programTemplate, int position)
{
    const auto columns = columnsOf(programTemplate, {screen.getWidth(), screen.getHeight()});
    if (!columns) {
        libLogFormat(LogError, "LedHelper::addProgram: unkonw type %d", static_cast<int>(programTemplate));
        return nullptr;
    }

    LedProgram* program = screen.insertChild(position, std::make_unique<LedProgram>());
    numberName(*program, screen.childCount());

    int left = 0;
    for (const Column& column : *columns) {
        LedWindow* window = program->appendChild(std::make_unique<LedWindow>());
        window->setRect({left, 0, column.width, screen.getHeight()});
        left += column.width;

        window->appendChild(ILedObj::createObject(column.pageType));
        LedPage* page = window->page(0);
        numberName(*page, program->childCount());
        page->setDefaultContent();
        page->prepare(true, false);
    }
    return program;
}

QString LedHelper::ledObjIco(LedObjType type)
{
    for (const TreeIcon& icon : TreeIcons) {
        if (icon.type == type)
            return QString(":/image/tree/") + icon.name;
    }
    libLogFormat(LogError, "ledObjIco, unknown type %d", static_cast<int>(type));
    return {};
}

QString LedHelper::screenCaption(const LedScreen& screen)
{
    const bool answered = screen.isReplyReceived();
    const QString caption = QString("%1 %2x%3 %4")
                                .arg(answered ? screen.getCardTypeName() : QString())
                                .arg(screen.getWidth())
                                .arg(screen.getHeight())
                                .arg(QString("RGB").left(qBound(1, screen.getColorType(), 3)));
    return answered ? QString("%1 (%2)").arg(caption, screen.getCardIp()) : caption;
}

LedPage* LedHelper::getFirstPage(LedProject& project)
{
    const LedProgram* program = project.ensureDefaultObj(LedObjType::Program)->getProgram();
    if (program->childCount() == 0)
        project.ensureDefaultObj(LedObjType::Text);
    return program->window(0)->page(0);
}

void LedHelper::prepareBackgrounds(LedScreen& screen)
{
    for (LedProgram* program : screen.children<LedProgram>()) {
        if (program->getBgEnable1() || program->getBgEnable2())
            program->prepareBackground();
        for (const LedWindow* window : program->windows()) {
            for (LedPage* page : window->pages()) {
                if (page->isStreamerEnabled())
                    page->prepareStreamer();
            }
        }
    }
}

void LedHelper::removeEmptyObjects(LedScreen& screen)
{
    for (LedProgram* program : screen.children<LedProgram>()) {
        for (const LedWindow* window : program->windows()) {
            if (window->childCount() > 0)
                continue;
            libLogFormat(LogError, "found a empty window %s", qUtf8Printable(window->getName()));
            program->deleteChild(window);
            program->setModified();
        }
        if (program->childCount() == 0) {
            libLogFormat(LogError, "found a empty program %s", qUtf8Printable(program->getName()));
            screen.deleteChild(program);
            screen.setModified();
        }
    }
}

bool LedHelper::hasSelectedChild(const ILedObj& object)
{
    return !selectedChildIds(object).isEmpty();
}

QStringList LedHelper::selectedChildIds(const ILedObj& object)
{
    QStringList ids;
    for (const ILedObj* child : object.children()) {
        if (child->isSelected())
            ids << child->getId();
    }
    return ids;
}

void LedHelper::restoreSelection(ILedObj& object, const QStringList& ids)
{
    for (ILedObj* child : object.children())
        child->setSelected(ids.contains(child->getId()));
}
