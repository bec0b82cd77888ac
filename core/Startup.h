#pragma once

// The program's entry: greeting, data file location, template copy, main window.
int runProgram(int argc, char** argv);
