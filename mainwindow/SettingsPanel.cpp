/*
 * Builds and runs the settings panel: the VAT-rate grid, the account grid with its edit boxes, the
 * password box, and six boxes that mark protected panels. fill loads both grids from the shared
 * database object and ticks the protection boxes from the stored "PWArea<i>" keys. Each change to
 * tbMWST or tbKonten goes through runCommand, which puts a new clsDatabase into the slot the main
 * window shares, runs one statement and empties the slot. The handler then calls the refill
 * callback so the grids show the result. Password and protection settings are written to "Options"
 * on each click, and no statement is run for them.
 */
#include "mainwindow/SettingsPanel.h"

#include "core/Dialogs.h"
#include "core/Money.h"
#include "core/SettingsStore.h"
#include "core/SqlQuote.h"
#include "core/clsDatabase.h"
#include "mainwindow/FlexGrid.h"
#include "mainwindow/ImageButton.h"
#include "mainwindow/PanelPassword.h"
#include "mainwindow/SideBar.h"
#include "mainwindow/UiUnits.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using UiUnits::placeTwips;

namespace {

const QString programTitle = QStringLiteral("Belvix");

// Local builders that give each control its objectName in one call.
QGroupBox* group(QWidget* parent, const QString& name, const QString& caption) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QLineEdit* textBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

// The opening balance as the "0.00" format shows it; a text that is no number stays as typed.
QString formatted00(const QString& text) {
    // Leading and trailing blanks are dropped before parsing; when Money::fromText gives no value,
    // the untrimmed text is returned.
    const auto money = Money::fromText(text.trimmed());
    return money ? money->format00() : text;
}

// Builds the question shown before an account is changed or deleted; `what` completes its
// sentence.
QString warning(const QString& what) {
    return QStringLiteral("WICHTIG: Konten auf welche bereits Buchungen durchgeführt wurden "
                          "sollten nicht nachträglich ") +
           what + QStringLiteral("!.\r\nWollen Sie das trotzdem tun ?");
}

} // namespace

// `dbSlot` is the main window's slot for the shared database object, which this panel fills and
// empties in runCommand; `refill` reloads the panels after a change.
SettingsPanel::SettingsPanel(QGroupBox* frame, std::unique_ptr<clsDatabase>& dbSlot,
                             std::function<bool()> refill)
    : Panel(frame), m_dbSlot(dbSlot), m_refill(std::move(refill)) {
    buildRates();
    buildAccounts();
    buildPassword();
    buildProtectedAreas();
}

void SettingsPanel::buildRates() {
    auto* box =
        group(frame(), QStringLiteral("Frame8"), QStringLiteral("Mehrwertsteuer-Sätze ändern"));
    placeTwips(box, 120, 240, 3000, 4335);

    // No fixed rows or columns: every row of the grid is a data row, and row 0 is the first rate.
    m_vsFG4 = new FlexGrid(box);
    m_vsFG4->setObjectName(QStringLiteral("vsFG4"));
    m_vsFG4->setCols(2);
    m_vsFG4->setFixedRows(0);
    m_vsFG4->setFixedCols(0);
    m_vsFG4->setColWidth(0, 500);
    m_vsFG4->setColWidth(1, 1800);
    placeTwips(m_vsFG4, 120, 300, 2760, 2280);
    // A row click copies the rate into the change box.
    connect(m_vsFG4, &FlexGrid::rowClicked, this, &SettingsPanel::vsFG4Click);

    m_txtMWSTAendern = textBox(box, QStringLiteral("txtMWSTÄ"));
    placeTwips(m_txtMWSTAendern, 120, 2760, 1200, 315);
    auto* change = button(box, QStringLiteral("cmdMWSTÄ"), QStringLiteral("Ändern"));
    placeTwips(change, 1440, 2730, 1440, 375);
    connect(change, &QPushButton::clicked, this, &SettingsPanel::cmdMWSTAendernClick);

    auto* line = new QFrame(box);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    placeTwips(line, 120, 3300, 2760, 30);

    m_txtMWSTH = textBox(box, QStringLiteral("txtMWSTH"));
    placeTwips(m_txtMWSTH, 120, 3480, 1200, 315);
    auto* add = button(box, QStringLiteral("cmdNeuMWST"), QStringLiteral("Hinzufügen"));
    placeTwips(add, 1440, 3450, 1440, 375);
    connect(add, &QPushButton::clicked, this, &SettingsPanel::cmdNeuMWSTClick);
}

