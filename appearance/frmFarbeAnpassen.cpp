/*
 * A fixed-size dialog where the user picks the scheme's colours on sample controls and stores
 * them. Two tables drive it: colourButtons ties each button to the keys it stores and the samples
 * it repaints, and previewRows ties each stored key to the samples that show it. Samples are found
 * by objectName through sampleWidget, so the names in both tables must match those given when the
 * widgets are built, and the dialog's own name stands for the dialog. The constructor builds every
 * widget before refreshPreview paints the samples from the store. Choosing a profile opens a .reg
 * file, and seven timer ticks later the samples are repainted.
 */
#include "appearance/frmFarbeAnpassen.h"

#include "appearance/ControlColours.h"
#include "appearance/SchemeSettings.h"
#include "appearance/clsOSVersion.h"
#include "core/Dialogs.h"
#include "mainwindow/FlexGrid.h"
#include "mainwindow/UiUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <vector>

using UiUnits::placeTwips;

namespace {

using Property = ControlColours::Property;

const QString testText = QStringLiteral("Test - Text");
// Default for the button sample, the window and the grid's fixed-cell text in previewRows.
constexpr std::uint32_t buttonFace = 0x8000000F;

// One sample control and the colour property that a table row sets on it, looked up by name when
// used.
struct Sample {
    const char* name; // "frmFarbeAnpassen": the dialog itself
    Property property;
};

// A colour button: the key(s) it stores and the samples it colours, in this order.
struct ColourButton {
    const char* name;
    const char* caption;
    const char* toolTip;
    // Settings keys under Farben written on a click; key i stores the colour of sample i, or of
    // the last sample when there are fewer samples than keys.
    std::vector<const char*> keys;
    // All of them are repainted with the chosen colour; the first one also supplies the colour the
    // chooser opens with.
    std::vector<Sample> samples;
};

// Built once, on first use. Each button's click lambda captures its row index, so reordering the
// rows changes which button does what.
const std::vector<ColourButton>& colourButtons() {
    static const std::vector<ColourButton> rows{
        {"cmdButtonFarbe",
         "&Button - Farbe",
         "Farbe der Buttons",
         {"Button"},
         {{"cmdTestButton", Property::Background}}},
        {"cmdComboBoxHintergrund",
         "&ComboBox-Hintergrund",
         "Combo - Hintergrundfarbe",
         {"ComboBack"},
         {{"cmbTestCombo", Property::Background}, {"cmbProfile", Property::Background}}},
        {"cmdComboBoxTextFarbe",
         "C&omboBox-Textfarbe",
         "Combo - Textfarbe",
         {"ComboText"},
         {{"cmbTestCombo", Property::Text}, {"cmbProfile", Property::Text}}},
        {"cmdListBoxHintergrund",
         "&ListBox-Hintergrund",
         "Listbox - Hintergrundfarbe",
         {"ListBoxBack"},
         {{"lstTestListBox", Property::Background}}},
        {"cmdListBoxTextFarbe",
         "L&istBox-Textfarbe",
         "Listbox - Textfarbe",
         {"ListBoxText"},
         {{"lstTestListBox", Property::Text}}},
        {"cmdOption_Check_Text",
         "O&ption - Textfarbe",
         "Textfarbe von Option- und Checkboxes",
         {"OptionText", "CheckText"},
         {{"optTestOption", Property::Text}, {"chkTestCheck", Property::Text}}},
        {"cmdLabelTextFarbe",
         "L&abel-Textfarbe",
         "Textfarbe von Labels",
         {"LabelText"},
         {{"lblTestLabel", Property::Text},
          {"Frame1", Property::Text},
          {"Frame2", Property::Text},
          {"Frame3", Property::Text}}},
        {"cmdTextHintergrund",
         "&Textfeld-Hintergrund",
         "",
         {"TextBack"},
         {{"txtTestBox", Property::Background}}},
        {"cmdTextText", "T&extfeld-Textfarbe", "", {"TextText"}, {{"txtTestBox", Property::Text}}},
        {"cmdGridHintergrund",
         "Tabellen-&Hintergrund",
         "",
         {"vsGridBack"},
         {{"vsFGTestFlexGrid", Property::Background}}},
        // The grid's text and the text of its fixed cells are chosen together.
        {"cmdGridText",
         "Tabellen-Te&xtfarbe",
         "",
         {"vsGridText", "vsGridTextFixed"},
         {{"vsFGTestFlexGrid", Property::Text}, {"vsFGTestFlexGrid", Property::FixedText}}},
        {"cmdGridFixedColumns",
         "Tabellen-&Ränder",
         "Äußere Ränder der Tabelle",
         {"vsFGBackFixed"},
         {{"vsFGTestFlexGrid", Property::FixedBackground}}},
        {"cmdFensterHintergrund",
         "&Fenster-Hintergrund",
         "Fenster - Hintergrundfarbe",
         {"Form"},
         {{"frmFarbeAnpassen", Property::Background},
          {"Frame1", Property::Background},
          {"Frame2", Property::Background},
          {"Frame3", Property::Background},
          {"optTestOption", Property::Background},
          {"chkTestCheck", Property::Background}}},
    };
    return rows;
}
// Rows below this index are built as a column by buildColourButtons, and the constructor builds
// this row alone, so the value must keep pointing at the table's window row.
constexpr int windowButtonRow = 12; // cmdFensterHintergrund sits in Frame2, the rest in Frame1

// What the preview shows for each stored key, and its own defaults where none is stored:
// plain white boxes with black text, so that the samples show what the user chose.
struct PreviewRow {
    const char* key;
    // Passed to SchemeSettings::colour and used only when the key is missing from the store.
    std::uint32_t defaultOle;
    std::vector<Sample> samples;
};

// A key may appear more than once: vsGridText feeds both the grid's text and, with another
// default, its fixed cells' text. Rows are applied in this order, so where two rows reach the same
// sample, the later one decides what it shows.
const std::vector<PreviewRow>& previewRows() {
    static const std::vector<PreviewRow> rows{
        {"Button", buttonFace, {{"cmdTestButton", Property::Background}}},
        {"ComboBack",
         0x00FFFFFF,
         {{"cmbTestCombo", Property::Background}, {"cmbProfile", Property::Background}}},
        {"ComboText", 0, {{"cmbTestCombo", Property::Text}, {"cmbProfile", Property::Text}}},
        {"ListBoxBack", 0x00FFFFFF, {{"lstTestListBox", Property::Background}}},
        {"ListBoxText", 0x00FFFFFF, {{"lstTestListBox", Property::Text}}},
        {"OptionText", 0, {{"optTestOption", Property::Text}}},
        {"CheckText", 0, {{"chkTestCheck", Property::Text}}},
        {"LabelText",
         0,
         {{"lblTestLabel", Property::Text},
          {"Frame1", Property::Text},
          {"Frame2", Property::Text},
          {"Frame3", Property::Text}}},
        {"TextBack", 0x00FFFFFF, {{"txtTestBox", Property::Background}}},
        {"TextText", 0, {{"txtTestBox", Property::Text}}},
        {"vsGridBack", 0x00FFFFFF, {{"vsFGTestFlexGrid", Property::Background}}},
        {"vsGridText", 0, {{"vsFGTestFlexGrid", Property::Text}}},
        {"vsFGBackFixed", 0, {{"vsFGTestFlexGrid", Property::FixedBackground}}},
        {"vsGridText", buttonFace, {{"vsFGTestFlexGrid", Property::FixedText}}},
        {"Form",
         buttonFace,
         {{"frmFarbeAnpassen", Property::Background},
          {"Frame1", Property::Background},
          {"Frame2", Property::Background},
          {"Frame3", Property::Background},
          {"optTestOption", Property::Background},
          {"chkTestCheck", Property::Background}}},
    };
    return rows;
}

// Positions in twips.
constexpr int dialogWidth = 9300;
constexpr int dialogHeight = 6540;
constexpr int sampleLeft = 240, sampleWidth = 2700;
constexpr int gridLeft = 3120, gridWidth = 2760;
// Button i of the column sits at top 360 + i × 360, so 345-twip buttons leave a 15-twip gap
// between them; row 11 starts at 4320 and ends at 4665, inside Frame1's 4800.
constexpr int buttonLeft = 6000, buttonWidth = 2940, buttonHeight = 345, buttonStep = 360;
constexpr int firstTop = 360;

// Sets the object name that sampleWidget and findChild look up, and returns the same widget so
// that creation, naming and placing fit in one expression.
template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// Delegates with the running system's name and the program folder as the profile folder; the other
// constructor takes both from its caller.
frmFarbeAnpassen::frmFarbeAnpassen(QWidget* parent)
    : frmFarbeAnpassen(clsOSVersion().OSVersion(), QCoreApplication::applicationDirPath(), parent) {
}

// Builds all widgets, shows the profile frame only for XP or 2000 system names, and then fills the
// samples through refreshPreview, which needs m_chkFarbenAnpassen, m_grid and the samples to exist
// already.
frmFarbeAnpassen::frmFarbeAnpassen(const QString& osVersion, const QString& profileFolder,
                                   QWidget* parent)
    : QDialog(parent), m_profileFolder(profileFolder) {
    // This name equals the Sample name "frmFarbeAnpassen", which sampleWidget maps to the dialog
    // itself.
    setObjectName(QStringLiteral("frmFarbeAnpassen"));
    setWindowTitle(QStringLiteral("Optische Anpassung"));
    // A title bar without a close box: the dialog is left through "Zurück".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The same font prepareApplication gives the whole program, set on the dialog as well so that
    // its children inherit it.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    // The size is given in twips and converted through UiUnits, like every placeTwips position
    // below, so the layout keeps its proportions.
    setFixedSize(UiUnits::twipsToPixels(dialogWidth), UiUnits::twipsToPixels(dialogHeight));

    // Created in the order that Tab follows: the samples column, the grid and list view, the
    // colour buttons, then the controls below the frame from left to right.
    auto* frame1 = named(new QGroupBox(QStringLiteral("Objekte :"), this), "Frame1");
    placeTwips(frame1, 120, 120, 9060, 4800);
    buildSamples(frame1);
    buildColourButtons(frame1);

    auto* frame2 = named(new QGroupBox(QStringLiteral("Fenster-Farbe :"), this), "Frame2");
    placeTwips(frame2, 120, 5040, 3240, 840);
    // The last table row; a click on it goes through the same colourButtonClick path as the column
    // of buttons.
    const ColourButton& windowRow = colourButtons()[windowButtonRow];
    auto* window =
        named(new QPushButton(QString::fromUtf8(windowRow.caption), frame2), windowRow.name);
    window->setToolTip(QString::fromUtf8(windowRow.toolTip));
    placeTwips(window, 240, 330, 2760, 375);
    connect(window, &QPushButton::clicked, this, [this] { colourButtonClick(windowButtonRow); });

    m_chkFarbenAnpassen = named(
        new QCheckBox(QStringLiteral("&Gespeicherte Farben benutzen"), this), "chkFarbenAnpassen");
    m_chkFarbenAnpassen->setToolTip(QStringLiteral("Einstellungen aktivieren/deaktivieren"));
    placeTwips(m_chkFarbenAnpassen, 240, 6000, 3240, 285);
    // A click writes the switch at once; the dialog has no separate save step.
    connect(m_chkFarbenAnpassen, &QCheckBox::clicked, this,
            [](bool ticked) { SchemeSettings::setOn(ticked); });

    m_frame3 = named(new QGroupBox(QStringLiteral("XP -Specials"), this), "Frame3");
    placeTwips(m_frame3, 3480, 5040, 3600, 1320);
    m_cmbProfile = named(new QComboBox(m_frame3), "cmbProfile");
    // Only the profiles found can be chosen, so the file opened is always one of them.
    m_cmbProfile->setPlaceholderText(QStringLiteral("Profile"));
    m_cmbProfile->setToolTip(QStringLiteral("Vorgefertigte Einstellungen (Farbpakete)"));
    placeTwips(m_cmbProfile, 120, 300, 3360, 315);
    auto* cmdProfile =
        named(new QPushButton(QStringLiteral("Profil &übernehmen"), m_frame3), "cmdProfile");
    cmdProfile->setToolTip(QStringLiteral("Vordefinierte Einstellungen übernehmen"));
    placeTwips(cmdProfile, 120, 780, 3360, 375);
    connect(cmdProfile, &QPushButton::clicked, this, &frmFarbeAnpassen::cmdProfileClick);

    auto* cmdAbbrechen = named(new QPushButton(QStringLiteral("&Zurück"), this), "cmdAbbrechen");
    QFont bold = cmdAbbrechen->font();
    bold.setBold(true);
    cmdAbbrechen->setFont(bold);
    cmdAbbrechen->setToolTip(QStringLiteral("Zurück"));
    cmdAbbrechen->setDefault(true);
    placeTwips(cmdAbbrechen, 7320, 5880, 1860, 435);
    // Closed and dropped: the next opening starts afresh.
    connect(cmdAbbrechen, &QPushButton::clicked, this, &QDialog::accept);

    // Ticks once a second; Timer1Timer repaints the samples on the seventh tick, about seven
    // seconds after a profile was opened.
    m_timer1 = named(new QTimer(this), "Timer1");
    m_timer1->setInterval(1000);
    connect(m_timer1, &QTimer::timeout, this, &frmFarbeAnpassen::Timer1Timer);

    // The ready-made profiles belong to the systems that had them.
    const bool profiles =
        osVersion.contains(QLatin1String("XP")) || osVersion.contains(QLatin1String("2000"));
    // For a name such as "Windows XP" the frame shows and its combo is filled; for any other name
    // the frame is hidden and the combo stays empty.
    m_frame3->setVisible(profiles);
    if (profiles)
        m_cmbProfile->addItems(profileNames(m_profileFolder));

    // Runs last, once the check box, grid and every sample widget it looks up exist.
    refreshPreview();
}

// Creates the samples under the names the two tables use; a widget whose name no longer matches is
// not found, and its rows then change nothing.
void frmFarbeAnpassen::buildSamples(QGroupBox* frame) {
    auto* button = named(new QPushButton(QStringLiteral("Button"), frame), "cmdTestButton");
    // Not auto-default, so Enter keeps going to cmdAbbrechen, the dialog's default button.
    button->setAutoDefault(false);
    placeTwips(button, sampleLeft, firstTop, sampleWidth, 375);
    placeTwips(named(new QComboBox(frame), "cmbTestCombo"), sampleLeft, 840, sampleWidth, 315);
    placeTwips(named(new QListWidget(frame), "lstTestListBox"), sampleLeft, 1260, sampleWidth, 840);
    placeTwips(named(new QRadioButton(testText, frame), "optTestOption"), sampleLeft, 2220,
               sampleWidth, 285);
    placeTwips(named(new QCheckBox(testText, frame), "chkTestCheck"), sampleLeft, 2580, sampleWidth,
               285);
    placeTwips(named(new QLineEdit(testText, frame), "txtTestBox"), sampleLeft, 2940, sampleWidth,
               315);
    placeTwips(named(new QLabel(testText, frame), "lblTestLabel"), sampleLeft, 3360, sampleWidth,
               285);

    // Two rows and two columns, one of each fixed: cell (0,0) shows the fixed colours and cell
    // (1,1) the ordinary ones; refreshPreview fills both.
    m_grid = named(new FlexGrid(frame), "vsFGTestFlexGrid");
    m_grid->setRows(2);
    m_grid->setCols(2);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(1);
    m_grid->setColWidth(0, 1200);
    m_grid->setColWidth(1, 1200);
    placeTwips(m_grid, gridLeft, firstTop, gridWidth, 900);

    // No table row names it, so the preview does not recolour it.
    auto* listView = named(new QTreeWidget(frame), "lvwTestListView");
    listView->setRootIsDecorated(false);
    listView->setHeaderHidden(true);
    placeTwips(listView, gridLeft, 1380, gridWidth, 2265);
}

void frmFarbeAnpassen::buildColourButtons(QGroupBox* frame) {
    // Rows 0 to 11; each lambda captures its row by value, so a click picks the table entry of its
    // own button.
    for (int row = 0; row < windowButtonRow; ++row) {
        const ColourButton& b = colourButtons()[size_t(row)];
        auto* button = named(new QPushButton(QString::fromUtf8(b.caption), frame), b.name);
        // An empty tooltip text leaves the button without a tooltip.
        if (*b.toolTip)
            button->setToolTip(QString::fromUtf8(b.toolTip));
        placeTwips(button, buttonLeft, firstTop + row * buttonStep, buttonWidth, buttonHeight);
        connect(button, &QPushButton::clicked, this, [this, row] { colourButtonClick(row); });
    }
}

namespace {
// The dialog's own name stands for the dialog; any other name is searched among all of its
// descendants with findChild, which returns the first match or null.
QWidget* sampleWidget(QDialog* dialog, const Sample& s) {
    const QString name = QString::fromLatin1(s.name);
    return name == dialog->objectName() ? dialog : dialog->findChild<QWidget*>(name);
}
} // namespace

// Fills the list, combo and grid with sample text, then sets each sample from the store in
// previewRows order, using the preview's own defaults for keys that are not stored.
void frmFarbeAnpassen::refreshPreview() {
    // A switch that is no number leaves the box as it is.
    if (const std::optional<int> on = SchemeSettings::switchValue())
        m_chkFarbenAnpassen->setChecked(*on != 0);

    // Both come from buildSamples; these lookups rely on those names.
    auto* list = findChild<QListWidget*>(QStringLiteral("lstTestListBox"));
    auto* combo = findChild<QComboBox*>(QStringLiteral("cmbTestCombo"));
    list->addItem(testText);
    combo->addItem(testText);
    combo->setCurrentIndex(0);

    m_grid->setTextMatrix(0, 0, QStringLiteral("Überschrift"));
    m_grid->setTextMatrix(1, 1, testText);
    // Makes the ordinary cell the current one, so it is cell (1,1) that shows as current.
    m_grid->setCurrentIndex(m_grid->model()->index(1, 1));

    // The samples show the stored colours whether or not the scheme is switched on.
    for (const PreviewRow& row : previewRows()) {
        const std::optional<QColor> colour =
            SchemeSettings::colour(QLatin1String(row.key), row.defaultOle);
        // A stored text that names no colour leaves its samples as they are.
        if (!colour)
            continue;
        for (const Sample& s : row.samples)
            ControlColours::set(sampleWidget(this, s), s.property, *colour);
    }
}

// The chooser opens on the colour that the row's first sample shows. The chosen colour then goes
// to every sample in the row, and each key stores what its sample shows afterwards.
void frmFarbeAnpassen::colourButtonClick(int row) {
    const ColourButton& b = colourButtons()[size_t(row)];
    const Sample& first = b.samples.front();
    // Cancelling keeps the colour the samples show, and nothing is stored.
    const std::optional<QColor> chosen =
        dialogs().chooseColor(ControlColours::get(sampleWidget(this, first), first.property));
    // An empty result or an invalid colour changes nothing.
    if (!chosen || !chosen->isValid())
        return;
    for (const Sample& s : b.samples)
        ControlColours::set(sampleWidget(this, s), s.property, *chosen);
    // Each key stores the colour its sample shows now (for the grid's text: the text and the
    // fixed cells' text, both as just chosen).
    for (size_t i = 0; i < b.keys.size(); ++i) {
        // Key i reads sample i, or the last sample when keys outnumber samples. For
        // cmdOption_Check_Text, OptionText reads optTestOption and CheckText reads chkTestCheck;
        // for cmdLabelTextFarbe, the one key reads lblTestLabel.
        const Sample& s = b.samples[std::min(i, b.samples.size() - 1)];
        SchemeSettings::storeColour(QLatin1String(b.keys[i]),
                                    ControlColours::get(sampleWidget(this, s), s.property));
    }
}

// Opens the .reg file named by the chosen profile through dialogs(). Any failure is shown as a
// message, and the timer starts in either case.
void frmFarbeAnpassen::cmdProfileClick() {
    // With folder C:/Belvix and the choice "Ocean", the path is C:/Belvix/Ocean.reg.
    const QString path = QDir(m_profileFolder).filePath(m_cmbProfile->currentText() + ".reg");
    QString failure;
    // No selection (index -1, showing the placeholder) or a missing file is reported before
    // anything is opened.
    if (m_cmbProfile->currentIndex() < 0 || !QFileInfo(path).isFile())
        failure = QStringLiteral("Die Profil-Datei \"%1\" wurde nicht gefunden.")
                      .arg(QDir::toNativeSeparators(path));
    else if (!dialogs().openDocument(path))
        failure = QStringLiteral("Die Profil-Datei \"%1\" konnte nicht geöffnet werden.")
                      .arg(QDir::toNativeSeparators(path));
    if (!failure.isEmpty())
        dialogs().message(MsgIcon::Exclamation, QStringLiteral("Error"),
                          QStringLiteral("Fehler. ") + failure);
    // Started even after a failure, so the samples are repainted from the store either way.
    m_timer1->start();
}

// Counts ticks in m_ticks. On the seventh it resets the count, repaints the samples from the store
// and stops; a click in between lets the running count carry on.
void frmFarbeAnpassen::Timer1Timer() {
    if (++m_ticks < 7)
        return;
    m_ticks = 0;
    refreshPreview();
    m_timer1->stop();
}

// Keeps files, sorted by name, whose names end in "reg" and are longer than four characters, and
// drops the last four characters: "Ocean.reg" gives "Ocean", which cmdProfileClick turns back into
// the same file name.
QStringList frmFarbeAnpassen::profileNames(const QString& folder) {
    QStringList names;
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files)
        if (file.endsWith(QLatin1String("reg")) && file.size() > 4)
            names << file.chopped(4);
    return names;
}
