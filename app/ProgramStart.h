#pragma once

class QApplication;

// The program as the user starts it: application object, German texts, the real dialogs,
// start-up checks and the main window.
int runProgram(int argc, char** argv);

// Names, German translations of Qt's own texts ("Ja", "Nein", "Abbrechen"), the German
// locale and the program's font, on a freshly made application object.
void prepareApplication(QApplication& app);
