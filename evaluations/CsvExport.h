#pragma once

#include "core/Dialogs.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <variant>

class clsDatabase;

// The export of a month, a quarter or a year of bookings into a semicolon-separated file in
// the data folder. The interactive flow asks for the period; belvix-cli passes the answers.
namespace CsvExport {

// A message the export shows (refusal, failure, result).
struct Message {
    MsgIcon icon = MsgIcon::NoIcon;
    QString title;
    QString text;
    bool operator==(const Message&) const = default;
};

struct Outcome {
    bool written = false;
    QString path;    // the file written, when written
    Message message; // the message to show: success, refusal or failure
};

// The first prompt's texts and the second prompt of each period letter.
QString letterPrompt();
QString letterTitle();
// The second prompt for "M", "Q" or "J"; false for any other letter.
bool answerPrompt(const QString& letter, const QDate& today, QString& prompt, QString& title,
                  QString& defaultAnswer);

// The statement of a period; a message instead when the answers are refused or unreadable.
std::variant<QString, Message> buildStatement(const QString& letter, const QString& answer,
                                              const QDate& today);

// The file name (no folder) of an export made on `today`.
QString fileName(const QString& letter, const QDate& today);
// The header line, without line end.
QString headerLine();
// One value as it goes into the file: bare, or between double quotes (inner ones doubled)
// when it holds a separator, a double quote or a line break.
QString csvField(const QString& value);

// Runs the statement and writes the file into `folder` (DataFolder() when empty). The file
// is replaced as a whole or not at all.
Outcome writeFile(clsDatabase& db, const QString& statement, const QString& letter,
                  const QDate& today, const QString& folder = QString());

// Both steps for answers given at once (belvix-cli).
Outcome exportPeriod(clsDatabase& db, const QString& letter, const QString& answer,
                     const QDate& today, const QString& folder = QString());

// The button: prompts, export, message, and on success opens the file.
void runInteractive(const QString& folder = QString());

} // namespace CsvExport
