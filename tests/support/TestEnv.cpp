/*
 * Builds and tears down the isolated world of one test. The constructor copies the template data
 * file into the object's temporary folder and points the settings store and the database location
 * at files there. It also fixes the clock. The destructor checks the dialog script unless the test
 * has already failed, then returns to the system clock and clears the settings file. exec(),
 * rows() and scalar() open the data file straight through SQLite on each call, apart from the
 * program's own database code.
 */
#include "support/TestEnv.h"

#include "core/Clock.h"
#include "core/DbLocation.h"
#include "core/SettingsStore.h"

#include <QFile>
#include <QTest>
#include <sqlite3.h>

TestEnv::TestEnv(const QDateTime& now) {
    QFile::copy(QStringLiteral(BELVIX_TEMPLATE_PATH), dataFile());
    // The copy is given owner read and write so that fixtures and the code under test can write to
    // it.
    QFile::setPermissions(dataFile(), QFile::ReadOwner | QFile::WriteOwner);
    SettingsStore::useFile(settingsFile());
    DbLocation::set(dataFile());
    Clock::setFixed(now);
}

TestEnv::~TestEnv() {
    // Every test is held to its dialog script: an unexpected dialog or an answer left over
    // fails it, even when the test did not ask.
    if (!QTest::currentTestFailed())
        m_dialogs.verifyDone();
    Clock::useSystemTime();
    SettingsStore::useFile(QString());
}

QString TestEnv::dataFile() const {
    return m_dir.filePath(QStringLiteral("RiDu.lgr"));
}

QString TestEnv::settingsFile() const {
    return m_dir.filePath(QStringLiteral("Belvix.conf"));
}

namespace {

struct Db {
    sqlite3* handle = nullptr;
    // Each call opens its own connection, and the destructor closes it, so nothing stays open
    // between fixture steps.
    explicit Db(const QString& path) { sqlite3_open(path.toUtf8().constData(), &handle); }
    ~Db() { sqlite3_close(handle); }
};

} // namespace

void TestEnv::exec(const QString& sql) {
    Db db(dataFile());
    char* err = nullptr;
    if (sqlite3_exec(db.handle, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QStringLiteral("fixture statement failed: %1: %2")
                                .arg(sql, QString::fromUtf8(err ? err : ""));
        sqlite3_free(err);
        // qFail records the failure, but the function still returns normally to its caller.
        QTest::qFail(qPrintable(msg), __FILE__, __LINE__);
    }
}

QStringList TestEnv::rows(const QString& sql) {
    Db db(dataFile());
    QStringList out;
    sqlite3_stmt* st = nullptr;
    // sqlite3_prepare_v2 compiles only the first statement of the text.
    if (sqlite3_prepare_v2(db.handle, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        QTest::qFail(qPrintable(QStringLiteral("fixture query failed: %1: %2")
                                    .arg(sql, QString::fromUtf8(sqlite3_errmsg(db.handle)))),
                     __FILE__, __LINE__);
        return out;
    }
    // Stepping stops at the first result that is not a row, so an error part-way through just ends
    // the list.
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList fields;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            fields << QString::fromUtf8(t ? t : "");
        }
        // A row (1, NULL, "x") becomes "1||x", because NULL is read as "".
        out << fields.join('|');
    }
    sqlite3_finalize(st);
    return out;
}

QString TestEnv::scalar(const QString& sql) {
    const QStringList r = rows(sql);
    // The first field runs up to the first '|': "1,00|x" gives "1,00", and no rows gives an empty
    // QString.
    return r.isEmpty() ? QString() : r.first().section('|', 0, 0);
}
