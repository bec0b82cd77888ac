#pragma once

class QCoreApplication;

// Keeps the character U+0000 out of every text field of the program (line edits, editable
// combo boxes, input boxes): it is taken out as it is typed or pasted, before any statement
// sees it. One application-wide filter, so no window needs to do anything for it.
namespace InputGuard {

// Installs the filter on the application; calling it again does nothing.
void install(QCoreApplication& app);

} // namespace InputGuard
