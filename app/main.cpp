// Belvix: bookkeeping for small businesses. Everything lives in the library; see runProgram.
#include "core/FileSizeSignal.h"
#include "core/Startup.h"

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    return runProgram(argc, argv);
}
