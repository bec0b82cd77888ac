#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QString>
#include <string>
#include <vector>

// The cells of a FlexGrid, kept compactly: all texts of a row as one run of UTF-8 bytes in a
// shared block (each cell a length and its bytes), one offset per row, and the formatting as
// a small index per cell (only in columns that have any) into a list of the few formats in
// use. A cell's QString is made
// only when it is asked for, which the view does for the visible cells alone.
//
// Filled in bulk (appendRow/appendCell, then FlexGrid::takeRows) or cell by cell (setText).
class GridRows {
public:
    explicit GridRows(int cols = 0) : m_cols(cols < 0 ? 0 : cols) {}

    int rows() const { return int(m_rowStart.size()); }
    int cols() const { return m_cols; }
    // New rows and columns are empty; the texts and formats of the cells kept stay.
    void resize(int rows, int cols);

    // Bulk filling: a new row at the end, then its cells from column 0 on; cells not given
    // stay empty.
    void appendRow();
    void appendCell(QByteArrayView utf8);
    void appendCell(char prefix, QByteArrayView utf8); // prefix, then the text
    void reserve(int rows, qsizetype bytes);
    // Ends bulk filling: the last row gets its missing cells.
    void finish() { finishLastRow(); }

    QString text(int row, int col) const;
    QByteArrayView bytes(int row, int col) const; // valid until the next change
    void setText(int row, int col, const QString& text);
    void clearTexts();

    bool bold(int row, int col) const { return format(row, col).bold; }
    QColor back(int row, int col) const { return format(row, col).back; } // invalid: none
    void setBold(int row, int col, bool bold);
    void setBack(int row, int col, const QColor& colour);
    void clearFormats();

    bool valid(int row, int col) const {
        return row >= 0 && col >= 0 && row < rows() && col < m_cols;
    }

private:
    struct Format {
        bool bold = false;
        QColor back;
        bool operator==(const Format&) const = default;
    };
    static constexpr quint64 kEmptyRow = ~quint64(0);

    const Format& format(int row, int col) const;
    void setFormat(int row, int col, const Format& f);
    std::vector<QByteArrayView> decode(int row) const;
    void decodeInto(int row, std::vector<QByteArrayView>& cells) const;
    void encodeRow(int row, const std::vector<QByteArray>& cells);
    void writeCell(QByteArrayView prefix, QByteArrayView utf8);
    static void appendCellTo(std::string& block, QByteArrayView prefix, QByteArrayView utf8);
    void compactIfWasteful();
    void finishLastRow();

    int m_cols = 0;
    std::string m_block;             // every row's cells, one after the other (appends are cheap)
    std::vector<quint64> m_rowStart; // offset of each row's run, kEmptyRow: all empty
    int m_cellsInLastRow = 0;        // bulk filling: cells given for the last row
    qsizetype m_waste = 0;           // bytes of rows rewritten elsewhere
    std::vector<Format> m_formats{Format{}}; // index 0: no format
    // Per column, per row; a column stays empty while none of its cells has a format (the
    // lists mark their first column only).
    std::vector<std::vector<quint16>> m_formatOf;
};
