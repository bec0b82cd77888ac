/*
 * Wraps SQLite. `openConnection` opens the data file read-write without creating it, sets a busy
 * timeout and registers the program's SQL functions. `prepareOne` translates the text and prepares
 * exactly one statement. `GetDB` steps it and packs each query cell into one byte buffer with a
 * span per cell. Every failure goes through `fail`, which records it, turns the text into German,
 * marks a running transaction as failed and shows the dialog. Between `BeginTransaction` and
 * `CommitTransaction` or `RollbackTransaction` one connection is reused. Outside a transaction
 * each call replaces the previous connection. `m_cursor` tracks the one open cursor so closing the
 * connection can end it first.
 */
#include "core/clsDatabase.h"

#include "core/Dialogs.h"
#include "core/sql/EngineMessages.h"
#include "core/sql/SqlFunctions.h"
#include "core/sql/SqlTranslator.h"

#include <sqlite3.h>
#include <utility>

namespace {

// The old engine's texts for statements it could not take as one statement.
const char* const kNoStatement =
    "Ungültige SQL-Anweisung; 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT' oder 'UPDATE' erwartet.";
const char* const kTextAfterEnd = "Zeichen nach dem Ende der SQL-Anweisung gefunden.";

// A null handle gets the text "out of memory", which `EngineMessages::german` then turns into
// German.
QString engineText(sqlite3* db) {
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

// Finalizes on every return path. `sqlite3_finalize` on null does nothing, so an empty holder is
// harmless.
struct Statement {
    sqlite3_stmt* st = nullptr;
    ~Statement() { sqlite3_finalize(st); }
};

} // namespace

clsDatabase::clsDatabase() = default;

// An unfinished transaction is rolled back, so its changes never reach the file.
clsDatabase::~clsDatabase() {
    if (m_inTransaction)
        RollbackTransaction();
    closeConnection();
}

bool clsDatabase::openConnection(const QString& path) {
    // Closing first means a repeated call never leaks a handle and ends any cursor on the old
    // connection.
    closeConnection();
    if (path.isEmpty()) {
        // SQLite would open a private temporary database for an empty name.
        m_lastError = QStringLiteral("unable to open database file");
        return false;
    }
    // Never SQLITE_OPEN_CREATE: a missing data file is a failure, not a new empty file.
    // NOMUTEX: a connection is used by one thread only, so no lock around every column read.
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, so its text is read before that
        // handle is closed.
        m_lastError = engineText(m_db);
        closeConnection();
        return false;
    }
    // Waits up to 5000 ms for another connection's lock before giving up with "database is
    // locked".
    sqlite3_busy_timeout(m_db, 5000);
    // The translated statements depend on these functions, so a connection without them is
    // refused.
    if (!SqlFunctions::registerAll(m_db)) {
        m_lastError = engineText(m_db);
        closeConnection();
        return false;
    }
    return true;
}

void clsDatabase::closeConnection() {
    // A cursor reading on this connection ends with it.
    if (m_cursor)
        std::exchange(m_cursor, nullptr)->end();
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void clsDatabase::fail(const QString& strPath, const QString& strFile, const QString& engineText) {
    m_lastFailed = true;
    m_lastError = EngineMessages::german(engineText);
    if (m_inTransaction)
        m_transactionFailed = true;
    dialogs().message(MsgIcon::Exclamation, QStringLiteral("Fehler"),
                      QStringLiteral("Pfad oder Datei nicht vorhanden.  ") + strPath + strFile +
                          QStringLiteral(". Oder folgender Fehler liegt vor: \r\n") + m_lastError);
}

std::unique_ptr<Recordset> clsDatabase::GetDB(const QString& C, const QString& strSQL,
                                              const QString& strPath, const QString& strFile) {
    // Reset on every call, so `lastFailed` always speaks of this call only.
    m_lastFailed = false;
    m_lastError.clear();
    // Every call outside a transaction gets a connection of its own.
    if (!m_inTransaction && !openConnection(strPath + strFile)) {
        fail(strPath, strFile, m_lastError);
        return nullptr;
    }
    const bool isQuery = C == QLatin1String("A");
    // An unknown mode returns null with `lastFailed` still false.
    if (!isQuery && C != QLatin1String("B"))
        return nullptr;

    Statement stmt;
    stmt.st = prepareOne(strSQL, strPath, strFile);
    if (!stmt.st)
        return nullptr;

    const int columnCount = sqlite3_column_count(stmt.st);
    QByteArray text;
    std::vector<Recordset::Span> spans;
    int rc;
    // A command still steps to the end, discarding any rows, so the whole statement runs.
    while ((rc = sqlite3_step(stmt.st)) == SQLITE_ROW) {
        if (!isQuery)
            continue;
        for (int c = 0; c < columnCount; ++c) {
            // NULL is stored as length -1, apart from empty text. For example, the row ('ab',
            // NULL, '') gives the text "ab" and the spans {0,2}, {0,-1}, {2,0}.
            if (sqlite3_column_type(stmt.st, c) == SQLITE_NULL) {
                spans.push_back({0, -1});
                continue;
            }
            // The text is fetched before its byte count, so the count is the UTF-8 length.
            const auto* cell = reinterpret_cast<const char*>(sqlite3_column_text(stmt.st, c));
            const int bytes = sqlite3_column_bytes(stmt.st, c);
            spans.push_back({quint32(text.size()), qint32(bytes)});
            text.append(cell, bytes);
        }
    }
    // A busy timeout or any other error drops the rows already collected and reports the failure.
    if (rc != SQLITE_DONE) {
        fail(strPath, strFile, engineText(m_db));
        return nullptr;
    }
    if (!isQuery)
        return nullptr;
    QStringList columns;
    columns.reserve(columnCount);
    for (int c = 0; c < columnCount; ++c)
        columns << QString::fromUtf8(sqlite3_column_name(stmt.st, c));
    return std::make_unique<Recordset>(std::move(columns), std::move(text), std::move(spans));
}

sqlite3_stmt* clsDatabase::prepareOne(const QString& strSQL, const QString& strPath,
                                      const QString& strFile) {
    const QByteArray sql = SqlTranslator::translateCached(strSQL);
    Statement stmt;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &stmt.st, &tail) != SQLITE_OK) {
        fail(strPath, strFile, engineText(m_db));
        return nullptr;
    }
    // Preparing succeeds without a statement when the text holds only whitespace or comments.
    if (!stmt.st) {
        fail(strPath, strFile, QString::fromUtf8(kNoStatement));
        return nullptr;
    }
    // One text, one statement: whatever follows a semicolon is refused, not silently dropped
    // or run.
    if (tail && *tail) {
        Statement rest;
        const char* more = nullptr;
        // A tail of only whitespace or comments prepares to nothing and is accepted. "SELECT 1; "
        // passes, while "SELECT 1; DELETE FROM t" is refused.
        if (sqlite3_prepare_v2(m_db, tail, -1, &rest.st, &more) != SQLITE_OK || rest.st) {
            fail(strPath, strFile, QString::fromUtf8(kTextAfterEnd));
            return nullptr;
        }
    }
    // The caller now owns the statement; the holder's destructor sees null.
    return std::exchange(stmt.st, nullptr);
}

