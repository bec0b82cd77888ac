// belvix-cli sql, run as the built program on a data file of the test.
#include "support/CliRun.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QTest>

namespace {

// Standard output is kept as one string, so the exact line breaks and tab separators can be
// compared.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The arguments go through unchanged; each test supplies its own --db.
Run cli(const QStringList& args) {
    const CliRun r = runCli(args);
    return {r.status, r.out, r.err};
}

} // namespace

class CliSqlTest : public QObject {
    Q_OBJECT
private slots:
    void queryPrintsHeaderAndRows() {
        TestEnv env;
        env.exec(
            QStringLiteral("INSERT INTO tbBuchungen(DDatum,Betrag,Bemerkungen,MWST_Satz) VALUES"
                           "('01.10.2026','238,00','Öl',NULL),('02.03.2026','5,00','x','7')"));
        // A file of another name in another folder: the tool must use exactly this file.
        const QString other = env.dir() + QStringLiteral("/anders.db");
        // The copy is made while both rows exist, then the original is emptied, so the rows can
        // only come from the file passed with --db.
        QVERIFY(QFile::copy(env.dataFile(), other));
        env.exec(QStringLiteral("DELETE FROM tbBuchungen"));

        // Only the October row passes month > '9', and its NULL rate is printed as an empty field.
        const Run r = cli({QStringLiteral("--db"), other, QStringLiteral("sql"),
                           QStringLiteral("SELECT ID, [DDatum], Bemerkungen, MWST_Satz FROM "
                                          "tbBuchungen WHERE month(cdate([DDatum])) > '9'")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out,
                 QStringLiteral("ID\tDDatum\tBemerkungen\tMWST_Satz\n1\t01.10.2026\tÖl\t\n"));
        QVERIFY(!r.err.contains(QLatin1String("Fehler")));
    }

    // Expression columns are named as the user wrote them, not as the engine runs them.
    void expressionColumnsKeepTheirWrittenNames() {
        TestEnv env;
        // A single row dated 31.12.2025 gives one line of results to check.
        env.exec(QStringLiteral(
            "INSERT INTO tbBuchungen(DDatum,Betrag,Bemerkungen) VALUES('31.12.2025','1,00','x')"));
        const Run r = cli({QStringLiteral("--db"), env.dataFile(), QStringLiteral("sql"),
                           QStringLiteral("SELECT CDbl(CDate([DDatum])), Year([DDatum]) AS Jahr, "
                                          "month(cdate([DDatum])) > '9', [ID] FROM tbBuchungen")});
        QCOMPARE(r.exitCode, 0);
        // The header repeats each expression as written, and the AS alias replaces it where one is
        // given.
        QCOMPARE(r.out, QStringLiteral("CDbl(CDate([DDatum]))\tJahr\tmonth(cdate([DDatum])) > "
                                       "'9'\tID\n46022\t2025\t1\t1\n"));
    }

    void commandPrintsNothingAndChangesTheFile() {
        TestEnv env;
        const Run r =
            cli({QStringLiteral("--db"), env.dataFile(), QStringLiteral("sql"),
                 QStringLiteral("UPDATE tbKonten SET Stand = '1,00' WHERE KontoNr LIKE '1200'")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QString());
        // The change is read back straight from the file, apart from the program.
        QCOMPARE(env.scalar(QStringLiteral("SELECT Stand FROM tbKonten WHERE KontoNr = 1200")),
                 QStringLiteral("1,00"));

        // An empty table still prints the header line.
        const Run empty = cli({QStringLiteral("--db"), env.dataFile(), QStringLiteral("sql"),
                               QStringLiteral("select * from tbErinnerungen")});
        QCOMPARE(empty.exitCode, 0);
        QCOMPARE(empty.out, QStringLiteral("ErinnernAN\tErstesJahrDerErinnerung\t"
                                           "LetztesJahrDerErinnerung\tZuletztErinnert\n"));
    }

    void failureGoesToStandardError() {
        TestEnv env;
        const Run bad = cli({QStringLiteral("--db"), env.dataFile(), QStringLiteral("sql"),
                             QStringLiteral("SELECT * FROM tbGibtEsNicht")});
        QCOMPARE(bad.exitCode, 1);
        QCOMPARE(bad.out, QString());
        // The error names the data file's full path, followed by the engine's own text, which
        // includes the table name.
        QVERIFY(bad.err.contains(QStringLiteral("Pfad oder Datei nicht vorhanden.  ") + env.dir() +
                                 QStringLiteral("/RiDu.lgr. Oder folgender Fehler liegt vor: ")));
        QVERIFY(bad.err.contains(QLatin1String("tbGibtEsNicht")));

        const QString missing = env.dir() + QStringLiteral("/fehlt.lgr");
        const Run gone = cli({QStringLiteral("--db"), missing, QStringLiteral("sql"),
                              QStringLiteral("DELETE FROM tbKonten")});
        QCOMPARE(gone.exitCode, 1);
        // A missing file is reported with status 1 and is not created.
        QVERIFY(gone.err.contains(QStringLiteral("Pfad oder Datei nicht vorhanden.  ") + missing));
        QVERIFY(!QFile::exists(missing));

        // sql without a statement is a usage error, status 2.
        const Run usage = cli({QStringLiteral("--db"), env.dataFile(), QStringLiteral("sql")});
        QCOMPARE(usage.exitCode, 2);
    }

    void commandLineIsParsedFromOneTable() {
        TestEnv env;
        const Run help = cli({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        for (const char* command : {"sql", "umsatzsteuer", "einnahmen", "export"})
            QVERIFY2(help.out.contains(QLatin1String("  ") + QLatin1String(command)), command);

        struct Case {
            QStringList args;
            int exitCode;
        };
        const QString db = env.dataFile();
        // An unknown command and the impossible date 31.02.2026 each give 2. Options in any order
        // before the command give 0. "-x" reaches the engine as a statement and fails there with
        // 1.
        const Case cases[] = {
            {{QStringLiteral("--db"), db, QStringLiteral("gibtsnicht")}, 2},
            {{QStringLiteral("--db"), db, QStringLiteral("--heute"), QStringLiteral("31.02.2026"),
              QStringLiteral("sql"), QStringLiteral("SELECT 1")},
             2},
            {{QStringLiteral("--heute"), QStringLiteral("15.03.2026"), QStringLiteral("--db"), db,
              QStringLiteral("sql"), QStringLiteral("SELECT 1")},
             0},
            // A statement that looks like an option still reaches the command.
            {{QStringLiteral("--db"), db, QStringLiteral("sql"), QStringLiteral("-x")}, 1},
        };
        for (const Case& c : cases)
            QVERIFY2(cli(c.args).exitCode == c.exitCode, qPrintable(c.args.join(' ')));
    }
};

QTEST_GUILESS_MAIN(CliSqlTest)
#include "tst_cli_sql.moc"
