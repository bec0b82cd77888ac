// Panel 3 of the main window: the income and expense bookings, the totals of a period and
// the export button.
#include "core/Clock.h"
#include "core/QueryCursor.h"
#include "core/clsDatabase.h"
#include "evaluations/CsvExport.h"
#include "evaluations/IncomeExpense.h"
#include "mainwindow/FlexGrid.h"
#include "mainwindow/Panel.h"
#include "mainwindow/PanelWidgets.h"
#include "mainwindow/UiUnits.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Every position and size in this file is in twips.
constexpr auto place = UiUnits::placeTwips;

// This makes a PanelWidgets label and places it. The height defaults to 255 twips.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top,
              int width, int height = 255) {
    QLabel* l = PanelWidgets::label(parent, name, text);
    place(l, left, top, width, height);
    return l;
}

// All three total boxes are 1455 by 315 twips, the width of the label above each one. Their left
// edges step by 1560, which leaves 105 twips between boxes.
QLineEdit* totalBox(QWidget* parent, const QString& name, int left, int top) {
    QLineEdit* box = PanelWidgets::resultBox(parent, name);
    place(box, left, top, 1455, 315);
    return box;
}

class IncomeExpensePanel final : public Panel {
public:
    // The grid, combo box and boxes are created as children of frame, so Qt deletes them with it.
    // The members only point at them.
    explicit IncomeExpensePanel(QGroupBox* frame) : Panel(frame) {
        auto* title =
            label(frame, QStringLiteral("lblTitel"),
                  QStringLiteral("EINNAHMEN - AUSGABEN - ÜBERSICHT"), 240, 240, 9135, 375);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        title->setAlignment(Qt::AlignCenter);

        label(frame, QStringLiteral("Label16"),
              QStringLiteral("ID:      Datum:          Bemerkungen:                              "
                             "                  Betrag:      Einnahme-Kto:          Gegen-Kto:"),
              240, 720, 9135);

        m_grid = new FlexGrid(frame);
        m_grid->setObjectName(QStringLiteral("vsFG"));
        // Six columns, to match the six cells readList appends to each row and the six widths in
        // setColumnWidths.
        m_grid->setCols(6);
        m_grid->setFixedRows(0);
        m_grid->setFixedCols(0);
        place(m_grid, 240, 1000, 9135, 4935);
        setColumnWidths();

        label(frame, QStringLiteral("lblZeitraum"), QStringLiteral("Zeitraum:"), 240, 6120, 2655);
        m_period = new QComboBox(frame);
        m_period->setObjectName(QStringLiteral("cmbZeitAuswahl"));
        place(m_period, 240, 6375, 2655, 315);

        label(frame, QStringLiteral("lblEinnahmen"), QStringLiteral("Einnahmen:"), 3060, 6120,
              1455);
        m_income = totalBox(frame, QStringLiteral("txtETotal"), 3060, 6375);
        label(frame, QStringLiteral("lblAusgaben"), QStringLiteral("Ausgaben:"), 4620, 6120, 1455);
        m_expense = totalBox(frame, QStringLiteral("txtATotal"), 4620, 6375);
        label(frame, QStringLiteral("lblDifferenz"), QStringLiteral("Differenz:"), 6180, 6120,
              1455);
        m_difference = totalBox(frame, QStringLiteral("txtDifferenz"), 6180, 6375);

        auto* exportButton = new QPushButton(QStringLiteral("Exportieren"), frame);
        exportButton->setObjectName(QStringLiteral("cmdExportieren"));
        exportButton->setToolTip(
            QStringLiteral("Tabellen-Einträge exportieren in ein EXCEL-Tabellen-Format"));
        place(exportButton, 7800, 6330, 1575, 375);

        // activated fires only when the user picks an entry. It does not fire on the clear,
        // addItems or setCurrentIndex calls in fill, so refilling never recomputes the totals.
        QObject::connect(m_period, &QComboBox::activated, this, [this] { periodChosen(); });
        // The export runs its own prompts with the default folder and takes nothing from this
        // panel.
        QObject::connect(exportButton, &QPushButton::clicked, this,
                         [] { CsvExport::runInteractive(); });
    }

