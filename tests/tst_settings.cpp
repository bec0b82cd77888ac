/*
 * Drives the main window's settings panel through Qt Test, against the test environment's database
 * and its recorded dialogs. Each slot builds a Settings fixture, which opens the panel and clears
 * the dialog record, so only the test's own prompts are counted. The fixture's helpers find child
 * widgets by object name, fill the three account boxes, and find a grid row by the key in column
 * 0. They also read tbKonten rows back as pipe-joined strings. Tests queue answers with answerYes
 * or answerNo before clicking a button that asks, then compare stored rows, grid cells and
 * recorded dialog calls.
 */
#include "core/SettingsStore.h"
#include "mainwindow/FlexGrid.h"
#include "mainwindow/ImageButton.h"
#include "mainwindow/PanelPassword.h"
#include "mainwindow/frmMain.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Settings section that the password code and the protection switches are read from and written
// to.
const QString options = QStringLiteral("Options");
// Expected question before an account change; compared character for character, so the "\r\n" and
// the spacing before "?" must stay as they are.
const QString changeWarning = QStringLiteral(
    "WICHTIG: Konten auf welche bereits Buchungen durchgeführt wurden sollten nicht "
    "nachträglich am Anfangsbestand verändert werden!.\r\nWollen Sie das trotzdem tun ?");
// Expected question before deleting an account, compared the same way as changeWarning.
const QString deleteWarning =
    QStringLiteral("WICHTIG: Konten auf welche bereits Buchungen durchgeführt wurden sollten nicht "
                   "nachträglich gelöscht werden!.\r\nWollen Sie das trotzdem tun ?");

// The main window with its settings panel open.
struct Settings {
    // Declared before w, so the environment is constructed before the window and destroyed after
    // it.
    TestEnv env;
    frmMain w;

    Settings() {
        // Opens the settings panel the way a user would, through its image button.
        w.findChild<ImageButton*>(QStringLiteral("Image1(5)"))->click();
        // Drops anything shown while the window and panel were built, so each test counts only its
        // own dialogs.
        env.dialogs().clear();
    }
    // Looks a child up by object name; on a miss it logs the name and returns nullptr, so the log
    // names the widget that was not found.
    template <class T> T* get(const QString& name) {
        T* found = w.findChild<T*>(name);
        if (!found)
            qWarning("no child %s", qPrintable(name));
        return found;
    }
    QLineEdit* box(const QString& name) { return get<QLineEdit>(name); }
    void click(const QString& name) { get<QPushButton>(name)->click(); }
    FlexGrid* accounts() { return get<FlexGrid>(QStringLiteral("vsFG5")); }
    FlexGrid* rates() { return get<FlexGrid>(QStringLiteral("vsFG4")); }
    // Linear scan over every row, fixed rows included, comparing column 0 only; returns -1 when no
    // row matches. For example, "1000" is found at row 0, because the first account sits in the
    // heading row.
    int gridRow(FlexGrid* grid, const QString& key) {
        for (int r = 0; r < grid->rows(); ++r)
            if (grid->textMatrix(r, 0) == key)
                return r;
        return -1;
    }
    // A failing QVERIFY returns from this helper only, so the test records the failure and goes on
    // past the call.
    void pickAccount(const QString& number) {
        const int row = gridRow(accounts(), number);
        QVERIFY(row >= 0);
        // Clicks column 1 (the name), as a user would, to load the row into the edit boxes.
        accounts()->clickCell(row, 1);
    }
    // Only sets the number, name and opening-balance boxes; nothing is stored until a button is
    // clicked.
    void fillAccount(const QString& nr, const QString& bez, const QString& ab) {
        box(QStringLiteral("txtKSNr"))->setText(nr);
        box(QStringLiteral("txtKSBez"))->setText(bez);
        box(QStringLiteral("txtKSAB"))->setText(ab);
    }
    // Returns an empty list when no account has that number, otherwise one
    // "KontoNr|Bezeichnung|Anfangsbestand|Stand" string per matching row.
    QStringList account(const QString& nr) {
        return env.rows(QStringLiteral("SELECT KontoNr, Bezeichnung, Anfangsbestand, Stand FROM "
                                       "tbKonten WHERE KontoNr = ") +
                        nr);
    }
    // Collects only message-kind dialogs, in the order they were shown; questions are left out.
    QStringList messageTexts() {
        QStringList out;
        for (const auto& m : env.dialogs().messages())
            out << m.text;
        return out;
    }
};

} // namespace

