<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BindingList</name>
    <message>
        <source>a present binding needs a target</source>
        <translation>ein vorhandenes Kürzel braucht ein Ziel</translation>
    </message>
    <message>
        <source>a function needs a key; only a command can be without one</source>
        <translation>eine Funktion braucht eine Taste; nur ein Befehl kann ohne sein</translation>
    </message>
    <message>
        <source>is no object of key, target and state</source>
        <translation>ist kein Objekt aus key, target und state</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>unbekanntes Feld „%1“</translation>
    </message>
    <message>
        <source>the key must be a string</source>
        <translation>key muss eine Zeichenkette sein</translation>
    </message>
    <message>
        <source>cannot read the key &quot;%1&quot;</source>
        <translation>das Kürzel „%1“ ist nicht lesbar</translation>
    </message>
    <message>
        <source>the target must be a string</source>
        <translation>target muss eine Zeichenkette sein</translation>
    </message>
    <message>
        <source>unknown state &quot;%1&quot;</source>
        <translation>unbekannter Zustand „%1“</translation>
    </message>
    <message>
        <source>the state must be present, absent, reset or disabled</source>
        <translation>state muss present, absent, reset oder disabled sein</translation>
    </message>
    <message>
        <source>the list is not UTF-8 text</source>
        <translation>die Liste ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>the list is no JSON: %1 at byte %2</source>
        <translation>die Liste ist kein JSON: %1 bei Byte %2</translation>
    </message>
    <message>
        <source>the list is no JSON array of bindings</source>
        <translation>die Liste ist kein JSON-Array von Kürzeln</translation>
    </message>
    <message>
        <source>no [ShortCutKeys] section</source>
        <translation>kein Abschnitt [ShortCutKeys]</translation>
    </message>
</context>
<context>
    <name>BindingTree</name>
    <message>
        <source>error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Assign %1 to %2</source>
        <translation>%1 an %2 vergeben</translation>
    </message>
    <message>
        <source>Reassign %1 from %2 to %3</source>
        <translation>%1 von %2 neu an %3 zuweisen</translation>
    </message>
    <message>
        <source>Clear the key of %1</source>
        <translation>Kürzel von %1 entfernen</translation>
    </message>
    <message>
        <source>Add command %1</source>
        <translation>Befehl %1 hinzufügen</translation>
    </message>
    <message>
        <source>Edit command %1</source>
        <translation>Befehl %1 bearbeiten</translation>
    </message>
    <message>
        <source>Clone %1</source>
        <translation>%1 duplizieren</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Revert %1 to the system binding</source>
        <translation>Systemkürzel für %1 wiederherstellen</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter by action, function, command or key</source>
        <translation>Nach Aktion, Funktion, Befehl oder Kürzel filtern</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Press a key combination to find what it does</source>
        <translation>Eine Tastenkombination drücken, um zu sehen, was sie tut</translation>
    </message>
    <message>
        <source>Find key</source>
        <translation>Kürzel suchen</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n bindings</source>
        <extracomment>Shown while a filter is active, for example &quot;3 of 186 bindings&quot;.</extracomment>
        <translation>
            <numerusform>%1 von %n Kürzel</numerusform>
            <numerusform>%1 von %n Kürzeln</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows that differ from the system hotkeys file; type is:changed to see them</source>
        <extracomment>The status bar&apos;s count of rows not as the system hotkeys file gives them.</extracomment>
        <translation>Zeilen, die von der systemweiten Tastenkürzel-Datei abweichen; is:changed eingeben, um sie zu sehen</translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <extracomment>The status bar&apos;s count of rows not as the system hotkeys file gives them.</extracomment>
        <translation>
            <numerusform>%n geändert</numerusform>
            <numerusform>%n geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Filter leeren</translation>
    </message>
