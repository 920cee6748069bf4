#pragma once

#include "keyboardmapmodel.h"
#include "sheetdrawing.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

// A sheet to print: for each modifier set chosen, a keyboard of the keymap's layouts with each
// bound key labelled by its action (shortened to fit; an SVG key's title holds it whole), a
// legend and a title naming the file and the layouts. SVG is written as XML directly, one
// keyboard below the other; PDF is drawn on A4 landscape, one set a page. Measuring text needs
// a QGuiApplication (the command line starts one on the offscreen platform).
class KeyboardSheet
{
    Q_DECLARE_TR_FUNCTIONS(KeyboardSheet)

public:
    // `fileName` is what the title says of the file the bindings come from.
    KeyboardSheet(const HotkeysModel& bindings, const ZemKeymap& keymap, const QString& fileName);

    // The modifier sets (ZemModifier bits) under which a key of this keyboard is bound, in
    // the order of their bits.
    QVector<int> setsWithBindings() const;
    // A set in the desktop's words: "Ctrl+Alt", "Meta"; "No modifier" for none.
    static QString setName(int modifiers);
    // Reads a set as the command line takes it ("ctrl+alt", "Super", "none"); -1 for a word
    // that names no modifier.
    static int setOfText(const QString& text);

    // Writes SVG or PDF, by the name's extension; false with the reason.
    bool write(const QString& path, const QVector<int>& sets, QString* error) const;

private:
    SheetDrawing drawing(const QVector<int>& sets) const;
    SheetKey drawnKey(const KeyboardMapModel::Key& key, const QStringList& caps) const;
    QString actionOf(const Binding& binding) const;

    const HotkeysModel& bindings;
    ZemKeymap keymap;
    QString fileName;
    QStringList functionTexts;
};
