#pragma once

#include <QString>

// The one password that guards the panels the user has marked. The store never holds it in
// the clear: "Options"/"Code" keeps a salted PBKDF2-SHA256 digest in the form
// "pbkdf2-sha256$<iterations>$<salt, base64>$<digest, base64>".
namespace PanelPassword {

// In force until the user saves a password of their own.
extern const QString defaultPassword;
// What the input box offers before the user types.
extern const QString promptAnswer;

// A new digest of `password` with a fresh random salt.
QString digest(const QString& password);
// True when `answer` is the password behind `stored` (same characters, same case).
bool matches(const QString& answer, const QString& stored);
// True when `stored` is a digest in the form above.
bool isDigest(const QString& stored);

// The stored digest; when none is stored yet (or an old clear-text one), the digest of the
// default (or of that text) is stored first, so the clear text never stays in the store.
QString storedDigest();
// Stores the digest of `password`.
void save(const QString& password);

// The gate of a side-bar click: true when the click may go on. Reads the settings afresh,
// asks for the password only when protection is on and the panel is marked, and tells the
// user when the answer is wrong.
bool gate(int index);

} // namespace PanelPassword
