#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QStringList>
#include <functional>

// One row per belvix-cli command. The command's own options and arguments are parsed by a
// parser of its own (after the global options --db and --heute have been applied); the
// handler gets that parser and returns the exit status.
struct CliCommand {
    QString name;
    QString arguments; // as shown in the help, e.g. "ZEITRAUM"
    QString summary;
    QList<QCommandLineOption> options;
    std::function<int(const QCommandLineParser&)> run;
    // Lays out text with fonts (reports), which needs a GUI application on the offscreen
    // platform; every other command runs on the lighter core application.
    bool needsFonts = false;
};

// Every command of belvix-cli, in the order the help lists them.
const QList<CliCommand>& cliCommands();
