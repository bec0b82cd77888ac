/*
 * Turns one booking entry into database changes and converts numbers between text and values.
 * BuchungVerbuchen inserts the row that InsertText builds and moves the balances of the Haben and
 * Soll accounts. When a tax rate is given, it also moves one tax account. All of this runs in one
 * transaction that is rolled back if any step fails. BelegzaehlerWeiter and BelegVorschlag keep
 * the voucher counter under the key "BN" in the "Options" settings group.
 */
#include "bookings/Posting.h"

#include "core/Dialogs.h"
#include "core/SettingsStore.h"
#include "core/SqlQuote.h"
#include "core/clsDatabase.h"

#include <QRegularExpression>
#include <cstdlib>
#include <limits>

namespace {

const QString optionen = QStringLiteral("Options");

// A whole number written with an optional sign and digits only, blanks around allowed.
std::optional<std::int64_t> ganzeZahl(const QString& text) {
    // The whole text must match; capture 1 is the sign, capture 2 the digits.
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?)(\\d+)\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong n = m.captured(2).toLongLong(&ok);
    // The digits already matched, so toLongLong fails only on overflow; the result is clamped, so
    // "-99999999999999999999" gives the int64 minimum.
    if (!ok) // too many digits
        return m.captured(1) == QLatin1String("-") ? std::numeric_limits<std::int64_t>::min()
                                                   : std::numeric_limits<std::int64_t>::max();
    return m.captured(1) == QLatin1String("-") ? -n : n;
}

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// One balance move: read the balance of the account, write it back changed by `delta`.
// An account without a row is left alone; an empty balance counts as 0,00. False when a
// statement failed or the stored balance is no amount (then the caller rolls the whole
// booking back).
bool kontoBewegen(clsDatabase& db, std::int64_t konto, Money delta, const QString& select) {
    const QString nr = QString::number(konto);
    // select ends in "KontoNr = ", so the account number is appended to complete it.
    auto rs = db.GetDB(QStringLiteral("A"), select + nr);
    if (!rs)
        return false;
    if (rs->RecordCount() == 0)
        return true;
    const QString standText = rs->text(QStringLiteral("Stand"));
    // An account added without an opening balance holds no balance text at all: it starts
    // from nothing.
    const auto stand =
        standText.trimmed().isEmpty() ? std::optional<Money>(Money()) : Money::fromText(standText);
    if (!stand) {
        dialogs().message(MsgIcon::Exclamation, QStringLiteral("Fehler"),
                          QStringLiteral("Der Kontostand des Kontos %1 (\"%2\") ist kein Betrag. "
                                         "Die Buchung wurde nicht gespeichert.")
                              .arg(nr, standText));
        return false;
    }
    // add gives no value when the sum would overflow; the booking is then refused.
    const auto neu = Money::add(*stand, delta);
    if (!neu) {
        dialogs().message(MsgIcon::Exclamation, QStringLiteral("Fehler"),
                          QStringLiteral("Der Kontostand des Kontos %1 würde mit dieser Buchung "
                                         "den größten darstellbaren Betrag überschreiten. Die "
                                         "Buchung wurde nicht gespeichert.")
                              .arg(nr));
        return false;
    }
    // The new balance is written back as text in format00 form.
    return db.command(QStringLiteral("UPDATE tbKonten SET Stand = '") + neu->format00() +
                      QStringLiteral("' WHERE KontoNr = ") + nr);
}

} // namespace

std::int64_t Posting::Kontonummer(const QString& choiceText) {
    // Only the text before the first tab counts, so "1200\tKasse" gives 1200; anything that is not
    // a whole number gives 0.
    const int tab = choiceText.indexOf(QLatin1Char('\t'));
    const QString teil = tab < 0 ? choiceText : choiceText.left(tab);
    return ganzeZahl(teil).value_or(0);
}

