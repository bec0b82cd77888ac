/*
 * Holds the one list of belvix-cli commands, which main searches by name and prints in this order
 * as help. Each row gives the name, the argument text and summary for the help, the command's own
 * options and its handler. Most handlers only need the positional arguments, so positional wraps
 * them into the parser-taking form the row expects. bericht is the only row with options of its
 * own and the only one that asks for fonts.
 */
#include "cli/CommandTable.h"

#include "cli/Commands.h"

namespace {

// Most commands take positional arguments only.
std::function<int(const QCommandLineParser&)> positional(int (*run)(const QStringList&)) {
    // The lambda holds the function pointer by value, so the wrapper stays valid after positional
    // returns.
    return [run](const QCommandLineParser& p) { return run(p.positionalArguments()); };
}

} // namespace

// The table is a function-local static: it is built on the first call, and every later call
// returns the same list.
const QList<CliCommand>& cliCommands() {
    static const QList<CliCommand> table = {
        {QStringLiteral("sql"),
         QStringLiteral("\"ANWEISUNG\""),
         QStringLiteral("Führt eine Anweisung im Dialekt des Programms aus; eine Abfrage gibt "
                        "ihre Zeilen tabulatorgetrennt aus."),
         {},
         positional(runSqlCommand)},
        {QStringLiteral("umsatzsteuer"),
         QStringLiteral("ZEITRAUM"),
         QStringLiteral("Umsatzsteuer eines Quartals (\"01.Quartal dieses Jahres\" …) oder "
                        "Monats (01 … 12)."),
         {},
         positional(runUmsatzsteuerCommand)},
        {QStringLiteral("einnahmen"),
         QStringLiteral("ZEITRAUM"),
         QStringLiteral("Einnahmen, Ausgaben und Differenz eines Zeitraums (\"Dieses Jahr\" …)."),
         {},
         positional(runEinnahmenCommand)},
        {QStringLiteral("export"),
         QStringLiteral("M|Q|J ANTWORT"),
         QStringLiteral("CSV-Export eines Monats, Quartals oder Jahres in den Datenordner."),
         {},
         positional(runExportCommand)},
        {QStringLiteral("bericht"),
         QStringLiteral("US|EA|AB|AK PERIODE (--pdf DATEI | --liste)"),
         QStringLiteral("Druckt einen Bericht wie auf Papier (Seitenumbrüche) in eine PDF-Datei "
                        "oder listet jeden Text: Seite, x und y in mm, Größe, Stil, Farbe, Text. "
                        "PERIODE: 1 bis 6 oder der Text aus dem Druckdialog."),
         {QCommandLineOption(QStringLiteral("pdf"),
                             QStringLiteral("Schreibt den Bericht in diese PDF-Datei."),
                             QStringLiteral("DATEI")),
          QCommandLineOption(QStringLiteral("liste"),
                             QStringLiteral("Gibt jeden gedruckten Text als Zeile aus."))},
         runBerichtCommand,
         /*needsFonts=*/true},
        {QStringLiteral("jahreswechsel"),
         QStringLiteral("[KONTONR …]"),
         QStringLiteral("Jahreswechsel ohne Rückfrage: Sicherungskopie, Archiv des Vorjahres, "
                        "leere Buchungstabelle; die genannten Konten auf 0,00."),
         {},
         positional(runJahreswechselCommand)},
        {QStringLiteral("erinnerungen"),
         QString(),
         QStringLiteral("Die heute fälligen Erinnerungen (Text, erstes und letztes Jahr), ohne "
                        "sie als gezeigt zu vermerken."),
         {},
         positional(runErinnerungenCommand)},
        {QStringLiteral("ustva"),
         QStringLiteral("ZEITRAUM"),
         QStringLiteral("Kennzahlen der Umsatzsteuer-Voranmeldung (Kz 81, 86, 35, 36, 66, 83) "
                        "eines Zeitraums wie bei umsatzsteuer, je Zeile \"Kz NN<TAB>Betrag\"."),
         {},
         positional(runUstvaCommand)},
    };
    // The reference stays valid until the program ends, so findCommand can hand out pointers into
    // the list.
    return table;
}
