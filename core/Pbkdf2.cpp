/*
 * Derives a key of the asked length from a password and a salt by PBKDF2 with HMAC-SHA-256. Each
 * 32-byte block is the XOR of `rounds` chained HMAC results, the blocks are numbered from 1, and
 * the joined blocks are cut to `length`.
 */
#include "core/Pbkdf2.h"

#include <QMessageAuthenticationCode>
#include <QtEndian>

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int rounds,
                        int length) {
    QByteArray key;
    if (rounds < 1 || length < 1)
        return key;
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, password);
    for (quint32 block = 1; key.size() < length; ++block) {
        const quint32 index = qToBigEndian(block);
        hmac.reset();
        hmac.addData(salt);
        // The block number goes in as four big-endian bytes, so block 1 is 00 00 00 01.
        hmac.addData(reinterpret_cast<const char*>(&index), sizeof index);
        QByteArray u = hmac.result();
        QByteArray t = u;
        for (int i = 1; i < rounds; ++i) {
            hmac.reset();
            hmac.addData(u);
            u = hmac.result();
            for (qsizetype j = 0; j < t.size(); ++j)
                t[j] = char(t[j] ^ u[j]);
        }
        key += t;
    }
    return key.left(length);
}
