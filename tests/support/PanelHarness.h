#pragma once
// A panel as the main window holds it: built by its factory into the group box `Frame2(i)`,
// on a fresh data file, settings file and fixed clock of its own.

#include "core/SettingsStore.h"
#include "core/clsDatabase.h"
#include "mainwindow/Panel.h"
#include "support/TestEnv.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QTest>

#include <memory>

struct PanelHarness {
    using Factory = std::unique_ptr<Panel> (*)(QGroupBox*);

    // The environment comes first: it is set up before the panel is built and outlives it.
    TestEnv env;
    QGroupBox box;
    std::unique_ptr<Panel> panel;

    PanelHarness(Factory make, int index, const QString& caption = QString(),
                 const QDateTime& now = TestEnv::defaultNow())
        : env(now), box(caption) {
        box.setObjectName(QStringLiteral("Frame2(%1)").arg(index));
        panel = make(&box);
    }

    // A control of the panel by its objectName; nullptr when there is none.
    template <class T> T* find(const char* name) const {
        return box.findChild<T*>(QString::fromUtf8(name));
    }

    // The panel's fill with a fresh database object.
    bool fill() {
        clsDatabase db;
        return panel->fill(db);
    }

    // What the main window's side-bar click does to the panel.
    bool switchTo() {
        panel->beforePanelSwitch();
        const bool ok = fill();
        panel->afterPanelFill(SettingsStore::read(QStringLiteral("Options"),
                                                  QStringLiteral("actTax"), QStringLiteral("0")));
        return ok;
    }

    // Picks the entry with exactly this text and reports it as the user's choice.
    static void pick(QComboBox* cb, const QString& entry) {
        const int i = cb->findText(entry);
        QVERIFY2(i >= 0, qPrintable(entry));
        cb->setCurrentIndex(i);
        emit cb->activated(i);
    }

    // A choice from the list as the user makes it: the entry whose text is `start` or begins
    // with `start` and a tab is picked in the opened list and confirmed with Enter.
    static bool chooseInList(QComboBox* cb, const QString& start) {
        for (int i = 0; i < cb->count(); ++i)
            if (cb->itemText(i) == start || cb->itemText(i).startsWith(start + QLatin1Char('\t'))) {
                cb->showPopup();
                cb->view()->setCurrentIndex(cb->model()->index(i, cb->modelColumn()));
                QTest::keyClick(cb->view(), Qt::Key_Return);
                return cb->currentIndex() == i;
            }
        return false;
    }
};
