#pragma once

#include "mainwindow/GridRows.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>
#include <vector>

class FlexGridModel;

// The grid of the program's lists: rows and columns of texts, fixed (heading-style) rows and
// columns, bold and background per cell, column widths in twips, a current row and a click.
// Model/view over compactly kept rows (GridRows) with fixed row heights: a cell's text, font
// and colour are made only when the view paints it, so long lists fill quickly and small.
// Texts that are numbers in German form are right-aligned, others left-aligned.
class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int n);
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int n);

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    void setCellBold(int row, int col, bool bold);
    bool cellBold(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& colour); // invalid colour: normal
    QColor cellBackColor(int row, int col) const;

    // Empties the text of every cell; the row count stays.
    void clearText();
    // Empties text and formatting of every cell; the row count stays.
    void clearAll();
    // Replaces every row, its texts and formats, and the column count with `rows` (filled in
    // bulk beforehand, e.g. from a query's rows).
    void takeRows(GridRows&& rows);

    void setColWidth(int col, int twips);
    int colWidth(int col) const; // in twips

    // The current (selected) row, -1 when there is none.
    int row() const;
    void setRow(int row);

    // Turn off while writing many cells; turning it on again repaints once.
    void setRedraw(bool on);

    // Colours of the normal and fixed cells (the colour scheme sets them).
    void setGridColors(const QColor& back, const QColor& text, const QColor& fixedBack,
                       const QColor& fixedText);

    // Simulates the user's click on a cell, as a test would do it.
    void clickCell(int row, int col);

signals:
    void rowClicked();

private:
    void keepCurrentRow(int current);

    FlexGridModel* m_model;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
};
