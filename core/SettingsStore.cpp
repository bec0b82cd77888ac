#include "core/SettingsStore.h"

#include <QSettings>
#include <memory>

namespace {

QString overrideFile;

std::unique_ptr<QSettings> open() {
    if (!overrideFile.isEmpty())
        return std::make_unique<QSettings>(overrideFile, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Belvix"), QStringLiteral("Belvix"));
}

QString fullKey(const QString& section, const QString& key) {
    return section + '/' + key;
}

} // namespace

QString SettingsStore::read(const QString& section, const QString& key,
                            const QString& defaultValue) {
    return open()->value(fullKey(section, key), defaultValue).toString();
}

void SettingsStore::write(const QString& section, const QString& key, const QString& value) {
    auto s = open();
    const QString k = fullKey(section, key);
    // A value that is stored already is not written again: every start and every activation
    // writes a few settings, and rewriting the file costs two disk syncs and a rename.
    if (s->contains(k) && s->value(k).toString() == value)
        return;
    s->setValue(k, value);
    s->sync();
}

void SettingsStore::useFile(const QString& iniPath) {
    overrideFile = iniPath;
}
