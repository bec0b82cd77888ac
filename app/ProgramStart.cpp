#include "app/ProgramStart.h"

#include "core/Dialogs.h"
#include "core/Startup.h"
#include "mainwindow/QtDialogs.h"
#include "mainwindow/frmMain.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void prepareApplication(QApplication& app) {
    QApplication::setOrganizationName(QStringLiteral("Belvix"));
    QApplication::setApplicationName(QStringLiteral("Belvix"));

    // The whole program speaks German, Qt's standard buttons and dialogs included.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& name : {QStringLiteral("qtbase_de"), QStringLiteral("qt_de")}) {
        auto* translator = new QTranslator(&app);
        if (translator->load(name, translations))
            QApplication::installTranslator(translator);
        else
            delete translator;
    }

    // The program's font; where Arial is not installed its metric twin stands in.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}

int runProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    prepareApplication(app);
    static QtDialogs realDialogs;
    setDialogs(&realDialogs);

    if (!startOrReport(templateFolders(QCoreApplication::applicationDirPath())))
        return 1;
    frmMain w;
    w.show();
    return app.exec();
}
