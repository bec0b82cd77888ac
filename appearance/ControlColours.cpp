#include "appearance/ControlColours.h"

#include "mainwindow/FlexGrid.h"
#include "mainwindow/ImageButton.h"

#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QToolButton>
#include <array>

namespace {

using Role = QPalette::ColorRole;
using Roles = std::array<Role, 2>;
constexpr Role none = QPalette::NoRole;

enum class Kind {
    None,
    Window,
    Label,
    Button,
    CheckOrOption,
    Frame,
    Combo,
    List,
    TextBox,
    Grid,
    Calendar
};

// Which old control each widget stands for. Pictures, lines and plain containers have no
// colour properties.
Kind kindOf(const QWidget* w) {
    if (w->isWindow())
        return Kind::Window;
    if (qobject_cast<const FlexGrid*>(w))
        return Kind::Grid;
    if (qobject_cast<const QCalendarWidget*>(w))
        return Kind::Calendar;
    if (qobject_cast<const QComboBox*>(w))
        return Kind::Combo;
    if (qobject_cast<const QAbstractItemView*>(w))
        return Kind::List;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return Kind::TextBox;
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return Kind::CheckOrOption;
    if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w))
        return Kind::Button;
    if (qobject_cast<const QGroupBox*>(w))
        return Kind::Frame;
    if (qobject_cast<const ImageButton*>(w))
        return Kind::None;
    if (qobject_cast<const QLabel*>(w))
        return Kind::Label;
    return Kind::None;
}

// The mapping. Each property is one or two roles of the widget's palette; the Fusion and the
// Windows style both paint these kinds from these roles, so no style sheet is needed.
//
//   old control             Qt widget                  background          text colour
//   form (the window)       QMainWindow, QDialog       Window, filled      -
//   label                   QLabel                     Window, filled      WindowText
//   command button          QPushButton, QToolButton   Button              ButtonText
//   check / option button   QCheckBox, QRadioButton    Button, filled      WindowText
//                                                      and Window
//   frame                   QGroupBox                  Window, filled      WindowText (caption)
//   combo box               QComboBox                  Button (closed box) ButtonText (closed box)
//                                                      Base (edit, list)   Text (edit, list)
//   list box, list view     QListWidget, QTreeWidget…  Base                Text
//   text box                QLineEdit, QTextEdit, spin Base                Text
//   grid (MSFlexGrid)       FlexGrid                   Base and the cells  the cells' text
//   month view              QCalendarWidget            -                   Text
//
// "Filled": the widget paints its whole rectangle in that colour, as the old controls did;
// a frame's fill takes in the band of its caption. Check and option buttons fill with their
// background role, Button; Window is set too, for what inherits from them. The Fusion style
// paints a command button and a closed combo box a little lighter and paler than their Button
// colour, so there the hue is what shows. The grid's fixed rows and columns have a background
// and text colour of their own, which FlexGrid draws (the grid is handled apart from this
// table); the month view's month background is the Base of its month table. Pictures
// (ImageButton), lines and containers have none of these properties.
struct KindColours {
    Kind kind;
    Roles background;
    bool fillsBackground;
    Roles text;
};
constexpr std::array<KindColours, 10> kinds{{
    {Kind::Window, {QPalette::Window, none}, true, {none, none}},
    {Kind::Label, {QPalette::Window, none}, true, {QPalette::WindowText, none}},
    {Kind::Button, {QPalette::Button, none}, false, {QPalette::ButtonText, none}},
    {Kind::CheckOrOption, {QPalette::Button, QPalette::Window}, true, {QPalette::WindowText, none}},
    {Kind::Frame, {QPalette::Window, none}, true, {QPalette::WindowText, none}},
    {Kind::Combo,
     {QPalette::Button, QPalette::Base},
     false,
     {QPalette::ButtonText, QPalette::Text}},
    {Kind::List, {QPalette::Base, none}, false, {QPalette::Text, none}},
    {Kind::TextBox, {QPalette::Base, none}, false, {QPalette::Text, none}},
    {Kind::Grid, {QPalette::Base, none}, false, {QPalette::Text, none}},
    {Kind::Calendar, {none, none}, false, {QPalette::Text, none}},
}};

