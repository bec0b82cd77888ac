// belvix-cli jahreswechsel and erinnerungen, run as the built program on a data file of the
// test, on a fixed day (--heute).
#include "core/DataFolder.h"
#include "support/BookingRow.h"
#include "support/CliRun.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run cli(TestEnv& env, const QString& today, const QStringList& args) {
    const CliRun r = runCli(
        QStringList{QStringLiteral("--db"), env.dataFile(), QStringLiteral("--heute"), today} +
        args);
    return {r.status, r.out, r.err};
}

void fixture(TestEnv& env) {
    BookingRow row;
    row.date = QStringLiteral("30.12.2026");
    row.amount = QStringLiteral("50,00");
    insertBooking(env, row);
    env.exec(QStringLiteral("UPDATE tbKonten SET Stand = '7,00'"));
}

QStringList tables(TestEnv& env) {
    return env.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                   "LIKE 'tbBuchungen%' ORDER BY name"));
}

} // namespace

class CliYearEndTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    }

    void cleanup() { QDir(DataFolder() + QStringLiteral("/Sicherungen")).removeRecursively(); }

    void yearChangeResetsTheNamedAccounts() {
        TestEnv env;
        fixture(env);
        const Run r = cli(env, QStringLiteral("04.01.2027"),
                          {QStringLiteral("jahreswechsel"), QStringLiteral("1200"),
                           QStringLiteral("8400"), QStringLiteral("1200")});
        QCOMPARE(r.status, 0);
        const QString copy =
            DataFolder() + QStringLiteral("/Sicherungen/RiDu-vor-Jahreswechsel-2026.lgr");
        QCOMPARE(
            r.out,
            QStringLiteral("Sicherungskopie: %1\nInsgesamt wurden 2 Konten geändert.\n").arg(copy));
        QVERIFY(QFile::exists(copy));
        QCOMPARE(env.scalar(QStringLiteral("SELECT COUNT(*) FROM tbBuchungen")),
                 QStringLiteral("0"));
        QCOMPARE(env.scalar(QStringLiteral("SELECT COUNT(*) FROM tbBuchungen2026")),
                 QStringLiteral("1"));
        QCOMPARE(env.rows(QStringLiteral("SELECT KontoNr, Stand FROM tbKonten WHERE Stand = "
                                         "'0,00' ORDER BY KontoNr")),
                 (QStringList{"1200|0,00", "8400|0,00"}));
        QCOMPARE(env.scalar(QStringLiteral("SELECT COUNT(*) FROM tbKonten2026 WHERE Stand = "
                                           "'7,00'")),
                 QStringLiteral("11"));

        // Again in the same year: stops, says so, changes nothing.
        BookingRow later;
        later.date = QStringLiteral("04.01.2027");
        insertBooking(env, later);
        const Run again = cli(env, QStringLiteral("05.01.2027"), {QStringLiteral("jahreswechsel")});
        QCOMPARE(again.status, 1);
        QVERIFY2(again.err.contains(QStringLiteral("Der Jahreswechsel wurde abgebrochen. Es wurde "
                                                   "nichts geändert.")),
                 qPrintable(again.err));
        QCOMPARE(again.out, QString());
        QCOMPARE(env.scalar(QStringLiteral("SELECT COUNT(*) FROM tbBuchungen")),
                 QStringLiteral("1"));
    }

    void refusedAccounts_data() {
        QTest::addColumn<QString>("account");
        QTest::newRow("not in the chart") << "9999";
        QTest::newRow("no number") << "12x";
        QTest::newRow("statement text") << "1000 OR 1=1";
    }

    void refusedAccounts() {
        QFETCH(QString, account);
        TestEnv env;
        fixture(env);
        const Run r = cli(env, QStringLiteral("04.01.2027"),
                          {QStringLiteral("jahreswechsel"), QStringLiteral("1000"), account});
        QCOMPARE(r.status, 2);
        QVERIFY(r.err.contains(account));
        QCOMPARE(tables(env), QStringList{"tbBuchungen"});
        QCOMPARE(env.scalar(QStringLiteral("SELECT Stand FROM tbKonten WHERE KontoNr = 1000")),
                 QStringLiteral("7,00"));
        QVERIFY(!QDir(DataFolder() + QStringLiteral("/Sicherungen")).exists() ||
                QDir(DataFolder() + QStringLiteral("/Sicherungen")).isEmpty());
    }

    void dueReminders() {
        TestEnv env;
        env.exec(QStringLiteral(
            "INSERT INTO tbErinnerungen VALUES ('AfA Regal', '2028', '2030', ''), "
            "('Später', '2029', '2031', ''), ('Schon gezeigt', '2027', '2028', '2028'), "
            "('Inventur', '2026', '2028', '2027')"));
        const Run r = cli(env, QStringLiteral("15.01.2028"), {QStringLiteral("erinnerungen")});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QStringLiteral("Inventur\t2026\t2028\nAfA Regal\t2028\t2030\n"));
        // Listing marks nothing as shown.
        QCOMPARE(env.scalar(QStringLiteral("SELECT COUNT(*) FROM tbErinnerungen WHERE "
                                           "ZuletztErinnert = '2028'")),
                 QStringLiteral("1"));
        const Run none = cli(env, QStringLiteral("15.01.2025"), {QStringLiteral("erinnerungen")});
        QCOMPARE(none.status, 0);
        QCOMPARE(none.out, QString());
    }
};

QTEST_MAIN(CliYearEndTest)
#include "tst_cli_yearend.moc"
