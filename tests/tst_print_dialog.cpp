// The print dialog and the preview window through their real widgets; without a printer the
// report goes into a PDF file in the data folder.
#include "core/Clock.h"
#include "core/DataFolder.h"
#include "mainwindow/frmMain.h"
#include "printing/DesktopPrintTarget.h"
#include "printing/PreviewPage.h"
#include "printing/frmDruckVorschau.h"
#include "printing/frmPrint.h"
#include "support/BookingRow.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Looks up a named descendant of the given widget and aborts the whole run with qFatal if there is
// none, so callers can use the result without a null check; a renamed control stops every later
// test as well.
template <class T> T* child(QWidget* w, const char* name) {
    auto* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

// Lists only plain files matching *.pdf directly in the data folder, as bare names rather than
// paths; cleanup() empties the folder after each test, so every test starts from an empty list.
QStringList pdfFiles() {
    return QDir(DataFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

// Reads the whole file as Latin-1 and counts "/Type /Page" entries not followed by "s", so the
// "/Pages" tree node is not counted; returns -1 when the file cannot be opened or does not start
// with the PDF header.
int pdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = f.readAll();
    if (!data.startsWith("%PDF-"))
        return -1;
    return int(
        QString::fromLatin1(data).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

// The fraction of non-white dots in a band of the preview page, in millimetres.
bool inked(PreviewPage* page, double topMm, double bottomMm) {
    // Despite the word fraction above, this returns a yes or no: true at the first pixel that is
    // not pure white. Band edges are converted to rows with dotsPerMm() and truncated, and rows
    // past the image height are skipped, so a band below the page gives false.
    const QImage& img = page->image();
    const int top = int(topMm * PreviewPage::dotsPerMm());
    const int bottom = int(bottomMm * PreviewPage::dotsPerMm());
    for (int y = top; y < bottom && y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

} // namespace

// Drives the dialog only through its widgets; m_home is a temporary home that holds the data
// folder for the whole run and goes away with the test object.
class PrintDialogTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

    // Owns one shown frmPrint per test and, on destruction, also removes any preview window still
    // open, so no window outlives the test that made it.
    struct Dialog {
        frmPrint* w;
        // activate() is what re-reads the clock into the group caption, as the year check in
        // opensAsDesigned relies on.
        explicit Dialog(QWidget* owner = nullptr) : w(new frmPrint(owner)) {
            w->show();
            w->activate();
        }
        // The dialog is deleted first, then whatever preview frmDruckVorschau::openWindow() still
        // reports as open.
        ~Dialog() {
            if (w)
                delete w;
            if (frmDruckVorschau* p = frmDruckVorschau::openWindow())
                delete p;
        }
        template <class T> T* get(const char* name) { return child<T>(w, name); }
        // Chooses a report by clicking its radio button as a user would, so the dialog's handlers
        // for that click run.
        void choose(const char* option) { get<QRadioButton>(option)->click(); }
        void print() { get<QPushButton>("cmdPrint")->click(); }
    };

private slots:
    // Points XDG_DATA_HOME at a folder inside the temporary home before anything asks for the data
    // folder, and verifies DataFolder() follows it, so report files never reach the real user
    // folder. The printer check is replaced by one that always answers false, so any print without
    // preview takes the PDF route.
    void initTestCase() {
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        QVERIFY(DataFolder().startsWith(m_home.path()));
        DesktopPrintTarget::setPrinterCheck([] { return false; });
    }

    // Runs after every test function; removing the whole folder is what lets pdfFiles() and the
    // hidden-file check expect nothing.
    void cleanup() { QDir(DataFolder()).removeRecursively(); }

    // Checks the state on first showing: fixed size (minimum equals maximum), no report chosen,
    // six periods with the first one selected, preview off and cancel as the default button.
    void opensAsDesigned() {
        TestEnv env;
        Dialog d;
        QCOMPARE(d.w->windowTitle(), "Print-Area");
        QVERIFY(!d.w->isModal());
        QCOMPARE(d.w->minimumSize(), d.w->maximumSize());
        QCOMPARE(d.get<QGroupBox>("Frame1")->title(), "Druck-Auswahl für 2026");
        for (const char* o : {"optPrintUS", "optPrintEA", "optPrintAlleBuchungen", "optAlleKonten"})
            QVERIFY(!d.get<QRadioButton>(o)->isChecked());
        auto* period = d.get<QComboBox>("cmbPrintQuartal");
        QCOMPARE(period->count(), 6);
        QCOMPARE(period->currentText(), "01.Quartal diesen Jahres");
        QCOMPARE(period->itemText(5), "Letzten Monat");
        QVERIFY(!d.get<QCheckBox>("chkDruckvorschau")->isChecked());
        QVERIFY(d.get<QPushButton>("cmdAbbrechen")->isDefault());

        // The caption follows the year at every activation, e.g. across New Year.
        Clock::setFixed(QDateTime(QDate(2027, 1, 1), QTime(0, 5)));
        // A second activation with a new fixed clock must change the caption without reopening the
        // dialog.
        d.w->activate();
        QCOMPARE(d.get<QGroupBox>("Frame1")->title(), "Druck-Auswahl für 2027");
    }

    // Tab walks every control in screen order, the report options included while none of
    // them is chosen.
    void tabOrderFollowsTheScreen() {
        TestEnv env;
        Dialog d;
        // Makes the dialog the active window so Tab key events move focus inside it.
        QApplication::setActiveWindow(d.w);
        // Nine entries but only eight Tab presses: the last entry repeats the first, which proves
        // the focus chain wraps around.
        const QStringList expected{"optPrintUS",    "optPrintEA",      "optPrintAlleBuchungen",
                                   "optAlleKonten", "cmbPrintQuartal", "chkDruckvorschau",
                                   "cmdPrint",      "cmdAbbrechen",    "optPrintUS"};
        d.get<QRadioButton>("optPrintUS")->setFocus();
        // The first entry is read, not pressed; each loop step then presses Tab once on whatever
        // has focus.
        QStringList seen{QApplication::focusWidget()->objectName()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            // The period box's text field stands for the box.
            if (f && qobject_cast<QComboBox*>(f->parentWidget()))
                f = f->parentWidget();
            // A null focus widget is recorded as an empty name, so the comparison fails instead of
            // the test crashing.
            seen << (f ? f->objectName() : QString());
        }
        QCOMPARE(seen, expected);
    }

    // The period box must be disabled exactly while optAlleKonten is chosen and enabled again by
    // any other report.
    void accountsDisablePeriod() {
        TestEnv env;
        Dialog d;
        auto* period = d.get<QComboBox>("cmbPrintQuartal");
        d.choose("optAlleKonten");
        QVERIFY(!period->isEnabled());
        d.choose("optPrintEA");
        QVERIFY(period->isEnabled());
        d.choose("optAlleKonten");
        QVERIFY(!period->isEnabled());
        d.choose("optPrintUS");
        QVERIFY(period->isEnabled());
        // One report at a time, and choosing it again keeps it chosen.
        d.choose("optPrintUS");
        // Counts the checked options across all four; exactly one may remain checked after
        // clicking the chosen one again.
        int chosen = 0;
        for (const char* o : {"optPrintUS", "optPrintEA", "optPrintAlleBuchungen", "optAlleKonten"})
            chosen += d.get<QRadioButton>(o)->isChecked() ? 1 : 0;
        QCOMPARE(chosen, 1);
        QVERIFY(d.get<QRadioButton>("optPrintUS")->isChecked());
    }

    // With no report chosen, pressing print must produce no dialog call of any kind.
    void nothingChosenPrintsNothing() {
        TestEnv env;
        env.dialogs().setStrictMessages(true);
        Dialog d;
        d.print();
        QVERIFY(env.dialogs().calls().isEmpty());
        // A typed period text that is no entry: the report has nothing to select.
        d.choose("optPrintEA");
        // periodCode() matches entry texts exactly, so a typed text that is no entry yields no
        // code and the report is not run: no message and no file.
        d.get<QComboBox>("cmbPrintQuartal")->setEditText("2. Quartal");
        d.print();
        QVERIFY(env.dialogs().calls().isEmpty());
        QVERIFY(pdfFiles().isEmpty());
    }

    // No default printer: the report is a PDF in the data folder, the user is told and the
    // file is opened, then the usual confirmation.
    void pdfInPlaceOfPrinter() {
        TestEnv env;
        // The list report fits 33 rows on a page (see pageBreaks), so 34 bookings force the second
        // page that pdfPages() is expected to count.
        for (int i = 1; i <= 34; ++i)
            insertBooking(env, [] {
                BookingRow b;
                b.date = "05.02.2026";
                b.amount = "10,00";
                b.eingang = "1";
                return b;
            }());
        Dialog d;
        d.choose("optPrintEA");
        d.print();
        const QStringList files = pdfFiles();
        // The name is "Ausdruck-", the report code and the fixed clock's date and time.
        QCOMPARE(files, QStringList{"Ausdruck-EA-2026-12-11-100000.pdf"});
        const QString path = DataFolder() + "/" + files.first();
        QCOMPARE(pdfPages(path), 2);
        // Exactly three calls in this order: a message ending with the file's full path, a request
        // to open that same path, then the confirmation.
        const QList<DialogCall> calls = env.dialogs().calls();
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls[0].kind, "message");
        QVERIFY(calls[0].text.endsWith(path));
        QCOMPARE(calls[1].kind, "open");
        QCOMPARE(calls[1].text, path);
        QCOMPARE(calls[2].title, "OK");
        QCOMPARE(calls[2].text, "Es wurde gedruckt.");
        QCOMPARE(calls[2].icon, MsgIcon::Information);

        // A second report in the same second does not overwrite the first.
        env.dialogs().clear();
        // The accounts report puts its own code in the name, so in the same second it gets a
        // second file instead of replacing the first; its rows fit on one page.
        d.choose("optAlleKonten");
        d.print();
        QCOMPARE(pdfFiles().size(), 2);
        QCOMPARE(pdfPages(DataFolder() + "/Ausdruck-AK-2026-12-11-100000.pdf"), 1);
        env.dialogs().clear();
    }

    // A failed query: the data store's message and the report's, no confirmation, no file.
    void failedReportLeavesNoFile() {
        // Dropping the bookings table makes the report's query fail.
        TestEnv env;
        env.exec("DROP TABLE tbBuchungen");
        Dialog d;
        d.choose("optPrintAlleBuchungen");
        d.print();
        const QList<DialogCall> messages = env.dialogs().messages();
        // Two messages: one from the data store and, last, one carrying the report module's name.
        QCOMPARE(messages.size(), 2);
        QVERIFY(messages.last().text.startsWith("Fehler im Modul clsPrintAB. "));
        QVERIFY(pdfFiles().isEmpty());
        // Hidden files are listed too, so a partial or temporary output file would also fail this
        // check.
        QVERIFY(QDir(DataFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        env.dialogs().clear();
    }

    void previewScrollsAndIsClearedOnReuse() {
        TestEnv env;
        // Twelve extra accounts, added to those the environment starts with, give enough rows to
        // reach the row band checked below.
        for (int i = 0; i < 12; ++i)
            env.exec(QStringLiteral("INSERT INTO tbKonten VALUES (%1, 'Konto', '0,00', '1,00')")
                         .arg(5000 + i));
        Dialog d;
        d.get<QCheckBox>("chkDruckvorschau")->setChecked(true);
        d.choose("optAlleKonten");
        d.print();
        // In preview the only message is the confirmation, and no PDF is written (checked below).
        QCOMPARE(env.dialogs().messages().size(), 1);
        QCOMPARE(env.dialogs().messages().first().text, "Es wurde gedruckt.");
        frmDruckVorschau* preview = frmDruckVorschau::openWindow();
        QVERIFY(preview && preview->isVisible());
        QCOMPARE(preview->windowTitle(), "Druckvorschau");
        QCOMPARE(preview->minimumSize(), preview->maximumSize());
        QVERIFY(pdfFiles().isEmpty());
        PreviewPage* page = preview->page();
        // Bands are in millimetres: the title at y 15 falls in 14 to 20; rows start at 37 and step
        // by 7, so the 23rd lies at 37 + 22 × 7 = 191, inside 185 to 195.
        QVERIFY(inked(page, 14, 20));    // the title line
        QVERIFY(inked(page, 185, 195));  // the 23rd account's row
        QVERIFY(!inked(page, 210, 291)); // below the footer

        auto* down = child<QPushButton>(preview, "Command1");
        auto* up = child<QPushButton>(preview, "Command2");
        QCOMPARE(down->text(), "Nach unten");
        QCOMPARE(up->text(), "Nach oben");
        // At the top, scrolling up leaves the offset at 0.
        up->click();
        QCOMPARE(preview->pageOffsetTwips(), 0);
        // Each down click moves the page by 1000 twips; nine clicks reach -9000, where the page
        // widget sits at y -600, and a tenth click leaves -9000 unchanged, so that is the lowest
        // offset.
        for (int i = 1; i <= 9; ++i) {
            down->click();
            QCOMPARE(preview->pageOffsetTwips(), -1000 * i);
        }
        QCOMPARE(page->y(), -600);
        down->click();
        QCOMPARE(preview->pageOffsetTwips(), -9000);
        up->click();
        QCOMPARE(preview->pageOffsetTwips(), -8000);

        // The next preview reuses the window at its offset, on a fresh page.
        env.dialogs().clear();
        d.choose("optPrintEA");
        // A different report and period: the page is redrawn, so the title band is inked and the
        // old row band blank, while the scroll offset stays where it was.
        d.get<QComboBox>("cmbPrintQuartal")->setCurrentIndex(4);
        d.print();
        QCOMPARE(frmDruckVorschau::openWindow(), preview);
        QCOMPARE(preview->pageOffsetTwips(), -8000);
        QVERIFY(inked(page, 14, 20));
        QVERIFY(!inked(page, 185, 195));

        // Closing the window discards it; the next preview starts at the top.
        child<QPushButton>(preview, "cmdAbbrechen")->click();
        // QTRY_VERIFY keeps processing events until openWindow() returns null, so the window may
        // go away only after the click has returned.
        QTRY_VERIFY(!frmDruckVorschau::openWindow());
        env.dialogs().clear();
        // The same choices as before, preview still on: a new window is made and starts at offset
        // 0.
        d.print();
        QVERIFY(frmDruckVorschau::openWindow());
        QCOMPARE(frmDruckVorschau::openWindow()->pageOffsetTwips(), 0);
        env.dialogs().clear();
    }

    // On an empty store the VAT report gives both "nothing found" messages before the
    // confirmation; its footer is drawn at y 265 (see vatPage), inside the 264 to 270 band.
    void vatPreviewIsConfirmed() {
        TestEnv env;
        Dialog d;
        d.get<QCheckBox>("chkDruckvorschau")->setChecked(true);
        d.choose("optPrintUS");
        d.print();
        QCOMPARE(env.dialogs().messages().size(), 3);
        QCOMPARE(env.dialogs().messages().at(0).text, "Keine Einnahmen gefunden.");
        QCOMPARE(env.dialogs().messages().at(1).text, "Keine Ausgaben gefunden.");
        QCOMPARE(env.dialogs().messages().at(2).text, "Es wurde gedruckt.");
        QVERIFY(inked(frmDruckVorschau::openWindow()->page(), 264, 270)); // the footer
        env.dialogs().clear();
    }

    // The menu action opens the dialog as a child of the main window, found by its object name.
    void menuShowsOneModelessDialog() {
        TestEnv env;
        frmMain w;
        auto* action = w.findChild<QAction*>(QStringLiteral("mnuAusdrucke"));
        QVERIFY(action->isEnabled());
        action->trigger();
        auto* first = w.findChild<frmPrint*>(QStringLiteral("frmPrint"));
        QVERIFY(first && first->isVisible() && !first->isModal());
        child<QRadioButton>(first, "optPrintEA")->click();
        // Triggering again must reuse the open dialog: still one instance, and the earlier choice
        // kept.
        action->trigger();
        QCOMPARE(w.findChildren<frmPrint*>().size(), 1);
        QVERIFY(child<QRadioButton>(first, "optPrintEA")->isChecked()); // choices stay

        // Closing unloads it; the next opening starts afresh.
        child<QPushButton>(first, "cmdAbbrechen")->click();
        // Waits while events are processed, because the dialog may be removed only after the click
        // returns.
        QTRY_VERIFY(w.findChildren<frmPrint*>().isEmpty());
        action->trigger();
        auto* second = w.findChild<frmPrint*>(QStringLiteral("frmPrint"));
        QVERIFY(second && !child<QRadioButton>(second, "optPrintEA")->isChecked());
    }
};

QTEST_MAIN(PrintDialogTest)
#include "tst_print_dialog.moc"
