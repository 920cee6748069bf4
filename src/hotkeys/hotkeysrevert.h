#pragma once

#include "hotkeysmodel.h"

#include <functional>

// Reverting to what the system file gives: a function's rows become the system file's, a
// command row takes the system's key for its command line, and a key this frees goes back to
// the function or command the system file gives it to (where a Reassign took it), as reading
// the files again would show, else is switched off as any freed key.
class HotkeysRevert
{
public:
    explicit HotkeysRevert(HotkeysModel* model);

    bool canRevert(BindingId id) const;
    QStringList revert(BindingId id, BindingId* focus);

private:
    // The system file's rows of the function, as loading arranges them, less the keys that rows
    // of other functions hold.
    QVector<Binding> systemRowsOf(int function) const;
    bool differsFromSystem(int function) const;
    QStringList revertFunction(int function);
    QStringList revertCommand(Binding* row);
    void giveBackOrKeepOff(const Binding& freed);
    // The row gets the key the system file gives, as the system's.
    void takeSystemKey(Binding* row, const Binding& given);
    // The system's binding goes back among the rows: to the first one `waiting` for it, else as
    // a row of its own.
    void giveBack(QVector<Binding>& rows, const Binding& given,
                  const std::function<bool(const Binding&)>& waiting);

    HotkeysModel* model;
};
