#pragma once
// Shared by the entry and posting tests: a fresh data file, the entry panel built into a
// group box as the main window does it, and small helpers that act like the user.

#include "bookings/EntryPanel.h"
#include "mainwindow/ImageButton.h"
#include "support/PanelHarness.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

struct EntryFixture : PanelHarness {
    EntryFixture() : PanelHarness(makeEntryPanel, 0, QStringLiteral("Buchungseingabe")) {
        box.resize(641, 513);
    }

    EntryPanel* entry() const { return static_cast<EntryPanel*>(panel.get()); }

    template <class W> W* w(const QString& name) const {
        auto* found = box.findChild<W*>(name);
        if (!found)
            qFatal("no widget %s", qPrintable(name));
        return found;
    }
    QLineEdit* edit(const char* name) const { return w<QLineEdit>(QString::fromUtf8(name)); }
    QComboBox* combo(const char* name) const { return w<QComboBox>(QString::fromUtf8(name)); }
    QRadioButton* option(const char* name) const {
        return w<QRadioButton>(QString::fromUtf8(name));
    }
    QCheckBox* check(const char* name) const { return w<QCheckBox>(QString::fromUtf8(name)); }
    ImageButton* image(const char* name) const { return w<ImageButton>(QString::fromUtf8(name)); }

    // A choice from the list, picked in the opened list and confirmed with Enter.
    static bool choose(QComboBox* cb, const QString& start) { return chooseInList(cb, start); }
    // Key presses for any text (keyClicks takes only ASCII).
    static void keys(QWidget* w, const QString& text) {
        for (QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(w, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Typing replaces the field's text.
    static void type(QLineEdit* e, const QString& text) {
        e->selectAll();
        e->del();
        keys(e, text);
    }
    static void typeInto(QComboBox* cb, const QString& text) {
        cb->lineEdit()->selectAll();
        cb->lineEdit()->del();
        keys(cb->lineEdit(), text);
    }

    QString stand(int konto) {
        return env.scalar(
            QStringLiteral("SELECT Stand FROM tbKonten WHERE KontoNr = %1").arg(konto));
    }
    QString setting(const QString& key) {
        return SettingsStore::read(QStringLiteral("Options"), key, QStringLiteral("<none>"));
    }
    QStringList messageTexts() const {
        QStringList out;
        for (const auto& m : const_cast<TestEnv&>(env).dialogs().messages())
            out << m.text;
        return out;
    }
};
