/*
 * Archives last year's bookings and accounts and zeroes the chosen balances, with a copy of the
 * data file written first. run builds every SQL statement up front, opens a transaction, writes
 * the safety copy while it is open, then runs the statements in order and commits. Each failure
 * goes through stopped(). accountLines and accountNumber are the two ends of one line format,
 * number, tab, description, so a line picked in a dialog maps back to an account number.
 */
#include "yearend/YearChange.h"

#include "core/DataFileCopy.h"
#include "core/DataFolder.h"
#include "core/DbLocation.h"
#include "core/Dialogs.h"
#include "core/clsDatabase.h"

namespace {

const QString errorTitle = QStringLiteral("Fehler");
const QString nothingChanged =
    QStringLiteral("Der Jahreswechsel wurde abgebrochen. Es wurde nichts geändert.");

// An empty reason shows only the nothing-changed sentence; otherwise the message is the reason, a
// blank line, then that sentence.
void stopped(const QString& reason = QString()) {
    dialogs().message(MsgIcon::Exclamation, errorTitle,
                      reason.isEmpty() ? nothingChanged
                                       : reason + QStringLiteral("\r\n\r\n") + nothingChanged);
}

// The copy lies beside the automatic backups, in the data folder's "Sicherungen".
std::optional<QString> writeSafetyCopy(int year) {
    const QString folder = DataFileCopy::backupFolder(DataFolder());
    // An empty folder name is how a failure to get the backup folder shows here, and no copy is
    // attempted.
    if (folder.isEmpty()) {
        stopped(QStringLiteral("Der Ordner für die Sicherungskopie konnte nicht angelegt werden: "
                               "%1")
                    .arg(DataFolder() + QStringLiteral("/Sicherungen")));
        return std::nullopt;
    }
    // For year 2023 the base name is "RiDu-vor-Jahreswechsel-2023"; the target path comes from
    // DataFileCopy::freeName for that base name in the folder.
    const QString target = DataFileCopy::freeName(folder, YearChange::safetyCopyBaseName(year));
    QString error;
    if (!DataFileCopy::copy(DbLocation::DbPfad, target, &error)) {
        stopped(QStringLiteral("Die Sicherungskopie der Datendatei konnte nicht geschrieben "
                               "werden.\r\n") +
                error);
        return std::nullopt;
    }
    return target;
}

} // namespace

int YearChange::archivedYear(const QDate& today) {
    return today.year() - 1;
}

QString YearChange::safetyCopyBaseName(int year) {
    return QStringLiteral("RiDu-vor-Jahreswechsel-%1").arg(year);
}

std::optional<QStringList> YearChange::accountLines(clsDatabase& db) {
    auto rs = db.query(QStringLiteral("SELECT * FROM tbKonten ORDER BY KontoNr"));
    if (!rs)
        return std::nullopt;
    QStringList lines;
    lines.reserve(rs->RecordCount());
    // Each row becomes "KontoNr<tab>Bezeichnung", e.g. "1200<tab>Kasse", the format accountNumber
    // reads back.
    for (; !rs->Eof(); rs->MoveNext())
        lines << rs->text(QStringLiteral("KontoNr")) + QLatin1Char('\t') +
                     rs->text(QStringLiteral("Bezeichnung"));
    return lines;
}

std::optional<int> YearChange::accountNumber(const QString& line) {
    const QString digits = line.section(QLatin1Char('\t'), 0, 0).trimmed();
    bool ok = false;
    const int number = digits.toInt(&ok);
    // Only the trimmed part before the first tab counts: "1200<tab>Kasse" gives 1200, while
    // "+1200", "-5" or "12a" give no value. A line without a tab is read whole.
    if (!ok || number < 0 || digits.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return number;
}

YearChange::Outcome YearChange::run(const QList<int>& accounts, const QDate& today) {
    Outcome outcome;
    // A today of 2024-01-05 gives 2023, so the archive tables are tbBuchungen2023 and
    // tbKonten2023.
    const int year = archivedYear(today);

    // The year is pasted bare: it is a number the program made, never the user's text.
    const QString p = QString::number(year);
    // Both archive copies come before the DELETE, so the bookings are copied before they are
    // removed. The resets follow in the order of accounts. An empty accounts list still archives
    // and empties the bookings.
    QStringList statements = {
        QStringLiteral("SELECT * INTO tbBuchungen") + p + QStringLiteral(" FROM tbBuchungen"),
        QStringLiteral("SELECT * INTO tbKonten") + p + QStringLiteral(" FROM tbKonten"),
        QStringLiteral("DELETE FROM tbBuchungen"),
    };
    for (int number : accounts)
        statements << QStringLiteral("UPDATE tbKonten SET Stand = '0,00' WHERE KontoNr = ") +
                          QString::number(number);

    // The transaction holds the write lock from here on, so the safety copy is exactly the
    // data file that the change starts from.
    clsDatabase db;
    if (!db.BeginTransaction()) {
        stopped();
        return outcome;
    }
    const std::optional<QString> copy = writeSafetyCopy(year);
    if (!copy) {
        db.RollbackTransaction();
        return outcome;
    }
    // safetyCopy is set as soon as the copy exists, so the outcome names it even when a later
    // statement fails and done stays false.
    outcome.safetyCopy = *copy;
    for (const QString& statement : statements) {
        if (!db.command(statement)) {
            // The data store has shown what failed; nothing of it stays.
            db.RollbackTransaction();
            stopped();
            return outcome;
        }
    }
    if (!db.CommitTransaction()) {
        stopped();
        return outcome;
    }
    outcome.done = true;
    outcome.resetCount = int(accounts.size());
    return outcome;
}

QString YearChange::countMessage(int count) {
    return QStringLiteral("Insgesamt wurden %1 Konten geändert.").arg(count);
}
