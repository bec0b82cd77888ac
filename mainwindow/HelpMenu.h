#pragma once

#include <QString>
#include <QStringList>

// The maker's addresses and the texts of the menu items "&Hilfe", "&Info" and
// "&Software-Update", kept in one place.
namespace HelpMenu {

extern const QString webAddress;
extern const QString mailAddress;
extern const QString updatePage;

// The help page "hilfe.htm" in `programFolder` (no doubled separator after a root folder).
QString helpDocument(const QString& programFolder);
// The help page in the first of `folders` that holds one; the first folder's when none does.
QString helpDocument(const QStringList& folders);
// The help page beside the running program, or, in an installed program whose executables
// and data lie apart, the one in the installed data folder.
QString helpDocument();

QString infoText();
QString infoTitle();

} // namespace HelpMenu
