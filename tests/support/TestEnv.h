#pragma once

#include "support/ScriptedDialogs.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

// A fresh world for one test: a temporary folder with a copy of the template data file, a
// settings file of its own, a fixed clock and scripted dialogs. Everything is undone when
// the object goes away.
class TestEnv {
public:
    // The fixed clock unless a test sets its own: 11.12.2026 10:00.
    static QDateTime defaultNow() { return QDateTime(QDate(2026, 12, 11), QTime(10, 0)); }

    explicit TestEnv(const QDateTime& now = defaultNow());
    ~TestEnv();

    QString dir() const { return m_dir.path(); }
    QString dataFile() const; // the data file of this run
    QString settingsFile() const;
    ScriptedDialogs& dialogs() { return m_dialogs; }

    // Runs statements straight on the data file (fixtures), failing the test on an error.
    void exec(const QString& sql);
    // The first column of the first row of a query, as text ("" when no row).
    QString scalar(const QString& sql);
    // All rows of a query, each row's fields joined by '|'.
    QStringList rows(const QString& sql);

private:
    QTemporaryDir m_dir;
    ScriptedDialogs m_dialogs;
};
