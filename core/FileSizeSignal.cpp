/*
 * Ignores SIGXFSZ where the platform defines it, and does nothing elsewhere.
 */
#include "core/FileSizeSignal.h"

#include <csignal>

void ignoreFileSizeSignal() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
