/*
 * Builds the manual window from translated HTML sections, one after another in a scroll area. Each
 * section must start with an h2 or h3 heading. The constructor splits that heading off into a
 * HandbookHeading and puts the rest of the section in a selectable rich-text label below it. A
 * process-wide accessibility factory, installed the first time a handbook is built, gives each
 * HandbookHeading a Heading role whose name is the label's text. Screen readers can then move from
 * heading to heading instead of reading the whole page as one block.
 */
#include "handbook.h"
#include "zemscreenfit.h"

#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A section's heading, which assistive technology is told is one (of level 2 or 3).
class HandbookHeading : public QLabel
{
public:
    // The text is set once this is a heading: a label's text told to assistive technology while
    // it is still a plain label would make it one for good.
    HandbookHeading(const QString& text, int level, QWidget* parent) : QLabel(parent), level(level)
    {
        // This is the plain QLabel setter. The widget is already a HandbookHeading here, so the
        // factory below sees the right type.
        setText(text);
        setObjectName(QStringLiteral("handbookHeading"));
        // Starts from the label's inherited font and scales only the point size. Level 2 gets 1.5
        // times and any other level 1.2 times, so a 10 pt font gives 15 pt for an h2 and 12 pt for
        // an h3.
        QFont bigger = font();
        bigger.setBold(true);
        bigger.setPointSizeF(bigger.pointSizeF() * (level == 2 ? 1.5 : 1.2));
        setFont(bigger);
        // Wrapping lets a long heading take several lines in a narrow window instead of widening
        // the page.
        setWordWrap(true);
    }

    // The level as the constructor's regular expression captured it: 2 for the first section, 3
    // for the others, and 0 if a section had no heading to match.
    const int level;
};

// Presents a HandbookHeading with the Heading role instead of the role a plain label would get, so
// assistive technology can list and jump to headings.
class HeadingAccessible : public QAccessibleWidget
{
public:
    // The widget passed in is always a HandbookHeading, because headingFactory is the only place
    // that makes one of these.
    explicit HeadingAccessible(QWidget* heading) : QAccessibleWidget(heading, QAccessible::Heading) {}

    // The Name is read from the label each time it is asked for, so it stays the heading's visible
    // text. Every other kind of text comes from QAccessibleWidget unchanged.
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<QLabel*>(widget())->text()
                                         : QAccessibleWidget::text(kind);
    }
};

// Qt asks each installed factory for an interface when an object first needs one. Returning null
// here leaves every object that is not a HandbookHeading to the other factories and to Qt's
// default. The class name is ignored, because the cast below decides.
QAccessibleInterface* headingFactory(const QString&, QObject* object)
{
    // A dynamic_cast rather than a class-name test, since HandbookHeading has no Q_OBJECT and so
    // reports QLabel as its class name.
    auto* heading = dynamic_cast<HandbookHeading*>(object);
    return heading ? new HeadingAccessible(heading) : nullptr;
}

} // namespace

