#include "mainwindow/GridRows.h"

#include <algorithm>
#include <cstring>

namespace {

// A cell is one length byte and its bytes; a longer text has 255 and four length bytes.
constexpr unsigned char kLongCell = 255;
constexpr qsizetype kLongCellMark = kLongCell;

qsizetype readCell(const char* p, QByteArrayView& out) {
    const auto first = static_cast<unsigned char>(p[0]);
    if (first != kLongCell) {
        out = QByteArrayView(p + 1, first);
        return 1 + first;
    }
    quint32 length = 0;
    std::memcpy(&length, p + 1, sizeof length);
    out = QByteArrayView(p + 5, qsizetype(length));
    return 5 + qsizetype(length);
}

} // namespace

void GridRows::finishLastRow() {
    // Bulk appends leave the last row open; its missing cells are written before anything
    // else goes into the block.
    if (m_rowStart.empty() || m_rowStart.back() == kEmptyRow)
        m_cellsInLastRow = m_cols;
    for (; m_cellsInLastRow < m_cols; ++m_cellsInLastRow)
        m_block.push_back(char(0));
}

void GridRows::resize(int rows, int cols) {
    finishLastRow();
    rows = std::max(0, rows);
    cols = std::max(0, cols);
    if (cols != m_cols) {
        // Rare (grids get their columns once): every row is rewritten with the new width.
        GridRows wider(cols);
        wider.m_rowStart.assign(size_t(rows), kEmptyRow);
        const int keepRows = std::min(rows, this->rows());
        const int keepCols = std::min(cols, m_cols);
        for (int r = 0; r < keepRows; ++r) {
            if (m_rowStart[size_t(r)] == kEmptyRow)
                continue;
            std::vector<QByteArray> cells(static_cast<size_t>(cols));
            const auto old = decode(r);
            for (int c = 0; c < keepCols; ++c)
                cells[size_t(c)] = old[size_t(c)].toByteArray();
            wider.encodeRow(r, cells);
        }
        if (!m_formatOf.empty())
            for (int r = 0; r < keepRows; ++r)
                for (int c = 0; c < keepCols; ++c)
                    wider.setFormat(r, c, format(r, c));
        *this = std::move(wider);
        return;
    }
    m_rowStart.resize(size_t(rows), kEmptyRow);
    for (auto& column : m_formatOf)
        if (!column.empty())
            column.resize(size_t(rows), 0);
}

void GridRows::reserve(int rows, qsizetype bytes) {
    m_rowStart.reserve(size_t(std::max(0, rows)));
    m_block.reserve(size_t(std::max<qsizetype>(0, bytes)));
}

void GridRows::appendRow() {
    finishLastRow();
    m_rowStart.push_back(quint64(m_block.size()));
    m_cellsInLastRow = 0;
    for (auto& column : m_formatOf)
        if (!column.empty())
            column.push_back(0);
}

void GridRows::appendCellTo(std::string& block, QByteArrayView prefix, QByteArrayView utf8) {
    const qsizetype length = prefix.size() + utf8.size();
    if (length < kLongCell) {
        block.push_back(char(length));
    } else {
        const auto l = quint32(length);
        block.push_back(char(kLongCell));
        block.append(reinterpret_cast<const char*>(&l), sizeof l);
    }
    block.append(prefix.data(), size_t(prefix.size()));
    block.append(utf8.data(), size_t(utf8.size()));
}

void GridRows::writeCell(QByteArrayView prefix, QByteArrayView utf8) {
    appendCellTo(m_block, prefix, utf8);
}

void GridRows::appendCell(QByteArrayView utf8) {
    if (m_rowStart.empty() || m_cellsInLastRow >= m_cols)
        return;
    writeCell({}, utf8);
    ++m_cellsInLastRow;
}

void GridRows::appendCell(char prefix, QByteArrayView utf8) {
    if (m_rowStart.empty() || m_cellsInLastRow >= m_cols)
        return;
    writeCell(QByteArrayView(&prefix, 1), utf8);
    ++m_cellsInLastRow;
}

std::vector<QByteArrayView> GridRows::decode(int row) const {
    std::vector<QByteArrayView> cells;
    decodeInto(row, cells);
    return cells;
}

void GridRows::decodeInto(int row, std::vector<QByteArrayView>& cells) const {
    cells.assign(static_cast<size_t>(m_cols), QByteArrayView());
    const quint64 start = m_rowStart[size_t(row)];
    if (start == kEmptyRow)
        return;
    const bool last = row == rows() - 1;
    const int present = last ? m_cellsInLastRow : m_cols;
    const char* p = m_block.data() + start;
    for (int c = 0; c < present; ++c)
        p += readCell(p, cells[size_t(c)]);
}

