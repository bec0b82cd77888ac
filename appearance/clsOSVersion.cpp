/*
 * Labels the operating system in German, from Qt's product name or else the OS environment
 * variable.
 */
#include "appearance/clsOSVersion.h"

#include <QSysInfo>

QString clsOSVersion::OSVersion() {
    const QString prefix = QStringLiteral("Betriebssystem: ");
    const QString product = QSysInfo::prettyProductName();
    if (!product.isEmpty())
        return prefix + product;
    return prefix + qEnvironmentVariable("OS");
}