// Each string is one section, translated on its own. Each must open with an h2 or h3 element that
// the constructor's pattern can split off. Only the first section uses h2; its text sits at the
// top of the page.
QStringList Handbook::editingText()
{
    // The list order is the order on the page. A section added here needs the same heading form,
    // or it gets an empty level-0 heading.
    return {tr("<h2>Zem hotkeys editor</h2>"
               "<p>The editor shows every function of the zem-wm window manager in its group, and below "
               "<i>Command Keybindings</i> the command lines of your own, each with its key. "
               "<b>Current Key</b> is the key combination that starts it; <b>Source</b> says whether the "
               "binding comes from your own hotkeys file (<i>user</i>) or from the system-wide one "
               "(<i>system</i>), which gives every user's defaults.</p>"),
            tr("<h3>Keys</h3>"
               "<p>Select a row and click <b>Assign Key:</b>, then press the combination. A combination "
               "that another row holds is refused; <b>Reassign</b> in that message moves it to your row "
               "and leaves the other without a key. <b>Clear Key</b> takes the key away. A system key "
               "you clear or change is written into your file as <i>Disable</i>, which switches the "
               "system binding of that key off. <b>Revert to System Binding</b> in the Edit menu gives "
               "a function or a command back what the system file gives it, and a key that Reassign "
               "took goes back to the row it came from. Every edit can be undone and redone "
               "(Ctrl+Z, Ctrl+Shift+Z), wherever the focus is.</p>"),
            tr("<h3>Recording a key</h3>"
               "<p>A recording takes one combination, as the hotkeys file holds one a key; what you press "
               "after it is the window's again (Ctrl+S saves). Esc, an arrow, Home, End, Page Up, Page "
               "Down and Insert, pressed without Ctrl, Alt or Super, would be taken from every program on "
               "the display, so the editor asks before it gives one, and Cancel is the answer Enter "
               "gives: Esc, then Esc or Enter, leaves a recording with nothing changed. It also asks "
               "before it gives a combination another program on the display holds. The keys of the "
               "keypad are keys of their own: the keypad's = is not the other =.</p>"),
            tr("<h3>Finding</h3>"
               "<p>Type into the field above the tree (Ctrl+F) to see only the rows whose action, "
               "function, command or key holds the text; a key may be typed as Ctrl+Alt+T or "
               "Ctrl|Alt|t. <b>Find key</b> records a combination and shows who holds it, or says that "
               "it is free. Down goes from the field to the rows shown and Tab on to the panel below "
               "them; the Menu key or Shift+F10 opens a row's menu.</p>"),
            tr("<h3>The keyboard</h3>"
               "<p><b>View, Keyboard</b> shows a keyboard drawn for your own layout. Tick Ctrl, Alt, Shift "
               "or Super to see what each key does with them held: free (plain), bound by your file "
               "(blue, &#9679;), bound by the system file (green and dotted, &#9675;), switched off (grey "
               "and hatched, &#10005;) or held by another program on the display (orange and crossed, !). "
               "Keys whose rows the filter hides are faint. Point at a key to see its binding; click a "
               "bound key to select its row, or select a row and click a free key to give it that "
               "combination (a key another program holds is given after a warning). The arrow keys move "
               "over the keyboard, and Enter or Space clicks.</p>"),
            tr("<h3>Meta and Super</h3>"
               "<p>The tree and the menus call the Super (logo) key <i>Meta</i>, as Qt names it; the "
               "command line, lists and the hotkeys file call it <i>Super</i>. They are one key: Meta+L "
               "in the tree is Super+L in a list or a playbook, and the keyboard map's toggle says "
               "<b>Super (Meta)</b>. Keys may be typed as the tree shows them in any language the "
               "editor speaks, Strg+Alt+Entf as well as Ctrl+Alt+Del.</p>"),
            tr("<h3>Several layouts</h3>"
               "<p>Where you type in more than one layout (English and Russian, say), the keyboard shows "
               "the one you type in now and follows each switch; the list above it shows another until "
               "you next switch. The window manager knows a key by what it types in any of your layouts, "
               "so Ctrl+Alt+T is bound on the key that types T in English and Е in Russian. A binding "
               "that no key of your keyboard types, in any layout, is a problem of its row. The selected "
               "row's key is framed, and so is the key <b>Find key</b> found, which says where that key "
               "is, what it types in each layout and which line of which file binds it. "
               "<b>Refresh</b> asks the display again which keys other programs hold.</p>"),
            tr("<h3>A sheet to print</h3>"
               "<p><b>File, Export Keyboard Sheet</b> draws a keyboard for each set of modifiers that has "
               "bindings (or those you choose), each bound key labelled with what it does, and writes "
               "them as PDF (one set a page, A4 landscape) or SVG. <tt>zem-hotkeys sheet</tt> writes "
               "the same from a shell, also without a display.</p>")};
}

