/*
 * Finds, makes and prunes the dated backup copies in one folder. entries() is the single reader:
 * it lists the files whose names match the pattern, drops those whose date is impossible and sorts
 * the rest newest first, and backups(), rotate() and makeIfDue() all rely on that order. makeNow()
 * gets a free name from DataFileCopy::freeName, copies the data file to it, then rotates, so only
 * the newest kKept remain.
 */
#include "core/AutoBackup.h"

#include "core/DataFileCopy.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace {

// One compiled pattern is shared by every call. Captures 1 to 3 are year, month and day, and
// capture 4 is the optional day number of up to six digits.
const QRegularExpression& namePattern() {
    static const QRegularExpression re(
        QStringLiteral("^RiDu-(\\d{4})-(\\d{2})-(\\d{2})(?:-(\\d{1,6}))?\\.lgr$"));
    return re;
}

struct Entry {
    QDate date;
    int number = 1; // the first backup of a day has no number; the next ones are 2, 3 …
    QString name;
};

// There are two filters: the glob narrows the directory listing, then the pattern and
// QDate::isValid reject names such as one with month 13. Sorting by date and then by number, both
// descending, puts a day's -2 copy before its unnumbered first copy.
std::vector<Entry> entries(const QString& folder) {
    std::vector<Entry> out;
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("RiDu-*.lgr")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QRegularExpressionMatch m = namePattern().match(name);
        if (!m.hasMatch())
            continue;
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (!date.isValid())
            continue;
        out.push_back({date, m.captured(4).isEmpty() ? 1 : m.captured(4).toInt(), name});
    }
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        return a.date != b.date ? a.date > b.date : a.number > b.number;
    });
    return out;
}

} // namespace

// Only the name's shape is checked here, so a matching name with an impossible date comes back as
// an invalid QDate.
QDate AutoBackup::dateOf(const QString& fileName) {
    const QRegularExpressionMatch m = namePattern().match(fileName);
    if (!m.hasMatch())
        return QDate();
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

QStringList AutoBackup::backups(const QString& folder) {
    QStringList out;
    for (const Entry& e : entries(folder))
        out << QDir(folder).filePath(e.name);
    return out;
}

void AutoBackup::rotate(const QString& folder, int keep) {
    const std::vector<Entry> all = entries(folder);
    // Indices from keep onward form the older tail. A negative keep is treated as 0 and deletes
    // every backup; with 23 backups and keep 20, indices 20 to 22 are removed.
    for (size_t i = size_t(std::max(keep, 0)); i < all.size(); ++i)
        QFile::remove(QDir(folder).filePath(all[i].name));
}

QString AutoBackup::makeNow(const QString& dataFile, const QString& folder, const QDate& today,
                            QString* error) {
    // An empty folder is what DataFileCopy::backupFolder returns when it cannot create the folder.
    if (folder.isEmpty()) {
        if (error)
            *error = QStringLiteral("Der Ordner für die Sicherungen kann nicht angelegt werden.");
        return QString();
    }
    const QString target =
        DataFileCopy::freeName(folder, QStringLiteral("RiDu-") + today.toString(u"yyyy-MM-dd"));
    if (!DataFileCopy::copy(dataFile, target, error))
        return QString();
    rotate(folder);
    return target;
}

bool AutoBackup::makeIfDue(const QString& dataFile, const QString& folder, const QDate& today,
                           QString* error) {
    const std::vector<Entry> all = entries(folder);
    if (std::any_of(all.begin(), all.end(), [&](const Entry& e) { return e.date == today; }))
        return true;
    return !makeNow(dataFile, folder, today, error).isEmpty();
}
