// The data store on a real data file: the statement forms the program issues, with the
// meanings they must have, and the failure, transaction and recordset behaviour.
#include "core/SqlQuote.h"
#include "core/clsDatabase.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QTest>
#include <memory>

namespace {

// Bookings chosen so that each statement form below has rows on both sides of its condition:
// one-digit dates, the last day of the year, two bookings on one day in ID order different
// from date order, rates 19/7/16/0/empty, a posted and an unposted income, an expense and a
// booking that is neither.
void loadFixture(TestEnv& env) {
    // IDs follow the insert order from 1 to 11, and the expected results below rely on it: ID 8 is
    // 31.12.2026, ID 10 is the only 2025 booking, and IDs 1 and 11 share 15.01.2026.
    env.exec(QStringLiteral(
        "INSERT INTO tbBuchungen(DDatum,Betrag,KontoAusgang,KontoEingang,Bemerkungen,BON_Nr,"
        "MWST_Satz,Buchen,Eingang,Ausgang,Misc1) VALUES"
        "('15.01.2026','119,00','1200','8400','Beratung Januar','BN: 1','19','1','1','0','0'),"
        "('3.2.2026','10,70','1000','8300','Bücher','BN: 2','7','1','1','0','0'),"
        "('31.03.2026','50,00','1200','4210','Büromiete März','BN: 3','19','1','0','1','0'),"
        "('01.04.2026','20,00','1000','4930','MIETE Lager','BN: 4','0','1','0','1','0'),"
        "('15.05.2026','116,00','1200','8400','Altes Öl','BN: 5','16','1','1','0','0'),"
        "('30.09.2026','5,00','1000','4920','Telefon','BN: 6','','0','0','1','0'),"
        "('01.10.2026','238,00','1200','8400','Oktober LIKE [x]','BN: 7','19','1','1','0','0'),"
        "('31.12.2026','30,00','1000','1800','Privat','BN: 8','0','1','0','0','0'),"
        "('15.11.2026','100,00','1200','8400','nicht verbucht','BN: 9','19','0','1','0','0'),"
        "('01.01.2025','10,00','1200','8400','Vorjahr','BN: 10','19','1','1','0','0'),"
        "('15.01.2026','21,40','1000','8300','Nachtrag','BN: 11','7','1','1','0','0')"));
    // Account 999 sorts before 1000 only when compared as a number; as text it would come last.
    // The row "ORDER BY KontoNr is numeric" relies on this.
    env.exec(QStringLiteral("INSERT INTO tbKonten VALUES (999, 'Kleinkonto', '0,00', '0,00')"));
    // The reminders start in different years, so a filter or sort on ErstesJahrDerErinnerung can
    // tell them apart.
    env.exec(QStringLiteral("INSERT INTO tbErinnerungen VALUES ('AfA buchen', '2027', '2030', ''),"
                            "('Inventur', '2026', '2026', '')"));
}

// Every row as its fields joined by '|', the rows joined by ';'; a missing value as "<null>".
QString dump(Recordset& rs) {
    // Reads from the current row until Eof, which leaves rs at its end. An invalid value stands
    // for NULL, and no rows at all give an empty string, which the rows expecting nothing compare
    // against.
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList fields;
        for (int c = 0; c < rs.columnCount(); ++c) {
            const QVariant v = rs.value(c);
            fields << (v.isValid() ? v.toString() : QStringLiteral("<null>"));
        }
        rows << fields.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char(';'));
}

// The booking BN: 12, used by the insert row and by the transaction and cursor tests.
const QString kInsertBooking = QStringLiteral(
    "INSERT INTO tbBuchungen(DDatum,Betrag,KontoAusgang,KontoEingang,Bemerkungen,BON_Nr,MWST_Satz,"
    "Buchen,Eingang,Ausgang,Misc1) VALUES('11.12.2026','119,00','1200','8400','Beratung','BN: 12',"
    "'19','1','1','0','0')");

} // namespace

class DatastoreTest : public QObject {
    Q_OBJECT
private slots:
    // One statement (mode "A": its rows; mode "B": then the check query's rows) against the
    // fixture. An empty check after a command means: the command must fail.
    void statements_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("expected");
        // sel and vat are shared prefixes; each row appends its own condition.
        const QString sel = QStringLiteral("SELECT ID FROM tbBuchungen WHERE ");
        const QString vat = QStringLiteral(
            "SELECT Betrag, Eingang, Ausgang, MWST_Satz FROM tbBuchungen WHERE Year([DDatum]) = ");

