#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// The rows of one query, read completely before the caller sees them, so the row count is
// known before the first row. Fields are found by name regardless of case. Every value is
// the text the data store holds; a missing value is a null QVariant.
class Recordset {
public:
    Recordset(QStringList columns, std::vector<QVariant> cells);

    // The form the data store fills: all cells of all rows as one block of UTF-8 text, each
    // cell a span of it (row-major); a span of length -1 is a missing value. Reading a large
    // result thus costs no allocation per cell; texts are made when a field is asked for.
    struct Span {
        quint32 offset;
        qint32 length;
    };
    Recordset(QStringList columns, QByteArray text, std::vector<Span> spans);

    int RecordCount() const { return m_rowCount; }
    bool Eof() const { return m_current >= m_rowCount; }
    void MoveNext() { ++m_current; }
    void MoveFirst() { m_current = 0; }

    // The field of the current row; a null QVariant for an unknown name or past the end.
    QVariant Fields(const QString& name) const;
    // The same as text; empty for a missing value.
    QString text(const QString& name) const { return Fields(name).toString(); }
    QVariant value(int column) const;

    const QStringList& columnNames() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    int columnIndex(const QString& name) const; // -1 when unknown

private:
    QStringList m_columns;
    QByteArray m_text;
    std::vector<Span> m_spans; // row-major
    int m_rowCount = 0;
    int m_current = 0;
};
