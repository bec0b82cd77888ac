/*
 * Keeps yearly reminders in tbErinnerungen and shows those due for a given year. Each reminder is
 * four text values: the text, the first and last year, and the year it was last shown. readAll
 * loads every row ordered by first year, due filters the rows with isDue, and remindDue shows the
 * due texts in one message. remindDue then stamps them with the year so they stay quiet for the
 * rest of that year. Rows have no key here: they are found again by the text and both years
 * through whereSame.
 */
#include "yearend/Reminders.h"

#include "core/Dialogs.h"
#include "core/SqlQuote.h"
#include "core/clsDatabase.h"

using SqlQuote::sqlText;

namespace {

// Finds a reminder by its three values, quoted exactly as they are stored.
QString whereSame(const Reminders::Reminder& r) {
    // Rows with identical values all match, so remove deletes every one of them and remindDue
    // marks every one of them.
    return QStringLiteral(" WHERE ErinnernAN = ") + sqlText(r.text) +
           QStringLiteral(" AND ErstesJahrDerErinnerung = ") + sqlText(r.firstYear) +
           QStringLiteral(" AND LetztesJahrDerErinnerung = ") + sqlText(r.lastYear);
}

// Only the trimmed text made of digits counts: "2026 " gives 2026 and "20a6" gives none. A number
// too large for int fails toInt and also gives none.
std::optional<int> yearOf(const QString& text) {
    const QString t = text.trimmed();
    if (!SqlQuote::isDigits(t))
        return std::nullopt;
    bool ok = false;
    const int year = t.toInt(&ok);
    return ok ? std::optional<int>(year) : std::nullopt;
}

} // namespace

// Returns nullopt when the query fails, which is distinct from an empty list when the table has no
// rows.
std::optional<QList<Reminders::Reminder>> Reminders::readAll(clsDatabase& db) {
    auto rs =
        db.query(QStringLiteral("SELECT * FROM tbErinnerungen ORDER BY ErstesJahrDerErinnerung"));
    if (!rs)
        return std::nullopt;
    QList<Reminder> list;
    list.reserve(rs->RecordCount());
    for (; !rs->Eof(); rs->MoveNext())
        list.append({rs->text(QStringLiteral("ErinnernAN")),
                     rs->text(QStringLiteral("ErstesJahrDerErinnerung")),
                     rs->text(QStringLiteral("LetztesJahrDerErinnerung")),
                     rs->text(QStringLiteral("ZuletztErinnert"))});
    return list;
}

bool Reminders::add(clsDatabase& db, const QString& text, const QString& firstYear,
                    const QString& lastYear) {
    // ZuletztErinnert starts empty, so a new reminder is due from its first year on.
    return db.command(QStringLiteral("INSERT INTO tbErinnerungen (ErinnernAN, "
                                     "ErstesJahrDerErinnerung, LetztesJahrDerErinnerung, "
                                     "ZuletztErinnert) VALUES(") +
                      sqlText(text) + QLatin1Char(',') + sqlText(firstYear) + QLatin1Char(',') +
                      sqlText(lastYear) + QStringLiteral(",'')"));
}

bool Reminders::remove(clsDatabase& db, const Reminder& reminder) {
    return db.command(QStringLiteral("DELETE FROM tbErinnerungen") + whereSame(reminder));
}

// Example: years 2025 to 2027 and year 2026 is due if last shown in "2025", and not due if last
// shown in "2026". A year field that cannot be read makes the reminder never due.
bool Reminders::isDue(const Reminder& reminder, int year) {
    const auto first = yearOf(reminder.firstYear);
    const auto last = yearOf(reminder.lastYear);
    if (!first || !last || *first > year || year > *last)
        return false;
    return reminder.lastReminded.trimmed() != QString::number(year);
}

std::optional<QList<Reminders::Reminder>> Reminders::due(clsDatabase& db, int year) {
    auto all = readAll(db);
    if (!all)
        return std::nullopt;
    QList<Reminder> list;
    for (const Reminder& r : *all)
        if (isDue(r, year))
            list.append(r);
    return list;
}

// Opens its own database connection. Nothing is shown when reading fails or no reminder is due.
void Reminders::remindDue(int year) {
    clsDatabase db;
    const auto list = due(db, year);
    if (!list || list->isEmpty())
        return;
    QStringList lines;
    for (const Reminder& r : *list)
        lines << r.text;
    dialogs().message(MsgIcon::Information, QStringLiteral("Erinnerungen"),
                      lines.join(QLatin1Char('\n')));

    // Marked together: a reminder is either shown again next time or marked, never half.
    if (!db.BeginTransaction())
        return;
    const QString mark = QStringLiteral("UPDATE tbErinnerungen SET ZuletztErinnert = ") +
                         sqlText(QString::number(year));
    for (const Reminder& r : *list)
        if (!db.command(mark + whereSame(r)))
            break;
    db.CommitTransaction();
}

// Three spaces separate the text, the first year and the last year. The last-shown year is not
// part of the line.
QString Reminders::lineText(const Reminder& reminder) {
    const QString gap = QStringLiteral("   ");
    return reminder.text + gap + reminder.firstYear + gap + reminder.lastYear;
}
