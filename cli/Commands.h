#pragma once

#include <QStringList>

class QCommandLineParser;

// The commands of belvix-cli. Each gets the arguments after its name (with --db PATH already
// taken out and applied) and returns the exit status.
int runSqlCommand(const QStringList& args);
int runUmsatzsteuerCommand(const QStringList& args);
int runEinnahmenCommand(const QStringList& args);
int runExportCommand(const QStringList& args);
int runUstvaCommand(const QStringList& args);
// bericht CODE PERIODE (--pdf DATEI | --liste): one of the printed reports.
int runBerichtCommand(const QCommandLineParser& parser);
int runJahreswechselCommand(const QStringList& args);
int runErinnerungenCommand(const QStringList& args);
