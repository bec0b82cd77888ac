#include "cli/Commands.h"

int runUmsatzsteuerCommand(const QStringList&) { return 2; }
int runEinnahmenCommand(const QStringList&) { return 2; }
int runExportCommand(const QStringList&) { return 2; }
