#include "core/SettingsStore.h"

#include "core/Dialogs.h"
#include "core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <optional>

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

// The new contents of the settings file with one value changed. QSettings composes them (its
// format, its escaping) on a scratch copy, so that the real file is only ever replaced whole.
std::optional<QByteArray> changedContents(const QString& settingsPath, const QString& key,
                                          const QString& value, QString* error) {
    const QTemporaryDir scratchDir;
    if (!scratchDir.isValid()) {
        *error = QStringLiteral("kein temporärer Ordner (%1)").arg(scratchDir.errorString());
        return std::nullopt;
    }
    const QString scratch = scratchDir.filePath(QStringLiteral("Belvix.conf"));
    if (QFileInfo::exists(settingsPath) && !QFile::copy(settingsPath, scratch)) {
        *error = QStringLiteral("die Datei %1 kann nicht gelesen werden").arg(settingsPath);
        return std::nullopt;
    }
    {
        QSettings s(scratch, QSettings::IniFormat);
        s.setValue(key, value);
        s.sync();
        if (s.status() != QSettings::NoError) {
            *error = QStringLiteral("die Einstellungen können nicht zusammengestellt werden");
            return std::nullopt;
        }
    }
    QFile composed(scratch);
    if (!composed.open(QIODevice::ReadOnly)) {
        *error = composed.errorString();
        return std::nullopt;
    }
    return composed.readAll();
}

} // namespace

QString SettingsStore::read(const QString& section, const QString& key,
                            const QString& defaultValue) {
    return open()->value(fullKey(section, key), defaultValue).toString();
}

bool SettingsStore::write(const QString& section, const QString& key, const QString& value) {
    const QString path = open()->fileName();
    {
        // A value that is stored already is not written again: every start and every
        // activation writes a few settings, and rewriting the file costs disk syncs and a
        // rename.
        const auto s = open();
        if (s->contains(fullKey(section, key)) &&
            s->value(fullKey(section, key)).toString() == value)
            return true;
    }
    QString error;
    auto contents = changedContents(path, fullKey(section, key), value, &error);
    if (contents) {
        QDir().mkpath(QFileInfo(path).path());
        if (WholeFile::write(path, *contents, &error))
            return true;
    }
    dialogs().message(MsgIcon::Exclamation, QStringLiteral("Fehler"),
                      QStringLiteral("Die Einstellung %1/%2 konnte nicht gespeichert werden: %3\r\n"
                                     "Die bisherigen Einstellungen bleiben erhalten.")
                          .arg(section, key, error));
    return false;
}

void SettingsStore::useFile(const QString& iniPath) {
    overrideFile = iniPath;
}
