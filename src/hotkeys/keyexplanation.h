#pragma once

#include <QString>

class HotkeysModel;
class KeyCombination;
class ZemKeymap;

// What Find key says of a combination: where its key is, what that key types in each group of
// the keymap, and who binds it ("Ctrl+Alt+T: the key right of R; types t in English (US), е in
// Russian; bound by the system file, line 4"). `heldElsewhere` says whether another program holds
// it; the caps are named as `group` shows them.
QString explainKey(const KeyCombination& key, const ZemKeymap& keymap, int group,
                   const HotkeysModel& bindings, bool heldElsewhere);
