// Belvix: bookkeeping for small businesses. Everything lives in the library; see runProgram.
#include "app/ProgramStart.h"
#include "core/FileSizeSignal.h"

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    return runProgram(argc, argv);
}
