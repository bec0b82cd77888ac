#include "cli/Commands.h"

int runSqlCommand(const QStringList&) { return 2; }