void SettingsPanel::buildAccounts() {
    auto* box = group(frame(), QStringLiteral("Frame9"), QStringLiteral("Kontensätze ändern"));
    placeTwips(box, 3240, 240, 6255, 4335);

    // Three columns, account number, name and opening balance, with one fixed row and one fixed
    // column.
    m_vsFG5 = new FlexGrid(box);
    m_vsFG5->setObjectName(QStringLiteral("vsFG5"));
    m_vsFG5->setCols(3);
    m_vsFG5->setFixedRows(1);
    m_vsFG5->setFixedCols(1);
    m_vsFG5->setColWidth(0, 600);
    m_vsFG5->setColWidth(1, 3200);
    m_vsFG5->setColWidth(2, 1000);
    placeTwips(m_vsFG5, 120, 300, 6015, 2280);
    connect(m_vsFG5, &FlexGrid::rowClicked, this, &SettingsPanel::vsFG5Click);

    placeTwips(label(box, QStringLiteral("lblKSNr"), QStringLiteral("Konto-Nummer:")), 120, 2790,
               1320, 255);
    m_txtKSNr = textBox(box, QStringLiteral("txtKSNr"));
    // Four characters at most, so a typed account number has at most four digits.
    m_txtKSNr->setMaxLength(4);
    placeTwips(m_txtKSNr, 1440, 2760, 900, 315);

    placeTwips(label(box, QStringLiteral("lblKSAB"), QStringLiteral("Anfangsbestand:")), 2580, 2790,
               1320, 255);
    m_txtKSAB = textBox(box, QStringLiteral("txtKSAB"));
    placeTwips(m_txtKSAB, 3900, 2760, 1500, 315);

    placeTwips(label(box, QStringLiteral("lblKSBez"), QStringLiteral("Bezeichnung:")), 120, 3240,
               1320, 255);
    m_txtKSBez = textBox(box, QStringLiteral("txtKSBez"));
    placeTwips(m_txtKSBez, 1440, 3210, 3960, 315);

    // Made in the order they stand, left to right, which is the order Tab visits them.
    auto* add = button(box, QStringLiteral("cmdKSH"), QStringLiteral("&Hinzufügen"));
    auto* change = button(box, QStringLiteral("cmdKSÄ"), QStringLiteral("&Ändern"));
    auto* remove = button(box, QStringLiteral("cmdKSL"), QStringLiteral("&Löschen"));
    placeTwips(add, 1440, 3750, 1260, 375);
    placeTwips(change, 2820, 3750, 1260, 375);
    placeTwips(remove, 4200, 3750, 1260, 375);
    connect(add, &QPushButton::clicked, this, &SettingsPanel::cmdKSHClick);
    connect(change, &QPushButton::clicked, this, &SettingsPanel::cmdKSAendernClick);
    connect(remove, &QPushButton::clicked, this, &SettingsPanel::cmdKSLClick);
}

void SettingsPanel::buildPassword() {
    auto* box = group(frame(), QStringLiteral("Frame10"), QStringLiteral("Passwort-Vergabe"));
    placeTwips(box, 120, 4695, 3000, 2880);

    m_txtPasswort = textBox(box, QStringLiteral("txtPasswort"));
    // Shows only placeholders, since what is typed here becomes the panel password.
    m_txtPasswort->setEchoMode(QLineEdit::Password);
    placeTwips(m_txtPasswort, 120, 360, 2760, 315);

    m_chkPassword = new QCheckBox(QStringLiteral("Passwort aktivieren"), box);
    m_chkPassword->setObjectName(QStringLiteral("chkPassword"));
    placeTwips(m_chkPassword, 120, 840, 2760, 315);
    // Only a user's click is connected, so showPasswordActive ticking the box writes nothing to
    // the store.
    connect(m_chkPassword, &QCheckBox::clicked, this, &SettingsPanel::chkPasswordClick);

    auto* save = button(box, QStringLiteral("cmdSavePassword"), QStringLiteral("&Speichern"));
    placeTwips(save, 120, 1320, 1440, 375);
    connect(save, &QPushButton::clicked, this, &SettingsPanel::cmdSavePasswordClick);
}

