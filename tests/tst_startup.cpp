/*
 * Tests program start-up against throwaway folders. Before each slot, init makes a temporary home,
 * points XDG_DATA_HOME into it and puts a read-only template database in a fake program folder;
 * cleanup deletes it all afterwards. start() runs startUp with that program folder and hands back
 * its error text. The slots then inspect DbLocation, the settings store, the files on disk and the
 * recorded dialogs. They cover the data folder, the one-time greeting, copying the template when
 * the data file is missing, a configured DB/Pfad, failures reported by startOrReport, template
 * search order and the application's German setup.
 */
#include "app/ProgramStart.h"
#include "core/DataFolder.h"
#include "core/DbLocation.h"
#include "core/SettingsStore.h"
#include "core/Startup.h"
#include "core/clsDatabase.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QString kGreeting = QStringLiteral(
    "Beim ersten Start, sollten Sie erste Vorbereitungen in den Programm-Einstellungen "
    "vornehmen.");

QString setting(const QString& section, const QString& key) {
    return SettingsStore::read(section, key, QStringLiteral("<absent>"));
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

    // A fresh per-user data folder and program folder (holding a template) for each test.
    std::unique_ptr<QTemporaryDir> m_home;
    // The folder given to XDG_DATA_HOME, which start-up uses as the user's data folder.
    QString m_xdg;
    // The only folder passed to startUp as a template location; it holds RiDu.lgr.
    QString m_programDir;

    // Where start-up is expected to put the data file when no DB/Pfad is configured.
    QString defaultDataFile() const { return m_xdg + QStringLiteral("/Belvix/RiDu.lgr"); }
    // The error text is copied out only when the caller passes a pointer.
    bool start(QString* error = nullptr) {
        QString e;
        const bool ok = startUp({m_programDir}, &e);
        if (error)
            *error = e;
        return ok;
    }

private slots:
    // Qt Test runs this before every slot, so each slot gets fresh folders.
    void init() {
        m_home = std::make_unique<QTemporaryDir>();
        m_xdg = m_home->filePath(QStringLiteral("xdg-data"));
        QDir().mkpath(m_xdg);
        // QStandardPaths reads the variable at each call: this is the user's data folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_xdg));
        m_programDir = m_home->filePath(QStringLiteral("program"));
        QDir().mkpath(m_programDir);
        const QString tmpl = m_programDir + QStringLiteral("/RiDu.lgr");
        // The template path is a build-time macro; copying it here keeps the installed file
        // untouched.
        QVERIFY(QFile::copy(QStringLiteral(BELVIX_TEMPLATE_PATH), tmpl));
        // Installed templates are read-only; the user's copy must not inherit that.
        QFile::setPermissions(tmpl, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    // Deletes the temporary home and every file the slot wrote in it.
    void cleanup() { m_home.reset(); }

    void dataFolderFollowsXdgDataHome() {
        // DataFolder creates the folder if needed, so the isDir check shows it exists after the
        // call.
        const QString folder = DataFolder();
        QCOMPARE(folder, m_xdg + QStringLiteral("/Belvix"));
        QVERIFY(QFileInfo(folder).isDir());

        // A fresh account may not even have the data folder itself yet.
        const QString deeper = m_home->filePath(QStringLiteral("not/yet/there"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(deeper));
        QCOMPARE(DataFolder(), deeper + QStringLiteral("/Belvix"));
        // Several missing levels are created in one call.
        QVERIFY(QFileInfo(deeper + QStringLiteral("/Belvix")).isDir());
    }

    void firstStartGreetsOnce() {
        TestEnv env;
        // The first start greets once and writes FirstStart = 0.
        QVERIFY(start());
        const auto greeted = env.dialogs().messages();
        QCOMPARE(greeted.size(), 1);
        QCOMPARE(greeted[0].icon, MsgIcon::Information);
        QCOMPARE(greeted[0].title, QStringLiteral("Erst-Start"));
        QCOMPARE(greeted[0].text, kGreeting);
        QCOMPARE(setting(QStringLiteral("Options"), QStringLiteral("FirstStart")),
                 QStringLiteral("0"));

        // A later start finds nothing to change and leaves the settings file as it is.
        const QDateTime old(QDate(2020, 1, 1), QTime(12, 0));
        // The file time is set back, so any rewrite by the second start would show as a newer
        // time.
        QFile settingsFile(env.settingsFile());
        QVERIFY(settingsFile.open(QIODevice::ReadWrite));
        QVERIFY(settingsFile.setFileTime(old, QFileDevice::FileModificationTime));
        settingsFile.close();
        env.dialogs().clear();
        QVERIFY(start());
        // No greeting on a later start, and the settings file keeps the old time.
        QVERIFY(env.dialogs().calls().isEmpty());
        QCOMPARE(setting(QStringLiteral("Options"), QStringLiteral("FirstStart")),
                 QStringLiteral("0"));
        QCOMPARE(QFileInfo(env.settingsFile()).lastModified(), old);
        QVERIFY(env.dialogs().verifyDone());
    }

    void missingDataFileIsMadeFromTemplateAndKept() {
        TestEnv env;
        QVERIFY(!QFile::exists(defaultDataFile()));
        QString error;
        QVERIFY2(start(&error), qPrintable(error));
        // The default path is split into the full path, the folder with a trailing slash, and the
        // file name.
        QCOMPARE(DbLocation::DbPfad, defaultDataFile());
        QCOMPARE(DbLocation::DbOrdner, m_xdg + QStringLiteral("/Belvix/"));
        QCOMPARE(DbLocation::DbDatei, QStringLiteral("RiDu.lgr"));
        // The copy is writable even though the template is read-only.
        QVERIFY(QFileInfo(defaultDataFile()).permissions() & QFile::WriteOwner);

        // The copy is the data file of this run: it holds the template's accounts and
        // takes a new one.
        clsDatabase db;
        // A successful insert shows the copy is the live database of this run.
        QVERIFY(db.command(QStringLiteral("INSERT INTO tbKonten (KontoNr, Bezeichnung, "
                                          "Anfangsbestand, Stand) VALUES "
                                          "('4711', 'Probekonto', '0,00', '12,50')")));

        // The next start finds the file and keeps what was stored in it.
        QVERIFY(start(&error));
        QCOMPARE(DbLocation::DbPfad, defaultDataFile());
        clsDatabase again;
        auto rs = again.query(QStringLiteral("SELECT * FROM tbKonten WHERE KontoNr = 4711"));
        QVERIFY(rs);
        QCOMPARE(rs->RecordCount(), 1);
        // The stored balance survives the second start, so the file was not replaced by a new
        // copy.
        QCOMPARE(rs->text(QStringLiteral("Stand")), QStringLiteral("12,50"));
    }

    void configuredPathIsUsed() {
        TestEnv env;
        // Another place, with a data file of its own that must not be replaced.
        const QString elsewhere = m_home->filePath(QStringLiteral("elsewhere"));
        QDir().mkpath(elsewhere);
        const QString own = elsewhere + QStringLiteral("/RiDu.lgr");
        // The configured file is a copy of the environment's database, made before that database
        // is emptied below.
        QVERIFY(QFile::copy(env.dataFile(), own));
        env.exec(QStringLiteral("DELETE FROM tbKonten")); // tells env's file from `own`
        SettingsStore::write(QStringLiteral("DB"), QStringLiteral("Pfad"), own);
        // The size is recorded so that any copy over the file would show.
        const QString before = QString::number(QFileInfo(own).size());

        QString error;
        QVERIFY2(start(&error), qPrintable(error));
        QCOMPARE(DbLocation::DbPfad, own);
        QCOMPARE(DbLocation::DbOrdner, elsewhere + QStringLiteral("/"));
        // The size is unchanged, so the existing file was used as it was.
        QCOMPARE(QString::number(QFileInfo(own).size()), before);
        clsDatabase db;
        auto rs = db.query(QStringLiteral("SELECT * FROM tbKonten"));
        QVERIFY(rs);
        // Rows are found, so the database opened is the configured file and not the emptied one of
        // the environment.
        QVERIFY(rs->RecordCount() > 0);
        // The default data folder is only made when no path is configured.
        QVERIFY(!QFileInfo::exists(m_xdg + QStringLiteral("/Belvix")));
    }

    void configuredPathWithoutFileGetsTemplate() {
        TestEnv env;
        const QString target = m_home->filePath(QStringLiteral("RiDu.lgr"));
        SettingsStore::write(QStringLiteral("DB"), QStringLiteral("Pfad"), target);
        QString error;
        QVERIFY2(start(&error), qPrintable(error));
        QCOMPARE(DbLocation::DbPfad, target);
        QVERIFY(QFileInfo(target).permissions() & QFile::WriteOwner);
        // A missing configured file gets a writable copy of the template, of the same size.
        QCOMPARE(QFileInfo(target).size(), QFileInfo(QStringLiteral(BELVIX_TEMPLATE_PATH)).size());
    }

    void failures_data() {
        // "DB"/"Pfad" is written only when this column is non-empty.
        QTest::addColumn<QString>("configured"); // "DB"/"Pfad"; "" for the default
        QTest::addColumn<bool>("removeTemplate");
        // A fragment the shown error text must contain.
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("template missing") << "" << true << "Vorlage";
        QTest::newRow("folder of the configured path missing")
            << "/nonexistent-belvix-folder/RiDu.lgr" << false << "nicht angelegt";
        QTest::newRow("configured path too short") << "abc" << false << "DB/Pfad";
    }
    void failures() {
        QFETCH(QString, configured);
        QFETCH(bool, removeTemplate);
        QFETCH(QString, errorPart);
        TestEnv env;
        // FirstStart is preset to 0, so the greeting does not add to the messages counted below.
        SettingsStore::write(QStringLiteral("Options"), QStringLiteral("FirstStart"),
                             QStringLiteral("0"));
        if (!configured.isEmpty())
            SettingsStore::write(QStringLiteral("DB"), QStringLiteral("Pfad"), configured);
        if (removeTemplate) {
            // The template is read-only, so it is made writable before it is removed.
            QFile::setPermissions(m_programDir + QStringLiteral("/RiDu.lgr"),
                                  QFile::ReadOwner | QFile::WriteOwner);
            QVERIFY(QFile::remove(m_programDir + QStringLiteral("/RiDu.lgr")));
        }

        // What the program does at start: the failure shown as "Error", no main window.
        QVERIFY(!startOrReport({m_programDir}));
        const auto shown = env.dialogs().messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(shown[0].title, QStringLiteral("Error"));
        QVERIFY2(shown[0].text.contains(errorPart), qPrintable(shown[0].text));
        // No failure leaves a data file behind, neither the default one nor the relative "abc".
        QVERIFY(!QFile::exists(defaultDataFile()));
        QVERIFY(!QFile::exists(QStringLiteral("abc")));
    }

    void failureStillWritesFirstStart() {
        TestEnv env;
        QFile::setPermissions(m_programDir + QStringLiteral("/RiDu.lgr"),
                              QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(QFile::remove(m_programDir + QStringLiteral("/RiDu.lgr")));
        // start() does not show its error, so the only message is the greeting, and FirstStart is
        // still written.
        QVERIFY(!start());
        QCOMPARE(env.dialogs().messages().size(), 1); // the greeting
        QCOMPARE(setting(QStringLiteral("Options"), QStringLiteral("FirstStart")),
                 QStringLiteral("0"));
    }

    void templateLookedForBesideProgramFirst() {
        const QStringList folders = templateFolders(QStringLiteral("/opt/belvix/bin"));
        // value() yields an empty string for a missing entry, so a short list fails the comparison
        // instead of crashing.
        QCOMPARE(folders.value(0), QStringLiteral("/opt/belvix/bin"));
        QCOMPARE(folders.value(1), QStringLiteral(BELVIX_DATA_INSTALL_DIR));
    }

    // Last: it changes the application's locale, translations and font for good.
    void applicationSpeaksGerman() {
        // Sets the organization and application names and the default font for the whole
        // application.
        prepareApplication(*qApp);
        QCOMPARE(QApplication::organizationName(), QStringLiteral("Belvix"));
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Belvix"));
        QCOMPARE(QApplication::font().family(), QStringLiteral("Arial"));
        QCOMPARE(QApplication::font().pointSizeF(), 8.25);
        // The button texts can only be checked where Qt's German translation file is installed.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's German translations are not installed here");
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("t"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // The "&" accelerator marks are removed before comparing the button texts.
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Ja"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Nein"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Abbrechen"));
    }
};

// Creates the application object and runs the slots, each between init and cleanup.
QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
