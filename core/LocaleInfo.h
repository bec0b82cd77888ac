#pragma once

#include <QLocale>
#include <QString>

// What the desktop says about the user's country. An object holds nothing between calls.
class LocaleInfo {
public:
    // The country of the system locale, named in German ("Deutschland", "Österreich",
    // "Schweiz"); "Unbekannt" when the locale names no country (the C locale).
    QString CountryName() const;

    // The German name of a country: from a table of the common ones, else Qt's own
    // (English) name of it.
    static QString germanName(QLocale::Territory territory);
};