QByteArrayView GridRows::bytes(int row, int col) const {
    if (!valid(row, col))
        return {};
    const quint64 start = m_rowStart[size_t(row)];
    if (start == kEmptyRow)
        return {};
    if (row == rows() - 1 && col >= m_cellsInLastRow)
        return {};
    const char* p = m_block.data() + start;
    QByteArrayView cell;
    for (int c = 0; c <= col; ++c)
        p += readCell(p, cell);
    return cell;
}

QString GridRows::text(int row, int col) const {
    return QString::fromUtf8(bytes(row, col));
}

void GridRows::encodeRow(int row, const std::vector<QByteArray>& cells) {
    // A row is rewritten at the end of the block; the bytes it leaves behind are waste until
    // the next compaction.
    finishLastRow();
    const quint64 start = quint64(m_block.size());
    for (const QByteArray& cell : cells)
        writeCell({}, cell);
    m_rowStart[size_t(row)] = start;
}

void GridRows::setText(int row, int col, const QString& text) {
    if (!valid(row, col))
        return;
    const QByteArray utf8 = text.toUtf8();
    finishLastRow();
    // Views into the block: the new run is made first. Both buffers are kept between calls,
    // as grids filled cell by cell call this for every cell.
    static std::vector<QByteArrayView> old;
    static std::string run;
    decodeInto(row, old);
    if (old[size_t(col)] == QByteArrayView(utf8))
        return;
    run.clear();
    for (int c = 0; c < m_cols; ++c)
        appendCellTo(run, {}, c == col ? QByteArrayView(utf8) : old[size_t(c)]);
    const quint64 start = m_rowStart[size_t(row)];
    if (start != kEmptyRow) {
        // The run at the very end of the block (a grid filled row by row, cell by cell) is
        // replaced where it is; any other leaves waste behind until the next compaction.
        qsizetype oldSize = 0;
        for (const QByteArrayView& cell : old)
            oldSize += cell.size() + (cell.size() < kLongCellMark ? 1 : 5);
        if (start + quint64(oldSize) == quint64(m_block.size()))
            m_block.resize(size_t(start));
        else
            m_waste += oldSize;
    }
    m_rowStart[size_t(row)] = quint64(m_block.size());
    m_block += run;
    compactIfWasteful();
}

void GridRows::compactIfWasteful() {
    finishLastRow();
    // Grids filled cell by cell rewrite a row per cell: the block is copied afresh once the
    // rewritten rows take more room than the live ones.
    if (m_waste < 64 * 1024 || m_waste < qsizetype(m_block.size() / 2))
        return;
    GridRows fresh(m_cols);
    fresh.m_block.reserve(m_block.size() - size_t(m_waste));
    fresh.m_rowStart.assign(m_rowStart.size(), kEmptyRow);
    for (int r = 0; r < rows(); ++r) {
        if (m_rowStart[size_t(r)] == kEmptyRow)
            continue;
        std::vector<QByteArray> cells(static_cast<size_t>(m_cols));
        const auto old = decode(r);
        for (int c = 0; c < m_cols; ++c)
            cells[size_t(c)] = old[size_t(c)].toByteArray();
        fresh.encodeRow(r, cells);
    }
    m_block = std::move(fresh.m_block);
    m_rowStart = std::move(fresh.m_rowStart);
    m_cellsInLastRow = m_cols;
    m_waste = 0;
}

void GridRows::clearTexts() {
    m_block.clear();
    std::fill(m_rowStart.begin(), m_rowStart.end(), kEmptyRow);
    m_cellsInLastRow = m_cols;
    m_waste = 0;
}

const GridRows::Format& GridRows::format(int row, int col) const {
    if (!valid(row, col) || size_t(col) >= m_formatOf.size() || m_formatOf[size_t(col)].empty())
        return m_formats[0];
    return m_formats[m_formatOf[size_t(col)][size_t(row)]];
}

void GridRows::setFormat(int row, int col, const Format& f) {
    if (!valid(row, col))
        return;
    auto it = std::find(m_formats.begin(), m_formats.end(), f);
    if (it == m_formats.end()) {
        if (m_formats.size() > 0xFFFF)
            return; // more distinct formats than any list uses
        m_formats.push_back(f);
        it = m_formats.end() - 1;
    }
    const auto index = quint16(it - m_formats.begin());
    if (m_formatOf.size() < size_t(m_cols))
        m_formatOf.resize(size_t(m_cols));
    auto& column = m_formatOf[size_t(col)];
    if (column.empty()) {
        if (index == 0)
            return;
        column.assign(size_t(rows()), 0);
    }
    column[size_t(row)] = index;
}

void GridRows::setBold(int row, int col, bool bold) {
    Format f = format(row, col);
    f.bold = bold;
    setFormat(row, col, f);
}

void GridRows::setBack(int row, int col, const QColor& colour) {
    Format f = format(row, col);
    f.back = colour;
    setFormat(row, col, f);
}

void GridRows::clearFormats() {
    m_formatOf.clear();
    m_formats.assign(1, Format{});
}
