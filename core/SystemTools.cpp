#include "core/SystemTools.h"

#include <QFileInfo>
#include <charconv>
#include <cmath>
#include <string>

bool SystemTools::FileExists(const QString& path) const {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString SystemTools::PathWithTrailingSeparator(const QString& folder) const {
    if (folder.isEmpty())
        return folder;
    QString p = folder;
    while (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p + QLatin1Char('/');
}

double SystemTools::Round(double value, int decimals) const {
    if (!std::isfinite(value) || value == 0.0)
        return value;
    if (decimals < 0)
        decimals = 0;
    if (decimals > 15)
        decimals = 15;

    // The shortest text that reads back as the same double: "d.ddddde+XX".
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    const auto ePos = sci.find('e');
    std::string digits = sci.substr(0, ePos);
    if (digits.size() > 1)
        digits.erase(1, 1); // the point
    const int exponent = std::stoi(sci.substr(ePos + 1));

    // value = 0.d1d2d3... * 10^(exponent + 1); keep the digits up to `decimals` places.
    const int keep = exponent + 1 + decimals;
    if (keep >= int(digits.size()))
        return value; // no more places than asked for
    if (keep < 0)
        return 0.0; // below half of the last place
    std::string kept = digits.substr(0, std::size_t(keep));
    const bool roundUp = digits[std::size_t(keep)] >= '5'; // halves away from zero
    // Add one at the last kept place, carrying as on paper.
    if (roundUp) {
        int i = int(kept.size()) - 1;
        while (i >= 0 && kept[std::size_t(i)] == '9') {
            kept[std::size_t(i)] = '0';
            --i;
        }
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[std::size_t(i)];
    }
    if (kept.empty())
        kept = "0";
    // The kept digits are a whole number of units of the last place.
    const std::string text = kept + "e" + std::to_string(-decimals);
    double result = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    if (result == 0.0)
        return 0.0; // no "-0" for a small negative number
    return std::copysign(result, value);
}

QString SystemTools::RegistryText(std::uint32_t, const QString&, const QString&) const {
    return QString();
}