</context>
<context>
    <name>Handbook</name>
    <message>
        <source>Zem hotkeys editor Handbook</source>
        <translation>Handbuch des Zem-Tastenkürzel-Editors</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zem hotkeys editor&lt;/h2&gt;&lt;p&gt;The editor shows every function of the zem-wm window manager in its group, and below &lt;i&gt;Command Keybindings&lt;/i&gt; the command lines of your own, each with its key. &lt;b&gt;Current Key&lt;/b&gt; is the key combination that starts it; &lt;b&gt;Source&lt;/b&gt; says whether the binding comes from your own hotkeys file (&lt;i&gt;user&lt;/i&gt;) or from the system-wide one (&lt;i&gt;system&lt;/i&gt;), which gives every user&apos;s defaults.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zem-Tastenkürzel-Editor&lt;/h2&gt;&lt;p&gt;Der Editor zeigt jede Funktion des Fenstermanagers zem-wm in ihrer Gruppe und unter &lt;i&gt;Befehlskürzel&lt;/i&gt; Ihre eigenen Befehlszeilen, jede mit ihrem Kürzel. &lt;b&gt;Aktuelles Kürzel&lt;/b&gt; ist die Tastenkombination, die sie auslöst; &lt;b&gt;Herkunft&lt;/b&gt; sagt, ob die Belegung aus Ihrer eigenen Tastenkürzeldatei (&lt;i&gt;Benutzer&lt;/i&gt;) stammt oder aus der des Systems (&lt;i&gt;System&lt;/i&gt;), die allen Benutzern die Voreinstellungen gibt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Commands&lt;/h3&gt;&lt;p&gt;&lt;b&gt;New action&lt;/b&gt; adds a command line of your own: type it, choose a program file with the first button beside the field, or an installed application with the second. &lt;b&gt;Clone&lt;/b&gt; gives a function or a command a further row for another key; &lt;b&gt;Edit&lt;/b&gt; and &lt;b&gt;Delete&lt;/b&gt; change or remove a command.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Befehle&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Neue Aktion&lt;/b&gt; fügt eine eigene Befehlszeile hinzu: Tippen Sie sie ein, wählen Sie mit dem ersten Knopf neben dem Feld eine Programmdatei oder mit dem zweiten eine installierte Anwendung. &lt;b&gt;Duplizieren&lt;/b&gt; gibt einer Funktion oder einem Befehl eine weitere Zeile für ein weiteres Kürzel; &lt;b&gt;Bearbeiten&lt;/b&gt; und &lt;b&gt;Löschen&lt;/b&gt; ändern oder entfernen einen Befehl.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Files&lt;/h3&gt;&lt;p&gt;Your hotkeys file is keyshortcutrc in ~/.config/zem (or $XDG_CONFIG_HOME/zem); the system one is in the zem directory of the system configuration, /etc/zem for most installations. The window size and layout are kept in ~/.config/zem/zem-admin-hotkeys.conf. The command &lt;tt&gt;zem-hotkeys&lt;/tt&gt; lists, checks and changes the same files from a shell.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Dateien&lt;/h3&gt;&lt;p&gt;Ihre Tastenkürzeldatei ist keyshortcutrc in ~/.config/zem (oder $XDG_CONFIG_HOME/zem); die des Systems liegt im Verzeichnis zem der Systemkonfiguration, bei den meisten Installationen /etc/zem. Fenstergröße und Anordnung stehen in ~/.config/zem/zem-admin-hotkeys.conf. Der Befehl &lt;tt&gt;zem-hotkeys&lt;/tt&gt; listet, prüft und ändert dieselben Dateien in einer Shell.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;&lt;p&gt;Select a row and click &lt;b&gt;Assign Key:&lt;/b&gt;, then press the combination. A combination that another row holds is refused; &lt;b&gt;Reassign&lt;/b&gt; in that message moves it to your row and leaves the other without a key. &lt;b&gt;Clear Key&lt;/b&gt; takes the key away. A system key you clear or change is written into your file as &lt;i&gt;Disable&lt;/i&gt;, which switches the system binding of that key off. &lt;b&gt;Revert to System Binding&lt;/b&gt; in the Edit menu gives a function or a command back what the system file gives it, and a key that Reassign took goes back to the row it came from. Every edit can be undone and redone (Ctrl+Z, Ctrl+Shift+Z), wherever the focus is.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Kürzel&lt;/h3&gt;&lt;p&gt;Wählen Sie eine Zeile, klicken Sie auf &lt;b&gt;Kürzel zuweisen:&lt;/b&gt; und drücken Sie die Kombination. Eine Kombination, die eine andere Zeile hat, wird abgelehnt; &lt;b&gt;Neu zuweisen&lt;/b&gt; in dieser Meldung gibt sie Ihrer Zeile und lässt die andere ohne Kürzel. &lt;b&gt;Kürzel entfernen&lt;/b&gt; nimmt das Kürzel weg. Ein Systemkürzel, das Sie entfernen oder ändern, wird als &lt;i&gt;Disable&lt;/i&gt; in Ihre Datei geschrieben, was die Systembelegung dieses Kürzels abschaltet. &lt;b&gt;Systemkürzel wiederherstellen&lt;/b&gt; im Menü Bearbeiten gibt einer Funktion oder einem Befehl zurück, was ihnen die Systemdatei gibt, und ein Kürzel, das Neu zuweisen genommen hat, geht an seine Zeile zurück. Jede Änderung lässt sich rückgängig machen und wiederholen (Strg+Z, Strg+Umschalt+Z), wo auch immer der Fokus steht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Save and Apply&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Save&lt;/b&gt; (Ctrl+S) writes your hotkeys file; only the lines of the keys you edited change, and a file that cannot be written whole is left untouched. &lt;b&gt;Apply&lt;/b&gt; (Ctrl+Return) saves and tells the running window manager to read the file again; a file saved but not yet applied can still be applied. When another program changes the file and you have no unsaved edits, it is read again at once and the status bar says so; with unsaved edits, you are asked before it is overwritten. &lt;b&gt;Restore&lt;/b&gt; replaces your file with the system one and keeps the old one beside it as keyshortcutrc~.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Speichern und Anwenden&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Speichern&lt;/b&gt; (Strg+S) schreibt Ihre Tastenkürzeldatei; nur die Zeilen der Kürzel, die Sie geändert haben, ändern sich, und eine Datei, die sich nicht ganz schreiben lässt, bleibt unberührt. &lt;b&gt;Anwenden&lt;/b&gt; (Strg+Return) speichert und weist den laufenden Fenstermanager an, die Datei neu zu lesen; eine gespeicherte, noch nicht angewandte Datei lässt sich weiterhin anwenden. Ändert ein anderes Programm die Datei und haben Sie nichts ungespeichert geändert, wird sie sofort neu eingelesen, und die Statusleiste sagt es; mit ungespeicherten Änderungen werden Sie gefragt, bevor sie überschrieben wird. &lt;b&gt;Wiederherstellen&lt;/b&gt; ersetzt Ihre Datei durch die des Systems und behält die alte daneben als keyshortcutrc~.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The keyboard&lt;/h3&gt;&lt;p&gt;&lt;b&gt;View, Keyboard&lt;/b&gt; shows a keyboard drawn for your own layout. Tick Ctrl, Alt, Shift or Super to see what each key does with them held: free (plain), bound by your file (blue, &amp;#9679;), bound by the system file (green and dotted, &amp;#9675;), switched off (grey and hatched, &amp;#10005;) or held by another program on the display (orange and crossed, !). Keys whose rows the filter hides are faint. Point at a key to see its binding; click a bound key to select its row, or select a row and click a free key to give it that combination (a key another program holds is given after a warning). The arrow keys move over the keyboard, and Enter or Space clicks.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Die Tastatur&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Ansicht, Tastatur&lt;/b&gt; zeigt eine Tastatur, gezeichnet für Ihre eigene Belegung. Haken Sie Strg, Alt, Umschalt oder Super an, um zu sehen, was jede Taste mit ihnen gedrückt tut: frei (schlicht), durch Ihre Datei belegt (blau, &amp;#9679;), durch die Systemdatei belegt (grün und gepunktet, &amp;#9675;), abgeschaltet (grau und schraffiert, &amp;#10005;) oder durch ein anderes Programm auf dem Bildschirm belegt (orange und gekreuzt, !). Tasten, deren Zeilen der Filter ausblendet, sind blass. Zeigen Sie auf eine Taste, um ihre Belegung zu sehen; klicken Sie eine belegte Taste, um ihre Zeile zu wählen, oder wählen Sie eine Zeile und klicken Sie eine freie Taste, um ihr diese Kombination zu geben (eine Taste, die ein anderes Programm belegt, nach einer Warnung). Die Pfeiltasten bewegen sich über die Tastatur, Eingabe oder Leertaste klickt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Problems&lt;/h3&gt;&lt;p&gt;A warning sign on a row says what &lt;tt&gt;zem-hotkeys check&lt;/tt&gt; finds about it: a program that is not installed, a key that cannot be read, a single character that would be taken from typing. Point at the sign to read it. The status bar counts the problems, and its tool tip lists those that no row shows (a line of a key that does not count, an entry of an unknown function). Type &lt;tt&gt;is:problem&lt;/tt&gt; into the filter field to see only the rows with problems. &lt;b&gt;Find key&lt;/b&gt; also tells when another program on the display holds a combination.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Probleme&lt;/h3&gt;&lt;p&gt;Ein Warnzeichen an einer Zeile sagt, was &lt;tt&gt;zem-hotkeys check&lt;/tt&gt; über sie findet: ein Programm, das nicht installiert ist, eine Taste, die nicht gelesen werden kann, ein einzelnes Zeichen, das dem Tippen genommen würde. Zeigen Sie auf das Zeichen, um es zu lesen. Die Statusleiste zählt die Probleme, und ihr Tooltip nennt die, die keine Zeile zeigt (eine Zeile einer Taste, die nicht zählt, ein Eintrag einer unbekannten Funktion). Tippen Sie &lt;tt&gt;is:problem&lt;/tt&gt; in das Filterfeld, um nur die Zeilen mit Problemen zu sehen. &lt;b&gt;Kürzel suchen&lt;/b&gt; sagt auch, wenn ein anderes Programm auf dem Bildschirm eine Kombination belegt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Finding&lt;/h3&gt;&lt;p&gt;Type into the field above the tree (Ctrl+F) to see only the rows whose action, function, command or key holds the text; a key may be typed as Ctrl+Alt+T or Ctrl|Alt|t. &lt;b&gt;Find key&lt;/b&gt; records a combination and shows who holds it, or says that it is free. Down goes from the field to the rows shown and Tab on to the panel below them; the Menu key or Shift+F10 opens a row&apos;s menu.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Suchen&lt;/h3&gt;&lt;p&gt;Tippen Sie in das Feld über der Liste (Strg+F), um nur die Zeilen zu sehen, deren Aktion, Funktion, Befehl oder Kürzel den Text enthält; ein Kürzel kann als Strg+Alt+T oder Ctrl|Alt|t geschrieben werden. &lt;b&gt;Kürzel suchen&lt;/b&gt; nimmt eine Kombination auf und zeigt, wem sie gehört, oder sagt, dass sie frei ist. Pfeil nach unten führt vom Feld zu den gezeigten Zeilen und Tab weiter zum Bereich darunter; die Menütaste oder Umschalt+F10 öffnet das Menü einer Zeile.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Recording a key&lt;/h3&gt;&lt;p&gt;A recording takes one combination, as the hotkeys file holds one a key; what you press after it is the window&apos;s again (Ctrl+S saves). Esc, an arrow, Home, End, Page Up, Page Down and Insert, pressed without Ctrl, Alt or Super, would be taken from every program on the display, so the editor asks before it gives one, and Cancel is the answer Enter gives: Esc, then Esc or Enter, leaves a recording with nothing changed. It also asks before it gives a combination another program on the display holds. The keys of the keypad are keys of their own: the keypad&apos;s = is not the other =.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Ein Kürzel aufnehmen&lt;/h3&gt;&lt;p&gt;Eine Aufnahme nimmt eine einzige Kombination auf, wie die Tastenkürzeldatei eine je Kürzel hält; was Sie danach drücken, gehört wieder dem Fenster (Strg+S speichert). Esc, eine Pfeiltaste, Pos1, Ende, Bild aufwärts, Bild abwärts und Einfg ohne Strg, Alt oder Super würden jedem Programm auf dem Bildschirm genommen; darum fragt der Editor, bevor er eine davon vergibt, und Enter antwortet mit Abbrechen: Esc und dann Esc oder Enter beendet eine Aufnahme, ohne etwas zu ändern. Er fragt auch, bevor er eine Kombination vergibt, die ein anderes Programm auf dem Bildschirm belegt. Die Tasten des Ziffernblocks sind eigene Tasten: das = des Ziffernblocks ist nicht das andere =.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Several layouts&lt;/h3&gt;&lt;p&gt;Where you type in more than one layout (English and Russian, say), the keyboard shows the one you type in now and follows each switch; the list above it shows another until you next switch. The window manager knows a key by what it types in any of your layouts, so Ctrl+Alt+T is bound on the key that types T in English and Е in Russian. A binding that no key of your keyboard types, in any layout, is a problem of its row. The selected row&apos;s key is framed, and so is the key &lt;b&gt;Find key&lt;/b&gt; found, which says where that key is, what it types in each layout and which line of which file binds it. &lt;b&gt;Refresh&lt;/b&gt; asks the display again which keys other programs hold.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Mehrere Tastaturbelegungen&lt;/h3&gt;&lt;p&gt;Wenn Sie in mehr als einer Belegung tippen (etwa Englisch und Russisch), zeigt die Tastatur die, in der Sie gerade tippen, und folgt jedem Wechsel; die Liste darüber zeigt eine andere bis zum nächsten Wechsel. Der Fenstermanager kennt eine Taste an dem, was sie in einer Ihrer Belegungen tippt: Strg+Alt+T ist also auf der Taste belegt, die im Englischen T und im Russischen Е tippt. Eine Belegung, die keine Taste Ihrer Tastatur in irgendeiner Belegung tippt, ist ein Problem ihrer Zeile. Die Taste der gewählten Zeile ist umrahmt, ebenso die Taste, die &lt;b&gt;Kürzel suchen&lt;/b&gt; gefunden hat; es sagt, wo die Taste liegt, was sie in jeder Belegung tippt und welche Zeile welcher Datei sie belegt. &lt;b&gt;Aktualisieren&lt;/b&gt; fragt den Bildschirm erneut, welche Tasten andere Programme belegen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;A sheet to print&lt;/h3&gt;&lt;p&gt;&lt;b&gt;File, Export Keyboard Sheet&lt;/b&gt; draws a keyboard for each set of modifiers that has bindings (or those you choose), each bound key labelled with what it does, and writes them as PDF (one set a page, A4 landscape) or SVG. &lt;tt&gt;zem-hotkeys sheet&lt;/tt&gt; writes the same from a shell, also without a display.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Ein Blatt zum Drucken&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Datei, Tastaturblatt exportieren&lt;/b&gt; zeichnet eine Tastatur für jede Kombination von Umschalttasten mit Belegungen (oder die, die Sie wählen), jede belegte Taste mit dem beschriftet, was sie tut, und schreibt sie als PDF (eine Kombination je Seite, A4 quer) oder SVG. &lt;tt&gt;zem-hotkeys sheet&lt;/tt&gt; schreibt dasselbe aus einer Shell, auch ohne Bildschirm.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Your own changes, and moving them&lt;/h3&gt;&lt;p&gt;Type &lt;tt&gt;is:changed&lt;/tt&gt; into the filter field to see the rows that differ from the system hotkeys file (the status bar counts them), or &lt;tt&gt;is:user&lt;/tt&gt; for those your own file binds. &lt;b&gt;Review Changes&lt;/b&gt; shows what Save would write, key by key and, behind &lt;b&gt;Show the changes to the file&lt;/b&gt;, line by line; the question whether to save offers it too. &lt;b&gt;Export Bindings&lt;/b&gt; writes your changes (or every binding) as a list, and &lt;b&gt;Import Bindings&lt;/b&gt; reads such a list or another hotkeys file: before anything changes, each line says what it would do (new, already so, replaces a binding it names, conflicts with another line of the list, refused and why), and only the lines checked are imported, as one step that Undo takes back. &lt;tt&gt;zem-hotkeys export&lt;/tt&gt; and &lt;tt&gt;zem-hotkeys apply-set --exclusive&lt;/tt&gt; do the same from a shell.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Revert All to System&lt;/b&gt; (Edit menu) takes every binding out of your own file as one step you can undo; its comments and other sections stay, and nothing is written until you save. &lt;b&gt;Restore&lt;/b&gt; (File menu) is another thing: it replaces the whole file with a copy of the system one at once, keeping the old file as keyshortcutrc~. &lt;b&gt;Revert to System Binding&lt;/b&gt; does it for the selected row alone.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Ihre eigenen Änderungen, und wie sie umziehen&lt;/h3&gt;&lt;p&gt;Geben Sie &lt;tt&gt;is:changed&lt;/tt&gt; in das Filterfeld ein, um die Zeilen zu sehen, die von der systemweiten Tastenkürzel-Datei abweichen (die Statusleiste zählt sie), oder &lt;tt&gt;is:user&lt;/tt&gt; für die, die Ihre eigene Datei vergibt. &lt;b&gt;Änderungen prüfen&lt;/b&gt; zeigt, was Speichern schreiben würde, Taste für Taste und, hinter &lt;b&gt;Änderungen an der Datei zeigen&lt;/b&gt;, Zeile für Zeile; die Frage, ob gespeichert werden soll, bietet es ebenfalls an. &lt;b&gt;Tastenkürzel exportieren&lt;/b&gt; schreibt Ihre Änderungen (oder alle Tastenkürzel) als Liste, und &lt;b&gt;Tastenkürzel importieren&lt;/b&gt; liest eine solche Liste oder eine andere Tastenkürzel-Datei: bevor sich etwas ändert, sagt jede Zeile, was sie täte (neu, schon so, ersetzt ein Tastenkürzel, das sie nennt, steht im Konflikt mit einer anderen Zeile der Liste, abgelehnt und warum), und nur die ausgewählten Zeilen werden importiert, als ein Schritt, den Rückgängig zurücknimmt. &lt;tt&gt;zem-hotkeys export&lt;/tt&gt; und &lt;tt&gt;zem-hotkeys apply-set --exclusive&lt;/tt&gt; tun dasselbe in einer Shell.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Alles auf System zurücksetzen&lt;/b&gt; (Menü Bearbeiten) nimmt alle Tastenkürzel aus Ihrer eigenen Datei, als ein Schritt, den Sie rückgängig machen können; Kommentare und andere Abschnitte bleiben, und geschrieben wird erst beim Speichern. &lt;b&gt;Wiederherstellen&lt;/b&gt; (Menü Datei) ist etwas anderes: es ersetzt sofort die ganze Datei durch eine Kopie der systemweiten und behält die alte als keyshortcutrc~. &lt;b&gt;Systemkürzel wiederherstellen&lt;/b&gt; tut es nur für die ausgewählte Zeile.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Meta and Super&lt;/h3&gt;&lt;p&gt;The tree and the menus call the Super (logo) key &lt;i&gt;Meta&lt;/i&gt;, as Qt names it; the command line, lists and the hotkeys file call it &lt;i&gt;Super&lt;/i&gt;. They are one key: Meta+L in the tree is Super+L in a list or a playbook, and the keyboard map&apos;s toggle says &lt;b&gt;Super (Meta)&lt;/b&gt;. Keys may be typed as the tree shows them in any language the editor speaks, Strg+Alt+Entf as well as Ctrl+Alt+Del.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Meta und Super&lt;/h3&gt;&lt;p&gt;Die Liste und die Menüs nennen die Super-Taste (Logo-Taste) &lt;i&gt;Meta&lt;/i&gt;, wie Qt sie nennt; die Befehlszeile, Listen und die Tastenkürzel-Datei nennen sie &lt;i&gt;Super&lt;/i&gt;. Es ist eine Taste: Meta+L in der Liste ist Super+L in einer Liste oder einem Playbook, und der Schalter der Tastaturansicht sagt &lt;b&gt;Super (Meta)&lt;/b&gt;. Kürzel lassen sich so eingeben, wie die Liste sie in jeder Sprache des Editors zeigt, Strg+Alt+Entf ebenso wie Ctrl+Alt+Del.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HotkeysCheck</name>
    <message>
        <source>no [ShortCutKeys] section</source>
        <translation>kein Abschnitt [ShortCutKeys]</translation>
    </message>
    <message>
        <source>the key %1 cannot be read</source>
        <translation>das Kürzel %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>the key %1 does not count: line %2 binds the same key</source>
        <translation>die Taste %1 zählt nicht: Zeile %2 belegt dieselbe Taste</translation>
    </message>
    <message>
        <source>%1 is no function of the window manager</source>
        <translation>%1 ist keine Funktion des Fenstermanagers</translation>
    </message>
    <message>
        <source>the program of &quot;%1&quot; is not installed</source>
        <translation>das Programm von „%1“ ist nicht installiert</translation>
    </message>
    <message>
        <source>the key %1 alone takes a character from typing</source>
        <translation>das Kürzel %1 allein nimmt dem Tippen ein Zeichen weg</translation>
    </message>
    <message>
        <source>the key %1 is held by another program on this display</source>
        <translation>die Taste %1 ist durch ein anderes Programm auf diesem Bildschirm belegt</translation>
    </message>
    <message>
        <source>%1; did you mean %2?</source>
        <extracomment>%1 says what is wrong, %2 is the function&apos;s name as the window manager spells it.</extracomment>
        <translation>%1; meinten Sie %2?</translation>
    </message>
    <message>
        <source>%1 is no function of the window manager, and no program of that name is installed; did you mean %2?</source>
        <translation>%1 ist keine Funktion des Fenstermanagers, und kein Programm dieses Namens ist installiert; meinten Sie %2?</translation>
    </message>
    <message>
        <source>%1 alone would be taken from every program on this display</source>
        <extracomment>%1 is a key such as Esc or Left, pressed without Ctrl, Alt or Super.</extracomment>
        <translation>%1 allein würde jedem Programm auf diesem Bildschirm genommen</translation>
    </message>
    <message>
        <source>no key of this keyboard types %1</source>
        <translation>keine Taste dieser Tastatur tippt %1</translation>
    </message>
</context>
<context>
    <name>HotkeysFile</name>
    <message>
        <source>No file name</source>
        <translation>Kein Dateiname</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>The file is larger than 16 MiB</source>
        <translation>Die Datei ist größer als 16 MiB</translation>
    </message>
    <message>
        <source>The file holds NUL bytes</source>
        <translation>Die Datei enthält NUL-Bytes</translation>
    </message>
    <message>
        <source>The command is empty</source>
        <translation>Der Befehl ist leer</translation>
    </message>
    <message>
        <source>The command holds the control character %1, which a hotkeys file cannot hold</source>
        <translation>Der Befehl enthält das Steuerzeichen %1, das eine Tastenkürzeldatei nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>The file name holds control characters</source>
        <translation>Der Dateiname enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>The file name cannot be written in the locale&apos;s encoding</source>
        <translation>Der Dateiname lässt sich in der Kodierung der Sprachumgebung nicht schreiben</translation>
    </message>
    <message>
        <source>The file name is too long to be handed to the window manager</source>
        <translation>Der Dateiname ist zu lang, um ihn an den Fenstermanager zu übergeben</translation>
    </message>
</context>
<context>
    <name>HotkeysModel</name>
    <message>
        <source>No [ShortCutKeys] section</source>
        <translation>Kein Abschnitt [ShortCutKeys]</translation>
    </message>
</context>
<context>
    <name>HotkeysWriter</name>
    <message>
        <source>The action &quot;%1&quot; cannot be written to a hotkeys file</source>
        <translation>Die Aktion „%1“ kann nicht in eine Tastenkürzeldatei geschrieben werden</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; cannot be written to a hotkeys file</source>
        <translation>Das Kürzel „%1“ kann nicht in eine Tastenkürzeldatei geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>(no key)</source>
        <translation>(keine Taste)</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>new, frees it from “%1”</source>
        <translation>neu, nimmt sie „%1“ weg</translation>
    </message>
    <message>
        <source>same, already so</source>
        <translation>gleich, schon so</translation>
    </message>
    <message>
        <source>replaces “%1”</source>
        <translation>ersetzt „%1“</translation>
    </message>
    <message>
        <source>conflict: the list also gives this key to “%1”</source>
        <translation>Konflikt: die Liste gibt diese Taste auch „%1“</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>abgeschaltet</translation>
    </message>
    <message>
        <source>as the system file gives it</source>
        <translation>wie die Systemdatei sie vergibt</translation>
    </message>
    <message>
        <source>Import Bindings</source>
        <translation>Tastenkürzel importieren</translation>
    </message>
    <message>
        <source>Bindings to import</source>
        <translation>Zu importierende Tastenkürzel</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>New: %1 · Same: %2 · Replaces: %3 · Conflicts: %4 · Refused: %5 — %6 checked</source>
        <extracomment>The counts of an import&apos;s outcomes; %6 how many lines are checked.</extracomment>
        <translation>Neu: %1 · Gleich: %2 · Ersetzt: %3 · Konflikte: %4 · Abgelehnt: %5 — %6 ausgewählt</translation>
    </message>
</context>
<context>
    <name>KKeySequenceButton</name>
    <message>
        <source>Unsupported Key</source>
        <translation>Nicht unterstützte Taste</translation>
    </message>
    <message>
        <source>The key you just pressed is not supported by Qt.</source>
        <translation>Die eben gedrückte Taste wird von Qt nicht unterstützt.</translation>
    </message>
    <message>
        <source>Clear the key</source>
        <translation>Kürzel entfernen</translation>
    </message>
</context>
<context>
    <name>KKeySequenceWidgetPrivate</name>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Recording: press the new combination</source>
        <translation>Aufnahme: drücken Sie die neue Kombination</translation>
    </message>
</context>
<context>
    <name>KeyboardMapModel</name>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>bound by your file</source>
        <translation>durch Ihre Datei belegt</translation>
    </message>
    <message>
        <source>bound by the system file</source>
        <translation>durch die Systemdatei belegt</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>abgeschaltet</translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation>durch ein anderes Programm belegt</translation>
    </message>
    <message>
        <source>no shortcut alone</source>
        <translation>allein kein Kürzel</translation>
    </message>
    <message>
        <source>the key %1</source>
        <translation>die Taste %1</translation>
    </message>
    <message>
        <source>the key right of %1</source>
        <translation>die Taste rechts von %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>One layout in &quot;types t in English (US), е in Russian&quot;.</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>types %1</source>
        <extracomment>What a key types in each layout: &quot;types t in English (US), е in Russian&quot;.</extracomment>
        <translation>tippt %1</translation>
    </message>
    <message>
        <source>bound by the system file, line %1</source>
        <translation>belegt von der Systemdatei, Zeile %1</translation>
    </message>
    <message>
        <source>bound by your file, line %1</source>
        <translation>belegt von Ihrer Datei, Zeile %1</translation>
    </message>
    <message>
        <source>held by another program on this display</source>
        <translation>von einem anderen Programm auf diesem Bildschirm belegt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Find key&apos;s answer: the combination, then what is known of it, parted by semicolons.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Esc</source>
        <extracomment>A key cap of the keyboard map, where room is short: Escape.</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Ins</source>
        <extracomment>A key cap of the keyboard map, where room is short: Insert.</extracomment>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Prt</source>
        <extracomment>A key cap of the keyboard map, where room is short: Print Screen.</extracomment>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Scr</source>
        <extracomment>A key cap of the keyboard map, where room is short: Scroll Lock.</extracomment>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Brk</source>
        <extracomment>A key cap of the keyboard map, where room is short: Pause (Break).</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Ctl</source>
        <extracomment>A key cap of the keyboard map, where room is short: Control.</extracomment>
        <translation>Strg</translation>
    </message>
</context>
<context>
    <name>KeyboardMapPart</name>
    <message>
        <source>Keyboard</source>
        <extracomment>The title of the dock with the drawn keyboard.</extracomment>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Layout</source>
        <extracomment>Spoken by screen readers for the choice of keyboard layout above the map.</extracomment>
        <translation>Tastaturbelegung</translation>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>Asks the display again which keys other programs hold.</extracomment>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Super (%1)</source>
        <extracomment>The keyboard map&apos;s toggle of the Super (logo) key; %1 is Qt&apos;s name of it, Meta.</extracomment>
        <translation>Super (%1)</translation>
    </message>
</context>
<context>
    <name>KeyboardMapView</name>
    <message>
        <source>Keyboard</source>
        <extracomment>Spoken by screen readers for the drawn keyboard.</extracomment>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (a problem: see its row)</source>
        <extracomment>A key on the keyboard map whose binding&apos;s row shows a problem.</extracomment>
        <translation>%1 (ein Problem: siehe ihre Zeile)</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A key&apos;s tool tip on the keyboard map: the key, then its state and binding.</extracomment>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>KeyboardSheet</name>
    <message>
        <source>No modifier</source>
        <translation>Ohne Umschalttaste</translation>
    </message>
    <message>
        <source>Shortcuts of %1 — %2</source>
        <extracomment>The title of a printed keyboard sheet: the file, then its keyboard layouts.</extracomment>
        <translation>Tastenkürzel von %1 — %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>das PDF konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>no modifier set has bindings to draw</source>
        <translation>keine Kombination von Umschalttasten hat Belegungen zum Zeichnen</translation>
    </message>
    <message>
        <source>the sheet is written as .svg or .pdf, by the file&apos;s name</source>
        <translation>das Blatt wird je nach Dateiname als .svg oder .pdf geschrieben</translation>
    </message>
</context>
<context>
    <name>KeysConfForm</name>
    <message>
        <source>Window decoration (on/off)</source>
        <translation>Fensterdekoration (ein/aus)</translation>
    </message>
    <message>
        <source>toggle switch of a border</source>
        <translation>Rahmen ein-/ausschalten</translation>
    </message>
    <message>
        <source>toggle switch of a border edge</source>
        <translation>Rahmenkante ein-/ausschalten</translation>
    </message>
    <message>
        <source>toggle switch of a minimize button</source>
        <translation>Minimieren-Knopf ein-/ausschalten</translation>
    </message>
    <message>
        <source>toggle switch of a restore button</source>
        <translation>Wiederherstellen-Knopf ein-/ausschalten</translation>
    </message>
    <message>
        <source>toggle switch of a close button</source>
        <translation>Schließen-Knopf ein-/ausschalten</translation>
    </message>
    <message>
        <source>toggle switch of a control button</source>
        <translation>Steuerknopf ein-/ausschalten</translation>
    </message>
    <message>
        <source>toggle switch of a taskbar button</source>
        <translation>Taskleistenknopf ein-/ausschalten</translation>
    </message>
    <message>
        <source>toggle switch of a title bar</source>
        <translation>Titelleiste ein-/ausschalten</translation>
    </message>
    <message>
        <source>toggle switch of all decorations</source>
        <translation>Alle Dekorationen ein-/ausschalten</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <translation>Taskleiste</translation>
    </message>
    <message>
        <source>move the taskbar to bottom</source>
        <translation>Taskleiste nach unten verschieben</translation>
    </message>
    <message>
        <source>move the taskbar to top</source>
        <translation>Taskleiste nach oben verschieben</translation>
    </message>
    <message>
        <source>move the taskbar to left</source>
        <translation>Taskleiste nach links verschieben</translation>
    </message>
    <message>
        <source>move the taskbar to right</source>
        <translation>Taskleiste nach rechts verschieben</translation>
    </message>
    <message>
        <source>toggle switch of TaskbarAutoHide</source>
        <translation>Automatisches Ausblenden der Taskleiste ein-/ausschalten</translation>
    </message>
    <message>
        <source>enable TaskbarAutoHide</source>
        <translation>Automatisches Ausblenden der Taskleiste einschalten</translation>
    </message>
    <message>
        <source>disable TaskbarAutoHide</source>
        <translation>Automatisches Ausblenden der Taskleiste ausschalten</translation>
    </message>
    <message>
        <source>toggle switch of the taskbar show/hide</source>
        <translation>Taskleiste zeigen/verbergen</translation>
    </message>
    <message>
        <source>show the taskbar</source>
        <translation>Taskleiste zeigen</translation>
    </message>
    <message>
        <source>hide the taskbar</source>
        <translation>Taskleiste verbergen</translation>
    </message>
    <message>
        <source>appear the taskbar when TaskbarAutoHide</source>
        <translation>Automatisch ausgeblendete Taskleiste erscheinen lassen</translation>
    </message>
    <message>
        <source>disappear the taskbar when TaskbarAutoHide</source>
        <translation>Automatisch ausgeblendete Taskleiste verschwinden lassen</translation>
    </message>
    <message>
        <source>toggle switch of the taskbar top/botton</source>
        <translation>Taskleiste zuoberst/zuunterst umschalten</translation>
    </message>
    <message>
        <source>taskbar on top of all</source>
        <translation>Taskleiste über allem</translation>
    </message>
    <message>
        <source>taskbar on bottom of all</source>
        <translation>Taskleiste unter allem</translation>
    </message>
    <message>
        <source>Desktop Icon</source>
        <translation>Arbeitsflächensymbole</translation>
    </message>
    <message>
        <source>line up icons</source>
        <translation>Symbole ausrichten</translation>
    </message>
    <message>
        <source>order icons</source>
        <translation>Symbole ordnen</translation>
    </message>
    <message>
        <source>select all icons</source>
        <translation>Alle Symbole auswählen</translation>
    </message>
    <message>
        <source>find icons</source>
        <translation>Symbole suchen</translation>
    </message>
    <message>
        <source>execute the icon</source>
        <translation>Symbol ausführen</translation>
    </message>
    <message>
        <source>execute the icon with</source>
        <translation>Symbol ausführen mit</translation>
    </message>
    <message>
        <source>send the icon by email</source>
        <translation>Symbol per E-Mail senden</translation>
    </message>
    <message>
        <source>delete the icon</source>
        <translation>Symbol löschen</translation>
    </message>
    <message>
        <source>show icon properties</source>
        <translation>Symboleigenschaften zeigen</translation>
    </message>
    <message>
        <source>create an icon</source>
        <translation>Symbol anlegen</translation>
    </message>
    <message>
        <source>create a text file</source>
        <translation>Textdatei anlegen</translation>
    </message>
    <message>
        <source>create a session script file</source>
        <translation>Sitzungsskript anlegen</translation>
    </message>
    <message>
        <source>cretae a folder</source>
        <translation>Ordner anlegen</translation>
    </message>
    <message>
        <source>send icon to home folder</source>
        <translation>Symbol in den persönlichen Ordner senden</translation>
    </message>
    <message>
        <source>send icon to My documents folder</source>
        <translation>Symbol in den Ordner „Meine Dokumente“ senden</translation>
    </message>
    <message>
        <source>send icon trash can</source>
        <translation>Symbol in den Papierkorb senden</translation>
    </message>
    <message>
        <source>send icon start menu</source>
        <translation>Symbol ins Startmenü senden</translation>
    </message>
    <message>
        <source>send icon to toolbar</source>
        <translation>Symbol in die Werkzeugleiste senden</translation>
    </message>
    <message>
        <source>send icon to folder</source>
        <translation>Symbol in einen Ordner senden</translation>
    </message>
    <message>
        <source>cut icon(s)</source>
        <translation>Symbol(e) ausschneiden</translation>
    </message>
    <message>
        <source>copy icon(s)</source>
        <translation>Symbol(e) kopieren</translation>
    </message>
    <message>
        <source>paste icon(s)</source>
        <translation>Symbol(e) einfügen</translation>
    </message>
    <message>
        <source>navigate up</source>
        <translation>nach oben gehen</translation>
    </message>
    <message>
        <source>navigate down</source>
        <translation>nach unten gehen</translation>
    </message>
    <message>
        <source>navigate left</source>
        <translation>nach links gehen</translation>
    </message>
    <message>
        <source>navigate right</source>
        <translation>nach rechts gehen</translation>
    </message>
    <message>
        <source>rename icon</source>
        <translation>Symbol umbenennen</translation>
    </message>
    <message>
        <source>undo last operation on desktop</source>
        <translation>Letzten Vorgang auf der Arbeitsfläche rückgängig machen</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>switch to base keyboard</source>
        <translation>zur Grundbelegung wechseln</translation>
    </message>
    <message>
        <source>switch to alt keyboard</source>
        <translation>zur Zweitbelegung wechseln</translation>
    </message>
    <message>
        <source>switch keyboard</source>
        <translation>Tastaturbelegung wechseln</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Arbeitsflächenumschalter</translation>
    </message>
    <message>
        <source>toggle switch of the pager show/hide</source>
        <translation>Arbeitsflächenumschalter zeigen/verbergen</translation>
    </message>
    <message>
        <source>show the pager</source>
        <translation>Arbeitsflächenumschalter zeigen</translation>
    </message>
    <message>
        <source>hide the pager</source>
        <translation>Arbeitsflächenumschalter verbergen</translation>
    </message>
    <message>
        <source>toggle switch of the pager top/botton</source>
        <translation>Arbeitsflächenumschalter zuoberst/zuunterst umschalten</translation>
    </message>
    <message>
        <source>pager on top of all</source>
        <translation>Arbeitsflächenumschalter über allem</translation>
    </message>
    <message>
        <source>pager on botton of all</source>
        <translation>Arbeitsflächenumschalter unter allem</translation>
    </message>
    <message>
        <source>add row to the pager</source>
        <translation>Zeile zum Arbeitsflächenumschalter hinzufügen</translation>
    </message>
    <message>
        <source>remove row from the pager</source>
        <translation>Zeile aus dem Arbeitsflächenumschalter entfernen</translation>
    </message>
    <message>
        <source>add column to the pager</source>
        <translation>Spalte zum Arbeitsflächenumschalter hinzufügen</translation>
    </message>
    <message>
        <source>remove column from the pager</source>
        <translation>Spalte aus dem Arbeitsflächenumschalter entfernen</translation>
    </message>
    <message>
        <source>update the pager</source>
        <translation>Arbeitsflächenumschalter aktualisieren</translation>
    </message>
    <message>
        <source>maximize the pager (fullscreen)</source>
        <translation>Arbeitsflächenumschalter maximieren (Vollbild)</translation>
    </message>
    <message>
        <source>restore the pager (small window)</source>
        <translation>Arbeitsflächenumschalter wiederherstellen (kleines Fenster)</translation>
    </message>
    <message>
        <source>toggle pager fullscreen mode</source>
        <translation>Vollbildmodus des Arbeitsflächenumschalters umschalten</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Seitenwechsel</translation>
    </message>
    <message>
        <source>switch to the left page</source>
        <translation>zur linken Seite wechseln</translation>
    </message>
    <message>
        <source>switch to the right page</source>
        <translation>zur rechten Seite wechseln</translation>
    </message>
    <message>
        <source>switch to the up page</source>
        <translation>zur oberen Seite wechseln</translation>
    </message>
    <message>
        <source>switch to the down page</source>
        <translation>zur unteren Seite wechseln</translation>
    </message>
    <message>
        <source>Search panel</source>
        <translation>Suchleiste</translation>
    </message>
    <message>
        <source>toggle search panel</source>
        <translation>Suchleiste ein-/ausblenden</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>pop up the start menu</source>
        <translation>Startmenü öffnen</translation>
    </message>
    <message>
        <source>pop up the desktop menu</source>
        <translation>Arbeitsflächenmenü öffnen</translation>
    </message>
    <message>
        <source>pop up a window ctrl menu</source>
        <translation>Fenstermenü öffnen</translation>
    </message>
    <message>
        <source>pop down a menu</source>
        <translation>Menü schließen</translation>
    </message>
    <message>
        <source>pop down all menus</source>
        <translation>Alle Menüs schließen</translation>
    </message>
    <message>
        <source>Rearrangement</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>overlap all windows</source>
        <translation>Alle Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>overlap windows within the screen</source>
        <translation>Fenster des Bildschirms überlappend anordnen</translation>
    </message>
    <message>
        <source>horizontally tile all windows</source>
        <translation>Alle Fenster nebeneinander anordnen</translation>
    </message>
    <message>
        <source>horizontally tile windows within the screen</source>
        <translation>Fenster des Bildschirms nebeneinander anordnen</translation>
    </message>
    <message>
        <source>vertically tile all windows</source>
        <translation>Alle Fenster untereinander anordnen</translation>
    </message>
    <message>
        <source>vertically tile windows within the screen</source>
        <translation>Fenster des Bildschirms untereinander anordnen</translation>
    </message>
    <message>
        <source>tile all windows in matrix</source>
        <translation>Alle Fenster als Raster anordnen</translation>
    </message>
    <message>
        <source>tile windows in matrix within the screen</source>
        <translation>Fenster des Bildschirms als Raster anordnen</translation>
    </message>
    <message>
        <source>minimize all windows</source>
        <translation>Alle Fenster minimieren</translation>
    </message>
    <message>
        <source>minimize windows within the screen</source>
        <translation>Fenster des Bildschirms minimieren</translation>
    </message>
    <message>
        <source>minimize/restore all windows</source>
        <translation>Alle Fenster minimieren/wiederherstellen</translation>
    </message>
    <message>
        <source>minimize/restore windows within the screen</source>
        <translation>Fenster des Bildschirms minimieren/wiederherstellen</translation>
    </message>
    <message>
        <source>restore all windows</source>
        <translation>Alle Fenster wiederherstellen</translation>
    </message>
    <message>
        <source>restore windows within the screen</source>
        <translation>Fenster des Bildschirms wiederherstellen</translation>
    </message>
    <message>
        <source>close all windows</source>
        <translation>Alle Fenster schließen</translation>
    </message>
    <message>
        <source>close windows within the screen</source>
        <translation>Fenster des Bildschirms schließen</translation>
    </message>
    <message>
        <source>Window placement</source>
        <translation>Fensterplatzierung</translation>
    </message>
    <message>
        <source>move a window</source>
        <translation>Fenster verschieben</translation>
    </message>
    <message>
        <source>move a window to the next screen</source>
        <translation>Fenster auf den nächsten Bildschirm verschieben</translation>
    </message>
    <message>
        <source>move a window to the previous screen</source>
        <translation>Fenster auf den vorigen Bildschirm verschieben</translation>
    </message>
    <message>
        <source>resize a window</source>
        <translation>Fenstergröße ändern</translation>
    </message>
    <message>
        <source>minimize a window</source>
        <translation>Fenster minimieren</translation>
    </message>
    <message>
        <source>restore a window size</source>
        <translation>Fenstergröße wiederherstellen</translation>
    </message>
    <message>
        <source>maximize a window</source>
        <translation>Fenster maximieren</translation>
    </message>
    <message>
        <source>maximize/restore a window</source>
        <translation>Fenster maximieren/wiederherstellen</translation>
    </message>
    <message>
        <source>fullscreen/restore a window</source>
        <translation>Fenster im Vollbild/wiederherstellen</translation>
    </message>
    <message>
        <source>swallow to tray</source>
        <translation>in den Infobereich einklappen</translation>
    </message>
    <message>
        <source>move taskbar btn left(up)</source>
        <translation>Taskleistenknopf nach links (oben) verschieben</translation>
    </message>
    <message>
        <source>move taskbar btn right(down)</source>
        <translation>Taskleistenknopf nach rechts (unten) verschieben</translation>
    </message>
    <message>
        <source>expand a window to all directions</source>
        <translation>Fenster in alle Richtungen ausdehnen</translation>
    </message>
    <message>
        <source>expand a window to a left direction</source>
        <translation>Fenster nach links ausdehnen</translation>
    </message>
    <message>
        <source>expand a window to a right direction</source>
        <translation>Fenster nach rechts ausdehnen</translation>
    </message>
    <message>
        <source>expand a window to an up direction</source>
        <translation>Fenster nach oben ausdehnen</translation>
    </message>
    <message>
        <source>expand a window to a down direction</source>
        <translation>Fenster nach unten ausdehnen</translation>
    </message>
    <message>
        <source>snap a window to a right edge</source>
        <translation>Fenster an den rechten Rand heften</translation>
    </message>
    <message>
        <source>snap a window to a left edge</source>
        <translation>Fenster an den linken Rand heften</translation>
    </message>
    <message>
        <source>snap a window to a bottom right corner</source>
        <translation>Fenster in die Ecke unten rechts heften</translation>
    </message>
    <message>
        <source>snap a window to a botton left corner</source>
        <translation>Fenster in die Ecke unten links heften</translation>
    </message>
    <message>
        <source>snap a window to a top right corner</source>
        <translation>Fenster in die Ecke oben rechts heften</translation>
    </message>
    <message>
        <source>snap a window to a top left corner</source>
        <translation>Fenster in die Ecke oben links heften</translation>
    </message>
    <message>
        <source>snap a window to a top edge</source>
        <translation>Fenster an den oberen Rand heften</translation>
    </message>
    <message>
        <source>snap a window to a bottom edge</source>
        <translation>Fenster an den unteren Rand heften</translation>
    </message>
    <message>
        <source>raise a window</source>
        <translation>Fenster nach vorn holen</translation>
    </message>
    <message>
        <source>lower a window</source>
        <translation>Fenster nach hinten stellen</translation>
    </message>
    <message>
        <source>close a window (recommend)</source>
        <translation>Fenster schließen (empfohlen)</translation>
    </message>
    <message>
        <source>close all similar window</source>
        <translation>Alle gleichartigen Fenster schließen</translation>
    </message>
    <message>
        <source>close a window forcely</source>
        <translation>Fenster gewaltsam schließen</translation>
    </message>
    <message>
        <source>toggle switch of an ONTOP attribute</source>
        <translation>Eigenschaft „Immer oben“ ein-/ausschalten</translation>
    </message>
    <message>
        <source>toggle switch of an ONBOTTOM attribute</source>
        <translation>Eigenschaft „Immer unten“ ein-/ausschalten</translation>
    </message>
    <message>
        <source>toggle switch of a STICKY attribute</source>
        <translation>Eigenschaft „Auf allen Arbeitsflächen“ ein-/ausschalten</translation>
    </message>
    <message>
        <source>toggle switch of a focus attribute</source>
        <translation>Eigenschaft „Fokus“ ein-/ausschalten</translation>
    </message>
    <message>
        <source>Window focus</source>
        <translation>Fensterfokus</translation>
    </message>
    <message>
        <source>switch an active window</source>
        <translation>Aktives Fenster wechseln</translation>
    </message>
    <message>
        <source>switch back an active window</source>
        <translation>Aktives Fenster zurückwechseln</translation>
    </message>
    <message>
        <source>change an active window</source>
        <translation>Aktives Fenster ändern</translation>
    </message>
    <message>
        <source>change back an active window</source>
        <translation>Aktives Fenster zurück ändern</translation>
    </message>
    <message>
        <source>change an active window within a screen</source>
        <translation>Aktives Fenster des Bildschirms ändern</translation>
    </message>
    <message>
        <source>change back an active window in a screen</source>
        <translation>Aktives Fenster des Bildschirms zurück ändern</translation>
    </message>
    <message>
        <source>make the desktop active</source>
        <translation>Arbeitsfläche aktivieren</translation>
    </message>
    <message>
        <source>Window Manager</source>
        <translation>Fenstermanager</translation>
    </message>
    <message>
        <source>restart zem-wm</source>
        <translation>zem-wm neu starten</translation>
    </message>
    <message>
        <source>lock screen</source>
        <translation>Bildschirm sperren</translation>
    </message>
    <message>
        <source>standby</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>suspend</source>
        <translation>Ruhezustand (Arbeitsspeicher)</translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation>Ruhezustand (Festplatte)</translation>
    </message>
    <message>
        <source>change user</source>
        <translation>Benutzer wechseln</translation>
    </message>
    <message>
        <source>change/switch user</source>
        <translation>Benutzer wechseln/umschalten</translation>
    </message>
    <message>
        <source>postpone session</source>
        <translation>Sitzung zurückstellen</translation>
    </message>
    <message>
        <source>suspend screensaver</source>
        <translation>Bildschirmschoner aussetzen</translation>
    </message>
    <message>
        <source>resume screensaver</source>
        <translation>Bildschirmschoner fortsetzen</translation>
    </message>
    <message>
        <source>exit zem-wm</source>
        <translation>zem-wm beenden</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>shutdown</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>dpms on</source>
        <translation>Energiesparen des Bildschirms ein</translation>
    </message>
    <message>
        <source>dpms off</source>
        <translation>Energiesparen des Bildschirms aus</translation>
    </message>
    <message>
        <source>dpms toggle</source>
        <translation>Energiesparen des Bildschirms umschalten</translation>
    </message>
    <message>
        <source>previous wallpaper</source>
        <translation>Vorheriges Hintergrundbild</translation>
    </message>
    <message>
        <source>next wallpaper</source>
        <translation>Nächstes Hintergrundbild</translation>
    </message>
    <message>
        <source>Command Keybindings</source>
        <extracomment>The group row under which the user&apos;s command entries are listed.</extracomment>
        <translation>Befehlskürzel</translation>
    </message>
    <message>
        <source>Zem hotkeys editor</source>
        <translation>Zem-Tastenkürzel-Editor</translation>
    </message>
    <message>
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>system</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Current Key</source>
        <translation>Aktuelles Kürzel</translation>
    </message>
    <message>
        <source>zem-wm function</source>
        <translation>zem-wm-Funktion</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Choose a Key for the Selected Action</source>
        <extracomment>The title of the key panel below the tree.</extracomment>
        <translation>Kürzel für die gewählte Aktion</translation>
    </message>
    <message>
        <source>Assign Key:</source>
        <translation>Kürzel zuweisen:</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Kürzel entfernen</translation>
    </message>
    <message>
        <source>&amp;New file</source>
        <translation>&amp;Neue Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Wiederherstellen …</translation>
    </message>
    <message>
        <source>Restore user&apos;s keyshortcutrc file from system one</source>
        <translation>Die keyshortcutrc des Benutzers aus der des Systems wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>&amp;New action</source>
        <translation>Neue &amp;Aktion</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Revert to System Binding</source>
        <translation>Systemkürzel wiederherstellen</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Actions toolbar</source>
        <translation>Aktionsleiste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Are you sure to delete this action?</source>
        <translation>Diese Aktion wirklich löschen?</translation>
    </message>
    <message numerus="yes">
        <source>%1 stays with the row that holds it now.</source>
        <translation>
            <numerusform>%1 bleibt bei der Zeile, die es jetzt hat.</numerusform>
            <numerusform>%1 bleiben bei den Zeilen, die sie jetzt haben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save ?</source>
        <translation>Speichern?</translation>
    </message>
    <message>
        <source>Save previous changes?</source>
        <translation>Bisherige Änderungen speichern?</translation>
    </message>
    <message>
        <source>Select hotkeys file</source>
        <translation>Tastenkürzeldatei wählen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can&apos;t create file </source>
        <translation>Datei kann nicht angelegt werden: </translation>
    </message>
    <message>
        <source>Can&apos;t copy %1
to %2</source>
        <translation>%1
kann nicht nach %2 kopiert werden</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Can&apos;t parse file:
%1</source>
        <translation>Datei kann nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>Can&apos;t save in file </source>
        <translation>Speichern nicht möglich in </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Replace your hotkeys file with the system one?
All your own bindings in it will be lost.</source>
        <translation>Ihre Tastenkürzeldatei durch die des Systems ersetzen?
Alle Ihre eigenen Kürzel darin gehen verloren.</translation>
    </message>
    <message>
        <source>All changes will be lost. Save them?</source>
        <translation>Alle Änderungen gehen verloren. Speichern?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>You current file is &quot;%1&quot;.
After restart zem-wm will use &quot;%2&quot;.</source>
        <translation>Die aktuelle Datei ist „%1“.
Nach einem Neustart verwendet zem-wm „%2“.</translation>
    </message>
    <message>
        <source>The window manager could not be told to reload %1.</source>
        <translation>Der Fenstermanager konnte nicht angewiesen werden, %1 neu zu laden.</translation>
    </message>
    <message>
        <source>command</source>
        <extracomment>Names a command entry in &quot;to the %2 action (%3)&quot;, where %3 is its command line.</extracomment>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Whoopsie! Key conflict.</source>
        <translation>Hoppla! Kürzelkonflikt.</translation>
    </message>
    <message>
        <source>Ouch! The %1 key combination has already been allocated
to the %2 action (%3).

Please choose a unique key combination.</source>
        <translation>Autsch! Die Tastenkombination %1 ist bereits
der Aktion %2 (%3) zugewiesen.

Bitte wählen Sie eine eindeutige Tastenkombination.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <extracomment>Moves the key combination to the edited row, leaving the other one without a key.</extracomment>
        <translation>Neu zuweisen</translation>
    </message>
    <message>
        <source>File changed on disk</source>
        <translation>Datei auf der Festplatte geändert</translation>
    </message>
    <message>
        <source>%1 was deleted or renamed since it was loaded.
It is written anew.</source>
        <translation>%1 wurde seit dem Laden gelöscht oder umbenannt.
Sie wird neu geschrieben.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded.
Overwrite it with your edits, reload it and drop them, or cancel?</source>
        <translation>%1 wurde seit dem Laden von einem anderen Programm geändert.
Mit Ihren Änderungen überschreiben, neu laden und Ihre Änderungen verwerfen, oder abbrechen?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>The window manager cannot be told to use this file.
Save it under another name.</source>
        <translation>Dem Fenstermanager kann diese Datei nicht übergeben werden.
Speichern Sie sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>The system hotkeys file %1 was changed by another program since it was loaded.
Overwrite %2 with your edits, reload both and drop them, or cancel?</source>
        <translation>Die System-Tastenkürzeldatei %1 wurde seit dem Laden von einem anderen Programm geändert.
%2 mit Ihren Änderungen überschreiben, beide neu laden und die Änderungen verwerfen, oder abbrechen?</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>The window manager was told to reload %1</source>
        <translation>Der Fenstermanager wurde angewiesen, %1 neu zu laden</translation>
    </message>
    <message>
        <source>Key of the selected action</source>
        <extracomment>Spoken by screen readers for the key recorder of the key panel.</extracomment>
        <translation>Kürzel der gewählten Aktion</translation>
    </message>
    <message>
        <source>Bindings</source>
        <extracomment>Spoken by screen readers for the tree of bindings.</extracomment>
        <translation>Belegungen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>%1 was changed by another program and read again</source>
        <extracomment>In the status bar: another program changed the file, and the editor, having no unsaved edits, read it again.</extracomment>
        <translation>%1 wurde von einem anderen Programm geändert und neu eingelesen</translation>
    </message>
    <message>
        <source>%1 was changed by another program and cannot be read: %2</source>
        <extracomment>In the status bar: another program changed the file into one the editor cannot read; the window keeps what it showed.</extracomment>
        <translation>%1 wurde von einem anderen Programm geändert und kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>A key every program needs</source>
        <translation>Eine Taste, die jedes Programm braucht</translation>
    </message>
    <message>
        <source>%1.
Assign it all the same?</source>
        <extracomment>%1 says that the key alone would be taken from every program.</extracomment>
        <translation>%1.
Trotzdem zuweisen?</translation>
    </message>
    <message>
        <source>Held by another program</source>
        <translation>Durch ein anderes Programm belegt</translation>
    </message>
    <message>
        <source>%1 is held by another program on this display; the window manager may not get it.
Assign it all the same?</source>
        <translation>%1 ist durch ein anderes Programm auf diesem Bildschirm belegt; der Fenstermanager bekommt sie womöglich nicht.
Trotzdem zuweisen?</translation>
    </message>
    <message>
        <source>Assign</source>
        <extracomment>Gives the key to the row all the same.</extracomment>
        <translation>Zuweisen</translation>
    </message>
    <message>
        <source>Choose a row first, then the key for it</source>
        <translation>Wählen Sie zuerst eine Zeile, dann die Taste dafür</translation>
    </message>
    <message>
        <source>Export Keyboard &amp;Sheet...</source>
        <extracomment>File menu: a sheet of the bindings on the keyboard, to print.</extracomment>
        <translation>Tastatur&amp;blatt exportieren...</translation>
    </message>
    <message>
        <source>Review...</source>
        <extracomment>In the question whether to save: shows what Save would write, then asks again.</extracomment>
        <translation>Prüfen …</translation>
    </message>
    <message>
        <source>Export &amp;Bindings...</source>
        <extracomment>File menu: the user&apos;s changes, or every binding, as a list to take to another account.</extracomment>
        <translation>Tastenkürzel e&amp;xportieren …</translation>
    </message>
    <message>
        <source>&amp;Import Bindings...</source>
        <translation>Tastenkürzel &amp;importieren …</translation>
    </message>
    <message>
        <source>Re&amp;view Changes...</source>
        <extracomment>File menu: what Save would write, shown before it is written.</extracomment>
        <translation>Änderungen &amp;prüfen …</translation>
    </message>
    <message>
        <source>Revert &amp;All to System</source>
        <extracomment>Edit menu: every binding of the user&apos;s own file goes.</extracomment>
        <translation>&amp;Alles auf System zurücksetzen</translation>
    </message>
    <message>
        <source>Recording: press the new combination; Escape twice to cancel</source>
        <extracomment>Spoken by screen readers when the key recorder starts recording.</extracomment>
        <translation>Aufnahme: drücken Sie die neue Kombination; zweimal Esc bricht ab</translation>
    </message>
    <message>
        <source>%1 assigned to %2</source>
        <extracomment>Spoken by screen readers after a recording: %1 is the key, %2 the row&apos;s action.</extracomment>
        <translation>%1 an %2 vergeben</translation>
    </message>
    <message>
        <source>%1 not assigned: it stays with %2</source>
        <translation>%1 nicht vergeben: es bleibt bei %2</translation>
    </message>
    <message>
        <source>%1 has no key now</source>
        <translation>%1 hat jetzt kein Kürzel</translation>
    </message>
    <message>
        <source>%1 not assigned</source>
        <translation>%1 nicht vergeben</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <extracomment>View menu: every group of the tree opened, or closed.</extracomment>
        <translation>Alle &amp;aufklappen</translation>
    </message>
    <message>
        <source>C&amp;ollapse All</source>
        <translation>Alle &amp;zuklappen</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Export Bindings</source>
        <translation>Tastenkürzel exportieren</translation>
    </message>
    <message>
        <source>Export your changes against the system hotkeys file, or every binding?</source>
        <translation>Ihre Änderungen gegenüber der systemweiten Tastenkürzel-Datei exportieren oder alle Tastenkürzel?</translation>
    </message>
    <message>
        <source>Your &amp;Changes</source>
        <translation>Ihre Än&amp;derungen</translation>
    </message>
    <message>
        <source>&amp;All Bindings</source>
        <translation>&amp;Alle Tastenkürzel</translation>
    </message>
    <message>
        <source>Binding lists (*.json)</source>
        <translation>Tastenkürzel-Listen (*.json)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n bindings to %1</source>
        <translation>
            <numerusform>%n Tastenkürzel nach %1 exportiert</numerusform>
            <numerusform>%n Tastenkürzel nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>(left out, as no list can name them: %1)</source>
        <translation>(ausgelassen, da keine Liste sie benennen kann: %1)</translation>
    </message>
    <message>
        <source>Import Bindings</source>
        <translation>Tastenkürzel importieren</translation>
    </message>
    <message>
        <source>Binding lists (*.json);;Hotkeys files (*)</source>
        <translation>Tastenkürzel-Listen (*.json);;Tastenkürzel-Dateien (*)</translation>
    </message>
    <message>
        <source>It is neither a list of bindings (%1) nor a hotkeys file.</source>
        <translation>Sie ist weder eine Tastenkürzel-Liste (%1) noch eine Tastenkürzel-Datei.</translation>
    </message>
    <message>
        <source>Can&apos;t import %1</source>
        <translation>%1 kann nicht importiert werden</translation>
    </message>
    <message>
        <source>Nothing to import: every binding checked is already so</source>
        <translation>Nichts zu importieren: jedes ausgewählte Tastenkürzel ist schon so</translation>
    </message>
    <message numerus="yes">
        <source>Import %n bindings from %1</source>
        <extracomment>The undo step of an import: %n bindings checked, %1 the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n Tastenkürzel aus %1 importieren</numerusform>
            <numerusform>%n Tastenkürzel aus %1 importieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert All to System</source>
        <translation>Alles auf System zurücksetzen</translation>
    </message>
</context>
<context>
    <name>ProblemsPart</name>
    <message>
        <source>1 problem</source>
        <extracomment>In the status bar: how many findings the rows and the files have.</extracomment>
        <translation>1 Problem</translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n Problem</numerusform>
            <numerusform>%n Probleme</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Usage: zem-admin-hotkeys filepath - open/create file as hotkeys coll
</source>
        <translation>Aufruf: zem-admin-hotkeys Datei – Datei als Tastenkürzelsammlung öffnen/anlegen
</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>File %1 doesn&apos;t exist. Create?</source>
        <translation>Datei %1 gibt es nicht. Anlegen?</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Can&apos;t open/create file:
%1</source>
        <translation>Datei kann nicht geöffnet/angelegt werden:
%1</translation>
    </message>
    <message>
        <source>Can&apos;t parse file:
%1</source>
        <translation>Datei kann nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>the file name is not valid in the locale&apos;s encoding</source>
        <translation>der Dateiname ist in der Kodierung der Sprachumgebung ungültig</translation>
    </message>
    <message>
        <source>an editor already runs on this display and was brought forward; %1 was not opened there</source>
        <translation>auf dieser Anzeige läuft bereits ein Editor und wurde nach vorn geholt; %1 wurde dort nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>ReviewChanges</name>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>abgeschaltet</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>What a key does: the window manager&apos;s function, in quotation marks.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>runs “%1”</source>
        <extracomment>What a key does: the command line it runs.</extracomment>
        <translation>startet „%1“</translation>
    </message>
    <message>
        <source>New command without a key: “%1”</source>
        <translation>Neuer Befehl ohne Taste: „%1“</translation>
    </message>
    <message>
        <source>Command without a key removed: “%1”</source>
        <translation>Befehl ohne Taste entfernt: „%1“</translation>
    </message>
    <message>
        <source>%1: now %2 (was %3)</source>
        <extracomment>%1 is a key, %2 what it does after the edits, %3 what it did before them.</extracomment>
        <translation>%1: jetzt %2 (vorher %3)</translation>
    </message>
    <message>
        <source>Review Changes</source>
        <translation>Änderungen prüfen</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Changes to the file</source>
        <translation>Änderungen an der Datei</translation>
    </message>
    <message>
        <source>Show the changes to the &amp;file</source>
        <translation>Änderungen an der &amp;Datei zeigen</translation>
    </message>
    <message>
        <source>What Save would write to %1:</source>
        <translation>Was Speichern in %1 schreiben würde:</translation>
    </message>
    <message>
        <source>Save would fail: %1</source>
        <translation>Speichern würde scheitern: %1</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Save would write nothing: the file is as the window shows it.</source>
        <translation>Speichern würde nichts schreiben: die Datei ist so, wie das Fenster sie zeigt.</translation>
    </message>
    <message>
        <source>No key changes what it does; Save would change how the file says it.</source>
        <translation>Keine Taste ändert, was sie tut; Speichern würde ändern, wie die Datei es ausdrückt.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>%1 is a symbolic link of %2 to %3, which belongs to %4; root does not write through it</source>
        <translation>%1 ist eine symbolische Verknüpfung von %2 auf %3, das %4 gehört; root schreibt nicht durch sie hindurch</translation>
    </message>
    <message>
        <source>%1 is read-only: its owner&apos;s write permission is off</source>
        <translation>%1 ist schreibgeschützt: Der Besitzer hat kein Schreibrecht</translation>
    </message>
    <message>
        <source>%1 belongs to another account</source>
        <translation>%1 gehört einem anderen Konto</translation>
    </message>
    <message>
        <source>%1 has %2 hard links; replacing it would part it from the others</source>
        <translation>%1 hat %2 harte Verknüpfungen; sie zu ersetzen, würde sie von den anderen trennen</translation>
    </message>
    <message>
        <source>The file would be larger than 16 MiB</source>
        <translation>Die Datei wäre größer als 16 MiB</translation>
    </message>
    <message>
        <source>Another program is writing a hotkeys file in %1; gave up waiting after %2 seconds</source>
        <translation>Ein anderes Programm schreibt eine Tastenkürzeldatei in %1; nach %2 Sekunden Warten aufgegeben</translation>
    </message>
</context>
<context>
    <name>SelectCommandDialog</name>
    <message>
        <source>Choose a program file</source>
        <translation>Programmdatei wählen</translation>
    </message>
    <message>
        <source>Choose an application from the menu</source>
        <translation>Anwendung aus dem Menü wählen</translation>
    </message>
    <message>
        <source>Select Command</source>
        <translation>Befehl wählen</translation>
    </message>
    <message>
        <source>Open executable</source>
        <translation>Programm öffnen</translation>
    </message>
    <message>
        <source>File doesn&apos;t exist</source>
        <translation>Datei existiert nicht</translation>
    </message>
    <message>
        <source>File you have selected doesn&apos;t exist. Do you want to choose another one?</source>
        <translation>Die gewählte Datei existiert nicht. Eine andere wählen?</translation>
    </message>
    <message>
        <source>File isn&apos;t executable</source>
        <translation>Datei ist nicht ausführbar</translation>
    </message>
    <message>
        <source>You can&apos;t exec selected file. Do you want to choose another one?</source>
        <translation>Die gewählte Datei kann nicht ausgeführt werden. Eine andere wählen?</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Command line</source>
        <extracomment>Spoken by screen readers for the command dialog&apos;s field.</extracomment>
        <translation>Befehlszeile</translation>
    </message>
</context>
<context>
    <name>SheetExportDialog</name>
    <message>
        <source>Export Keyboard Sheet</source>
        <extracomment>The title of the dialog before a keyboard sheet is written.</extracomment>
        <translation>Tastaturblatt exportieren</translation>
    </message>
    <message>
        <source>Keyboard: %1</source>
        <translation>Tastatur: %1</translation>
    </message>
    <message>
        <source>Draw a keyboard for each of these modifier sets:</source>
        <extracomment>Above the list of modifier sets, one keyboard drawn for each set chosen.</extracomment>
        <translation>Eine Tastatur für jede dieser Kombinationen von Umschalttasten zeichnen:</translation>
    </message>
    <message>
        <source>Export...</source>
        <extracomment>Goes on to choose where the sheet is written.</extracomment>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;SVG (*.svg)</source>
        <translation>PDF (*.pdf);;SVG (*.svg)</translation>
    </message>
    <message>
        <source>The sheet could not be written to %1:
%2</source>
        <translation>Das Blatt konnte nicht nach %1 geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>The keyboard sheet was not written</source>
        <translation>Das Tastaturblatt wurde nicht geschrieben</translation>
    </message>
    <message>
        <source>Keyboard sheet written to %1</source>
        <translation>Tastaturblatt nach %1 geschrieben</translation>
    </message>
</context>
<context>
    <name>ZemHelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About Zem hotkeys editor</source>
        <translation>Über den Zem-Tastenkürzel-Editor</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Zem hotkeys editor %1&lt;/h3&gt;&lt;p&gt;Edits the keyboard shortcuts of the zem-wm window manager.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Zem-Tastenkürzel-Editor %1&lt;/h3&gt;&lt;p&gt;Bearbeitet die Tastenkürzel des Fenstermanagers zem-wm.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ZemHotkeys</name>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>cannot read the key &quot;%1&quot;</source>
        <translation>das Kürzel „%1“ ist nicht lesbar</translation>
    </message>
    <message>
        <source>no [ShortCutKeys] section</source>
        <translation>kein Abschnitt [ShortCutKeys]</translation>
    </message>
    <message>
        <source>%1 is no function of the window manager</source>
        <translation>%1 ist keine Funktion des Fenstermanagers</translation>
    </message>
    <message>
        <source>%1 already does %2</source>
        <translation>%1 bewirkt bereits %2</translation>
    </message>
    <message>
        <source>%1 is held by %2; --force takes it over</source>
        <translation>%1 gehört zu %2; --force übernimmt es</translation>
    </message>
    <message>
        <source>no X display; the window manager cannot be told</source>
        <translation>kein X-Bildschirm; der Fenstermanager ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the X display refused the command</source>
        <translation>der X-Bildschirm hat den Befehl abgelehnt</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>--file braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>the argument %1 is not valid in the locale&apos;s encoding</source>
        <translation>das Argument %1 ist in der Kodierung der Sprachumgebung ungültig</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>%1 is already free</source>
        <translation>%1 ist bereits frei</translation>
    </message>
    <message>
        <source>%1 is already switched off</source>
        <translation>%1 ist bereits abgeschaltet</translation>
    </message>
    <message>
        <source>there are no bindings of your own</source>
        <translation>es gibt keine eigenen Kürzel</translation>
    </message>
    <message>
        <source>%1 has no binding of your own</source>
        <translation>%1 hat kein eigenes Kürzel</translation>
    </message>
    <message>
        <source>%1 is already as the system file gives it</source>
        <translation>%1 ist bereits so, wie die Systemdatei es vorgibt</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>%1 is in the list twice, for %2 and %3</source>
        <translation>%1 steht zweimal in der Liste, für %2 und %3</translation>
    </message>
    <message>
        <source>nothing was written; --force takes the keys over</source>
        <translation>nichts wurde geschrieben; --force übernimmt die Tasten</translation>
    </message>
    <message>
        <source>--exclusive is about the user&apos;s own file</source>
        <translation>--exclusive gilt der eigenen Datei des Benutzers</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 ist durch %2 belegt</translation>
    </message>
    <message>
        <source>every binding of the list is already there</source>
        <translation>jedes Kürzel der Liste ist bereits vorhanden</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <extracomment>check --display without a display to ask.</extracomment>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the bindings of the list are applied</source>
        <translation>die Kürzel der Liste sind übernommen</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>%1 (dry run: nothing was written)</source>
        <extracomment>After a dry run: %1 says what the command would have done.</extracomment>
        <translation>%1 (Probelauf: nichts wurde geschrieben)</translation>
    </message>
    <message>
        <source>the X display %1 did not answer within %2 seconds</source>
        <translation>die X-Anzeige %1 hat nicht binnen %2 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>%1 now does %2</source>
        <translation>%1 bewirkt jetzt %2</translation>
    </message>
    <message>
        <source>%1 now runs %2</source>
        <translation>%1 startet jetzt %2</translation>
    </message>
    <message>
        <source>%1 is now free</source>
        <translation>%1 ist jetzt frei</translation>
    </message>
    <message>
        <source>%1 is now switched off</source>
        <translation>%1 ist jetzt abgeschaltet</translation>
    </message>
    <message>
        <source>every binding of your own is removed</source>
        <translation>alle eigenen Kürzel sind entfernt</translation>
    </message>
    <message>
        <source>%1 is as the system file gives it</source>
        <translation>%1 ist so, wie die Systemdatei es vorgibt</translation>
    </message>
    <message>
        <source>--layout needs keyboard layouts, as in us,ru</source>
        <translation>--layout braucht Tastaturbelegungen, etwa us,ru</translation>
    </message>
    <message>
        <source>--modifiers needs modifier sets, as in Ctrl+Alt,Super</source>
        <translation>--modifiers braucht Kombinationen von Umschalttasten, etwa Ctrl+Alt,Super</translation>
    </message>
    <message>
        <source>the sheet is written as .svg or .pdf, by the file&apos;s name</source>
        <translation>das Blatt wird je nach Dateiname als .svg oder .pdf geschrieben</translation>
    </message>
    <message>
        <source>no keyboard layout: name one with --layout, or run on a display</source>
        <translation>keine Tastaturbelegung: nennen Sie eine mit --layout, oder führen Sie den Befehl auf einem Bildschirm aus</translation>
    </message>
    <message>
        <source>%1 names no modifiers</source>
        <translation>%1 nennt keine Umschalttasten</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n keyboard(s) drawn</source>
        <extracomment>After zem-hotkeys sheet: the file written, and how many keyboards it holds.</extracomment>
        <translation>
            <numerusform>%1: %n Tastatur gezeichnet</numerusform>
            <numerusform>%1: %n Tastaturen gezeichnet</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the key %1 names no key a list can carry; left out</source>
        <translation>Warnung: die Taste %1 benennt keine Taste, die eine Liste tragen kann; ausgelassen</translation>
    </message>
    <message>
        <source>Usage: zem-hotkeys list [--json] [FILE]
       zem-hotkeys check [--json] [--display] [FILE...]
       zem-hotkeys export [--all] [FILE]
       zem-hotkeys set KEY TARGET [--file FILE] [--force] [WRITING-OPTIONS]
       zem-hotkeys unset KEY [--file FILE] [WRITING-OPTIONS]
       zem-hotkeys disable KEY [--file FILE] [WRITING-OPTIONS]
       zem-hotkeys reset FUNCTION|KEY|--all [WRITING-OPTIONS]
       zem-hotkeys apply-set LIST.json|- [--exclusive] [--force] [WRITING-OPTIONS]
       zem-hotkeys apply [FILE]
       zem-hotkeys sheet [--layout CODES] [--modifiers SET[,SET...]] [FILE] OUT.svg|OUT.pdf
       zem-hotkeys --help | --version
WRITING-OPTIONS: --dry-run, --diff, --json
</source>
        <extracomment>The command line&apos;s usage: translate &quot;Usage:&quot; and the words in capitals (FILE, KEY...), keep the commands and options as they are.</extracomment>
        <translation>Aufruf: zem-hotkeys list [--json] [DATEI]
        zem-hotkeys check [--json] [--display] [DATEI...]
        zem-hotkeys export [--all] [DATEI]
        zem-hotkeys set KÜRZEL ZIEL [--file DATEI] [--force] [SCHREIB-OPTIONEN]
        zem-hotkeys unset KÜRZEL [--file DATEI] [SCHREIB-OPTIONEN]
        zem-hotkeys disable KÜRZEL [--file DATEI] [SCHREIB-OPTIONEN]
        zem-hotkeys reset FUNKTION|KÜRZEL|--all [SCHREIB-OPTIONEN]
        zem-hotkeys apply-set LISTE.json|- [--exclusive] [--force] [SCHREIB-OPTIONEN]
        zem-hotkeys apply [DATEI]
        zem-hotkeys sheet [--layout CODES] [--modifiers SATZ[,SATZ...]] [DATEI] AUS.svg|AUS.pdf
        zem-hotkeys --help | --version
SCHREIB-OPTIONEN: --dry-run, --diff, --json
</translation>
    </message>
</context>
<context>
    <name>ZemKeyboard</name>
    <message>
        <source>no connection to the X display</source>
        <translation>keine Verbindung zum X-Bildschirm</translation>
    </message>
    <message>
        <source>the X display has no keyboard extension (XKB)</source>
        <translation>der X-Bildschirm hat keine Tastaturerweiterung (XKB)</translation>
    </message>
    <message>
        <source>the keyboard map of the X display cannot be read</source>
        <translation>die Tastaturbelegung des X-Bildschirms kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>ZemKeymap</name>
    <message>
        <source>no keyboard layout is called %1</source>
        <translation>keine Tastaturbelegung heißt %1</translation>
    </message>
    <message>
        <source>the keyboard layouts (xkb-data) cannot be read</source>
        <translation>die Tastaturbelegungen (xkb-data) können nicht gelesen werden</translation>
    </message>
    <message>
        <source>Layout %1</source>
        <extracomment>A keyboard layout the keymap gives no name.</extracomment>
        <translation>Belegung %1</translation>
    </message>
</context>
<context>
    <name>ZemMenuDialog</name>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Entwicklung</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Bildung</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Wissenschaft</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Zubehör</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Choose an application</source>
        <translation>Anwendung wählen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>No installed applications were found. Applications appear here when their desktop entries are installed in an applications directory.</source>
        <translation>Es wurden keine installierten Anwendungen gefunden. Anwendungen erscheinen hier, wenn ihre Desktop-Einträge in einem applications-Verzeichnis installiert sind.</translation>
    </message>
</context>
<context>
    <name>commandDialog</name>
    <message>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
</context>
</TS>
