/*
 * Finds the help page and builds the texts of the info dialog. The no-argument helpDocument lists
 * candidate folders in order and hands them to the list overload. That overload joins each folder
 * with the page name through the single-folder overload and tests whether the file exists.
 * infoText and infoTitle are built from the shared address constants.
 */
#include "mainwindow/HelpMenu.h"

#include "core/SystemTools.h"

#include <QCoreApplication>
#include <QDir>

const QString HelpMenu::webAddress = QStringLiteral("https://belvix.example.org");
const QString HelpMenu::mailAddress = QStringLiteral("info@belvix.example.org");
const QString HelpMenu::updatePage = QStringLiteral("https://belvix.example.org/updates.html");

QString HelpMenu::helpDocument(const QString& programFolder) {
    const SystemTools tools;
    return tools.PathWithTrailingSeparator(programFolder) + QStringLiteral("hilfe.htm");
}

QString HelpMenu::helpDocument(const QStringList& folders) {
    const SystemTools tools;
    for (const QString& folder : folders) {
        const QString document = helpDocument(folder);
        if (tools.FileExists(document))
            return document;
    }
    // When no folder holds the page, the first folder's path is returned even though the file is
    // missing there; an empty list gives an empty string.
    return folders.isEmpty() ? QString() : helpDocument(folders.first());
}

QString HelpMenu::helpDocument() {
    QStringList folders{QCoreApplication::applicationDirPath()};
#ifdef BELVIX_DATA_INSTALL_DIR
    folders << QStringLiteral(BELVIX_DATA_INSTALL_DIR);
#endif
    // For example, a program in /usr/bin also looks in /usr/share/belvix, since cleanPath resolves
    // the "..".
    folders << QDir::cleanPath(QCoreApplication::applicationDirPath() +
                               QStringLiteral("/../share/belvix"));
    return helpDocument(folders);
}

QString HelpMenu::infoText() {
    // The lines are joined with CR LF, and the last line gets no line end.
    return QStringList{QStringLiteral("\\_\\_\\_\\_\\_\\_\\_\\_\\_\\_"),
                       QString(),
                       QStringLiteral("Belvix"),
                       QString(),
                       webAddress,
                       QString(),
                       QStringLiteral("_/_/_/_/_/_/_/_/_/_/_/")}
        .join(QStringLiteral("\r\n"));
}

QString HelpMenu::infoTitle() {
    return QStringLiteral("Mail: ") + mailAddress;
}
