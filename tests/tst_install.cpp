// The install tree that `cmake --install` lays out (and the Debian package holds): the two
// programs, the template and the help page where the program looks for them, and the
// desktop integration files, which the freedesktop tools accept when they are installed.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Outcome of one child process; status stays -1 when the process does not finish within the wait
// or ends by crashing, so a status of 0 means a normal exit with code zero.
struct Tool {
    int status = -1;
    QString output;
};

// Stdout and stderr are merged so that a failure message carries both; the wait is capped at
// 120000 ms, two minutes, after which the Tool comes back with status -1 and empty output.
Tool run(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    Tool t;
    if (!p.waitForFinished(120000))
        return t;
    // A crash yields -1 rather than whatever exit code QProcess reports for it.
    t.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    t.output = QString::fromUtf8(p.readAll());
    return t;
}

} // namespace

// Installs once into a temporary prefix in initTestCase; every later slot reads that tree, so all
// of them depend on the install having succeeded.
class TstInstall : public QObject {
    Q_OBJECT
    QTemporaryDir m_prefix;

    // Maps a path relative to the prefix into the temporary tree, e.g. "bin/belvix-cli" becomes
    // "<prefix>/bin/belvix-cli".
    QString installed(const QString& relative) const { return m_prefix.filePath(relative); }

private slots:
    void initTestCase() {
        QVERIFY(m_prefix.isValid());
        // The cmake binary and the build folder come in as preprocessor string macros, so the test
        // installs exactly the build it belongs to.
        const Tool t = run(QStringLiteral(BELVIX_CMAKE_COMMAND),
                           {QStringLiteral("--install"), QStringLiteral(BELVIX_BUILD_DIR),
                            QStringLiteral("--prefix"), m_prefix.path()});
        // The merged cmake output becomes the failure message.
        QVERIFY2(t.status == 0, qPrintable(t.output));
    }

    void files_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("executable");
        QTest::newRow("program") << "bin/belvix" << true;
        QTest::newRow("command-line tool") << "bin/belvix-cli" << true;
        QTest::newRow("template") << "share/belvix/RiDu.lgr" << false;
        QTest::newRow("help page") << "share/belvix/hilfe.htm" << false;
        QTest::newRow("desktop file") << "share/applications/de.belvix.Belvix.desktop" << false;
        QTest::newRow("icon") << "share/icons/hicolor/scalable/apps/de.belvix.Belvix.svg" << false;
        QTest::newRow("metainfo") << "share/metainfo/de.belvix.Belvix.metainfo.xml" << false;
    }

    // isFile fails for both missing paths and folders, and size > 0 rejects empty files; comparing
    // the executable flag both ways also fails data files that carry an execute bit.
    void files() {
        QFETCH(QString, path);
        QFETCH(bool, executable);
        const QFileInfo info(installed(path));
        QVERIFY2(info.isFile(), qPrintable(path));
        QVERIFY(info.size() > 0);
        QCOMPARE(info.isExecutable(), executable);
    }

    // Whole lines are compared, so "Exec=belvix %U" would not match "Exec=belvix", and a file with
    // CRLF endings fails because each line keeps its trailing '\r'.
    void desktopFileNamesProgramAndIcon() {
        QFile f(installed("share/applications/de.belvix.Belvix.desktop"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        for (const QString& line :
             {QStringLiteral("Exec=belvix"), QStringLiteral("Icon=de.belvix.Belvix"),
              QStringLiteral("Categories=Office;Finance;"), QStringLiteral("Name[de]=Belvix"),
              QStringLiteral("Comment[de]=Einnahmen-Überschuss-Rechnung mit Umsatzsteuer für "
                             "kleine Betriebe")})
            QVERIFY2(text.split(QLatin1Char('\n')).contains(line), qPrintable(line));
    }

    // Runs the installed copy, so it fails if the installed program cannot start from the prefix.
    void installedCliRuns() {
        const Tool t = run(installed("bin/belvix-cli"), {QStringLiteral("--version")});
        QCOMPARE(t.status, 0);
        QVERIFY(!t.output.trimmed().isEmpty());
    }

    void freedesktopToolsAccept_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("desktop-file-validate")
            << "desktop-file-validate"
            << QStringList{installed("share/applications/de.belvix.Belvix.desktop")};
        QTest::newRow("appstreamcli validate")
            << "appstreamcli"
            << QStringList{"validate", "--no-net",
                           installed("share/metainfo/de.belvix.Belvix.metainfo.xml")};
    }

    // findExecutable searches PATH; when the tool is absent the row is skipped rather than failed.
    void freedesktopToolsAccept() {
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        const QString program = QStandardPaths::findExecutable(tool);
        if (program.isEmpty())
            QSKIP("tool not installed");
        const Tool t = run(program, args);
        QVERIFY2(t.status == 0, qPrintable(t.output));
    }
};

QTEST_MAIN(TstInstall)
#include "tst_install.moc"
