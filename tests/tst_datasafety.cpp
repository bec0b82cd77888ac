// Data safety: writes that run out of room keep the earlier file, text the engine cannot
// store is refused clearly, the date functions and the translation fail cleanly on hostile
// values, a damaged data file is noticed at start, and the automatic backups rotate.
#include "core/AutoBackup.h"
#include "core/Clock.h"
#include "core/DataFileCheck.h"
#include "core/DataFileCopy.h"
#include "core/DataFolder.h"
#include "core/FileSizeSignal.h"
#include "core/SettingsStore.h"
#include "core/SqlQuote.h"
#include "core/Startup.h"
#include "core/StartupSafety.h"
#include "core/WholeFile.h"
#include "core/clsDatabase.h"
#include "core/sql/SqlTranslator.h"
#include "evaluations/CsvExport.h"
#include "evaluations/IncomeExpense.h"
#include "evaluations/VatReturn.h"
#include "mainwindow/InputGuard.h"
#include "printing/PdfSurface.h"
#include "support/BookingRow.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {

// Returns a marker instead of empty bytes when the file cannot be opened. A comparison against
// expected content then fails visibly instead of matching an expected empty file.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// QVERIFY and QCOMPARE inside this void helper return only from the helper on failure. The failure
// is still recorded for the calling test.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A SHA-256 of the content, used to prove that a file was left byte for byte as it was.
QByteArray hashOf(const QString& path) {
    return QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha256);
}

// Writes beyond `bytes` fail in this process while the object lives, as under "ulimit -f".
class FileSizeLimit {
public:
    // Only the soft limit rlim_cur is lowered and the hard limit stays as it was, so the
    // destructor can raise the soft limit back to its saved value.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    // The limits in force before construction, restored in the destructor.
    rlimit m_saved{};
};

// Builds a single multi-row INSERT in which row i+1 gets the amount "i+1,00" and the memo and BON
// numbers i+1, all on the same date. For example, a count of 3 gives the amounts 1,00, 2,00 and
// 3,00 and the numbers BN: 1 to BN: 3.
void insertMany(TestEnv& env, int count, const QString& date = QStringLiteral("15.03.2026")) {
    QStringList values;
    for (int i = 0; i < count; ++i)
        values << QStringLiteral("('%1','%2,00','1200','8400','Beratung Nummer %2 mit etwas "
                                 "Text','BN: %2','19','1','1','0','0')")
                      .arg(date)
                      .arg(i + 1);
    env.exec(QStringLiteral("INSERT INTO tbBuchungen(DDatum,Betrag,KontoAusgang,KontoEingang,"
                            "Bemerkungen,BON_Nr,MWST_Satz,Buchen,Eingang,Ausgang,Misc1) VALUES ") +
             values.join(QLatin1Char(',')));
}

// Overwrites the page header of the data file's last page, a leaf of the bookings table
// after insertMany, so that the file is damaged in one page.
void damageLastPage(const QString& path) {
    // Reads the page size from the header, stored big-endian at offsets 16 and 17, and insists on
    // 4096 so that the seek lands exactly on the start of the last page. The file must have at
    // least three pages. Sixteen bytes of one fixed filler value then replace the start of that
    // page.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const qint64 pageSize = 4096;
    const QByteArray header = f.read(100);
    const int declared = (quint8(header[16]) << 8) | quint8(header[17]);
    QCOMPARE(declared, int(pageSize));
    QVERIFY(f.size() >= 3 * pageSize);
    QVERIFY(f.seek(f.size() - pageSize));
    QCOMPARE(f.write(QByteArray(16, '\xA5')), 16);
}

