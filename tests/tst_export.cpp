/*
 * Tests the CSV export of bookings. Some tests press the income/expense panel's export button with
 * scripted dialog answers, and others call CsvExport::exportPeriod directly. Each test builds a
 * fresh TestEnv, inserts bookings, runs one export, and then checks the recorded dialog calls, the
 * exact bytes of the file and whether a file exists in DataFolder. initTestCase must run first so
 * that DataFolder points into a temporary home. init then deletes every CSV there before each
 * test, so the existence checks see only the current test's output. The expected file names assume
 * the export day 11.12.2026, the same date the direct calls pass in.
 */
#include "core/DataFolder.h"
#include "core/clsDatabase.h"
#include "evaluations/CsvExport.h"
#include "mainwindow/Panel.h"
#include "support/BookingRow.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A booking straight into a bookings table (tbBuchungen or an archive table).
void insert(TestEnv& env, const QString& date, const QString& amount, const QString& memo = "x",
            const QString& table = "tbBuchungen") {
    // Only date, amount, memo, voucher, incoming flag and table are set here; the later
    // expectations read the IDs as insertion order, so the third call in a test yields ID 3.
    BookingRow row;
    row.date = date;
    row.amount = amount;
    row.memo = memo;
    row.voucher = QStringLiteral("BN: 7");
    row.eingang = QStringLiteral("1");
    row.table = table;
    insertBooking(env, row);
}

// An unreadable or missing file gives an empty array, so the comparison then fails on content
// instead of the test aborting.
QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The file's lines after the byte-order mark, split at CR LF.
QStringList fileLines(const QString& path) {
    QByteArray bytes = readFile(path);
    // A single sentinel line replaces the content, so QCOMPARE prints a readable reason instead of
    // a garbled first line.
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return {QStringLiteral("<no byte-order mark>")};
    QString text = QString::fromUtf8(bytes.mid(3));
    if (!text.endsWith(QStringLiteral("\r\n")))
        return {QStringLiteral("<last line without CR LF>")};
    // The chop drops the final CR LF so that split yields no trailing empty element: "a\r\nb\r\n"
    // becomes "a\r\nb", which splits into ["a", "b"]. A quoted field holding CR LF would be split
    // too, which is why valuesAndQuoting compares raw bytes instead.
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

// It has eleven columns, and the memo is column 5 counting from zero, the index that
// earlierYearReadsTheArchive extracts with section.
const QString kHeader = QStringLiteral("ID;Datum;Brutto-Betrag;Konto-Ausgang;Konto-Eingang;"
                                       "Bemerkungen;BON-Nr;MWST-Satz;Gebucht;Eingang;Ausgang");

// The button on the income/expense panel, clicked with scripted answers.
void clickExport(TestEnv& env, const QStringList& answers) {
    // The answers are queued before the click because the panel's prompts consume them in order
    // while click() runs.
    for (const QString& a : answers)
        env.dialogs().answerInput(a);
    QGroupBox frame;
    frame.setObjectName(QStringLiteral("Frame2(3)"));
    auto panel = makeIncomeExpensePanel(&frame);
    // findChild searches only the descendants of frame, so the button is found only if the panel
    // placed its widgets under that frame.
    frame.findChild<QPushButton*>(QStringLiteral("cmdExportieren"))->click();
}

} // namespace

class ExportTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

    // This is the name an export of this letter gets on 11.12.2026, in the form
    // letter_ddMMyyyy.csv.
    QString exportPath(const QString& letter) const {
        return DataFolder() + QLatin1Char('/') + letter + QStringLiteral("_11122026.csv");
    }
    // Only top-level *.csv files in DataFolder are removed; other files and subfolders stay.
    void removeExports() {
        QDir folder(DataFolder());
        for (const QString& f : folder.entryList({QStringLiteral("*.csv")}, QDir::Files))
            folder.remove(f);
    }

