#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

class clsDatabase;
struct sqlite3_stmt;

// A query's rows read front to back, one at a time, straight from the engine: nothing of an
// earlier row is kept. For totals, exports and long lists, where GetDB's recordset would hold
// every row in memory only to be read once. Made by clsDatabase::cursor.
//
// A failure while stepping is reported by the data store in its one failure message, as GetDB
// reports it; next() then answers false and failed() true. The cursor reads on its
// clsDatabase's connection: the next call on that object ends it (next() answers false), and
// it must not outlive the object.
class QueryCursor {
public:
    ~QueryCursor();
    QueryCursor(const QueryCursor&) = delete;
    QueryCursor& operator=(const QueryCursor&) = delete;

    // Moves to the next row (the first on the first call); false at the end or on failure.
    bool next();
    bool failed() const { return m_failed; }
    // Rows read so far.
    qint64 rowsRead() const { return m_rows; }

    const QStringList& columnNames() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    // The column of a name, regardless of case; -1 when the query has none. Look it up once
    // per query, not once per row.
    int columnIndex(const QString& name) const;

    // The current row's field: its UTF-8 bytes, valid until next(); empty for a missing value
    // or an unknown column.
    QByteArrayView bytes(int column) const;
    bool isNull(int column) const;
    QString text(int column) const { return QString::fromUtf8(bytes(column)); }
    // True when the field's text is exactly `value`.
    bool equals(int column, QByteArrayView value) const { return bytes(column) == value; }

private:
    friend class clsDatabase;
    QueryCursor(clsDatabase* owner, sqlite3_stmt* statement, QString path, QString file);
    void end(); // the statement goes; the cursor answers as at its end

    clsDatabase* m_owner;
    sqlite3_stmt* m_statement;
    QString m_path; // for the failure message
    QString m_file;
    QStringList m_columns;
    qint64 m_rows = 0;
    bool m_onRow = false;
    bool m_done = false;
    bool m_failed = false;
};
