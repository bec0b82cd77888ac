#pragma once
// One row of tbBuchungen written straight into the data file, for fixtures. Every field is
// stored as text, as the program stores it; the defaults make a posted booking of neither
// kind from the bank (1200) to 8400 at 19 %.

#include "support/TestEnv.h"

#include <QStringList>

struct BookingRow {
    int id = 0; // 0: the table numbers the row itself
    QString date = QStringLiteral("01.03.2026");
    QString amount = QStringLiteral("0,00");
    QString kontoAusgang = QStringLiteral("1200");
    QString kontoEingang = QStringLiteral("8400");
    QString memo = QStringLiteral("x");
    QString voucher = QStringLiteral("BN: 1");
    QString rate = QStringLiteral("19");
    QString buchen = QStringLiteral("1");
    QString eingang = QStringLiteral("0");
    QString ausgang = QStringLiteral("0");
    QString misc1 = QStringLiteral("0");
    QString table = QStringLiteral("tbBuchungen"); // or a year's archive
};

inline void insertBooking(TestEnv& env, const BookingRow& b) {
    const auto text = [](QString s) {
        return QLatin1Char('\'') + s.replace(QLatin1Char('\''), QLatin1String("''")) +
               QLatin1Char('\'');
    };
    QString columns = QStringLiteral("DDatum,Betrag,KontoAusgang,KontoEingang,Bemerkungen,BON_Nr,"
                                     "MWST_Satz,Buchen,Eingang,Ausgang,Misc1");
    QStringList values{text(b.date),    text(b.amount),  text(b.kontoAusgang), text(b.kontoEingang),
                       text(b.memo),    text(b.voucher), text(b.rate),         text(b.buchen),
                       text(b.eingang), text(b.ausgang), text(b.misc1)};
    if (b.id > 0) {
        columns.prepend(QStringLiteral("ID,"));
        values.prepend(QString::number(b.id));
    }
    env.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(b.table, columns, values.join(QLatin1Char(','))));
}
