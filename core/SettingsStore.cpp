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
    s->setValue(fullKey(section, key), value);
    s->sync();
}

void SettingsStore::useFile(const QString& iniPath) {
    overrideFile = iniPath;
}
