<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BindingList</name>
    <message>
        <source>a present binding needs a target</source>
        <translation>un atajo presente necesita un destino</translation>
    </message>
    <message>
        <source>a function needs a key; only a command can be without one</source>
        <translation>una función necesita una tecla; solo una orden puede estar sin ella</translation>
    </message>
    <message>
        <source>is no object of key, target and state</source>
        <translation>no es un objeto de key, target y state</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>campo desconocido «%1»</translation>
    </message>
    <message>
        <source>the key must be a string</source>
        <translation>key debe ser una cadena</translation>
    </message>
    <message>
        <source>cannot read the key &quot;%1&quot;</source>
        <translation>no se puede leer el atajo «%1»</translation>
    </message>
    <message>
        <source>the target must be a string</source>
        <translation>target debe ser una cadena</translation>
    </message>
    <message>
        <source>unknown state &quot;%1&quot;</source>
        <translation>estado desconocido «%1»</translation>
    </message>
    <message>
        <source>the state must be present, absent, reset or disabled</source>
        <translation>state debe ser present, absent, reset o disabled</translation>
    </message>
    <message>
        <source>the list is not UTF-8 text</source>
        <translation>la lista no es texto UTF-8</translation>
    </message>
    <message>
        <source>the list is no JSON: %1 at byte %2</source>
        <translation>la lista no es JSON: %1 en el byte %2</translation>
    </message>
    <message>
        <source>the list is no JSON array of bindings</source>
        <translation>la lista no es un array JSON de atajos</translation>
    </message>
    <message>
        <source>no [ShortCutKeys] section</source>
        <translation>sin sección [ShortCutKeys]</translation>
    </message>
</context>
<context>
    <name>BindingTree</name>
    <message>
        <source>error: %1</source>
        <translation>error: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Assign %1 to %2</source>
        <translation>Asignar %1 a %2</translation>
    </message>
    <message>
        <source>Reassign %1 from %2 to %3</source>
        <translation>Reasignar %1 de %2 a %3</translation>
    </message>
    <message>
        <source>Clear the key of %1</source>
        <translation>Quitar el atajo de %1</translation>
    </message>
    <message>
        <source>Add command %1</source>
        <translation>Añadir la orden %1</translation>
    </message>
    <message>
        <source>Edit command %1</source>
        <translation>Editar la orden %1</translation>
    </message>
    <message>
        <source>Clone %1</source>
        <translation>Duplicar %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>Revert %1 to the system binding</source>
        <translation>Volver al atajo del sistema para %1</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter by action, function, command or key</source>
        <translation>Filtrar por acción, función, orden o atajo</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Press a key combination to find what it does</source>
        <translation>Pulse una combinación de teclas para ver qué hace</translation>
    </message>
    <message>
        <source>Find key</source>
        <translation>Buscar atajo</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n bindings</source>
        <extracomment>Shown while a filter is active, for example &quot;3 of 186 bindings&quot;.</extracomment>
        <translation>
            <numerusform>%1 de %n atajo</numerusform>
            <numerusform>%1 de %n atajos</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows that differ from the system hotkeys file; type is:changed to see them</source>
        <extracomment>The status bar&apos;s count of rows not as the system hotkeys file gives them.</extracomment>
        <translation>Filas que difieren del archivo de atajos del sistema; escriba is:changed para verlas</translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <extracomment>The status bar&apos;s count of rows not as the system hotkeys file gives them.</extracomment>
        <translation>
            <numerusform>%n cambiada</numerusform>
            <numerusform>%n cambiadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Vaciar el filtro</translation>
    </message>
