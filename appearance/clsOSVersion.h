#pragma once

#include <QString>

// Names the operating system the program runs on.
class clsOSVersion {
public:
    // "Betriebssystem: " followed by the system's own product name.
    QString OSVersion();
};
