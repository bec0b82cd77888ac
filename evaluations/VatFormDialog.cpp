/*
 * Shows a period's VAT advance return figures in a read-only, fixed-size dialog and can copy them
 * as text. showForPeriod resolves the period's statements and computes the figures with a fresh
 * database object. Only when both steps succeed does it open the dialog, window-modal; otherwise
 * it shows a message instead. The constructor builds a four-column grid of field number, label,
 * base and tax from one Figures value. It stores the clipboard lines from that same value, so the
 * copied text matches what is shown. Each activation of the window calls FarbschemaAnwenden on it.
 */
#include "evaluations/VatFormDialog.h"

#include "appearance/FarbschemaAnwenden.h"
#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/clsDatabase.h"
#include "mainwindow/PanelWidgets.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These are the grid's column indices, in left-to-right order. BaseColumn and TaxColumn come last,
// which the alignment test in heading relies on.
enum Column { KzColumn, TextColumn, BaseColumn, TaxColumn };

QLineEdit* amountBox(QWidget* parent, const QString& name, const QString& text) {
    QLineEdit* box = PanelWidgets::resultBox(parent, name);
    box->setText(text);
    // Every box is at least as wide as "-000000000,00" in its font, so boxes in one column share a
    // minimum width whatever their text.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-000000000,00")));
    return box;
}

} // namespace

