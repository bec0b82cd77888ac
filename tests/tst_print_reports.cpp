// The four reports drawn on a recording surface: positions, texts, styles, colours, page
// breaks and failures, as the printer and the preview would get them.
#include "printing/PrintTarget.h"
#include "printing/PrinterSurface.h"
#include "printing/RecordingSurface.h"
#include "printing/ReportDispatch.h"
#include "printing/ReportFormat.h"
#include "support/BookingRow.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Lets QList<BookingRow> serve as a QFETCH column type in vatResults_data.
Q_DECLARE_METATYPE(BookingRow)

namespace {

// Read when needed: the web address is itself a static of another file.
QString footer() {
    // Every footer check goes through this call, so the expected footer always follows
    // ReportFormat::footer().
    return ReportFormat::footer();
}

// Hands out a paper or a preview recording, as the report asks.
struct RecordingTarget : PrintTarget {
    // Two separate recordings; asked keeps each request's preview flag in order, so a test can
    // check that a report asked once, for which kind, or not at all (empty list).
    RecordingSurface paper{RecordingSurface::Kind::Printer};
    RecordingSurface preview{RecordingSurface::Kind::Preview};
    QList<bool> asked;
    // The same surface is handed out on every call, so repeated requests of one kind add to one
    // recording.
    PrintSurface& surface(bool isPreview) override {
        asked << isPreview;
        return isPreview ? preview : paper;
    }
};

// "page x y text" of every non-empty text, the form most checks compare.
QStringList placed(const RecordingSurface& s) {
    // Skips empty texts; QString::arg prints whole coordinates without decimals, giving lines such
    // as "1 15 37 Verkauf".
    QStringList out;
    for (const RecordedText& t : s.texts())
        if (!t.text.isEmpty())
            out << QStringLiteral("%1 %2 %3 %4").arg(t.page).arg(t.x).arg(t.y).arg(t.text);
    return out;
}

// Returns the first text equal to the whole given string, or nullptr if none is.
const RecordedText* find(const RecordingSurface& s, const QString& text) {
    for (const RecordedText& t : s.texts())
        if (t.text == text)
            return &t;
    return nullptr;
}

// kind is read by letter: "E" sets only eingang, "A" only ausgang, "EA" both and "" neither; the
// rate is 19 unless given.
BookingRow booking(const QString& date, const QString& amount, const QString& kind,
                   const QString& rate = QStringLiteral("19")) {
    BookingRow b;
    b.date = date;
    b.amount = amount;
    b.rate = rate;
    b.eingang = kind.contains(QLatin1Char('E')) ? QStringLiteral("1") : QStringLiteral("0");
    b.ausgang = kind.contains(QLatin1Char('A')) ? QStringLiteral("1") : QStringLiteral("0");
    return b;
}

// A surface that refuses one text (by its beginning) or every new page.
class RefusingSurface : public RecordingSurface {
public:
    // An empty m_refused refuses nothing; "NewPage" refuses every page break; any other value
    // refuses each text that starts with it.
    RefusingSurface(Kind kind, QString refused) : RecordingSurface(kind), m_refused(refused) {}
    bool newPage() override {
        // fail() gives the report the reason "Papierstau", which surfaceFailures later finds in
        // the module's message on paper.
        return m_refused == "NewPage" ? fail("Papierstau") : RecordingSurface::newPage();
    }

protected:
    bool drawText(double x, double y, const TextStyle& style, const QString& text) override {
        if (!m_refused.isEmpty() && text.startsWith(m_refused))
            return fail("Papierstau");
        return RecordingSurface::drawText(x, y, style, text);
    }

private:
    QString m_refused;
};

struct RefusingTarget : PrintTarget {
    // The one surface is handed out whatever kind is asked for, so the kind passed to the
    // constructor decides paper or preview behaviour.
    RefusingSurface surface_;
    RefusingTarget(RecordingSurface::Kind kind, const QString& refused) : surface_(kind, refused) {}
    PrintSurface& surface(bool) override { return surface_; }
};

// One "title: text" line per message, in the order shown.
QStringList messageTexts(ScriptedDialogs& d) {
    QStringList out;
    for (const DialogCall& c : d.messages())
        out << c.title + QStringLiteral(": ") + c.text;
    return out;
}

} // namespace

