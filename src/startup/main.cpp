#include "platform/LeakCheck.h"
#include "startup/Startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const int result = runProgram();
    keepLoadedLibrariesForLeakCheck();
    return result;
}
