// Minimal first version: runs statements as they are. The translation layer replaces it.
#include "core/clsDatabase.h"

#include "core/Dialogs.h"

#include <sqlite3.h>

clsDatabase::clsDatabase() = default;

clsDatabase::~clsDatabase() {
    if (m_inTransaction)
        RollbackTransaction();
    closeConnection();
}

bool clsDatabase::openConnection(const QString& path) {
    closeConnection();
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        m_lastError = QString::fromUtf8(sqlite3_errmsg(m_db));
        closeConnection();
        return false;
    }
    sqlite3_busy_timeout(m_db, 5000);
    return true;
}

void clsDatabase::closeConnection() {
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
}

void clsDatabase::fail(const QString& strPath, const QString& strFile, const QString& engineText) {
    m_lastFailed = true;
    m_lastError = engineText;
    if (m_inTransaction)
        m_transactionFailed = true;
    dialogs().message(MsgIcon::Exclamation, QStringLiteral("Fehler"),
                      QStringLiteral("Pfad oder Datei nicht vorhanden.  ") + strPath + strFile +
                          QStringLiteral(". Oder folgender Fehler liegt vor: \r\n") + engineText);
}

std::unique_ptr<Recordset> clsDatabase::GetDB(const QString& C, const QString& strSQL,
                                              const QString& strPath, const QString& strFile) {
    m_lastFailed = false;
    m_lastError.clear();
    if (!m_inTransaction && !openConnection(strPath + strFile)) {
        fail(strPath, strFile, m_lastError);
        return nullptr;
    }
    if (C != QLatin1String("A") && C != QLatin1String("B"))
        return nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, strSQL.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        fail(strPath, strFile, QString::fromUtf8(sqlite3_errmsg(m_db)));
        return nullptr;
    }
    QStringList columns;
    for (int c = 0; c < sqlite3_column_count(st); ++c)
        columns << QString::fromUtf8(sqlite3_column_name(st, c));
    std::vector<QVariant> cells;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        for (int c = 0; c < columns.size(); ++c) {
            if (sqlite3_column_type(st, c) == SQLITE_NULL)
                cells.emplace_back();
            else
                cells.emplace_back(QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        fail(strPath, strFile, QString::fromUtf8(sqlite3_errmsg(m_db)));
        return nullptr;
    }
    if (C == QLatin1String("A"))
        return std::make_unique<Recordset>(columns, std::move(cells));
    return nullptr;
}

bool clsDatabase::command(const QString& sql) {
    GetDB(QStringLiteral("B"), sql);
    return !m_lastFailed;
}

bool clsDatabase::BeginTransaction(const QString& strPath, const QString& strFile) {
    if (!openConnection(strPath + strFile)) {
        fail(strPath, strFile, m_lastError);
        return false;
    }
    sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    m_inTransaction = true;
    m_transactionFailed = false;
    return true;
}

bool clsDatabase::CommitTransaction() {
    if (!m_inTransaction)
        return false;
    if (m_transactionFailed) {
        RollbackTransaction();
        return false;
    }
    const bool ok = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_inTransaction = false;
    closeConnection();
    return ok;
}

void clsDatabase::RollbackTransaction() {
    if (!m_inTransaction)
        return;
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_inTransaction = false;
    closeConnection();
}
