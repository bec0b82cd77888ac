/*
 * Wraps one prepared statement. The constructor records the column names, next() steps the
 * statement, and bytes() and isNull() read the current row. On a stepping error the cursor
 * detaches from its clsDatabase through cursorGone, end() finalizes the statement, and fail()
 * reports the error.
 */
#include "core/QueryCursor.h"

#include "core/clsDatabase.h"

#include <sqlite3.h>

QueryCursor::QueryCursor(clsDatabase* owner, sqlite3_stmt* statement, QString path, QString file)
    : m_owner(owner), m_statement(statement), m_path(std::move(path)), m_file(std::move(file)) {
    const int count = sqlite3_column_count(statement);
    m_columns.reserve(count);
    for (int c = 0; c < count; ++c)
        m_columns << QString::fromUtf8(sqlite3_column_name(statement, c));
}

QueryCursor::~QueryCursor() {
    if (m_owner)
        m_owner->cursorGone(this);
    // After end() the statement is null, which sqlite3_finalize accepts as a no-op.
    sqlite3_finalize(m_statement);
}

void QueryCursor::end() {
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
    m_onRow = false;
    m_owner = nullptr;
}

bool QueryCursor::next() {
    // Stepping a finished statement would run it again from its start.
    if (!m_statement || m_done)
        return false;
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) {
        m_onRow = true;
        ++m_rows;
        return true;
    }
    m_onRow = false;
    m_done = true;
    if (rc != SQLITE_DONE) {
        m_failed = true;
        const QString engine = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement)));
        // The owner is kept in a local because end() clears m_owner. fail() comes last, after the
        // statement is already gone.
        clsDatabase* owner = m_owner;
        owner->cursorGone(this);
        end();
        owner->fail(m_path, m_file, engine);
        return false;
    }
    return false;
}

int QueryCursor::columnIndex(const QString& name) const {
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QByteArrayView QueryCursor::bytes(int column) const {
    if (!m_onRow || column < 0 || column >= m_columns.size())
        return {};
    // The engine's buffer stays valid only until the next step or finalize, so the returned view
    // must not be kept past next().
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (!text)
        return {};
    return QByteArrayView(text, sqlite3_column_bytes(m_statement, column));
}

bool QueryCursor::isNull(int column) const {
    return !m_onRow || column < 0 || column >= m_columns.size() ||
           sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}
