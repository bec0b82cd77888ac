/*
 * Checks that the test environment's database holds the template accounts: at least 11, the lowest
 * numbered 1000, read back through a lowercase field name.
 */
#include "core/clsDatabase.h"
#include "support/TestEnv.h"

#include <QTest>

class SmokeTest : public QObject {
    Q_OBJECT
private slots:
    void templateHasAccounts() {
        TestEnv env;
        clsDatabase db;
        auto rs = db.query(QStringLiteral("SELECT * FROM tbKonten ORDER BY KontoNr"));
        QVERIFY(rs);
        QVERIFY(rs->RecordCount() >= 11);
        QCOMPARE(rs->text(QStringLiteral("kontonr")), QStringLiteral("1000"));
    }
};

QTEST_MAIN(SmokeTest)
#include "tst_smoke.moc"
