// Panel 3 of the main window: the income and expense bookings, the totals of a period and
// the export button.
#include "core/Clock.h"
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

constexpr auto place = UiUnits::placeTwips;

QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top,
              int width, int height = 255) {
    QLabel* l = PanelWidgets::label(parent, name, text);
    place(l, left, top, width, height);
    return l;
}

QLineEdit* totalBox(QWidget* parent, const QString& name, int left, int top) {
    QLineEdit* box = PanelWidgets::resultBox(parent, name);
    place(box, left, top, 1455, 315);
    return box;
}

class IncomeExpensePanel final : public Panel {
public:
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

        QObject::connect(m_period, &QComboBox::activated, this, [this] { periodChosen(); });
        QObject::connect(exportButton, &QPushButton::clicked, this,
                         [] { CsvExport::runInteractive(); });
    }

    bool fill(clsDatabase& db) override {
        bool ok = true;
        m_grid->setRedraw(false);
        m_grid->clearAll();
        auto rs = db.query(IncomeExpense::listStatement());
        if (!rs) {
            ok = false;
        } else if (rs->RecordCount() >= 1) {
            static const QColor red(255, 0, 0);
            static const QColor green(0, 255, 0);
            m_grid->setRows(rs->RecordCount());
            for (int r = 0; !rs->Eof(); rs->MoveNext(), ++r) {
                m_grid->setTextMatrix(r, 0, rs->text(QStringLiteral("ID")));
                m_grid->setCellBold(r, 0, true);
                if (rs->text(QStringLiteral("Ausgang")) == QLatin1String("1"))
                    m_grid->setCellBackColor(r, 0, red);
                if (rs->text(QStringLiteral("Eingang")) == QLatin1String("1"))
                    m_grid->setCellBackColor(r, 0, green);
                m_grid->setTextMatrix(r, 1, rs->text(QStringLiteral("DDatum")));
                m_grid->setTextMatrix(r, 2, rs->text(QStringLiteral("Bemerkungen")));
                const QString amount = rs->text(QStringLiteral("Betrag"));
                const auto money = Money::fromText(amount);
                m_grid->setTextMatrix(r, 3, money ? money->format00() : amount);
                m_grid->setTextMatrix(r, 4, rs->text(QStringLiteral("KontoEingang")));
                m_grid->setTextMatrix(r, 5, rs->text(QStringLiteral("KontoAusgang")));
            }
            setColumnWidths();
        }
        m_grid->setRedraw(true);

        m_period->clear();
        m_period->addItems(IncomeExpense::periodEntries());
        // A freshly filled list shows no period: the totals belong to a choice the user made.
        m_period->setCurrentIndex(-1);
        return ok;
    }

private:
    void setColumnWidths() {
        static const int widths[] = {600, 1000, 3400, 800, 1400, 1400};
        for (int c = 0; c < 6; ++c)
            m_grid->setColWidth(c, widths[c]);
    }

    void periodChosen() {
        const auto statement =
            IncomeExpense::periodStatement(m_period->currentText(), Clock::today().year());
        if (!statement)
            return;
        clsDatabase db;
        const IncomeExpense::Totals t = IncomeExpense::computeTotals(db, *statement);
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
