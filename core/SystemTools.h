#pragma once

#include <QString>
#include <cstdint>

// Small operating-system helpers: file test, folder paths, rounding and the registry read.
// An object holds nothing between calls; create one right before use.
class SystemTools {
public:
    // The root key of the machine-wide part of the registry.
    static constexpr std::uint32_t HKEY_LOCAL_MACHINE = 0x80000002u;

    // True when a file (not a folder) exists at the full path.
    bool FileExists(const QString& path) const;

    // The folder path ending in exactly one '/': one is added when missing, surplus ones at
    // the end are dropped. An empty path stays empty.
    QString PathWithTrailingSeparator(const QString& folder) const;

    // The number rounded to `decimals` places (0 to 15; below 0 counts as 0), halves away
    // from zero. The halfway test is made on the number as it is written in its shortest
    // decimal form, so 2.675 (whose double lies a hair below) gives 2.68, as on paper.
    // Infinite and undefined values come back unchanged.
    double Round(double value, int decimals) const;

    // A text value from the registry. Linux has none: the answer is always empty, which the
    // callers read as "value absent".
    QString RegistryText(std::uint32_t rootKey, const QString& keyPath,
                         const QString& valueName) const;
};