void SettingsPanel::buildProtectedAreas() {
    auto* box =
        group(frame(), QStringLiteral("Frame11"), QStringLiteral("Geschützte Passwort-Bereiche"));
    placeTwips(box, 3240, 4695, 6255, 2880);

    // The row of pictures first, then the row of boxes under them: Tab reads them in lines.
    for (int i = 0; i < 6; ++i) {
        // The pictures start at SideBar::firstProtectionIcon, so box i sits under the icon of
        // panel i.
        const int index = SideBar::firstProtectionIcon + i;
        auto* icon = new ImageButton(SideBar::iconName(index), SideBar::toolTip(index), box);
        icon->setObjectName(QStringLiteral("Image1(%1)").arg(index));
        // 960 twips apart. Example: i = 2 puts the icon at 2280 and its box at 2400, under the
        // icon.
        UiUnits::placeTwips(icon, 360 + i * 960, 480, 480, 480);
        m_icons[size_t(i)] = icon;
    }
    for (int i = 0; i < 6; ++i) {
        auto* check = new QCheckBox(box);
        check->setObjectName(QStringLiteral("chkPWAktiv(%1)").arg(i));
        placeTwips(check, 480 + i * 960, 1080, 300, 300);
        // `i` is captured by value, so each box writes its own "PWArea<i>" key, the key
        // PanelPassword::gate reads for panel i.
        connect(check, &QCheckBox::clicked, this, [this, i] { chkPWAktivClick(i); });
        m_chkPWAktiv[size_t(i)] = check;
    }
}

// fillAccounts runs even when fillRates fails; the result is true only when both succeed.
bool SettingsPanel::fill(clsDatabase& db) {
    bool ok = fillRates(db);
    if (!fillAccounts(db))
        ok = false;
    // The boxes show which panels are protected, so that a tick never claims the opposite.
    for (int i = 0; i < 6; ++i)
        m_chkPWAktiv[size_t(i)]->setChecked(
            SettingsStore::read(QStringLiteral("Options"), QStringLiteral("PWArea%1").arg(i),
                                QStringLiteral("0")) == QLatin1String("1"));
    return ok;
}

bool SettingsPanel::fillRates(clsDatabase& db) {
    // The text goes first, so a failed query leaves an empty grid rather than stale rates.
    m_vsFG4->clearText();
    auto rs = db.query(QStringLiteral("SELECT * FROM tbMWST ORDER BY MWST"));
    if (!rs)
        return false;
    // With no rows the grid keeps its earlier row count with the text cleared, and the call counts
    // as success.
    if (rs->RecordCount() == 0)
        return true;
    m_vsFG4->setRedraw(false);
    m_vsFG4->setRows(rs->RecordCount());
    // The record count sets the rows, and the loop stops at Eof, writing record i to row i.
    for (int i = 0; !rs->Eof(); ++i, rs->MoveNext()) {
        m_vsFG4->setTextMatrix(i, 0, rs->text(QStringLiteral("ID")));
        m_vsFG4->setTextMatrix(i, 1, rs->text(QStringLiteral("MWST")));
    }
    // The widths are set again to the same values buildRates gave.
    m_vsFG4->setColWidth(0, 500);
    m_vsFG4->setColWidth(1, 1800);
    m_vsFG4->setRedraw(true);
    return true;
}

