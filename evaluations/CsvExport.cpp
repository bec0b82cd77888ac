/*
 * Exports the bookings of one month, quarter or year as a semicolon-separated UTF-8 file.
 * runInteractive asks for a letter (M, Q, J) and an answer, exportPeriod turns them into a SELECT
 * through buildStatement and its month, quarter and year helpers, and writeFile streams the rows
 * into one byte string that is written as a whole. Every refusal or failure travels as a Message
 * inside a std::variant, so no step throws. An Outcome carries that message back, plus the path
 * when a file was written.
 */
#include "evaluations/CsvExport.h"

#include "core/Clock.h"
#include "core/DataFolder.h"
#include "core/GermanFormat.h"
#include "core/SqlQuote.h"
#include "core/WholeFile.h"
#include "core/clsDatabase.h"

#include <algorithm>
#include <string>
#include <vector>

namespace CsvExport {

namespace {

// Rows sort by the date's serial day, which compares numerically, and then by ID, so bookings of
// the same day keep a fixed order.
const QString kOrderBy = QStringLiteral(" ORDER BY CDbl(CDate([DDatum])), [ID]");

// The numbers of the failures follow the old run-time error numbers.
constexpr int kInvalidArgument = 5;
constexpr int kOverflow = 6;
constexpr int kTypeMismatch = 13;
constexpr int kQueryFailed = 91; // the query gave no rows to read
constexpr int kFileError = 75;

Message refusal() {
    return {MsgIcon::Critical, QStringLiteral("Abbruch"), QStringLiteral("Falsche Angabe..")};
}

// The number goes into the title and the description into the text, e.g. failure(6, "Überlauf")
// gives the title "Error-Number: 6".
Message failure(int number, const QString& description) {
    return {MsgIcon::Critical, QStringLiteral("Error-Number: ") + QString::number(number),
            QStringLiteral("Fehler aufgetreten: ") + description};
}

Message typeMismatch() {
    return failure(kTypeMismatch, QStringLiteral("Typen unverträglich"));
}

// A part of the answer read as a whole number; it must be plain digits.
std::variant<int, Message> readNumber(const QString& part) {
    // Non-digit parts are refused before conversion. Digits too many for an int make toInt fail,
    // so "99999999999" gives error 6 rather than a wrong number.
    if (!SqlQuote::isDigits(part))
        return typeMismatch();
    bool ok = false;
    const int value = part.toInt(&ok);
    if (!ok)
        return failure(kOverflow, QStringLiteral("Überlauf"));
    return value;
}

// The year in the answer's last four characters: exactly four digits, since it may become
// part of a table name.
std::variant<int, Message> readYear(const QString& answer) {
    // Fewer than four characters leave no room for a year and count as a type mismatch.
    if (answer.size() < 4)
        return typeMismatch();
    return readNumber(answer.right(4));
}

// The current year's bookings are in tbBuchungen and other years in a table named with the year's
// four digits, e.g. tbBuchungen2023 when the current year is 2024.
QString bookingsTable(int year, const QString& yearText, int currentYear) {
    return year == currentYear ? QStringLiteral("tbBuchungen")
                               : QStringLiteral("tbBuchungen") + yearText;
}

std::variant<QString, Message> monthStatement(const QString& answer, int currentYear) {
    // The answer is month, one separator character, then the year. For "3-2024" the year is the
    // last four characters and the month is everything before the last five, "3". The separator
    // itself is not checked.
    if (answer.size() < 5)
        return failure(kInvalidArgument,
                       QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument"));
    const auto year = readYear(answer);
    if (const auto* m = std::get_if<Message>(&year))
        return *m;
    // The month is not range-checked here, so a value such as 13 becomes part of the condition
    // unchanged.
    const auto month = readNumber(answer.left(answer.size() - 5));
    if (const auto* m = std::get_if<Message>(&month))
        return *m;
    const int y = std::get<int>(year);
    QString sql = QStringLiteral("SELECT * FROM ") +
                  bookingsTable(y, answer.right(4), currentYear) +
                  QStringLiteral(" WHERE CLng(Month(CDate([DDatum]))) = ") +
                  QString::number(std::get<int>(month));
    // The table of the current year may still hold an earlier year when no year change has
    // been run; that year's month must not be mixed in.
    if (y == currentYear)
        sql += QStringLiteral(" AND Year([DDatum]) = ") + QString::number(currentYear);
    return sql + kOrderBy;
}

std::variant<QString, Message> quarterStatement(const QString& answer, int currentYear) {
    // The quarter is only the first character, e.g. "2-2024" gives q = 2 and y = 2024.
    const auto quarter = readNumber(answer.left(1));
    if (const auto* m = std::get_if<Message>(&quarter))
        return *m;
    const auto year = readYear(answer);
    if (const auto* m = std::get_if<Message>(&year))
        return *m;
    const int q = std::get<int>(quarter);
    const int y = std::get<int>(year);
    // This range check runs after both numbers are read, so a bad year is reported before a bad
    // quarter.
    if (q < 1 || q > 4)
        return Message{MsgIcon::Critical, QStringLiteral("Falsche Angabe"),
                       QStringLiteral("Falsche Quartalsangaben")};
    // For q = 2 the first day is 1 April and the last is 1 June plus one month minus one day, i.e.
    // 30 June. A year of "0000" makes both dates invalid and gives a type mismatch.
    const QDate first(y, 3 * q - 2, 1);
    const QDate last = QDate(y, 3 * q, 1).addMonths(1).addDays(-1);
    if (!first.isValid() || !last.isValid())
        return typeMismatch();
    // Both bounds are inclusive serial days. Because the range already lies within year y, no Year
    // condition is needed, unlike the month query.
    return QStringLiteral("SELECT * FROM ") + bookingsTable(y, answer.right(4), currentYear) +
           QStringLiteral(" WHERE CDbl(CDate([DDatum])) <= ") +
           QString::number(GermanFormat::serialDay(last)) +
           QStringLiteral(" AND CDbl(CDate([DDatum])) >= ") +
           QString::number(GermanFormat::serialDay(first)) + kOrderBy;
}

std::variant<QString, Message> yearStatement(const QString& answer, int currentYear) {
    // Only the exact current-year text reads tbBuchungen, filtered by Year, since that table may
    // still hold earlier rows. Any other answer must be four digits, so "2023" reads
    // tbBuchungen2023 and "23" is refused.
    if (answer == QString::number(currentYear))
        return QStringLiteral("SELECT * FROM tbBuchungen WHERE Year([DDatum]) = ") + answer +
               kOrderBy;
    // The answer becomes part of a table name: only a four-digit year may.
    if (!SqlQuote::isDigits(answer) || answer.size() != 4)
        return refusal();
    return QStringLiteral("SELECT * FROM tbBuchungen") + answer + kOrderBy;
}

// One value in the file's UTF-8: bare, or quoted as csvField does it.
void appendField(std::string& line, QByteArrayView value) {
    // The four special characters are ASCII and never occur inside a multi-byte UTF-8 sequence, so
    // the raw bytes can be scanned. Only a field that needs quoting pays for the round trip
    // through QString.
    const auto special = [](char c) { return c == ';' || c == '"' || c == '\r' || c == '\n'; };
    if (std::none_of(value.begin(), value.end(), special)) {
        line.append(value.data(), size_t(value.size()));
        return;
    }
    line.append(csvField(QString::fromUtf8(value)).toUtf8().toStdString());
}

// The current row as one line of the file, its line end included.
void appendLine(std::string& content, const QueryCursor& row, const std::vector<int>& indexes) {
    // Fields are separated by ";" and each line ends in CR LF, matching the header line.
    for (size_t i = 0; i < indexes.size(); ++i) {
        if (i > 0)
            content.push_back(';');
        appendField(content, row.bytes(indexes[i]));
    }
    content.append("\r\n", 2);
}

} // namespace

QString letterPrompt() {
    return QStringLiteral("Geben Sie an, was Sie abfragen wollen.\r\nM=Monat, Q=Quartal, J=Jahr");
}

QString letterTitle() {
    return QStringLiteral("Export-Zeitraum");
}

// Any letter other than the exact capitals M, Q or J returns false and leaves the three outputs
// untouched. The month default looks like "3-2024", the form monthStatement reads.
bool answerPrompt(const QString& letter, const QDate& today, QString& prompt, QString& title,
                  QString& defaultAnswer) {
    const QString year = QString::number(today.year());
    if (letter == QLatin1String("M")) {
        prompt = QStringLiteral("Geben Sie den Monat und das Jahr an:");
        title = QStringLiteral("Monat u. Jahr");
        defaultAnswer = QString::number(today.month()) + QLatin1Char('-') + year;
    } else if (letter == QLatin1String("Q")) {
        prompt = QStringLiteral("Geben Sie das Quartal und das Jahr an:");
        title = QStringLiteral("Quartal und Jahr");
        defaultAnswer = QStringLiteral("1-") + year;
    } else if (letter == QLatin1String("J")) {
        prompt = QStringLiteral("Geben Sie das Jahr an:");
        title = QStringLiteral("Jahr");
        defaultAnswer = year;
    } else {
        return false;
    }
    return true;
}

std::variant<QString, Message> buildStatement(const QString& letter, const QString& answer,
                                              const QDate& today) {
    if (!SqlQuote::isOneOf(letter, {QStringLiteral("M"), QStringLiteral("Q"), QStringLiteral("J")}))
        return refusal();
    // An empty answer or "0" is refused before any parsing.
    if (answer.isEmpty() || answer == QLatin1String("0"))
        return refusal();
    const int currentYear = today.year();
    if (letter == QLatin1String("M"))
        return monthStatement(answer, currentYear);
    if (letter == QLatin1String("Q"))
        return quarterStatement(answer, currentYear);
    return yearStatement(answer, currentYear);
}

QString fileName(const QString& letter, const QDate& today) {
    // For "Q" on 5 March 2024 this gives "Q_05032024.csv", so a second export of the same kind on
    // the same day targets the same name.
    return letter + QLatin1Char('_') + today.toString(QStringLiteral("ddMMyyyy")) +
           QStringLiteral(".csv");
}

QString headerLine() {
    return QStringLiteral("ID;Datum;Brutto-Betrag;Konto-Ausgang;Konto-Eingang;Bemerkungen;BON-Nr;"
                          "MWST-Satz;Gebucht;Eingang;Ausgang");
}

QString csvField(const QString& value) {
    const auto special = [](QChar c) {
        return c == QLatin1Char(';') || c == QLatin1Char('"') || c == QLatin1Char('\r') ||
               c == QLatin1Char('\n');
    };
    // Quoting wraps the value in double quotes and doubles any quote inside it: a"b becomes
    // "a""b".
    if (std::none_of(value.begin(), value.end(), special))
        return value;
    QString inner = value;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

Outcome writeFile(clsDatabase& db, const QString& statement, const QString& letter,
                  const QDate& today, const QString& folder) {
    static const QStringList columns = {
        QStringLiteral("ID"),           QStringLiteral("DDatum"),
        QStringLiteral("Betrag"),       QStringLiteral("KontoAusgang"),
        QStringLiteral("KontoEingang"), QStringLiteral("Bemerkungen"),
        QStringLiteral("BON_Nr"),       QStringLiteral("MWST_Satz"),
        QStringLiteral("Buchen"),       QStringLiteral("Eingang"),
        QStringLiteral("Ausgang")};
    Outcome out;
    // The engine's own message is preferred, and a generic text is used only when it has none.
    const auto queryFailed = [&db] {
        const QString engineText = db.lastError();
        return failure(kQueryFailed, engineText.isEmpty() ? QStringLiteral("Abfrage fehlgeschlagen")
                                                          : engineText);
    };
    // The rows go straight from the engine into the file's bytes, each read once.
    auto rows = db.cursor(statement);
    // No cursor means the statement could not even start, reported as error 91.
    if (!rows) {
        out.message = queryFailed();
        return out;
    }
    std::vector<int> indexes;
    for (const QString& column : columns)
        indexes.push_back(rows->columnIndex(column)); // -1 (an empty field) when missing
    // A plain byte string: a year of a large business is many megabytes, appended in small
    // pieces.
    std::string content =
        (QStringLiteral("\uFEFF") + headerLine() + QStringLiteral("\r\n")).toUtf8().toStdString();
    while (rows->next())
        appendLine(content, *rows, indexes);
    // This is checked before counting rows, so a read error is not reported as an empty period and
    // no partial file is written.
    if (rows->failed()) {
        out.message = queryFailed();
        return out;
    }
    // A header alone is no export, so nothing is written when no row came back.
    if (rows->rowsRead() < 1) {
        out.message = {MsgIcon::Information, QStringLiteral("Keine Datensätze"),
                       QStringLiteral("Keine Datensätze zum Export vorhanden.")};
        return out;
    }
    // An empty folder argument falls back to DataFolder().
    const QString path =
        (folder.isEmpty() ? DataFolder() : folder) + QLatin1Char('/') + fileName(letter, today);

    // Replaced as a whole or not at all: a cut-off file never takes the earlier one's place.
    QString error;
    // fromRawData does not copy, which is fine because content lives until this call returns.
    if (!WholeFile::write(path, QByteArray::fromRawData(content.data(), qsizetype(content.size())),
                          &error)) {
        out.message = failure(kFileError, error);
        return out;
    }
    out.written = true;
    out.path = path;
    out.message = {MsgIcon::Information, QStringLiteral("Success"),
                   QStringLiteral("Der Export erfolgte in Datei: ") + path};
    return out;
}

Outcome exportPeriod(clsDatabase& db, const QString& letter, const QString& answer,
                     const QDate& today, const QString& folder) {
    const auto statement = buildStatement(letter, answer, today);
    if (const auto* m = std::get_if<Message>(&statement)) {
        Outcome out;
        out.message = *m;
        return out;
    }
    return writeFile(db, std::get<QString>(statement), letter, today, folder);
}

void runInteractive(const QString& folder) {
    const QDate today = Clock::today();
    const QString letter = dialogs().input(letterPrompt(), letterTitle(), QStringLiteral("J"));
    QString prompt, title, defaultAnswer;
    // An unknown letter ends the dialog before the second question is asked.
    if (!answerPrompt(letter, today, prompt, title, defaultAnswer)) {
        const Message m = refusal();
        dialogs().message(m.icon, m.title, m.text);
        return;
    }
    const QString answer = dialogs().input(prompt, title, defaultAnswer);
    clsDatabase db;
    const Outcome out = exportPeriod(db, letter, answer, today, folder);
    dialogs().message(out.message.icon, out.message.title, out.message.text);
    // The file is opened only after a successful write, and only then is the path set.
    if (out.written)
        openDocumentOrSay(out.path);
}

} // namespace CsvExport
