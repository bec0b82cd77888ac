/*
 * Reads and writes the colour scheme in the settings store on each call, with nothing cached: a
 * switch under Options and, under Farben, one key per colour holding a decimal OLE colour.
 */
#include "appearance/SchemeSettings.h"

#include "core/SettingsStore.h"
#include "mainwindow/UiUnits.h"

namespace {
const QString colours = QStringLiteral("Farben");
const QString options = QStringLiteral("Options");
const QString switchKey = QStringLiteral("FarbenAnpassen");
} // namespace

bool SchemeSettings::isOn() {
    // Compares the raw text, so any stored text other than exactly "0" counts as on.
    return SettingsStore::read(options, switchKey, QStringLiteral("0")) != QLatin1String("0");
}

std::optional<int> SchemeSettings::switchValue() {
    bool ok = false;
    const int value =
        SettingsStore::read(options, switchKey, QStringLiteral("0")).trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

void SchemeSettings::setOn(bool on) {
    SettingsStore::write(options, switchKey, on ? QStringLiteral("1") : QStringLiteral("0"));
}

std::optional<QColor> SchemeSettings::colour(const QString& key, std::uint32_t defaultOle) {
    // A system colour's default is written as the signed number it is stored as.
    const QString fallback = QString::number(std::int32_t(defaultOle));
    bool ok = false;
    const qint64 value = SettingsStore::read(colours, key, fallback).trimmed().toLongLong(&ok);
    // Text that is no number gives no value; the default is used only when the key is missing.
    if (!ok)
        return std::nullopt;
    // validOleColor decides whether the number names a colour.
    return UiUnits::validOleColor(value);
}

void SchemeSettings::storeColour(const QString& key, const QColor& colour) {
    SettingsStore::write(colours, key, QString::number(UiUnits::toOleColor(colour)));
}
