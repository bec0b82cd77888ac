/*
 * Stores a query result as one UTF-8 block plus one span per cell. The constructors fill it,
 * m_current walks the rows, and value() turns the current row's span into a QString only when a
 * field is asked for.
 */
#include "core/Recordset.h"

Recordset::Recordset(QStringList columns, std::vector<QVariant> cells)
    : m_columns(std::move(columns)) {
    m_spans.reserve(cells.size());
    for (const QVariant& cell : cells) {
        if (!cell.isValid()) {
            m_spans.push_back({0, -1});
            continue;
        }
        const QByteArray utf8 = cell.toString().toUtf8();
        m_spans.push_back({quint32(m_text.size()), qint32(utf8.size())});
        m_text.append(utf8);
    }
    // The row count is the number of spans divided by the columns: 12 spans over 4 columns give 3
    // rows. With no columns the count is 0.
    m_rowCount = m_columns.isEmpty() ? 0 : int(m_spans.size() / size_t(m_columns.size()));
}

Recordset::Recordset(QStringList columns, QByteArray text, std::vector<Span> spans)
    : m_columns(std::move(columns)), m_text(std::move(text)), m_spans(std::move(spans)) {
    m_rowCount = m_columns.isEmpty() ? 0 : int(m_spans.size() / size_t(m_columns.size()));
}

int Recordset::columnIndex(const QString& name) const {
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Recordset::value(int column) const {
    if (Eof() || m_current < 0 || column < 0 || column >= m_columns.size())
        return {};
    // Row-major index: row 2, column 1 of a 4-column result is span 2*4+1 = 9.
    const Span& span = m_spans[size_t(m_current) * size_t(m_columns.size()) + size_t(column)];
    if (span.length < 0)
        return {};
    // An empty text is a value, unlike a missing one.
    if (span.length == 0)
        return QVariant(QString(QLatin1String("")));
    return QVariant(QString::fromUtf8(m_text.constData() + span.offset, span.length));
}

QVariant Recordset::Fields(const QString& name) const {
    return value(columnIndex(name));
}
