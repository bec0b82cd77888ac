#include "app/ProgramStart.h"

#include "core/Dialogs.h"
#include "core/Startup.h"
#include "mainwindow/QtDialogs.h"
#include "mainwindow/frmMain.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

namespace {

// For the start-up measure of the benchmarks: with BELVIX_QUIT_WHEN_SHOWN set, the program
// ends once the main window has been painted the first time.
class QuitWhenPainted : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

} // namespace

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
    if (qEnvironmentVariableIsSet("BELVIX_QUIT_WHEN_SHOWN"))
        w.installEventFilter(new QuitWhenPainted(&w));
    w.show();
    return app.exec();
}
