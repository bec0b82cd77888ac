#include "bookings/CounterBooking.h"

#include "core/Money.h"
#include "core/clsDatabase.h"

namespace CounterBooking {

namespace {

constexpr int memoLength = 45;

// The account choice text the entry panel would offer for this number: number, tab,
// description. An account that no longer exists keeps its number (its balance is skipped
// by the posting, as it was when the original was posted).
QString accountChoice(clsDatabase& db, const QString& number, bool& failed) {
    const qint64 n = Posting::Kontonummer(number);
    if (n == 0)
        return QStringLiteral("0\tKeine Kontoangabe");
    if (!Posting::KontonummerPasst(n))
        return number + QLatin1Char('\t');
    auto rs = db.query(QStringLiteral("SELECT Bezeichnung FROM tbKonten WHERE KontoNr = ") +
                       QString::number(n));
    if (!rs) {
        failed = true;
        return QString();
    }
    const QString description = rs->Eof() ? QString() : rs->text(QStringLiteral("Bezeichnung"));
    return QString::number(n) + QLatin1Char('\t') + description;
}

} // namespace

QString memo(qint64 id, const QString& originalMemo) {
    return (QStringLiteral("Storno ID %1: ").arg(id) + originalMemo).left(memoLength);
}

Prepared prepare(clsDatabase& db, qint64 id) {
    Prepared p;
    auto rs =
        db.query(QStringLiteral("SELECT * FROM tbBuchungen WHERE ID = ") + QString::number(id));
    if (!rs) {
        p.failed = true;
        return p;
    }
    if (rs->Eof())
        return p;

    Buchungseingabe e;
    if (rs->text(QStringLiteral("Eingang")) == QLatin1String("1"))
        e.art = BuchungsArt::Einnahme;
    else if (rs->text(QStringLiteral("Ausgang")) == QLatin1String("1"))
        e.art = BuchungsArt::Ausgabe;
    else
        e.art = BuchungsArt::WederNoch;

    const QString amount = rs->text(QStringLiteral("Betrag"));
    const auto gross = Money::fromText(amount);
    // A stored amount that is no number is offered as it is; the save check refuses it.
    e.betrag = gross ? (-*gross).format00() : amount;
    e.mwstSatz = rs->text(QStringLiteral("MWST_Satz"));
    e.vermerk = memo(id, rs->text(QStringLiteral("Bemerkungen")));
    e.belegNr = rs->text(QStringLiteral("BON_Nr"));
    e.datum = rs->text(QStringLiteral("DDatum"));
    e.verbuchen = rs->text(QStringLiteral("Buchen")) != QLatin1String("0");
    e.habenText = accountChoice(db, rs->text(QStringLiteral("KontoEingang")), p.failed);
    e.sollText = accountChoice(db, rs->text(QStringLiteral("KontoAusgang")), p.failed);
    if (!p.failed)
        p.entry = e;
    return p;
}

} // namespace CounterBooking