bool SettingsPanel::fillAccounts(clsDatabase& db) {
    m_vsFG5->clearText();
    auto rs = db.query(QStringLiteral("SELECT * FROM tbKonten ORDER BY KontoNr"));
    if (!rs)
        return false;
    if (rs->RecordCount() == 0)
        return true;
    m_vsFG5->setRedraw(false);
    m_vsFG5->setRows(rs->RecordCount());
    for (int i = 0; !rs->Eof(); ++i, rs->MoveNext()) {
        m_vsFG5->setTextMatrix(i, 0, rs->text(QStringLiteral("KontoNr")));
        m_vsFG5->setTextMatrix(i, 1, rs->text(QStringLiteral("Bezeichnung")));
        // The balance is shown as formatted00 makes it; text that is not a number appears as
        // stored.
        m_vsFG5->setTextMatrix(i, 2, formatted00(rs->text(QStringLiteral("Anfangsbestand"))));
    }
    m_vsFG5->setColWidth(0, 600);
    m_vsFG5->setColWidth(1, 3200);
    m_vsFG5->setColWidth(2, 1000);
    m_vsFG5->setRedraw(true);
    return true;
}

// Any object already in the slot is destroyed and replaced. After the call the slot is empty, even
// when the statement failed, so other code that uses the slot must fill it again.
bool SettingsPanel::runCommand(const QString& sql) {
    m_dbSlot = std::make_unique<clsDatabase>();
    const bool ok = m_dbSlot->command(sql);
    m_dbSlot.reset();
    return ok;
}

void SettingsPanel::vsFG4Click() {
    m_txtMWSTAendern->clear();
    // Row 1 of the clicked row is the rate text; the ID in column 0 is read again when the change
    // is made.
    m_txtMWSTAendern->setText(m_vsFG4->textMatrix(m_vsFG4->row(), 1));
}

void SettingsPanel::cmdMWSTAendernClick() {
    if (!dialogs().askYesNo(MsgIcon::Question, QStringLiteral("Ändern"),
                            QStringLiteral("Datensatz wirklich ändern?")))
        return;
    // Without a click the grid's current row is its first one.
    const int row = m_vsFG4->row() < 0 ? 0 : m_vsFG4->row();
    // The grid's column 0 holds the row's ID, which picks the record to change.
    const QString key = m_vsFG4->textMatrix(row, 0);
    // The ID goes into the statement as it stands, so a key that isDigits rejects stops the change
    // with an error message and no statement is run.
    if (!SqlQuote::isDigits(key)) {
        dialogs().message(MsgIcon::Exclamation, QStringLiteral("Error"),
                          QStringLiteral("Fehler aufgetreten."));
        return;
    }
    const bool ok = runCommand(QStringLiteral("UPDATE tbMWST SET [MWST] = '") +
                               SqlQuote::escaped(m_txtMWSTAendern->text()) +
                               QStringLiteral("' WHERE ID LIKE '") + key + QStringLiteral("'"));
    // The message appears only when the command reports success, and the refill runs either way.
    if (ok)
        dialogs().message(
            MsgIcon::Information, QStringLiteral("Info"),
            QStringLiteral("Wenn zuvor keine Fehlermeldung kam, wurde der Datensatz geändert."));
    m_refill();
}

void SettingsPanel::cmdNeuMWSTClick() {
    // An empty box does nothing; any other text is inserted escaped, with Standard set to '0'.
    if (m_txtMWSTH->text().isEmpty())
        return;
    const bool ok = runCommand(QStringLiteral("INSERT INTO tbMWST (MWST, Standard) VALUES('") +
                               SqlQuote::escaped(m_txtMWSTH->text()) + QStringLiteral("','0')"));
    if (ok)
        dialogs().message(MsgIcon::Information, QStringLiteral("Info"),
                          QStringLiteral("Datensatz hinzugefügt"));
    m_refill();
}

void SettingsPanel::vsFG5Click() {
    const int row = m_vsFG5->row();
    // Nothing is copied when the grid has no current row.
    if (row < 0)
        return;
    m_txtKSNr->setText(m_vsFG5->textMatrix(row, 0));
    m_txtKSBez->setText(m_vsFG5->textMatrix(row, 1));
    m_txtKSAB->setText(m_vsFG5->textMatrix(row, 2));
}

// Shows its own error message when it refuses, so callers only need to return.
bool SettingsPanel::accountNumberValid(const QString& number) {
    if (SqlQuote::isDigits(number))
        return true;
    dialogs().message(MsgIcon::Exclamation, QStringLiteral("Fehler"),
                      QStringLiteral("Die Konto-Nummer darf nur aus Ziffern bestehen."));
    return false;
}