double Posting::Val(const QString& text) {
    // Blanks, tabs and line feeds are passed over wherever they stand, as the old Val did.
    std::string s;
    s.reserve(size_t(text.size()));
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
            c == QLatin1Char('\r'))
            continue;
        // A non-ASCII character becomes a byte that no rule below accepts, so it ends the number.
        s.push_back(c.unicode() < 128 ? char(c.unicode()) : '\x01');
    }
    // Reads an optional sign, digits and an optional fraction after a dot. "1 234.5x" becomes
    // "1234.5x" and gives 1234.5, while "12,5" stops at the comma and gives 12.
    size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        num.push_back(s[i++]);
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        num.push_back(s[i++]);
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        num.push_back(s[i++]);
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            num.push_back(s[i++]);
            digits = true;
        }
    }
    // With no digit before or after the dot, as in "-.", the result is 0.
    if (!digits)
        return 0.0;
    // D works like E, so "1.5D2" gives 150. An exponent without digits is dropped, so "3e" gives
    // 3.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exp.push_back(s[j++]);
        bool expDigits = false;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            exp.push_back(s[j++]);
            expDigits = true;
        }
        if (expDigits)
            num += exp;
    }
    return std::strtod(num.c_str(), nullptr);
}

QString Posting::BetragKurz(Money amount) {
    if (amount.isOverflow())
        return amount.format00();
    // Cents, halves away from zero, on the magnitude as an unsigned number: near the largest
    // amount the rounding must not overflow.
    const std::int64_t raw = amount.raw();
    // Unsigned negation also handles the int64 minimum, which has no positive int64 counterpart.
    const std::uint64_t a = raw < 0 ? std::uint64_t(0) - std::uint64_t(raw) : std::uint64_t(raw);
    const std::uint64_t cents = (a + 50) / 100;
    QString s = QString::number(cents / 100);
    const std::uint64_t rest = cents % 100;
    if (rest != 0) {
        QString frac = QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
        if (frac.endsWith(QLatin1Char('0')))
            frac.chop(1);
        s += QLatin1Char(',') + frac;
    }
    // A value that rounds to zero gets no sign, so raw -40 gives "0".
    if (raw < 0 && cents != 0)
        s.prepend(QLatin1Char('-'));
    return s;
}

// A readable amount is stored in format00 form, otherwise as typed. sollText fills KontoAusgang,
// habenText fills KontoEingang, and Misc1 is always "0".
QString Posting::InsertText(const Buchungseingabe& e) {
    const auto betrag = Money::fromText(e.betrag);
    const QStringList werte = {
        SqlQuote::sqlText(e.datum),
        SqlQuote::sqlText(betrag ? betrag->format00() : e.betrag),
        SqlQuote::sqlText(QString::number(Kontonummer(e.sollText))),
        SqlQuote::sqlText(QString::number(Kontonummer(e.habenText))),
        SqlQuote::sqlText(e.vermerk),
        SqlQuote::sqlText(e.belegNr),
        SqlQuote::sqlText(e.mwstSatz),
        SqlQuote::sqlText(flag(e.verbuchen)),
        SqlQuote::sqlText(flag(e.art == BuchungsArt::Einnahme)),
        SqlQuote::sqlText(flag(e.art == BuchungsArt::Ausgabe)),
        SqlQuote::sqlText(QStringLiteral("0")),
    };
    return QStringLiteral("INSERT INTO tbBuchungen(DDatum,Betrag,KontoAusgang,KontoEingang,"
                          "Bemerkungen,BON_Nr,MWST_Satz,Buchen,Eingang,Ausgang,Misc1) VALUES(") +
           werte.join(QLatin1Char(',')) + QLatin1Char(')');
}

