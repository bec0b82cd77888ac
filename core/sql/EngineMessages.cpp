/*
 * Turns SQLite's English failure texts into German messages. A fixed table pairs anchored regular
 * expressions with messages. The table is compiled once on the first call and tried in table
 * order. The first match wins, with its first captured part put in for %1. A text that no pattern
 * matches comes back unchanged.
 */
#include "core/sql/EngineMessages.h"

#include <QRegularExpression>
#include <utility>
#include <vector>

namespace {

struct Pattern {
    const char* regex;   // matched against the whole engine text
    const char* message; // %1 is the first captured part
};

// The failures a user can meet: a missing or locked file, an archive table that is missing or
// already there, a value the table refuses, a statement the engine cannot read.
const Pattern patterns[] = {
    {R"re(^no such table: (.+)$)re", "Die Tabelle '%1' ist nicht vorhanden."},
    {R"re(^table "?([^"]+?)"? already exists$)re", "Die Tabelle '%1' ist bereits vorhanden."},
    {R"re(^no such column: (.+)$)re", "Das Feld '%1' ist nicht vorhanden."},
    {R"re(^no such function: (.+)$)re", "Die Funktion '%1' ist unbekannt."},
    {R"re(^near "(.*)": syntax error$)re", "Syntaxfehler in der SQL-Anweisung bei '%1'."},
    {R"re(^incomplete input$)re", "Die SQL-Anweisung ist unvollständig."},
    {R"re(^parser stack overflow$)re", "Die SQL-Anweisung ist zu tief verschachtelt."},
    {R"re(^Expression tree is too large \(maximum depth \d+\)$)re",
     "Die SQL-Anweisung ist zu tief verschachtelt."},
    {R"re(^cannot store \w+ value in \w+ column (.+)$)re",
     "Datentypen unverträglich: Der Wert passt nicht in das Feld '%1'."},
    {R"re(^unable to open database file$)re", "Die Datendatei kann nicht geöffnet werden."},
    {R"re(^database is locked$)re",
     "Die Datendatei wird gerade von einem anderen Programm benutzt."},
    {R"re(^attempt to write a readonly database$)re", "Die Datendatei ist schreibgeschützt."},
    {R"re(^file is not a database$)re", "Die Datei ist keine Belvix-Datendatei."},
    {R"re(^database disk image is malformed$)re", "Die Datendatei ist beschädigt."},
    {R"re(^database or disk is full$)re", "Der Datenträger ist voll."},
    {R"re(^disk I/O error$)re", "Fehler beim Lesen oder Schreiben der Datendatei."},
    {R"re(^out of memory$)re", "Nicht genügend Arbeitsspeicher."},
    {R"re(^interrupted$)re", "Der Vorgang wurde abgebrochen."},
};

} // namespace

QString EngineMessages::german(const QString& engineText) {
    // A function-local static, so the expressions are built once; table order is the match order.
    static const std::vector<std::pair<QRegularExpression, QString>> compiled = [] {
        std::vector<std::pair<QRegularExpression, QString>> out;
        for (const Pattern& p : patterns)
            out.emplace_back(QRegularExpression(QString::fromUtf8(p.regex)),
                             QString::fromUtf8(p.message));
        return out;
    }();
    for (const auto& [regex, message] : compiled) {
        // For example, `table "Archiv" already exists` captures `Archiv` without its quotes and
        // gives "Die Tabelle 'Archiv' ist bereits vorhanden."
        const QRegularExpressionMatch m = regex.match(engineText);
        if (m.hasMatch())
            return m.lastCapturedIndex() >= 1 ? message.arg(m.captured(1)) : message;
    }
    // Unknown texts, such as a trigger's own message, reach the dialog in the engine's words.
    return engineText;
}
