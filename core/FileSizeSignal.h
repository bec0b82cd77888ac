#pragma once

// A file-size limit (ulimit -f) ends a process with SIGXFSZ when a write crosses it. Both
// executables ignore that signal, so that the write fails instead and is reported like a
// full disk, with the earlier file kept.
void ignoreFileSizeSignal();
