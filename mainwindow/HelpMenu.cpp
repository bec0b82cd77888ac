#include "mainwindow/HelpMenu.h"

#include "core/SystemTools.h"

#include <QCoreApplication>
#include <QStringList>

const QString HelpMenu::webAddress = QStringLiteral("https://belvix.example.org");
const QString HelpMenu::mailAddress = QStringLiteral("info@belvix.example.org");
const QString HelpMenu::updatePage = QStringLiteral("https://belvix.example.org/updates.html");

QString HelpMenu::helpDocument(const QString& programFolder) {
    const SystemTools tools;
    return tools.PathWithTrailingSeparator(programFolder) + QStringLiteral("hilfe.htm");
}

QString HelpMenu::helpDocument() {
    return helpDocument(QCoreApplication::applicationDirPath());
}

QString HelpMenu::infoText() {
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