// m_lines is filled from f before any widget exists. The shown texts and the clipboard lines both
// derive from f, so they cannot drift apart.
VatFormDialog::VatFormDialog(const QString& periodTitle, const VatFormFigures::Figures& f,
                             QWidget* parent)
    : QDialog(parent), m_lines(VatFormFigures::lines(f)) {
    using VatFormFigures::euros;
    using VatFormFigures::eurosAndCents;
    setObjectName(QStringLiteral("frmUStVA"));
    setWindowTitle(QStringLiteral("Umsatzsteuer-Voranmeldung"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // A window does not take its parent's font and colours by itself; it is to look like the
    // program it belongs to.
    if (parent) {
        setFont(parent->window()->font());
        setPalette(parent->window()->palette());
    }

    auto* main = new QVBoxLayout(this);
    // SetFixedSize makes the dialog take the layout's size hint and stops it from being resized.
    main->setSizeConstraint(QLayout::SetFixedSize);
    main->addWidget(PanelWidgets::heading(this, QStringLiteral("lblUeberschrift"),
                                          QStringLiteral("Umsatzsteuer-Voranmeldung"), 1.2));
    main->addWidget(PanelWidgets::label(this, QStringLiteral("lblZeitraum"),
                                        QStringLiteral("Zeitraum: ") + periodTitle));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setColumnStretch(TextColumn, 1);
    int row = 0;
    // Both lambdas capture row by reference. All headings therefore land in row 0, and each line
    // call fills one row and then advances it. The headings of the amount columns are
    // right-aligned.
    const auto heading = [&](Column c, const QString& text) {
        QLabel* l = PanelWidgets::label(this, QString(), text);
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        grid->addWidget(l, row, c, c >= BaseColumn ? Qt::AlignRight : Qt::AlignLeft);
    };
    heading(KzColumn, QStringLiteral("Kz"));
    heading(TextColumn, QStringLiteral("Bezeichnung"));
    heading(BaseColumn, QStringLiteral("Bemessungsgrundlage\n(volle Euro)"));
    heading(TaxColumn, QStringLiteral("Steuer\n(Euro, Cent)"));
    ++row;
    // A null base or tax leaves that cell empty. This happens for Kz 66, Kz 83 and the two
    // comparison lines.
    const auto line = [&](const QString& kz, const QString& text, QLineEdit* base, QLineEdit* tax) {
        grid->addWidget(PanelWidgets::label(this, QString(), kz), row, KzColumn);
        grid->addWidget(PanelWidgets::label(this, QString(), text), row, TextColumn);
        if (base)
            grid->addWidget(base, row, BaseColumn);
        if (tax)
            grid->addWidget(tax, row, TaxColumn);
        ++row;
    };
    line(QStringLiteral("81"), QStringLiteral("Steuerpflichtige Umsätze zum Steuersatz von 19 %"),
         amountBox(this, QStringLiteral("txtKz81"), euros(f.base19)),
         amountBox(this, QStringLiteral("txtKz81Steuer"), eurosAndCents(f.tax19)));
    line(QStringLiteral("86"), QStringLiteral("Steuerpflichtige Umsätze zum Steuersatz von 7 %"),
         amountBox(this, QStringLiteral("txtKz86"), euros(f.base7)),
         amountBox(this, QStringLiteral("txtKz86Steuer"), eurosAndCents(f.tax7)));
    // Kz 35 and Kz 36 share one row: the base box is Kz 35 and the tax box is Kz 36.
    line(QStringLiteral("35 / 36"), QStringLiteral("Umsätze zu anderen Steuersätzen"),
         amountBox(this, QStringLiteral("txtKz35"), euros(f.baseOther)),
         amountBox(this, QStringLiteral("txtKz36"), eurosAndCents(f.taxOther)));
    line(QStringLiteral("66"),
         QStringLiteral("Vorsteuerbeträge aus Rechnungen anderer Unternehmer"), nullptr,
         amountBox(this, QStringLiteral("txtKz66"), eurosAndCents(f.inputTax)));
    line(QStringLiteral("83"), QStringLiteral("Umsatzsteuer-Vorauszahlung (negativ: Erstattung)"),
         nullptr, amountBox(this, QStringLiteral("txtKz83"), eurosAndCents(f.payable)));

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // The rule spans all four columns in a row of its own. It separates the form's fields from the
    // two comparison lines below.
    grid->addWidget(rule, row++, KzColumn, 1, 4);
    line(QString(), QStringLiteral("Ergebnis der Umsatzsteuer-Seite"), nullptr,
         amountBox(this, QStringLiteral("txtErgebnis"), eurosAndCents(f.result)));
    line(QString(), QStringLiteral("Unterschied durch Abrunden auf volle Euro"), nullptr,
         amountBox(this, QStringLiteral("txtRundung"), eurosAndCents(f.roundingDifference)));
    main->addLayout(grid);

    auto* note = PanelWidgets::label(
        this, QStringLiteral("lblHinweis"),
        QStringLiteral("Das Ergebnis rechnet mit den Umsatzsteuer-Beträgen auf den Cent genau und "
                       "zeigt eine Zahllast mit Minuszeichen. Kz 83 rechnet mit den auf volle "
                       "Euro gekürzten Bemessungsgrundlagen und zeigt eine Zahllast ohne "
                       "Vorzeichen."));
    note->setWordWrap(true);
    main->addWidget(note);

    auto* buttons = new QDialogButtonBox(this);
    auto* copy = new QPushButton(QStringLiteral("In die &Zwischenablage kopieren"), this);
    copy->setObjectName(QStringLiteral("cmdKopieren"));
    // Copy is not auto-default, so Enter triggers Close, the default button, rather than copying.
    copy->setAutoDefault(false);
    auto* close = new QPushButton(QStringLiteral("&Schließen"), this);
    close->setObjectName(QStringLiteral("cmdSchliessen"));
    close->setDefault(true);
    buttons->addButton(copy, QDialogButtonBox::ActionRole);
    buttons->addButton(close, QDialogButtonBox::RejectRole);
    main->addWidget(buttons);

    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(clipboardText()); });
    // Clicking Close emits rejected, which rejects the dialog. Escape rejects it through QDialog
    // itself.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    close->setFocus(Qt::OtherFocusReason);
}

void VatFormDialog::showForPeriod(const QString& period, QWidget* parent) {
    const int year = Clock::today().year();
    const auto statements = VatFormFigures::statements(period, year);
    // An empty or unknown period text gives no statements, so the user is asked to choose a period
    // instead of seeing an empty form.
    if (!statements) {
        dialogs().message(MsgIcon::Information, QStringLiteral("Info"),
                          QStringLiteral("Bitte zuerst einen Zeitraum auswählen."));
        return;
    }
    clsDatabase db;
    const VatFormFigures::Figures figures = VatFormFigures::compute(db, *statements);
    // If either statement failed, no dialog opens, so partly read figures are never shown.
    if (figures.failed) {
        dialogs().message(MsgIcon::Exclamation, QStringLiteral("Fehler"),
                          QStringLiteral("Die Kennzahlen konnten nicht berechnet werden."));
        return;
    }
    auto* dialog = new VatFormDialog(VatFormFigures::periodTitle(period, year), figures, parent);
    // open() returns at once and makes the dialog window-modal. WA_DeleteOnClose frees it when it
    // is closed, so no pointer to it is kept.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

bool VatFormDialog::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        FarbschemaAnwenden(this);
    return QDialog::event(e);
}
