// Opening a project, that is reading its file and rendering every page, for a large project against a tenth
// of it.

#include "bench/support/Comparison.h"
#include "model/LedProgram.h"
#include "model/LedProject.h"
#include "pages/text/LedTextPage.h"
#include "screen/LedScreen.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

LedScreen* firstScreen(const LedProject& project)
{
    return project.child(0) ? dynamic_cast<LedScreen*>(project.child(0)->child(0)) : nullptr;
}

/// The programs of the demonstration project, repeated with texts of their own, so that no page renders what
/// another one has rendered already.
QString projectWith(int programCount)
{
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QString("%1.vexaprj").arg(programCount));
    if (QFile::exists(path))
        return path;

    LedProject project;
    LedScreen* screen = project.loadFromFile(":/demo/demo.vexaprj") ? firstScreen(project) : nullptr;
    if (!screen || screen->childCount() == 0)
        return {};
    const std::vector<LedProgram*> models = screen->children<LedProgram>();
    for (int i = screen->childCount(); i < programCount; ++i) {
        auto* program =
            static_cast<LedProgram*>(screen->appendChild(models[size_t(i) % models.size()]->clone()));
        for (auto* window : program->children())
            for (auto* text : window->children<LedTextPage>())
                text->setContent(
                    QString(text->getContent()).replace("Welcome", QString("Program %1").arg(i)));
    }
    return project.saveToFile(path) ? path : QString();
}

Comparison::Measure openProject(int programCount)
{
    return [programCount](benchmark::State& state) {
        const QString path = projectWith(programCount);
        if (path.isEmpty())
            return state.SkipWithError("no project to open");
        for ([[maybe_unused]] auto run : state) {
            LedProject project;
            LedScreen* screen = project.loadFromFile(path) ? firstScreen(project) : nullptr;
            if (!screen || screen->childCount() != programCount || !screen->prepare(true, false))
                return state.SkipWithError("not opened");
        }
    };
}

const Comparison opening("open a project of 200 programs : 20 programs", 12, openProject(200),
                         openProject(20));

} // namespace
