#include "mainwindow/FlexGrid.h"

#include <QSignalSpy>
#include <QTest>

class FlexGridTest : public QObject {
    Q_OBJECT
private slots:
    void cellsAndSizes() {
        FlexGrid grid;
        grid.setCols(3);
        grid.setRows(4);
        grid.setTextMatrix(3, 2, QStringLiteral("unten rechts"));
        grid.setTextMatrix(4, 0, QStringLiteral("außerhalb"));
        grid.setTextMatrix(-1, 0, QStringLiteral("außerhalb"));
        QCOMPARE(grid.textMatrix(3, 2), QStringLiteral("unten rechts"));
        QCOMPARE(grid.textMatrix(4, 0), QString());
        QCOMPARE(grid.textMatrix(0, 3), QString());

        // Growing and shrinking keeps what still fits.
        grid.setRows(10);
        QCOMPARE(grid.textMatrix(3, 2), QStringLiteral("unten rechts"));
        grid.setCols(4);
        QCOMPARE(grid.textMatrix(3, 2), QStringLiteral("unten rechts"));
        grid.setRows(3);
        grid.setRows(5);
        QCOMPARE(grid.textMatrix(3, 2), QString());

        grid.setColWidth(1, 1800);
        QCOMPARE(grid.colWidth(1), 1800);
    }

    void formatsAndClearing() {
        FlexGrid grid;
        grid.setCols(2);
        grid.setRows(3);
        grid.setTextMatrix(1, 1, QStringLiteral("19"));
        grid.setCellBold(1, 1, true);
        grid.setCellBackColor(1, 0, Qt::yellow);
        QVERIFY(grid.cellBold(1, 1));
        QVERIFY(!grid.cellBold(1, 0));
        QCOMPARE(grid.cellBackColor(1, 0), QColor(Qt::yellow));
        QCOMPARE(grid.model()->data(grid.model()->index(1, 0), Qt::BackgroundRole).value<QColor>(),
                 QColor(Qt::yellow));
        QVERIFY(grid.model()->data(grid.model()->index(1, 1), Qt::FontRole).value<QFont>().bold());

        grid.clearText();
        QCOMPARE(grid.textMatrix(1, 1), QString());
        QVERIFY(grid.cellBold(1, 1));
        QCOMPARE(grid.rows(), 3);

        grid.setTextMatrix(2, 1, QStringLiteral("x"));
        grid.clearAll();
        QCOMPARE(grid.rows(), 3);
        QCOMPARE(grid.cols(), 2);
        QCOMPARE(grid.textMatrix(2, 1), QString());
        QVERIFY(!grid.cellBold(1, 1));
        QVERIFY(!grid.cellBackColor(1, 0).isValid());
    }

    void fixedCellsLookLikeHeadings() {
        FlexGrid grid;
        grid.setCols(3);
        grid.setRows(3);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        auto back = [&](int r, int c) {
            return grid.model()->data(grid.model()->index(r, c), Qt::BackgroundRole);
        };
        QCOMPARE(back(0, 2).value<QColor>(), QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(back(2, 0).value<QColor>(), QColor(0xE0, 0xE0, 0xE0));
        QVERIFY(!back(1, 1).isValid());
        // A cell's own colour wins over the heading colour.
        grid.setCellBackColor(0, 2, Qt::red);
        QCOMPARE(back(0, 2).value<QColor>(), QColor(Qt::red));
    }

    void clickAndCurrentRow() {
        FlexGrid grid;
        grid.setCols(2);
        grid.setRows(5);
        QCOMPARE(grid.row(), -1);
        QSignalSpy clicked(&grid, &FlexGrid::rowClicked);
        grid.clickCell(3, 1);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(grid.row(), 3);
        grid.clickCell(7, 0);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(grid.row(), 3);
        grid.setRow(1);
        QCOMPARE(grid.row(), 1);
        QCOMPARE(clicked.count(), 1);

        // A new size keeps the current row, shown selected; a shorter grid moves it up.
        grid.setRows(9);
        QCOMPARE(grid.row(), 1);
        QCOMPARE(grid.selectionModel()->selectedRows(), QModelIndexList{grid.model()->index(1, 0)});
        grid.setCols(3);
        QCOMPARE(grid.row(), 1);
        grid.setRows(1);
        QCOMPARE(grid.row(), 0);
        QCOMPARE(clicked.count(), 1);
    }

    void redrawOffBatchesUpdates() {
        FlexGrid grid;
        grid.setCols(2);
        grid.setRows(100);
        QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);
        grid.setRedraw(false);
        for (int r = 0; r < 100; ++r)
            grid.setTextMatrix(r, 0, QString::number(r));
        QCOMPARE(changed.count(), 0);
        grid.setRedraw(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(grid.textMatrix(99, 0), QStringLiteral("99"));
        grid.setTextMatrix(5, 1, QStringLiteral("a"));
        QCOMPARE(changed.count(), 2);
    }
};

QTEST_MAIN(FlexGridTest)
#include "tst_flexgrid.moc"
