/*
 * Tests FlexGrid, a table widget addressed by row and column through setTextMatrix and textMatrix
 * with per-cell bold and background colour. Cell state is checked both through the grid's own
 * getters and through its item model's data roles. The tests cover resizing that keeps fitting
 * contents, clearing of text versus formats, and the current row and its click signal. Further
 * tests cover focus leaving by Tab, batched change signals while redraw is off, and bulk rows
 * handed over in a GridRows. The last ones check alignment chosen from cell content and, on a
 * shown window, the pixels actually drawn.
 */
#include "mainwindow/FlexGrid.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <utility>

class FlexGridTest : public QObject {
    Q_OBJECT
private slots:
    void cellsAndSizes() {
        FlexGrid grid;
        grid.setCols(3);
        grid.setRows(4);
        // Writes outside the grid are ignored: row 4 of a four-row grid and row -1 change nothing,
        // and reading outside gives a null QString.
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
        // Shrinking to three rows drops row 3, so growing back to five rows gives it back empty.
        grid.setRows(3);
        grid.setRows(5);
        QCOMPARE(grid.textMatrix(3, 2), QString());

        // The width is stored and returned as given; the test needs no conversion.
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
        // The grid's colour and bold flag reach views through the model's BackgroundRole and
        // FontRole, which delegates and other views read.
        QCOMPARE(grid.model()->data(grid.model()->index(1, 0), Qt::BackgroundRole).value<QColor>(),
                 QColor(Qt::yellow));
        QVERIFY(grid.model()->data(grid.model()->index(1, 1), Qt::FontRole).value<QFont>().bold());

        // clearText empties only the texts; the bold flag and the size stay.
        grid.clearText();
        QCOMPARE(grid.textMatrix(1, 1), QString());
        QVERIFY(grid.cellBold(1, 1));
        QCOMPARE(grid.rows(), 3);

        grid.setTextMatrix(2, 1, QStringLiteral("x"));
        // clearAll also removes the formats, which is why the background colour reads back
        // invalid, but rows and columns are kept.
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
        // Cells of the fixed first row and column report the same grey background without any
        // colour being set on them.
        QCOMPARE(back(0, 2).value<QColor>(), QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(back(2, 0).value<QColor>(), QColor(0xE0, 0xE0, 0xE0));
        // A normal cell with no colour of its own returns an invalid QVariant, not a default
        // colour.
        QVERIFY(!back(1, 1).isValid());
        // A cell's own colour wins over the heading colour.
        grid.setCellBackColor(0, 2, Qt::red);
        QCOMPARE(back(0, 2).value<QColor>(), QColor(Qt::red));
    }

    void clickAndCurrentRow() {
        FlexGrid grid;
        grid.setCols(2);
        grid.setRows(5);
        // A new grid has no current row, shown as -1.
        QCOMPARE(grid.row(), -1);
        QSignalSpy clicked(&grid, &FlexGrid::rowClicked);
        grid.clickCell(3, 1);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(grid.row(), 3);
        // A click outside the rows neither signals nor moves the current row.
        grid.clickCell(7, 0);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(grid.row(), 3);
        // setRow moves the current row without emitting rowClicked, so only user-style clicks
        // reach listeners.
        grid.setRow(1);
        QCOMPARE(grid.row(), 1);
        QCOMPARE(clicked.count(), 1);

        // A new size keeps the current row, shown selected; a shorter grid moves it up.
        grid.setRows(9);
        QCOMPARE(grid.row(), 1);
        // The current row is shown as the only selected row after a resize.
        QCOMPARE(grid.selectionModel()->selectedRows(), QModelIndexList{grid.model()->index(1, 0)});
        grid.setCols(3);
        QCOMPARE(grid.row(), 1);
        grid.setRows(1);
        // When the grid gets shorter than the current row, the current row moves to the last
        // remaining row, here 0.
        QCOMPARE(grid.row(), 0);
        QCOMPARE(clicked.count(), 1);
    }

    void tabLeavesTheGrid() {
        // In any window, not only the main window's panels, Tab moves on past a grid.
        QWidget window;
        // Both widgets are children of window, which deletes them at the end of the test.
        auto* grid = new FlexGrid(&window);
        auto* next = new QLineEdit(&window);
        grid->setCols(3);
        grid->setRows(3);
        window.show();
        // The window must be exposed before focus and key events take effect.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        grid->setFocus();
        grid->setRow(1);
        // Tab must move focus to the next widget instead of moving between cells.
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(next->hasFocus());
    }

    void redrawOffBatchesUpdates() {
        FlexGrid grid;
        grid.setCols(2);
        grid.setRows(100);
        QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);
        // While redraw is off, the edits are stored but no dataChanged is sent.
        grid.setRedraw(false);
        for (int r = 0; r < 100; ++r)
            grid.setTextMatrix(r, 0, QString::number(r));
        QCOMPARE(changed.count(), 0);
        grid.setRedraw(true);
        // Turning redraw on sends exactly one dataChanged covering all 100 edits.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(grid.textMatrix(99, 0), QStringLiteral("99"));
        grid.setTextMatrix(5, 1, QStringLiteral("a"));
        // With redraw on again, each single edit signals on its own.
        QCOMPARE(changed.count(), 2);
    }