    // Reloads the list and resets the period choice. It returns false when the list statement
    // cannot be run or its cursor fails; the grid stays cleared in that case. An empty result also
    // leaves the grid empty but returns true. The total boxes keep their old texts.
    bool fill(clsDatabase& db) override {
        bool ok = true;
        m_grid->clearAll();
        if (auto rows = db.cursor(IncomeExpense::listStatement())) {
            GridRows list = readList(*rows);
            if (rows->failed()) {
                ok = false;
            } else if (list.rows() >= 1) {
                m_grid->takeRows(std::move(list));
                // The column widths are applied again once the new rows are in place.
                setColumnWidths();
            }
        } else {
            ok = false;
        }

        m_period->clear();
        m_period->addItems(IncomeExpense::periodEntries());
        // A freshly filled list shows no period: the totals belong to a choice the user made.
        m_period->setCurrentIndex(-1);
        return ok;
    }

private:
    // The list's rows as the grid shows them, each row read once.
    static GridRows readList(QueryCursor& rows) {
        static const QColor red(255, 0, 0);
        static const QColor green(0, 255, 0);
        const int columns[] = {rows.columnIndex(QStringLiteral("ID")),
                               rows.columnIndex(QStringLiteral("DDatum")),
                               rows.columnIndex(QStringLiteral("Bemerkungen")),
                               rows.columnIndex(QStringLiteral("Betrag")),
                               rows.columnIndex(QStringLiteral("KontoEingang")),
                               rows.columnIndex(QStringLiteral("KontoAusgang"))};
        const int expense = rows.columnIndex(QStringLiteral("Ausgang"));
        const int income = rows.columnIndex(QStringLiteral("Eingang"));
        GridRows list(6);
        // r counts the rows appended so far, so the styling calls below address the row just
        // added.
        for (int r = 0; rows.next(); ++r) {
            list.appendRow();
            for (int c = 0; c < 6; ++c) {
                const QByteArrayView text = rows.bytes(columns[c]);
                // Only column 3, Betrag, is reformatted. A text that does not parse as Money goes
                // in unchanged.
                const auto money = c == 3 ? Money::fromUtf8(text) : std::nullopt;
                if (money)
                    list.appendCell(money->format00().toUtf8());
                else
                    list.appendCell(text);
            }
            // The first cell of each row is bold. Its background is red for an expense and green
            // for an income. Green wins when both flags are "1", because it is set last.
            list.setBold(r, 0, true);
            if (rows.equals(expense, "1"))
                list.setBack(r, 0, red);
            if (rows.equals(income, "1"))
                list.setBack(r, 0, green);
        }
        list.finish();
        return list;
    }

    void setColumnWidths() {
        static const int widths[] = {600, 1000, 3400, 800, 1400, 1400};
        for (int c = 0; c < 6; ++c)
            m_grid->setColWidth(c, widths[c]);
    }

    void periodChosen() {
        const auto statement =
            IncomeExpense::periodStatement(m_period->currentText(), Clock::today().year());
        // An empty or unknown text gives no statement and leaves the boxes untouched.
        if (!statement)
            return;
        // Each choice opens its own database object. The year is today's, so the same entry names
        // a different year once the calendar year changes.
        clsDatabase db;
        const IncomeExpense::Totals t = IncomeExpense::computeTotals(db, *statement);
        // When the totals failed or the period is empty, all three texts are empty, so the boxes
        // are cleared.
        m_income->setText(t.incomeText);
        m_expense->setText(t.expenseText);
        m_difference->setText(t.differenceText);
    }

    FlexGrid* m_grid;
    QComboBox* m_period;
    QLineEdit* m_income;
    QLineEdit* m_expense;
    QLineEdit* m_difference;
};

} // namespace

std::unique_ptr<Panel> makeIncomeExpensePanel(QGroupBox* frame) {
    return std::make_unique<IncomeExpensePanel>(frame);
}