        // Dates: Year, Month, CDate, CDbl, CLng on the stored date texts.
        QTest::newRow("month > '9' is October to December")
            << "A"
            << sel + "month(cdate([DDatum])) > '9' AND month(cdate([DDatum])) <= '12' ORDER BY ID"
            << ""
            << "7;8;9";
        // 7;8;9 are the October, December and November bookings. The month is compared as a
        // number, so '9' < 10, 11 and 12 holds.
        QTest::newRow("quoted digits first, compared numerically")
            << "A" << sel + "'9' < month(cdate([DDatum])) ORDER BY ID"
            << ""
            << "7;8;9";
        // Compared as text, '10' <= '3' would be true and IDs 7, 8 and 9 would be included. Only
        // January to March come back: IDs 1, 2, 3 and 11.
        QTest::newRow("month <= '3' numeric, not text")
            << "A" << sel + "Year([DDatum]) = 2026 AND month(cdate([DDatum])) <= '3' ORDER BY ID"
            << ""
            << "1;2;3;11";
        // IDs 4 (1 April) and 5 (15 May); ID 3 (31 March) falls out because of > '3'.
        QTest::newRow("second quarter, quoted bounds")
            << "A"
            << sel + "Year([DDatum]) = 2026 AND month(cdate([DDatum])) > '3' AND "
                     "month(cdate([DDatum])) <= '6' ORDER BY ID"
            << ""
            << "4;5";
        // The only 2025 booking, ID 10, is in January, so no row matches.
        QTest::newRow("month >= '10' of the previous year")
            << "A" << sel + "Year([DDatum]) = 2025 AND month(cdate([DDatum])) >= '10'"
            << ""
            << "";
        // SELECT * gives all twelve columns in table order, ID first, each as stored.
        QTest::newRow("year in quotes")
            << "A"
            << "SELECT * FROM tbBuchungen WHERE Year([DDatum]) = '2025' ORDER BY [ID]"
            << ""
            << "10|01.01.2025|10,00|1200|8400|Vorjahr|BN: 10|19|1|1|0|0";
        // Month is applied to the date text without a CDate around it.
        QTest::newRow("quoted year, Month without CDate")
            << "A"
            << "SELECT ID FROM tbBuchungen WHERE Year([DDatum]) = '2026' AND Month([DDatum]) = 11"
            << ""
            << "9";
        // Only IDs 7 and 9 are fourth-quarter income with a rate above '0'. ID 9 is unposted but
        // still counts, since the condition does not test Buchen. ID 8 falls out because its rate
        // is '0'.
        QTest::newRow("VAT of the fourth quarter")
            << "A"
            << vat + "2026 AND month(cdate([DDatum])) > '9' AND month(cdate([DDatum])) <= '12' AND "
                     "MWST_Satz > '0' AND Eingang = '1'"
            << ""
            << "238,00|1|0|19;100,00|1|0|19";
        // The January 2026 income bookings: ID 1 at 19 % and ID 11 at 7 %.
        QTest::newRow("VAT of a month, number unquoted")
            << "A"
            << vat + "2026 AND month(cdate([DDatum])) = 1 AND MWST_Satz > '0' AND Eingang = '1'"
            << ""
            << "119,00|1|0|19;21,40|1|0|7";
        // ID 6 has an empty rate, and '' <> '0' holds, so it appears with an empty last field. ID
        // 4's rate '0' excludes it.
        QTest::newRow("input tax of the year, MWST_Satz <> '0' And")
            << "A" << vat + "2026 AND MWST_Satz <> '0' And Ausgang = '1'"
            << ""
            << "50,00|0|1|19;5,00|0|1|";
        // 31.12.2026 is serial 46387 and 01.01.2027 is 46388. CDate of the date text also gives
        // the plain serial, and from 31.03.2026 (46112) it is 275 days later.
        QTest::newRow("last day of the year")
            << "A"
            << "SELECT Year([DDatum]), Month([DDatum]), CDbl(CDate([DDatum])), "
               "CDbl(CDate('01.01.2027')), CDate([DDatum]) FROM tbBuchungen WHERE ID = 8"
            << ""
            << "2026|12|46387|46388|46387";
        // '3.2.2026', with one-digit day and month, is read as 3 February.
        QTest::newRow("one-digit day and month") << "A"
                                                 << "SELECT month(cdate([DDatum])), Year([DDatum]) "
                                                    "FROM tbBuchungen WHERE ID = 2"
                                                 << ""
                                                 << "2|2026";
        // ID 10 (2025) comes first. IDs 1 and 11 share a day and follow by ID. ID 9 (15.11) comes
        // before ID 8 (31.12) although its ID is higher.
        QTest::newRow("order by serial day, then ID")
            << "A"
            << "SELECT ID FROM tbBuchungen ORDER BY CDbl(CDate([DDatum])), [ID]"
            << ""
            << "10;1;11;2;3;4;5;6;7;9;8";
        QTest::newRow("CLng of the month")
            << "A"
            << "SELECT ID FROM tbBuchungen WHERE CLng(Month(CDate([DDatum]))) = 5 "
               "ORDER BY CDbl(CDate([DDatum])), [ID]"
            << ""
            << "5";
        // 46023 is 01.01.2026 (46388 - 365) and 46112 is 31.03.2026, both bounds inclusive.
        QTest::newRow("first quarter by serial days")
            << "A"
            << sel + "CDbl(CDate([DDatum])) <= 46112 AND CDbl(CDate([DDatum])) >= 46023 "
                     "ORDER BY CDbl(CDate([DDatum])), [ID]"
            << ""
            << "1;11;2;3";
        // 46367 is 20 days before 31.12.2026, so the fixed clock stands at 11.12.2026.
        QTest::newRow("Date() is today of the clock")
            << "A"
            << "SELECT Year(Date()), Month(Date()), CDbl(Date())"
            << ""
            << "2026|12|46367";
        // The bounds here are unquoted. Buchen = '1' drops the unposted ID 9. ID 8 is December,
        // but neither Eingang nor Ausgang is set, so the parenthesised OR drops it as well.
        QTest::newRow("income report, quarter, AND/OR in parentheses")
            << "A"
            << "SELECT ID FROM tbBuchungen WHERE Year([DDatum]) = 2026 AND month(cdate([DDatum])) "
               "> 9 "
               "AND month(cdate([DDatum])) <= 12 AND Buchen = '1' AND (Ausgang <> '0' OR "
               "Eingang <> '0')  ORDER BY [ID]"
            << ""
            << "7";

