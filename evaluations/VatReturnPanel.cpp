// Panel 4 of the main window: opening and current balance of every account and the VAT
// return of a year, a quarter or a month.
#include "core/Clock.h"
#include "core/clsDatabase.h"
#include "evaluations/VatFormDialog.h"
#include "evaluations/VatReturn.h"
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

// All positions and sizes below are in the units that placeTwips takes.
constexpr auto place = UiUnits::placeTwips;

QGroupBox* frameBox(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                    int width, int height) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    place(f, left, top, width, height);
    return f;
}

// Each grid has three columns, filled by fillAccounts with the account number, the name and the
// amount. It has no fixed rows or columns.
FlexGrid* accountGrid(QGroupBox* frame, const QString& name) {
    auto* g = new FlexGrid(frame);
    g->setObjectName(name);
    g->setCols(3);
    g->setFixedRows(0);
    g->setFixedCols(0);
    place(g, 120, 300, 4320, 4380);
    return g;
}

void label(QWidget* parent, const QString& name, const QString& text, int left, int top,
           int width) {
    place(PanelWidgets::label(parent, name, text), left, top, width, 255);
}

QLineEdit* resultBox(QWidget* parent, const QString& name, int left, int top) {
    QLineEdit* box = PanelWidgets::resultBox(parent, name);
    place(box, left, top, 2175, 315);
    return box;
}

class VatReturnPanel final : public Panel {
public:
    explicit VatReturnPanel(QGroupBox* frame) : Panel(frame) {
        auto* opening = frameBox(frame, QStringLiteral("Frame6"), QStringLiteral("Anfangsbestände"),
                                 120, 240, 4620, 4800);
        m_openingGrid = accountGrid(opening, QStringLiteral("vsFG3"));
        auto* balance = frameBox(frame, QStringLiteral("Frame5"), QStringLiteral("Kontostand"),
                                 4860, 240, 4620, 4800);
        m_balanceGrid = accountGrid(balance, QStringLiteral("vsFG2"));

        auto* vat = frameBox(frame, QStringLiteral("Frame7"), QStringLiteral("Umsatzsteuer"), 120,
                             5160, 9360, 3600);
        label(vat, QStringLiteral("lblQuartal"), QStringLiteral("Quartals-Zeitraum:"), 240, 360,
              2655);
        m_quarter = new QComboBox(vat);
        m_quarter->setObjectName(QStringLiteral("cmbUSTZeitraum"));
        place(m_quarter, 240, 615, 2655, 315);
        label(vat, QStringLiteral("lblUSTE"), QStringLiteral("Eingenommene Umsatzsteuer:"), 3240,
              360, 2655);
        m_collected = resultBox(vat, QStringLiteral("txtUSTE"), 3240, 615);
        label(vat, QStringLiteral("lblUSTA"), QStringLiteral("Bezahlte Vorsteuer:"), 6120, 360,
              2655);
        m_paid = resultBox(vat, QStringLiteral("txtUSTA"), 6120, 615);
        // The second line after the first: Tab follows the order in which controls are made.
        label(vat, QStringLiteral("lblMonat"), QStringLiteral("Monats-Zeitraum:"), 240, 1080, 2655);
        m_month = new QComboBox(vat);
        m_month->setObjectName(QStringLiteral("cmbUSTMonat"));
        place(m_month, 240, 1335, 1215, 315);
        label(vat, QStringLiteral("lblUSTD"), QStringLiteral("Ergebnis:"), 6120, 1080, 2655);
        m_difference = resultBox(vat, QStringLiteral("txtUSTD"), 6120, 1335);

        m_info = new QLabel(VatReturn::initialInfoText(), vat);
        m_info->setObjectName(QStringLiteral("lblInfoText"));
        m_info->setAlignment(Qt::AlignCenter);
        m_info->setWordWrap(true);
        QFont bold = m_info->font();
        bold.setBold(true);
        m_info->setFont(bold);
        place(m_info, 240, 2160, 8880, 735);

        // activated fires only on a choice the user makes. The setCurrentIndex(-1) calls in fill
        // therefore compute nothing. The year is read from Clock::today at each choice.
        QObject::connect(m_quarter, &QComboBox::activated, this, [this] {
            showResult(
                VatReturn::periodStatements(m_quarter->currentText(), Clock::today().year()));
        });
        QObject::connect(m_month, &QComboBox::activated, this, [this] {
            showResult(VatReturn::monthStatements(m_month->currentText(), Clock::today().year()));
        });

        // The form's figures for the period last chosen in either list.
        m_kennzahlen = new QPushButton(QStringLiteral("&Kennzahlen"), vat);
        m_kennzahlen->setObjectName(QStringLiteral("cmdKennzahlen"));
        m_kennzahlen->setToolTip(
            QStringLiteral("Kennzahlen der Umsatzsteuer-Voranmeldung des gewählten Zeitraums"));
        place(m_kennzahlen, 6120, 3000, 2175, 375);
        // These are second connections on the same signals. m_kennzahlenZeitraum holds the text of
        // whichever list was activated last, and it stays empty until the user makes a choice.
        for (QComboBox* list : {m_quarter, m_month})
            QObject::connect(list, &QComboBox::activated, this,
                             [this, list] { m_kennzahlenZeitraum = list->currentText(); });
        // The stored text goes to the dialog unchecked: a quarter entry, a month entry, or empty.
        QObject::connect(m_kennzahlen, &QPushButton::clicked, this, [this] {
            VatFormDialog::showForPeriod(m_kennzahlenZeitraum, Panel::frame()->window());
        });
    }