    // Rows given in bulk read back cell by cell; later edits of single cells, many enough
    // to make the grid reorganise its storage, keep every other text.
    void bulkRowsAndSingleEdits() {
        const QString lang = QString(300, QLatin1Char('x')) + QStringLiteral("ende");
        // GridRows(3) fixes three columns. appendRow opens a row, and each appendCell fills the
        // next cell of the latest row from UTF-8 bytes.
        GridRows rows(3);
        rows.appendRow();
        rows.appendCell(QByteArrayView("17"));
        rows.appendCell(QStringLiteral("Bürobedarf äöü").toUtf8());
        // This form puts the character in front of the bytes, so the cell reads "#BN: 4".
        rows.appendCell('#', QByteArrayView("BN: 4"));
        rows.appendRow(); // a short row: its missing cells are empty
        rows.appendCell(lang.toUtf8());
        rows.appendRow();
        // The third row has no cells at all but still carries bold and colour, which stay when its
        // text reads empty.
        rows.setBold(2, 0, true);
        rows.setBack(2, 0, Qt::green);

        FlexGrid grid;
        // The rows are moved into the grid, which takes its row and column counts from them: 3 by
        // 3.
        grid.takeRows(std::move(rows));
        QCOMPARE(grid.rows(), 3);
        QCOMPARE(grid.cols(), 3);
        QCOMPARE(grid.textMatrix(0, 1), QStringLiteral("Bürobedarf äöü"));
        QCOMPARE(grid.textMatrix(0, 2), QStringLiteral("#BN: 4"));
        QCOMPARE(grid.textMatrix(1, 0), lang);
        QCOMPARE(grid.textMatrix(1, 2), QString());
        QCOMPARE(grid.textMatrix(2, 0), QString());
        QVERIFY(grid.cellBold(2, 0));
        QCOMPARE(grid.cellBackColor(2, 0), QColor(Qt::green));
        QVERIFY(!grid.cellBold(0, 0));

        // Changing one cell of a bulk-loaded row must leave its neighbours' texts intact.
        grid.setTextMatrix(0, 1, QStringLiteral("neu"));
        QCOMPARE(grid.textMatrix(0, 0), QStringLiteral("17"));
        QCOMPARE(grid.textMatrix(0, 1), QStringLiteral("neu"));
        QCOMPARE(grid.textMatrix(0, 2), QStringLiteral("#BN: 4"));

        // Six thousand long texts of more than 300 characters each are written cell by cell,
        // followed by one empty text, before the spot checks.
        grid.setRows(2000);
        for (int r = 0; r < 2000; ++r)
            for (int c = 0; c < 3; ++c)
                grid.setTextMatrix(r, c,
                                   QStringLiteral("Zeile %1 Spalte %2 ").arg(r).arg(c) + lang);
        // Setting an empty text must read back empty and must not disturb the other cells.
        grid.setTextMatrix(1999, 2, QString());
        for (int r : {0, 1, 2, 999, 1998})
            for (int c = 0; c < 3; ++c)
                QCOMPARE(grid.textMatrix(r, c),
                         QStringLiteral("Zeile %1 Spalte %2 ").arg(r).arg(c) + lang);
        QCOMPARE(grid.textMatrix(1999, 2), QString());
        QVERIFY(grid.cellBold(2, 0));

        // More columns later: the texts stay in their cells.
        grid.setCols(5);
        // Texts written before the column count grew are still found at the same row and column.
        QCOMPARE(grid.textMatrix(999, 2), QStringLiteral("Zeile 999 Spalte 2 ") + lang);
        QCOMPARE(grid.textMatrix(999, 4), QString());
        QVERIFY(grid.cellBold(2, 0));
    }

