#include "bindingfilter.h"

#include "keyforms.h"

#include <QKeySequence>
#include <QStringList>

namespace {

// The text without the words that ask what a row is, which are no text to look for.
QString withoutFlagWords(const QString& text, int* required)
{
    static const std::pair<QString, int> flagWords[] = {
        {QStringLiteral("is:problem"), BindingFilter::Problem},
        {QStringLiteral("is:changed"), BindingFilter::Changed},
        {QStringLiteral("is:user"), BindingFilter::User},
    };
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    *required = 0;
    for (const auto& [word, flag] : flagWords) {
        if (words.removeAll(word) > 0)
            *required |= flag;
    }
    return *required ? words.join(QLatin1Char(' ')) : text;
}

} // namespace

BindingFilter::BindingFilter(const QString& typed)
{
    const QString rest = withoutFlagWords(typed, &required);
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

bool BindingFilter::matches(const QString& searchText, const KeyCombination& rowKey, int flags) const
{
    if ((flags & required) != required)
        return false;
    if (text.isEmpty() || (!key.isNull() && rowKey == key))
        return true;
    // The shown key is the last of the fields; a whole key is not looked for inside it.
    return (wholeKey ? QStringRef(&searchText, 0, searchText.lastIndexOf(QLatin1Char('\n')))
                     : QStringRef(&searchText))
        .contains(text);
}
