#pragma once

#include <QList>
#include <QString>
#include <optional>

class clsDatabase;

// The yearly reminders in tbErinnerungen, without a window: the reminders dialog, the main
// window's yearly reminder and belvix-cli use them. A reminder has no key of its own; it is
// known by its text and its two years together.
namespace Reminders {

struct Reminder {
    QString text;
    QString firstYear;
    QString lastYear;
    QString lastReminded; // the year in which it was last shown, or empty
};

// Every reminder, ordered by first year. No value when the query failed (the data store has
// reported it).
std::optional<QList<Reminder>> readAll(clsDatabase& db);

// Adds a reminder with the texts as entered; true when the row went in.
bool add(clsDatabase& db, const QString& text, const QString& firstYear, const QString& lastYear);

// Deletes every reminder with the same text and years; true when the statement ran.
bool remove(clsDatabase& db, const Reminder& reminder);

// Due in `year`: its first year <= `year` <= its last year, and not yet shown in `year`.
bool isDue(const Reminder& reminder, int year);

// The reminders due in `year`, in the order of the list. No value when the query failed.
std::optional<QList<Reminder>> due(clsDatabase& db, int year);

// Shows the reminders due in `year` in one message and marks them as shown in that year, so
// each comes once a year. Nothing due shows nothing.
void remindDue(int year);

// The reminder in one line: text, first year, last year, three blanks between them.
QString lineText(const Reminder& reminder);

} // namespace Reminders
