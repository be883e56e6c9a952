// Project files come from other computers, mail and USB sticks: whatever they hold, opening one must end in
// a tree or a refusal.

#include "model/LedProject.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size);
    LedProject project;
    if (project.loadFromFile(writeScratchFile(input.rest(), QStringLiteral("input.vexaprj")))) {
        // What was read must also be writable, since a user's next step is to save it.
        if (!project.saveToFile(writeScratchFile({}, QStringLiteral("saved.vexaprj"))))
            qFatal("a project that loaded could not be saved");
    }
    return 0;
}