// The outcome of one command-line run. status stays -1 when the run timed out or did not end with
// a normal exit, for example when a signal killed it.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs the command-line program. With a nonzero fileSizeLimit, the modifier runs in the child
// before the program starts and sets both the soft and the hard file-size limit, so only the child
// is limited. It waits at most 60 seconds; on a timeout the default Run, with status -1 and no
// output, is returned.
Run cli(const QStringList& args, rlim_t fileSizeLimit = 0) {
    QProcess p;
    p.setProgram(QStringLiteral(BELVIX_CLI_PATH));
    p.setArguments(args);
    if (fileSizeLimit) {
        p.setChildProcessModifier([fileSizeLimit] {
            rlimit limit{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    p.start();
    Run r;
    if (!p.waitForFinished(60000))
        return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    r.err = QString::fromUtf8(p.readAllStandardError()).trimmed();
    return r;
}

} // namespace

class TstDataSafety : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

    // The backup folder under DataFolder. initTestCase has moved DataFolder into the temporary
    // home.
    QString backupFolder() { return DataFileCopy::backupFolder(DataFolder()); }

    void clearBackups() { QDir(backupFolder()).removeRecursively(); }

private slots:
    // HOME and XDG_DATA_HOME are pointed into m_home before any test runs, so DataFolder, the
    // backups and the exports written by the command-line program all land in the temporary
    // directory. The check proves this before anything is written there.
    void initTestCase() {
        ignoreFileSizeSignal();
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        QVERIFY(DataFolder().startsWith(m_home.path()));
    }

    // Every test starts without backups, because several tests count them.
    void init() { clearBackups(); }

    // --- writes that run out of room -------------------------------------------------------

    void shortWriteKeepsEarlierFile() {
        // The 104637 bytes exceed the 8192-byte limit, so the write is cut short. The earlier
        // content must survive, and no other file, hidden or not, may be left in the folder.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Q_11122026.csv"));
        writeBytes(path, "the earlier export\r\n");
        QString error;
        {
            // The limit lives only inside this block. The second write below runs after the
            // destructor has restored the old limit.
            const FileSizeLimit limit(8192);
            QVERIFY(!WholeFile::write(path, QByteArray(104637, 'x'), &error));
        }
        QVERIFY2(error.contains(QStringLiteral("nicht vollständig geschrieben")),
                 qPrintable(error));
        QCOMPARE(readAll(path), QByteArray("the earlier export\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Q_11122026.csv")});
        // With room, the same write replaces the file whole.
        QVERIFY(WholeFile::write(path, QByteArray(104637, 'x'), &error));
        QCOMPARE(readAll(path), QByteArray(104637, 'x'));
    }

    void exportUnderSizeLimitReportsFailure() {
        // 400 bookings make the yearly export larger than 8192 bytes, so the export fails partway
        // through. A file of that name written beforehand must keep its bytes, and the message
        // must carry the error title and text.
        TestEnv env;
        insertMany(env, 400);
        const QString folder = env.dir();
        const QString path = folder + QStringLiteral("/J_11122026.csv");
        writeBytes(path, "earlier\r\n");
        clsDatabase db;
        CsvExport::Outcome out;
        {
            const FileSizeLimit limit(8192);
            out = CsvExport::exportPeriod(db, QStringLiteral("J"), QStringLiteral("2026"),
                                          Clock::today(), folder);
        }
        QVERIFY(!out.written);
        QVERIFY2(out.message.text.startsWith(QStringLiteral("Fehler aufgetreten: ")),
                 qPrintable(out.message.text));
        QVERIFY(out.message.title.startsWith(QStringLiteral("Error-Number: ")));
        QCOMPARE(readAll(path), QByteArray("earlier\r\n"));
    }

    void cliExportUnderSizeLimitExitsWithFailure() {
        TestEnv env;
        insertMany(env, 400);
        // This export is written into DataFolder, not into the test environment's folder, so the
        // file is removed at the end to keep it away from later tests.
        const QString path = DataFolder() + QStringLiteral("/J_11122026.csv");
        writeBytes(path, "earlier\r\n");
        const Run r = cli({QStringLiteral("--db"), env.dataFile(), QStringLiteral("--heute"),
                           QStringLiteral("11.12.2026"), QStringLiteral("export"),
                           QStringLiteral("J"), QStringLiteral("2026")},
                          8192);
        // cli() gives -1 for a run killed by a signal and 0 for success, so a status of 1 shows
        // that the program ended on its own and reported the failure.
        QCOMPARE(r.status, 1); // not killed by SIGXFSZ, not "success"
        QVERIFY2(r.err.contains(QStringLiteral("Fehler aufgetreten: ")), qPrintable(r.err));
        QCOMPARE(readAll(path), QByteArray("earlier\r\n"));
        QFile::remove(path);
    }

    void pdfUnderSizeLimitKeepsEarlierFile() {
        // 40 pages of 50 lines each exceed 16384 bytes. The loop stops at the first newPage that
        // fails, and endDoc runs only if every page ended. errorText is read inside the block,
        // while pdf still exists.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Bericht.pdf"));
        writeBytes(path, "the earlier report");
        bool ended = true;
        QString error;
        {
            const FileSizeLimit limit(16384);
            PdfSurface pdf(path);
            for (int page = 0; page < 40 && ended; ++page) {
                for (int line = 0; line < 50; ++line) {
                    pdf.setCurrentPosition(20, 20 + line * 5);
                    pdf.print(QStringLiteral("Seite %1, Zeile %2: Beratung Bürobedarf 1.234,56")
                                  .arg(page)
                                  .arg(line));
                }
                ended = pdf.newPage();
            }
            ended = ended && pdf.endDoc();
            error = pdf.errorText();
        }
        QVERIFY(!ended);
        QVERIFY2(!error.isEmpty(), "no reason given");
        QCOMPARE(readAll(path), QByteArray("the earlier report"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Bericht.pdf")});
    }

    void settingsWriteUnderSizeLimitKeepsEarlierFile() {
        // 150 entries, each a number repeated four times, make the settings file larger than 4096
        // bytes, so rewriting it under a 4096-byte limit must fail. The file must stay byte for
        // byte the same, the old value " 7" must still be read, and exactly one error dialog
        // naming Options/BN must appear.
        TestEnv env;
        QVERIFY(SettingsStore::write("Options", "BN", " 7"));
        for (int i = 0; i < 150; ++i) // a settings file larger than the limit below
            QVERIFY(SettingsStore::write("Farben", QStringLiteral("Schluessel%1").arg(i),
                                         QStringLiteral("%1").arg(i * 1000003).repeated(4)));
        const QByteArray before = readAll(env.settingsFile());
        QVERIFY(before.size() > 4096);
        bool written = true;
        {
            const FileSizeLimit limit(4096);
            written = SettingsStore::write("Options", "BN", " 8");
        }
        QVERIFY(!written);
        QCOMPARE(readAll(env.settingsFile()), before);
        QCOMPARE(SettingsStore::read("Options", "BN", "?"), " 7");
        QCOMPARE(env.dialogs().messages().size(), 1);
        QCOMPARE(env.dialogs().last().title, "Fehler");
        QVERIFY(env.dialogs().last().text.contains("Options/BN"));
    }

    void settingsKeepTheirFormat() {
        TestEnv env;
        // Values with a leading space, separators, a leading @, quotes, umlauts, backslashes and
        // an empty string must each read back exactly as written.
        const QStringList values = {
            "Mops", " 7", "a,b;c=d", "@at", "\"quoted\"", "Bürobedarf", "C:\\Pfad\\RiDu.lgr", ""};
        for (int i = 0; i < values.size(); ++i)
            QVERIFY(SettingsStore::write("Options", QStringLiteral("K%1").arg(i), values[i]));
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(SettingsStore::read("Options", QStringLiteral("K%1").arg(i), "?"), values[i]);
    }

    void totalsBeyondTheRangeSayOverflow() {
        // Two bookings of 500.000.000.000.000,00 (stored before amounts were checked): their
        // sum cannot be held and is shown as such, not as a wrapped-around number.
        TestEnv env;
        env.exec("INSERT INTO tbBuchungen(DDatum,Betrag,Eingang,Ausgang,Buchen,MWST_Satz) VALUES "
                 "('01.03.2026','500000000000000,00','1','0','1','0'),"
                 "('02.03.2026','500000000000000,00','1','0','1','0')");
        clsDatabase db;
        const auto statement =
            IncomeExpense::periodStatement(QStringLiteral("Dieses Jahr"), Clock::today().year());
        QVERIFY(statement);
        const IncomeExpense::Totals t = IncomeExpense::computeTotals(db, *statement);
        QCOMPARE(t.incomeText, QStringLiteral("Überlauf"));
        QCOMPARE(t.differenceText, QStringLiteral("Überlauf"));
        // The VAT return of such shares fails rather than telling a refund of "Überlauf".
        // Seven shares of 143.697.478.991.596,64 each.
        for (int i = 0; i < 5; ++i)
            env.exec("INSERT INTO tbBuchungen SELECT NULL,DDatum,Betrag,KontoAusgang,KontoEingang,"
                     "Bemerkungen,BON_Nr,MWST_Satz,Buchen,Eingang,Ausgang,Misc1 FROM tbBuchungen "
                     "LIMIT 1");
        // The five copies of the first row plus the two original bookings give the seven bookings.
        // This UPDATE then sets every one of them to 19 % and 900.000.000.000.000,00, since
        // 900.000.000.000.000,00 × 19 / 119 gives the share named above.
        env.exec("UPDATE tbBuchungen SET MWST_Satz = '19', Betrag = '900000000000000,00'");
        const auto vat =
            VatReturn::periodStatements(QStringLiteral("Dieses Jahr"), Clock::today().year());
        QVERIFY(vat);
        QVERIFY(VatReturn::compute(db, *vat).failed);
    }

    // --- text the engine cannot store ------------------------------------------------------

    void nulTextRefusedClearly() {
        // A memo with an embedded U+0000 must be refused with exactly one "Fehler" dialog whose
        // text equals SqlQuote::refusal(memo). That text must name U+0000 and carry neither the
        // missing-file text nor the engine's own English wording, and no row may be inserted.
        // refusal() of a text without NUL is empty.
        TestEnv env;
        clsDatabase db;
        const QString memo = QStringLiteral("Miete") + QChar(u'\0') + QStringLiteral("Mai");
        QVERIFY(!db.command(QStringLiteral("INSERT INTO tbBuchungen(Bemerkungen) VALUES(") +
                            SqlQuote::sqlText(memo) + QLatin1Char(')')));
        QCOMPARE(env.dialogs().messages().size(), 1);
        const DialogCall& m = env.dialogs().last();
        QCOMPARE(m.title, "Fehler");
        QCOMPARE(m.text, SqlQuote::refusal(memo));
        QVERIFY(m.text.contains("U+0000"));
        QVERIFY(!m.text.contains("Pfad oder Datei"));
        QVERIFY(!m.text.contains("unrecognized"));
        QCOMPARE(env.scalar("SELECT COUNT(*) FROM tbBuchungen"), "0");
        QVERIFY(SqlQuote::refusal(QStringLiteral("Miete Mai")).isEmpty());
    }

    void nulInTransactionRollsBack() {
        // The refused NUL update inside the transaction makes CommitTransaction fail. The update
        // to Stand that succeeded before it is rolled back as well, so Stand is still 0,00.
        TestEnv env;
        clsDatabase db;
        QVERIFY(db.BeginTransaction());
        QVERIFY(db.command("UPDATE tbKonten SET Stand = '5,00' WHERE KontoNr = 1200"));
        QVERIFY(!db.command(QStringLiteral("UPDATE tbKonten SET Bezeichnung = ") +
                            SqlQuote::sqlText(QStringLiteral("a") + QChar(u'\0')) +
                            " WHERE KontoNr = 1200"));
        QVERIFY(!db.CommitTransaction());
        QCOMPARE(env.scalar("SELECT Stand FROM tbKonten WHERE KontoNr = 1200"), "0,00");
    }

    void inputsDropNul_data() {
        // The same check runs on a plain QLineEdit and on the editor of an editable combo box.
        QTest::addColumn<bool>("combo");
        QTest::newRow("line edit") << false;
        QTest::newRow("editable combo box") << true;
    }

    void inputsDropNul() {
        // Once InputGuard is installed on the application, it must drop U+0000 from both pasted
        // and typed text. Pasting " M", NUL, "ai" after "Miete" gives "Miete Mai", with the cursor
        // at 9, the end of those nine characters.
        QFETCH(bool, combo);
        InputGuard::install(*qApp);
        QWidget window;
        auto* edit = new QLineEdit(&window);
        auto* box = new QComboBox(&window);
        box->setEditable(true);
        box->move(0, 40);
        QLineEdit* field = combo ? box->lineEdit() : edit;
        window.show();
        // The window must be exposed before focus and key events reach the field.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field->setFocus();
        field->setText(QStringLiteral("Miete"));
        // Pasted ...
        QGuiApplication::clipboard()->setText(QStringLiteral(" M") + QChar(u'\0') +
                                              QStringLiteral("ai"));
        field->paste();
        QCOMPARE(field->text(), QStringLiteral("Miete Mai"));
        QCOMPARE(field->cursorPosition(), 9);
        // ... and typed (a key that produces the character, as Ctrl+@ can).
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_At, QString(QChar(u'\0')), Qt::NoModifier);
        QVERIFY(!field->text().contains(QChar(u'\0')));
        if (combo)
            QVERIFY(!box->currentText().contains(QChar(u'\0')));
    }

    // --- date functions and the translation ------------------------------------------------

    void datesOutOfRangeFail_data() {
        // A row with an empty result must fail; any other row must give that text. Year(2958465)
        // gives 9999 while 2958466 fails, so 2958465 is the last serial day allowed.
        // Month(-657434) gives 1 while -657435 fails, the start of year 100. '31.03.2026' has the
        // serial 46112, and CDate(46112.75) drops the fraction to 46112.
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("result"); // empty: the statement fails
        QTest::newRow("Year of int64 max") << "Year(9223372036854775807)"
                                           << "";
        QTest::newRow("Month of int64 min") << "Month(-9223372036854775808)"
                                            << "";
        QTest::newRow("CDate of 1e300") << "CDate(1e300)"
                                        << "";
        QTest::newRow("CDate of -1e300") << "CDate(-1e300)"
                                         << "";
        QTest::newRow("Year past 9999") << "Year(2958466)"
                                        << "";
        QTest::newRow("Year before 100") << "Year(-657435)"
                                         << "";
        QTest::newRow("last day 9999") << "Year(2958465)"
                                       << "9999";
        QTest::newRow("first day 100") << "Month(-657434)"
                                       << "1";
        QTest::newRow("serial of a text") << "CDbl(CDate('31.03.2026'))"
                                          << "46112";
        QTest::newRow("fraction of a day") << "CDate(46112.75)"
                                           << "46112";
    }

    void datesOutOfRangeFail() {
        // Each expression runs as "SELECT ... AS x". A failing one must leave exactly one dialog,
        // ending in the engine-style German message.
        QFETCH(QString, expression);
        QFETCH(QString, result);
        TestEnv env;
        clsDatabase db;
        auto rs = db.query(QStringLiteral("SELECT ") + expression + QStringLiteral(" AS x"));
        if (result.isEmpty()) {
            QVERIFY(!rs);
            QCOMPARE(env.dialogs().messages().size(), 1);
            QVERIFY2(env.dialogs().last().text.endsWith("Datentypen in Kriterienausdruck "
                                                        "unverträglich."),
                     qPrintable(env.dialogs().last().text));
        } else {
            QVERIFY(rs);
            QCOMPARE(rs->text(QStringLiteral("x")), result);
        }
    }

    void deepNestingRefused() {
        // 21000 nested Year( calls must be refused with exactly one dialog saying "zu tief
        // verschachtelt", and not with the missing-file text.
        TestEnv env;
        const int depth = 21000;
        const QString deep = QStringLiteral("SELECT ") + QStringLiteral("Year(").repeated(depth) +
                             QStringLiteral("1") + QStringLiteral(")").repeated(depth);
        clsDatabase db;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!db.query(deep));
        QCOMPARE(env.dialogs().messages().size(), 1);
        QVERIFY2(env.dialogs().last().text.contains("zu tief verschachtelt"),
                 qPrintable(env.dialogs().last().text));
        QVERIFY(!env.dialogs().last().text.contains("Pfad oder Datei"));
        // Twenty levels, far more than any statement of the program, run; a depth the
        // engine's own parser cannot take fails with a German text too.
        for (const auto& [depth, runs] : {std::pair{20, true}, std::pair{60, false}}) {
            // The dialogs are cleared in each round, so last() is the message of this round's
            // statement.
            env.dialogs().clear();
            const QString nested = QStringLiteral("SELECT ") +
                                   QStringLiteral("CLng(").repeated(depth) + QStringLiteral("1") +
                                   QStringLiteral(")").repeated(depth) + QStringLiteral(" AS x");
            auto rs = db.query(nested);
            QCOMPARE(bool(rs), runs);
            if (runs) {
                QCOMPARE(rs->text(QStringLiteral("x")), "1");
            } else {
                QVERIFY2(env.dialogs().last().text.endsWith("zu tief verschachtelt."),
                         qPrintable(env.dialogs().last().text));
            }
        }
    }

    void deepNestingOnSmallStack() {
        // A thread with a 128 KiB stack translates the deepest statement allowed and refuses
        // the deep one, without running out of stack.
        const QString deep = QStringLiteral("SELECT ") + QStringLiteral("Year(").repeated(21000) +
                             QStringLiteral("1") + QStringLiteral(")").repeated(21000);
        // Each "Year(CDate(" adds two levels, so n/2 pairs reach exactly n levels when n is even,
        // and one level less when n is odd.
        const int n = SqlTranslator::kMaxNesting;
        const QString deepest = QStringLiteral("SELECT ") +
                                QStringLiteral("Year(CDate(").repeated(n / 2) +
                                QStringLiteral("'1.1.2026'") + QStringLiteral("))").repeated(n / 2);
        // "unset" is not empty, so an empty refused value afterwards proves that translate ran and
        // refused the statement.
        QByteArray refused = "unset", translated;
        QThread* thread = QThread::create([&] {
            refused = SqlTranslator::translate(deep);
            translated = SqlTranslator::translate(deepest);
        });
        // The stack size must be set before start() to apply to the thread.
        thread->setStackSize(128 * 1024);
        thread->start();
        QVERIFY(thread->wait(60000));
        // wait() has returned, so the thread has finished and may be deleted before its results
        // are checked.
        delete thread;
        QVERIFY(refused.isEmpty());
        QVERIFY(translated.startsWith("SELECT "));
    }

    // --- the integrity check ---------------------------------------------------------------

    void checkFindings_data() {
        // finding is a text the check's report must contain; an empty finding means the file must
        // be found sound.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("finding"); // empty: sound
        QTest::newRow("sound") << "sound"
                               << "";
        QTest::newRow("damaged page") << "damaged"
                                      << "ist beschädigt";
        QTest::newRow("zero bytes") << "empty"
                                    << "keine Belvix-Datendatei (sie ist leer)";
        QTest::newRow("text file") << "text"
                                   << "keine Belvix-Datendatei";
        QTest::newRow("other database") << "other"
                                        << "keine Belvix-Datendatei (die Tabelle";
        QTest::newRow("missing") << "missing"
                                 << "nicht vorhanden";
    }

    void checkFindings() {
        // Each kind spoils the 600-booking file in its own way; "other" replaces it with a valid
        // SQLite file that holds only a table t. The check runs both without and with mayRecover,
        // and the hash proves neither run changed the file. For "missing", both hashes are of the
        // "<unreadable>" marker.
        QFETCH(QString, kind);
        QFETCH(QString, finding);
        TestEnv env;
        insertMany(env, 600);
        const QString path = env.dataFile();
        if (kind == "damaged") {
            damageLastPage(path);
        } else if (kind == "empty") {
            writeBytes(path, QByteArray());
        } else if (kind == "text") {
            writeBytes(path, QByteArray("ID;Datum\r\n").repeated(500));
        } else if (kind == "other") {
            QFile::remove(path);
            sqlite3* db = nullptr;
            sqlite3_open(path.toUtf8().constData(), &db);
            sqlite3_exec(db, "CREATE TABLE t(x)", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        } else if (kind == "missing") {
            QFile::remove(path);
        }
        const QByteArray before = hashOf(path);
        for (bool mayRecover : {false, true}) {
            const DataFileCheck::Result r = DataFileCheck::check(path, mayRecover);
            QCOMPARE(r.ok, finding.isEmpty());
            QVERIFY2(r.finding.contains(finding), qPrintable(r.finding));
        }
        QCOMPARE(hashOf(path), before);
    }

    void zeroByteFileIsNoDataFile() {
        // A zero-byte file opened through clsDatabase must be reported as no Belvix data file, not
        // used as an empty database.
        TestEnv env;
        writeBytes(env.dataFile(), QByteArray());
        clsDatabase db;
        QVERIFY(!db.query("SELECT * FROM tbKonten"));
        QVERIFY2(env.dialogs().last().text.endsWith("Die Datei ist keine Belvix-Datendatei."),
                 qPrintable(env.dialogs().last().text));
    }

    void damagedFileStopsStartWithNewestBackup() {
        // 600 bookings make the file large enough for damageLastPage's three-page check. The
        // starts on 9 and 10 December leave two dated backups. The start after the damage must
        // fail, name the newest backup RiDu-2026-12-10.lgr, and change neither the file nor the
        // number of backups.
        TestEnv env;
        insertMany(env, 600);
        // Two earlier starts made their backups; then a page is damaged.
        for (const QDate& d : {QDate(2026, 12, 9), QDate(2026, 12, 10)}) {
            Clock::setFixed(QDateTime(d, QTime(9, 0)));
            QVERIFY(StartupSafety::checkAndBackUp(env.dataFile()));
        }
        Clock::setFixed(TestEnv::defaultNow());
        damageLastPage(env.dataFile());
        const QByteArray before = hashOf(env.dataFile());
        QVERIFY(!StartupSafety::checkAndBackUp(env.dataFile()));
        QCOMPARE(env.dialogs().messages().size(), 1);
        const DialogCall& m = env.dialogs().last();
        QCOMPARE(m.title, "Fehler");
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        QVERIFY2(m.text.contains("ist beschädigt"), qPrintable(m.text));
        QVERIFY2(m.text.contains(QDir::toNativeSeparators(backupFolder() + "/RiDu-2026-12-10.lgr")),
                 qPrintable(m.text));
        // Nothing was written into the damaged file, and it was not copied into the backups.
        QCOMPARE(hashOf(env.dataFile()), before);
        QCOMPARE(AutoBackup::backups(backupFolder()).size(), 2);
        // The named backup is sound and holds the bookings.
        QVERIFY(DataFileCheck::check(backupFolder() + "/RiDu-2026-12-10.lgr", false).ok);
    }

    void startEndsOnAnEmptyDataFile() {
        // The settings point at an empty data file and skip the first start. startOrReport must
        // stop with one message, leave the file at zero bytes and make no backup.
        TestEnv env;
        writeBytes(env.dataFile(), QByteArray());
        SettingsStore::write("DB", "Pfad", env.dataFile());
        SettingsStore::write("Options", "FirstStart", "0");
        env.dialogs().clear();
        QVERIFY(!startOrReport(
            templateFolders(QFileInfo(QStringLiteral(BELVIX_TEMPLATE_PATH)).path())));
        QCOMPARE(env.dialogs().messages().size(), 1);
        QVERIFY2(env.dialogs().last().text.contains("keine Belvix-Datendatei (sie ist leer)"),
                 qPrintable(env.dialogs().last().text));
        QCOMPARE(QFileInfo(env.dataFile()).size(), 0); // not filled with a template or tables
        QVERIFY(AutoBackup::backups(backupFolder()).isEmpty());
    }

    // --- automatic backups -----------------------------------------------------------------

    void twentyOneDaysKeepTwenty() {
        // Two starts a day for 21 days, beginning on 21 November. kept[i] must be the backup of
        // day 20 - i, newest first: kept[0] is RiDu-2026-12-11.lgr, and the 21 November backup is
        // rotated out. Every kept name is a plain date, so a second start on the same day leaves
        // no "-2" copy.
        TestEnv env;
        insertMany(env, 3);
        const QString folder = backupFolder();
        // The year change's safety copy lies in the same folder and is never rotated.
        const QString safety = folder + QStringLiteral("/RiDu-vor-Jahreswechsel-2026.lgr");
        QVERIFY(QFile::copy(env.dataFile(), safety));
        const QDate first(2026, 11, 21);
        for (int day = 0; day < 21; ++day) {
            Clock::setFixed(QDateTime(first.addDays(day), QTime(8, 0)));
            QVERIFY(StartupSafety::checkAndBackUp(env.dataFile()));
            Clock::setFixed(QDateTime(first.addDays(day), QTime(17, 0)));
            QVERIFY(StartupSafety::checkAndBackUp(env.dataFile())); // a second start that day
        }
        const QStringList kept = AutoBackup::backups(folder);
        QCOMPARE(kept.size(), AutoBackup::kKept);
        for (int i = 0; i < kept.size(); ++i)
            QCOMPARE(QFileInfo(kept[i]).fileName(),
                     QStringLiteral("RiDu-%1.lgr")
                         .arg(first.addDays(20 - i).toString(QStringLiteral("yyyy-MM-dd"))));
        QVERIFY(QFileInfo::exists(safety));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), AutoBackup::kKept + 1);
        QVERIFY(DataFileCheck::check(kept.first(), false).ok);
        QVERIFY(env.dialogs().messages().isEmpty());
    }

    void failedBackupIsReportedButStartGoesOn() {
        // A plain file named Sicherungen blocks the backup folder. The start must still succeed
        // and show one "Sicherung" message saying the backup could not be made.
        TestEnv env;
        // Something else stands where the backup folder belongs.
        QDir(backupFolder()).removeRecursively();
        writeBytes(DataFolder() + QStringLiteral("/Sicherungen"), "kein Ordner");
        const bool started = StartupSafety::checkAndBackUp(env.dataFile());
        // The blocking file is removed before the checks, so a failing check does not leave it in
        // place for later tests.
        QFile::remove(DataFolder() + QStringLiteral("/Sicherungen"));
        QVERIFY(started);
        QCOMPARE(env.dialogs().messages().size(), 1);
        QCOMPARE(env.dialogs().last().title, "Sicherung");
        QVERIFY2(env.dialogs().last().text.contains("konnte nicht angelegt werden"),
                 qPrintable(env.dialogs().last().text));
    }

    void cliSicherungAndPruefen() {
        // With the date fixed to 13.12.2026, "sicherung" prints the new backup's path, and a
        // second run that day gets the "-2" name. The first backup must hold the five bookings.
        TestEnv env;
        insertMany(env, 5);
        const QStringList db{QStringLiteral("--db"), env.dataFile(), QStringLiteral("--heute"),
                             QStringLiteral("13.12.2026")};
        Run r = cli(db + QStringList{QStringLiteral("sicherung")});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QDir::toNativeSeparators(backupFolder() + "/RiDu-2026-12-13.lgr"));
        r = cli(db + QStringList{QStringLiteral("sicherung")});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QDir::toNativeSeparators(backupFolder() + "/RiDu-2026-12-13-2.lgr"));
        r = cli({QStringLiteral("--db"), backupFolder() + "/RiDu-2026-12-13.lgr",
                 QStringLiteral("sql"), QStringLiteral("SELECT COUNT(*) AS n FROM tbBuchungen")});
        // The sql command prints the column name and then each value, one per line.
        QCOMPARE(r.out, QStringLiteral("n\n5"));

        r = cli(db + QStringList{QStringLiteral("pruefen")});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains("in Ordnung"), qPrintable(r.out));

        // 600 more bookings make the file large enough for damageLastPage. After the damage,
        // "pruefen" exits with 1, and "sicherung" exits with 1 without touching the file or adding
        // a third backup.
        insertMany(env, 600);
        damageLastPage(env.dataFile());
        const QByteArray before = hashOf(env.dataFile());
        r = cli(db + QStringList{QStringLiteral("pruefen")});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("ist beschädigt"), qPrintable(r.err));
        r = cli(db + QStringList{QStringLiteral("sicherung")});
        QCOMPARE(r.status, 1);
        QCOMPARE(hashOf(env.dataFile()), before);
        QCOMPARE(AutoBackup::backups(backupFolder()).size(), 2);
    }
};

QTEST_MAIN(TstDataSafety)
#include "tst_datasafety.moc"