private slots:
    void initTestCase() {
        // The data folder of these tests lies in a temporary home.
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        // This guard keeps removeExports, which deletes CSV files in DataFolder, from ever running
        // on a folder outside the temporary home.
        QVERIFY(DataFolder().startsWith(m_home.path()));
    }
    // Qt Test calls init before every test function and every data row, so each one starts with no
    // CSV files.
    void init() { removeExports(); }

    // The whole dialogue of the button for a quarter: prompts, file, message, opening.
    void quarterExportThroughTheButton() {
        // The fourth quarter of 2026 runs from 01.10 to 31.12. So 30.09.2026 and 01.10.2025 (IDs 2
        // and 4) stay out, and IDs 3 and 5 share 01.10 ahead of ID 1 on 31.12.
        TestEnv env;
        insert(env, "31.12.2026", "12,50", "last day");
        insert(env, "30.09.2026", "1,00", "before the quarter");
        insert(env, "01.10.2026", "2,00", "first day");
        insert(env, "01.10.2025", "3,00", "a year earlier");
        insert(env, "01.10.2026", "4,00", "same day, later");
        clickExport(env, {"Q", "4-2026"});
        QVERIFY(env.dialogs().verifyDone());

        const auto& calls = env.dialogs().calls();
        // The four calls are two prompts, the success message and the request to open the file; no
        // further dialog follows a successful opening.
        QCOMPARE(calls.size(), 4);
        QCOMPARE(calls[0].kind, QStringLiteral("input"));
        QCOMPARE(
            calls[0].text,
            QStringLiteral("Geben Sie an, was Sie abfragen wollen.\r\nM=Monat, Q=Quartal, J=Jahr"));
        QCOMPARE(calls[0].title, QStringLiteral("Export-Zeitraum"));
        QCOMPARE(calls[0].defaultText, QStringLiteral("J"));
        QCOMPARE(calls[1].text, QStringLiteral("Geben Sie das Quartal und das Jahr an:"));
        QCOMPARE(calls[1].title, QStringLiteral("Quartal und Jahr"));
        // The quarter prompt offers "1-2026" as its default, even though the export day lies in
        // December.
        QCOMPARE(calls[1].defaultText, QStringLiteral("1-2026"));
        const QString path = exportPath("Q");
        QCOMPARE(calls[2].kind, QStringLiteral("message"));
        QCOMPARE(calls[2].icon, MsgIcon::Information);
        QCOMPARE(calls[2].title, QStringLiteral("Success"));
        QCOMPARE(calls[2].text, QStringLiteral("Der Export erfolgte in Datei: ") + path);
        QCOMPARE(calls[3].kind, QStringLiteral("open"));
        QCOMPARE(calls[3].text, path);

        // By date, and by ID within a day.
        QCOMPARE(fileLines(path),
                 (QStringList{kHeader, "3;01.10.2026;2,00;1200;8400;first day;BN: 7;19;1;1;0",
                              "5;01.10.2026;4,00;1200;8400;same day, later;BN: 7;19;1;1;0",
                              "1;31.12.2026;12,50;1200;8400;last day;BN: 7;19;1;1;0"}));
    }

    // Without a program for CSV files the user learns where the file is.
    void fileThatCannotBeOpenedIsNamed() {
        TestEnv env;
        insert(env, "01.10.2026", "2,00", "first day");
        // When opening fails, one further information message is appended, so the call list grows
        // from four to five.
        env.dialogs().setOpeningFails(true);
        clickExport(env, {"J", "2026"});
        QVERIFY(env.dialogs().verifyDone());
        const auto& calls = env.dialogs().calls();
        QCOMPARE(calls.size(), 5);
        QCOMPARE(calls[3].kind, QStringLiteral("open"));
        QCOMPARE(calls[4].kind, QStringLiteral("message"));
        QCOMPARE(calls[4].title, QStringLiteral("Info"));
        QCOMPARE(calls[4].icon, MsgIcon::Information);
        // Only the path is checked, so the rest of the wording may change; the text is printed if
        // the check fails.
        QVERIFY2(calls[4].text.contains(exportPath("J")), qPrintable(calls[4].text));
    }

    void secondPrompt_data() {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("defaultAnswer");
        QTest::addColumn<QDate>("today");
        const QString monthPrompt = "Geben Sie den Monat und das Jahr an:";
        // The default month is built from the given day without a leading zero, as the May 2027
        // row shows with "5-2027".
        QTest::newRow("M") << "M" << monthPrompt << "Monat u. Jahr"
                           << "12-2026" << QDate(2026, 12, 11);
        QTest::newRow("M without leading zero") << "M" << monthPrompt << "Monat u. Jahr"
                                                << "5-2027" << QDate(2027, 5, 3);
        QTest::newRow("J") << "J"
                           << "Geben Sie das Jahr an:"
                           << "Jahr"
                           << "2026" << QDate(2026, 12, 11);
    }

    void secondPrompt() {
        QFETCH(QString, letter);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        QFETCH(QString, defaultAnswer);
        QFETCH(QDate, today);
        // This TestEnv runs with the given clock, from which the export builds the default answer
        // of its second prompt.
        TestEnv env(QDateTime(today, QTime(10, 0)));
        // The empty answer stands for a cancelled prompt, so the third call is the refusal message
        // and nothing is exported.
        clickExport(env, {letter, ""}); // cancelled: refused
        const auto& calls = env.dialogs().calls();
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls[1].text, prompt);
        QCOMPARE(calls[1].title, title);
        QCOMPARE(calls[1].defaultText, defaultAnswer);
        QCOMPARE(calls[2].text, QStringLiteral("Falsche Angabe.."));
    }

    // Each refusal shows its message and writes nothing.
    void refusals_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString wrong = "Falsche Angabe..";
        const QString mismatch = "Fehler aufgetreten: Typen unverträglich";
        // The letter is compared case-sensitively, so "q" is refused. Refusals at the first prompt
        // end after one input, with no second prompt.
        QTest::newRow("lower-case letter") << QStringList{"q"} << "Abbruch" << wrong;
        QTest::newRow("first prompt cancelled") << QStringList{""} << "Abbruch" << wrong;
        QTest::newRow("other letter") << QStringList{"X"} << "Abbruch" << wrong;
        QTest::newRow("second prompt cancelled") << QStringList{"M", ""} << "Abbruch" << wrong;
        QTest::newRow("zero") << QStringList{"J", "0"} << "Abbruch" << wrong;
        // A quarter outside 1 to 4 has a title and text of its own, unlike the other format
        // refusals.
        QTest::newRow("quarter 5") << QStringList{"Q", "5-2026"} << "Falsche Angabe"
                                   << "Falsche Quartalsangaben";
        QTest::newRow("quarter 0") << QStringList{"Q", "0-2026"} << "Falsche Angabe"
                                   << "Falsche Quartalsangaben";
        // A year answer is refused unless it is four digits alone, so "25", "20250" and text
        // appended after the year all end in the same "Abbruch" message.
        QTest::newRow("year with statement")
            << QStringList{"J", "2025 WHERE 1=1; DROP TABLE tbKonten"} << "Abbruch" << wrong;
        QTest::newRow("two-digit year") << QStringList{"J", "25"} << "Abbruch" << wrong;
        QTest::newRow("five-digit year") << QStringList{"J", "20250"} << "Abbruch" << wrong;
        // Answers that pass the format check but whose parts do not read as numbers surface as
        // numbered errors. A month answer with no "-" at all gets a different number.
        QTest::newRow("month no number")
            << QStringList{"M", "Mai-2026"} << "Error-Number: 13" << mismatch;
        QTest::newRow("month with statement")
            << QStringList{"M", "5 OR 1=1-2026"} << "Error-Number: 13" << mismatch;
        QTest::newRow("month year no number")
            << QStringList{"M", "5-20x6"} << "Error-Number: 13" << mismatch;
        QTest::newRow("month answer too short")
            << QStringList{"M", "5"} << "Error-Number: 5"
            << "Fehler aufgetreten: Ungültiger Prozeduraufruf oder ungültiges Argument";
        QTest::newRow("quarter no number")
            << QStringList{"Q", "x-2026"} << "Error-Number: 13" << mismatch;
        QTest::newRow("quarter year no number")
            << QStringList{"Q", "1-2O26"} << "Error-Number: 13" << mismatch;
    }

    void refusals() {
        QFETCH(QStringList, answers);
        QFETCH(QString, title);
        QFETCH(QString, text);
        TestEnv env;
        insert(env, "05.05.2026", "1,00");
        clickExport(env, answers);
        QVERIFY(env.dialogs().verifyDone());
        const auto messages = env.dialogs().messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, MsgIcon::Critical);
        QCOMPARE(messages[0].title, title);
        QCOMPARE(messages[0].text, text);
        // Input calls plus the single message: one call per answer plus one, with no request to
        // open a file.
        QCOMPARE(env.dialogs().calls().size(), answers.size() + 1); // nothing opened
        QVERIFY(QDir(DataFolder()).entryList({QStringLiteral("*.csv")}, QDir::Files).isEmpty());
        // The account table still holds the row count the test expects, so no text in an answer
        // was executed against the database.
        QCOMPARE(env.scalar("SELECT COUNT(*) FROM tbKonten"), QStringLiteral("11"));
    }

    void emptyPeriodWritesNoFile() {
        TestEnv env;
        insert(env, "05.05.2026", "1,00");
        // The only booking is in May, so June selects nothing. The export reports that, writes no
        // file and requests no opening.
        clickExport(env, {"M", "6-2026"});
        const auto messages = env.dialogs().messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, MsgIcon::Information);
        QCOMPARE(messages[0].title, QStringLiteral("Keine Datensätze"));
        QCOMPARE(messages[0].text, QStringLiteral("Keine Datensätze zum Export vorhanden."));
        QVERIFY(!QFile::exists(exportPath("M")));
    }

    // The bookings table may still hold last year when no year change was run: a month of
    // the current year must not take in the same month of that year.
    void monthOfThisYearLeavesOutEarlierYears() {
        TestEnv env;
        insert(env, "05.05.2025", "1,00", "old May");
        insert(env, "05.05.2026", "2,00", "new May");
        insert(env, "05.06.2026", "3,00", "June");
        clsDatabase db;
        // Calling exportPeriod directly skips the dialogs; a zero-padded month "05-2026" is
        // accepted here as well.
        const auto out = CsvExport::exportPeriod(db, "M", "05-2026", QDate(2026, 12, 11));
        QVERIFY2(out.written, qPrintable(out.message.text));
        const QStringList lines = fileLines(out.path);
        // Only the header and the 2026 May row remain: 05.05.2025 has the same month but lies in
        // the main table with an earlier year.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[1].contains("new May"));
    }

    // Earlier years come from their archive table.
    void earlierYearReadsTheArchive_data() {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("memos");
        QTest::newRow("month") << "M"
                               << "5-2025" << QStringList{"archived May"};
        QTest::newRow("quarter") << "Q"
                                 << "2-2025" << QStringList{"archived May", "archived June"};
        QTest::newRow("year") << "J"
                              << "2025"
                              << QStringList{"archived May", "archived June", "archived Dec"};
    }

    void earlierYearReadsTheArchive() {
        QFETCH(QString, letter);
        QFETCH(QString, answer);
        QFETCH(QStringList, memos);
        TestEnv env;
        // CREATE TABLE ... AS SELECT copies the columns of tbBuchungen. It runs before any insert,
        // so the archive starts empty.
        env.exec("CREATE TABLE tbBuchungen2025 AS SELECT * FROM tbBuchungen");
        insert(env, "05.05.2025", "1,00", "archived May", "tbBuchungen2025");
        insert(env, "30.06.2025", "1,00", "archived June", "tbBuchungen2025");
        insert(env, "31.12.2025", "1,00", "archived Dec", "tbBuchungen2025");
        // This 2025 booking sits in the main table and must not appear, which shows that an
        // earlier year reads only its archive table.
        insert(env, "05.05.2025", "1,00", "still in the main table");
        clsDatabase db;
        const auto out = CsvExport::exportPeriod(db, letter, answer, QDate(2026, 12, 11));
        QVERIFY2(out.written, qPrintable(out.message.text));
        QCOMPARE(out.path, exportPath(letter));
        QStringList found;
        for (const QString& line : fileLines(out.path).mid(1))
            found << line.section(';', 5, 5);
        QCOMPARE(found, memos);
    }

    // A year without archive: the data store reports, then the export's own failure.
    void missingArchiveFails() {
        TestEnv env;
        // No tbBuchungen2019 exists, so the read fails. The database layer shows its own "Fehler"
        // message before the export's critical one.
        clickExport(env, {"J", "2019"});
        const auto messages = env.dialogs().messages();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0].title, QStringLiteral("Fehler"));
        QCOMPARE(messages[1].icon, MsgIcon::Critical);
        QCOMPARE(messages[1].title, QStringLiteral("Error-Number: 91"));
        QVERIFY(messages[1].text.startsWith(QStringLiteral("Fehler aufgetreten: ")));
        QVERIFY(!QFile::exists(exportPath("J")));
    }

    // Values stay as stored; only one holding a separator, a quote or a line break is quoted.
    void valuesAndQuoting() {
        TestEnv env;
        insert(env, "01.02.2026", "12,50", "Miete; Februar");
        insert(env, "02.02.2026", "1.234,5", "Zoll \"Nord\"");
        insert(env, "03.02.2026", "0,00", "zwei\r\nZeilen");
        insert(env, "04.02.2026", "7", "Bürobedarf €");
        // A NULL voucher must become an empty field, as in the expected line for ID 4.
        env.exec("UPDATE tbBuchungen SET BON_Nr = NULL WHERE ID = 4");
        clsDatabase db;
        const auto out = CsvExport::exportPeriod(db, "J", "2026", QDate(2026, 12, 11));
        QVERIFY2(out.written, qPrintable(out.message.text));
        // Amounts keep their stored text ("7", "1.234,5") without reformatting. Fields holding a
        // semicolon, a quote or CR LF are wrapped in quotes, with inner quotes doubled. All other
        // fields, even ones with umlauts or €, stay bare.
        const QString expected =
            kHeader + "\r\n" +
            "1;01.02.2026;12,50;1200;8400;\"Miete; Februar\";BN: 7;19;1;1;0\r\n" +
            "2;02.02.2026;1.234,5;1200;8400;\"Zoll \"\"Nord\"\"\";BN: 7;19;1;1;0\r\n" +
            "3;03.02.2026;0,00;1200;8400;\"zwei\r\nZeilen\";BN: 7;19;1;1;0\r\n" +
            "4;04.02.2026;7;1200;8400;Bürobedarf €;;19;1;1;0\r\n";
        // readFile is used instead of fileLines because the quoted CR LF in record 3 would
        // otherwise split the record.
        QCOMPARE(readFile(out.path), QByteArray("\xEF\xBB\xBF") + expected.toUtf8());
    }

    // A second export of the same kind on the same day replaces the first file.
    void secondExportReplacesTheFile() {
        TestEnv env;
        insert(env, "05.05.2026", "1,00", "first");
        clsDatabase db;
        const QDate today(2026, 12, 11);
        QVERIFY(CsvExport::exportPeriod(db, "J", "2026", today).written);
        env.exec("UPDATE tbBuchungen SET Bemerkungen = 'second'");
        // The same letter on the same day gives the same file name, so the second run overwrites
        // the first run's file.
        const auto out = CsvExport::exportPeriod(db, "J", "2026", today);
        QVERIFY(out.written);
        const QStringList lines = fileLines(out.path);
        // Exactly header plus one row: the second run replaced the file rather than appending to
        // it.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[1].contains("second"));
    }

    // A file that cannot be written is reported as a failure, never as a success.
    void unwritableFolderFails() {
        TestEnv env;
        insert(env, "05.05.2026", "1,00");
        clsDatabase db;
        const QString folder = env.dir() + QStringLiteral("/missing/folder");
        // The optional last argument chooses the target folder. This one does not exist, so
        // opening the file for writing fails.
        const auto out = CsvExport::exportPeriod(db, "J", "2026", QDate(2026, 12, 11), folder);
        QVERIFY(!out.written);
        QCOMPARE(out.message.icon, MsgIcon::Critical);
        QCOMPARE(out.message.title, QStringLiteral("Error-Number: 75"));
        QVERIFY(out.message.text.startsWith(QStringLiteral("Fehler aufgetreten: ")));
    }

    // The name carries the day of the export, not the period exported.
    void fileNameCarriesTheExportDay() {
        // The day and month are zero-padded to two digits: 5 January 2027 gives "05012027".
        QCOMPARE(CsvExport::fileName("Q", QDate(2026, 12, 11)), QStringLiteral("Q_11122026.csv"));
        QCOMPARE(CsvExport::fileName("M", QDate(2027, 1, 5)), QStringLiteral("M_05012027.csv"));
    }
};

QTEST_MAIN(ExportTest)
#include "tst_export.moc"