void SettingsPanel::cmdKSHClick() {
    const QString number = m_txtKSNr->text();
    // An empty number returns silently; a number isDigits rejects shows the message first.
    if (number.isEmpty() || !accountNumberValid(number))
        return;
    // The same escaped text fills both Anfangsbestand and Stand, as typed and not passed through
    // formatted00.
    const QString balance = SqlQuote::escaped(m_txtKSAB->text());
    // The result is not checked; the refill shows whether the account arrived.
    runCommand(QStringLiteral(
                   "INSERT INTO tbKonten (KontoNr, Bezeichnung, Anfangsbestand, Stand) VALUES('") +
               number + QStringLiteral("','") + SqlQuote::escaped(m_txtKSBez->text()) +
               QStringLiteral("','") + balance + QStringLiteral("','") + balance +
               QStringLiteral("')"));
    m_refill();
}

void SettingsPanel::cmdKSAendernClick() {
    const QString number = m_txtKSNr->text();
    if (number.isEmpty() || !accountNumberValid(number))
        return;
    // The change needs both a valid number and a yes to the warning.
    if (!dialogs().askYesNo(MsgIcon::Question, programTitle,
                            warning(QStringLiteral("am Anfangsbestand verändert werden"))))
        return;
    // Formatted first, then escaped; text that is not a number is stored as typed.
    const QString balance = SqlQuote::escaped(formatted00(m_txtKSAB->text()));
    // Sets the name and overwrites Stand with the opening balance; rows are picked by the account
    // number alone.
    runCommand(QStringLiteral("UPDATE tbKonten SET [Bezeichnung] = '") +
               SqlQuote::escaped(m_txtKSBez->text()) + QStringLiteral("',[Anfangsbestand] = '") +
               balance + QStringLiteral("',[Stand] = '") + balance +
               QStringLiteral("' WHERE KontoNr LIKE '") + number + QStringLiteral("'"));
    m_refill();
}

void SettingsPanel::cmdKSLClick() {
    const QString number = m_txtKSNr->text();
    if (number.isEmpty() || !accountNumberValid(number))
        return;
    if (!dialogs().askYesNo(MsgIcon::Question, programTitle,
                            warning(QStringLiteral("gelöscht werden"))))
        return;
    // Both the name and the number must match. Example: if the name box was edited after the row
    // click, no row has that name and nothing is deleted.
    runCommand(QStringLiteral("DELETE FROM tbKonten WHERE [Bezeichnung] = '") +
               SqlQuote::escaped(m_txtKSBez->text()) + QStringLiteral("' AND [KontoNr] LIKE '") +
               number + QStringLiteral("'"));
    m_refill();
}

void SettingsPanel::showPasswordActive(bool on) {
    // setChecked does not emit clicked, so this changes only the tick, never the stored "PWAktiv".
    m_chkPassword->setChecked(on);
}

void SettingsPanel::chkPasswordClick() {
    // Called after Qt has toggled the box, so isChecked is the new state.
    SettingsStore::write(QStringLiteral("Options"), QStringLiteral("PWAktiv"),
                         m_chkPassword->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsPanel::chkPWAktivClick(int panel) {
    // Example: unticking box 3 writes "0" to "PWArea3", and panel 3 opens without a question from
    // the next side-bar click.
    SettingsStore::write(QStringLiteral("Options"), QStringLiteral("PWArea%1").arg(panel),
                         m_chkPWAktiv[size_t(panel)]->isChecked() ? QStringLiteral("1")
                                                                  : QStringLiteral("0"));
}

void SettingsPanel::cmdSavePasswordClick() {
    // An empty box saves nothing, so the stored password cannot become empty here.
    if (m_txtPasswort->text().isEmpty())
        return;
    // Only the salted digest is stored. The box keeps its text, and protection stays as "PWAktiv"
    // says.
    PanelPassword::save(m_txtPasswort->text());
    dialogs().message(MsgIcon::Information, QStringLiteral("Info"),
                      QStringLiteral("Passwort wurde gespeichert."));
}
