#pragma once

#include <QString>
#include <QStringList>

// Start-up before the main window: greets a first-time user, fixes DbLocation (from
// "DB"/"Pfad" or the data folder) and copies the template data file there when no file
// exists. Every step runs even when an earlier one failed; false when any failed, with the
// descriptions (one a line) in *errorText. The template is looked for in programDir, then
// in the installed data folder.
bool Main(const QString& programDir, QString* errorText);

// The same with the folders in which the template is looked for, in this order.
bool startUp(const QStringList& templateFolders, QString* errorText);

// startUp, and on failure the message (title "Error", exclamation icon) after which the
// program ends; true when the main window may open.
bool startOrReport(const QStringList& templateFolders);

// Where the template data file is looked for when the program runs from programDir.
QStringList templateFolders(const QString& programDir);
