/*
 * Keeps the panel password as PBKDF2-SHA256 digests under "Options"/"Code". digest makes a new one
 * with a fresh random salt. matches and isDigest both pass the stored text through parse, which
 * splits it on '$' and checks every field before any key is derived. storedDigest turns an empty
 * or clear-text entry into a digest on first read, and gate calls it before asking, so an answer
 * is only ever compared with a digest. gate reads "PWAktiv" and "PWArea<index>" afresh on each
 * call, so a change made in the settings panel counts from the next side-bar click.
 */
#include "mainwindow/PanelPassword.h"

#include "core/Dialogs.h"
#include "core/Pbkdf2.h"
#include "core/SettingsStore.h"

#include <QRandomGenerator>
#include <QStringList>

namespace {

// Must be the first '$' field exactly, or parse rejects the whole entry.
const QString scheme = QStringLiteral("pbkdf2-sha256");
// Used only for new digests; parse takes the count from the stored text, so digests made with
// another count still verify.
constexpr int iterations = 100000;
constexpr int saltBytes = 16;
// The size of one SHA-256 output; parse rejects a stored hash of any other length.
constexpr int digestBytes = 32;
// Refuse absurd iteration counts from a tampered store instead of hanging.
constexpr int maxIterations = 10000000;

// The password enters as UTF-8, so case and accents change the key, and the same text always gives
// the same bytes.
QByteArray derive(const QString& password, const QByteArray& salt, int rounds) {
    return pbkdf2Sha256(password.toUtf8(), salt, rounds, digestBytes);
}

// The fields of a stored entry after parse has checked them; rounds is already in range.
struct Parsed {
    int rounds = 0;
    QByteArray salt;
    QByteArray hash;
};

// Example: "pbkdf2-sha256$100000$<salt>$<hash>" splits into four parts, with "100000" as the
// count. Base64 has no '$', so a fifth part means a malformed entry. On failure `out` may be
// partly filled; callers drop it.
bool parse(const QString& stored, Parsed& out) {
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != scheme)
        return false;
    bool ok = false;
    out.rounds = parts[1].toInt(&ok);
    if (!ok || out.rounds < 1 || out.rounds > maxIterations)
        return false;
    // Any character outside base64 makes the decoding fail instead of being skipped.
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts[3].toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    // An empty salt is refused, as is a hash that is not exactly digestBytes long, so derive and
    // the stored hash always have the same size.
    if (!salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != digestBytes)
        return false;
    out.salt = salt.decoded;
    out.hash = hash.decoded;
    return true;
}

// Compares without stopping at the first difference.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    // Only a length difference returns at once; with equal lengths every byte is visited.
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

const QString section = QStringLiteral("Options");

} // namespace

const QString PanelPassword::defaultPassword = QStringLiteral("Mops");
const QString PanelPassword::promptAnswer = QStringLiteral("Qhok");

QString PanelPassword::digest(const QString& password) {
    QByteArray salt(saltBytes, '\0');
    // Fills each of the 16 bytes from the system's random source, so two digests of one password
    // differ.
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    // Joins the fields in the order parse expects: scheme, count, salt, hash.
    return QStringList{scheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(password, salt, iterations).toBase64())}
        .join(QLatin1Char('$'));
}

bool PanelPassword::isDigest(const QString& stored) {
    Parsed p;
    return parse(stored, p);
}

// A stored text that does not parse never matches, whatever the answer.
bool PanelPassword::matches(const QString& answer, const QString& stored) {
    Parsed p;
    if (!parse(stored, p))
        return false;
    return sameBytes(derive(answer, p.salt, p.rounds), p.hash);
}

QString PanelPassword::storedDigest() {
    const QString stored = SettingsStore::read(section, QStringLiteral("Code"), QString());
    if (isDigest(stored))
        return stored;
    // Example: a store holding the clear text "abc" is replaced by the digest of "abc", so the
    // same password still opens the panels; an empty entry gets the default password.
    const QString fresh = digest(stored.isEmpty() ? defaultPassword : stored);
    SettingsStore::write(section, QStringLiteral("Code"), fresh);
    return fresh;
}

void PanelPassword::save(const QString& password) {
    SettingsStore::write(section, QStringLiteral("Code"), digest(password));
}

// Both settings must read exactly "1"; a missing key reads as "0" and lets the click through
// without a question.
bool PanelPassword::gate(int index) {
    if (SettingsStore::read(section, QStringLiteral("PWAktiv"), QStringLiteral("0")) !=
        QLatin1String("1"))
        return true;
    if (SettingsStore::read(section, QStringLiteral("PWArea") + QString::number(index),
                            QStringLiteral("0")) != QLatin1String("1"))
        return true;
    // Read before the prompt, so a clear-text or missing entry is turned into a digest even when
    // the user then gives up.
    const QString stored = storedDigest();
    const QString answer =
        dialogs().input(QStringLiteral("Geschützter Bereich - Geben Sie Ihr Kennwort ein :"),
                        QStringLiteral("Kennwort erforderlich"), promptAnswer, true);
    // An empty answer is refused without deriving a key and gets the same message as a wrong one.
    if (!answer.isEmpty() && matches(answer, stored))
        return true;
    dialogs().message(MsgIcon::Information, QStringLiteral("Info"),
                      QStringLiteral("Kennwort falsch. Achten Sie auf Groß- und Kleinschreibung."));
    return false;
}
