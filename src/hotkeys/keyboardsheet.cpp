// A keyboard sheet to print: which sets of modifiers to draw, and each key as drawn.
#include "keyboardsheet.h"

#include "functioncatalogue.h"
#include "keycaps.h"
#include "sheetdrawing.h"
#include "zemmodifiers.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QSaveFile>

#include <algorithm>

namespace {

using State = KeyboardMapModel::State;

// Gives each binding state its key fill; any other state falls to white. The legend in drawing()
// uses the same function, so a key's colour always matches its legend entry.
QColor fillOf(State state)
{
    switch (state) {
    case State::User:
        return QColor(0x9e, 0xc5, 0xf0);
    case State::System:
        return QColor(0xb8, 0xe0, 0xb0);
    case State::Disabled:
        return QColor(0xc8, 0xc8, 0xc8);
    default:
        return QColor(Qt::white);
    }
}

// Gives the mark drawn beside a key's colour, paired with fillOf for the legend. Any state without
// a legend entry gets an empty mark, so those keys carry none.
QString markOf(State state)
{
    switch (state) {
    case State::User:
        return QStringLiteral("●");
    case State::System:
        return QStringLiteral("○");
    case State::Disabled:
        return QStringLiteral("✕");
    default:
        return QString();
    }
}

// What a key's cap says on the sheet: what it types in each group, or, for a named key whose
// name is too long, its symbol.
QString capText(const QStringList& caps, const QString& shortLabel, double width)
{
    const QString all = caps.join(QLatin1Char(' '));
    const QFontMetricsF metrics(SheetDrawing::fontOf(SheetDrawing::capSize));
    // A key that types one thing in every group and whose text is wider than the room falls back
    // to its short label, e.g. {"Backspace"} becomes its symbol. Caps of several groups are
    // instead cut to one line by fitted().
    if (caps.size() == 1 && metrics.horizontalAdvance(all) > width)
        return shortLabel;
    return SheetDrawing::fitted(all, SheetDrawing::capSize, width, 1).value(0);
}

} // namespace

// actionOf() reads functionTexts by a binding's function number, so the texts must stay in table
// order. Only entries with a nonzero code and a key name are taken. An index past the end gives an
// empty action through value().
KeyboardSheet::KeyboardSheet(const HotkeysModel& bindings, const ZemKeymap& keymap, const QString& fileName)
    : bindings(bindings), keymap(keymap), fileName(fileName)
{
    for (const WmFunctionEntry& entry : buildWmFunctionTable()) {
        if (entry.code != 0 && entry.keyName)
            functionTexts << entry.text;
    }
}

QString KeyboardSheet::actionOf(const Binding& binding) const
{
    // The window's words: the catalogue's description of a function, a command's line.
    return binding.isCommand() ? binding.command : functionTexts.value(binding.function);
}

// Builds its own map from the keymap so that modifiersShowing() reads this keyboard. A set is
// added once, however many bindings share it, and the sort puts sets in ascending bit order.
QVector<int> KeyboardSheet::setsWithBindings() const
{
    QVector<int> sets;
    KeyboardMapModel map;
    map.setKeymap(keymap);
    for (const Binding* row : bindings.rows()) {
        // A key no key of the keyboard types is on no sheet.
        if (!row->hasKey() || keymap.placesTyping(row->key.keysym()).isEmpty())
            continue;
        const int set = map.modifiersShowing(row->key);
        if (!sets.contains(set))
            sets << set;
    }
    std::sort(sets.begin(), sets.end());
    return sets;
}

QString KeyboardSheet::setName(int modifiers)
{
    if (!modifiers)
        return tr("No modifier");
    return modifiersInWords(modifiers);
}