    // Numbers in German form stand right, everything else left.
    void alignmentByContent_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        // A cell stands right when it is an optional minus followed by digits, optionally grouped
        // by points in threes, with optionally a comma and at least one decimal. Any other text
        // stands left.
        QTest::newRow("amount") << "1234,50" << true;
        QTest::newRow("grouped amount") << "1.234,50" << true;
        QTest::newRow("negative amount") << "-5,00" << true;
        QTest::newRow("share") << "0,6542" << true;
        QTest::newRow("account number") << "8400" << true;
        QTest::newRow("rate") << "19" << true;
        QTest::newRow("ID") << "100000" << true;
        QTest::newRow("date") << "01.12.2026" << false;
        QTest::newRow("voucher") << "#BN: 7" << false;
        QTest::newRow("memo") << "Beratung" << false;
        QTest::newRow("memo starting with digits") << "19 % Umsatzsteuer" << false;
        QTest::newRow("empty") << "" << false;
        // "1.23" fails because the group after the point has only two digits.
        QTest::newRow("point not between thousands") << "1.23" << false;
        QTest::newRow("comma without decimals") << "12," << false;
        QTest::newRow("sign alone") << "-" << false;
    }

    void alignmentByContent() {
        QFETCH(QString, text);
        QFETCH(bool, right);
        FlexGrid grid;
        grid.setCols(1);
        grid.setRows(1);
        grid.setTextMatrix(0, 0, text);
        // The alignment is read from the model's TextAlignmentRole, the value a view uses to place
        // the text.
        const auto align = grid.model()
                               ->data(grid.model()->index(0, 0), Qt::TextAlignmentRole)
                               .value<Qt::Alignment>();
        QCOMPARE(bool(align & Qt::AlignRight), right);
        QCOMPARE(bool(align & Qt::AlignLeft), !right);
    }

    // On screen: the amount ends at its cell's right edge, the memo starts at its left one,
    // and the heading above the amounts stands right like them.
    void alignedTextOnScreen() {
        FlexGrid grid;
        grid.setCols(2);
        grid.setRows(2);
        grid.setFixedRows(1);
        // Both columns get the same width so that the left and right gaps of all four cells can be
        // compared against the same thresholds.
        grid.setColWidth(0, 3000);
        grid.setColWidth(1, 3000);
        grid.setTextMatrix(0, 0, QStringLiteral("Text"));
        grid.setTextMatrix(0, 1, QStringLiteral("Betrag"));
        grid.setTextMatrix(1, 0, QStringLiteral("Beratung"));
        grid.setTextMatrix(1, 1, QStringLiteral("1.234,50"));
        grid.resize(500, 150);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // The viewport is grabbed so that pixel positions match visualRect coordinates.
        const QImage image = grid.viewport()->grab().toImage();

        // The horizontal extent of the dark (text) pixels inside a cell.
        auto inkSpan = [&](int r, int c) {
            const QRect cell = grid.visualRect(grid.model()->index(r, c));
            // left starts high and right starts low, so the first dark pixel sets both. The loops
            // skip the border pixels on each side.
            int left = cell.right(), right = cell.left();
            for (int y = cell.top() + 1; y < cell.bottom(); ++y)
                for (int x = cell.left() + 1; x < cell.right(); ++x)
                    if (qGray(image.pixel(x, y)) < 100) {
                        left = std::min(left, x - cell.left());
                        right = std::max(right, x - cell.left());
                    }
            // The pair holds the gap from the cell's left edge to the first ink and the gap from
            // the last ink to the right edge.
            return std::pair{left, cell.width() - right};
        };
        const auto [memoLeft, memoRight] = inkSpan(1, 0);
        // Left-aligned text starts within 10 pixels of the left edge and ends more than 60 pixels
        // short of the right edge; right-aligned text is the reverse.
        QVERIFY2(memoLeft < 10 && memoRight > 60, qPrintable(QString::number(memoLeft)));
        const auto [amountLeft, amountRight] = inkSpan(1, 1);
        QVERIFY2(amountRight < 10 && amountLeft > 60, qPrintable(QString::number(amountRight)));
        const auto [headLeft, headRight] = inkSpan(0, 1);
        QVERIFY2(headRight < 10 && headLeft > 60, qPrintable(QString::number(headRight)));
        const auto [textHeadLeft, textHeadRight] = inkSpan(0, 0);
        QVERIFY(textHeadLeft < 10 && textHeadRight > 60);
    }

    // The selected row is drawn in the selection colour except for a cell with a colour of
    // its own, which keeps its mark.
    void selectionKeepsTheMark() {
        FlexGrid grid;
        grid.setCols(3);
        grid.setRows(3);
        for (int r = 0; r < 3; ++r)
            grid.setCellBackColor(r, 0, QColor(0, 255, 0));
        grid.resize(300, 120);
        grid.show();
        // The window may not become active, so the check below accepts either the active or the
        // inactive highlight colour.
        grid.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.setRow(1);
        QCOMPARE(grid.row(), 1);
        const QImage image = grid.viewport()->grab().toImage();
        auto centre = [&](int r, int c) {
            return QColor(image.pixel(grid.visualRect(grid.model()->index(r, c)).center()));
        };
        // The selected row's marked cell keeps its colour, and so does the unselected one above
        // it.
        QCOMPARE(centre(1, 0), QColor(0, 255, 0));
        QCOMPARE(centre(0, 0), QColor(0, 255, 0));
        const QColor active = grid.palette().color(QPalette::Active, QPalette::Highlight);
        const QColor inactive = grid.palette().color(QPalette::Inactive, QPalette::Highlight);
        // An unmarked cell of the selected row shows a highlight colour, while the same column in
        // an unselected row shows neither.
        QVERIFY(centre(1, 2) == active || centre(1, 2) == inactive);
        QVERIFY(centre(0, 2) != active && centre(0, 2) != inactive);
    }
};

QTEST_MAIN(FlexGridTest)
#include "tst_flexgrid.moc"
