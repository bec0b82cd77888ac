/*
 * Drives the built belvix-cli for its VAT, income and export commands without --heute, so the
 * program uses the real date. Every fixture is therefore placed relative to QDate::currentDate().
 * Each test builds its own TestEnv and inserts bookings through insertBooking(). The private run()
 * adds --db with that environment's data file, and each case checks the exit status, the printed
 * lines or the standard error text. Bad calls of the command line are expected to end with status
 * 2. Refusals inside the export are expected to end with status 1.
 */
#include "core/DataFolder.h"
#include "support/BookingRow.h"
#include "support/CliRun.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// belvix-cli runs on the real clock: the fixtures are dated relative to today.
namespace {

struct Run {
    int status = -1;
    QStringList out;
    QString err;
};

// The income and expense flags are always set as opposites, so each row counts on exactly one
// side.
void insert(TestEnv& env, const QDate& date, const QString& amount, bool income) {
    BookingRow row;
    row.date = date.toString(QStringLiteral("dd.MM.yyyy"));
    row.amount = amount;
    row.eingang = income ? QStringLiteral("1") : QStringLiteral("0");
    row.ausgang = income ? QStringLiteral("0") : QStringLiteral("1");
    insertBooking(env, row);
}

} // namespace

class CliEvalTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

    Run run(TestEnv& env, const QStringList& args) {
        const CliRun r = runCli(QStringList{QStringLiteral("--db"), env.dataFile()} + args);
        return {r.status, r.lines(), r.err};
    }

    // Income 119,00 and expense 357,00 today, both at 19 %.
    void fixture(TestEnv& env) {
        const QDate today = QDate::currentDate();
        insert(env, today, QStringLiteral("119,00"), true);
        insert(env, today, QStringLiteral("357,00"), false);
        // Last year's booking falls outside every period of this year and shows up only under
        // "Voriges Jahr".
        insert(env, today.addYears(-1), QStringLiteral("1000,00"), true);
    }

private slots:
    void initTestCase() {
        // The program and this test find the same data folder, inside a temporary home.
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    void umsatzsteuer_data() {
        QTest::addColumn<QString>("period");
        QTest::newRow("year") << "Dieses Jahr";
        // The month comes as two digits, for example "03"; a plain "3" is refused further down.
        QTest::newRow("month") << QDate::currentDate().toString(QStringLiteral("MM"));
    }

    void umsatzsteuer() {
        QFETCH(QString, period);
        TestEnv env;
        fixture(env);
        const Run r = run(env, {QStringLiteral("umsatzsteuer"), period});
        QCOMPARE(r.status, 0);
        // 119,00 at 19 % holds 19,00 of tax and 357,00 holds 57,00; 57,00 − 19,00 = 38,00 comes
        // back.
        QCOMPARE(r.out, (QStringList{"Eingenommene Umsatzsteuer: 19,00",
                                     "Bezahlte Vorsteuer: 57,00", "Ergebnis: 38,00",
                                     "Sie bekommen vom Finanzamt 38,00 Euro zurückerstattet."}));
    }

    void umsatzsteuerLastYearOwes() {
        TestEnv env;
        fixture(env);
        const Run r = run(env, {QStringLiteral("umsatzsteuer"), QStringLiteral("Voriges Jahr")});
        QCOMPARE(r.status, 0);
        // Last year has no expense, so the input tax line is left blank; 1000,00 × 19 / 119 =
        // 159,66 is owed.
        QCOMPARE(r.out, (QStringList{"Eingenommene Umsatzsteuer: 159,66",
                                     "Bezahlte Vorsteuer: ", "Ergebnis: -159,66",
                                     "Das Finanzamt bekommt von Ihnen 159,66 Euro."}));
    }

    void einnahmen() {
        TestEnv env;
        fixture(env);
        const Run r = run(env, {QStringLiteral("einnahmen"), QStringLiteral("Dieses Jahr")});
        QCOMPARE(r.status, 0);
        // 119,00 − 357,00 = −238,00; last year's 1000,00 is left out.
        QCOMPARE(r.out,
                 (QStringList{"Einnahmen: 119,00", "Ausgaben: 357,00", "Differenz: -238,00"}));
    }

    void wrongPeriods_data() {
        QTest::addColumn<QStringList>("args");
        // Each case must end with status 2, no output and a reason on standard error.
        QTest::newRow("vat month 13") << QStringList{"umsatzsteuer", "13"};
        QTest::newRow("vat month without zero") << QStringList{"umsatzsteuer", "3"};
        QTest::newRow("vat missing period") << QStringList{"umsatzsteuer"};
        QTest::newRow("income month") << QStringList{"einnahmen", "03"};
        // Period names are matched with their exact case.
        QTest::newRow("income lower case") << QStringList{"einnahmen", "dieses Jahr"};
    }

    void wrongPeriods() {
        QFETCH(QStringList, args);
        TestEnv env;
        const Run r = run(env, args);
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY(!r.err.isEmpty());
    }

    void exportWritesTheFile() {
        TestEnv env;
        fixture(env);
        const QString year = QString::number(QDate::currentDate().year());
        const Run r = run(env, {QStringLiteral("export"), QStringLiteral("J"), year});
        QCOMPARE(r.status, 0);
        // The file is named after the type letter and today's date, and it is placed in the data
        // folder.
        const QString path = DataFolder() + QStringLiteral("/J_") +
                             QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) +
                             QStringLiteral(".csv");
        QCOMPARE(r.out, QStringList{QStringLiteral("Der Export erfolgte in Datei: ") + path});
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The file must begin with a UTF-8 byte order mark followed by the header.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"
                                 "ID;Datum;Brutto-Betrag;"));
        // Rows end in CRLF; three must be present.
        QCOMPARE(bytes.count("\r\n"), 3);
    }

    void exportRefusals_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // These are refused by the export itself, so they end with status 1 rather than 2.
        QTest::newRow("letter") << QStringList{"export", "j", "2026"} << "Falsche Angabe..";
        QTest::newRow("year as table name")
            << QStringList{"export", "J", "20x5"} << "Falsche Angabe..";
        QTest::newRow("quarter") << QStringList{"export", "Q", "5-2026"}
                                 << "Falsche Quartalsangaben";
        // Next year has no archive, so a month of it must fail.
        QTest::newRow("month of a year without archive")
            << QStringList{"export", "M",
                           QStringLiteral("1-%1").arg(QDate::currentDate().year() + 1)}
            << "Fehler aufgetreten: ";
    }

    void exportRefusals() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        TestEnv env;
        const Run r = run(env, args);
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
    }

    // An empty table is refused, with the message on standard error.
    void exportWithoutRows() {
        TestEnv env;
        const Run r = run(env, {QStringLiteral("export"), QStringLiteral("J"),
                                QString::number(QDate::currentDate().year())});
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains(QStringLiteral("Keine Datensätze zum Export vorhanden.\n")),
                 qPrintable(r.err));
    }
};

QTEST_GUILESS_MAIN(CliEvalTest)
#include "tst_cli_eval.moc"