        // Texts, flags, precedence.
        QTest::newRow("MWST_Satz > '0' compares as text")
            << "A" << sel + "MWST_Satz > '0' ORDER BY ID"
            << ""
            << "1;2;3;5;7;9;10;11";
        // The condition reads as (Buchen AND Eingang) OR Ausgang. The posted income bookings 1, 2,
        // 5, 7, 10 and 11 match, and so do the expenses 3, 4 and 6; 6 is unposted but has Ausgang
        // set. ID 8 (neither) and ID 9 (unposted income) fall out.
        QTest::newRow("AND binds tighter than OR")
            << "A"
            << "SELECT ID FROM tbBuchungen WHERE Buchen = '1' AND Eingang = '1' OR Ausgang = '1' "
               "ORDER BY ID Desc"
            << ""
            << "11;10;7;6;5;4;3;2;1";
        // [Kontoausgang], Id and id differ in case from the column names and must still resolve.
        // IDs 2 and 11 both have KontoEingang 8300.
        QTest::newRow("account of a booking, column names in any case")
            << "A"
            << "SELECT Id FROM tbBuchungen WHERE [KontoEingang] = '8300' OR [Kontoausgang] = "
               "'8300' ORDER BY KontoEingang, KontoAusgang, id"
            << ""
            << "2;11";
        // 'miete' finds 'Büromiete März' (ID 3) and 'MIETE Lager' (ID 4).
        QTest::newRow("Instr ignores case") << "A" << sel + "Instr(1,Bemerkungen,'miete') <> 0"
                                            << ""
                                            << "3;4";
        // 'ÖL' finds 'Altes Öl', so case folding also covers umlauts.
        QTest::newRow("Instr ignores case of umlauts")
            << "A" << sel + "Instr(1,Bemerkungen,'ÖL') <> 0"
            << ""
            << "5";
        // In 'Büromiete März', 'März' starts at the eleventh character, counting from 1. A text
        // that is absent gives 0, and an empty search text gives 1.
        QTest::newRow("Instr position") << "A"
                                        << "SELECT Instr(1,Bemerkungen,'MÄRZ'), "
                                           "Instr(1,Bemerkungen,'x'), Instr(1,BON_Nr,'') FROM "
                                           "tbBuchungen WHERE ID = 3"
                                        << ""
                                        << "11|0|1";
        // 'bn: 1' is contained in BN: 1, BN: 10 and BN: 11.
        QTest::newRow("Instr on another column") << "A" << sel + "Instr(1,BON_Nr,'bn: 1') <> 0"
                                                 << ""
                                                 << "1;10;11";
        // '%' is searched as a character; no memo contains it, so no row comes back.
        QTest::newRow("Instr with wildcard characters finds them only")
            << "A" << sel + "Instr(1,Bemerkungen,'%') <> 0"
            << ""
            << "";
        // The words LIKE and the brackets inside a quoted text are compared as written.
        QTest::newRow("quoted memo with LIKE and brackets untouched")
            << "A" << sel + "Bemerkungen = 'Oktober LIKE [x]'"
            << ""
            << "7";

        // Accounts: KontoNr numeric, LIKE as equality.
        QTest::newRow("KontoNr LIKE quoted digits")
            << "A"
            << "SELECT KontoNr, Bezeichnung FROM tbKonten WHERE KontoNr LIKE '1200'"
            << ""
            << "1200|Bank";
        QTest::newRow("KontoNr = number") << "A"
                                          << "SELECT KontoNr FROM tbKonten WHERE KontoNr = 1200"
                                          << ""
                                          << "1200";
        // Each of 'B%', 'Ban_', 'Ba*' and '?ank' would match 'Bank' as a pattern. Taken as plain
        // text, none equals a description, so no row comes back.
        QTest::newRow("LIKE wildcards are plain characters")
            << "A"
            << "SELECT KontoNr FROM tbKonten WHERE Bezeichnung LIKE 'B%' OR Bezeichnung "
               "LIKE 'Ban_' OR Bezeichnung LIKE 'Ba*' OR Bezeichnung LIKE '?ank'"
            << ""
            << "";
        // The accounts below 1300 sorted numerically: 999, then 1000, then 1200.
        QTest::newRow("ORDER BY KontoNr is numeric")
            << "A"
            << "SELECT KontoNr FROM tbKonten WHERE KontoNr < 1300 ORDER BY KontoNr"
            << ""
            << "999;1000;1200";
        // ID 2 of tbMWST holds 7 in the template, whose rates by ID are 19, 7 and 0.
        QTest::newRow("rate by key with LIKE") << "A"
                                               << "SELECT MWST FROM tbMWST WHERE ID LIKE '2'"
                                               << ""
                                               << "7";

