#pragma once

class PrintSurface;

// Where a report draws: the caller decides what "printer" and "preview" mean (the desktop
// opens the preview window or the printer, belvix-cli a PDF file or a listing, tests a
// recording). A report asks once, at the moment its rules choose the surface.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    virtual PrintSurface& surface(bool preview) = 0;
};
