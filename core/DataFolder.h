#pragma once

#include <QString>

// The per-user folder of the data file and of export files, without a trailing separator:
// $XDG_DATA_HOME/Belvix (by default ~/.local/share/Belvix), created when missing.
QString DataFolder();
