/*
 * Turns a Qt territory into a German country name. germanName() looks the territory up in a fixed
 * table that is built on first use, and falls back to Qt's own territory name when it is not
 * listed. CountryName() applies this to the system locale's territory.
 */
#include "core/LocaleInfo.h"

#include <QHash>

namespace {

// A function-local static, so the table is built once, on the first lookup, and C++ makes that
// initialisation thread-safe. Territories not listed here are not translated.
const QHash<QLocale::Territory, QString>& germanNames() {
    static const QHash<QLocale::Territory, QString> names = {
        {QLocale::Germany, QStringLiteral("Deutschland")},
        {QLocale::Austria, QStringLiteral("Österreich")},
        {QLocale::Switzerland, QStringLiteral("Schweiz")},
        {QLocale::Liechtenstein, QStringLiteral("Liechtenstein")},
        {QLocale::Luxembourg, QStringLiteral("Luxemburg")},
        {QLocale::Belgium, QStringLiteral("Belgien")},
        {QLocale::Netherlands, QStringLiteral("Niederlande")},
        {QLocale::France, QStringLiteral("Frankreich")},
        {QLocale::Italy, QStringLiteral("Italien")},
        {QLocale::Spain, QStringLiteral("Spanien")},
        {QLocale::Portugal, QStringLiteral("Portugal")},
        {QLocale::UnitedKingdom, QStringLiteral("Vereinigtes Königreich")},
        {QLocale::Ireland, QStringLiteral("Irland")},
        {QLocale::Denmark, QStringLiteral("Dänemark")},
        {QLocale::Sweden, QStringLiteral("Schweden")},
        {QLocale::Norway, QStringLiteral("Norwegen")},
        {QLocale::Finland, QStringLiteral("Finnland")},
        {QLocale::Iceland, QStringLiteral("Island")},
        {QLocale::Poland, QStringLiteral("Polen")},
        {QLocale::CzechRepublic, QStringLiteral("Tschechien")},
        {QLocale::Slovakia, QStringLiteral("Slowakei")},
        {QLocale::Hungary, QStringLiteral("Ungarn")},
        {QLocale::Slovenia, QStringLiteral("Slowenien")},
        {QLocale::Croatia, QStringLiteral("Kroatien")},
        {QLocale::Serbia, QStringLiteral("Serbien")},
        {QLocale::BosniaAndHerzegowina, QStringLiteral("Bosnien und Herzegowina")},
        {QLocale::Romania, QStringLiteral("Rumänien")},
        {QLocale::Bulgaria, QStringLiteral("Bulgarien")},
        {QLocale::Greece, QStringLiteral("Griechenland")},
        {QLocale::Cyprus, QStringLiteral("Zypern")},
        {QLocale::Malta, QStringLiteral("Malta")},
        {QLocale::Estonia, QStringLiteral("Estland")},
        {QLocale::Latvia, QStringLiteral("Lettland")},
        {QLocale::Lithuania, QStringLiteral("Litauen")},
        {QLocale::Turkey, QStringLiteral("Türkei")},
        {QLocale::Russia, QStringLiteral("Russland")},
        {QLocale::Ukraine, QStringLiteral("Ukraine")},
        {QLocale::UnitedStates, QStringLiteral("Vereinigte Staaten")},
        {QLocale::Canada, QStringLiteral("Kanada")},
        {QLocale::Mexico, QStringLiteral("Mexiko")},
        {QLocale::Brazil, QStringLiteral("Brasilien")},
        {QLocale::Argentina, QStringLiteral("Argentinien")},
        {QLocale::Australia, QStringLiteral("Australien")},
        {QLocale::NewZealand, QStringLiteral("Neuseeland")},
        {QLocale::Japan, QStringLiteral("Japan")},
        {QLocale::China, QStringLiteral("China")},
        {QLocale::India, QStringLiteral("Indien")},
        {QLocale::SouthAfrica, QStringLiteral("Südafrika")},
    };
    return names;
}

} // namespace

// The unspecified AnyTerritory gets "Unbekannt". QLocale::Austria gives "Österreich" from the
// table. A territory missing from the table, such as QLocale::Chile, comes back as the English
// name from QLocale::territoryToString, here "Chile".
QString LocaleInfo::germanName(QLocale::Territory territory) {
    if (territory == QLocale::AnyTerritory)
        return QStringLiteral("Unbekannt");
    // constFind avoids detaching the shared hash, and the end comparison is made against the same
    // static table, so the iterator stays valid.
    const auto it = germanNames().constFind(territory);
    if (it != germanNames().constEnd())
        return *it;
    return QLocale::territoryToString(territory);
}

QString LocaleInfo::CountryName() const {
    // Depends on the system locale at call time, not on QLocale's default, so QLocale::setDefault
    // does not change the result.
    return germanName(QLocale::system().territory());
}
