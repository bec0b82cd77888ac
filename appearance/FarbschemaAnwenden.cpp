#include "appearance/FarbschemaAnwenden.h"

// Until the scheme can be edited, every window keeps its designed colours.
void FarbschemaAnwenden(QWidget*) {}
