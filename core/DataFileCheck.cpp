#include "core/DataFileCheck.h"

#include "core/sql/EngineMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <sqlite3.h>

namespace {

struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
};

struct Statement {
    sqlite3_stmt* st = nullptr;
    ~Statement() { sqlite3_finalize(st); }
};

// The findings of quick_check are SQLite's own English; a few lines are enough to tell a
// damaged file from a sound one.
constexpr int kFindings = 5;

DataFileCheck::Result failed(const QString& text) {
    return {false, text};
}

// A null handle means sqlite3_open_v2 could not even allocate a connection, so there is no engine
// message to ask for. Either text goes through the German translation.
QString engineText(sqlite3* db) {
    return EngineMessages::german(db ? QString::fromUtf8(sqlite3_errmsg(db))
                                     : QStringLiteral("out of memory"));
}

} // namespace

DataFileCheck::Result DataFileCheck::check(const QString& path, bool mayRecover) {
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.isFile())
        return failed(QStringLiteral("Die Datendatei %1 ist nicht vorhanden.").arg(shown));
    // An empty file would open as an empty SQLite database, so it is caught here with its own
    // wording.
    if (info.size() == 0)
        return failed(
            QStringLiteral("Die Datei %1 ist keine Belvix-Datendatei (sie ist leer).").arg(shown));

    Connection c;
    const int flags = mayRecover ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    if (sqlite3_open_v2(path.toUtf8().constData(), &c.db, flags, nullptr) != SQLITE_OK)
        return failed(QStringLiteral("Die Datendatei %1 kann nicht geöffnet werden: %2")
                          .arg(shown, engineText(c.db)));
    // Waits up to five seconds for another connection's lock instead of failing at once.
    sqlite3_busy_timeout(c.db, 5000);

    QStringList findings;
    {
        Statement q;
        const QByteArray sql = "PRAGMA quick_check(" + QByteArray::number(kFindings) + ")";
        // A file whose header is not SQLite's usually fails here, because preparing the statement
        // reads the schema.
        if (sqlite3_prepare_v2(c.db, sql.constData(), -1, &q.st, nullptr) != SQLITE_OK)
            return failed(QStringLiteral("Die Datei %1 ist keine Belvix-Datendatei oder "
                                         "beschädigt: %2")
                              .arg(shown, engineText(c.db)));
        int rc;
        // Each row can hold several problems separated by newlines. Only real findings are kept,
        // and quick_check returns at most kFindings rows.
        while ((rc = sqlite3_step(q.st)) == SQLITE_ROW) {
            const QString line =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q.st, 0)));
            // "*** in database main ***" only heads the findings of one attached database.
            for (const QString& part : line.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (part != QLatin1String("ok") && !part.startsWith(QLatin1String("***")))
                    findings << part.trimmed();
        }
        // A step that ends in an error without producing any finding still counts as damage, with
        // the engine's message as the finding.
        if (rc != SQLITE_DONE && findings.isEmpty())
            findings << engineText(c.db);
    }
    if (!findings.isEmpty()) {
        const QString generic =
            EngineMessages::german(QStringLiteral("database disk image is malformed"));
        // The generic malformed message adds nothing to the heading sentence. When it was the only
        // finding, the text has no Befund part.
        findings.removeAll(generic);
        QString text = QStringLiteral("Die Datendatei %1 ist beschädigt.").arg(shown);
        if (!findings.isEmpty())
            text += QStringLiteral(" Befund: ") + findings.join(QStringLiteral("; "));
        return failed(text);
    }

    // A sound SQLite file that is no Belvix data file (another program's database).
    for (const char* table : {"tbBuchungen", "tbKonten"}) {
        Statement q;
        if (sqlite3_prepare_v2(c.db,
                               "SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                               "name = ?1 COLLATE NOCASE",
                               -1, &q.st, nullptr) != SQLITE_OK)
            return failed(QStringLiteral("Die Datendatei %1 kann nicht gelesen werden: %2")
                              .arg(shown, engineText(c.db)));
        // SQLITE_STATIC suits the literal table names, which outlive the statement.
        sqlite3_bind_text(q.st, 1, table, -1, SQLITE_STATIC);
        if (sqlite3_step(q.st) != SQLITE_ROW)
            return failed(
                QStringLiteral("Die Datei %1 ist keine Belvix-Datendatei (die Tabelle %2 fehlt).")
                    .arg(shown, QString::fromLatin1(table)));
    }
    return {true, QString()};
}
