/*
 * Runs belvix-cli as a child process and keeps its exit code and both outputs for the tests.
 */
#include "support/CliRun.h"

#include <QProcess>

QStringList CliRun::lines() const {
    QString text = out;
    // Example: "a\nb\n" gives "a" and "b", while "\n" gives no lines.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

CliRun runCli(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(BELVIX_CLI_PATH), args);
    CliRun r;
    // Waits at most 60 seconds; on a timeout the status stays -1 and both outputs stay empty.
    if (!p.waitForFinished(60000))
        return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}
