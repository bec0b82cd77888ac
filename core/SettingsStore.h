#pragma once

#include <QString>

// The per-user program settings: texts by section and key. Every read names its default;
// every write goes to the store at once, and only when it changes the stored value. On Linux the
// native store is
// ~/.config/Belvix/Belvix.conf.
namespace SettingsStore {
QString read(const QString& section, const QString& key, const QString& defaultValue);
void write(const QString& section, const QString& key, const QString& value);
// Tests and the command-line tool can point the store at another file; empty: native store.
void useFile(const QString& iniPath);
} // namespace SettingsStore
