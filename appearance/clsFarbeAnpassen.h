#pragma once

class QWidget;

// Colours a window and its controls from the stored scheme, and fades a window out.
class clsFarbeAnpassen {
public:
    // Colours the window and every control on it, frames' contents included. Which colours a
    // control takes is decided by its objectName alone; see the name tests in the .cpp file.
    void OptikAnpassen(QWidget* window);

    // Fades the window out over one second, then hides it.
    void BlendeFensterAus(QWidget* window);
};
