#include "appearance/clsFarbeAnpassen.h"

#include "appearance/ControlColours.h"
#include "appearance/SchemeSettings.h"

#include <QMap>
#include <QMenuBar>
#include <QPropertyAnimation>
#include <QToolBar>
#include <QWidget>
#include <array>

namespace {

using Property = ControlColours::Property;

struct SchemeKey {
    const char* key;
    std::uint32_t defaultOle;
};
// The colours of the scheme and what a window shows when the user has stored none.
constexpr std::array<SchemeKey, 16> schemeKeys{{
    {"Form", 0x00400000},
    {"OptionText", 0x0000FFFF},
    {"CheckText", 0x0000FFFF},
    {"Button", 0x00FF8080},
    {"LabelText", 0x0000FFFF},
    {"ComboBack", 0x00A00000},
    {"ComboText", 0x00FFFF80},
    {"ListBoxBack", 0x00804000},
    {"ListBoxText", 0x0000FFFF},
    {"vsGridBack", 0x80000005},
    {"vsGridText", 0x80000008},
    {"vsFGBackFixed", 0x00E0E0E0},
    {"TextBack", 0x00800000},
    {"TextText", 0x0000FFFF},
    {"MonthViewBack", 0x00800000},
    {"MonthViewText", 0x00FFFF80},
}};

struct Assignment {
    Property property;
    const char* key;
};
struct NameTest {
    std::array<const char*, 2> names; // the test matches when the name contains either
    std::array<Assignment, 3> assignments;
    int count;
};
// Applied in this order; every test that matches sets its properties, so a later test
// overwrites what an earlier one set (lblInfoText ends as a label, cmdTextHintergrund as a
// text box). Matching is case-sensitive, anywhere in the name.
constexpr std::array<NameTest, 10> nameTests{{
    {{"opt", "OptionButton"},
     {{{Property::Text, "OptionText"}, {Property::Background, "Form"}}},
     2},
    {{"chk", "CheckBox"}, {{{Property::Background, "Form"}, {Property::Text, "CheckText"}}}, 2},
    {{"cmd", "Command"}, {{{Property::Background, "Button"}}}, 1},
    {{"Frame", nullptr}, {{{Property::Background, "Form"}, {Property::Text, "LabelText"}}}, 2},
    {{"cmb", "Combo"}, {{{Property::Background, "ComboBack"}, {Property::Text, "ComboText"}}}, 2},
    {{"lst", "ListView"},
     {{{Property::Background, "ListBoxBack"}, {Property::Text, "ListBoxText"}}},
     2},
    {{"vsFG", "vsfg"},
     {{{Property::Background, "vsGridBack"},
       {Property::Text, "vsGridText"},
       {Property::FixedBackground, "vsFGBackFixed"}}},
     3},
    {{"txt", "Text"}, {{{Property::Background, "TextBack"}, {Property::Text, "TextText"}}}, 2},
    {{"lbl", "Label"}, {{{Property::Text, "LabelText"}, {Property::Background, "Form"}}}, 2},
    {{"mvw", "MonthView"},
     {{{Property::MonthBackground, "MonthViewBack"}, {Property::Text, "MonthViewText"}}},
     2},
}};

bool matches(const NameTest& test, const QString& name) {
    for (const char* text : test.names)
        if (text && name.contains(QLatin1String(text), Qt::CaseSensitive))
            return true;
    return false;
}

// Menus and timers are never coloured.
bool skipped(const QString& name) {
    return name.contains(QLatin1String("mnu")) || name.contains(QLatin1String("tmr"));
}

bool matchesAnyTest(const QString& name) {
    for (const NameTest& test : nameTests)
        if (matches(test, name))
            return true;
    return false;
}

// The controls of a window: its named widgets, those inside frames and containers included,
// in the window's own order. Qt's inner parts of a control (viewports, scroll bars, named
// "qt_…") are not controls, and other windows (dialogs, pop-ups) colour themselves.
void collectControls(QWidget* parent, QList<QWidget*>& controls) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            controls.append(w);
        collectControls(w, controls);
    }
}

// The menu bar and tool bars frame the window's area, they are not part of it.
bool framesTheWindow(const QWidget* w) {
    return qobject_cast<const QMenuBar*>(w) || qobject_cast<const QToolBar*>(w);
}

} // namespace

void clsFarbeAnpassen::OptikAnpassen(QWidget* window) {
    if (!window)
        return;

    // Read once per call: each activation sees the colours as they are stored now.
    QMap<QString, std::optional<QColor>> scheme;
    for (const SchemeKey& k : schemeKeys)
        scheme.insert(QLatin1String(k.key),
                      SchemeSettings::colour(QLatin1String(k.key), k.defaultOle));
    // A colour that is stored wrongly, or a property the control lacks, is passed over.
    const auto apply = [&](QWidget* w, Property property, const char* key) {
        if (const std::optional<QColor>& c = scheme.value(QLatin1String(key)))
            ControlColours::set(w, property, *c);
    };

    QList<QWidget*> controls;
    collectControls(window, controls);
    // Controls that take no colour keep what they show before anything around them changes.
    for (QWidget* w : controls)
        if (skipped(w->objectName()) || !matchesAnyTest(w->objectName()) || framesTheWindow(w))
            ControlColours::keepDesigned(w);
    for (QObject* child : window->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && framesTheWindow(w))
            ControlColours::keepDesigned(w);

    apply(window, Property::Background, "Form");

    for (QWidget* w : controls) {
        const QString name = w->objectName();
        if (skipped(name) || framesTheWindow(w))
            continue;
        for (const NameTest& test : nameTests) {
            if (!matches(test, name))
                continue;
            for (int i = 0; i < test.count; ++i)
                apply(w, test.assignments[size_t(i)].property, test.assignments[size_t(i)].key);
        }
    }
}

void clsFarbeAnpassen::BlendeFensterAus(QWidget* window) {
    if (!window)
        return;
    const qreal opacity = window->windowOpacity();
    auto* fade = new QPropertyAnimation(window, "windowOpacity", window);
    fade->setDuration(1000);
    fade->setStartValue(opacity);
    fade->setEndValue(0.0);
    // Hidden at the end, the window gets its opacity back for when it is shown again.
    QObject::connect(fade, &QPropertyAnimation::finished, window, [window, opacity] {
        window->hide();
        window->setWindowOpacity(opacity);
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}
