#pragma once

#include <QString>

// The maker's addresses and the texts of the menu items "&Hilfe", "&Info" and
// "&Software-Update", kept in one place.
namespace HelpMenu {

extern const QString webAddress;
extern const QString mailAddress;
extern const QString updatePage;

// The help page "hilfe.htm" in `programFolder` (no doubled separator after a root folder).
QString helpDocument(const QString& programFolder);
// The help page beside the running program.
QString helpDocument();

QString infoText();
QString infoTitle();

} // namespace HelpMenu