// "none", in any letter case and with spaces around it, gives the empty set 0. Otherwise each
// '+'-separated word must name a modifier: "ctrl+alt" ORs two bits, while "ctrl+foo" gives -1.
int KeyboardSheet::setOfText(const QString& text)
{
    if (text.trimmed().compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return 0;
    int set = 0;
    for (const QString& word : text.split(QLatin1Char('+'))) {
        const int bit = zemModifierOfName(word.trimmed().toLatin1());
        if (!bit)
            return -1;
        set |= bit;
    }
    return set;
}

SheetKey KeyboardSheet::drawnKey(const KeyboardMapModel::Key& key, const QStringList& caps) const
{
    constexpr double unit = SheetDrawing::unit;
    SheetKey drawn;
    drawn.keycode = key.keycode;
    // Key widths are scaled to drawing units, then shrunk by 1 on each side so that neighbouring
    // keys show a gap. A key at x 2 and width 1 starts at 2·unit+1 and is unit−2 wide.
    drawn.place = QRectF(key.place.x() * unit + 1, key.place.y() * unit + 1, key.place.width() * unit - 2,
                         key.place.height() * unit - 2);
    drawn.fill = fillOf(key.state);
    drawn.muted = key.state == State::NotAShortcut;
    const double room = drawn.place.width() - 8;
    drawn.cap = capText(caps, key.shortLabel, room);
    if (!key.action.isEmpty()) {
        // Action lines fit the height left after the cap text and a margin, at 1.2 times the
        // action size per line. A short key still gets one line.
        const int lines =
            int((drawn.place.height() - SheetDrawing::capSize - 10) / (SheetDrawing::actionSize * 1.2));
        drawn.action = SheetDrawing::fitted(key.action, SheetDrawing::actionSize, room, qMax(1, lines));
    }
    drawn.mark = markOf(key.state);
    const QString name = key.combination.isEmpty() ? key.name : key.combination;
    const QString state = KeyboardMapModel::stateText(key.state);
    const QString described = key.action.isEmpty() ? state : tr("%1 (%2)").arg(key.action, state);
    // A key bound to no combination and not usable as a shortcut is titled by its name alone, with
    // no state.
    drawn.title = key.key.isNull() && drawn.muted ? name : tr("%1: %2").arg(name, described);
    return drawn;
}

SheetDrawing KeyboardSheet::drawing(const QVector<int>& sets) const
{
    SheetDrawing sheet;
    //: The title of a printed keyboard sheet: the file, then its keyboard layouts.
    sheet.title = tr("Shortcuts of %1 — %2").arg(fileName, keymap.groupNames().join(QLatin1String(", ")));
    sheet.board = KeyboardMapModel::extent() * SheetDrawing::unit;
    for (State state : {State::User, State::System, State::Disabled})
        sheet.legend.append({fillOf(state), markOf(state), KeyboardMapModel::stateText(state)});
    KeyboardMapModel map;
    map.setKeymap(keymap);
    const auto action = [this](const Binding& binding) { return actionOf(binding); };
    for (int set : sets) {
        SheetPage page;
        page.modifiers = set;
        page.heading = setName(set);
        map.setModifiers(set);
        // The caps of every group, the first group's states.
        QVector<QStringList> caps(map.keys().size());
        // Groups are walked from last to first. Each label is prepended unless the key already has
        // it, so caps end up in group order without repeats. The map is left on group 0, so
        // drawnKey() takes the first group's states and actions. qMax makes one pass even when the
        // keymap reports no groups.
        for (int group = qMax(1, keymap.groupCount()) - 1; group >= 0; --group) {
            map.setGroup(group);
            map.update(bindings, action);
            for (int i = 0; i < map.keys().size(); ++i) {
                const QString label = map.keys().at(i).label;
                if (!caps[i].contains(label))
                    caps[i].prepend(label);
            }
        }
        for (int i = 0; i < map.keys().size(); ++i)
            page.keys.append(drawnKey(map.keys().at(i), caps.at(i)));
        sheet.pages << page;
    }
    return sheet;
}

// error must point to a string, since every failure writes through it. The suffix is lowercased,
// so "sheet.PDF" is written as PDF.
bool KeyboardSheet::write(const QString& path, const QVector<int>& sets, QString* error) const
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (sets.isEmpty()) {
        *error = tr("no modifier set has bindings to draw");
        return false;
    }
    if (suffix == QLatin1String("pdf"))
        return drawing(sets).writePdf(path, error);
    if (suffix != QLatin1String("svg")) {
        *error = tr("the sheet is written as .svg or .pdf, by the file's name");
        return false;
    }
    // QSaveFile replaces the target only on commit(), so a short or failed write leaves any
    // earlier file as it was.
    QSaveFile file(path);
    const QByteArray bytes = drawing(sets).svg();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
