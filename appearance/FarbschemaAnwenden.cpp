#include "appearance/FarbschemaAnwenden.h"

#include "appearance/SchemeSettings.h"
#include "appearance/clsFarbeAnpassen.h"

// Switching the scheme off leaves a coloured window as it is; its designed colours return
// when it is created again.
void FarbschemaAnwenden(QWidget* form) {
    if (!form || !SchemeSettings::isOn())
        return;
    clsFarbeAnpassen().OptikAnpassen(form);
}