class PrintReportsTest : public QObject {
    Q_OBJECT

private slots:
    // The cell form groups thousands with dots and always has two decimals, e.g. "1234,5" becomes
    // "1.234,50" after three spaces; the plain form drops trailing zeros, e.g. "-3,50" becomes
    // "-3,5", and keeps extra decimals, e.g. "15,9664". Text that is no number stays as text in
    // the cell.
    void amountForms_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("plain");
        QTest::newRow("grouped") << "1234,5" << QStringLiteral(" ").repeated(3) + "1.234,50"
                                 << "1234,5";
        QTest::newRow("negative") << "-1234,5" << QStringLiteral("  -1.234,50") << "-1234,5";
        QTest::newRow("four decimals") << "15,9664" << QStringLiteral("        15,97") << "15,9664";
        QTest::newRow("zero") << "0" << QStringLiteral("          0,00") << "0";
        QTest::newRow("half") << "-3,50" << QStringLiteral("        -3,50") << "-3,5";
        QTest::newRow("no number") << "abc" << QStringLiteral("            abc") << "";
    }
    void amountForms() {
        QFETCH(QString, stored);
        QFETCH(QString, cell);
        QFETCH(QString, plain);
        QCOMPARE(ReportFormat::amountCell(stored), cell);
        // The plain form is compared only when the stored text parses, so the "no number" row's
        // empty plain value is never checked.
        if (const auto m = Money::fromText(stored))
            QCOMPARE(ReportFormat::plainAmount(*m), plain);
    }

    // Only exact entry texts have a code: a different case or a trailing space yields an empty
    // code.
    void periodCodesCompareExactly() {
        QCOMPARE(ReportDispatch::periodCode(QStringLiteral("01.Quartal diesen Jahres")), "1");
        QCOMPARE(ReportDispatch::periodCode(QStringLiteral("Letzten Monat")), "6");
        QCOMPARE(ReportDispatch::periodCode(QStringLiteral("letzten Monat")), QString());
        QCOMPARE(ReportDispatch::periodCode(QStringLiteral("Dieses Jahr ")), QString());
    }

    // One income booking of 100,00 at 19 % and no expense in the first quarter.
    void vatPage() {
        // The tax is taken out of the gross amount: 100,00 × 19 / 119 = 15,9664, shown as 15,97 in
        // the first total but unrounded in the difference and in the sentence.
        TestEnv env;
        insertBooking(env, booking("01.02.2026", "100,00", "E"));
        insertBooking(env, booking("01.05.2026", "500,00", "A")); // second quarter
        RecordingTarget target;
        // The arguments are report code, period code and preview flag; "0" selects paper.
        QVERIFY(ReportDispatch::run("US", "1", "0", target));
        // The only expense lies outside the first quarter, hence the "no expenses" message and
        // 0,00 paid.
        QCOMPARE(messageTexts(env.dialogs()), QStringList{"Info: Keine Ausgaben gefunden."});
        // listing() gives one tab-separated line per text, style fields included, so this compares
        // the full formatting, not just positions.
        QCOMPARE(
            target.paper.listing(),
            (QStringList{
                "1\t15\t10\t10\tFU\t00000000\tUmsatzsteuer für das 1.Quartal -- Gedruckt am : "
                "11.12.2026",
                "1\t15\t25\t10\tU\t00000000\tEingenommene Umsatzsteuer :",
                "1\t15\t35\t10\t-\t00000000\tInsgesamt 15,97 Euro",
                "1\t80\t25\t10\tU\t00000000\tBezahlte Vorsteuer :",
                "1\t80\t35\t10\t-\t00000000\tInsgesamt 0,00 Euro",
                "1\t40\t50\t10\tU\t00000000\tDifferenzbetrag Umsatzsteuer/Vorsteuer :",
                "1\t40\t60\t10\t-\t00000000\tInsgesamt 15,9664 Euro",
                "1\t15\t80\t10\t-\t00000000\tSie müssen an das Finanzamt 15,9664 Euro abführen. "
                "Sie haben allerdings die Möglichkeit, dass Sie ",
                "1\t15\t88\t10\t-\t00000000\tirgendwelche Anschaffungen mit Rechnung tätigen. "
                "Dies kann sich im Einzelfall für Sie lohnen.",
                "1\t50\t265\t10\t-\t00000000\t" + footer()}));
        // endDoc ran on paper, and the surface was asked for exactly once, for paper.
        QVERIFY(target.paper.ended());
        QCOMPARE(target.asked, QList<bool>{false});
    }

    void vatResults_data() {
        QTest::addColumn<QList<BookingRow>>("bookings");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<QString>("sentence");
        const QStringList both{"Info: Keine Einnahmen gefunden.", "Info: Keine Ausgaben gefunden."};
        // Period code "5" is headed like the year; with no bookings at all both messages appear
        // and the difference is 0, which takes the refund sentence.
        QTest::newRow("nothing") << QList<BookingRow>{} << "5" << both
                                 << "Umsatzsteuer für das Jahr 2026"
                                 << "Insgesamt 0 Euro"
                                 << "Sie bekommen vom Finanzamt 0 Euro zurück erstattet.";
        // 110,00 at 10 % holds 10 and 125,00 at 25 % holds 25, so the difference is 10 − 25 = −15;
        // a negative difference is stated as a refund of its absolute value.
        QTest::newRow("refund") << QList<BookingRow>{booking("10.11.2026", "110,00", "E", "10"),
                                                     booking("11.11.2026", "125,00", "A", "25")}
                                << "4" << QStringList{} << "Umsatzsteuer für das 4.Quartal"
                                << "Insgesamt -15 Euro"
                                << "Sie bekommen vom Finanzamt 15 Euro zurück erstattet.";
        // A row at rate 0 adds nothing but still counts: no message for its section. A booking
        // with both flags counts on both sides; one not to be booked counts all the same.
        BookingRow unposted = booking("02.07.2026", "119,00", "A");
        unposted.buchen = "0";
        // The rate-0 income adds 0, the booking with both flags adds 238 × 19 / 119 = 38 to each
        // side, and the unposted expense adds 19, so 38 − (38 + 19) = −19.
        QTest::newRow("rate 0, both flags, unposted")
            << QList<BookingRow>{booking("01.07.2026", "50,00", "E", "0"),
                                 booking("03.07.2026", "238,00", "EA"), unposted}
            << "3" << QStringList{} << "Umsatzsteuer für das 3.Quartal"
            << "Insgesamt -19 Euro"
            << "Sie bekommen vom Finanzamt 19 Euro zurück erstattet.";
        // Last month (November on 11 December) is headed like the year.
        QTest::newRow("last month") << QList<BookingRow>{booking("30.11.2026", "119,00", "E"),
                                                         booking("01.12.2026", "119,00", "A")}
                                    << "6" << QStringList{"Info: Keine Ausgaben gefunden."}
                                    << "Umsatzsteuer für das Jahr 2026"
                                    << "Insgesamt 19 Euro"
                                    << "Sie müssen an das Finanzamt 19 Euro abführen. Sie haben "
                                       "allerdings die Möglichkeit, dass Sie ";
    }
    // Only three lines are checked per row: the title at 15/10, the difference at 40/60 and the
    // sentence at 15/80.
    void vatResults() {
        QFETCH(QList<BookingRow>, bookings);
        QFETCH(QString, period);
        QFETCH(QStringList, messages);
        QFETCH(QString, title);
        QFETCH(QString, difference);
        QFETCH(QString, sentence);
        TestEnv env;
        for (const BookingRow& b : bookings)
            insertBooking(env, b);
        RecordingTarget target;
        QVERIFY(ReportDispatch::run("US", period, "0", target));
        QCOMPARE(messageTexts(env.dialogs()), messages);
        const QStringList texts = placed(target.paper);
        QCOMPARE(texts.first(), "1 15 10 " + title + " -- Gedruckt am : 11.12.2026");
        QVERIFY2(texts.contains("1 40 60 " + difference), qPrintable(texts.join('\n')));
        QVERIFY2(texts.contains("1 15 80 " + sentence), qPrintable(texts.join('\n')));
    }

    void vatPreviewSkipsEndDoc() {
        TestEnv env;
        RecordingTarget target;
        // An empty store makes the VAT report show two messages, registered here before the run.
        env.dialogs().expectMessage();
        env.dialogs().expectMessage();
        QVERIFY(ReportDispatch::run("US", "5", "1", target));
        QCOMPARE(target.asked, QList<bool>{true});
        QVERIFY(find(target.preview, footer()));
        // An unknown period still opens the preview, and draws nothing.
        RecordingTarget other;
        // The VAT report asks for its surface before it looks at the period, so an empty code
        // still records a preview request, unlike the other reports (see accountsRedBalance and
        // unknownCodesRunNothing).
        QVERIFY(!ReportDispatch::run("US", "", "1", other));
        QCOMPARE(other.asked, QList<bool>{true});
        QVERIFY(other.preview.texts().isEmpty());
    }

    // A row is listed only with at least one flag; the third booking has neither, so the totals
    // are 1234,50 − 50,00 = 1184,50.
    void incomeExpenseRowsAndTotals() {
        TestEnv env;
        BookingRow income = booking("01.04.2026", "1234,5", "E");
        income.memo = "Verkauf";
        income.kontoEingang = "8400";
        income.kontoAusgang = "1200";
        insertBooking(env, income);
        insertBooking(env, booking("02.04.2026", "50,00", "A", "7"));
        insertBooking(env, booking("03.04.2026", "99,00", "")); // neither: not listed
        RecordingTarget target;
        QVERIFY(ReportDispatch::run("EA", "2", "0", target));
        // Rows step down by 7 from y 37; the totals line is 10 below the last row (44 → 54) and
        // the footer 10 below that (64). The second row's memo and accounts come from BookingRow
        // itself, since booking() sets none of them.
        QCOMPARE(placed(target.paper),
                 (QStringList{"1 15 15 E/A vom 2.Quartal 2026 -- Gedruckt am : 11.12.2026",
                              "1 15 25 Datum: ",
                              "1 35 25 Bemerkungen: ",
                              "1 115 25 Betrag: ",
                              "1 135 25 E-Konto: ",
                              "1 155 25 A-Konto: ",
                              "1 175 25 MwSt: ",
                              "1 190 25 E/A: ",
                              "1 15 37 01.04.2026",
                              "1 35 37 Verkauf",
                              "1 115 37    1.234,50",
                              "1 135 37 8400",
                              "1 155 37 1200",
                              "1 175 37 19",
                              "1 190 37 E",
                              "1 15 44 02.04.2026",
                              "1 35 44 x",
                              "1 115 44         50,00",
                              "1 135 44 8400",
                              "1 155 44 1200",
                              "1 175 44 7",
                              "1 190 44 A",
                              "1 15 54 Einnahmen: 1234,50   Ausgaben: 50,00   Differenz: 1184,50",
                              "1 50 64 " + footer()}));
        const RecordedText* title = find(target.paper, "Datum: ");
        // Column headings are underlined, not bold, size 10, while the title line is size 12; the
        // income mark and the expense mark differ in colour.
        QVERIFY(title->style.underline && !title->style.bold && title->style.size == 10);
        QCOMPARE(target.paper.texts().at(1).style.size, 12.0); // the title line
        QCOMPARE(find(target.paper, "E")->style.colour, 0x00000000u);
        QCOMPARE(find(target.paper, "A")->style.colour, 0x000000FFu);
        QCOMPARE(find(target.paper, "02.04.2026")->style.colour, 0x00000000u);
        QVERIFY(!find(target.paper, "02.04.2026")->style.underline);
        QVERIFY(target.paper.ended());
    }

    // A negative difference keeps its sign: 20,00 − 50,00 = −30,00; code "5" gives the "von" year
    // title.
    void incomeExpenseNegativeDifference() {
        TestEnv env;
        insertBooking(env, booking("01.04.2026", "20,00", "E"));
        insertBooking(env, booking("02.04.2026", "50,00", "A"));
        RecordingTarget target;
        QVERIFY(ReportDispatch::run("EA", "5", "0", target));
        QVERIFY(find(target.paper, "Einnahmen: 20,00   Ausgaben: 50,00   Differenz: -30,00"));
        QVERIFY(find(target.paper, "E/A von 2026 -- Gedruckt am : 11.12.2026"));
    }

    // 33 rows fill a page; the 34th starts the next one under a repeated heading.
    void pageBreaks_data() {
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("lastRowPage");
        QTest::addColumn<int>("lastRowY");
        QTest::addColumn<int>("footerY");
        for (const char* r : {"EA", "AB", "AK"}) {
            const int totals = QByteArray(r) == "EA" ? 10 : 0;
            QTest::addRow("%s no rows", r) << r << 0 << 1 << 0 << 0 << 40 + totals;
            // Row n lies at 37 + 7 × (n − 1), so the 33rd sits at 261 and the footer moves to a
            // second page, at 40 as if after an empty list.
            QTest::addRow("%s 33 rows", r) << r << 33 << 2 << 1 << 261 << 40 + totals;
            QTest::addRow("%s 34 rows", r) << r << 34 << 2 << 2 << 37 << 47 + totals;
            // 70 rows split 33 + 33 + 4; the 4th row of page 3 lies at 37 + 3 × 7 = 58, with the
            // footer 10 below.
            QTest::addRow("%s 70 rows", r) << r << 70 << 3 << 3 << 58 << 68 + totals;
        }
    }
    void pageBreaks() {
        QFETCH(QString, report);
        QFETCH(int, rows);
        QFETCH(int, pages);
        QFETCH(int, lastRowPage);
        QFETCH(int, lastRowY);
        QFETCH(int, footerY);
        TestEnv env;
        // Removes the accounts the environment starts with, so the accounts report lists only the
        // rows inserted here.
        env.exec("DELETE FROM tbKonten");
        for (int i = 1; i <= rows; ++i) {
            const QString memo = QStringLiteral("Zeile %1").arg(i);
            if (report == "AK") {
                env.exec(QStringLiteral("INSERT INTO tbKonten VALUES (%1, '%2', '0,00', '0,00')")
                             .arg(1000 + i)
                             .arg(memo));
            } else {
                BookingRow b = booking("05.05.2026", "10,00", "E");
                b.memo = memo;
                insertBooking(env, b);
            }
        }
        RecordingTarget target;
        QVERIFY(ReportDispatch::run(report, "5", "0", target));
        QCOMPARE(target.paper.pageCount(), pages);
        QVERIFY(target.paper.ended());
        const QString column = report == "AK" ? "KontoNr: " : "Datum: ";
        // Every page, including one holding only the footer, repeats the column heading exactly
        // once at 15/25.
        for (int page = 1; page <= pages; ++page) {
            int titles = 0;
            for (const RecordedText& t : target.paper.texts())
                if (t.page == page && t.text == column && t.x == 15 && t.y == 25)
                    ++titles;
            QCOMPARE(titles, 1);
        }
        if (rows > 0) {
            const RecordedText* last = find(target.paper, QStringLiteral("Zeile %1").arg(rows));
            QVERIFY(last);
            QCOMPARE(last->page, lastRowPage);
            QCOMPARE(last->y, double(lastRowY));
        }
        const RecordedText* end = find(target.paper, footer());
        QVERIFY(end);
        QCOMPARE(end->page, pages);
        QCOMPARE(end->x, 50.0);
        QCOMPARE(end->y, double(footerY));
    }

    // On screen there is no page break: 40 rows run down one page.
    void previewHasOnePage() {
        TestEnv env;
        for (int i = 1; i <= 40; ++i) {
            BookingRow b = booking("05.05.2026", "10,00", "A");
            b.memo = QStringLiteral("Zeile %1").arg(i);
            insertBooking(env, b);
        }
        RecordingTarget target;
        QVERIFY(ReportDispatch::run("AB", "2", "1", target));
        QCOMPARE(target.asked, QList<bool>{true});
        QCOMPARE(target.preview.pageCount(), 1);
        // In preview rows never break: the 40th lies at 37 + 39 × 7 = 310 on the one page, with a
        // single heading and the footer 10 below.
        QCOMPARE(find(target.preview, "Zeile 40")->y, 37.0 + 39 * 7);
        int headings = 0;
        for (const RecordedText& t : target.preview.texts())
            headings += t.text == "Datum: " ? 1 : 0;
        QCOMPARE(headings, 1);
        QCOMPARE(find(target.preview, footer())->y, 37.0 + 39 * 7 + 10);
    }

    // This report lists a booking even with no flags and posting off, showing no mark; a booking
    // with both flags shows only the income mark.
    void allBookingsTitlesAndMarks() {
        TestEnv env;
        BookingRow neither = booking("01.08.2026", "1,00", "");
        neither.memo = "weder";
        neither.buchen = "0";
        BookingRow both = booking("02.08.2026", "2,00", "EA");
        both.memo = "beide";
        insertBooking(env, neither);
        insertBooking(env, both);
        insertBooking(env, booking("03.11.2026", "3,00", "A"));
        RecordingTarget target;
        QVERIFY(ReportDispatch::run("AB", "3", "0", target));
        const QStringList texts = placed(target.paper);
        QCOMPARE(texts.first(), "1 15 15 3. Quartal von 2026 -- Gedruckt am : 11.12.2026");
        QVERIFY(texts.contains("1 35 37 weder"));
        QVERIFY(!texts.contains("1 190 37 E") && !texts.contains("1 190 37 A"));
        QVERIFY(texts.contains("1 190 44 E"));
        QVERIFY(!texts.contains("1 190 51 A")); // November is not in the third quarter

        // Each period code has its own title wording, checked on an otherwise identical run.
        const struct {
            const char* code;
            const char* title;
        } titles[] = {{"1", "1. Quartal von: 2026"},
                      {"5", "Alle Buchungen von: 2026"},
                      {"6", "Alle Buchungen des letzten Monats von: 2026"}};
        for (const auto& t : titles) {
            RecordingTarget run;
            QVERIFY(ReportDispatch::run("AB", t.code, "0", run));
            QCOMPARE(placed(run.paper).first(),
                     QStringLiteral("1 15 15 %1 -- Gedruckt am : 11.12.2026").arg(t.title));
        }
        // Code "6" covers only the month before the fixed clock's, so the third-quarter rows are
        // absent and the later row is listed.
        RecordingTarget lastMonth;
        QVERIFY(ReportDispatch::run("AB", "6", "0", lastMonth));
        QVERIFY(find(lastMonth.paper, "03.11.2026"));
        QVERIFY(!find(lastMonth.paper, "weder"));
    }

    // Accounts come out ordered by number, 1000 before 1200, whatever the insertion order; the
    // negative balance alone has a different colour, and codes "1" and "6" give the same page.
    void accountsRedBalance() {
        TestEnv env;
        env.exec("DELETE FROM tbKonten");
        env.exec("INSERT INTO tbKonten VALUES (1200, 'Bank', '1000,00', '-12,50'), "
                 "(1000, 'Kasse', '0,00', '0,00')");
        for (const char* period : {"1", "6"}) {
            RecordingTarget target;
            QVERIFY(ReportDispatch::run("AK", period, "0", target));
            QCOMPARE(
                placed(target.paper),
                (QStringList{"1 15 15 Alle Buchungskonten von: 2026 -- Gedruckt am : "
                             "11.12.2026",
                             "1 15 25 KontoNr: ", "1 35 25 Bezeichnung: ",
                             "1 115 25 Anfangsbestand: ", "1 155 25 Stand: ", "1 15 37 1000",
                             "1 35 37 Kasse", "1 115 37           0,00", "1 155 37           0,00",
                             "1 15 44 1200", "1 35 44 Bank", "1 115 44    1.000,00",
                             "1 155 44       -12,50", "1 50 54 " + footer()}));
            // Here the title line is size 10, unlike the 12 of the income/expense report.
            QCOMPARE(target.paper.texts().at(1).style.size, 10.0);
            QCOMPARE(find(target.paper, "      -12,50")->style.colour, 0x000000FFu);
            QCOMPARE(find(target.paper, QString(10, QLatin1Char(' ')) + "0,00")->style.colour,
                     0x00000000u);
            QCOMPARE(find(target.paper, footer())->style.colour, 0x00000000u);
        }
        RecordingTarget none;
        // An empty period stops this report before any surface is asked for.
        QVERIFY(!ReportDispatch::run("AK", "", "0", none));
        QVERIFY(none.asked.isEmpty());
    }

    // On 15 January the month before is month 0 of this year: nothing from December.
    void lastMonthInJanuary() {
        // The time given to TestEnv fixes the clock for this test.
        TestEnv env(QDateTime(QDate(2026, 1, 15), QTime(9, 0)));
        insertBooking(env, booking("15.12.2025", "119,00", "E"));
        insertBooking(env, booking("10.01.2026", "119,00", "A"));
        RecordingTarget ea;
        QVERIFY(ReportDispatch::run("EA", "6", "0", ea));
        // mid(8) skips the title and the seven column headings; with no rows the totals sit at 40
        // and the footer at 50.
        QCOMPARE(placed(ea.paper).mid(8),
                 (QStringList{"1 15 40 Einnahmen: 0,00   Ausgaben: 0,00   Differenz: 0,00",
                              "1 50 50 " + footer()}));
        RecordingTarget us;
        QVERIFY(ReportDispatch::run("US", "6", "0", us));
        QCOMPARE(messageTexts(env.dialogs()), (QStringList{"Info: Keine Einnahmen gefunden.",
                                                           "Info: Keine Ausgaben gefunden."}));
        QVERIFY(find(us.paper, "Sie bekommen vom Finanzamt 0 Euro zurück erstattet."));
    }

    // An unknown period code or report code returns false without asking for any surface.
    void unknownCodesRunNothing() {
        TestEnv env;
        for (const char* report : {"EA", "AB", "AK"}) {
            RecordingTarget target;
            QVERIFY(!ReportDispatch::run(report, "7", "0", target));
            QVERIFY(target.asked.isEmpty());
        }
        RecordingTarget target;
        QVERIFY(!ReportDispatch::run("", "", "0", target));
        QVERIFY(!ReportDispatch::run("XY", "1", "0", target));
        QVERIFY(target.asked.isEmpty());
    }

    // A failed query: the data store reports it, the list report adds its own message on
    // paper, ends nothing and returns false. In the preview it says nothing more.
    void failedQuery() {
        TestEnv env;
        env.exec("DROP TABLE tbBuchungen");
        RecordingTarget target;
        QVERIFY(!ReportDispatch::run("EA", "1", "0", target));
        QVERIFY(!target.paper.ended());
        const QList<DialogCall> messages = env.dialogs().messages();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.last().title, "Error");
        QCOMPARE(messages.last().icon, MsgIcon::Exclamation);
        QVERIFY(messages.last().text.startsWith("Fehler im Modul clsPrintEA. "));

        env.dialogs().clear();
        RecordingTarget preview;
        // In preview the list report adds no message of its own to the data store's.
        QVERIFY(!ReportDispatch::run("AB", "1", "1", preview));
        QCOMPARE(env.dialogs().messages().size(), 1); // the data store's only

        env.dialogs().clear();
        RecordingTarget vat;
        // The VAT report fails with the data store's message alone, neither ends the document nor
        // draws a footer.
        QVERIFY(!ReportDispatch::run("US", "1", "0", vat));
        QCOMPARE(env.dialogs().messages().size(), 1);
        QVERIFY(!vat.paper.ended());
        QVERIFY(!find(vat.paper, footer()));
        env.dialogs().clear();
    }

    // The VAT report whose expense rows cannot be read ends without a footer and unfinished.
    void vatStopsOnUnreadableExpense() {
        // The income amount parses, but the expense amount does not; the report stops with a
        // single "Fehler aufgetreten: " message.
        TestEnv env;
        insertBooking(env, booking("01.02.2026", "119,00", "E"));
        insertBooking(env, booking("02.02.2026", "zwölf", "A"));
        RecordingTarget target;
        QVERIFY(!ReportDispatch::run("US", "1", "0", target));
        QVERIFY(!target.paper.ended());
        QVERIFY(!find(target.paper, footer()));
        QCOMPARE(env.dialogs().messages().size(), 1);
        QVERIFY(env.dialogs().messages().first().text.startsWith("Fehler aufgetreten: "));
    }

    // A heading that cannot be printed is reported and the list goes on (also in the
    // preview); any later failure ends the report, with a message on paper only.
    void surfaceFailures_data() {
        // A refused heading is reported and the run still returns true; on paper the document is
        // ended, in preview it never is. A refused row or page break returns false, with the
        // module's message on paper only.
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("ended");
        const QString heading = "Fehler beim Drucken der Überschrift.";
        QTest::newRow("heading on paper")
            << false << "Alle Buchungen von" << true << QStringList{heading} << true;
        QTest::newRow("heading in preview")
            << true << "Alle Buchungen von" << true << QStringList{heading} << false;
        QTest::newRow("row on paper")
            << false << "Zeile 2" << false << QStringList{"Fehler im Modul clsPrintAB. Papierstau"}
            << false;
        QTest::newRow("row in preview") << true << "Zeile 2" << false << QStringList{} << false;
        // 40 rows need a second page, so refusing every new page fails at the 34th row.
        QTest::newRow("new page") << false << "NewPage" << false
                                  << QStringList{"Fehler im Modul clsPrintAB. Papierstau"} << false;
    }
    void surfaceFailures() {
        QFETCH(bool, preview);
        QFETCH(QString, refused);
        QFETCH(bool, result);
        QFETCH(QStringList, messages);
        QFETCH(bool, ended);
        TestEnv env;
        for (int i = 1; i <= 40; ++i) {
            BookingRow b = booking("05.05.2026", "10,00", "E");
            b.memo = QStringLiteral("Zeile %1").arg(i);
            insertBooking(env, b);
        }
        RefusingTarget target(
            preview ? RecordingSurface::Kind::Preview : RecordingSurface::Kind::Printer, refused);
        // The preview flag passed matches the surface kind, so the report's paper and preview
        // handling agree with the surface.
        QCOMPARE(ReportDispatch::run("AB", "5", preview ? "1" : "0", target), result);
        QStringList texts;
        for (const DialogCall& c : env.dialogs().messages()) {
            QCOMPARE(c.title, "Error");
            texts << c.text;
        }
        QCOMPARE(texts, messages);
        QCOMPARE(target.surface_.ended(), ended);
        // A footer is drawn exactly when the run succeeded.
        QCOMPARE(find(target.surface_, footer()) != nullptr, result);
    }

    // The printer gets the pages only when the document is ended; an unfinished one is never
    // handed on.
    void printerGetsFinishedDocumentsOnly() {
        QTemporaryDir dir;
        const QString finished = dir.filePath("fertig.pdf");
        const QString unfinished = dir.filePath("halb.pdf");
        {
            // Two page breaks in a row make three pages, the empty middle one included, and
            // nothing is written before endDoc().
            PrinterSurface printer(finished);
            printer.setCurrentPosition(15, 15);
            QVERIFY(printer.print("Seite 1"));
            QVERIFY(printer.newPage());
            QVERIFY(printer.newPage());
            QVERIFY(printer.print("Seite 3"));
            QVERIFY(!QFile::exists(finished));
            QVERIFY(printer.endDoc());
        }
        QFile f(finished);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page(?!s)")),
                 3);
        {
            // Destroyed without endDoc(), so no file is ever written for this document.
            PrinterSurface printer(unfinished);
            QVERIFY(printer.print("Seite 1"));
            QVERIFY(printer.newPage());
        }
        QVERIFY(!QFile::exists(unfinished));
    }

    void unreadableBalanceFailsAccounts() {
        TestEnv env;
        // An unreadable balance on one account fails the whole report, and the message quotes the
        // stored value.
        env.exec("UPDATE tbKonten SET Stand = 'viel' WHERE KontoNr = 1200");
        RecordingTarget target;
        QVERIFY(!ReportDispatch::run("AK", "1", "0", target));
        QVERIFY(!target.paper.ended());
        QCOMPARE(env.dialogs().messages().size(), 1);
        QCOMPARE(env.dialogs().messages().first().text,
                 "Fehler im Modul clsPrintAK. Der Stand \"viel\" ist keine Zahl.");
    }
};

QTEST_MAIN(PrintReportsTest)
#include "tst_print_reports.moc"