std::unique_ptr<QueryCursor> clsDatabase::cursor(const QString& strSQL, const QString& strPath,
                                                 const QString& strFile) {
    m_lastFailed = false;
    m_lastError.clear();
    if (!m_inTransaction && !openConnection(strPath + strFile)) {
        fail(strPath, strFile, m_lastError);
        return nullptr;
    }
    if (m_cursor) // one cursor per object: the new one replaces it
        std::exchange(m_cursor, nullptr)->end();
    sqlite3_stmt* st = prepareOne(strSQL, strPath, strFile);
    if (!st)
        return nullptr;
    std::unique_ptr<QueryCursor> c(new QueryCursor(this, st, strPath, strFile));
    // Recorded so that `closeConnection` or a later cursor can end this one before its connection
    // goes.
    m_cursor = c.get();
    return c;
}

void clsDatabase::cursorGone(QueryCursor* cursor) {
    // A replaced older cursor that goes away later does not clear the newer one.
    if (m_cursor == cursor)
        m_cursor = nullptr;
}

bool clsDatabase::command(const QString& sql) {
    GetDB(QStringLiteral("B"), sql);
    // Mode "B" returns null even on success, so the result comes from the failure flag.
    return !m_lastFailed;
}

bool clsDatabase::BeginTransaction(const QString& strPath, const QString& strFile) {
    m_lastFailed = false;
    m_lastError.clear();
    if (m_inTransaction)
        return false; // no nesting: the running transaction stays as it is
    // Each transaction gets a fresh connection, replacing any left open by earlier calls.
    if (!openConnection(strPath + strFile)) {
        fail(strPath, strFile, m_lastError);
        return false;
    }
    // IMMEDIATE takes the write lock now, so a later statement cannot fail on it half way.
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail(strPath, strFile, engineText(m_db));
        closeConnection();
        return false;
    }
    m_inTransaction = true;
    m_transactionFailed = false;
    m_transactionPath = strPath;
    m_transactionFile = strFile;
    return true;
}

bool clsDatabase::CommitTransaction() {
    if (!m_inTransaction)
        return false;
    if (m_transactionFailed) {
        // The failed statement has shown its message already.
        RollbackTransaction();
        return false;
    }
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString error = engineText(m_db);
        // A failed COMMIT can leave the transaction open. It is rolled back only while SQLite
        // still reports one.
        if (!sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        // Cleared before `fail`, so `fail` does not mark a transaction that is already over.
        m_inTransaction = false;
        fail(m_transactionPath, m_transactionFile, error);
        closeConnection();
        return false;
    }
    m_inTransaction = false;
    closeConnection();
    return true;
}

void clsDatabase::RollbackTransaction() {
    if (!m_inTransaction)
        return;
    // Autocommit means SQLite has already ended the transaction itself, so a ROLLBACK here would
    // fail.
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_inTransaction = false;
    m_transactionFailed = false;
    closeConnection();
}
