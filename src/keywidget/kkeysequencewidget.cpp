/*
 * Records a key combination in a button and shows it: clicking the record button (or Return or
 * Space on it) starts a recording, and the key events the button receives are handed here through
 * recordKey. A recording ends when the longest sequence is reached, when the release timer fires
 * after every modifier is let go, or when the user turns elsewhere, and only then is
 * keySequenceChanged emitted, once, if the sequence differs from the one before the recording. The
 * private object holds all the state; the public widget's methods only forward to it.
 */
#include "kkeysequencewidget.h"

#include "kkeysequencebutton.h"
#include "kkeysequencewidget_p.h"

#include <KKeyServer>
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMessageBox>
#include <QToolButton>
#include <QWindow>

// Not const: how long after the last key, with no modifier held, a recording waits for a further
// key of a multi-key sequence.
int KKeySequenceWidgetPrivate::releaseDelayMs = 600;

KKeySequenceWidgetPrivate::KKeySequenceWidgetPrivate(KKeySequenceWidget* q) : owner(q) {}

void KKeySequenceWidgetPrivate::setup()
{
    layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);

    recordButton = new KKeySequenceButton(this, owner);
    recordButton->setObjectName(QStringLiteral("recordButton"));
    recordButton->setFocusPolicy(Qt::StrongFocus);
    recordButton->setIcon(QIcon::fromTheme(QStringLiteral("input-keyboard")));
    layout->addWidget(recordButton);

    clearSequenceButton = new QToolButton(owner);
    clearSequenceButton->setObjectName(QStringLiteral("clearSequenceButton"));
    clearSequenceButton->setIcon(QIcon::fromTheme(QStringLiteral("edit-delete")));
    // An icon alone says nothing to a screen reader or to a user who does not know it.
    clearSequenceButton->setToolTip(KKeySequenceButton::tr("Clear the key"));
    clearSequenceButton->setAccessibleName(KKeySequenceButton::tr("Clear the key"));
    layout->addWidget(clearSequenceButton);

    QObject::connect(recordButton, &QPushButton::clicked, owner, &KKeySequenceWidget::captureKeySequence);
    QObject::connect(clearSequenceButton, &QToolButton::clicked, owner,
                     &KKeySequenceWidget::clearKeySequence);
    // The timer is started by recordKey and by the button once no modifier is held, so the
    // recording ends on its own after the delay.
    QObject::connect(&releaseTimer, &QTimer::timeout, owner, &KKeySequenceWidget::doneRecording);
    releaseTimer.setSingleShot(true);

    refreshButtonText();
}

void KKeySequenceWidgetPrivate::beginRecording()
{
    keyCount = 0;
    heldModifiers = 0;
    // Kept so that a cancel can restore it and finishRecording can tell whether anything changed.
    previousSequence = sequence;
    sequence = QKeySequence();
    recording = true;
    announced = false;
    // The focus follows, so that a screen reader says what to do now and what came of it.
    recordButton->setFocus(Qt::OtherFocusReason);
    recordButton->grabKeyboard();
    recordButton->setDown(true);
    // A recording ends when the user turns elsewhere: a click outside the button, or another
    // window (of this program too) becoming the active one. The keyboard grab itself moves no
    // window's focus, so it does not end it.
    qApp->installEventFilter(recordButton);
    // The connection is kept so that finishRecording can drop it; without that a later window
    // change would cancel a recording that is no longer running.
    windowWatch =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, recordButton, [this](QWindow* now) {
            if (recording && now != recordButton->window()->windowHandle())
                cancelRecording();
        });
    refreshButtonText();
}

void KKeySequenceWidgetPrivate::cancelRecording()
{
    sequence = previousSequence;
    // Making both equal means finishRecording emits no change for a cancelled recording.
    previousSequence = sequence;
    finishRecording();
}

void KKeySequenceWidgetPrivate::finishRecording()
{
    releaseTimer.stop();
    // Undoes beginRecording's filter, connection and keyboard grab, so every way a recording ends
    // must pass through here.
    qApp->removeEventFilter(recordButton);
    QObject::disconnect(windowWatch);
    recording = false;
    recordButton->releaseKeyboard();
    recordButton->setDown(false);
    announced = false;
    if (sequence != previousSequence)
        emit owner->keySequenceChanged(sequence);
    refreshButtonText();
}

void KKeySequenceWidgetPrivate::refreshButtonText()
{
    // "&" would otherwise turn the next letter into a mnemonic.
    QString text = sequence.toString(QKeySequence::NativeText).replace(QLatin1Char('&'), QLatin1String("&&"));
    if (recording) {
        // For example a sequence of Ctrl+A with Shift now held reads "Ctrl+A,Shift+ ...", and an
        // empty sequence with nothing held reads "Input ...".
        if (heldModifiers != 0) {
            if (!text.isEmpty())
                text += QLatin1Char(',');
            for (const Qt::KeyboardModifier modifier :
                 {Qt::MetaModifier, Qt::ControlModifier, Qt::AltModifier, Qt::ShiftModifier}) {
                if (heldModifiers & modifier)
                    text += KKeyServer::modToStringUser(modifier) + QLatin1Char('+');
            }
        } else if (keyCount == 0) {
            text = tr("Input");
        }
        text += QLatin1String(" ...");
    }
    if (text.isEmpty())
        text = tr("None");
    recordButton->setText(QLatin1Char(' ') + text + QLatin1Char(' '));
    // Spoken without the blanks around the text, and while recording, what to do.
    const QString spoken =
        recording ? (recordingPrompt.isEmpty() ? tr("Recording: press the new combination") : recordingPrompt)
                  : text.trimmed().replace(QLatin1String("&&"), QLatin1String("&"));
    // Text given to announce stays the spoken name until the next recording starts or ends.
    if (!announced && recordButton->accessibleName() != spoken)
        recordButton->setAccessibleName(spoken);
}