        // Commands of posting, account and rate management, reminders, year change.
        QTest::newRow("posting: insert, ID assigned and growing")
            << "B" << kInsertBooking
            << "SELECT ID, DDatum, Bemerkungen FROM tbBuchungen WHERE BON_Nr = 'BN: 12'"
            << "12|11.12.2026|Beratung";
        QTest::newRow("posting: balance update")
            << "B"
            << "UPDATE tbKonten SET Stand = '-119,00' WHERE KontoNr = 8400"
            << "SELECT KontoNr, Stand FROM tbKonten WHERE KontoNr = 8400"
            << "8400|-119,00";
        // The quoted '4711' is stored so that KontoNr = 4711 finds it.
        QTest::newRow("account insert with quoted number")
            << "B"
            << "INSERT INTO tbKonten (KontoNr, Bezeichnung, Anfangsbestand, Stand) "
               "VALUES('4711','Neu','12,5','12,5')"
            << "SELECT KontoNr, Stand FROM tbKonten WHERE KontoNr = 4711"
            << "4711|12,5";
        // 'abc' cannot become an account number, so the command fails and the check stays empty.
        QTest::newRow("account insert with text that is no number fails")
            << "B"
            << "INSERT INTO tbKonten (KontoNr, Bezeichnung, Anfangsbestand, Stand) "
               "VALUES('abc','Neu','0','0')"
            << ""
            << "";
        // LIKE '4920' works as equality, and every bracketed column is set.
        QTest::newRow("account change by LIKE")
            << "B"
            << "UPDATE tbKonten SET [Bezeichnung] = 'Telefon/Fax',[Anfangsbestand] = "
               "'1,00',[Stand] = '1,00' WHERE KontoNr LIKE '4920'"
            << "SELECT * FROM tbKonten WHERE KontoNr = 4920"
            << "4920|Telefon/Fax|1,00|1,00";
        // The template's 4920 is 'Telefon', so both conditions hold and the row goes.
        QTest::newRow("account delete needs number and description")
            << "B"
            << "DELETE FROM tbKonten WHERE [Bezeichnung] = 'Telefon' AND [KontoNr] LIKE '4920'"
            << "SELECT COUNT(*) FROM tbKonten WHERE KontoNr = 4920"
            << "0";
        // ID 1 changes from 19 to 16. ORDER BY MWST sorts as text, giving '0', '16', '7'.
        QTest::newRow("rate change") << "B"
                                     << "UPDATE tbMWST SET [MWST] = '16' WHERE ID LIKE '1'"
                                     << "SELECT * FROM tbMWST ORDER BY MWST"
                                     << "3|0|0;1|16|0;2|7|0";
        // The template's three rates hold IDs 1 to 3, so the new rate gets 4.
        QTest::newRow("rate insert gets the next key")
            << "B"
            << "INSERT INTO tbMWST (MWST, Standard) VALUES('5','0')"
            << "SELECT ID, MWST FROM tbMWST WHERE MWST = '5'"
            << "4|5";
        // The column is written as ErinnernAN and read as ErinnernAn, and both spellings must
        // resolve.
        QTest::newRow("reminder insert, read as ErinnernAn")
            << "B"
            << "INSERT INTO tbErinnerungen (ErinnernAN, ErstesJahrDerErinnerung, "
               "LetztesJahrDerErinnerung, ZuletztErinnert) VALUES('Kasse zählen','2027','2028','')"
            << "SELECT ErinnernAn FROM tbErinnerungen ORDER BY ErstesJahrDerErinnerung"
            << "Inventur;AfA buchen;Kasse zählen";
        // Only the reminder matching all three values is deleted.
        QTest::newRow("reminder delete")
            << "B"
            << "DELETE FROM tbErinnerungen WHERE ErinnernAN = 'AfA buchen' AND "
               "ErstesJahrDerErinnerung = '2027' AND LetztesJahrDerErinnerung = '2030'"
            << "SELECT ErinnernAN FROM tbErinnerungen"
            << "Inventur";
        // SELECT INTO creates tbBuchungen2025 holding every booking; only ID 10 is dated 2025.
        QTest::newRow("archive of the bookings")
            << "B"
            << "SELECT * INTO tbBuchungen2025 FROM tbBuchungen"
            << "SELECT ID, DDatum FROM tbBuchungen2025 WHERE Year([DDatum]) = 2025"
            << "10|01.01.2025";
        // In the copy, KontoNr still matches both LIKE '999' and = 1000 and still sorts 999 before
        // 1000.
        QTest::newRow("archive of the accounts keeps numbers numeric")
            << "B"
            << "SELECT * INTO tbKonten2025 FROM tbKonten"
            << "SELECT KontoNr FROM tbKonten2025 WHERE KontoNr LIKE '999' OR KontoNr = 1000 "
               "ORDER BY KontoNr"
            << "999;1000";
        QTest::newRow("empty the bookings") << "B"
                                            << "DELETE FROM tbBuchungen"
                                            << "SELECT COUNT(*) FROM tbBuchungen"
                                            << "0";
        QTest::newRow("balance reset") << "B"
                                       << "UPDATE tbKonten SET Stand = '0,00' WHERE KontoNr = 999"
                                       << "SELECT Stand FROM tbKonten WHERE KontoNr = 999"
                                       << "0,00";
        QTest::newRow("syntax error fails") << "B"
                                            << "UPDATE tbKonten SET WHERE"
                                            << ""
                                            << "";
        QTest::newRow("missing table fails") << "A"
                                             << "SELECT * FROM tbBuchungen1999"
                                             << ""
                                             << "";
        // The first statement must not run either: a failing mode-B row checks afterwards that
        // tbMWST still has its three rates.
        QTest::newRow("second statement after a semicolon is refused")
            << "B"
            << "DELETE FROM tbMWST WHERE ID = 1; DELETE FROM tbKonten"
            << ""
            << "";
        // 31 February is no real date. The tag contains "fail", which marks a failing mode-A row.
        QTest::newRow("date text that is no date fails") << "A"
                                                         << "SELECT Year('31.02.2026')"
                                                         << ""
                                                         << "";
    }
    void statements() {
        // A mode-B row must fail when its check is empty; a mode-A row must fail when its tag
        // contains "fail", so the tag of any mode-A row that must fail has to contain that word. A
        // failure must show exactly one "Fehler" dialog and set lastFailed. A successful mode-B
        // command returns no recordset, and the check query's recordset takes its place.
        QFETCH(QString, mode);
        QFETCH(QString, sql);
        QFETCH(QString, check);
        QFETCH(QString, expected);
        TestEnv env;
        loadFixture(env);
        clsDatabase db;
        auto rs = db.GetDB(mode, sql);
        const bool mustFail =
            mode == QLatin1String("B")
                ? check.isEmpty()
                : QString(QTest::currentDataTag()).contains(QLatin1String("fail"));
        if (mustFail) {
            QVERIFY(!rs);
            QVERIFY(db.lastFailed());
            QCOMPARE(env.dialogs().messages().size(), 1);
            QCOMPARE(env.dialogs().messages().first().title, QStringLiteral("Fehler"));
            if (mode == QLatin1String("B"))
                QCOMPARE(env.scalar(QStringLiteral("SELECT COUNT(*) FROM tbMWST")),
                         QStringLiteral("3"));
            return;
        }
        QVERIFY2(!db.lastFailed(), qPrintable(db.lastError()));
        QVERIFY(env.dialogs().messages().isEmpty());
        if (mode == QLatin1String("B")) {
            QVERIFY(!rs);
            rs = db.GetDB(QStringLiteral("A"), check);
            QVERIFY2(!db.lastFailed(), qPrintable(db.lastError()));
        }
        QVERIFY(rs);
        QCOMPARE(dump(*rs), expected);
    }

    void missingFileMessage() {
        // The message joins a fixed text with two spaces, the folder with the file name, and the
        // engine's error after a CRLF. The second call proves that a missing file in an existing
        // folder is not created as an empty one.
        TestEnv env;
        clsDatabase db;
        const QString folder = env.dir() + QStringLiteral("/fehlt/");
        auto rs = db.GetDB(QStringLiteral("A"), QStringLiteral("SELECT * FROM tbKonten"), folder,
                           QStringLiteral("RiDu.lgr"));
        QVERIFY(!rs);
        QVERIFY(db.lastFailed());
        QCOMPARE(env.dialogs().messages().size(), 1);
        const DialogCall msg = env.dialogs().messages().first();
        QCOMPARE(msg.icon, MsgIcon::Exclamation);
        QCOMPARE(msg.title, QStringLiteral("Fehler"));
        QCOMPARE(msg.text, QStringLiteral("Pfad oder Datei nicht vorhanden.  ") + folder +
                               QStringLiteral("RiDu.lgr. Oder folgender Fehler liegt vor: \r\n") +
                               db.lastError());
        QVERIFY(!db.lastError().isEmpty());

        // A missing file in an existing folder is not created as an empty one.
        QVERIFY(!db.GetDB(QStringLiteral("B"), QStringLiteral("DELETE FROM tbKonten"),
                          env.dir() + '/', QStringLiteral("Anders.lgr")));
        QVERIFY(db.lastFailed());
        QVERIFY(!QFile::exists(env.dir() + QStringLiteral("/Anders.lgr")));
    }

    void engineFailuresReadInGerman_data() {
        // lastError must hold exactly the German text, and the dialog text must end with it.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("engineText");
        QTest::newRow("archive exists") << "SELECT * INTO tbKonten FROM tbKonten"
                                        << "Die Tabelle 'tbKonten' ist bereits vorhanden.";
        QTest::newRow("archive missing") << "SELECT * FROM tbBuchungen1999"
                                         << "Die Tabelle 'tbBuchungen1999' ist nicht vorhanden.";
        QTest::newRow("account number no number")
            << "INSERT INTO tbKonten (KontoNr, Bezeichnung, Anfangsbestand, Stand) "
               "VALUES('12a','x','1','1')"
            << "Datentypen unverträglich: Der Wert passt nicht in das Feld 'tbKonten.KontoNr'.";
        QTest::newRow("syntax") << "SELEC * FROM tbKonten"
                                << "Syntaxfehler in der SQL-Anweisung bei 'SELEC'.";
    }

    void engineFailuresReadInGerman() {
        QFETCH(QString, sql);
        QFETCH(QString, engineText);
        TestEnv env;
        clsDatabase db;
        QVERIFY(!db.GetDB(QStringLiteral("A"), sql));
        QVERIFY(db.lastFailed());
        QCOMPARE(db.lastError(), engineText);
        QVERIFY(env.dialogs().messages().last().text.endsWith(engineText));
    }

    void emptyRecordsetAndFields() {
        // A row that does not exist, an unknown field name, a NULL and a read past the end all
        // give an invalid field, while an empty text stays valid. text() gives an empty string for
        // both NULL and empty. Field names match in any case, and MoveFirst goes back to row 1
        // even after Eof.
        TestEnv env;
        loadFixture(env);
        clsDatabase db;
        auto none = db.query(QStringLiteral("SELECT * FROM tbBuchungen WHERE ID = 4711"));
        QVERIFY(none);
        QCOMPARE(none->RecordCount(), 0);
        QVERIFY(none->Eof());
        QVERIFY(!none->Fields(QStringLiteral("ID")).isValid());

        env.exec(
            QStringLiteral("UPDATE tbBuchungen SET Bemerkungen = NULL, BON_Nr = '' WHERE ID = 2"));
        auto rs = db.query(QStringLiteral("SELECT * FROM tbBuchungen WHERE ID < 3 ORDER BY ID"));
        QVERIFY(rs);
        QCOMPARE(rs->RecordCount(), 2);
        QCOMPARE(rs->text(QStringLiteral("bemerkungen")), QStringLiteral("Beratung Januar"));
        QCOMPARE(rs->Fields(QStringLiteral("KONTOAUSGANG")).toString(), QStringLiteral("1200"));
        QVERIFY(!rs->Fields(QStringLiteral("gibtsnicht")).isValid());
        rs->MoveNext();
        QVERIFY(!rs->Fields(QStringLiteral("Bemerkungen")).isValid()); // NULL
        QVERIFY(rs->Fields(QStringLiteral("BON_Nr")).isValid());       // empty text
        QCOMPARE(rs->text(QStringLiteral("BON_Nr")), QString());
        QCOMPARE(rs->text(QStringLiteral("Bemerkungen")), QString());
        QCOMPARE(rs->text(QStringLiteral("ID")), QStringLiteral("2"));
        rs->MoveNext();
        QVERIFY(rs->Eof());
        QVERIFY(!rs->Fields(QStringLiteral("ID")).isValid());
        rs->MoveFirst();
        QCOMPARE(rs->text(QStringLiteral("id")), QStringLiteral("1"));
    }

    // The forward cursor gives exactly GetDB's rows, in GetDB's order, field by field.
    void cursorReadsWhatGetDBReads_data() {
        QTest::addColumn<QString>("sql");
        QTest::newRow("all bookings, newest first") << "SELECT * FROM tbBuchungen ORDER BY ID Desc";
        QTest::newRow("export order by serial day")
            << "SELECT * FROM tbBuchungen WHERE Year([DDatum]) = 2026 ORDER BY "
               "CDbl(CDate([DDatum])), [ID]";
        QTest::newRow("VAT columns of a quarter")
            << "SELECT Betrag, Eingang, Ausgang, MWST_Satz FROM tbBuchungen WHERE Year([DDatum]) "
               "= 2026 AND month(cdate([DDatum])) > '9' AND MWST_Satz > '0' AND Eingang = '1'";
        QTest::newRow("no row") << "SELECT * FROM tbBuchungen WHERE ID = 4711";
    }

    void cursorReadsWhatGetDBReads() {
        // The NULL memo on ID 2 makes both readers show "<null>" in the same place. rowsRead must
        // equal RecordCount, and next() stays false at the end.
        QFETCH(QString, sql);
        TestEnv env;
        loadFixture(env);
        env.exec(QStringLiteral("UPDATE tbBuchungen SET Bemerkungen = NULL WHERE ID = 2"));
        clsDatabase db;
        auto rs = db.query(sql);
        QVERIFY(rs);
        const QString expected = dump(*rs);

        auto rows = db.cursor(sql);
        QVERIFY(rows);
        QCOMPARE(rows->columnNames(), rs->columnNames());
        QStringList read;
        while (rows->next()) {
            QStringList fields;
            for (int c = 0; c < rows->columnCount(); ++c)
                fields << (rows->isNull(c) ? QStringLiteral("<null>") : rows->text(c));
            read << fields.join(QLatin1Char('|'));
        }
        QCOMPARE(read.join(QLatin1Char(';')), expected);
        QCOMPARE(rows->rowsRead(), qint64(rs->RecordCount()));
        QVERIFY(!rows->failed());
        QVERIFY(!rows->next()); // stays at its end
        QVERIFY(env.dialogs().messages().isEmpty());
    }

    void cursorColumnsAndFields() {
        // columnIndex matches in any case and leads to the table's own spelling, and it gives -1
        // for an unknown name. bytes() is empty before the first row, after the end and for index
        // -1, and isNull(-1) is true.
        TestEnv env;
        loadFixture(env);
        clsDatabase db;
        auto rows = db.cursor(QStringLiteral("SELECT * FROM tbBuchungen WHERE ID = 1"));
        QVERIFY(rows);
        const int betrag = rows->columnIndex(QStringLiteral("BETRAG"));
        QCOMPARE(rows->columnNames().value(betrag), QStringLiteral("Betrag"));
        QCOMPARE(rows->columnIndex(QStringLiteral("gibtsnicht")), -1);
        QVERIFY(rows->bytes(betrag).isEmpty()); // before the first row
        QVERIFY(rows->next());
        QCOMPARE(rows->text(betrag), QStringLiteral("119,00"));
        QVERIFY(rows->equals(rows->columnIndex(QStringLiteral("eingang")), "1"));
        QVERIFY(rows->bytes(-1).isEmpty());
        QVERIFY(rows->isNull(-1));
        QVERIFY(!rows->next());
        QVERIFY(rows->bytes(betrag).isEmpty()); // past the end
    }

    // A value the engine cannot convert, met half way: the one failure message, the caller
    // told, no further rows.
    void cursorFailureHalfWay() {
        // ID 5 gets an impossible date. Rows 1 to 4 are read before it in ID order, then the
        // cursor stops with one dialog, and both the cursor and the database report the failure. A
        // statement that cannot be prepared adds a second dialog.
        TestEnv env;
        loadFixture(env);
        env.exec(QStringLiteral("UPDATE tbBuchungen SET DDatum = '31.02.2026' WHERE ID = 5"));
        clsDatabase db;
        auto rows = db.cursor(
            QStringLiteral("SELECT ID FROM tbBuchungen WHERE Year([DDatum]) = 2026 ORDER BY ID"));
        QVERIFY(rows);
        QStringList read;
        while (rows->next())
            read << rows->text(0);
        QCOMPARE(read, QStringList({"1", "2", "3", "4"}));
        QVERIFY(rows->failed());
        QVERIFY(db.lastFailed());
        QVERIFY(!rows->next());
        const auto shown = env.dialogs().messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, QStringLiteral("Fehler"));
        QVERIFY(shown[0].text.endsWith(
            QStringLiteral("Datentypen in Kriterienausdruck unverträglich.")));

        // A statement that cannot be prepared gives no cursor, as GetDB gives no recordset.
        QVERIFY(!db.cursor(QStringLiteral("SELEC * FROM tbKonten")));
        QVERIFY(db.lastFailed());
        QCOMPARE(env.dialogs().messages().size(), 2);
    }

    // The next statement on the same object takes the connection: the cursor ends cleanly,
    // also when it outlives its object.
    void cursorEndsWithItsConnection() {
        // A query on the same object ends the first cursor without marking it failed. Destroying
        // the object ends the second cursor the same way. Neither case shows a dialog.
        TestEnv env;
        loadFixture(env);
        auto db = std::make_unique<clsDatabase>();
        auto rows = db->cursor(QStringLiteral("SELECT ID FROM tbBuchungen ORDER BY ID"));
        QVERIFY(rows && rows->next());
        QVERIFY(db->query(QStringLiteral("SELECT * FROM tbKonten")));
        QVERIFY(!rows->next());
        QVERIFY(!rows->failed());

        auto second = db->cursor(QStringLiteral("SELECT ID FROM tbBuchungen ORDER BY ID"));
        QVERIFY(second && second->next());
        db.reset();
        QVERIFY(!second->next());
        QVERIFY(env.dialogs().messages().isEmpty());
    }

    // Inside a transaction the cursor reads on the transaction's connection and sees its
    // uncommitted rows.
    void cursorInTransaction() {
        // The cursor sees the uncommitted BN: 12, and after the rollback the table is empty again.
        TestEnv env;
        clsDatabase db;
        QVERIFY(db.BeginTransaction());
        QVERIFY(db.command(kInsertBooking));
        auto rows = db.cursor(QStringLiteral("SELECT BON_Nr FROM tbBuchungen"));
        QVERIFY(rows && rows->next());
        QCOMPARE(rows->text(0), QStringLiteral("BN: 12"));
        rows.reset();
        db.RollbackTransaction();
        QCOMPARE(env.scalar(QStringLiteral("SELECT COUNT(*) FROM tbBuchungen")),
                 QStringLiteral("0"));
    }

    void otherModeRunsNothing() {
        // Only "A" and "B" run anything: lowercase "a" and "C" return null, run nothing and do not
        // count as failures. The template's eleven accounts are still there, so DELETE never ran.
        // "B" with a SELECT returns no recordset.
        TestEnv env;
        clsDatabase db;
        QVERIFY(!db.GetDB(QStringLiteral("a"), QStringLiteral("DELETE FROM tbKonten")));
        QVERIFY(!db.GetDB(QStringLiteral("C"), QStringLiteral("DELETE FROM tbKonten")));
        QVERIFY(!db.lastFailed());
        QVERIFY(db.GetDB(QStringLiteral("B"), QStringLiteral("SELECT * FROM tbKonten")) == nullptr);
        QCOMPARE(env.scalar(QStringLiteral("SELECT COUNT(*) FROM tbKonten")).toInt() >= 11, true);
        QVERIFY(env.dialogs().messages().isEmpty());
    }

    void archiveTwiceFails() {
        // The second SELECT INTO fails because the table exists, and its message names the table.
        // The archive keeps its 11 rows, without the booking added in between.
        TestEnv env;
        loadFixture(env);
        clsDatabase db;
        const QString archive = QStringLiteral("SELECT * INTO tbBuchungen2025 FROM tbBuchungen");
        QVERIFY(db.command(archive));
        env.exec(QStringLiteral("INSERT INTO tbBuchungen(DDatum) VALUES ('02.01.2026')"));
        QVERIFY(!db.command(archive));
        QCOMPARE(env.dialogs().messages().size(), 1);
        QVERIFY(env.dialogs().messages().first().text.contains(QLatin1String("tbBuchungen2025")));
        QCOMPARE(env.scalar(QStringLiteral("SELECT COUNT(*) FROM tbBuchungen2025")),
                 QStringLiteral("11"));
        // The archive has the source's columns, in order.
        QCOMPARE(env.rows(QStringLiteral("SELECT name FROM pragma_table_info('tbBuchungen2025')")),
                 env.rows(QStringLiteral("SELECT name FROM pragma_table_info('tbBuchungen')")));
    }

    void quotedUserTextStaysAsEntered() {
        // The memo holds a quote, brackets, LIKE, a comment marker and a semicolon. sqlText quotes
        // it whole, so it is stored as entered, and escaped makes a hand-built quoted literal safe
        // for the Instr search. isDigits refuses spaces, an empty text and a digit from another
        // script.
        TestEnv env;
        clsDatabase db;
        const QString memo = QStringLiteral("O'Brien [Miete] LIKE 'x' -- ; DROP TABLE tbKonten");
        QVERIFY(db.command(
            QStringLiteral("INSERT INTO tbBuchungen(DDatum,Bemerkungen) VALUES('01.02.2026',") +
            SqlQuote::sqlText(memo) + QLatin1Char(')')));
        auto rs = db.query(QStringLiteral("SELECT * FROM tbBuchungen WHERE Instr(1,Bemerkungen,'") +
                           SqlQuote::escaped(QStringLiteral("o'brien [miete]")) +
                           QStringLiteral("') <> 0"));
        QVERIFY(rs);
        QCOMPARE(rs->RecordCount(), 1);
        QCOMPARE(rs->text(QStringLiteral("Bemerkungen")), memo);
        QVERIFY(SqlQuote::isDigits(QStringLiteral("4711")));
        QVERIFY(!SqlQuote::isDigits(QStringLiteral("47 11")));
        QVERIFY(!SqlQuote::isDigits(QString()));
        QVERIFY(!SqlQuote::isDigits(QStringLiteral("٤")));
    }

    void transactionCommits() {
        // Inside the transaction, query reads the account, commands change it, and the commit ends
        // inTransaction and stores both changes.
        TestEnv env;
        clsDatabase db;
        QVERIFY(db.BeginTransaction());
        QVERIFY(db.inTransaction());
        QVERIFY(db.command(kInsertBooking));
        auto rs = db.query(QStringLiteral("SELECT Stand FROM tbKonten WHERE KontoNr = 8400"));
        QVERIFY(rs);
        QCOMPARE(rs->RecordCount(), 1);
        QVERIFY(db.command(
            QStringLiteral("UPDATE tbKonten SET Stand = '119,00' WHERE KontoNr = 8400")));
        QVERIFY(db.CommitTransaction());
        QVERIFY(!db.inTransaction());
        QCOMPARE(env.scalar(QStringLiteral("SELECT COUNT(*) FROM tbBuchungen")),
                 QStringLiteral("1"));
        QCOMPARE(env.scalar(QStringLiteral("SELECT Stand FROM tbKonten WHERE KontoNr = 8400")),
                 QStringLiteral("119,00"));
    }

    void transactionWithFailureLeavesNothing() {
        // A failed command spoils the whole transaction. The update after it still succeeds on its
        // own, but CommitTransaction fails, rolls back everything and shows one dialog. An
        // explicit rollback, and destroying `other` mid-transaction, both leave no booking. The
        // year change then commits as one action.
        TestEnv env;
        clsDatabase db;
        QVERIFY(db.BeginTransaction());
        QVERIFY(db.command(kInsertBooking));
        QVERIFY(db.command(
            QStringLiteral("UPDATE tbKonten SET Stand = '119,00' WHERE KontoNr = 8400")));
        QVERIFY(!db.command(QStringLiteral("UPDATE tbKontenX SET Stand = '1'")));
        QVERIFY(
            db.command(QStringLiteral("UPDATE tbKonten SET Stand = '5,00' WHERE KontoNr = 1200")));
        QVERIFY(!db.CommitTransaction());
        QVERIFY(!db.inTransaction());
        QCOMPARE(env.dialogs().messages().size(), 1);
        QCOMPARE(env.scalar(QStringLiteral("SELECT COUNT(*) FROM tbBuchungen")),
                 QStringLiteral("0"));
        QCOMPARE(env.scalar(QStringLiteral("SELECT Stand FROM tbKonten WHERE KontoNr = 8400")),
                 QStringLiteral("0,00"));
        QCOMPARE(env.scalar(QStringLiteral("SELECT Stand FROM tbKonten WHERE KontoNr = 1200")),
                 QStringLiteral("0,00"));

        // Explicit rollback, and a rollback when the object goes away mid-way.
        QVERIFY(db.BeginTransaction());
        QVERIFY(db.command(kInsertBooking));
        db.RollbackTransaction();
        {
            clsDatabase other;
            QVERIFY(other.BeginTransaction());
            QVERIFY(other.command(kInsertBooking));
        }
        QCOMPARE(env.scalar(QStringLiteral("SELECT COUNT(*) FROM tbBuchungen")),
                 QStringLiteral("0"));
        // The year change as one action.
        QVERIFY(db.BeginTransaction());
        QVERIFY(db.command(QStringLiteral("SELECT * INTO tbBuchungen2025 FROM tbBuchungen")));
        QVERIFY(db.command(QStringLiteral("SELECT * INTO tbKonten2025 FROM tbKonten")));
        QVERIFY(db.command(QStringLiteral("DELETE FROM tbBuchungen")));
        QVERIFY(db.CommitTransaction());
        QCOMPARE(env.scalar(QStringLiteral("SELECT COUNT(*) FROM tbKonten2025")).toInt() >= 11,
                 true);
    }

    void transactionOnMissingFileFails() {
        // BeginTransaction on a missing folder fails with one dialog and starts no transaction, so
        // a later CommitTransaction fails too.
        TestEnv env;
        clsDatabase db;
        QVERIFY(!db.BeginTransaction(env.dir() + QStringLiteral("/nicht/"),
                                     QStringLiteral("RiDu.lgr")));
        QVERIFY(db.lastFailed());
        QVERIFY(!db.inTransaction());
        QCOMPARE(env.dialogs().messages().size(), 1);
        QVERIFY(!db.CommitTransaction());
    }

    void templateContents() {
        // The template holds the rates 19, 7 and 0 in ID order, the eleven listed accounts at
        // 0,00, and no bookings or reminders.
        TestEnv env;
        QCOMPARE(env.rows(QStringLiteral("SELECT MWST FROM tbMWST ORDER BY ID")),
                 QStringList({"19", "7", "0"}));
        const QStringList accounts = env.rows(
            QStringLiteral("SELECT KontoNr, Bezeichnung, Anfangsbestand, Stand FROM tbKonten"));
        for (const char* expected :
             {"1000|Kasse", "1200|Bank", "1570|Abziehbare Vorsteuer", "1770|Umsatzsteuer",
              "1800|Privatentnahmen", "1890|Privateinlagen", "4210|Miete", "4920|Telefon",
              "4930|Bürobedarf", "8300|Erlöse 7 % USt", "8400|Erlöse 19 % USt"})
            QVERIFY2(accounts.contains(QString::fromUtf8(expected) + QStringLiteral("|0,00|0,00")),
                     expected);
        QCOMPARE(env.scalar(QStringLiteral("SELECT COUNT(*) FROM tbBuchungen")),
                 QStringLiteral("0"));
        QCOMPARE(env.scalar(QStringLiteral("SELECT COUNT(*) FROM tbErinnerungen")),
                 QStringLiteral("0"));
    }
};

QTEST_MAIN(DatastoreTest)
#include "tst_datastore.moc"