// The second half of the sections. They follow editingText's on the page and obey the same rule of
// a leading h3 heading.
QStringList Handbook::filesText()
{
    // Section texts name filter words such as is:problem and is:changed. These must match what the
    // filter recognises, since the manual teaches users to type them.
    return {tr("<h3>Problems</h3>"
               "<p>A warning sign on a row says what <tt>zem-hotkeys check</tt> finds about it: a program "
               "that is not installed, a key that cannot be read, a single character that would be taken "
               "from typing. Point at the sign to read it. The status bar counts the problems, and its "
               "tool tip lists those that no row shows (a line of a key that does not count, an entry of "
               "an unknown function). Type <tt>is:problem</tt> into the filter field to see only the rows "
               "with problems. <b>Find key</b> also tells when another program on the display holds a "
               "combination.</p>"),
            tr("<h3>Commands</h3>"
               "<p><b>New action</b> adds a command line of your own: type it, choose a program file "
               "with the first button beside the field, or an installed application with the second. "
               "<b>Clone</b> gives a function or a command a further row for another key; <b>Edit</b> "
               "and <b>Delete</b> change or remove a command.</p>"),
            tr("<h3>Save and Apply</h3>"
               "<p><b>Save</b> (Ctrl+S) writes your hotkeys file; only the lines of the keys you edited "
               "change, and a file that cannot be written whole is left untouched. <b>Apply</b> "
               "(Ctrl+Return) saves and tells the running window manager to read the file again; a file "
               "saved but not yet applied can still be applied. When another program changes the file "
               "and you have no unsaved edits, it is read again at once and the status bar says so; with "
               "unsaved edits, you are asked before it is overwritten. <b>Restore</b> replaces "
               "your file with the system one and keeps the old one beside it as keyshortcutrc~.</p>"),
            tr("<h3>Your own changes, and moving them</h3>"
               "<p>Type <tt>is:changed</tt> into the filter field to see the rows that differ from the "
               "system hotkeys file (the status bar counts them), or <tt>is:user</tt> for those your own "
               "file binds. <b>Review Changes</b> shows what Save would write, key by key and, behind "
               "<b>Show the changes to the file</b>, line by line; the question whether to save offers "
               "it too. <b>Export Bindings</b> writes your changes (or every binding) as a list, and "
               "<b>Import Bindings</b> reads such a list or another hotkeys file: before anything changes, "
               "each line says what it would do (new, already so, replaces a binding it names, conflicts "
               "with another line of the list, refused and why), and only the lines checked are "
               "imported, as one step that Undo takes back. <tt>zem-hotkeys export</tt> and "
               "<tt>zem-hotkeys apply-set --exclusive</tt> do the same from a shell.</p>"
               "<p><b>Revert All to System</b> (Edit menu) takes every binding out of your own file as "
               "one step you can undo; its comments and other sections stay, and nothing is written "
               "until you save. <b>Restore</b> (File menu) is another thing: it replaces the whole file "
               "with a copy of the system one at once, keeping the old file as keyshortcutrc~. "
               "<b>Revert to System Binding</b> does it for the selected row alone.</p>"),
            tr("<h3>Files</h3>"
               "<p>Your hotkeys file is keyshortcutrc in ~/.config/zem (or $XDG_CONFIG_HOME/zem); the "
               "system one is in the zem directory of the system configuration, /etc/zem for most "
               "installations. The window size and layout are kept in "
               "~/.config/zem/zem-admin-hotkeys.conf. The command <tt>zem-hotkeys</tt> lists, checks and "
               "changes the same files from a shell.</p>")};
}

// Built in one pass. The sections are laid out on a page widget inside a scroll area, with a Close
// button below. Nothing in it changes after construction.
Handbook::Handbook(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("handbook"));
    setWindowTitle(tr("Zem hotkeys editor Handbook"));
    // A function-local static is initialised only once, so the factory is installed on the first
    // Handbook only and never twice. The comma operator runs the install and then yields true.
    static const bool headingsKnown = (QAccessible::installFactory(headingFactory), true);
    // The variable exists only to hold the one-time initialisation. This silences the warning that
    // it is never read.
    Q_UNUSED(headingsKnown)
    // Each section's heading a widget of its own, which a screen reader meets as a heading and can
    // go to, and its text a label below it; one text browser would be one object to read whole.
    auto* page = new QWidget;
    // The layout is created on a page widget with no parent yet. The scroll area takes ownership
    // of the page below.
    auto* sections = new QVBoxLayout(page);
    // Anchored at the start of the section, it captures the level digit (2 or 3) and, lazily, the
    // heading text up to the first closing tag. For "<h3>Keys</h3><p>…" it captures "3" and
    // "Keys", and the match is 13 characters long.
    const QRegularExpression heading(QStringLiteral("^<h([23])>(.*?)</h[23]>"));
    // The two halves are concatenated, so the files sections follow the editing ones.
    for (const QString& section : editingText() + filesText()) {
        const QRegularExpressionMatch match = heading.match(section);
        // If a section does not start with a heading, both captures are empty. The heading is then
        // blank, with level 0, and the whole section becomes its body.
        auto* title = new HandbookHeading(match.captured(2), match.captured(1).toInt(), page);
        // The body is everything after the matched heading, which keeps the heading from appearing
        // twice.
        auto* text = new QLabel(section.mid(match.capturedLength()), page);
        text->setWordWrap(true);
        // Rich text is forced rather than left to Qt's guess, so the paragraphs and entities are
        // always rendered.
        text->setTextFormat(Qt::RichText);
        // Selectable by keyboard as well as mouse, so the text can be copied and a caret can move
        // through it.
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Strong focus makes Tab stop on each body in turn, which lets a screen reader user step
        // through the sections.
        text->setFocusPolicy(Qt::StrongFocus);
        // Names the body after its heading, so focusing a body announces which section it belongs
        // to.
        text->setAccessibleName(match.captured(2));
        sections->addWidget(title);
        sections->addWidget(text);
    }
    // The stretch keeps the sections packed at the top when the window is taller than the text.
    sections->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(page);
    // The page's width follows the viewport, so the word-wrapped labels reflow on resize instead
    // of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setAccessibleName(windowTitle());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button box emits only rejected. Closing the window is the button's whole job.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addWidget(buttons);
    // Asks for a starting size of 560 by 520, handed to resizeWithinScreen.
    resizeWithinScreen(this, QSize(560, 520));
}
