#include "mainwindow/FlexGrid.h"

#include "mainwindow/UiUnits.h"

#include <QFont>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

constexpr int defaultColWidthTwips = 960;

// Whether a cell's text is a number in German form: an optional sign, digits (points
// between groups of three allowed), an optional decimal comma with digits. Amounts, account
// numbers, rates and IDs are; dates, voucher texts and memos are not.
bool isGermanNumber(QByteArrayView t) {
    qsizetype i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        ++i;
    const qsizetype wholeStart = i;
    qsizetype group = 0;
    bool grouped = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            ++group;
        } else if (c == '.') {
            // A thousands point: after one to three digits first, then exactly three.
            if (group == 0 || (grouped && group != 3) || (!grouped && group > 3))
                return false;
            grouped = true;
            group = 0;
        } else {
            break;
        }
    }
    if (i == wholeStart || group == 0 || (grouped && group != 3))
        return false;
    if (i == t.size())
        return true;
    if (t[i] != ',')
        return false;
    ++i;
    const qsizetype decimals = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i;
    return i == t.size() && i > decimals;
}

} // namespace

class FlexGridModel : public QAbstractTableModel {
public:
    explicit FlexGridModel(QObject* parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : cells.rows();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : cells.cols();
    }

    // Texts, fonts and colours are made here, for the cells the view paints; none is stored.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const int r = index.row();
        const int c = index.column();
        const bool fixed = r < fixedRows || c < fixedCols;
        switch (role) {
        case Qt::DisplayRole:
            return cells.text(r, c);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(alignment(r, c));
        case Qt::FontRole:
            if (cells.bold(r, c)) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::BackgroundRole: {
            const QColor own = cells.back(r, c);
            if (own.isValid())
                return own;
            if (fixed)
                return fixedBack;
            return back.isValid() ? QVariant(back) : QVariant();
        }
        case Qt::ForegroundRole:
            if (fixed && fixedText.isValid())
                return fixedText;
            return text.isValid() ? QVariant(text) : QVariant();
        default:
            return {};
        }
    }

    // Numbers right, other text left, as the old grid's general mode; a heading (a fixed
    // row) takes the alignment of its column's first cell below the headings.
    Qt::Alignment alignment(int r, int c) const {
        int source = r;
        if (r < fixedRows && fixedRows < cells.rows())
            source = fixedRows;
        const bool number = isGermanNumber(cells.bytes(source, c));
        return Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void resize(int rows, int cols) {
        rows = std::max(0, rows);
        cols = std::max(0, cols);
        if (rows == cells.rows() && cols == cells.cols())
            return;
        beginResetModel();
        cells.resize(rows, cols);
        endResetModel();
    }

    void take(GridRows&& rows) {
        beginResetModel();
        cells = std::move(rows);
        cells.finish();
        endResetModel();
    }

    bool valid(int r, int c) const { return cells.valid(r, c); }

    void changed(int r, int c) {
        if (redraw)
            emit dataChanged(index(r, c), index(r, c));
    }
    void changedAll() {
        if (cells.rows() > 0 && cells.cols() > 0)
            emit dataChanged(index(0, 0), index(cells.rows() - 1, cells.cols() - 1));
    }

    GridRows cells;
    int fixedRows = 0;
    int fixedCols = 0;
    bool redraw = true;
    QColor back, text, fixedBack{0xE0, 0xE0, 0xE0}, fixedText;
};

namespace {

// A cell with a colour of its own (the income and expense marks) keeps it in the selected
// row: the selection is drawn over the other cells only.
class MarkKeepingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* model = static_cast<const FlexGridModel*>(index.model());
        if (model->cells.back(index.row(), index.column()).isValid())
            option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    }
};

} // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), m_model(new FlexGridModel(this)) {
    setModel(m_model);
    setItemDelegate(new MarkKeepingDelegate(this));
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
    // Tab goes on to the next control, as in every other control; the arrow keys move within.
    setTabKeyNavigation(false);
    m_model->resize(2, 2);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex&) { emit rowClicked(); });
}

int FlexGrid::rows() const {
    return m_model->cells.rows();
}
void FlexGrid::setRows(int rows) {
    const int current = row();
    m_model->resize(rows, m_model->cells.cols());
    keepCurrentRow(current);
}
int FlexGrid::cols() const {
    return m_model->cells.cols();
}
void FlexGrid::setCols(int cols) {
    const int current = row();
    m_model->resize(m_model->cells.rows(), cols);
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
    return m_model->cells.text(row, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    if (!m_model->valid(row, col))
        return;
    m_model->cells.setText(row, col, text);
    m_model->changed(row, col);
}

void FlexGrid::setCellBold(int row, int col, bool bold) {
    if (!m_model->valid(row, col))
        return;
    m_model->cells.setBold(row, col, bold);
    m_model->changed(row, col);
}

bool FlexGrid::cellBold(int row, int col) const {
    return m_model->cells.bold(row, col);
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& colour) {
    if (!m_model->valid(row, col))
        return;
    m_model->cells.setBack(row, col, colour);
    m_model->changed(row, col);
}

QColor FlexGrid::cellBackColor(int row, int col) const {
    return m_model->cells.back(row, col);
}

void FlexGrid::clearText() {
    m_model->cells.clearTexts();
    m_model->changedAll();
}

void FlexGrid::clearAll() {
    m_model->cells.clearTexts();
    m_model->cells.clearFormats();
    m_model->changedAll();
}

void FlexGrid::takeRows(GridRows&& rows) {
    const int current = row();
    m_model->take(std::move(rows));
    keepCurrentRow(current);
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