void KKeySequenceWidgetPrivate::unsupportedKey()
{
    QMessageBox::warning(recordButton, KKeySequenceButton::tr("Unsupported Key"),
                         KKeySequenceButton::tr("The key you just pressed is not supported by Qt."),
                         QMessageBox::Ok, QMessageBox::NoButton);
    // Equal to the sequence from before, so finishRecording emits nothing.
    sequence = previousSequence;
    finishRecording();
}

void KKeySequenceWidgetPrivate::recordKey(int key, quint32 held)
{
    // A first key without Control, Alt, Meta or the keypad must be one that makes sense alone.
    if (keyCount == 0 && (held & ~quint32(Qt::ShiftModifier)) == 0 && !keyAllowedAlone(key) &&
        !bareFirstKeyAllowed)
        return;
    if (key == 0)
        return;

    int combined = 0;
    // Shift+Tab arrives as Backtab; it is stored as Tab with the modifiers, so Shift stays in the
    // sequence.
    if (key == Qt::Key_Backtab && (heldModifiers & Qt::ShiftModifier))
        combined = Qt::Key_Tab | int(heldModifiers);
    else if (KKeyServer::isShiftAsModifierAllowed(key))
        combined = key | int(heldModifiers);
    else
        combined = key | int(heldModifiers & ~quint32(Qt::ShiftModifier));

    if (keyCount > 0)
        sequence = appendKey(sequence, combined);
    else
        sequence = QKeySequence(combined);
    ++keyCount;

    // Without multi-key shortcuts the first accepted key ends the recording.
    if (!multiKeyShortcutsAllowed || keyCount >= quint32(longestSequence)) {
        finishRecording();
        return;
    }
    // While a modifier is held another key may still follow, so the delay only starts once none
    // is.
    if (heldModifiers != 0)
        releaseTimer.stop();
    else
        releaseTimer.start(releaseDelayMs);
    refreshButtonText();
}

bool KKeySequenceWidgetPrivate::keyAllowedAlone(int key)
{
    // A key named by one character, a letter, digit or sign, is refused alone, as are the editing
    // and whitespace keys below; function, media and other named keys are allowed.
    if (QKeySequence(key).toString(QKeySequence::PortableText).size() == 1)
        return false;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Delete:
    case Qt::Key_Space:
        return false;
    default:
        return true;
    }
}

QKeySequence KKeySequenceWidgetPrivate::appendKey(const QKeySequence& seq, int key)
{
    // A QKeySequence holds at most four keys, so a fifth leaves the sequence as it is.
    switch (seq.count()) {
    case 0:
        return QKeySequence(key);
    case 1:
        return QKeySequence(seq[0], key);
    case 2:
        return QKeySequence(seq[0], seq[1], key);
    case 3:
        return QKeySequence(seq[0], seq[1], seq[2], key);
    default:
        return seq;
    }
}

KKeySequenceWidget::KKeySequenceWidget(QWidget* parent)
    : QWidget(parent), d(new KKeySequenceWidgetPrivate(this))
{
    d->setup();
}

KKeySequenceWidget::~KKeySequenceWidget()
{
    delete d;
}

bool KKeySequenceWidget::multiKeyShortcutsAllowed() const
{
    return d->multiKeyShortcutsAllowed;
}

void KKeySequenceWidget::setMultiKeyShortcutsAllowed(bool allowed)
{
    d->multiKeyShortcutsAllowed = allowed;
}

KKeySequenceWidget::ShortcutTypes KKeySequenceWidget::checkForConflictsAgainst() const
{
    return d->checkForConflictsAgainst;
}

void KKeySequenceWidget::setCheckForConflictsAgainst(ShortcutTypes types)
{
    d->checkForConflictsAgainst = types;
}

QKeySequence KKeySequenceWidget::keySequence() const
{
    return d->sequence;
}

bool KKeySequenceWidget::isRecording() const
{
    return d->recording;
}

void KKeySequenceWidget::showKeyText(const QString& text)
{
    d->recordButton->setText(text);
    d->announced = false;
    // announced is cleared so that the next refresh may set the spoken name again.
    d->recordButton->setAccessibleName(text.trimmed());
}

void KKeySequenceWidget::setRecordingPrompt(const QString& prompt)
{
    d->recordingPrompt = prompt;
}

void KKeySequenceWidget::announce(const QString& text)
{
    // refreshButtonText leaves the spoken name alone while this is set, so the announcement is not
    // overwritten.
    d->announced = true;
    d->recordButton->setAccessibleName(text);
}

void KKeySequenceWidget::captureKeySequence()
{
    d->beginRecording();
}

// The validation argument is not used: the sequence is taken as given.
void KKeySequenceWidget::setKeySequence(const QKeySequence& seq, Validation)
{
    // During a recording the sequence from before it stays the one to compare with.
    if (!d->recording)
        d->previousSequence = d->sequence;
    d->sequence = seq;
    // Ends any running recording and emits keySequenceChanged only if the new sequence differs
    // from the one before.
    d->finishRecording();
}

void KKeySequenceWidget::setKeySequence(const QKeySequence& seq)
{
    setKeySequence(seq, NoValidate);
}

void KKeySequenceWidget::clearKeySequence()
{
    // Reached from the clear button; an empty sequence shows as "None".
    setKeySequence(QKeySequence(), NoValidate);
}

void KKeySequenceWidget::doneRecording()
{
    d->finishRecording();
}
