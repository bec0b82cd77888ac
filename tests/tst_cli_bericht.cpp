// belvix-cli bericht: the reports as the printer would get them, listed or as a PDF file.
#include "support/BookingRow.h"
#include "support/CliRun.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int status = -1;
    QStringList out;
    QString err;
};

// The fixed date 11.12.2026 makes "this year" 2026 and sets the printed date on each report.
Run run(TestEnv& env, const QStringList& args) {
    const CliRun r =
        runCli(QStringList{"--db", env.dataFile(), "--heute", "11.12.2026", "bericht"} + args);
    return {r.status, r.lines(), r.err};
}

// The expense copies the income row and flips the flags, so both lie in the first quarter of 2026.
void fixture(TestEnv& env) {
    BookingRow income;
    income.date = "01.02.2026";
    income.amount = "119,00";
    income.eingang = "1";
    income.memo = "Verkauf";
    insertBooking(env, income);
    BookingRow expense = income;
    expense.amount = "50,00";
    expense.eingang = "0";
    expense.ausgang = "1";
    expense.memo = "Papier";
    insertBooking(env, expense);
}

} // namespace

class CliBerichtTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void initTestCase() {
        // HOME and XDG_DATA_HOME point into a temporary folder, so the program's data folder is
        // not the user's.
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toUtf8());
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    void listing() {
        TestEnv env;
        fixture(env);
        // The period code "1" and its written name must give the same listing.
        for (const char* period : {"1", "01.Quartal diesen Jahres"}) {
            const Run r = run(env, {"EA", period, "--liste"});
            QCOMPARE(r.status, 0);
            QCOMPARE(r.err, QString());
            // Both spellings of the period must give 24 lines.
            QCOMPARE(r.out.size(), 1 + 7 + 2 * 7 + 2);
            QCOMPARE(r.out.first(),
                     "1\t15\t15\t12\tFU\t00000000\tE/A vom 1.Quartal 2026 -- Gedruckt am : "
                     "11.12.2026");
            QCOMPARE(r.out.at(1), "1\t15\t25\t10\tU\t00000000\tDatum: ");
            QVERIFY(r.out.contains("1\t190\t44\t10\t-\t000000FF\tA"));
            // The line before last holds the totals: 119,00 − 50,00 = 69,00.
            QCOMPARE(r.out.at(r.out.size() - 2),
                     "1\t15\t54\t10\t-\t00000000\tEinnahmen: 119,00   Ausgaben: 50,00   "
                     "Differenz: 69,00");
        }
    }

    // The report's messages go to standard error as "Titel: Text".
    void messagesOnStandardError() {
        TestEnv env;
        const Run r = run(env, {"US", "Dieses Jahr", "--liste"});
        QCOMPARE(r.status, 0);
        // An empty data file is no error: both notes go to standard error, and the status stays 0.
        QCOMPARE(r.err, "Info: Keine Einnahmen gefunden.\nInfo: Keine Ausgaben gefunden.\n");
        QVERIFY(r.out.contains("1\t15\t80\t10\t-\t00000000\tSie bekommen vom Finanzamt 0 Euro "
                               "zurück erstattet."));
    }

    void wrongCalls_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("code") << QStringList{"XY", "1", "--liste"};
        QTest::newRow("period text") << QStringList{"EA", "2. Quartal", "--liste"};
        QTest::newRow("period code") << QStringList{"EA", "7", "--liste"};
        QTest::newRow("no output") << QStringList{"EA", "1"};
        QTest::newRow("two outputs") << QStringList{"EA", "1", "--liste", "--pdf", "x.pdf"};
        QTest::newRow("missing period") << QStringList{"EA", "--liste"};
    }
    void wrongCalls() {
        QFETCH(QStringList, args);
        TestEnv env;
        const Run r = run(env, args);
        // Every bad call ends with status 2 and nothing on standard output.
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
    }

    void failedReport() {
        TestEnv env;
        // A missing table makes the report fail with status 1 and the module's name in the error
        // text.
        env.exec("DROP TABLE tbBuchungen");
        const Run r = run(env, {"AB", "5", "--liste"});
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains("Error: Fehler im Modul clsPrintAB. "), qPrintable(r.err));
    }

    void pdfFile() {
        TestEnv env;
        for (int i = 0; i < 40; ++i)
            fixture(env);
        const QString path = env.dir() + "/bericht.pdf";
        const Run r = run(env, {"AB", "5", "--pdf", path});
        QCOMPARE(r.status, 0);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        QVERIFY(data.startsWith("%PDF-"));
        // The (?!s) excludes the "/Type /Pages" tree node, so only the pages themselves are
        // counted.
        QCOMPARE(QString::fromLatin1(data).count(QRegularExpression("/Type\\s*/Page(?!s)")), 3);

        // A folder that does not exist: nothing written, the failure said, status 1.
        const Run bad = run(env, {"AK", "1", "--pdf", env.dir() + "/fehlt/bericht.pdf"});
        QCOMPARE(bad.status, 1);
        QVERIFY2(bad.err.contains("Fehler im Modul clsPrintAK. "), qPrintable(bad.err));
        QVERIFY(!QFile::exists(env.dir() + "/fehlt/bericht.pdf"));
        // The VAT report fails with a different error text than the other reports.
        const Run vat = run(env, {"US", "5", "--pdf", env.dir() + "/fehlt/bericht.pdf"});
        QCOMPARE(vat.status, 1);
        QVERIFY2(vat.err.contains("Fehler aufgetreten: "), qPrintable(vat.err));

        // A failed report leaves an earlier file as it was.
        env.exec("DROP TABLE tbBuchungen");
        QCOMPARE(run(env, {"AB", "5", "--pdf", path}).status, 1);
        QVERIFY(f.seek(0));
        // A new QFile reads the path again, so the comparison sees what is on disk now.
        QFile again(path);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), data);
    }
};

QTEST_GUILESS_MAIN(CliBerichtTest)
#include "tst_cli_bericht.moc"
