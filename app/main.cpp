// Belvix: bookkeeping for small businesses. Everything lives in the library; see runProgram.
#include "app/ProgramStart.h"

int main(int argc, char** argv) {
    return runProgram(argc, argv);
}
