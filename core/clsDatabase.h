#pragma once

#include "core/DbLocation.h"
#include "core/QueryCursor.h"
#include "core/Recordset.h"

#include <QString>
#include <QStringList>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// The one data-access operation. Each GetDB call opens a fresh connection to the data file,
// runs one statement and, for a query, returns its rows. Statement texts are written in the
// dialect the program has always used (Year, Month, CDate, CDbl, CLng, Instr, Date,
// SELECT ... INTO, bracketed names); GetDB translates them for SQLite.
//
// A failure is shown to the user right here, in the program's one failure message. Unlike
// the old behaviour, the caller can also ask whether its statement failed, so that nothing
// reports success after a failure.
class clsDatabase {
public:
    clsDatabase();
    ~clsDatabase();
    clsDatabase(const clsDatabase&) = delete;
    clsDatabase& operator=(const clsDatabase&) = delete;

    // C: "A" query (returns the rows), "B" command (returns nothing); any other mode runs
    // nothing. No recordset on failure.
    std::unique_ptr<Recordset> GetDB(const QString& C, const QString& strSQL,
                                     const QString& strPath = DbLocation::DbOrdner,
                                     const QString& strFile = DbLocation::DbDatei);

    // Shorthands on the data file of this run.
    std::unique_ptr<Recordset> query(const QString& sql) { return GetDB(QStringLiteral("A"), sql); }
    bool command(const QString& sql);

    // The same query as GetDB mode "A", its rows read one at a time instead of held: for a
    // caller that reads each row once (totals, exports, long lists). No cursor when the
    // statement cannot be run (reported as GetDB reports it).
    std::unique_ptr<QueryCursor> cursor(const QString& strSQL,
                                        const QString& strPath = DbLocation::DbOrdner,
                                        const QString& strFile = DbLocation::DbDatei);

    // True when the last GetDB call failed; its engine text is kept for the caller.
    bool lastFailed() const { return m_lastFailed; }
    QString lastError() const { return m_lastError; }

    // Runs the following GetDB calls on one connection inside one transaction, so that an
    // action of several statements is all-or-nothing. Commit returns false (and rolls back)
    // when any statement since Begin failed or the commit itself fails.
    bool BeginTransaction(const QString& strPath = DbLocation::DbOrdner,
                          const QString& strFile = DbLocation::DbDatei);
    bool CommitTransaction();
    void RollbackTransaction();
    bool inTransaction() const { return m_inTransaction; }

private:
    friend class QueryCursor;
    bool openConnection(const QString& path);
    void closeConnection();
    void fail(const QString& strPath, const QString& strFile, const QString& engineText);
    // The one statement of strSQL, translated and prepared; null after a reported failure.
    sqlite3_stmt* prepareOne(const QString& strSQL, const QString& strPath, const QString& strFile);
    void cursorGone(QueryCursor* cursor);

    QueryCursor* m_cursor = nullptr; // the cursor reading on m_db, if any

    sqlite3* m_db = nullptr;
    bool m_inTransaction = false;
    bool m_transactionFailed = false;
    bool m_lastFailed = false;
    QString m_lastError;
    QString m_transactionPath; // where the running transaction's data file lies
    QString m_transactionFile;
};
