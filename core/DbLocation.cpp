/*
 * set() cuts the length of DbDatei off the end of the path, so "/d/RiDu.lgr" gives the folder
 * "/d/".
 */
#include "core/DbLocation.h"

QString DbLocation::DbPfad;
QString DbLocation::DbOrdner;
QString DbLocation::DbDatei = QStringLiteral("RiDu.lgr");

void DbLocation::set(const QString& fullPath) {
    DbPfad = fullPath;
    DbDatei = QStringLiteral("RiDu.lgr");
    DbOrdner = fullPath.left(fullPath.size() - DbDatei.size());
}
