#pragma once

#include <QByteArray>

// PBKDF2 with HMAC-SHA-256 (RFC 8018): the key derivation of the panel password. Done here
// with QtCore alone, so that the program need not load the network library for it.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int rounds, int length);
