// belvix-cli sql "STATEMENT": one statement through the data store, as the program runs it.
#include "cli/Commands.h"

#include "core/clsDatabase.h"

#include <QRegularExpression>
#include <QTextStream>

int runSqlCommand(const QStringList& args) {
    if (args.size() != 1) {
        QTextStream(stderr) << "Aufruf: belvix-cli [--db PFAD] sql \"ANWEISUNG\"\n";
        return 2;
    }
    const QString& statement = args.first();
    static const QRegularExpression query(QStringLiteral("^\\s*SELECT\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    const bool isQuery = query.match(statement).hasMatch();

    // A failure is shown by the data store itself, on standard error outside the program.
    clsDatabase db;
    auto rs = db.GetDB(isQuery ? QStringLiteral("A") : QStringLiteral("B"), statement);
    if (db.lastFailed())
        return 1;
    if (!rs || rs->columnCount() == 0)
        return 0;

    QTextStream out(stdout);
    out << rs->columnNames().join(QLatin1Char('\t')) << '\n';
    for (; !rs->Eof(); rs->MoveNext()) {
        for (int c = 0; c < rs->columnCount(); ++c) {
            if (c > 0)
                out << '\t';
            out << rs->value(c).toString();
        }
        out << '\n';
    }
    return 0;
}