// Each slot builds its own Settings, so no slot depends on what an earlier one changed.
class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void fill() {
        Settings s;
        const QStringList accounts = s.env.rows(
            QStringLiteral("SELECT KontoNr, Bezeichnung FROM tbKonten ORDER BY KontoNr"));
        FlexGrid* grid = s.accounts();
        // One grid row per account and no extra header row: the first account fills the fixed row.
        QCOMPARE(grid->rows(), accounts.size());
        QCOMPARE(grid->cols(), 3);
        QCOMPARE(grid->fixedRows(), 1);
        QCOMPARE(grid->fixedCols(), 1);
        for (int r = 0; r < accounts.size(); ++r)
            QCOMPARE(grid->textMatrix(r, 0) + QLatin1Char('|') + grid->textMatrix(r, 1),
                     accounts[r]);
        // The opening balance is shown with two decimals and a decimal comma, so a stored 0 reads
        // "0,00".
        QCOMPARE(grid->textMatrix(0, 2), QStringLiteral("0,00"));
        QCOMPARE(grid->colWidth(1), 3195); // 3200 twips in whole pixels

        // Rates in the order of their text, key first.
        FlexGrid* rates = s.rates();
        // Three rates and no fixed row, so every rate is a selectable row.
        QCOMPARE(rates->rows(), 3);
        QCOMPARE(rates->fixedRows(), 0);
        QStringList shown;
        for (int r = 0; r < rates->rows(); ++r)
            shown << rates->textMatrix(r, 1);
        // The rates are sorted as text, not as numbers, which puts "19" ahead of "7".
        QCOMPARE(shown, (QStringList{"0", "19", "7"}));
        // Column 0 holds the tbMWST ID, the key that later changes use.
        QCOMPARE(rates->textMatrix(0, 0),
                 s.env.scalar(QStringLiteral("SELECT ID FROM tbMWST WHERE MWST = '0'")));
    }

    void emptyTablesLeaveGridsEmpty() {
        Settings s;
        // Row count taken before the table is emptied, so the refill can be checked against it.
        const int rows = s.accounts()->rows();
        s.env.exec(QStringLiteral("DELETE FROM tbKonten"));
        // Refills the panel by hand, since the grid was loaded when the panel opened.
        s.w.PanelFuellen(5);
        // An empty table leaves the grid at its old size with blank cells, rather than shrinking
        // it.
        QCOMPARE(s.accounts()->rows(), rows);
        QCOMPARE(s.accounts()->textMatrix(0, 0), QString());
        QCOMPARE(s.accounts()->textMatrix(rows - 1, 1), QString());
    }

    void gridClicksFillBoxes() {
        Settings s;
        s.env.exec(
            QStringLiteral("UPDATE tbKonten SET Anfangsbestand = '12,5' WHERE KontoNr = 1200"));
        // Refill so that the grid shows the edited opening balance.
        s.w.PanelFuellen(5);
        s.pickAccount(QStringLiteral("1200"));
        QCOMPARE(s.box(QStringLiteral("txtKSNr"))->text(), QStringLiteral("1200"));
        QCOMPARE(s.box(QStringLiteral("txtKSBez"))->text(), QStringLiteral("Bank"));
        // A stored "12,5" is padded to two decimals when it is loaded into the box.
        QCOMPARE(s.box(QStringLiteral("txtKSAB"))->text(), QStringLiteral("12,50"));
        // The first account stands in the heading row and can be picked all the same.
        s.accounts()->clickCell(0, 0);
        QCOMPARE(s.box(QStringLiteral("txtKSNr"))->text(), QStringLiteral("1000"));

        // Preset with a value, so the check shows that the click overwrites the box.
        s.box(QStringLiteral("txtMWSTÄ"))->setText(QStringLiteral("alt"));
        // Row 1 in text order is the "19" rate.
        s.rates()->clickCell(1, 0);
        QCOMPARE(s.box(QStringLiteral("txtMWSTÄ"))->text(), QStringLiteral("19"));
    }

    // The rows show that values are stored as typed: "12,5" stays "12,5", and the current balance
    // starts equal to the opening balance. Only the grid pads to two decimals.
    void addAccount_data() {
        QTest::addColumn<QString>("nr");
        QTest::addColumn<QString>("bez");
        QTest::addColumn<QString>("ab");
        QTest::addColumn<QString>("stored"); // the row read back, "" = none
        QTest::addColumn<QString>("shown");  // opening balance in the grid
        QTest::newRow("plain") << "4400"
                               << "Porto"
                               << "100"
                               << "4400|Porto|100|100"
                               << "100,00";
        QTest::newRow("decimals") << "4401"
                                  << "Zinsen"
                                  << "12,5"
                                  << "4401|Zinsen|12,5|12,5"
                                  << "12,50";
        // Single quotes in the name must reach the table unchanged.
        QTest::newRow("quotes kept") << "4402"
                                     << "Müller's 'Laden'"
                                     << "0"
                                     << "4402|Müller's 'Laden'|0|0"
                                     << "0,00";
    }

    void addAccount() {
        QFETCH(QString, nr);
        QFETCH(QString, bez);
        QFETCH(QString, ab);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        Settings s;
        s.fillAccount(nr, bez, ab);
        s.click(QStringLiteral("cmdKSH"));
        // Exactly one row with that number, holding the stored values.
        QCOMPARE(s.account(nr), QStringList{stored});
        const int row = s.gridRow(s.accounts(), nr);
        QVERIFY(row >= 0);
        QCOMPARE(s.accounts()->textMatrix(row, 1), bez);
        QCOMPARE(s.accounts()->textMatrix(row, 2), shown);
        // A successful add shows no dialog at all.
        QVERIFY(s.env.dialogs().calls().isEmpty());
    }

    void accountButtonsWithEmptyNumberDoNothing() {
        Settings s;
        const QStringList before = s.env.rows(QStringLiteral("SELECT * FROM tbKonten"));
        s.fillAccount(QString(), QStringLiteral("Kasse"), QStringLiteral("5"));
        // Inserted directly, bypassing the panel, to detect whether any button triggers a refill.
        s.env.exec(QStringLiteral("INSERT INTO tbKonten VALUES (7777, 'x', '0', '0')"));
        s.click(QStringLiteral("cmdKSH"));
        s.click(QStringLiteral("cmdKSÄ"));
        s.click(QStringLiteral("cmdKSL"));
        // Not even a refill: the account added behind the panel's back is not listed.
        QCOMPARE(s.gridRow(s.accounts(), QStringLiteral("7777")), -1);
        // Only the direct insert added a row; the three buttons stored nothing.
        QCOMPARE(s.env.rows(QStringLiteral("SELECT * FROM tbKonten")).size(), before.size() + 1);
        QVERIFY(s.env.dialogs().calls().isEmpty());
    }

    // A letter, the SQL wildcard "%" and a quote must each be rejected before anything reaches the
    // table, whichever button is clicked.
    void accountNumberMustBeDigits_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("nr");
        QTest::newRow("add letters") << "cmdKSH"
                                     << "12a";
        QTest::newRow("change wildcard") << "cmdKSÄ"
                                         << "1%";
        QTest::newRow("delete wildcard") << "cmdKSL"
                                         << "%";
        QTest::newRow("delete quote") << "cmdKSL"
                                      << "1'";
    }

    // Each row must leave tbKonten unchanged and show exactly one exclamation message with the
    // digits-only text.
    void accountNumberMustBeDigits() {
        QFETCH(QString, button);
        QFETCH(QString, nr);
        Settings s;
        const QStringList before = s.env.rows(QStringLiteral("SELECT * FROM tbKonten"));
        s.fillAccount(nr, QStringLiteral("Kasse"), QStringLiteral("5"));
        s.click(button);
        QCOMPARE(s.env.rows(QStringLiteral("SELECT * FROM tbKonten")), before);
        QCOMPARE(s.env.dialogs().calls().size(), 1);
        QCOMPARE(s.env.dialogs().last().kind, QStringLiteral("message"));
        QCOMPARE(s.env.dialogs().last().icon, MsgIcon::Exclamation);
        QCOMPARE(s.env.dialogs().last().text,
                 QStringLiteral("Die Konto-Nummer darf nur aus Ziffern bestehen."));
        QVERIFY(s.env.dialogs().verifyDone());
    }

    void addDuplicateNumberIsReportedByTheStore() {
        Settings s;
        // The unique index makes the store itself reject a second account 1000.
        s.env.exec(QStringLiteral("CREATE UNIQUE INDEX ixNr ON tbKonten (KontoNr)"));
        s.fillAccount(QStringLiteral("1000"), QStringLiteral("Doppelt"), QStringLiteral("1"));
        s.click(QStringLiteral("cmdKSH"));
        // The existing account keeps its name and amounts.
        QCOMPARE(s.account(QStringLiteral("1000")), QStringList{"1000|Kasse|0,00|0,00"});
        // Only the store's own failure message, nothing that sounds like success.
        QCOMPARE(s.env.dialogs().calls().size(), 1);
        QCOMPARE(s.env.dialogs().last().title, QStringLiteral("Fehler"));
    }

    void changeAccount() {
        Settings s;
        // A current balance differing from the opening balance makes the reset on change visible.
        s.env.exec(QStringLiteral("UPDATE tbKonten SET Stand = '55,00' WHERE KontoNr = 1200"));
        s.pickAccount(QStringLiteral("1200"));
        s.box(QStringLiteral("txtKSBez"))->setText(QStringLiteral("Girokonto"));
        s.box(QStringLiteral("txtKSAB"))->setText(QStringLiteral("250"));

        // With No, neither the name nor the balances are touched.
        s.env.dialogs().answerNo();
        s.click(QStringLiteral("cmdKSÄ"));
        QCOMPARE(s.account(QStringLiteral("1200")), QStringList{"1200|Bank|0,00|55,00"});

        s.env.dialogs().answerYes();
        s.click(QStringLiteral("cmdKSÄ"));
        // The balance goes back to the new opening balance.
        QCOMPARE(s.account(QStringLiteral("1200")), QStringList{"1200|Girokonto|250,00|250,00"});
        QCOMPARE(s.accounts()->textMatrix(s.gridRow(s.accounts(), QStringLiteral("1200")), 1),
                 QStringLiteral("Girokonto"));

        // Both clicks asked the same question, so the No did not skip the prompt.
        const auto& calls = s.env.dialogs().calls();
        QCOMPARE(calls.size(), 2);
        for (const auto& c : calls) {
            QCOMPARE(c.kind, QStringLiteral("question"));
            QCOMPARE(c.title, QStringLiteral("Belvix"));
            QCOMPARE(c.icon, MsgIcon::Question);
            QCOMPARE(c.text, changeWarning);
        }
        QVERIFY(s.env.dialogs().verifyDone());
    }

    void deleteAccount() {
        Settings s;
        // Picking loads the stored name into the box.
        s.pickAccount(QStringLiteral("4920"));
        s.box(QStringLiteral("txtKSBez"))->setText(QStringLiteral("Telefon und Fax"));
        s.env.dialogs().answerYes();
        s.click(QStringLiteral("cmdKSL"));
        // With the name box edited away from the stored name, the account stays even after Yes.
        QCOMPARE(s.account(QStringLiteral("4920")).size(), 1);

        // Picking again puts the stored name back in the box.
        s.pickAccount(QStringLiteral("4920"));
        s.env.dialogs().answerNo();
        // No keeps the account.
        s.click(QStringLiteral("cmdKSL"));
        QCOMPARE(s.account(QStringLiteral("4920")).size(), 1);

        s.env.dialogs().answerYes();
        s.click(QStringLiteral("cmdKSL"));
        // The account is gone from the table, and the refilled grid no longer lists it.
        QVERIFY(s.account(QStringLiteral("4920")).isEmpty());
        QCOMPARE(s.gridRow(s.accounts(), QStringLiteral("4920")), -1);
        QCOMPARE(s.env.dialogs().last().text, deleteWarning);
        QCOMPARE(s.env.dialogs().last().title, QStringLiteral("Belvix"));
        QVERIFY(s.env.dialogs().verifyDone());
    }

    void changeRate() {
        Settings s;
        const QString id19 =
            s.env.scalar(QStringLiteral("SELECT ID FROM tbMWST WHERE MWST = '19'"));
        // Picks the row by its ID, since text sorting decides which row holds "19".
        s.rates()->clickCell(s.gridRow(s.rates(), id19), 0);
        s.box(QStringLiteral("txtMWSTÄ"))->setText(QStringLiteral("16"));

        s.env.dialogs().answerNo();
        // No leaves the rate unchanged, after exactly one question titled for changing.
        s.click(QStringLiteral("cmdMWSTÄ"));
        QCOMPARE(s.env.scalar(QStringLiteral("SELECT MWST FROM tbMWST WHERE ID = ") + id19),
                 QStringLiteral("19"));
        QCOMPARE(s.env.dialogs().calls().size(), 1);
        QCOMPARE(s.env.dialogs().last().title, QStringLiteral("Ändern"));
        QCOMPARE(s.env.dialogs().last().text, QStringLiteral("Datensatz wirklich ändern?"));

        s.env.dialogs().answerYes();
        s.click(QStringLiteral("cmdMWSTÄ"));
        QCOMPARE(s.env.scalar(QStringLiteral("SELECT MWST FROM tbMWST WHERE ID = ") + id19),
                 QStringLiteral("16"));
        // A confirmed change ends with an information message rather than a plain success text.
        QCOMPARE(s.env.dialogs().last().icon, MsgIcon::Information);
        QCOMPARE(s.env.dialogs().last().title, QStringLiteral("Info"));
        QCOMPARE(
            s.env.dialogs().last().text,
            QStringLiteral("Wenn zuvor keine Fehlermeldung kam, wurde der Datensatz geändert."));
        QVERIFY(s.gridRow(s.rates(), id19) >= 0);
        // The refill shows the new rate in the same ID's row.
        QCOMPARE(s.rates()->textMatrix(s.gridRow(s.rates(), id19), 1), QStringLiteral("16"));
        QVERIFY(s.env.dialogs().verifyDone());
    }

    // Without a click, the change applies to the grid's current row, row 0.
    void changeRateWithoutClickTakesCurrentRow() {
        Settings s;
        s.box(QStringLiteral("txtMWSTÄ"))->setText(QStringLiteral("5"));
        s.env.dialogs().answerYes();
        s.click(QStringLiteral("cmdMWSTÄ"));
        // The first row held the rate "0".
        QCOMPARE(s.env.rows(QStringLiteral("SELECT MWST FROM tbMWST ORDER BY ID")),
                 (QStringList{"19", "7", "5"}));
    }

    // Row 2 is clicked while it holds "7". After adding "5", text order is 0, 19, 5, 7, so row 2
    // now holds the new rate, and changing it to 8 leaves 0, 19, 7, 8.
    void changeRateAfterAddTakesTheHighlightedRow() {
        Settings s;
        s.rates()->clickCell(2, 0);
        s.box(QStringLiteral("txtMWSTH"))->setText(QStringLiteral("5"));
        s.click(QStringLiteral("cmdNeuMWST"));
        // The refill added a row; the highlighted row is still the current one.
        QCOMPARE(s.rates()->row(), 2);
        // Read after the refill, so this is the ID now in row 2, not the one clicked.
        const QString highlighted = s.rates()->textMatrix(2, 0);
        s.box(QStringLiteral("txtMWSTÄ"))->setText(QStringLiteral("8"));
        s.env.dialogs().answerYes();
        s.click(QStringLiteral("cmdMWSTÄ"));
        QCOMPARE(s.env.scalar(QStringLiteral("SELECT MWST FROM tbMWST WHERE ID = ") + highlighted),
                 QStringLiteral("8"));
        QCOMPARE(s.env.rows(QStringLiteral("SELECT MWST FROM tbMWST ORDER BY MWST")),
                 (QStringList{"0", "19", "7", "8"}));
    }

    void changeRateFailureIsNotReportedAsSuccess() {
        Settings s;
        // The trigger aborts every update with the text 'gesperrt', so the change must fail in the
        // store.
        s.env.exec(QStringLiteral("CREATE TRIGGER noChange BEFORE UPDATE ON tbMWST BEGIN SELECT "
                                  "RAISE(ABORT, 'gesperrt'); END"));
        s.rates()->clickCell(0, 0);
        s.box(QStringLiteral("txtMWSTÄ"))->setText(QStringLiteral("16"));
        s.env.dialogs().answerYes();
        s.click(QStringLiteral("cmdMWSTÄ"));
        // Only the error message, carrying the store's text; no information message follows it.
        QCOMPARE(s.env.dialogs().messages().size(), 1);
        QCOMPARE(s.env.dialogs().messages().first().title, QStringLiteral("Fehler"));
        QVERIFY(s.messageTexts().first().contains(QStringLiteral("gesperrt")));
    }

    void changeRateWithUnreadableKey() {
        Settings s;
        // With every rate deleted and the grid refilled, no row holds an ID to change.
        s.env.exec(QStringLiteral("DELETE FROM tbMWST"));
        s.w.PanelFuellen(5);
        s.env.dialogs().answerYes();
        s.click(QStringLiteral("cmdMWSTÄ"));
        // The confirmed change ends in a single exclamation message titled "Error", not in an
        // update.
        QCOMPARE(s.env.dialogs().messages().size(), 1);
        QCOMPARE(s.env.dialogs().messages().first().title, QStringLiteral("Error"));
        QCOMPARE(s.env.dialogs().messages().first().text, QStringLiteral("Fehler aufgetreten."));
        QCOMPARE(s.env.dialogs().messages().first().icon, MsgIcon::Exclamation);
    }

    void addRate() {
        Settings s;
        // An empty box adds nothing and shows no dialog.
        s.click(QStringLiteral("cmdNeuMWST"));
        QVERIFY(s.env.dialogs().calls().isEmpty());

        s.box(QStringLiteral("txtMWSTH"))->setText(QStringLiteral("10,7"));
        // The same value added twice gives two rows, each with Standard 0, and each add refills
        // the grid (3 + 2 = 5 rows).
        s.click(QStringLiteral("cmdNeuMWST"));
        s.click(QStringLiteral("cmdNeuMWST"));
        QCOMPARE(
            s.env.rows(QStringLiteral("SELECT MWST, Standard FROM tbMWST WHERE MWST = '10,7'")),
            (QStringList{"10,7|0", "10,7|0"}));
        QCOMPARE(s.rates()->rows(), 5);
        QCOMPARE(s.messageTexts(), (QStringList{"Datensatz hinzugefügt", "Datensatz hinzugefügt"}));
        QCOMPARE(s.env.dialogs().last().title, QStringLiteral("Info"));

        // A quote is stored unchanged: the doubled quote in the SQL literal matches the text 1'5.
        s.box(QStringLiteral("txtMWSTH"))->setText(QStringLiteral("1'5"));
        s.click(QStringLiteral("cmdNeuMWST"));
        QCOMPARE(s.env.scalar(QStringLiteral("SELECT COUNT(*) FROM tbMWST WHERE MWST = '1''5'")),
                 QStringLiteral("1"));
    }

    void addRateFailureIsNotReportedAsSuccess() {
        Settings s;
        // Every insert is aborted, so the add must report only the store's failure.
        s.env.exec(QStringLiteral("CREATE TRIGGER noAdd BEFORE INSERT ON tbMWST BEGIN SELECT "
                                  "RAISE(ABORT, 'gesperrt'); END"));
        s.box(QStringLiteral("txtMWSTH"))->setText(QStringLiteral("16"));
        s.click(QStringLiteral("cmdNeuMWST"));
        QCOMPARE(s.env.dialogs().messages().size(), 1);
        QCOMPARE(s.env.dialogs().messages().first().title, QStringLiteral("Fehler"));
        QVERIFY(!s.messageTexts().contains(QStringLiteral("Datensatz hinzugefügt")));
    }

    void savePassword() {
        Settings s;
        auto* txt = s.box(QStringLiteral("txtPasswort"));
        // The password box hides what is typed.
        QCOMPARE(txt->echoMode(), QLineEdit::Password);

        // An empty box saves nothing and shows no dialog, so Code stays absent and the default
        // comes back.
        s.click(QStringLiteral("cmdSavePassword"));
        QVERIFY(s.env.dialogs().calls().isEmpty());
        QCOMPARE(SettingsStore::read(options, QStringLiteral("Code"), QStringLiteral("(none)")),
                 QStringLiteral("(none)"));

        txt->setText(QStringLiteral("Geheim"));
        s.click(QStringLiteral("cmdSavePassword"));
        QCOMPARE(s.env.dialogs().calls().size(), 1);
        QCOMPARE(s.env.dialogs().last().text, QStringLiteral("Passwort wurde gespeichert."));
        QCOMPARE(s.env.dialogs().last().title, QStringLiteral("Info"));
        QCOMPARE(s.env.dialogs().last().icon, MsgIcon::Information);
        QCOMPARE(txt->text(), QStringLiteral("Geheim"));
        // The stored code does not contain the plain password, yet PanelPassword::matches accepts
        // the plain password against it.
        const QString code = SettingsStore::read(options, QStringLiteral("Code"), QString());
        QVERIFY(!code.contains(QStringLiteral("Geheim")));
        QVERIFY(PanelPassword::matches(QStringLiteral("Geheim"), code));

        // An empty box later keeps the saved password.
        txt->clear();
        s.click(QStringLiteral("cmdSavePassword"));
        QCOMPARE(SettingsStore::read(options, QStringLiteral("Code"), QString()), code);
    }

    void protectionSwitches() {
        Settings s;
        auto* active = s.get<QCheckBox>(QStringLiteral("chkPassword"));
        QCOMPARE(active->text(), QStringLiteral("Passwort aktivieren"));
        // Each click writes "1" or "0" at once, with no save button.
        active->click();
        QCOMPARE(SettingsStore::read(options, QStringLiteral("PWAktiv"), QString()),
                 QStringLiteral("1"));
        active->click();
        QCOMPARE(SettingsStore::read(options, QStringLiteral("PWAktiv"), QString()),
                 QStringLiteral("0"));

        // An area box writes PWArea plus the number in its name, and leaves the other areas
        // unwritten.
        auto* area3 = s.get<QCheckBox>(QStringLiteral("chkPWAktiv(3)"));
        area3->click();
        QCOMPARE(SettingsStore::read(options, QStringLiteral("PWArea3"), QString()),
                 QStringLiteral("1"));
        QCOMPARE(SettingsStore::read(options, QStringLiteral("PWArea2"), QStringLiteral("-")),
                 QStringLiteral("-"));
        area3->click();
        QCOMPARE(SettingsStore::read(options, QStringLiteral("PWArea3"), QString()),
                 QStringLiteral("0"));

        // The boxes show the stored choice when the panel opens.
        SettingsStore::write(options, QStringLiteral("PWArea4"), QStringLiteral("1"));
        // Reopening the panel reloads every box from the settings, so area 4 shows checked and
        // area 3, switched off above, shows unchecked.
        s.w.findChild<ImageButton*>(QStringLiteral("Image1(5)"))->click();
        QVERIFY(s.get<QCheckBox>(QStringLiteral("chkPWAktiv(4)"))->isChecked());
        QVERIFY(!area3->isChecked());
    }
};

// Creates the application object and runs every private slot in declaration order.
QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
