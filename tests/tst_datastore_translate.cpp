// The rewrite of statement texts for SQLite, checked on the text it produces. What the
// rewritten statements do on a data file is checked in tst_datastore.
#include "core/sql/SqlFunctions.h"
#include "core/sql/SqlTranslator.h"

#include "core/GermanFormat.h"

#include <QTest>

// Checks SqlTranslator's rewrite of statement texts and the fast reader of German date texts, each
// driven by rows of data. rewrite_data gives each input statement with the exact text expected
// back. rewrite runs every row through both translate and translateCached, so the cached path must
// give exactly the same output as the direct one. dateTexts_data lists well-formed and malformed
// date texts. dateTexts requires SqlFunctions::serialFromGermanText to accept exactly the texts
// GermanFormat::parseDate accepts, with a serial day that converts back to the same date.
class DatastoreTranslateTest : public QObject {
    Q_OBJECT
private slots:
    // The whole output string is compared, so spacing is part of what is checked, such as the
    // double space left where an INTO clause is taken out.
    void rewrite_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("expected");

        QTest::newRow("brackets become quoted names")
            << "UPDATE tbKonten SET [Bezeichnung] = 'x' WHERE [KontoNr] = 1"
            << "UPDATE tbKonten SET \"Bezeichnung\" = 'x' WHERE \"KontoNr\" = 1";
        // A quoted digit literal compared with a month or year call loses its quotes, and a CDate
        // that is the whole argument of Month is dropped, so the call takes the column itself.
        QTest::newRow("month of cdate against quoted digits: numbers, one call")
            << "SELECT * FROM t WHERE month(cdate([DDatum])) > '9' AND month(cdate([DDatum]))<='12'"
            << "SELECT * FROM t WHERE month(\"DDatum\") > 9 AND month(\"DDatum\")<=12";
        QTest::newRow("year against quoted digits")
            << "SELECT * FROM t WHERE Year([DDatum]) = '2026'"
            << "SELECT * FROM t WHERE Year(\"DDatum\") = 2026";
        QTest::newRow("year against a number") << "SELECT * FROM t WHERE Year([DDatum]) = 2026"
                                               << "SELECT * FROM t WHERE Year(\"DDatum\") = 2026";
        // When the other side is not a bare digit literal, the call itself is wrapped in CAST AS
        // INTEGER instead; the second Month(x) shows that each call in the statement is handled on
        // its own.
        QTest::newRow("month against other text gets numeric affinity")
            << "SELECT * FROM t WHERE Month([DDatum]) <> ' 9' OR Month(x) = y"
            << "SELECT * FROM t WHERE CAST(Month(\"DDatum\") AS INTEGER) <> ' 9' OR "
               "CAST(Month(x) AS INTEGER) = y";
        QTest::newRow("literal first gets numeric affinity")
            << "SELECT * FROM t WHERE '9' < Month(x)"
            << "SELECT * FROM t WHERE '9' < CAST(Month(x) AS INTEGER)";
        // CDbl(CDate(...)) becomes the serial-day function; inside a comparison with numbers it
        // stays bare and the quoted digits are unquoted, while in the next row, outside any
        // comparison, it is cast to NUMERIC.
        QTest::newRow("cdbl of cdate against numbers")
            << "SELECT * FROM t WHERE CDbl(CDate([DDatum])) <= 46112 AND CDbl(CDate(x)) >= '46023'"
            << "SELECT * FROM t WHERE belvix_serialday(\"DDatum\") <= 46112 AND "
               "belvix_serialday(x) >= 46023";
        QTest::newRow("cdbl of cdate is the serial day")
            << "SELECT * FROM t ORDER BY CDbl(CDate([DDatum])), [ID]"
            << "SELECT * FROM t ORDER BY CAST(belvix_serialday(\"DDatum\") AS NUMERIC), \"ID\"";
        // Here CLng is the outermost call and is compared with a number, so nothing is wrapped;
        // only the inner CDate is dropped.
        QTest::newRow("inner calls are not wrapped")
            << "SELECT * FROM t WHERE CLng(Month(CDate([DDatum]))) = 5"
            << "SELECT * FROM t WHERE CLng(Month(\"DDatum\")) = 5";
        // Call names match in any case and with spaces before the parenthesis; the dropped CDate
        // takes its own spacing with it, which leaves MONTH( x ).
        QTest::newRow("spaces inside calls") << "SELECT * FROM t WHERE MONTH ( CDATE ( x ) ) = 5"
                                             << "SELECT * FROM t WHERE MONTH( x ) = 5";
        // CDate is dropped only when it is the whole argument; with + 1 it stays, and because the
        // call is a result column it gets an alias.
        QTest::newRow("cdate with more than one argument expression stays")
            << "SELECT Month(CDate(a) + 1) FROM t"
            << "SELECT CAST(Month(CDate(a) + 1) AS INTEGER) AS \"Month(CDate(a) + 1)\" FROM t";
        // Result columns whose name would change after the rewrite get an AS alias holding their
        // original text; [ID] and t.[x] get none, columns already aliased with or without AS keep
        // their alias, and untouched Instr gets none.
        QTest::newRow("result columns keep the names they are written with")
            << "SELECT DISTINCT CDbl(CDate('31.12.2025')), [ID], t.[x], Month([d]) > '9', "
               "Year([d]) AS Jahr, Year([d]) \"J\", Instr(1,a,'b'), ([a]) FROM t WHERE Year([d]) = "
               "1"
            << "SELECT DISTINCT CAST(belvix_serialday('31.12.2025') AS NUMERIC) AS "
               "\"CDbl(CDate('31.12.2025'))\", \"ID\", t.\"x\", Month(\"d\") > 9 AS "
               "\"Month([d]) > '9'\", CAST(Year(\"d\") AS INTEGER) AS Jahr, CAST(Year(\"d\") AS "
               "INTEGER) \"J\", Instr(1,a,'b'), (\"a\") AS \"([a])\" FROM t WHERE Year(\"d\") = 1";
        // Double quotes from the original text are doubled inside the alias; a SELECT without FROM
        // still counts as a result list, and the trailing semicolon is kept.
        QTest::newRow("column names with quotes, select without from, select into")
            << "SELECT Year(\"a\"), CLng('5') ;"
            << "SELECT CAST(Year(\"a\") AS INTEGER) AS \"Year(\"\"a\"\")\", CAST(CLng('5') AS "
               "INTEGER) AS \"CLng('5')\" ;";
        // SELECT ... INTO becomes CREATE TABLE ... AS SELECT with the INTO clause removed, and the
        // column aliasing still applies.
        QTest::newRow("into with an expression column")
            << "SELECT CDbl(CDate(x)) INTO t2 FROM t"
            << "CREATE TABLE t2 AS SELECT CAST(belvix_serialday(x) AS NUMERIC) AS "
               "\"CDbl(CDate(x))\"  FROM t";
        // LIKE and NOT LIKE become = and <> even when the pattern contains %, so patterns are
        // compared literally.
        QTest::newRow("like with quoted pattern is equality")
            << "DELETE FROM tbKonten WHERE [Bezeichnung] = 'a' AND [KontoNr] LIKE '4711'"
            << "DELETE FROM tbKonten WHERE \"Bezeichnung\" = 'a' AND \"KontoNr\" = '4711'";
        QTest::newRow("not like") << "SELECT * FROM t WHERE a NOT LIKE 'x%'"
                                  << "SELECT * FROM t WHERE a <> 'x%'";
        QTest::newRow("like keyword case") << "SELECT * FROM t WHERE a like 'x'"
                                           << "SELECT * FROM t WHERE a = 'x'";
        // Nothing inside single quotes is rewritten: doubled quotes, brackets, calls and comment
        // markers all pass through.
        QTest::newRow("quoted texts are untouched")
            << "INSERT INTO t (a) VALUES('x LIKE ''y'' [DDatum] month(cdate(z)) -- /*')"
            << "INSERT INTO t (a) VALUES('x LIKE ''y'' [DDatum] month(cdate(z)) -- /*')";
        QTest::newRow("select into")
            << "SELECT * INTO tbBuchungen2025 FROM tbBuchungen"
            << "CREATE TABLE tbBuchungen2025 AS SELECT *  FROM tbBuchungen";
        QTest::newRow("select into lower case, bracketed")
            << "select * into [tbKonten2025] from tbKonten"
            << "CREATE TABLE \"tbKonten2025\" AS select *  from tbKonten";
        // INTO after INSERT, or inside a quoted text in the next row, is not a SELECT INTO.
        QTest::newRow("insert into is no select into")
            << "INSERT INTO tbMWST (MWST, Standard) VALUES('19','0')"
            << "INSERT INTO tbMWST (MWST, Standard) VALUES('19','0')";
        QTest::newRow("into inside a quoted text") << "SELECT 'a INTO b' FROM t"
                                                   << "SELECT 'a INTO b' FROM t";
        QTest::newRow("instr and date unchanged")
            << "SELECT * FROM t WHERE Instr(1,Bemerkungen,'Öl') <> 0 AND x < Date()"
            << "SELECT * FROM t WHERE Instr(1,Bemerkungen,'Öl') <> 0 AND x < Date()";
        // Call names only match as whole words, so Yearly and Month_ stay as they are.
        QTest::newRow("column names with year in them are no calls")
            << "SELECT Yearly, Month_ FROM t"
            << "SELECT Yearly, Month_ FROM t";
        // An unterminated quote is passed through unchanged, so that the SQL engine reports the
        // error.
        QTest::newRow("unterminated quote left for the engine to refuse") << "SELECT 'abc FROM t"
                                                                          << "SELECT 'abc FROM t";
    }
    // Both entry points return UTF-8 bytes; each must produce the expected text.
    void rewrite() {
        QFETCH(QString, statement);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromUtf8(SqlTranslator::translate(statement)), expected);
        QCOMPARE(QString::fromUtf8(SqlTranslator::translateCached(statement)), expected);
    }

    // The fast date reader must agree with the general one on every form.
    void dateTexts_data() {
        QTest::addColumn<QString>("text");
        // The rows cover impossible days and months, year zero, two-digit years, surrounding
        // spaces, extra zeros, missing parts and stray characters; the test does not fix which of
        // them are valid, only that both readers agree.
        for (const char* t :
             {"31.12.2026", "1.1.2026",   "01.01.2026", "3.2.26",    "3.2.99",   "29.02.2024",
              "29.02.2026", "31.04.2026", "00.01.2026", "1.13.2026", "1.1.0000", "1.1.202",
              "1.1.5",      " 1.1.2026 ", "001.1.2026", "1..2026",   "1.1.",     "abc",
              "",           "1.1.2026x",  "+1.1.2026",  "31.12.9999"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void dateTexts() {
        QFETCH(QString, text);
        const auto general = GermanFormat::parseDate(text);
        // The fast reader takes the UTF-8 bytes while the general one takes the QString, so the
        // conversion is part of the path under test.
        const auto fast = SqlFunctions::serialFromGermanText(text.toUtf8());
        QCOMPARE(fast.has_value(), general.has_value());
        if (general) {
            // For an accepted text, the fast serial must equal the general date's serial day, and
            // civilFromSerial must turn it back into the same date, which tests both directions.
            QCOMPARE(*fast, GermanFormat::serialDay(*general));
            int y = 0, m = 0, d = 0;
            SqlFunctions::civilFromSerial(*fast, y, m, d);
            QCOMPARE(QDate(y, m, d), *general);
        }
    }
};

// No widgets are needed, so a GUI-less application object is enough.
QTEST_GUILESS_MAIN(DatastoreTranslateTest)
#include "tst_datastore_translate.moc"
