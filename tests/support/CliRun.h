#pragma once

#include <QStringList>

// belvix-cli run as the built program.
struct CliRun {
    int status = -1; // -1 when it crashed or did not end in time
    QString out;
    QString err;
    // The output's lines without the last line break; none for an empty output.
    QStringList lines() const;
};

CliRun runCli(const QStringList& args);
