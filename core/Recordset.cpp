#include "core/Recordset.h"

Recordset::Recordset(QStringList columns, std::vector<QVariant> cells)
    : m_columns(std::move(columns)), m_cells(std::move(cells)) {
    m_rowCount = m_columns.isEmpty() ? 0 : int(m_cells.size() / size_t(m_columns.size()));
}

int Recordset::columnIndex(const QString& name) const {
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Recordset::value(int column) const {
    if (Eof() || column < 0 || column >= m_columns.size())
        return {};
    return m_cells[size_t(m_current) * size_t(m_columns.size()) + size_t(column)];
}

QVariant Recordset::Fields(const QString& name) const { return value(columnIndex(name)); }