bool Posting::BuchungVerbuchen(clsDatabase& db, const Buchungseingabe& e) {
    const std::int64_t h = Kontonummer(e.habenText);
    const std::int64_t s = Kontonummer(e.sollText);
    const auto betrag = Money::fromText(e.betrag);
    // The amount and both account numbers are checked before any transaction is opened.
    if (!betrag || !KontonummerPasst(h) || !KontonummerPasst(s))
        return false;
    const Money G = *betrag;

    // Signs of the two account moves.
    bool habenPlus = true;
    bool sollPlus = true;
    // Einnahme raises Haben unless it is a refund and always raises Soll. Ausgabe lowers Soll and
    // also lowers Haben when beideVermindern is set, so an expense of 100 then takes 100 off both.
    // Any other kind raises Haben and lowers Soll.
    switch (e.art) {
    case BuchungsArt::Einnahme:
        habenPlus = !e.rueckErstattung;
        sollPlus = true;
        break;
    case BuchungsArt::Ausgabe:
        habenPlus = !e.beideVermindern;
        sollPlus = false;
        break;
    case BuchungsArt::WederNoch:
    case BuchungsArt::Keine:
        habenPlus = true;
        sollPlus = false;
        break;
    }

    if (!db.BeginTransaction())
        return false;
    bool ok = db.command(InsertText(e));
    const QString selectStand = QStringLiteral("SELECT Stand FROM tbKonten WHERE KontoNr = ");
    // The && chain skips every later move once a step has failed.
    ok = ok && kontoBewegen(db, h, habenPlus ? G : -G, selectStand);
    ok = ok && kontoBewegen(db, s, sollPlus ? G : -G, selectStand);

    // An empty rate or "0" books no tax. A rate that is not an amount fails the whole booking.
    if (ok && !e.mwstSatz.isEmpty() && e.mwstSatz != QLatin1String("0")) {
        const auto satz = Money::fromText(e.mwstSatz);
        if (!satz) {
            ok = false;
        } else {
            const Money V = MwstAnteil(G, *satz);
            std::int64_t konto;
            bool minus;
            // Income goes to account 1770, signed by rueckErstattung. Every other kind goes to
            // 1570, signed by beideVermindernBox.
            if (e.art == BuchungsArt::Einnahme) {
                konto = 1770;
                minus = e.rueckErstattung;
            } else {
                konto = 1570;
                minus = e.beideVermindernBox;
            }
            ok = kontoBewegen(
                db, konto, minus ? -V : V,
                QStringLiteral("SELECT KontoNr, Stand FROM tbKonten WHERE KontoNr = "));
        }
    }

    if (!ok) {
        db.RollbackTransaction();
        return false;
    }
    // A failed commit has been reported by the data store, like any failed statement.
    return db.CommitTransaction();
}

QString Posting::BelegzaehlerWeiter(const QString& belegNr) {
    // Only "BN:" vouchers advance the counter. "BN: 41" stores " 41", which ganzeZahl reads past
    // the blank, and gives "BN: 42". Other text comes back unchanged.
    if (!belegNr.startsWith(QLatin1String("BN:")))
        return belegNr;
    SettingsStore::write(optionen, QStringLiteral("BN"), belegNr.mid(3));
    const auto n =
        ganzeZahl(SettingsStore::read(optionen, QStringLiteral("BN"), QStringLiteral("1")));
    // A counter that is not a whole number, or that sits at the largest value, leaves the voucher
    // as it was instead of overflowing.
    if (!n || *n == std::numeric_limits<std::int64_t>::max())
        return belegNr;
    return QStringLiteral("BN: ") + QString::number(*n + 1);
}

std::optional<QString> Posting::BelegVorschlag() {
    // With nothing stored, the default "0" suggests "BN: 1". An unreadable or maximal counter
    // gives no suggestion.
    const auto n =
        ganzeZahl(SettingsStore::read(optionen, QStringLiteral("BN"), QStringLiteral("0")));
    if (!n || *n == std::numeric_limits<std::int64_t>::max())
        return std::nullopt;
    return QStringLiteral("BN: ") + QString::number(*n + 1);
}