    bool fill(clsDatabase& db) override {
        bool ok = fillAccounts(db, m_balanceGrid, QStringLiteral("Stand"));
        // fillAccounts is the left operand, so the opening grid is filled even after the balance
        // grid failed. Either failure makes fill return false.
        ok = fillAccounts(db, m_openingGrid, QStringLiteral("Anfangsbestand")) && ok;
        m_quarter->clear();
        m_quarter->addItems(VatReturn::periodEntries());
        m_month->clear();
        m_month->addItems(VatReturn::monthEntries());
        // Freshly filled lists show no period: the result belongs to a choice the user made.
        m_quarter->setCurrentIndex(-1);
        m_month->setCurrentIndex(-1);
        return ok;
    }

private:
    // Redraw stays off while rows are set. Amounts that Money::fromText reads are shown in
    // format00 form, and any other text is shown as stored. The result is true whenever the query
    // ran, even with no accounts.
    static bool fillAccounts(clsDatabase& db, FlexGrid* grid, const QString& amountColumn) {
        grid->setRedraw(false);
        grid->clearAll();
        auto rs = db.query(QStringLiteral("SELECT * FROM tbKonten ORDER BY KontoNr"));
        // Without rows the grid stays cleared, and the column widths are left unchanged.
        if (rs && rs->RecordCount() >= 1) {
            grid->setRows(rs->RecordCount());
            for (int r = 0; !rs->Eof(); rs->MoveNext(), ++r) {
                grid->setTextMatrix(r, 0, rs->text(QStringLiteral("KontoNr")));
                grid->setTextMatrix(r, 1, rs->text(QStringLiteral("Bezeichnung")));
                const QString amount = rs->text(amountColumn);
                const auto money = Money::fromText(amount);
                grid->setTextMatrix(r, 2, money ? money->format00() : amount);
            }
            grid->setColWidth(0, 600);
            grid->setColWidth(1, 1750);
            grid->setColWidth(2, 1000);
        }
        grid->setRedraw(true);
        return rs != nullptr;
    }

    void showResult(const std::optional<VatReturn::Statements>& statements) {
        // A text that is no entry leaves the boxes and the sentence exactly as they were.
        if (!statements)
            return;
        // The boxes are cleared before the computation runs, so no figure from an earlier period
        // stays visible.
        m_collected->clear();
        m_paid->clear();
        m_difference->clear();
        // Each choice opens its own clsDatabase for the computation.
        clsDatabase db;
        const VatReturn::Result r = VatReturn::compute(db, *statements);
        m_collected->setText(r.collectedText);
        m_paid->setText(r.paidText);
        m_difference->setText(r.differenceText);
        m_info->setText(r.infoText);
    }

    // The widgets are created in the constructor with Qt parents.
    FlexGrid* m_openingGrid;
    FlexGrid* m_balanceGrid;
    QComboBox* m_quarter;
    QComboBox* m_month;
    QLineEdit* m_collected;
    QLineEdit* m_paid;
    QLineEdit* m_difference;
    QLabel* m_info;
    QPushButton* m_kennzahlen;
    // This is the period text last chosen in either list, and the Kennzahlen button passes it on.
    QString m_kennzahlenZeitraum;
};

} // namespace

std::unique_ptr<Panel> makeVatReturnPanel(QGroupBox* frame) {
    return std::make_unique<VatReturnPanel>(frame);
}
