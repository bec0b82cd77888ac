// First version; start-up proper follows.
#include "core/Startup.h"

#include <QApplication>

int runProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    return 0;
}
