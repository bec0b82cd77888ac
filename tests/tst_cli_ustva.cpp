// belvix-cli ustva: the form's figures of a period, one field per line, on the same
// computation as the VAT return panel's dialog.
#include "support/BookingRow.h"
#include "support/CliRun.h"
#include "support/TestEnv.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int status = -1;
    QStringList out;
    QString err;
};

Run run(TestEnv& env, const QStringList& args) {
    // --heute 11.12.2026 makes "dieses Jahr" 2026 and "Voriges Jahr" 2025.
    const CliRun r = runCli(QStringList{QStringLiteral("--db"), env.dataFile(),
                                        QStringLiteral("--heute"), QStringLiteral("11.12.2026")} +
                            args);
    return {r.status, r.lines(), r.err};
}

void insert(TestEnv& env, const char* date, const char* amount, const char* rate, bool income) {
    // Fields not named here keep BookingRow's defaults.
    insertBooking(env, {.date = QString::fromLatin1(date),
                        .amount = QString::fromLatin1(amount),
                        .rate = QString::fromLatin1(rate),
                        .eingang = income ? QStringLiteral("1") : QStringLiteral("0"),
                        .ausgang = income ? QStringLiteral("0") : QStringLiteral("1")});
}

} // namespace

class CliUstvaTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void initTestCase() {
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    void periods_data() {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QStringList>("lines");
        // 119,00 + 59,50 = 178,50 at 19 % is 150 net and 28,50 tax. 107,00 at 7 % is 100 and 7,00,
        // and 116,00 at 16 % is 100 and 16,00. The expense holds 38,00 of input tax. 28,50 + 7,00
        // + 16,00 − 38,00 = 13,50.
        QTest::newRow("month") << "11" << QStringList{"Kz 81\t150\t28,50", "Kz 86\t100\t7,00",
                                                      "Kz 35\t100",        "Kz 36\t16,00",
                                                      "Kz 66\t38,00",      "Kz 83\t13,50"};
        // The fourth quarter of 2026 holds only the November rows; October 2025 belongs to the
        // year before.
        QTest::newRow("quarter, with last year's October left out")
            << "04.Quartal dieses Jahres"
            << QStringList{"Kz 81\t150\t28,50", "Kz 86\t100\t7,00", "Kz 35\t100",
                           "Kz 36\t16,00",      "Kz 66\t38,00",     "Kz 83\t13,50"};
        QTest::newRow("last year")
            << "Voriges Jahr" << QStringList{"Kz 81\t84\t15,96", "Kz 86\t0\t0,00", "Kz 35\t0",
                                             "Kz 36\t0,00",      "Kz 66\t0,00",    "Kz 83\t15,96"};
    }

    void periods() {
        QFETCH(QString, period);
        QFETCH(QStringList, lines);
        TestEnv env;
        insert(env, "03.11.2026", "119,00", "19", true);
        insert(env, "04.11.2026", "59,50", "19", true);
        insert(env, "05.11.2026", "107,00", "7", true);
        insert(env, "06.11.2026", "116,00", "16", true);
        insert(env, "07.11.2026", "238,00", "19", false);
        insert(env, "15.10.2025", "100,00", "19", true);
        const Run r = run(env, {QStringLiteral("ustva"), period});
        // Standard error is checked first, so a failing run shows its message.
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, lines);
    }

    void unknownPeriod() {
        TestEnv env;
        const Run r = run(env, {QStringLiteral("ustva"), QStringLiteral("13")});
        // An unknown period ends with status 2, and the error lists the valid names, among them
        // the quarter names.
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY(r.err.contains(QStringLiteral("unbekannter Zeitraum \"13\"")));
        QVERIFY(r.err.contains(QStringLiteral("01.Quartal dieses Jahres")));
    }
};

// Unlike the other command-line tests, this one builds a full application object; the offscreen
// platform is set in initTestCase.
QTEST_MAIN(CliUstvaTest)
#include "tst_cli_ustva.moc"
