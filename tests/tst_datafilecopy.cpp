// Whole copies of the data file (backups, the year change's safety copy).
#include "core/DataFileCopy.h"
#include "support/BookingRow.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <sqlite3.h>

namespace {

// Opens the file read-only and counts the rows of tbBuchungen. It returns -1 when the file cannot
// be opened, the table is missing or no row comes back, so a failed count can never equal a real
// one. sqlite3_close runs even when the open failed, because sqlite3_open_v2 usually hands back a
// handle even on error, and closing a null handle does nothing.
int bookingsIn(const QString& file) {
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM tbBuchungen", -1, &st, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            count = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return count;
}

} // namespace

class DataFileCopyTest : public QObject {
    Q_OBJECT
private slots:
    // Three bookings go in so that the copy's row count proves the whole file arrived. The fourth
    // booking, added later, makes a wrongly allowed overwrite visible: the first copy would then
    // count four instead of three.
    void copyHoldsEveryBookingAndNeverOverwrites() {
        TestEnv env;
        for (int i = 0; i < 3; ++i)
            insertBooking(env, BookingRow{});
        // backupFolder must both return the "Sicherungen" path and leave that folder existing.
        const QString folder = DataFileCopy::backupFolder(env.dir());
        QCOMPARE(folder, env.dir() + QStringLiteral("/Sicherungen"));
        QVERIFY(QFileInfo(folder).isDir());

        const QString first = DataFileCopy::freeName(folder, QStringLiteral("RiDu-2026-12-11"));
        QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("RiDu-2026-12-11.lgr"));
        QString error;
        QVERIFY2(DataFileCopy::copy(env.dataFile(), first, &error), qPrintable(error));
        QCOMPARE(bookingsIn(first), 3);
        // Once the copy has finished, no partial file with the suffix ".teil" may remain beside
        // the target.
        QVERIFY(!QFile::exists(first + QStringLiteral(".teil")));

        // The taken name gets a counter; the existing copy stays as it was.
        const QString second = DataFileCopy::freeName(folder, QStringLiteral("RiDu-2026-12-11"));
        QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("RiDu-2026-12-11-2.lgr"));
        insertBooking(env, BookingRow{});
        // copy refuses a target that already exists instead of overwriting it, and gives the
        // reason in German through the error text.
        QVERIFY(!DataFileCopy::copy(env.dataFile(), first, &error));
        QVERIFY(error.contains(QLatin1String("bereits vorhanden")));
        QCOMPARE(bookingsIn(first), 3);
    }

    // Two failure cases: a target inside a folder that does not exist, and a source file that does
    // not exist. In neither case may a target file be left behind.
    void failedCopyLeavesNothingBehind() {
        TestEnv env;
        const QString missingFolder = env.dir() + QStringLiteral("/gibtsnicht/x.lgr");
        QString error;
        QVERIFY(!DataFileCopy::copy(env.dataFile(), missingFolder, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(missingFolder));

        QVERIFY(!DataFileCopy::copy(env.dir() + QStringLiteral("/fehlt.lgr"),
                                    env.dir() + QStringLiteral("/y.lgr"), &error));
        QVERIFY(!QFile::exists(env.dir() + QStringLiteral("/y.lgr")));
    }
};

QTEST_GUILESS_MAIN(DataFileCopyTest)
#include "tst_datafilecopy.moc"