const KindColours* coloursOf(Kind kind) {
    for (const KindColours& k : kinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

// The designed colours of a control are set for its active and inactive looks only; the
// scheme does the same, so that a disabled control is still drawn as disabled. The one
// exception is the fill behind a label, check or option button, frame or window: a disabled
// one shows as disabled by its greyed text, and a fill of the desktop's grey would stand out
// as a patch on the recoloured frame around it.
enum class Looks { ActiveAndInactive, AlsoDisabled };

bool setRoles(QWidget* w, const Roles& roles, const QColor& colour,
              Looks looks = Looks::ActiveAndInactive) {
    if (roles[0] == none)
        return false;
    QPalette pal = w->palette();
    for (Role role : roles) {
        if (role == none)
            continue;
        pal.setColor(QPalette::Active, role, colour);
        pal.setColor(QPalette::Inactive, role, colour);
        if (looks == Looks::AlsoDisabled)
            pal.setColor(QPalette::Disabled, role, colour);
    }
    w->setPalette(pal);
    return true;
}

// A widget that carries a style sheet of its own is painted from the sheet, which overrides
// its palette: there the scheme's colour also goes into the sheet, as a rule after the
// designed ones (kept aside, so that each activation rebuilds the sheet instead of growing it).
const char* const designedSheet = "belvixDesignedStyleSheet";
const char* const sheetBackground = "belvixSchemeBackground";
const char* const sheetText = "belvixSchemeText";

bool hasOwnSheet(const QWidget* w) {
    return !w->styleSheet().isEmpty() || w->property(designedSheet).isValid();
}

void putInSheet(QWidget* w, const char* key, const QColor& colour) {
    static const QRegularExpression identifier(QStringLiteral("^[^\\W\\d]\\w*$"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    if (!identifier.match(w->objectName()).hasMatch())
        return; // no selector can name it alone
    if (!w->property(designedSheet).isValid())
        w->setProperty(designedSheet, w->styleSheet());
    w->setProperty(key, colour);
    const QString selector =
        QStringLiteral("%1#%2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
    QString sheet = w->property(designedSheet).toString();
    const QColor back = w->property(sheetBackground).value<QColor>();
    const QColor text = w->property(sheetText).value<QColor>();
    if (back.isValid())
        // The caption band above a frame's border is part of the frame, as it was.
        sheet += QStringLiteral("\n%1 { background-color: %2; background-clip: margin; }")
                     .arg(selector, back.name());
    if (text.isValid()) {
        sheet += QStringLiteral("\n%1 { color: %2; }").arg(selector, text.name());
        if (qobject_cast<QGroupBox*>(w))
            sheet += QStringLiteral("\n%1::title { color: %2; }").arg(selector, text.name());
    }
    w->setStyleSheet(sheet);
}

QColor roleColour(const QWidget* w, const Roles& roles) {
    return roles[0] == none ? QColor() : w->palette().color(QPalette::Active, roles[0]);
}

bool setGrid(FlexGrid* grid, ControlColours::Property property, const QColor& c) {
    using P = ControlColours::Property;
    QColor back = grid->backColor(), text = grid->foreColor();
    QColor fixedBack = grid->backColorFixed(), fixedText = grid->foreColorFixed();
    switch (property) {
    case P::Background:
        back = c;
        setRoles(grid, {QPalette::Base, none}, c);
        break;
    case P::Text:
        // The fixed cells have a text colour of their own; they keep the one they show.
        if (!fixedText.isValid())
            fixedText = ControlColours::get(grid, P::FixedText);
        text = c;
        setRoles(grid, {QPalette::Text, none}, c);
        break;
    case P::FixedBackground:
        fixedBack = c;
        break;
    case P::FixedText:
        fixedText = c;
        break;
    case P::MonthBackground:
        return false;
    }
    grid->setGridColors(back, text, fixedBack, fixedText);
    return true;
}

QColor getGrid(const FlexGrid* grid, ControlColours::Property property) {
    using P = ControlColours::Property;
    const QColor base = grid->palette().color(QPalette::Active, QPalette::Base);
    const QColor text = grid->palette().color(QPalette::Active, QPalette::Text);
    switch (property) {
    case P::Background:
        return grid->backColor().isValid() ? grid->backColor() : base;
    case P::Text:
        return grid->foreColor().isValid() ? grid->foreColor() : text;
    case P::FixedBackground:
        return grid->backColorFixed();
    case P::FixedText:
        if (grid->foreColorFixed().isValid())
            return grid->foreColorFixed();
        return grid->foreColor().isValid() ? grid->foreColor() : text;
    case P::MonthBackground:
        break;
    }
    return {};
}

} // namespace

bool ControlColours::set(QWidget* widget, Property property, const QColor& colour) {
    if (!widget || !colour.isValid())
        return false;
    const Kind kind = kindOf(widget);
    if (kind == Kind::Grid)
        return setGrid(static_cast<FlexGrid*>(widget), property, colour);
    const KindColours* k = coloursOf(kind);
    if (!k)
        return false;
    if (hasOwnSheet(widget)) {
        if (property == Property::Background && k->background[0] != none)
            putInSheet(widget, sheetBackground, colour);
        else if (property == Property::Text && k->text[0] != none)
            putInSheet(widget, sheetText, colour);
    }
    switch (property) {
    case Property::Background:
        if (!setRoles(widget, k->background, colour,
                      k->fillsBackground ? Looks::AlsoDisabled : Looks::ActiveAndInactive))
            return false;
        if (k->fillsBackground)
            widget->setAutoFillBackground(true);
        return true;
    case Property::Text:
        return setRoles(widget, k->text, colour);
    case Property::MonthBackground:
        return kind == Kind::Calendar && setRoles(widget, {QPalette::Base, none}, colour);
    case Property::FixedBackground:
    case Property::FixedText:
        break;
    }
    return false;
}

QColor ControlColours::get(const QWidget* widget, Property property) {
    if (!widget)
        return {};
    const Kind kind = kindOf(widget);
    if (kind == Kind::Grid)
        return getGrid(static_cast<const FlexGrid*>(widget), property);
    const KindColours* k = coloursOf(kind);
    if (!k)
        return {};
    if (property == Property::Background && widget->property(sheetBackground).isValid())
        return widget->property(sheetBackground).value<QColor>();
    if (property == Property::Text && widget->property(sheetText).isValid())
        return widget->property(sheetText).value<QColor>();
    switch (property) {
    case Property::Background:
        return roleColour(widget, k->background);
    case Property::Text:
        return roleColour(widget, k->text);
    case Property::MonthBackground:
        return kind == Kind::Calendar ? roleColour(widget, {QPalette::Base, none}) : QColor();
    case Property::FixedBackground:
    case Property::FixedText:
        break;
    }
    return {};
}

void ControlColours::keepDesigned(QWidget* widget) {
    if (!widget)
        return;
    // Every role of every group becomes the widget's own, so nothing is inherited any more.
    QPalette pal = widget->palette();
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = QPalette::ColorGroup(g);
            const auto role = QPalette::ColorRole(r);
            if (role == QPalette::NoRole)
                continue;
            pal.setColor(group, role, pal.color(group, role));
        }
    widget->setPalette(pal);
    // Controls that had a background of their own keep showing it over the recoloured frame
    // behind them: the colour that showed through them until now. Pictures and containers
    // stay see-through.
    const KindColours* k = coloursOf(kindOf(widget));
    if (!k || !k->fillsBackground || widget->autoFillBackground())
        return;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, widget->backgroundRole(), pal.color(group, QPalette::Window));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}
