#include "mainwindow/FlexGrid.h"

#include "mainwindow/UiUnits.h"

#include <QFont>
#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>

namespace {
constexpr int defaultColWidthTwips = 960;
}

class FlexGridModel : public QAbstractTableModel {
public:
    struct Format {
        bool bold = false;
        QColor back;
    };

    explicit FlexGridModel(QObject* parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : m_rows;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : m_cols;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const size_t i = at(index.row(), index.column());
        const bool fixed = index.row() < fixedRows || index.column() < fixedCols;
        switch (role) {
        case Qt::DisplayRole:
            return m_text[i];
        case Qt::FontRole:
            if (m_format[i].bold) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::BackgroundRole:
            if (m_format[i].back.isValid())
                return m_format[i].back;
            if (fixed)
                return fixedBack;
            return back.isValid() ? QVariant(back) : QVariant();
        case Qt::ForegroundRole:
            if (fixed && fixedText.isValid())
                return fixedText;
            return text.isValid() ? QVariant(text) : QVariant();
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void resize(int rows, int cols) {
        rows = std::max(0, rows);
        cols = std::max(0, cols);
        if (rows == m_rows && cols == m_cols)
            return;
        beginResetModel();
        std::vector<QString> text(size_t(rows) * size_t(cols));
        std::vector<Format> format(size_t(rows) * size_t(cols));
        const int keepRows = std::min(rows, m_rows);
        const int keepCols = std::min(cols, m_cols);
        for (int r = 0; r < keepRows; ++r)
            for (int c = 0; c < keepCols; ++c) {
                text[size_t(r) * size_t(cols) + size_t(c)] = std::move(m_text[at(r, c)]);
                format[size_t(r) * size_t(cols) + size_t(c)] = m_format[at(r, c)];
            }
        m_text = std::move(text);
        m_format = std::move(format);
        m_rows = rows;
        m_cols = cols;
        endResetModel();
    }

    bool valid(int r, int c) const { return r >= 0 && c >= 0 && r < m_rows && c < m_cols; }
    size_t at(int r, int c) const { return size_t(r) * size_t(m_cols) + size_t(c); }

    void changed(int r, int c) {
        if (redraw)
            emit dataChanged(index(r, c), index(r, c));
    }
    void changedAll() {
        if (m_rows > 0 && m_cols > 0)
            emit dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1));
    }

    std::vector<QString> m_text;
    std::vector<Format> m_format;
    int m_rows = 0;
    int m_cols = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    bool redraw = true;
    QColor back, text, fixedBack{0xE0, 0xE0, 0xE0}, fixedText;
};

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), m_model(new FlexGridModel(this)) {
    setModel(m_model);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(UiUnits::twipsToPixels(240));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultSectionSize(UiUnits::twipsToPixels(defaultColWidthTwips));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    m_model->resize(2, 2);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex&) { emit rowClicked(); });
}

int FlexGrid::rows() const {
    return m_model->m_rows;
}
void FlexGrid::setRows(int rows) {
    const int current = row();
    m_model->resize(rows, m_model->m_cols);
    keepCurrentRow(current);
}
int FlexGrid::cols() const {
    return m_model->m_cols;
}
void FlexGrid::setCols(int cols) {
    const int current = row();
    m_model->resize(m_model->m_rows, cols);
    keepCurrentRow(current);
}

// A new size resets the view, which would drop the current row: the grid would then show no
// highlighted row while an action on "the current row" silently took another one. The row
// stays current instead, moved up to the last row when the grid got shorter.
void FlexGrid::keepCurrentRow(int current) {
    if (current >= 0 && row() < 0 && rows() > 0 && cols() > 0)
        setRow(std::min(current, rows() - 1));
}

void FlexGrid::setFixedRows(int n) {
    m_fixedRows = m_model->fixedRows = std::max(0, n);
    m_model->changedAll();
}

void FlexGrid::setFixedCols(int n) {
    m_fixedCols = m_model->fixedCols = std::max(0, n);
    m_model->changedAll();
}

QString FlexGrid::textMatrix(int row, int col) const {
    return m_model->valid(row, col) ? m_model->m_text[m_model->at(row, col)] : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    if (!m_model->valid(row, col))
        return;
    m_model->m_text[m_model->at(row, col)] = text;
    m_model->changed(row, col);
}

void FlexGrid::setCellBold(int row, int col, bool bold) {
    if (!m_model->valid(row, col))
        return;
    m_model->m_format[m_model->at(row, col)].bold = bold;
    m_model->changed(row, col);
}

bool FlexGrid::cellBold(int row, int col) const {
    return m_model->valid(row, col) && m_model->m_format[m_model->at(row, col)].bold;
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& colour) {
    if (!m_model->valid(row, col))
        return;
    m_model->m_format[m_model->at(row, col)].back = colour;
    m_model->changed(row, col);
}

QColor FlexGrid::cellBackColor(int row, int col) const {
    return m_model->valid(row, col) ? m_model->m_format[m_model->at(row, col)].back : QColor();
}

void FlexGrid::clearText() {
    for (auto& t : m_model->m_text)
        t.clear();
    m_model->changedAll();
}

void FlexGrid::clearAll() {
    for (auto& t : m_model->m_text)
        t.clear();
    for (auto& f : m_model->m_format)
        f = {};
    m_model->changedAll();
}

void FlexGrid::setColWidth(int col, int twips) {
    if (col >= 0 && col < cols())
        setColumnWidth(col, UiUnits::twipsToPixels(twips));
}

int FlexGrid::colWidth(int col) const {
    return UiUnits::pixelsToTwips(columnWidth(col));
}

int FlexGrid::row() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void FlexGrid::setRow(int row) {
    if (row >= 0 && row < rows())
        setCurrentIndex(m_model->index(row, 0));
}

void FlexGrid::setRedraw(bool on) {
    const bool wasOff = !m_model->redraw;
    m_model->redraw = on;
    if (on && wasOff)
        m_model->changedAll();
}

void FlexGrid::setGridColors(const QColor& back, const QColor& text, const QColor& fixedBack,
                             const QColor& fixedText) {
    m_model->back = back;
    m_model->text = text;
    m_model->fixedBack = fixedBack;
    m_model->fixedText = fixedText;
    m_model->changedAll();
}

QColor FlexGrid::backColor() const {
    return m_model->back;
}
QColor FlexGrid::foreColor() const {
    return m_model->text;
}
QColor FlexGrid::backColorFixed() const {
    return m_model->fixedBack;
}
QColor FlexGrid::foreColorFixed() const {
    return m_model->fixedText;
}

void FlexGrid::clickCell(int row, int col) {
    if (!m_model->valid(row, col))
        return;
    const QModelIndex index = m_model->index(row, col);
    setCurrentIndex(index);
    emit QTableView::clicked(index);
}
