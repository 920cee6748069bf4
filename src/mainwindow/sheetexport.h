#pragma once

#include <QDialog>

class HotkeysModel;
class KeyboardSheet;
class QListWidget;
class ZemKeymap;

// File, "Export Keyboard Sheet...": which modifier sets to draw (those with bindings are
// chosen), then where to write the sheet, as SVG or PDF by the name given.
class SheetExportDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(SheetExportDialog)

public:
    SheetExportDialog(const KeyboardSheet& sheet, const QString& layouts, QWidget* parent);
    // The modifier sets chosen (ZemModifier bits).
    QVector<int> chosenSets() const;

private:
    QListWidget* sets;
};

// Asks, writes the sheet, and says what came of it: the message for the status bar, or empty
// where the user cancelled. A failure is also told in a message box.
QString exportKeyboardSheet(QWidget* parent, const HotkeysModel& bindings, const ZemKeymap& keymap,
                            const QString& fileName);
