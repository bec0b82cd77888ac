#pragma once

class QWidget;

// Applies the user's stored colour scheme to a window and every control on it, when the
// scheme is switched on. Every window calls it when it is activated (the preview when it is
// loaded); it is the one place where windows meet the appearance subsystem.
void FarbschemaAnwenden(QWidget* form);
