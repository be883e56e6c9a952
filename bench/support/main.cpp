#include "bench/support/Comparison.h"
#include "support/Sandbox.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const Sandbox sandbox;
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    return Comparison::runAll() ? EXIT_SUCCESS : EXIT_FAILURE;
}