</context>
<context>
    <name>Handbook</name>
    <message>
        <source>Zem hotkeys editor Handbook</source>
        <translation>Manual del editor de atajos de Zem</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zem hotkeys editor&lt;/h2&gt;&lt;p&gt;The editor shows every function of the zem-wm window manager in its group, and below &lt;i&gt;Command Keybindings&lt;/i&gt; the command lines of your own, each with its key. &lt;b&gt;Current Key&lt;/b&gt; is the key combination that starts it; &lt;b&gt;Source&lt;/b&gt; says whether the binding comes from your own hotkeys file (&lt;i&gt;user&lt;/i&gt;) or from the system-wide one (&lt;i&gt;system&lt;/i&gt;), which gives every user&apos;s defaults.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Editor de atajos de Zem&lt;/h2&gt;&lt;p&gt;El editor muestra cada función del gestor de ventanas zem-wm en su grupo y, bajo &lt;i&gt;Atajos de órdenes&lt;/i&gt;, sus propias líneas de órdenes, cada una con su atajo. &lt;b&gt;Atajo actual&lt;/b&gt; es la combinación que la lanza; &lt;b&gt;Origen&lt;/b&gt; indica si el atajo viene de su propio archivo (&lt;i&gt;usuario&lt;/i&gt;) o del archivo del sistema (&lt;i&gt;sistema&lt;/i&gt;), que da los valores predeterminados de todos los usuarios.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Commands&lt;/h3&gt;&lt;p&gt;&lt;b&gt;New action&lt;/b&gt; adds a command line of your own: type it, choose a program file with the first button beside the field, or an installed application with the second. &lt;b&gt;Clone&lt;/b&gt; gives a function or a command a further row for another key; &lt;b&gt;Edit&lt;/b&gt; and &lt;b&gt;Delete&lt;/b&gt; change or remove a command.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Órdenes&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Nueva acción&lt;/b&gt; añade una línea de órdenes propia: escríbala, elija un archivo de programa con el primer botón junto al campo o una aplicación instalada con el segundo. &lt;b&gt;Duplicar&lt;/b&gt; da a una función o a una orden otra fila para otro atajo; &lt;b&gt;Editar&lt;/b&gt; y &lt;b&gt;Eliminar&lt;/b&gt; cambian o quitan una orden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Files&lt;/h3&gt;&lt;p&gt;Your hotkeys file is keyshortcutrc in ~/.config/zem (or $XDG_CONFIG_HOME/zem); the system one is in the zem directory of the system configuration, /etc/zem for most installations. The window size and layout are kept in ~/.config/zem/zem-admin-hotkeys.conf. The command &lt;tt&gt;zem-hotkeys&lt;/tt&gt; lists, checks and changes the same files from a shell.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Archivos&lt;/h3&gt;&lt;p&gt;Su archivo de atajos es keyshortcutrc en ~/.config/zem (o $XDG_CONFIG_HOME/zem); el del sistema está en el directorio zem de la configuración del sistema, /etc/zem en la mayoría de las instalaciones. El tamaño y la disposición de la ventana se guardan en ~/.config/zem/zem-admin-hotkeys.conf. La orden &lt;tt&gt;zem-hotkeys&lt;/tt&gt; lista, comprueba y cambia los mismos archivos desde una terminal.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;&lt;p&gt;Select a row and click &lt;b&gt;Assign Key:&lt;/b&gt;, then press the combination. A combination that another row holds is refused; &lt;b&gt;Reassign&lt;/b&gt; in that message moves it to your row and leaves the other without a key. &lt;b&gt;Clear Key&lt;/b&gt; takes the key away. A system key you clear or change is written into your file as &lt;i&gt;Disable&lt;/i&gt;, which switches the system binding of that key off. &lt;b&gt;Revert to System Binding&lt;/b&gt; in the Edit menu gives a function or a command back what the system file gives it, and a key that Reassign took goes back to the row it came from. Every edit can be undone and redone (Ctrl+Z, Ctrl+Shift+Z), wherever the focus is.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Teclas&lt;/h3&gt;&lt;p&gt;Elija una fila, pulse &lt;b&gt;Asignar atajo:&lt;/b&gt; y luego la combinación. Una combinación que tiene otra fila se rechaza; &lt;b&gt;Reasignar&lt;/b&gt; en ese mensaje la da a su fila y deja la otra sin tecla. &lt;b&gt;Quitar el atajo&lt;/b&gt; quita la tecla. Una tecla del sistema que usted borra o cambia se escribe en su archivo como &lt;i&gt;Disable&lt;/i&gt;, lo que desactiva la asignación del sistema de esa tecla. &lt;b&gt;Volver al atajo del sistema&lt;/b&gt; en el menú Editar devuelve a una función o a una orden lo que le da el archivo del sistema, y una tecla que Reasignar tomó vuelve a su fila. Cada cambio se puede deshacer y rehacer (Control+Z, Control+Mayúsculas+Z), esté donde esté el foco.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Save and Apply&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Save&lt;/b&gt; (Ctrl+S) writes your hotkeys file; only the lines of the keys you edited change, and a file that cannot be written whole is left untouched. &lt;b&gt;Apply&lt;/b&gt; (Ctrl+Return) saves and tells the running window manager to read the file again; a file saved but not yet applied can still be applied. When another program changes the file and you have no unsaved edits, it is read again at once and the status bar says so; with unsaved edits, you are asked before it is overwritten. &lt;b&gt;Restore&lt;/b&gt; replaces your file with the system one and keeps the old one beside it as keyshortcutrc~.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Guardar y aplicar&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Guardar&lt;/b&gt; (Control+S) escribe su archivo de atajos; solo cambian las líneas de las teclas que usted editó, y un archivo que no puede escribirse entero queda intacto. &lt;b&gt;Aplicar&lt;/b&gt; (Control+Retorno) guarda y pide al gestor de ventanas en ejecución que vuelva a leer el archivo; un archivo guardado pero aún no aplicado se puede seguir aplicando. Si otro programa cambia el archivo y usted no tiene cambios sin guardar, se vuelve a leer enseguida y la barra de estado lo indica; con cambios sin guardar, se le pregunta antes de sobrescribirlo. &lt;b&gt;Restaurar&lt;/b&gt; sustituye su archivo por el del sistema y guarda el anterior al lado como keyshortcutrc~.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The keyboard&lt;/h3&gt;&lt;p&gt;&lt;b&gt;View, Keyboard&lt;/b&gt; shows a keyboard drawn for your own layout. Tick Ctrl, Alt, Shift or Super to see what each key does with them held: free (plain), bound by your file (blue, &amp;#9679;), bound by the system file (green and dotted, &amp;#9675;), switched off (grey and hatched, &amp;#10005;) or held by another program on the display (orange and crossed, !). Keys whose rows the filter hides are faint. Point at a key to see its binding; click a bound key to select its row, or select a row and click a free key to give it that combination (a key another program holds is given after a warning). The arrow keys move over the keyboard, and Enter or Space clicks.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;El teclado&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Ver, Teclado&lt;/b&gt; muestra un teclado dibujado para su propia distribución. Marque Control, Alt, Mayúsculas o Super para ver qué hace cada tecla con ellas pulsadas: libre (lisa), asignada por su archivo (azul, &amp;#9679;), asignada por el archivo del sistema (verde y punteada, &amp;#9675;), desactivada (gris y rayada, &amp;#10005;) u ocupada por otro programa de la pantalla (naranja y cruzada, !). Las teclas cuyas filas oculta el filtro se ven tenues. Señale una tecla para ver su atajo; pulse una tecla asignada para elegir su fila, o elija una fila y pulse una tecla libre para darle esa combinación (una tecla que ocupa otro programa, tras un aviso). Las flechas recorren el teclado, e Intro o Espacio pulsa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Problems&lt;/h3&gt;&lt;p&gt;A warning sign on a row says what &lt;tt&gt;zem-hotkeys check&lt;/tt&gt; finds about it: a program that is not installed, a key that cannot be read, a single character that would be taken from typing. Point at the sign to read it. The status bar counts the problems, and its tool tip lists those that no row shows (a line of a key that does not count, an entry of an unknown function). Type &lt;tt&gt;is:problem&lt;/tt&gt; into the filter field to see only the rows with problems. &lt;b&gt;Find key&lt;/b&gt; also tells when another program on the display holds a combination.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Problemas&lt;/h3&gt;&lt;p&gt;Una señal de aviso en una fila dice lo que &lt;tt&gt;zem-hotkeys check&lt;/tt&gt; encuentra en ella: un programa que no está instalado, una tecla que no se puede leer, un carácter solo que se quitaría a la escritura. Señale la señal para leerla. La barra de estado cuenta los problemas, y su ayuda emergente lista los que ninguna fila muestra (una línea de una tecla que no cuenta, una entrada de una función desconocida). Escriba &lt;tt&gt;is:problem&lt;/tt&gt; en el campo de filtro para ver solo las filas con problemas. &lt;b&gt;Buscar atajo&lt;/b&gt; también dice cuándo otro programa de la pantalla ocupa una combinación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Finding&lt;/h3&gt;&lt;p&gt;Type into the field above the tree (Ctrl+F) to see only the rows whose action, function, command or key holds the text; a key may be typed as Ctrl+Alt+T or Ctrl|Alt|t. &lt;b&gt;Find key&lt;/b&gt; records a combination and shows who holds it, or says that it is free. Down goes from the field to the rows shown and Tab on to the panel below them; the Menu key or Shift+F10 opens a row&apos;s menu.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Buscar&lt;/h3&gt;&lt;p&gt;Escriba en el campo sobre la lista (Control+F) para ver solo las filas cuya acción, función, orden o atajo contiene el texto; un atajo puede escribirse como Control+Alt+T o Ctrl|Alt|t. &lt;b&gt;Buscar atajo&lt;/b&gt; graba una combinación y muestra quién la tiene, o indica que está libre. Flecha abajo lleva del campo a las filas mostradas y Tab al panel de debajo; la tecla Menú o Mayús+F10 abre el menú de una fila.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Recording a key&lt;/h3&gt;&lt;p&gt;A recording takes one combination, as the hotkeys file holds one a key; what you press after it is the window&apos;s again (Ctrl+S saves). Esc, an arrow, Home, End, Page Up, Page Down and Insert, pressed without Ctrl, Alt or Super, would be taken from every program on the display, so the editor asks before it gives one, and Cancel is the answer Enter gives: Esc, then Esc or Enter, leaves a recording with nothing changed. It also asks before it gives a combination another program on the display holds. The keys of the keypad are keys of their own: the keypad&apos;s = is not the other =.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Grabar un atajo&lt;/h3&gt;&lt;p&gt;Una grabación toma una sola combinación, como el archivo de atajos guarda una por atajo; lo que pulse después vuelve a ser de la ventana (Control+S guarda). Esc, una flecha, Inicio, Fin, Re Pág, Av Pág e Insertar, sin Control, Alt ni Super, se quitarían a todos los programas de la pantalla, así que el editor pregunta antes de asignar una, e Intro responde Cancelar: Esc y luego Esc o Intro terminan una grabación sin cambiar nada. También pregunta antes de asignar una combinación que otro programa de la pantalla tiene ocupada. Las teclas del teclado numérico son teclas propias: el = del teclado numérico no es el otro =.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Several layouts&lt;/h3&gt;&lt;p&gt;Where you type in more than one layout (English and Russian, say), the keyboard shows the one you type in now and follows each switch; the list above it shows another until you next switch. The window manager knows a key by what it types in any of your layouts, so Ctrl+Alt+T is bound on the key that types T in English and Е in Russian. A binding that no key of your keyboard types, in any layout, is a problem of its row. The selected row&apos;s key is framed, and so is the key &lt;b&gt;Find key&lt;/b&gt; found, which says where that key is, what it types in each layout and which line of which file binds it. &lt;b&gt;Refresh&lt;/b&gt; asks the display again which keys other programs hold.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Varias distribuciones&lt;/h3&gt;&lt;p&gt;Si escribe en más de una distribución (inglés y ruso, por ejemplo), el teclado muestra aquella en la que escribe ahora y sigue cada cambio; la lista de arriba muestra otra hasta el siguiente cambio. El gestor de ventanas reconoce una tecla por lo que escribe en cualquiera de sus distribuciones, así que Control+Alt+T está asignada a la tecla que escribe T en inglés y Е en ruso. Un atajo que ninguna tecla de su teclado escribe, en ninguna distribución, es un problema de su fila. La tecla de la fila seleccionada aparece enmarcada, igual que la que encontró &lt;b&gt;Buscar atajo&lt;/b&gt;, que dice dónde está la tecla, qué escribe en cada distribución y qué línea de qué archivo la asigna. &lt;b&gt;Actualizar&lt;/b&gt; vuelve a preguntar a la pantalla qué teclas ocupan otros programas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;A sheet to print&lt;/h3&gt;&lt;p&gt;&lt;b&gt;File, Export Keyboard Sheet&lt;/b&gt; draws a keyboard for each set of modifiers that has bindings (or those you choose), each bound key labelled with what it does, and writes them as PDF (one set a page, A4 landscape) or SVG. &lt;tt&gt;zem-hotkeys sheet&lt;/tt&gt; writes the same from a shell, also without a display.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Una hoja para imprimir&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Archivo, Exportar hoja del teclado&lt;/b&gt; dibuja un teclado para cada conjunto de modificadores con atajos (o los que usted elija), cada tecla asignada rotulada con lo que hace, y los escribe como PDF (un conjunto por página, A4 apaisado) o SVG. &lt;tt&gt;zem-hotkeys sheet&lt;/tt&gt; escribe lo mismo desde una consola, también sin pantalla.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Your own changes, and moving them&lt;/h3&gt;&lt;p&gt;Type &lt;tt&gt;is:changed&lt;/tt&gt; into the filter field to see the rows that differ from the system hotkeys file (the status bar counts them), or &lt;tt&gt;is:user&lt;/tt&gt; for those your own file binds. &lt;b&gt;Review Changes&lt;/b&gt; shows what Save would write, key by key and, behind &lt;b&gt;Show the changes to the file&lt;/b&gt;, line by line; the question whether to save offers it too. &lt;b&gt;Export Bindings&lt;/b&gt; writes your changes (or every binding) as a list, and &lt;b&gt;Import Bindings&lt;/b&gt; reads such a list or another hotkeys file: before anything changes, each line says what it would do (new, already so, replaces a binding it names, conflicts with another line of the list, refused and why), and only the lines checked are imported, as one step that Undo takes back. &lt;tt&gt;zem-hotkeys export&lt;/tt&gt; and &lt;tt&gt;zem-hotkeys apply-set --exclusive&lt;/tt&gt; do the same from a shell.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Revert All to System&lt;/b&gt; (Edit menu) takes every binding out of your own file as one step you can undo; its comments and other sections stay, and nothing is written until you save. &lt;b&gt;Restore&lt;/b&gt; (File menu) is another thing: it replaces the whole file with a copy of the system one at once, keeping the old file as keyshortcutrc~. &lt;b&gt;Revert to System Binding&lt;/b&gt; does it for the selected row alone.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Sus propios cambios, y cómo llevarlos&lt;/h3&gt;&lt;p&gt;Escriba &lt;tt&gt;is:changed&lt;/tt&gt; en el campo de filtro para ver las filas que difieren del archivo de atajos del sistema (la barra de estado las cuenta), o &lt;tt&gt;is:user&lt;/tt&gt; para las que define su propio archivo. &lt;b&gt;Revisar cambios&lt;/b&gt; muestra lo que Guardar escribiría, tecla por tecla y, tras &lt;b&gt;Mostrar los cambios en el archivo&lt;/b&gt;, línea por línea; la pregunta de si guardar también lo ofrece. &lt;b&gt;Exportar atajos&lt;/b&gt; escribe sus cambios (o todos los atajos) como una lista, e &lt;b&gt;Importar atajos&lt;/b&gt; lee una lista así u otro archivo de atajos: antes de que nada cambie, cada línea dice lo que haría (nuevo, ya es así, sustituye un atajo que nombra, en conflicto con otra línea de la lista, rechazado y por qué), y solo se importan las líneas marcadas, en un paso que Deshacer revierte. &lt;tt&gt;zem-hotkeys export&lt;/tt&gt; y &lt;tt&gt;zem-hotkeys apply-set --exclusive&lt;/tt&gt; hacen lo mismo desde una shell.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Restablecer todo al sistema&lt;/b&gt; (menú Editar) quita todos los atajos de su propio archivo en un paso que se puede deshacer; sus comentarios y otras secciones se quedan, y nada se escribe hasta que guarde. &lt;b&gt;Restaurar&lt;/b&gt; (menú Archivo) es otra cosa: sustituye de inmediato todo el archivo por una copia del del sistema, guardando el anterior como keyshortcutrc~. &lt;b&gt;Volver al atajo del sistema&lt;/b&gt; lo hace solo para la fila elegida.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Meta and Super&lt;/h3&gt;&lt;p&gt;The tree and the menus call the Super (logo) key &lt;i&gt;Meta&lt;/i&gt;, as Qt names it; the command line, lists and the hotkeys file call it &lt;i&gt;Super&lt;/i&gt;. They are one key: Meta+L in the tree is Super+L in a list or a playbook, and the keyboard map&apos;s toggle says &lt;b&gt;Super (Meta)&lt;/b&gt;. Keys may be typed as the tree shows them in any language the editor speaks, Strg+Alt+Entf as well as Ctrl+Alt+Del.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Meta y Super&lt;/h3&gt;&lt;p&gt;La lista y los menús llaman a la tecla Super (logotipo) &lt;i&gt;Meta&lt;/i&gt;, como la nombra Qt; la línea de órdenes, las listas y el archivo de atajos la llaman &lt;i&gt;Super&lt;/i&gt;. Es una sola tecla: Meta+L en la lista es Super+L en una lista o un playbook, y la casilla del teclado dice &lt;b&gt;Super (Meta)&lt;/b&gt;. Las teclas pueden escribirse como las muestra la lista en cualquier idioma del editor, Control+Alt+Suprimir igual que Ctrl+Alt+Del.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HotkeysCheck</name>
    <message>
        <source>no [ShortCutKeys] section</source>
        <translation>sin sección [ShortCutKeys]</translation>
    </message>
    <message>
        <source>the key %1 cannot be read</source>
        <translation>el atajo %1 no se puede leer</translation>
    </message>
    <message>
        <source>the key %1 does not count: line %2 binds the same key</source>
        <translation>la tecla %1 no cuenta: la línea %2 asigna la misma tecla</translation>
    </message>
    <message>
        <source>%1 is no function of the window manager</source>
        <translation>%1 no es una función del gestor de ventanas</translation>
    </message>
    <message>
        <source>the program of &quot;%1&quot; is not installed</source>
        <translation>el programa de «%1» no está instalado</translation>
    </message>
    <message>
        <source>the key %1 alone takes a character from typing</source>
        <translation>el atajo %1 solo quita un carácter al escribir</translation>
    </message>
    <message>
        <source>the key %1 is held by another program on this display</source>
        <translation>la tecla %1 está ocupada por otro programa en esta pantalla</translation>
    </message>
    <message>
        <source>%1; did you mean %2?</source>
        <extracomment>%1 says what is wrong, %2 is the function&apos;s name as the window manager spells it.</extracomment>
        <translation>%1; ¿quería decir %2?</translation>
    </message>
    <message>
        <source>%1 is no function of the window manager, and no program of that name is installed; did you mean %2?</source>
        <translation>%1 no es una función del gestor de ventanas ni hay instalado un programa con ese nombre; ¿quería decir %2?</translation>
    </message>
    <message>
        <source>%1 alone would be taken from every program on this display</source>
        <extracomment>%1 is a key such as Esc or Left, pressed without Ctrl, Alt or Super.</extracomment>
        <translation>%1 sola se quitaría a todos los programas de esta pantalla</translation>
    </message>
    <message>
        <source>no key of this keyboard types %1</source>
        <translation>ninguna tecla de este teclado escribe %1</translation>
    </message>
</context>
<context>
    <name>HotkeysFile</name>
    <message>
        <source>No file name</source>
        <translation>Sin nombre de archivo</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The file is larger than 16 MiB</source>
        <translation>El archivo ocupa más de 16 MiB</translation>
    </message>
    <message>
        <source>The file holds NUL bytes</source>
        <translation>El archivo contiene bytes NUL</translation>
    </message>
    <message>
        <source>The command is empty</source>
        <translation>La orden está vacía</translation>
    </message>
    <message>
        <source>The command holds the control character %1, which a hotkeys file cannot hold</source>
        <translation>La orden contiene el carácter de control %1, que un archivo de atajos no puede contener</translation>
    </message>
    <message>
        <source>The file name holds control characters</source>
        <translation>El nombre de archivo contiene caracteres de control</translation>
    </message>
    <message>
        <source>The file name cannot be written in the locale&apos;s encoding</source>
        <translation>El nombre de archivo no se puede escribir en la codificación de la configuración regional</translation>
    </message>
    <message>
        <source>The file name is too long to be handed to the window manager</source>
        <translation>El nombre de archivo es demasiado largo para pasarlo al gestor de ventanas</translation>
    </message>
</context>
<context>
    <name>HotkeysModel</name>
    <message>
        <source>No [ShortCutKeys] section</source>
        <translation>Sin sección [ShortCutKeys]</translation>
    </message>
</context>
<context>
    <name>HotkeysWriter</name>
    <message>
        <source>The action &quot;%1&quot; cannot be written to a hotkeys file</source>
        <translation>La acción «%1» no se puede escribir en un archivo de atajos</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; cannot be written to a hotkeys file</source>
        <translation>El atajo «%1» no se puede escribir en un archivo de atajos</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>(no key)</source>
        <translation>(sin tecla)</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>new, frees it from “%1”</source>
        <translation>nuevo, la libera de «%1»</translation>
    </message>
    <message>
        <source>same, already so</source>
        <translation>igual, ya es así</translation>
    </message>
    <message>
        <source>replaces “%1”</source>
        <translation>sustituye «%1»</translation>
    </message>
    <message>
        <source>conflict: the list also gives this key to “%1”</source>
        <translation>conflicto: la lista también da esta tecla a «%1»</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>rechazado: %1</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>as the system file gives it</source>
        <translation>como la da el archivo del sistema</translation>
    </message>
    <message>
        <source>Import Bindings</source>
        <translation>Importar atajos</translation>
    </message>
    <message>
        <source>Bindings to import</source>
        <translation>Atajos para importar</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>New: %1 · Same: %2 · Replaces: %3 · Conflicts: %4 · Refused: %5 — %6 checked</source>
        <extracomment>The counts of an import&apos;s outcomes; %6 how many lines are checked.</extracomment>
        <translation>Nuevos: %1 · Iguales: %2 · Sustituyen: %3 · Conflictos: %4 · Rechazados: %5 — %6 marcados</translation>
    </message>
</context>
<context>
    <name>KKeySequenceButton</name>
    <message>
        <source>Unsupported Key</source>
        <translation>Tecla no admitida</translation>
    </message>
    <message>
        <source>The key you just pressed is not supported by Qt.</source>
        <translation>La tecla que acaba de pulsar no es compatible con Qt.</translation>
    </message>
    <message>
        <source>Clear the key</source>
        <translation>Borrar la tecla</translation>
    </message>
</context>
<context>
    <name>KKeySequenceWidgetPrivate</name>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Recording: press the new combination</source>
        <translation>Grabando: pulse la nueva combinación</translation>
    </message>
</context>
<context>
    <name>KeyboardMapModel</name>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>bound by your file</source>
        <translation>asignada por su archivo</translation>
    </message>
    <message>
        <source>bound by the system file</source>
        <translation>asignada por el archivo del sistema</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation>ocupada por otro programa</translation>
    </message>
    <message>
        <source>no shortcut alone</source>
        <translation>sola no es un atajo</translation>
    </message>
    <message>
        <source>the key %1</source>
        <translation>la tecla %1</translation>
    </message>
    <message>
        <source>the key right of %1</source>
        <translation>la tecla a la derecha de %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>One layout in &quot;types t in English (US), е in Russian&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>types %1</source>
        <extracomment>What a key types in each layout: &quot;types t in English (US), е in Russian&quot;.</extracomment>
        <translation>escribe %1</translation>
    </message>
    <message>
        <source>bound by the system file, line %1</source>
        <translation>asignada por el archivo del sistema, línea %1</translation>
    </message>
    <message>
        <source>bound by your file, line %1</source>
        <translation>asignada por su archivo, línea %1</translation>
    </message>
    <message>
        <source>held by another program on this display</source>
        <translation>ocupada por otro programa en esta pantalla</translation>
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
        <translation>Insert</translation>
    </message>
    <message>
        <source>Prt</source>
        <extracomment>A key cap of the keyboard map, where room is short: Print Screen.</extracomment>
        <translation>ImpPt</translation>
    </message>
    <message>
        <source>Scr</source>
        <extracomment>A key cap of the keyboard map, where room is short: Scroll Lock.</extracomment>
        <translation>Despl</translation>
    </message>
    <message>
        <source>Brk</source>
        <extracomment>A key cap of the keyboard map, where room is short: Pause (Break).</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Ctl</source>
        <extracomment>A key cap of the keyboard map, where room is short: Control.</extracomment>
        <translation>Ctrl</translation>
    </message>
</context>
<context>
    <name>KeyboardMapPart</name>
    <message>
        <source>Keyboard</source>
        <extracomment>The title of the dock with the drawn keyboard.</extracomment>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Layout</source>
        <extracomment>Spoken by screen readers for the choice of keyboard layout above the map.</extracomment>
        <translation>Distribución</translation>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>Asks the display again which keys other programs hold.</extracomment>
        <translation>Actualizar</translation>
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
        <translation>Teclado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (a problem: see its row)</source>
        <extracomment>A key on the keyboard map whose binding&apos;s row shows a problem.</extracomment>
        <translation>%1 (un problema: vea su fila)</translation>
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
        <translation>Sin modificador</translation>
    </message>
    <message>
        <source>Shortcuts of %1 — %2</source>
        <extracomment>The title of a printed keyboard sheet: the file, then its keyboard layouts.</extracomment>
        <translation>Atajos de %1 — %2</translation>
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
        <translation>no se pudo dibujar el PDF</translation>
    </message>
    <message>
        <source>no modifier set has bindings to draw</source>
        <translation>ningún conjunto de modificadores tiene atajos que dibujar</translation>
    </message>
    <message>
        <source>the sheet is written as .svg or .pdf, by the file&apos;s name</source>
        <translation>la hoja se escribe como .svg o .pdf, según el nombre del archivo</translation>
    </message>
</context>
<context>
    <name>KeysConfForm</name>
    <message>
        <source>Window decoration (on/off)</source>
        <translation>Decoración de ventanas (sí/no)</translation>
    </message>
    <message>
        <source>toggle switch of a border</source>
        <translation>activar/desactivar el borde</translation>
    </message>
    <message>
        <source>toggle switch of a border edge</source>
        <translation>activar/desactivar el filo del borde</translation>
    </message>
    <message>
        <source>toggle switch of a minimize button</source>
        <translation>activar/desactivar el botón de minimizar</translation>
    </message>
    <message>
        <source>toggle switch of a restore button</source>
        <translation>activar/desactivar el botón de restaurar</translation>
    </message>
    <message>
        <source>toggle switch of a close button</source>
        <translation>activar/desactivar el botón de cerrar</translation>
    </message>
    <message>
        <source>toggle switch of a control button</source>
        <translation>activar/desactivar el botón de control</translation>
    </message>
    <message>
        <source>toggle switch of a taskbar button</source>
        <translation>activar/desactivar el botón de la barra de tareas</translation>
    </message>
    <message>
        <source>toggle switch of a title bar</source>
        <translation>activar/desactivar la barra de título</translation>
    </message>
    <message>
        <source>toggle switch of all decorations</source>
        <translation>activar/desactivar todas las decoraciones</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <translation>Barra de tareas</translation>
    </message>
    <message>
        <source>move the taskbar to bottom</source>
        <translation>mover la barra de tareas abajo</translation>
    </message>
    <message>
        <source>move the taskbar to top</source>
        <translation>mover la barra de tareas arriba</translation>
    </message>
    <message>
        <source>move the taskbar to left</source>
        <translation>mover la barra de tareas a la izquierda</translation>
    </message>
    <message>
        <source>move the taskbar to right</source>
        <translation>mover la barra de tareas a la derecha</translation>
    </message>
    <message>
        <source>toggle switch of TaskbarAutoHide</source>
        <translation>activar/desactivar la ocultación automática de la barra de tareas</translation>
    </message>
    <message>
        <source>enable TaskbarAutoHide</source>
        <translation>activar la ocultación automática de la barra de tareas</translation>
    </message>
    <message>
        <source>disable TaskbarAutoHide</source>
        <translation>desactivar la ocultación automática de la barra de tareas</translation>
    </message>
    <message>
        <source>toggle switch of the taskbar show/hide</source>
        <translation>mostrar/ocultar la barra de tareas</translation>
    </message>
    <message>
        <source>show the taskbar</source>
        <translation>mostrar la barra de tareas</translation>
    </message>
    <message>
        <source>hide the taskbar</source>
        <translation>ocultar la barra de tareas</translation>
    </message>
    <message>
        <source>appear the taskbar when TaskbarAutoHide</source>
        <translation>hacer aparecer la barra de tareas oculta automáticamente</translation>
    </message>
    <message>
        <source>disappear the taskbar when TaskbarAutoHide</source>
        <translation>hacer desaparecer la barra de tareas oculta automáticamente</translation>
    </message>
    <message>
        <source>toggle switch of the taskbar top/botton</source>
        <translation>barra de tareas encima/debajo de todo</translation>
    </message>
    <message>
        <source>taskbar on top of all</source>
        <translation>barra de tareas encima de todo</translation>
    </message>
    <message>
        <source>taskbar on bottom of all</source>
        <translation>barra de tareas debajo de todo</translation>
    </message>
    <message>
        <source>Desktop Icon</source>
        <translation>Iconos del escritorio</translation>
    </message>
    <message>
        <source>line up icons</source>
        <translation>alinear los iconos</translation>
    </message>
    <message>
        <source>order icons</source>
        <translation>ordenar los iconos</translation>
    </message>
    <message>
        <source>select all icons</source>
        <translation>seleccionar todos los iconos</translation>
    </message>
    <message>
        <source>find icons</source>
        <translation>buscar iconos</translation>
    </message>
    <message>
        <source>execute the icon</source>
        <translation>ejecutar el icono</translation>
    </message>
    <message>
        <source>execute the icon with</source>
        <translation>ejecutar el icono con</translation>
    </message>
    <message>
        <source>send the icon by email</source>
        <translation>enviar el icono por correo</translation>
    </message>
    <message>
        <source>delete the icon</source>
        <translation>eliminar el icono</translation>
    </message>
    <message>
        <source>show icon properties</source>
        <translation>mostrar las propiedades del icono</translation>
    </message>
    <message>
        <source>create an icon</source>
        <translation>crear un icono</translation>
    </message>
    <message>
        <source>create a text file</source>
        <translation>crear un archivo de texto</translation>
    </message>
    <message>
        <source>create a session script file</source>
        <translation>crear un script de sesión</translation>
    </message>
    <message>
        <source>cretae a folder</source>
        <translation>crear una carpeta</translation>
    </message>
    <message>
        <source>send icon to home folder</source>
        <translation>enviar el icono a la carpeta personal</translation>
    </message>
    <message>
        <source>send icon to My documents folder</source>
        <translation>enviar el icono a la carpeta Mis documentos</translation>
    </message>
    <message>
        <source>send icon trash can</source>
        <translation>enviar el icono a la papelera</translation>
    </message>
    <message>
        <source>send icon start menu</source>
        <translation>enviar el icono al menú de inicio</translation>
    </message>
    <message>
        <source>send icon to toolbar</source>
        <translation>enviar el icono a la barra de herramientas</translation>
    </message>
    <message>
        <source>send icon to folder</source>
        <translation>enviar el icono a una carpeta</translation>
    </message>
    <message>
        <source>cut icon(s)</source>
        <translation>cortar iconos</translation>
    </message>
    <message>
        <source>copy icon(s)</source>
        <translation>copiar iconos</translation>
    </message>
    <message>
        <source>paste icon(s)</source>
        <translation>pegar iconos</translation>
    </message>
    <message>
        <source>navigate up</source>
        <translation>ir hacia arriba</translation>
    </message>
    <message>
        <source>navigate down</source>
        <translation>ir hacia abajo</translation>
    </message>
    <message>
        <source>navigate left</source>
        <translation>ir a la izquierda</translation>
    </message>
    <message>
        <source>navigate right</source>
        <translation>ir a la derecha</translation>
    </message>
    <message>
        <source>rename icon</source>
        <translation>cambiar el nombre del icono</translation>
    </message>
    <message>
        <source>undo last operation on desktop</source>
        <translation>deshacer la última operación en el escritorio</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>switch to base keyboard</source>
        <translation>cambiar a la distribución básica</translation>
    </message>
    <message>
        <source>switch to alt keyboard</source>
        <translation>cambiar a la distribución alternativa</translation>
    </message>
    <message>
        <source>switch keyboard</source>
        <translation>cambiar la distribución del teclado</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Paginador</translation>
    </message>
    <message>
        <source>toggle switch of the pager show/hide</source>
        <translation>mostrar/ocultar el paginador</translation>
    </message>
    <message>
        <source>show the pager</source>
        <translation>mostrar el paginador</translation>
    </message>
    <message>
        <source>hide the pager</source>
        <translation>ocultar el paginador</translation>
    </message>
    <message>
        <source>toggle switch of the pager top/botton</source>
        <translation>paginador encima/debajo de todo</translation>
    </message>
    <message>
        <source>pager on top of all</source>
        <translation>paginador encima de todo</translation>
    </message>
    <message>
        <source>pager on botton of all</source>
        <translation>paginador debajo de todo</translation>
    </message>
    <message>
        <source>add row to the pager</source>
        <translation>añadir una fila al paginador</translation>
    </message>
    <message>
        <source>remove row from the pager</source>
        <translation>quitar una fila del paginador</translation>
    </message>
    <message>
        <source>add column to the pager</source>
        <translation>añadir una columna al paginador</translation>
    </message>
    <message>
        <source>remove column from the pager</source>
        <translation>quitar una columna del paginador</translation>
    </message>
    <message>
        <source>update the pager</source>
        <translation>actualizar el paginador</translation>
    </message>
    <message>
        <source>maximize the pager (fullscreen)</source>
        <translation>maximizar el paginador (pantalla completa)</translation>
    </message>
    <message>
        <source>restore the pager (small window)</source>
        <translation>restaurar el paginador (ventana pequeña)</translation>
    </message>
    <message>
        <source>toggle pager fullscreen mode</source>
        <translation>alternar el paginador a pantalla completa</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Cambio de página</translation>
    </message>
    <message>
        <source>switch to the left page</source>
        <translation>cambiar a la página de la izquierda</translation>
    </message>
    <message>
        <source>switch to the right page</source>
        <translation>cambiar a la página de la derecha</translation>
    </message>
    <message>
        <source>switch to the up page</source>
        <translation>cambiar a la página de arriba</translation>
    </message>
    <message>
        <source>switch to the down page</source>
        <translation>cambiar a la página de abajo</translation>
    </message>
    <message>
        <source>Search panel</source>
        <translation>Panel de búsqueda</translation>
    </message>
    <message>
        <source>toggle search panel</source>
        <translation>mostrar/ocultar el panel de búsqueda</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>pop up the start menu</source>
        <translation>abrir el menú de inicio</translation>
    </message>
    <message>
        <source>pop up the desktop menu</source>
        <translation>abrir el menú del escritorio</translation>
    </message>
    <message>
        <source>pop up a window ctrl menu</source>
        <translation>abrir el menú de la ventana</translation>
    </message>
    <message>
        <source>pop down a menu</source>
        <translation>cerrar un menú</translation>
    </message>
    <message>
        <source>pop down all menus</source>
        <translation>cerrar todos los menús</translation>
    </message>
    <message>
        <source>Rearrangement</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>overlap all windows</source>
        <translation>superponer todas las ventanas</translation>
    </message>
    <message>
        <source>overlap windows within the screen</source>
        <translation>superponer las ventanas de la pantalla</translation>
    </message>
    <message>
        <source>horizontally tile all windows</source>
        <translation>mosaico horizontal de todas las ventanas</translation>
    </message>
    <message>
        <source>horizontally tile windows within the screen</source>
        <translation>mosaico horizontal de las ventanas de la pantalla</translation>
    </message>
    <message>
        <source>vertically tile all windows</source>
        <translation>mosaico vertical de todas las ventanas</translation>
    </message>
    <message>
        <source>vertically tile windows within the screen</source>
        <translation>mosaico vertical de las ventanas de la pantalla</translation>
    </message>
    <message>
        <source>tile all windows in matrix</source>
        <translation>disponer todas las ventanas en cuadrícula</translation>
    </message>
    <message>
        <source>tile windows in matrix within the screen</source>
        <translation>disponer las ventanas de la pantalla en cuadrícula</translation>
    </message>
    <message>
        <source>minimize all windows</source>
        <translation>minimizar todas las ventanas</translation>
    </message>
    <message>
        <source>minimize windows within the screen</source>
        <translation>minimizar las ventanas de la pantalla</translation>
    </message>
    <message>
        <source>minimize/restore all windows</source>
        <translation>minimizar/restaurar todas las ventanas</translation>
    </message>
    <message>
        <source>minimize/restore windows within the screen</source>
        <translation>minimizar/restaurar las ventanas de la pantalla</translation>
    </message>
    <message>
        <source>restore all windows</source>
        <translation>restaurar todas las ventanas</translation>
    </message>
    <message>
        <source>restore windows within the screen</source>
        <translation>restaurar las ventanas de la pantalla</translation>
    </message>
    <message>
        <source>close all windows</source>
        <translation>cerrar todas las ventanas</translation>
    </message>
    <message>
        <source>close windows within the screen</source>
        <translation>cerrar las ventanas de la pantalla</translation>
    </message>
    <message>
        <source>Window placement</source>
        <translation>Colocación de ventanas</translation>
    </message>
    <message>
        <source>move a window</source>
        <translation>mover una ventana</translation>
    </message>
    <message>
        <source>move a window to the next screen</source>
        <translation>mover una ventana a la pantalla siguiente</translation>
    </message>
    <message>
        <source>move a window to the previous screen</source>
        <translation>mover una ventana a la pantalla anterior</translation>
    </message>
    <message>
        <source>resize a window</source>
        <translation>cambiar el tamaño de una ventana</translation>
    </message>
    <message>
        <source>minimize a window</source>
        <translation>minimizar una ventana</translation>
    </message>
    <message>
        <source>restore a window size</source>
        <translation>restaurar el tamaño de una ventana</translation>
    </message>
    <message>
        <source>maximize a window</source>
        <translation>maximizar una ventana</translation>
    </message>
    <message>
        <source>maximize/restore a window</source>
        <translation>maximizar/restaurar una ventana</translation>
    </message>
    <message>
        <source>fullscreen/restore a window</source>
        <translation>ventana a pantalla completa/restaurar</translation>
    </message>
    <message>
        <source>swallow to tray</source>
        <translation>recoger en la bandeja del sistema</translation>
    </message>
    <message>
        <source>move taskbar btn left(up)</source>
        <translation>mover el botón de la barra de tareas a la izquierda (arriba)</translation>
    </message>
    <message>
        <source>move taskbar btn right(down)</source>
        <translation>mover el botón de la barra de tareas a la derecha (abajo)</translation>
    </message>
    <message>
        <source>expand a window to all directions</source>
        <translation>extender una ventana en todas las direcciones</translation>
    </message>
    <message>
        <source>expand a window to a left direction</source>
        <translation>extender una ventana hacia la izquierda</translation>
    </message>
    <message>
        <source>expand a window to a right direction</source>
        <translation>extender una ventana hacia la derecha</translation>
    </message>
    <message>
        <source>expand a window to an up direction</source>
        <translation>extender una ventana hacia arriba</translation>
    </message>
    <message>
        <source>expand a window to a down direction</source>
        <translation>extender una ventana hacia abajo</translation>
    </message>
    <message>
        <source>snap a window to a right edge</source>
        <translation>ajustar una ventana al borde derecho</translation>
    </message>
    <message>
        <source>snap a window to a left edge</source>
        <translation>ajustar una ventana al borde izquierdo</translation>
    </message>
    <message>
        <source>snap a window to a bottom right corner</source>
        <translation>ajustar una ventana a la esquina inferior derecha</translation>
    </message>
    <message>
        <source>snap a window to a botton left corner</source>
        <translation>ajustar una ventana a la esquina inferior izquierda</translation>
    </message>
    <message>
        <source>snap a window to a top right corner</source>
        <translation>ajustar una ventana a la esquina superior derecha</translation>
    </message>
    <message>
        <source>snap a window to a top left corner</source>
        <translation>ajustar una ventana a la esquina superior izquierda</translation>
    </message>
    <message>
        <source>snap a window to a top edge</source>
        <translation>ajustar una ventana al borde superior</translation>
    </message>
    <message>
        <source>snap a window to a bottom edge</source>
        <translation>ajustar una ventana al borde inferior</translation>
    </message>
    <message>
        <source>raise a window</source>
        <translation>traer una ventana al frente</translation>
    </message>
    <message>
        <source>lower a window</source>
        <translation>enviar una ventana al fondo</translation>
    </message>
    <message>
        <source>close a window (recommend)</source>
        <translation>cerrar una ventana (recomendado)</translation>
    </message>
    <message>
        <source>close all similar window</source>
        <translation>cerrar todas las ventanas similares</translation>
    </message>
    <message>
        <source>close a window forcely</source>
        <translation>cerrar una ventana a la fuerza</translation>
    </message>
    <message>
        <source>toggle switch of an ONTOP attribute</source>
        <translation>activar/desactivar el atributo «siempre encima»</translation>
    </message>
    <message>
        <source>toggle switch of an ONBOTTOM attribute</source>
        <translation>activar/desactivar el atributo «siempre debajo»</translation>
    </message>
    <message>
        <source>toggle switch of a STICKY attribute</source>
        <translation>activar/desactivar el atributo «en todos los escritorios»</translation>
    </message>
    <message>
        <source>toggle switch of a focus attribute</source>
        <translation>activar/desactivar el atributo de foco</translation>
    </message>
    <message>
        <source>Window focus</source>
        <translation>Foco de ventanas</translation>
    </message>
    <message>
        <source>switch an active window</source>
        <translation>cambiar la ventana activa</translation>
    </message>
    <message>
        <source>switch back an active window</source>
        <translation>volver a la ventana activa anterior</translation>
    </message>
    <message>
        <source>change an active window</source>
        <translation>cambiar de ventana activa</translation>
    </message>
    <message>
        <source>change back an active window</source>
        <translation>volver a la ventana activa</translation>
    </message>
    <message>
        <source>change an active window within a screen</source>
        <translation>cambiar la ventana activa de la pantalla</translation>
    </message>
    <message>
        <source>change back an active window in a screen</source>
        <translation>volver a la ventana activa de la pantalla</translation>
    </message>
    <message>
        <source>make the desktop active</source>
        <translation>activar el escritorio</translation>
    </message>
    <message>
        <source>Window Manager</source>
        <translation>Gestor de ventanas</translation>
    </message>
    <message>
        <source>restart zem-wm</source>
        <translation>reiniciar zem-wm</translation>
    </message>
    <message>
        <source>lock screen</source>
        <translation>bloquear la pantalla</translation>
    </message>
    <message>
        <source>standby</source>
        <translation>espera</translation>
    </message>
    <message>
        <source>suspend</source>
        <translation>suspender</translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation>hibernar</translation>
    </message>
    <message>
        <source>change user</source>
        <translation>cambiar de usuario</translation>
    </message>
    <message>
        <source>change/switch user</source>
        <translation>cambiar/alternar de usuario</translation>
    </message>
    <message>
        <source>postpone session</source>
        <translation>posponer la sesión</translation>
    </message>
    <message>
        <source>suspend screensaver</source>
        <translation>suspender el salvapantallas</translation>
    </message>
    <message>
        <source>resume screensaver</source>
        <translation>reanudar el salvapantallas</translation>
    </message>
    <message>
        <source>exit zem-wm</source>
        <translation>salir de zem-wm</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>reiniciar</translation>
    </message>
    <message>
        <source>shutdown</source>
        <translation>apagar</translation>
    </message>
    <message>
        <source>dpms on</source>
        <translation>ahorro de energía de la pantalla activado</translation>
    </message>
    <message>
        <source>dpms off</source>
        <translation>ahorro de energía de la pantalla desactivado</translation>
    </message>
    <message>
        <source>dpms toggle</source>
        <translation>alternar el ahorro de energía de la pantalla</translation>
    </message>
    <message>
        <source>previous wallpaper</source>
        <translation>fondo de pantalla anterior</translation>
    </message>
    <message>
        <source>next wallpaper</source>
        <translation>fondo de pantalla siguiente</translation>
    </message>
    <message>
        <source>Command Keybindings</source>
        <extracomment>The group row under which the user&apos;s command entries are listed.</extracomment>
        <translation>Atajos de órdenes</translation>
    </message>
    <message>
        <source>Zem hotkeys editor</source>
        <translation>Editor de atajos de Zem</translation>
    </message>
    <message>
        <source>user</source>
        <translation>usuario</translation>
    </message>
    <message>
        <source>system</source>
        <translation>sistema</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Current Key</source>
        <translation>Atajo actual</translation>
    </message>
    <message>
        <source>zem-wm function</source>
        <translation>función de zem-wm</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Choose a Key for the Selected Action</source>
        <extracomment>The title of the key panel below the tree.</extracomment>
        <translation>Elegir un atajo para la acción seleccionada</translation>
    </message>
    <message>
        <source>Assign Key:</source>
        <translation>Asignar atajo:</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Quitar el atajo</translation>
    </message>
    <message>
        <source>&amp;New file</source>
        <translation>&amp;Nuevo archivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Restaurar…</translation>
    </message>
    <message>
        <source>Restore user&apos;s keyshortcutrc file from system one</source>
        <translation>Restaurar el archivo keyshortcutrc del usuario a partir del del sistema</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>&amp;New action</source>
        <translation>Nueva &amp;acción</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>&amp;Duplicar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Revert to System Binding</source>
        <translation>Volver al atajo del sistema</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Actions toolbar</source>
        <translation>Barra de acciones</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Are you sure to delete this action?</source>
        <translation>¿Seguro que quiere eliminar esta acción?</translation>
    </message>
    <message numerus="yes">
        <source>%1 stays with the row that holds it now.</source>
        <translation>
            <numerusform>%1 se queda en la fila que lo tiene ahora.</numerusform>
            <numerusform>%1 se quedan en las filas que los tienen ahora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save ?</source>
        <translation>¿Guardar?</translation>
    </message>
    <message>
        <source>Save previous changes?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Select hotkeys file</source>
        <translation>Elegir un archivo de atajos</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can&apos;t create file </source>
        <translation>No se puede crear el archivo </translation>
    </message>
    <message>
        <source>Can&apos;t copy %1
to %2</source>
        <translation>No se puede copiar %1
a %2</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Can&apos;t parse file:
%1</source>
        <translation>No se puede leer el archivo:
%1</translation>
    </message>
    <message>
        <source>Can&apos;t save in file </source>
        <translation>No se puede guardar en el archivo </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Replace your hotkeys file with the system one?
All your own bindings in it will be lost.</source>
        <translation>¿Sustituir su archivo de atajos por el del sistema?
Se perderán todos sus atajos propios.</translation>
    </message>
    <message>
        <source>All changes will be lost. Save them?</source>
        <translation>Se perderán todos los cambios. ¿Guardarlos?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>You current file is &quot;%1&quot;.
After restart zem-wm will use &quot;%2&quot;.</source>
        <translation>El archivo actual es «%1».
Tras reiniciar, zem-wm usará «%2».</translation>
    </message>
    <message>
        <source>The window manager could not be told to reload %1.</source>
        <translation>No se pudo indicar al gestor de ventanas que recargue %1.</translation>
    </message>
    <message>
        <source>command</source>
        <extracomment>Names a command entry in &quot;to the %2 action (%3)&quot;, where %3 is its command line.</extracomment>
        <translation>orden</translation>
    </message>
    <message>
        <source>Whoopsie! Key conflict.</source>
        <translation>¡Vaya! Conflicto de atajos.</translation>
    </message>
    <message>
        <source>Ouch! The %1 key combination has already been allocated
to the %2 action (%3).

Please choose a unique key combination.</source>
        <translation>¡Ay! La combinación %1 ya está asignada
a la acción %2 (%3).

Elija una combinación única.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <extracomment>Moves the key combination to the edited row, leaving the other one without a key.</extracomment>
        <translation>Reasignar</translation>
    </message>
    <message>
        <source>File changed on disk</source>
        <translation>Archivo cambiado en el disco</translation>
    </message>
    <message>
        <source>%1 was deleted or renamed since it was loaded.
It is written anew.</source>
        <translation>%1 se eliminó o cambió de nombre desde que se cargó.
Se escribe de nuevo.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded.
Overwrite it with your edits, reload it and drop them, or cancel?</source>
        <translation>Otro programa ha cambiado %1 desde que se cargó.
¿Sobrescribirlo con sus cambios, recargarlo descartándolos, o cancelar?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>The window manager cannot be told to use this file.
Save it under another name.</source>
        <translation>No se puede indicar este archivo al gestor de ventanas.
Guárdelo con otro nombre.</translation>
    </message>
    <message>
        <source>The system hotkeys file %1 was changed by another program since it was loaded.
Overwrite %2 with your edits, reload both and drop them, or cancel?</source>
        <translation>Otro programa cambió el archivo de atajos del sistema %1 desde que se cargó.
¿Sobrescribir %2 con sus cambios, recargar ambos y descartarlos, o cancelar?</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>The window manager was told to reload %1</source>
        <translation>Se pidió al gestor de ventanas que vuelva a cargar %1</translation>
    </message>
    <message>
        <source>Key of the selected action</source>
        <extracomment>Spoken by screen readers for the key recorder of the key panel.</extracomment>
        <translation>Tecla de la acción elegida</translation>
    </message>
    <message>
        <source>Bindings</source>
        <extracomment>Spoken by screen readers for the tree of bindings.</extracomment>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>%1 was changed by another program and read again</source>
        <extracomment>In the status bar: another program changed the file, and the editor, having no unsaved edits, read it again.</extracomment>
        <translation>Otro programa ha cambiado %1 y se ha vuelto a leer</translation>
    </message>
    <message>
        <source>%1 was changed by another program and cannot be read: %2</source>
        <extracomment>In the status bar: another program changed the file into one the editor cannot read; the window keeps what it showed.</extracomment>
        <translation>Otro programa ha cambiado %1 y no se puede leer: %2</translation>
    </message>
    <message>
        <source>A key every program needs</source>
        <translation>Una tecla que todo programa necesita</translation>
    </message>
    <message>
        <source>%1.
Assign it all the same?</source>
        <extracomment>%1 says that the key alone would be taken from every program.</extracomment>
        <translation>%1.
¿Asignarla de todos modos?</translation>
    </message>
    <message>
        <source>Held by another program</source>
        <translation>Ocupada por otro programa</translation>
    </message>
    <message>
        <source>%1 is held by another program on this display; the window manager may not get it.
Assign it all the same?</source>
        <translation>%1 está ocupada por otro programa en esta pantalla; puede que el gestor de ventanas no la reciba.
¿Asignarla de todos modos?</translation>
    </message>
    <message>
        <source>Assign</source>
        <extracomment>Gives the key to the row all the same.</extracomment>
        <translation>Asignar</translation>
    </message>
    <message>
        <source>Choose a row first, then the key for it</source>
        <translation>Elija primero una fila y después su tecla</translation>
    </message>
    <message>
        <source>Export Keyboard &amp;Sheet...</source>
        <extracomment>File menu: a sheet of the bindings on the keyboard, to print.</extracomment>
        <translation>Exportar &amp;hoja del teclado...</translation>
    </message>
    <message>
        <source>Review...</source>
        <extracomment>In the question whether to save: shows what Save would write, then asks again.</extracomment>
        <translation>Revisar…</translation>
    </message>
    <message>
        <source>Export &amp;Bindings...</source>
        <extracomment>File menu: the user&apos;s changes, or every binding, as a list to take to another account.</extracomment>
        <translation>Exportar &amp;atajos…</translation>
    </message>
    <message>
        <source>&amp;Import Bindings...</source>
        <translation>&amp;Importar atajos…</translation>
    </message>
    <message>
        <source>Re&amp;view Changes...</source>
        <extracomment>File menu: what Save would write, shown before it is written.</extracomment>
        <translation>Re&amp;visar cambios…</translation>
    </message>
    <message>
        <source>Revert &amp;All to System</source>
        <extracomment>Edit menu: every binding of the user&apos;s own file goes.</extracomment>
        <translation>Restablecer &amp;todo al sistema</translation>
    </message>
    <message>
        <source>Recording: press the new combination; Escape twice to cancel</source>
        <extracomment>Spoken by screen readers when the key recorder starts recording.</extracomment>
        <translation>Grabando: pulse la nueva combinación; dos veces Escape para cancelar</translation>
    </message>
    <message>
        <source>%1 assigned to %2</source>
        <extracomment>Spoken by screen readers after a recording: %1 is the key, %2 the row&apos;s action.</extracomment>
        <translation>%1 asignada a %2</translation>
    </message>
    <message>
        <source>%1 not assigned: it stays with %2</source>
        <translation>%1 no asignada: sigue con %2</translation>
    </message>
    <message>
        <source>%1 has no key now</source>
        <translation>%1 ya no tiene tecla</translation>
    </message>
    <message>
        <source>%1 not assigned</source>
        <translation>%1 no asignada</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <extracomment>View menu: every group of the tree opened, or closed.</extracomment>
        <translation>&amp;Expandir todo</translation>
    </message>
    <message>
        <source>C&amp;ollapse All</source>
        <translation>&amp;Contraer todo</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Export Bindings</source>
        <translation>Exportar atajos</translation>
    </message>
    <message>
        <source>Export your changes against the system hotkeys file, or every binding?</source>
        <translation>¿Exportar sus cambios respecto al archivo de atajos del sistema, o todos los atajos?</translation>
    </message>
    <message>
        <source>Your &amp;Changes</source>
        <translation>Sus &amp;cambios</translation>
    </message>
    <message>
        <source>&amp;All Bindings</source>
        <translation>&amp;Todos los atajos</translation>
    </message>
    <message>
        <source>Binding lists (*.json)</source>
        <translation>Listas de atajos (*.json)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n bindings to %1</source>
        <translation>
            <numerusform>%n atajo exportado a %1</numerusform>
            <numerusform>%n atajos exportados a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>(left out, as no list can name them: %1)</source>
        <translation>(omitidos, ya que ninguna lista puede nombrarlos: %1)</translation>
    </message>
    <message>
        <source>Import Bindings</source>
        <translation>Importar atajos</translation>
    </message>
    <message>
        <source>Binding lists (*.json);;Hotkeys files (*)</source>
        <translation>Listas de atajos (*.json);;Archivos de atajos (*)</translation>
    </message>
    <message>
        <source>It is neither a list of bindings (%1) nor a hotkeys file.</source>
        <translation>No es ni una lista de atajos (%1) ni un archivo de atajos.</translation>
    </message>
    <message>
        <source>Can&apos;t import %1</source>
        <translation>No se puede importar %1</translation>
    </message>
    <message>
        <source>Nothing to import: every binding checked is already so</source>
        <translation>Nada que importar: cada atajo marcado ya es así</translation>
    </message>
    <message numerus="yes">
        <source>Import %n bindings from %1</source>
        <extracomment>The undo step of an import: %n bindings checked, %1 the file&apos;s name.</extracomment>
        <translation>
            <numerusform>Importar %n atajo de %1</numerusform>
            <numerusform>Importar %n atajos de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert All to System</source>
        <translation>Restablecer todo al sistema</translation>
    </message>
</context>
<context>
    <name>ProblemsPart</name>
    <message>
        <source>1 problem</source>
        <extracomment>In the status bar: how many findings the rows and the files have.</extracomment>
        <translation>1 problema</translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n problema</numerusform>
            <numerusform>%n problemas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Usage: zem-admin-hotkeys filepath - open/create file as hotkeys coll
</source>
        <translation>Uso: zem-admin-hotkeys archivo – abrir/crear el archivo de atajos
</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>File %1 doesn&apos;t exist. Create?</source>
        <translation>El archivo %1 no existe. ¿Crearlo?</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Can&apos;t open/create file:
%1</source>
        <translation>No se puede abrir/crear el archivo:
%1</translation>
    </message>
    <message>
        <source>Can&apos;t parse file:
%1</source>
        <translation>No se puede leer el archivo:
%1</translation>
    </message>
    <message>
        <source>the file name is not valid in the locale&apos;s encoding</source>
        <translation>el nombre de archivo no es válido en la codificación de la configuración regional</translation>
    </message>
    <message>
        <source>an editor already runs on this display and was brought forward; %1 was not opened there</source>
        <translation>ya se ejecuta un editor en esta pantalla y se ha traído al frente; %1 no se abrió en él</translation>
    </message>
</context>
<context>
    <name>ReviewChanges</name>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>What a key does: the window manager&apos;s function, in quotation marks.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>runs “%1”</source>
        <extracomment>What a key does: the command line it runs.</extracomment>
        <translation>ejecuta «%1»</translation>
    </message>
    <message>
        <source>New command without a key: “%1”</source>
        <translation>Nueva orden sin tecla: «%1»</translation>
    </message>
    <message>
        <source>Command without a key removed: “%1”</source>
        <translation>Orden sin tecla eliminada: «%1»</translation>
    </message>
    <message>
        <source>%1: now %2 (was %3)</source>
        <extracomment>%1 is a key, %2 what it does after the edits, %3 what it did before them.</extracomment>
        <translation>%1: ahora %2 (antes %3)</translation>
    </message>
    <message>
        <source>Review Changes</source>
        <translation>Revisar cambios</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>Changes to the file</source>
        <translation>Cambios en el archivo</translation>
    </message>
    <message>
        <source>Show the changes to the &amp;file</source>
        <translation>Mostrar los cambios en el &amp;archivo</translation>
    </message>
    <message>
        <source>What Save would write to %1:</source>
        <translation>Lo que Guardar escribiría en %1:</translation>
    </message>
    <message>
        <source>Save would fail: %1</source>
        <translation>Guardar fallaría: %1</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>Save would write nothing: the file is as the window shows it.</source>
        <translation>Guardar no escribiría nada: el archivo es como lo muestra la ventana.</translation>
    </message>
    <message>
        <source>No key changes what it does; Save would change how the file says it.</source>
        <translation>Ninguna tecla cambia lo que hace; Guardar cambiaría cómo lo dice el archivo.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>%1 is a symbolic link of %2 to %3, which belongs to %4; root does not write through it</source>
        <translation>%1 es un enlace simbólico de %2 a %3, que pertenece a %4; root no escribe a través de él</translation>
    </message>
    <message>
        <source>%1 is read-only: its owner&apos;s write permission is off</source>
        <translation>%1 es de solo lectura: su propietario no tiene permiso de escritura</translation>
    </message>
    <message>
        <source>%1 belongs to another account</source>
        <translation>%1 pertenece a otra cuenta</translation>
    </message>
    <message>
        <source>%1 has %2 hard links; replacing it would part it from the others</source>
        <translation>%1 tiene %2 enlaces duros; reemplazarlo lo separaría de los demás</translation>
    </message>
    <message>
        <source>The file would be larger than 16 MiB</source>
        <translation>El archivo superaría los 16 MiB</translation>
    </message>
    <message>
        <source>Another program is writing a hotkeys file in %1; gave up waiting after %2 seconds</source>
        <translation>Otro programa está escribiendo un archivo de atajos en %1; se dejó de esperar tras %2 segundos</translation>
    </message>
</context>
<context>
    <name>SelectCommandDialog</name>
    <message>
        <source>Choose a program file</source>
        <translation>Elegir un archivo de programa</translation>
    </message>
    <message>
        <source>Choose an application from the menu</source>
        <translation>Elegir una aplicación del menú</translation>
    </message>
    <message>
        <source>Select Command</source>
        <translation>Elegir una orden</translation>
    </message>
    <message>
        <source>Open executable</source>
        <translation>Abrir un ejecutable</translation>
    </message>
    <message>
        <source>File doesn&apos;t exist</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>File you have selected doesn&apos;t exist. Do you want to choose another one?</source>
        <translation>El archivo elegido no existe. ¿Quiere elegir otro?</translation>
    </message>
    <message>
        <source>File isn&apos;t executable</source>
        <translation>El archivo no es ejecutable</translation>
    </message>
    <message>
        <source>You can&apos;t exec selected file. Do you want to choose another one?</source>
        <translation>El archivo elegido no se puede ejecutar. ¿Quiere elegir otro?</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Command line</source>
        <extracomment>Spoken by screen readers for the command dialog&apos;s field.</extracomment>
        <translation>Línea de órdenes</translation>
    </message>
</context>
<context>
    <name>SheetExportDialog</name>
    <message>
        <source>Export Keyboard Sheet</source>
        <extracomment>The title of the dialog before a keyboard sheet is written.</extracomment>
        <translation>Exportar hoja del teclado</translation>
    </message>
    <message>
        <source>Keyboard: %1</source>
        <translation>Teclado: %1</translation>
    </message>
    <message>
        <source>Draw a keyboard for each of these modifier sets:</source>
        <extracomment>Above the list of modifier sets, one keyboard drawn for each set chosen.</extracomment>
        <translation>Dibujar un teclado para cada uno de estos conjuntos de modificadores:</translation>
    </message>
    <message>
        <source>Export...</source>
        <extracomment>Goes on to choose where the sheet is written.</extracomment>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;SVG (*.svg)</source>
        <translation>PDF (*.pdf);;SVG (*.svg)</translation>
    </message>
    <message>
        <source>The sheet could not be written to %1:
%2</source>
        <translation>No se pudo escribir la hoja en %1:
%2</translation>
    </message>
    <message>
        <source>The keyboard sheet was not written</source>
        <translation>La hoja del teclado no se escribió</translation>
    </message>
    <message>
        <source>Keyboard sheet written to %1</source>
        <translation>Hoja del teclado escrita en %1</translation>
    </message>
</context>
<context>
    <name>ZemHelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>About Zem hotkeys editor</source>
        <translation>Acerca del editor de atajos de Zem</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Acerca de Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Zem hotkeys editor %1&lt;/h3&gt;&lt;p&gt;Edits the keyboard shortcuts of the zem-wm window manager.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Editor de atajos de Zem %1&lt;/h3&gt;&lt;p&gt;Edita los atajos de teclado del gestor de ventanas zem-wm.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ZemHotkeys</name>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>cannot read the key &quot;%1&quot;</source>
        <translation>no se puede leer el atajo «%1»</translation>
    </message>
    <message>
        <source>no [ShortCutKeys] section</source>
        <translation>sin sección [ShortCutKeys]</translation>
    </message>
    <message>
        <source>%1 is no function of the window manager</source>
        <translation>%1 no es una función del gestor de ventanas</translation>
    </message>
    <message>
        <source>%1 already does %2</source>
        <translation>%1 ya hace %2</translation>
    </message>
    <message>
        <source>%1 is held by %2; --force takes it over</source>
        <translation>%1 lo tiene %2; --force se lo quita</translation>
    </message>
    <message>
        <source>no X display; the window manager cannot be told</source>
        <translation>no hay pantalla X; no se puede avisar al gestor de ventanas</translation>
    </message>
    <message>
        <source>the X display refused the command</source>
        <translation>la pantalla X rechazó la orden</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>--file necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>the argument %1 is not valid in the locale&apos;s encoding</source>
        <translation>el argumento %1 no es válido en la codificación de la configuración regional</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>orden desconocida «%1»</translation>
    </message>
    <message>
        <source>%1 is already free</source>
        <translation>%1 ya está libre</translation>
    </message>
    <message>
        <source>%1 is already switched off</source>
        <translation>%1 ya está desactivada</translation>
    </message>
    <message>
        <source>there are no bindings of your own</source>
        <translation>no hay atajos propios</translation>
    </message>
    <message>
        <source>%1 has no binding of your own</source>
        <translation>%1 no tiene un atajo propio</translation>
    </message>
    <message>
        <source>%1 is already as the system file gives it</source>
        <translation>%1 ya está como lo da el archivo del sistema</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>elemento %1</translation>
    </message>
    <message>
        <source>%1 is in the list twice, for %2 and %3</source>
        <translation>%1 está dos veces en la lista, para %2 y %3</translation>
    </message>
    <message>
        <source>nothing was written; --force takes the keys over</source>
        <translation>no se escribió nada; --force toma las teclas</translation>
    </message>
    <message>
        <source>--exclusive is about the user&apos;s own file</source>
        <translation>--exclusive se refiere al archivo propio del usuario</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 está ocupada por %2</translation>
    </message>
    <message>
        <source>every binding of the list is already there</source>
        <translation>cada atajo de la lista ya está</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <extracomment>check --display without a display to ask.</extracomment>
        <translation>DISPLAY no está definido</translation>
    </message>
    <message>
        <source>the bindings of the list are applied</source>
        <translation>los atajos de la lista están aplicados</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>%1 (dry run: nothing was written)</source>
        <extracomment>After a dry run: %1 says what the command would have done.</extracomment>
        <translation>%1 (prueba: no se ha escrito nada)</translation>
    </message>
    <message>
        <source>the X display %1 did not answer within %2 seconds</source>
        <translation>la pantalla X %1 no ha respondido en %2 segundos</translation>
    </message>
    <message>
        <source>%1 now does %2</source>
        <translation>%1 ahora hace %2</translation>
    </message>
    <message>
        <source>%1 now runs %2</source>
        <translation>%1 ahora ejecuta %2</translation>
    </message>
    <message>
        <source>%1 is now free</source>
        <translation>%1 ahora está libre</translation>
    </message>
    <message>
        <source>%1 is now switched off</source>
        <translation>%1 ahora está desactivada</translation>
    </message>
    <message>
        <source>every binding of your own is removed</source>
        <translation>todos los atajos propios están quitados</translation>
    </message>
    <message>
        <source>%1 is as the system file gives it</source>
        <translation>%1 está como lo da el archivo del sistema</translation>
    </message>
    <message>
        <source>--layout needs keyboard layouts, as in us,ru</source>
        <translation>--layout necesita distribuciones de teclado, como us,ru</translation>
    </message>
    <message>
        <source>--modifiers needs modifier sets, as in Ctrl+Alt,Super</source>
        <translation>--modifiers necesita conjuntos de modificadores, como Ctrl+Alt,Super</translation>
    </message>
    <message>
        <source>the sheet is written as .svg or .pdf, by the file&apos;s name</source>
        <translation>la hoja se escribe como .svg o .pdf, según el nombre del archivo</translation>
    </message>
    <message>
        <source>no keyboard layout: name one with --layout, or run on a display</source>
        <translation>ninguna distribución de teclado: indique una con --layout o ejecute la orden en una pantalla</translation>
    </message>
    <message>
        <source>%1 names no modifiers</source>
        <translation>%1 no nombra ningún modificador</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n keyboard(s) drawn</source>
        <extracomment>After zem-hotkeys sheet: the file written, and how many keyboards it holds.</extracomment>
        <translation>
            <numerusform>%1: %n teclado dibujado</numerusform>
            <numerusform>%1: %n teclados dibujados</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the key %1 names no key a list can carry; left out</source>
        <translation>aviso: la tecla %1 no nombra ninguna tecla que una lista pueda llevar; omitida</translation>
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
        <translation>Uso: zem-hotkeys list [--json] [ARCHIVO]
     zem-hotkeys check [--json] [--display] [ARCHIVO...]
     zem-hotkeys export [--all] [ARCHIVO]
     zem-hotkeys set TECLA DESTINO [--file ARCHIVO] [--force] [OPCIONES-DE-ESCRITURA]
     zem-hotkeys unset TECLA [--file ARCHIVO] [OPCIONES-DE-ESCRITURA]
     zem-hotkeys disable TECLA [--file ARCHIVO] [OPCIONES-DE-ESCRITURA]
     zem-hotkeys reset FUNCIÓN|TECLA|--all [OPCIONES-DE-ESCRITURA]
     zem-hotkeys apply-set LISTA.json|- [--exclusive] [--force] [OPCIONES-DE-ESCRITURA]
     zem-hotkeys apply [ARCHIVO]
     zem-hotkeys sheet [--layout CÓDIGOS] [--modifiers CONJUNTO[,CONJUNTO...]] [ARCHIVO] SALIDA.svg|SALIDA.pdf
     zem-hotkeys --help | --version
OPCIONES-DE-ESCRITURA: --dry-run, --diff, --json
</translation>
    </message>
</context>
<context>
    <name>ZemKeyboard</name>
    <message>
        <source>no connection to the X display</source>
        <translation>sin conexión con la pantalla X</translation>
    </message>
    <message>
        <source>the X display has no keyboard extension (XKB)</source>
        <translation>la pantalla X no tiene la extensión de teclado (XKB)</translation>
    </message>
    <message>
        <source>the keyboard map of the X display cannot be read</source>
        <translation>no se puede leer la distribución de teclado de la pantalla X</translation>
    </message>
</context>
<context>
    <name>ZemKeymap</name>
    <message>
        <source>no keyboard layout is called %1</source>
        <translation>ninguna distribución de teclado se llama %1</translation>
    </message>
    <message>
        <source>the keyboard layouts (xkb-data) cannot be read</source>
        <translation>no se pueden leer las distribuciones de teclado (xkb-data)</translation>
    </message>
    <message>
        <source>Layout %1</source>
        <extracomment>A keyboard layout the keymap gives no name.</extracomment>
        <translation>Distribución %1</translation>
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
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educación</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Ciencia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Accesorios</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otras</translation>
    </message>
    <message>
        <source>Choose an application</source>
        <translation>Elegir una aplicación</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>No installed applications were found. Applications appear here when their desktop entries are installed in an applications directory.</source>
        <translation>No se encontraron aplicaciones instaladas. Las aplicaciones aparecen aquí cuando sus archivos .desktop están instalados en un directorio applications.</translation>
    </message>
</context>
<context>
    <name>commandDialog</name>
    <message>
        <source>Command:</source>
        <translation>Orden:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
</context>
</TS>
