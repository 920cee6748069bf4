#include "bindingfilter.h"

#include "keyforms.h"

#include <QKeySequence>
#include <QStringList>

namespace {

const QString problemWord = QStringLiteral("is:problem");

// The text without the word "is:problem", which is no text to look for.
QString withoutProblemWord(const QString& text, bool* found)
{
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    *found = words.removeAll(problemWord) > 0;
    return *found ? words.join(QLatin1Char(' ')) : text;
}

} // namespace

BindingFilter::BindingFilter(const QString& typed)
{
    const QString rest = withoutProblemWord(typed, &problemsOnly);
    text = rest.trimmed().toLower();
    key = KeyCombination::fromTyped(rest);
    // A text that names a combination with a modifier, or a key that types no character (F1,
    // Print), is looked for as that key, not as part of another: "ctrl+alt+l" is not
    // Ctrl+Alt+Left.
    const QKeySequence sequence = QKeySequence::fromString(key.stored(), QKeySequence::PortableText);
    const int combined = sequence.isEmpty() ? 0 : sequence[0];
    const int bare = combined & ~int(Qt::KeyboardModifierMask);
    wholeKey = !key.isNull() && (key.modifiers() || bare >= Qt::Key_Escape);
}

QString BindingFilter::searchText(const QString& action, const QString& function, const QString& shownKey)
{
    // Lower-cased once, and joined by a line break, which no filter text holds, so that a match
    // never spans two fields.
    return (action + QLatin1Char('\n') + function + QLatin1Char('\n') + shownKey).toLower();
}

bool BindingFilter::matches(const QString& searchText, const KeyCombination& rowKey, bool problem) const
{
    if (problemsOnly && !problem)
        return false;
    if (text.isEmpty() || (!key.isNull() && rowKey == key))
        return true;
    // The shown key is the last of the fields; a whole key is not looked for inside it.
    return (wholeKey ? QStringRef(&searchText, 0, searchText.lastIndexOf(QLatin1Char('\n')))
                     : QStringRef(&searchText))
        .contains(text);
}
