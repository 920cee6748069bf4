<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BindingList</name>
    <message>
        <source>a present binding needs a target</source>
        <translation>присутствующей привязке нужна цель</translation>
    </message>
    <message>
        <source>a function needs a key; only a command can be without one</source>
        <translation>функции нужна клавиша; без неё может быть только команда</translation>
    </message>
    <message>
        <source>is no object of key, target and state</source>
        <translation>не объект из key, target и state</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>неизвестное поле «%1»</translation>
    </message>
    <message>
        <source>the key must be a string</source>
        <translation>key должен быть строкой</translation>
    </message>
    <message>
        <source>cannot read the key &quot;%1&quot;</source>
        <translation>не удаётся прочитать сочетание «%1»</translation>
    </message>
    <message>
        <source>the target must be a string</source>
        <translation>target должен быть строкой</translation>
    </message>
    <message>
        <source>unknown state &quot;%1&quot;</source>
        <translation>неизвестное состояние «%1»</translation>
    </message>
    <message>
        <source>the state must be present, absent, reset or disabled</source>
        <translation>state должен быть present, absent, reset или disabled</translation>
    </message>
    <message>
        <source>the list is not UTF-8 text</source>
        <translation>список — не текст в UTF-8</translation>
    </message>
    <message>
        <source>the list is no JSON: %1 at byte %2</source>
        <translation>список не является JSON: %1 в байте %2</translation>
    </message>
    <message>
        <source>the list is no JSON array of bindings</source>
        <translation>список не является JSON-массивом привязок</translation>
    </message>
    <message>
        <source>no [ShortCutKeys] section</source>
        <translation>нет раздела [ShortCutKeys]</translation>
    </message>
</context>
<context>
    <name>BindingTree</name>
    <message>
        <source>error: %1</source>
        <translation>ошибка: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>предупреждение: %1</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Assign %1 to %2</source>
        <translation>Назначить %1 для «%2»</translation>
    </message>
    <message>
        <source>Reassign %1 from %2 to %3</source>
        <translation>Переназначить %1 с «%2» на «%3»</translation>
    </message>
    <message>
        <source>Clear the key of %1</source>
        <translation>Очистить сочетание «%1»</translation>
    </message>
    <message>
        <source>Add command %1</source>
        <translation>Добавить команду %1</translation>
    </message>
    <message>
        <source>Edit command %1</source>
        <translation>Изменить команду %1</translation>
    </message>
    <message>
        <source>Clone %1</source>
        <translation>Клонировать %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Удалить %1</translation>
    </message>
    <message>
        <source>Revert %1 to the system binding</source>
        <translation>Вернуть системное сочетание для «%1»</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter by action, function, command or key</source>
        <translation>Фильтр по действию, функции, команде или сочетанию</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Press a key combination to find what it does</source>
        <translation>Нажмите сочетание клавиш, чтобы узнать, что оно делает</translation>
    </message>
    <message>
        <source>Find key</source>
        <translation>Найти сочетание</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n bindings</source>
        <extracomment>Shown while a filter is active, for example &quot;3 of 186 bindings&quot;.</extracomment>
        <translation>
            <numerusform>%1 из %n сочетания</numerusform>
            <numerusform>%1 из %n сочетаний</numerusform>
            <numerusform>%1 из %n сочетаний</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows that differ from the system hotkeys file; type is:changed to see them</source>
        <extracomment>The status bar&apos;s count of rows not as the system hotkeys file gives them.</extracomment>
        <translation>Строки, отличающиеся от системного файла сочетаний; введите is:changed, чтобы их увидеть</translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <extracomment>The status bar&apos;s count of rows not as the system hotkeys file gives them.</extracomment>
        <translation>
            <numerusform>%n изменена</numerusform>
            <numerusform>%n изменены</numerusform>
            <numerusform>%n изменено</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Очистить фильтр</translation>
    </message>
</context>
<context>
    <name>Handbook</name>
    <message>
        <source>Zem hotkeys editor Handbook</source>
        <translation>Руководство редактора горячих клавиш Zem</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zem hotkeys editor&lt;/h2&gt;&lt;p&gt;The editor shows every function of the zem-wm window manager in its group, and below &lt;i&gt;Command Keybindings&lt;/i&gt; the command lines of your own, each with its key. &lt;b&gt;Current Key&lt;/b&gt; is the key combination that starts it; &lt;b&gt;Source&lt;/b&gt; says whether the binding comes from your own hotkeys file (&lt;i&gt;user&lt;/i&gt;) or from the system-wide one (&lt;i&gt;system&lt;/i&gt;), which gives every user&apos;s defaults.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Редактор горячих клавиш Zem&lt;/h2&gt;&lt;p&gt;Редактор показывает каждую функцию оконного менеджера zem-wm в её группе, а в разделе &lt;i&gt;Сочетания для команд&lt;/i&gt; — ваши собственные команды, каждую с её сочетанием. &lt;b&gt;Текущее сочетание&lt;/b&gt; — комбинация клавиш, которая её запускает; &lt;b&gt;Источник&lt;/b&gt; говорит, взято ли сочетание из вашего собственного файла (&lt;i&gt;пользователь&lt;/i&gt;) или из системного (&lt;i&gt;система&lt;/i&gt;), который задаёт значения по умолчанию для всех пользователей.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Commands&lt;/h3&gt;&lt;p&gt;&lt;b&gt;New action&lt;/b&gt; adds a command line of your own: type it, choose a program file with the first button beside the field, or an installed application with the second. &lt;b&gt;Clone&lt;/b&gt; gives a function or a command a further row for another key; &lt;b&gt;Edit&lt;/b&gt; and &lt;b&gt;Delete&lt;/b&gt; change or remove a command.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Команды&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Новое действие&lt;/b&gt; добавляет вашу собственную команду: введите её, выберите файл программы первой кнопкой рядом с полем или установленное приложение второй. &lt;b&gt;Клонировать&lt;/b&gt; даёт функции или команде ещё одну строку для другого сочетания; &lt;b&gt;Правка&lt;/b&gt; и &lt;b&gt;Удалить&lt;/b&gt; изменяют или удаляют команду.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Files&lt;/h3&gt;&lt;p&gt;Your hotkeys file is keyshortcutrc in ~/.config/zem (or $XDG_CONFIG_HOME/zem); the system one is in the zem directory of the system configuration, /etc/zem for most installations. The window size and layout are kept in ~/.config/zem/zem-admin-hotkeys.conf. The command &lt;tt&gt;zem-hotkeys&lt;/tt&gt; lists, checks and changes the same files from a shell.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Файлы&lt;/h3&gt;&lt;p&gt;Ваш файл горячих клавиш — keyshortcutrc в ~/.config/zem (или $XDG_CONFIG_HOME/zem); системный лежит в каталоге zem системной конфигурации, в большинстве установок это /etc/zem. Размер и вид окна хранятся в ~/.config/zem/zem-admin-hotkeys.conf. Команда &lt;tt&gt;zem-hotkeys&lt;/tt&gt; показывает, проверяет и изменяет те же файлы из командной строки.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;&lt;p&gt;Select a row and click &lt;b&gt;Assign Key:&lt;/b&gt;, then press the combination. A combination that another row holds is refused; &lt;b&gt;Reassign&lt;/b&gt; in that message moves it to your row and leaves the other without a key. &lt;b&gt;Clear Key&lt;/b&gt; takes the key away. A system key you clear or change is written into your file as &lt;i&gt;Disable&lt;/i&gt;, which switches the system binding of that key off. &lt;b&gt;Revert to System Binding&lt;/b&gt; in the Edit menu gives a function or a command back what the system file gives it, and a key that Reassign took goes back to the row it came from. Every edit can be undone and redone (Ctrl+Z, Ctrl+Shift+Z), wherever the focus is.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Клавиши&lt;/h3&gt;&lt;p&gt;Выберите строку, нажмите &lt;b&gt;Назначить:&lt;/b&gt; и затем комбинацию. Комбинация, занятая другой строкой, отклоняется; &lt;b&gt;Переназначить&lt;/b&gt; в этом сообщении отдаёт её вашей строке, оставляя другую без клавиши. &lt;b&gt;Очистить&lt;/b&gt; убирает клавишу. Системная клавиша, которую вы очистили или изменили, записывается в ваш файл как &lt;i&gt;Disable&lt;/i&gt;, что отключает её системное назначение. &lt;b&gt;Вернуть системное сочетание&lt;/b&gt; в меню «Правка» возвращает функции или команде то, что даёт им системный файл, а клавиша, отнятая переназначением, возвращается в свою строку. Любое изменение можно отменить и повторить (Ctrl+Z, Ctrl+Shift+Z), где бы ни был фокус.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Save and Apply&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Save&lt;/b&gt; (Ctrl+S) writes your hotkeys file; only the lines of the keys you edited change, and a file that cannot be written whole is left untouched. &lt;b&gt;Apply&lt;/b&gt; (Ctrl+Return) saves and tells the running window manager to read the file again; a file saved but not yet applied can still be applied. When another program changes the file and you have no unsaved edits, it is read again at once and the status bar says so; with unsaved edits, you are asked before it is overwritten. &lt;b&gt;Restore&lt;/b&gt; replaces your file with the system one and keeps the old one beside it as keyshortcutrc~.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Сохранение и применение&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Сохранить&lt;/b&gt; (Ctrl+S) записывает ваш файл горячих клавиш; меняются только строки изменённых вами клавиш, а файл, который нельзя записать целиком, остаётся нетронутым. &lt;b&gt;Применить&lt;/b&gt; (Ctrl+Enter) сохраняет и просит работающий оконный менеджер перечитать файл; сохранённый, но ещё не применённый файл по-прежнему можно применить. Если другая программа изменяет файл, а несохранённых изменений нет, он сразу перечитывается, и строка состояния сообщает об этом; при несохранённых изменениях перед перезаписью вас спросят. &lt;b&gt;Восстановить&lt;/b&gt; заменяет ваш файл системным и сохраняет старый рядом как keyshortcutrc~.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The keyboard&lt;/h3&gt;&lt;p&gt;&lt;b&gt;View, Keyboard&lt;/b&gt; shows a keyboard drawn for your own layout. Tick Ctrl, Alt, Shift or Super to see what each key does with them held: free (plain), bound by your file (blue, &amp;#9679;), bound by the system file (green and dotted, &amp;#9675;), switched off (grey and hatched, &amp;#10005;) or held by another program on the display (orange and crossed, !). Keys whose rows the filter hides are faint. Point at a key to see its binding; click a bound key to select its row, or select a row and click a free key to give it that combination (a key another program holds is given after a warning). The arrow keys move over the keyboard, and Enter or Space clicks.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Клавиатура&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Вид, Клавиатура&lt;/b&gt; показывает клавиатуру, нарисованную по вашей раскладке. Отметьте Ctrl, Alt, Shift или Super, чтобы увидеть, что делает каждая клавиша, когда они нажаты: свободна (без заливки), назначена вашим файлом (синяя, &amp;#9679;), назначена системным файлом (зелёная в точку, &amp;#9675;), отключена (серая в штриховку, &amp;#10005;) или занята другой программой на дисплее (оранжевая в клетку, !). Клавиши, строки которых скрыл фильтр, бледные. Наведите указатель на клавишу, чтобы увидеть её привязку; щёлкните занятую клавишу, чтобы выбрать её строку, или выберите строку и щёлкните свободную клавишу, чтобы дать ей это сочетание (клавишу, занятую другой программой, — после предупреждения). Стрелки перемещают по клавиатуре, Enter или пробел нажимает.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Problems&lt;/h3&gt;&lt;p&gt;A warning sign on a row says what &lt;tt&gt;zem-hotkeys check&lt;/tt&gt; finds about it: a program that is not installed, a key that cannot be read, a single character that would be taken from typing. Point at the sign to read it. The status bar counts the problems, and its tool tip lists those that no row shows (a line of a key that does not count, an entry of an unknown function). Type &lt;tt&gt;is:problem&lt;/tt&gt; into the filter field to see only the rows with problems. &lt;b&gt;Find key&lt;/b&gt; also tells when another program on the display holds a combination.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Проблемы&lt;/h3&gt;&lt;p&gt;Предупреждающий знак у строки говорит, что находит о ней &lt;tt&gt;zem-hotkeys check&lt;/tt&gt;: программа не установлена, клавишу нельзя прочитать, одиночный символ отнимался бы у набора текста. Наведите указатель на знак, чтобы прочитать. Строка состояния считает проблемы, а её подсказка перечисляет те, что не показывает ни одна строка (строка клавиши, которая не действует, запись неизвестной функции). Введите &lt;tt&gt;is:problem&lt;/tt&gt; в поле фильтра, чтобы видеть только строки с проблемами. &lt;b&gt;Найти сочетание&lt;/b&gt; также сообщает, когда сочетание занято другой программой на дисплее.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Finding&lt;/h3&gt;&lt;p&gt;Type into the field above the tree (Ctrl+F) to see only the rows whose action, function, command or key holds the text; a key may be typed as Ctrl+Alt+T or Ctrl|Alt|t. &lt;b&gt;Find key&lt;/b&gt; records a combination and shows who holds it, or says that it is free. Down goes from the field to the rows shown and Tab on to the panel below them; the Menu key or Shift+F10 opens a row&apos;s menu.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Поиск&lt;/h3&gt;&lt;p&gt;Введите текст в поле над списком (Ctrl+F), чтобы видеть только строки, чьё действие, функция, команда или сочетание содержат этот текст; сочетание можно записать как Ctrl+Alt+T или Ctrl|Alt|t. &lt;b&gt;Найти сочетание&lt;/b&gt; записывает комбинацию и показывает, кто её занимает, или сообщает, что она свободна. Стрелка вниз переводит из поля к показанным строкам, а Tab — дальше к панели под ними; клавиша меню или Shift+F10 открывает меню строки.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Recording a key&lt;/h3&gt;&lt;p&gt;A recording takes one combination, as the hotkeys file holds one a key; what you press after it is the window&apos;s again (Ctrl+S saves). Esc, an arrow, Home, End, Page Up, Page Down and Insert, pressed without Ctrl, Alt or Super, would be taken from every program on the display, so the editor asks before it gives one, and Cancel is the answer Enter gives: Esc, then Esc or Enter, leaves a recording with nothing changed. It also asks before it gives a combination another program on the display holds. The keys of the keypad are keys of their own: the keypad&apos;s = is not the other =.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Запись сочетания&lt;/h3&gt;&lt;p&gt;Запись берёт одно сочетание, как файл горячих клавиш хранит одно на привязку; то, что вы нажмёте после него, снова достаётся окну (Ctrl+S сохраняет). Esc, стрелка, Home, End, Page Up, Page Down и Insert без Ctrl, Alt или Super были бы отняты у всех программ на этом дисплее, поэтому редактор спрашивает, прежде чем назначить такую клавишу, и Enter отвечает «Отмена»: Esc, а затем Esc или Enter завершают запись, ничего не меняя. Он спрашивает и перед тем, как назначить сочетание, занятое другой программой на дисплее. Клавиши цифрового блока — отдельные клавиши: = цифрового блока — не тот же =, что в основном ряду.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Several layouts&lt;/h3&gt;&lt;p&gt;Where you type in more than one layout (English and Russian, say), the keyboard shows the one you type in now and follows each switch; the list above it shows another until you next switch. The window manager knows a key by what it types in any of your layouts, so Ctrl+Alt+T is bound on the key that types T in English and Е in Russian. A binding that no key of your keyboard types, in any layout, is a problem of its row. The selected row&apos;s key is framed, and so is the key &lt;b&gt;Find key&lt;/b&gt; found, which says where that key is, what it types in each layout and which line of which file binds it. &lt;b&gt;Refresh&lt;/b&gt; asks the display again which keys other programs hold.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Несколько раскладок&lt;/h3&gt;&lt;p&gt;Если вы печатаете в нескольких раскладках (например, английской и русской), клавиатура показывает ту, в которой вы печатаете сейчас, и следует за каждым переключением; список над ней показывает другую до следующего переключения. Оконный менеджер узнаёт клавишу по тому, что она вводит в любой из ваших раскладок, поэтому Ctrl+Alt+T назначена на клавишу, которая вводит T в английской и Е в русской. Назначение, которое не вводит ни одна клавиша вашей клавиатуры ни в одной раскладке, — проблема его строки. Клавиша выбранной строки обведена рамкой, как и клавиша, найденная кнопкой &lt;b&gt;Найти сочетание&lt;/b&gt;, которая говорит, где находится клавиша, что она вводит в каждой раскладке и какая строка какого файла её назначает. &lt;b&gt;Обновить&lt;/b&gt; снова спрашивает дисплей, какие клавиши заняты другими программами.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;A sheet to print&lt;/h3&gt;&lt;p&gt;&lt;b&gt;File, Export Keyboard Sheet&lt;/b&gt; draws a keyboard for each set of modifiers that has bindings (or those you choose), each bound key labelled with what it does, and writes them as PDF (one set a page, A4 landscape) or SVG. &lt;tt&gt;zem-hotkeys sheet&lt;/tt&gt; writes the same from a shell, also without a display.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Лист для печати&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Файл, Экспортировать лист клавиатуры&lt;/b&gt; рисует клавиатуру для каждого набора модификаторов, у которого есть назначения (или для выбранных вами), подписывая каждую назначенную клавишу её действием, и записывает их в PDF (один набор на страницу, A4 альбомная) или SVG. &lt;tt&gt;zem-hotkeys sheet&lt;/tt&gt; записывает то же из командной строки, в том числе без дисплея.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Your own changes, and moving them&lt;/h3&gt;&lt;p&gt;Type &lt;tt&gt;is:changed&lt;/tt&gt; into the filter field to see the rows that differ from the system hotkeys file (the status bar counts them), or &lt;tt&gt;is:user&lt;/tt&gt; for those your own file binds. &lt;b&gt;Review Changes&lt;/b&gt; shows what Save would write, key by key and, behind &lt;b&gt;Show the changes to the file&lt;/b&gt;, line by line; the question whether to save offers it too. &lt;b&gt;Export Bindings&lt;/b&gt; writes your changes (or every binding) as a list, and &lt;b&gt;Import Bindings&lt;/b&gt; reads such a list or another hotkeys file: before anything changes, each line says what it would do (new, already so, replaces a binding it names, conflicts with another line of the list, refused and why), and only the lines checked are imported, as one step that Undo takes back. &lt;tt&gt;zem-hotkeys export&lt;/tt&gt; and &lt;tt&gt;zem-hotkeys apply-set --exclusive&lt;/tt&gt; do the same from a shell.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Revert All to System&lt;/b&gt; (Edit menu) takes every binding out of your own file as one step you can undo; its comments and other sections stay, and nothing is written until you save. &lt;b&gt;Restore&lt;/b&gt; (File menu) is another thing: it replaces the whole file with a copy of the system one at once, keeping the old file as keyshortcutrc~. &lt;b&gt;Revert to System Binding&lt;/b&gt; does it for the selected row alone.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Ваши собственные изменения и их перенос&lt;/h3&gt;&lt;p&gt;Введите &lt;tt&gt;is:changed&lt;/tt&gt; в поле фильтра, чтобы увидеть строки, отличающиеся от системного файла сочетаний (строка состояния их считает), или &lt;tt&gt;is:user&lt;/tt&gt; — строки вашего собственного файла. &lt;b&gt;Просмотр изменений&lt;/b&gt; показывает, что запишет «Сохранить»: по клавишам и, за флажком &lt;b&gt;Показать изменения файла&lt;/b&gt;, по строкам; вопрос о сохранении тоже это предлагает. &lt;b&gt;Экспорт сочетаний&lt;/b&gt; записывает ваши изменения (или все сочетания) списком, а &lt;b&gt;Импорт сочетаний&lt;/b&gt; читает такой список или другой файл сочетаний: прежде чем что-либо изменится, каждая строка говорит, что она сделает (новое, уже так, заменяет названное сочетание, конфликтует с другой строкой списка, отклонено и почему), и импортируются только отмеченные строки — одним шагом, который отменяет «Отменить». &lt;tt&gt;zem-hotkeys export&lt;/tt&gt; и &lt;tt&gt;zem-hotkeys apply-set --exclusive&lt;/tt&gt; делают то же из оболочки.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Вернуть всё к системным&lt;/b&gt; (меню «Правка») убирает все сочетания из вашего файла одним шагом, который можно отменить; комментарии и другие разделы остаются, и ничего не записывается до сохранения. &lt;b&gt;Восстановить&lt;/b&gt; (меню «Файл») — другое: оно сразу заменяет весь файл копией системного, сохраняя старый как keyshortcutrc~. &lt;b&gt;Вернуть системное сочетание&lt;/b&gt; делает это только для выбранной строки.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Meta and Super&lt;/h3&gt;&lt;p&gt;The tree and the menus call the Super (logo) key &lt;i&gt;Meta&lt;/i&gt;, as Qt names it; the command line, lists and the hotkeys file call it &lt;i&gt;Super&lt;/i&gt;. They are one key: Meta+L in the tree is Super+L in a list or a playbook, and the keyboard map&apos;s toggle says &lt;b&gt;Super (Meta)&lt;/b&gt;. Keys may be typed as the tree shows them in any language the editor speaks, Strg+Alt+Entf as well as Ctrl+Alt+Del.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Meta и Super&lt;/h3&gt;&lt;p&gt;Список и меню называют клавишу Super (с логотипом) &lt;i&gt;Meta&lt;/i&gt;, как её называет Qt; командная строка, списки и файл сочетаний называют её &lt;i&gt;Super&lt;/i&gt;. Это одна клавиша: Meta+L в списке — это Super+L в списке или плейбуке, а переключатель клавиатуры говорит &lt;b&gt;Super (Meta)&lt;/b&gt;. Сочетания можно вводить так, как их показывает список на любом языке редактора.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HotkeysCheck</name>
    <message>
        <source>no [ShortCutKeys] section</source>
        <translation>нет раздела [ShortCutKeys]</translation>
    </message>
    <message>
        <source>the key %1 cannot be read</source>
        <translation>сочетание %1 не читается</translation>
    </message>
    <message>
        <source>the key %1 does not count: line %2 binds the same key</source>
        <translation>клавиша %1 не действует: строка %2 назначает ту же клавишу</translation>
    </message>
    <message>
        <source>%1 is no function of the window manager</source>
        <translation>%1 — не функция оконного менеджера</translation>
    </message>
    <message>
        <source>the program of &quot;%1&quot; is not installed</source>
        <translation>программа команды «%1» не установлена</translation>
    </message>
    <message>
        <source>the key %1 alone takes a character from typing</source>
        <translation>сочетание %1 без модификаторов отнимает символ у ввода</translation>
    </message>
    <message>
        <source>the key %1 is held by another program on this display</source>
        <translation>клавиша %1 занята другой программой на этом дисплее</translation>
    </message>
    <message>
        <source>%1; did you mean %2?</source>
        <extracomment>%1 says what is wrong, %2 is the function&apos;s name as the window manager spells it.</extracomment>
        <translation>%1; возможно, имелось в виду %2?</translation>
    </message>
    <message>
        <source>%1 is no function of the window manager, and no program of that name is installed; did you mean %2?</source>
        <translation>%1 — не функция оконного менеджера, и программа с таким именем не установлена; возможно, имелось в виду %2?</translation>
    </message>
    <message>
        <source>%1 alone would be taken from every program on this display</source>
        <extracomment>%1 is a key such as Esc or Left, pressed without Ctrl, Alt or Super.</extracomment>
        <translation>%1 без модификаторов была бы отнята у всех программ на этом дисплее</translation>
    </message>
    <message>
        <source>no key of this keyboard types %1</source>
        <translation>ни одна клавиша этой клавиатуры не вводит %1</translation>
    </message>
</context>
<context>
    <name>HotkeysFile</name>
    <message>
        <source>No file name</source>
        <translation>Нет имени файла</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Не обычный файл</translation>
    </message>
    <message>
        <source>The file is larger than 16 MiB</source>
        <translation>Файл больше 16 МиБ</translation>
    </message>
    <message>
        <source>The file holds NUL bytes</source>
        <translation>Файл содержит байты NUL</translation>
    </message>
    <message>
        <source>The command is empty</source>
        <translation>Команда пуста</translation>
    </message>
    <message>
        <source>The command holds the control character %1, which a hotkeys file cannot hold</source>
        <translation>Команда содержит управляющий символ %1, который файл горячих клавиш не может хранить</translation>
    </message>
    <message>
        <source>The file name holds control characters</source>
        <translation>Имя файла содержит управляющие символы</translation>
    </message>
    <message>
        <source>The file name cannot be written in the locale&apos;s encoding</source>
        <translation>Имя файла нельзя записать в кодировке локали</translation>
    </message>
    <message>
        <source>The file name is too long to be handed to the window manager</source>
        <translation>Имя файла слишком длинное, чтобы передать его оконному менеджеру</translation>
    </message>
</context>
<context>
    <name>HotkeysModel</name>
    <message>
        <source>No [ShortCutKeys] section</source>
        <translation>Нет раздела [ShortCutKeys]</translation>
    </message>
</context>
<context>
    <name>HotkeysWriter</name>
    <message>
        <source>The action &quot;%1&quot; cannot be written to a hotkeys file</source>
        <translation>Действие «%1» нельзя записать в файл горячих клавиш</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; cannot be written to a hotkeys file</source>
        <translation>Сочетание «%1» нельзя записать в файл горячих клавиш</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>(no key)</source>
        <translation>(без клавиши)</translation>
    </message>
    <message>
        <source>new</source>
        <translation>новое</translation>
    </message>
    <message>
        <source>new, frees it from “%1”</source>
        <translation>новое, освобождает её от «%1»</translation>
    </message>
    <message>
        <source>same, already so</source>
        <translation>то же, уже так</translation>
    </message>
    <message>
        <source>replaces “%1”</source>
        <translation>заменяет «%1»</translation>
    </message>
    <message>
        <source>conflict: the list also gives this key to “%1”</source>
        <translation>конфликт: список отдаёт эту клавишу также «%1»</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>отклонено: %1</translation>
    </message>
    <message>
        <source>free</source>
        <translation>свободна</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>отключена</translation>
    </message>
    <message>
        <source>as the system file gives it</source>
        <translation>как в системном файле</translation>
    </message>
    <message>
        <source>Import Bindings</source>
        <translation>Импорт сочетаний</translation>
    </message>
    <message>
        <source>Bindings to import</source>
        <translation>Сочетания для импорта</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Импортировать</translation>
    </message>
    <message>
        <source>New: %1 · Same: %2 · Replaces: %3 · Conflicts: %4 · Refused: %5 — %6 checked</source>
        <extracomment>The counts of an import&apos;s outcomes; %6 how many lines are checked.</extracomment>
        <translation>Новых: %1 · Тех же: %2 · Заменяют: %3 · Конфликтов: %4 · Отклонено: %5 — отмечено: %6</translation>
    </message>
</context>
<context>
    <name>KKeySequenceButton</name>
    <message>
        <source>Unsupported Key</source>
        <translation>Неподдерживаемая клавиша</translation>
    </message>
    <message>
        <source>The key you just pressed is not supported by Qt.</source>
        <translation>Только что нажатая клавиша не поддерживается Qt.</translation>
    </message>
    <message>
        <source>Clear the key</source>
        <translation>Очистить клавишу</translation>
    </message>
</context>
<context>
    <name>KKeySequenceWidgetPrivate</name>
    <message>
        <source>Input</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Recording: press the new combination</source>
        <translation>Запись: нажмите новое сочетание</translation>
    </message>
</context>
<context>
    <name>KeyboardMapModel</name>
    <message>
        <source>free</source>
        <translation>свободна</translation>
    </message>
    <message>
        <source>bound by your file</source>
        <translation>назначена вашим файлом</translation>
    </message>
    <message>
        <source>bound by the system file</source>
        <translation>назначена системным файлом</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>отключена</translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation>занята другой программой</translation>
    </message>
    <message>
        <source>no shortcut alone</source>
        <translation>сама по себе не сочетание</translation>
    </message>
    <message>
        <source>the key %1</source>
        <translation>клавиша %1</translation>
    </message>
    <message>
        <source>the key right of %1</source>
        <translation>клавиша справа от %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>One layout in &quot;types t in English (US), е in Russian&quot;.</extracomment>
        <translation>%1 в раскладке %2</translation>
    </message>
    <message>
        <source>types %1</source>
        <extracomment>What a key types in each layout: &quot;types t in English (US), е in Russian&quot;.</extracomment>
        <translation>вводит %1</translation>
    </message>
    <message>
        <source>bound by the system file, line %1</source>
        <translation>назначена системным файлом, строка %1</translation>
    </message>
    <message>
        <source>bound by your file, line %1</source>
        <translation>назначена вашим файлом, строка %1</translation>
    </message>
    <message>
        <source>held by another program on this display</source>
        <translation>занята другой программой на этом дисплее</translation>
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
        <translation>Ins</translation>
    </message>
    <message>
        <source>Prt</source>
        <extracomment>A key cap of the keyboard map, where room is short: Print Screen.</extracomment>
        <translation>Prt</translation>
    </message>
    <message>
        <source>Scr</source>
        <extracomment>A key cap of the keyboard map, where room is short: Scroll Lock.</extracomment>
        <translation>Scr</translation>
    </message>
    <message>
        <source>Brk</source>
        <extracomment>A key cap of the keyboard map, where room is short: Pause (Break).</extracomment>
        <translation>Brk</translation>
    </message>
    <message>
        <source>Ctl</source>
        <extracomment>A key cap of the keyboard map, where room is short: Control.</extracomment>
        <translation>Ctl</translation>
    </message>
</context>
<context>
    <name>KeyboardMapPart</name>
    <message>
        <source>Keyboard</source>
        <extracomment>The title of the dock with the drawn keyboard.</extracomment>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Layout</source>
        <extracomment>Spoken by screen readers for the choice of keyboard layout above the map.</extracomment>
        <translation>Раскладка</translation>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>Asks the display again which keys other programs hold.</extracomment>
        <translation>Обновить</translation>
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
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (a problem: see its row)</source>
        <extracomment>A key on the keyboard map whose binding&apos;s row shows a problem.</extracomment>
        <translation>%1 (проблема: см. её строку)</translation>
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
        <translation>Без модификаторов</translation>
    </message>
    <message>
        <source>Shortcuts of %1 — %2</source>
        <extracomment>The title of a printed keyboard sheet: the file, then its keyboard layouts.</extracomment>
        <translation>Сочетания клавиш из %1 — %2</translation>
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
        <translation>не удалось нарисовать PDF</translation>
    </message>
    <message>
        <source>no modifier set has bindings to draw</source>
        <translation>ни у одного набора модификаторов нет назначений для рисования</translation>
    </message>
    <message>
        <source>the sheet is written as .svg or .pdf, by the file&apos;s name</source>
        <translation>лист записывается как .svg или .pdf, по имени файла</translation>
    </message>
</context>
<context>
    <name>KeysConfForm</name>
    <message>
        <source>Window decoration (on/off)</source>
        <translation>Оформление окон (вкл./выкл.)</translation>
    </message>
    <message>
        <source>toggle switch of a border</source>
        <translation>включить/выключить рамку</translation>
    </message>
    <message>
        <source>toggle switch of a border edge</source>
        <translation>включить/выключить край рамки</translation>
    </message>
    <message>
        <source>toggle switch of a minimize button</source>
        <translation>включить/выключить кнопку сворачивания</translation>
    </message>
    <message>
        <source>toggle switch of a restore button</source>
        <translation>включить/выключить кнопку восстановления</translation>
    </message>
    <message>
        <source>toggle switch of a close button</source>
        <translation>включить/выключить кнопку закрытия</translation>
    </message>
    <message>
        <source>toggle switch of a control button</source>
        <translation>включить/выключить кнопку управления</translation>
    </message>
    <message>
        <source>toggle switch of a taskbar button</source>
        <translation>включить/выключить кнопку на панели задач</translation>
    </message>
    <message>
        <source>toggle switch of a title bar</source>
        <translation>включить/выключить заголовок</translation>
    </message>
    <message>
        <source>toggle switch of all decorations</source>
        <translation>включить/выключить всё оформление</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <translation>Панель задач</translation>
    </message>
    <message>
        <source>move the taskbar to bottom</source>
        <translation>переместить панель задач вниз</translation>
    </message>
    <message>
        <source>move the taskbar to top</source>
        <translation>переместить панель задач вверх</translation>
    </message>
    <message>
        <source>move the taskbar to left</source>
        <translation>переместить панель задач влево</translation>
    </message>
    <message>
        <source>move the taskbar to right</source>
        <translation>переместить панель задач вправо</translation>
    </message>
    <message>
        <source>toggle switch of TaskbarAutoHide</source>
        <translation>включить/выключить автоскрытие панели задач</translation>
    </message>
    <message>
        <source>enable TaskbarAutoHide</source>
        <translation>включить автоскрытие панели задач</translation>
    </message>
    <message>
        <source>disable TaskbarAutoHide</source>
        <translation>выключить автоскрытие панели задач</translation>
    </message>
    <message>
        <source>toggle switch of the taskbar show/hide</source>
        <translation>показать/скрыть панель задач</translation>
    </message>
    <message>
        <source>show the taskbar</source>
        <translation>показать панель задач</translation>
    </message>
    <message>
        <source>hide the taskbar</source>
        <translation>скрыть панель задач</translation>
    </message>
    <message>
        <source>appear the taskbar when TaskbarAutoHide</source>
        <translation>показать автоматически скрытую панель задач</translation>
    </message>
    <message>
        <source>disappear the taskbar when TaskbarAutoHide</source>
        <translation>убрать автоматически скрываемую панель задач</translation>
    </message>
    <message>
        <source>toggle switch of the taskbar top/botton</source>
        <translation>панель задач поверх/под всеми окнами</translation>
    </message>
    <message>
        <source>taskbar on top of all</source>
        <translation>панель задач поверх всех окон</translation>
    </message>
    <message>
        <source>taskbar on bottom of all</source>
        <translation>панель задач под всеми окнами</translation>
    </message>
    <message>
        <source>Desktop Icon</source>
        <translation>Значки рабочего стола</translation>
    </message>
    <message>
        <source>line up icons</source>
        <translation>выровнять значки</translation>
    </message>
    <message>
        <source>order icons</source>
        <translation>упорядочить значки</translation>
    </message>
    <message>
        <source>select all icons</source>
        <translation>выделить все значки</translation>
    </message>
    <message>
        <source>find icons</source>
        <translation>найти значки</translation>
    </message>
    <message>
        <source>execute the icon</source>
        <translation>запустить значок</translation>
    </message>
    <message>
        <source>execute the icon with</source>
        <translation>запустить значок с помощью</translation>
    </message>
    <message>
        <source>send the icon by email</source>
        <translation>отправить значок по почте</translation>
    </message>
    <message>
        <source>delete the icon</source>
        <translation>удалить значок</translation>
    </message>
    <message>
        <source>show icon properties</source>
        <translation>показать свойства значка</translation>
    </message>
    <message>
        <source>create an icon</source>
        <translation>создать значок</translation>
    </message>
    <message>
        <source>create a text file</source>
        <translation>создать текстовый файл</translation>
    </message>
    <message>
        <source>create a session script file</source>
        <translation>создать файл сценария сеанса</translation>
    </message>
    <message>
        <source>cretae a folder</source>
        <translation>создать папку</translation>
    </message>
    <message>
        <source>send icon to home folder</source>
        <translation>отправить значок в домашнюю папку</translation>
    </message>
    <message>
        <source>send icon to My documents folder</source>
        <translation>отправить значок в папку «Мои документы»</translation>
    </message>
    <message>
        <source>send icon trash can</source>
        <translation>отправить значок в корзину</translation>
    </message>
    <message>
        <source>send icon start menu</source>
        <translation>отправить значок в меню «Пуск»</translation>
    </message>
    <message>
        <source>send icon to toolbar</source>
        <translation>отправить значок на панель инструментов</translation>
    </message>
    <message>
        <source>send icon to folder</source>
        <translation>отправить значок в папку</translation>
    </message>
    <message>
        <source>cut icon(s)</source>
        <translation>вырезать значки</translation>
    </message>
    <message>
        <source>copy icon(s)</source>
        <translation>копировать значки</translation>
    </message>
    <message>
        <source>paste icon(s)</source>
        <translation>вставить значки</translation>
    </message>
    <message>
        <source>navigate up</source>
        <translation>перейти вверх</translation>
    </message>
    <message>
        <source>navigate down</source>
        <translation>перейти вниз</translation>
    </message>
    <message>
        <source>navigate left</source>
        <translation>перейти влево</translation>
    </message>
    <message>
        <source>navigate right</source>
        <translation>перейти вправо</translation>
    </message>
    <message>
        <source>rename icon</source>
        <translation>переименовать значок</translation>
    </message>
    <message>
        <source>undo last operation on desktop</source>
        <translation>отменить последнее действие на рабочем столе</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>switch to base keyboard</source>
        <translation>переключиться на основную раскладку</translation>
    </message>
    <message>
        <source>switch to alt keyboard</source>
        <translation>переключиться на дополнительную раскладку</translation>
    </message>
    <message>
        <source>switch keyboard</source>
        <translation>переключить раскладку</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Пейджер</translation>
    </message>
    <message>
        <source>toggle switch of the pager show/hide</source>
        <translation>показать/скрыть пейджер</translation>
    </message>
    <message>
        <source>show the pager</source>
        <translation>показать пейджер</translation>
    </message>
    <message>
        <source>hide the pager</source>
        <translation>скрыть пейджер</translation>
    </message>
    <message>
        <source>toggle switch of the pager top/botton</source>
        <translation>пейджер поверх/под всеми окнами</translation>
    </message>
    <message>
        <source>pager on top of all</source>
        <translation>пейджер поверх всех окон</translation>
    </message>
    <message>
        <source>pager on botton of all</source>
        <translation>пейджер под всеми окнами</translation>
    </message>
    <message>
        <source>add row to the pager</source>
        <translation>добавить строку в пейджер</translation>
    </message>
    <message>
        <source>remove row from the pager</source>
        <translation>удалить строку из пейджера</translation>
    </message>
    <message>
        <source>add column to the pager</source>
        <translation>добавить столбец в пейджер</translation>
    </message>
    <message>
        <source>remove column from the pager</source>
        <translation>удалить столбец из пейджера</translation>
    </message>
    <message>
        <source>update the pager</source>
        <translation>обновить пейджер</translation>
    </message>
    <message>
        <source>maximize the pager (fullscreen)</source>
        <translation>развернуть пейджер (во весь экран)</translation>
    </message>
    <message>
        <source>restore the pager (small window)</source>
        <translation>восстановить пейджер (маленькое окно)</translation>
    </message>
    <message>
        <source>toggle pager fullscreen mode</source>
        <translation>переключить полноэкранный режим пейджера</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Переключение страниц</translation>
    </message>
    <message>
        <source>switch to the left page</source>
        <translation>перейти на левую страницу</translation>
    </message>
    <message>
        <source>switch to the right page</source>
        <translation>перейти на правую страницу</translation>
    </message>
    <message>
        <source>switch to the up page</source>
        <translation>перейти на верхнюю страницу</translation>
    </message>
    <message>
        <source>switch to the down page</source>
        <translation>перейти на нижнюю страницу</translation>
    </message>
    <message>
        <source>Search panel</source>
        <translation>Панель поиска</translation>
    </message>
    <message>
        <source>toggle search panel</source>
        <translation>показать/скрыть панель поиска</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>pop up the start menu</source>
        <translation>открыть меню «Пуск»</translation>
    </message>
    <message>
        <source>pop up the desktop menu</source>
        <translation>открыть меню рабочего стола</translation>
    </message>
    <message>
        <source>pop up a window ctrl menu</source>
        <translation>открыть меню окна</translation>
    </message>
    <message>
        <source>pop down a menu</source>
        <translation>закрыть меню</translation>
    </message>
    <message>
        <source>pop down all menus</source>
        <translation>закрыть все меню</translation>
    </message>
    <message>
        <source>Rearrangement</source>
        <translation>Упорядочивание</translation>
    </message>
    <message>
        <source>overlap all windows</source>
        <translation>расположить все окна каскадом</translation>
    </message>
    <message>
        <source>overlap windows within the screen</source>
        <translation>расположить окна экрана каскадом</translation>
    </message>
    <message>
        <source>horizontally tile all windows</source>
        <translation>расположить все окна по горизонтали</translation>
    </message>
    <message>
        <source>horizontally tile windows within the screen</source>
        <translation>расположить окна экрана по горизонтали</translation>
    </message>
    <message>
        <source>vertically tile all windows</source>
        <translation>расположить все окна по вертикали</translation>
    </message>
    <message>
        <source>vertically tile windows within the screen</source>
        <translation>расположить окна экрана по вертикали</translation>
    </message>
    <message>
        <source>tile all windows in matrix</source>
        <translation>расположить все окна сеткой</translation>
    </message>
    <message>
        <source>tile windows in matrix within the screen</source>
        <translation>расположить окна экрана сеткой</translation>
    </message>
    <message>
        <source>minimize all windows</source>
        <translation>свернуть все окна</translation>
    </message>
    <message>
        <source>minimize windows within the screen</source>
        <translation>свернуть окна экрана</translation>
    </message>
    <message>
        <source>minimize/restore all windows</source>
        <translation>свернуть/восстановить все окна</translation>
    </message>
    <message>
        <source>minimize/restore windows within the screen</source>
        <translation>свернуть/восстановить окна экрана</translation>
    </message>
    <message>
        <source>restore all windows</source>
        <translation>восстановить все окна</translation>
    </message>
    <message>
        <source>restore windows within the screen</source>
        <translation>восстановить окна экрана</translation>
    </message>
    <message>
        <source>close all windows</source>
        <translation>закрыть все окна</translation>
    </message>
    <message>
        <source>close windows within the screen</source>
        <translation>закрыть окна экрана</translation>
    </message>
    <message>
        <source>Window placement</source>
        <translation>Размещение окон</translation>
    </message>
    <message>
        <source>move a window</source>
        <translation>переместить окно</translation>
    </message>
    <message>
        <source>move a window to the next screen</source>
        <translation>переместить окно на следующий экран</translation>
    </message>
    <message>
        <source>move a window to the previous screen</source>
        <translation>переместить окно на предыдущий экран</translation>
    </message>
    <message>
        <source>resize a window</source>
        <translation>изменить размер окна</translation>
    </message>
    <message>
        <source>minimize a window</source>
        <translation>свернуть окно</translation>
    </message>
    <message>
        <source>restore a window size</source>
        <translation>восстановить размер окна</translation>
    </message>
    <message>
        <source>maximize a window</source>
        <translation>развернуть окно</translation>
    </message>
    <message>
        <source>maximize/restore a window</source>
        <translation>развернуть/восстановить окно</translation>
    </message>
    <message>
        <source>fullscreen/restore a window</source>
        <translation>окно во весь экран/восстановить</translation>
    </message>
    <message>
        <source>swallow to tray</source>
        <translation>убрать в системный лоток</translation>
    </message>
    <message>
        <source>move taskbar btn left(up)</source>
        <translation>сдвинуть кнопку на панели задач влево (вверх)</translation>
    </message>
    <message>
        <source>move taskbar btn right(down)</source>
        <translation>сдвинуть кнопку на панели задач вправо (вниз)</translation>
    </message>
    <message>
        <source>expand a window to all directions</source>
        <translation>растянуть окно во все стороны</translation>
    </message>
    <message>
        <source>expand a window to a left direction</source>
        <translation>растянуть окно влево</translation>
    </message>
    <message>
        <source>expand a window to a right direction</source>
        <translation>растянуть окно вправо</translation>
    </message>
    <message>
        <source>expand a window to an up direction</source>
        <translation>растянуть окно вверх</translation>
    </message>
    <message>
        <source>expand a window to a down direction</source>
        <translation>растянуть окно вниз</translation>
    </message>
    <message>
        <source>snap a window to a right edge</source>
        <translation>прикрепить окно к правому краю</translation>
    </message>
    <message>
        <source>snap a window to a left edge</source>
        <translation>прикрепить окно к левому краю</translation>
    </message>
    <message>
        <source>snap a window to a bottom right corner</source>
        <translation>прикрепить окно к правому нижнему углу</translation>
    </message>
    <message>
        <source>snap a window to a botton left corner</source>
        <translation>прикрепить окно к левому нижнему углу</translation>
    </message>
    <message>
        <source>snap a window to a top right corner</source>
        <translation>прикрепить окно к правому верхнему углу</translation>
    </message>
    <message>
        <source>snap a window to a top left corner</source>
        <translation>прикрепить окно к левому верхнему углу</translation>
    </message>
    <message>
        <source>snap a window to a top edge</source>
        <translation>прикрепить окно к верхнему краю</translation>
    </message>
    <message>
        <source>snap a window to a bottom edge</source>
        <translation>прикрепить окно к нижнему краю</translation>
    </message>
    <message>
        <source>raise a window</source>
        <translation>поднять окно</translation>
    </message>
    <message>
        <source>lower a window</source>
        <translation>опустить окно</translation>
    </message>
    <message>
        <source>close a window (recommend)</source>
        <translation>закрыть окно (рекомендуется)</translation>
    </message>
    <message>
        <source>close all similar window</source>
        <translation>закрыть все похожие окна</translation>
    </message>
    <message>
        <source>close a window forcely</source>
        <translation>принудительно закрыть окно</translation>
    </message>
    <message>
        <source>toggle switch of an ONTOP attribute</source>
        <translation>включить/выключить атрибут «поверх всех»</translation>
    </message>
    <message>
        <source>toggle switch of an ONBOTTOM attribute</source>
        <translation>включить/выключить атрибут «под всеми»</translation>
    </message>
    <message>
        <source>toggle switch of a STICKY attribute</source>
        <translation>включить/выключить атрибут «на всех рабочих столах»</translation>
    </message>
    <message>
        <source>toggle switch of a focus attribute</source>
        <translation>включить/выключить атрибут фокуса</translation>
    </message>
    <message>
        <source>Window focus</source>
        <translation>Фокус окон</translation>
    </message>
    <message>
        <source>switch an active window</source>
        <translation>переключить активное окно</translation>
    </message>
    <message>
        <source>switch back an active window</source>
        <translation>переключить активное окно назад</translation>
    </message>
    <message>
        <source>change an active window</source>
        <translation>сменить активное окно</translation>
    </message>
    <message>
        <source>change back an active window</source>
        <translation>сменить активное окно назад</translation>
    </message>
    <message>
        <source>change an active window within a screen</source>
        <translation>сменить активное окно в пределах экрана</translation>
    </message>
    <message>
        <source>change back an active window in a screen</source>
        <translation>сменить активное окно экрана назад</translation>
    </message>
    <message>
        <source>make the desktop active</source>
        <translation>сделать рабочий стол активным</translation>
    </message>
    <message>
        <source>Window Manager</source>
        <translation>Оконный менеджер</translation>
    </message>
    <message>
        <source>restart zem-wm</source>
        <translation>перезапустить zem-wm</translation>
    </message>
    <message>
        <source>lock screen</source>
        <translation>заблокировать экран</translation>
    </message>
    <message>
        <source>standby</source>
        <translation>ждущий режим</translation>
    </message>
    <message>
        <source>suspend</source>
        <translation>приостановить</translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation>спящий режим</translation>
    </message>
    <message>
        <source>change user</source>
        <translation>сменить пользователя</translation>
    </message>
    <message>
        <source>change/switch user</source>
        <translation>сменить/переключить пользователя</translation>
    </message>
    <message>
        <source>postpone session</source>
        <translation>отложить сеанс</translation>
    </message>
    <message>
        <source>suspend screensaver</source>
        <translation>приостановить хранитель экрана</translation>
    </message>
    <message>
        <source>resume screensaver</source>
        <translation>возобновить хранитель экрана</translation>
    </message>
    <message>
        <source>exit zem-wm</source>
        <translation>выйти из zem-wm</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>перезагрузить</translation>
    </message>
    <message>
        <source>shutdown</source>
        <translation>выключить</translation>
    </message>
    <message>
        <source>dpms on</source>
        <translation>энергосбережение экрана вкл.</translation>
    </message>
    <message>
        <source>dpms off</source>
        <translation>энергосбережение экрана выкл.</translation>
    </message>
    <message>
        <source>dpms toggle</source>
        <translation>переключить энергосбережение экрана</translation>
    </message>
    <message>
        <source>previous wallpaper</source>
        <translation>предыдущие обои</translation>
    </message>
    <message>
        <source>next wallpaper</source>
        <translation>следующие обои</translation>
    </message>
    <message>
        <source>Command Keybindings</source>
        <extracomment>The group row under which the user&apos;s command entries are listed.</extracomment>
        <translation>Сочетания для команд</translation>
    </message>
    <message>
        <source>Zem hotkeys editor</source>
        <translation>Редактор горячих клавиш Zem</translation>
    </message>
    <message>
        <source>user</source>
        <translation>пользователь</translation>
    </message>
    <message>
        <source>system</source>
        <translation>система</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Current Key</source>
        <translation>Текущее сочетание</translation>
    </message>
    <message>
        <source>zem-wm function</source>
        <translation>функция zem-wm</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Choose a Key for the Selected Action</source>
        <extracomment>The title of the key panel below the tree.</extracomment>
        <translation>Выберите сочетание для выбранного действия</translation>
    </message>
    <message>
        <source>Assign Key:</source>
        <translation>Назначить:</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>&amp;New file</source>
        <translation>&amp;Новый файл</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Восстановить…</translation>
    </message>
    <message>
        <source>Restore user&apos;s keyshortcutrc file from system one</source>
        <translation>Восстановить файл keyshortcutrc пользователя из системного</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>&amp;New action</source>
        <translation>Новое &amp;действие</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>&amp;Клонировать</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Revert to System Binding</source>
        <translation>Вернуть системное сочетание</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>Actions toolbar</source>
        <translation>Панель действий</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Are you sure to delete this action?</source>
        <translation>Удалить это действие?</translation>
    </message>
    <message numerus="yes">
        <source>%1 stays with the row that holds it now.</source>
        <translation>
            <numerusform>%1 остаётся у строки, которая его сейчас занимает.</numerusform>
            <numerusform>%1 остаются у строк, которые их сейчас занимают.</numerusform>
            <numerusform>%1 остаются у строк, которые их сейчас занимают.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save ?</source>
        <translation>Сохранить?</translation>
    </message>
    <message>
        <source>Save previous changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Select hotkeys file</source>
        <translation>Выберите файл горячих клавиш</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Can&apos;t create file </source>
        <translation>Не удаётся создать файл </translation>
    </message>
    <message>
        <source>Can&apos;t copy %1
to %2</source>
        <translation>Не удаётся скопировать %1
в %2</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Can&apos;t parse file:
%1</source>
        <translation>Не удаётся прочитать файл:
%1</translation>
    </message>
    <message>
        <source>Can&apos;t save in file </source>
        <translation>Не удаётся сохранить в файл </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <source>Replace your hotkeys file with the system one?
All your own bindings in it will be lost.</source>
        <translation>Заменить ваш файл горячих клавиш системным?
Все ваши собственные сочетания в нём будут потеряны.</translation>
    </message>
    <message>
        <source>All changes will be lost. Save them?</source>
        <translation>Все изменения будут потеряны. Сохранить их?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>You current file is &quot;%1&quot;.
After restart zem-wm will use &quot;%2&quot;.</source>
        <translation>Текущий файл — «%1».
После перезапуска zem-wm будет использовать «%2».</translation>
    </message>
    <message>
        <source>The window manager could not be told to reload %1.</source>
        <translation>Не удалось попросить оконный менеджер перечитать %1.</translation>
    </message>
    <message>
        <source>command</source>
        <extracomment>Names a command entry in &quot;to the %2 action (%3)&quot;, where %3 is its command line.</extracomment>
        <translation>команда</translation>
    </message>
    <message>
        <source>Whoopsie! Key conflict.</source>
        <translation>Ой! Конфликт сочетаний.</translation>
    </message>
    <message>
        <source>Ouch! The %1 key combination has already been allocated
to the %2 action (%3).

Please choose a unique key combination.</source>
        <translation>Ой! Сочетание %1 уже назначено
действию %2 (%3).

Выберите другое сочетание.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <extracomment>Moves the key combination to the edited row, leaving the other one without a key.</extracomment>
        <translation>Переназначить</translation>
    </message>
    <message>
        <source>File changed on disk</source>
        <translation>Файл изменён на диске</translation>
    </message>
    <message>
        <source>%1 was deleted or renamed since it was loaded.
It is written anew.</source>
        <translation>%1 был удалён или переименован после загрузки.
Он будет записан заново.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded.
Overwrite it with your edits, reload it and drop them, or cancel?</source>
        <translation>%1 изменён другой программой после загрузки.
Перезаписать его вашими изменениями, перечитать и отбросить их или отменить?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перечитать</translation>
    </message>
    <message>
        <source>The window manager cannot be told to use this file.
Save it under another name.</source>
        <translation>Оконному менеджеру нельзя передать этот файл.
Сохраните его под другим именем.</translation>
    </message>
    <message>
        <source>The system hotkeys file %1 was changed by another program since it was loaded.
Overwrite %2 with your edits, reload both and drop them, or cancel?</source>
        <translation>Системный файл горячих клавиш %1 был изменён другой программой после загрузки.
Перезаписать %2 вашими правками, перезагрузить оба и отбросить их или отменить?</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 сохранён</translation>
    </message>
    <message>
        <source>The window manager was told to reload %1</source>
        <translation>Оконному менеджеру сказано перечитать %1</translation>
    </message>
    <message>
        <source>Key of the selected action</source>
        <extracomment>Spoken by screen readers for the key recorder of the key panel.</extracomment>
        <translation>Клавиша выбранного действия</translation>
    </message>
    <message>
        <source>Bindings</source>
        <extracomment>Spoken by screen readers for the tree of bindings.</extracomment>
        <translation>Назначения</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>%1 was changed by another program and read again</source>
        <extracomment>In the status bar: another program changed the file, and the editor, having no unsaved edits, read it again.</extracomment>
        <translation>%1 изменён другой программой и прочитан заново</translation>
    </message>
    <message>
        <source>%1 was changed by another program and cannot be read: %2</source>
        <extracomment>In the status bar: another program changed the file into one the editor cannot read; the window keeps what it showed.</extracomment>
        <translation>%1 изменён другой программой и не может быть прочитан: %2</translation>
    </message>
    <message>
        <source>A key every program needs</source>
        <translation>Клавиша, нужная каждой программе</translation>
    </message>
    <message>
        <source>%1.
Assign it all the same?</source>
        <extracomment>%1 says that the key alone would be taken from every program.</extracomment>
        <translation>%1.
Всё равно назначить?</translation>
    </message>
    <message>
        <source>Held by another program</source>
        <translation>Занята другой программой</translation>
    </message>
    <message>
        <source>%1 is held by another program on this display; the window manager may not get it.
Assign it all the same?</source>
        <translation>%1 занята другой программой на этом дисплее; оконный менеджер может её не получить.
Всё равно назначить?</translation>
    </message>
    <message>
        <source>Assign</source>
        <extracomment>Gives the key to the row all the same.</extracomment>
        <translation>Назначить</translation>
    </message>
    <message>
        <source>Choose a row first, then the key for it</source>
        <translation>Сначала выберите строку, затем клавишу для неё</translation>
    </message>
    <message>
        <source>Export Keyboard &amp;Sheet...</source>
        <extracomment>File menu: a sheet of the bindings on the keyboard, to print.</extracomment>
        <translation>Экспортировать &amp;лист клавиатуры...</translation>
    </message>
    <message>
        <source>Review...</source>
        <extracomment>In the question whether to save: shows what Save would write, then asks again.</extracomment>
        <translation>Просмотреть…</translation>
    </message>
    <message>
        <source>Export &amp;Bindings...</source>
        <extracomment>File menu: the user&apos;s changes, or every binding, as a list to take to another account.</extracomment>
        <translation>Экспорт &amp;сочетаний…</translation>
    </message>
    <message>
        <source>&amp;Import Bindings...</source>
        <translation>&amp;Импорт сочетаний…</translation>
    </message>
    <message>
        <source>Re&amp;view Changes...</source>
        <extracomment>File menu: what Save would write, shown before it is written.</extracomment>
        <translation>Про&amp;смотреть изменения…</translation>
    </message>
    <message>
        <source>Revert &amp;All to System</source>
        <extracomment>Edit menu: every binding of the user&apos;s own file goes.</extracomment>
        <translation>Вернуть &amp;всё к системным</translation>
    </message>
    <message>
        <source>Recording: press the new combination; Escape twice to cancel</source>
        <extracomment>Spoken by screen readers when the key recorder starts recording.</extracomment>
        <translation>Запись: нажмите новое сочетание; дважды Esc — отмена</translation>
    </message>
    <message>
        <source>%1 assigned to %2</source>
        <extracomment>Spoken by screen readers after a recording: %1 is the key, %2 the row&apos;s action.</extracomment>
        <translation>%1 назначено для «%2»</translation>
    </message>
    <message>
        <source>%1 not assigned: it stays with %2</source>
        <translation>%1 не назначено: остаётся у «%2»</translation>
    </message>
    <message>
        <source>%1 has no key now</source>
        <translation>у «%1» теперь нет клавиши</translation>
    </message>
    <message>
        <source>%1 not assigned</source>
        <translation>%1 не назначено</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <extracomment>View menu: every group of the tree opened, or closed.</extracomment>
        <translation>&amp;Развернуть всё</translation>
    </message>
    <message>
        <source>C&amp;ollapse All</source>
        <translation>&amp;Свернуть всё</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Export Bindings</source>
        <translation>Экспорт сочетаний</translation>
    </message>
    <message>
        <source>Export your changes against the system hotkeys file, or every binding?</source>
        <translation>Экспортировать ваши изменения относительно системного файла сочетаний или все сочетания?</translation>
    </message>
    <message>
        <source>Your &amp;Changes</source>
        <translation>Ваши &amp;изменения</translation>
    </message>
    <message>
        <source>&amp;All Bindings</source>
        <translation>&amp;Все сочетания</translation>
    </message>
    <message>
        <source>Binding lists (*.json)</source>
        <translation>Списки сочетаний (*.json)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Не удаётся записать %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n bindings to %1</source>
        <translation>
            <numerusform>%n сочетание экспортировано в %1</numerusform>
            <numerusform>%n сочетания экспортированы в %1</numerusform>
            <numerusform>%n сочетаний экспортировано в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>(left out, as no list can name them: %1)</source>
        <translation>(пропущены, так как список не может их назвать: %1)</translation>
    </message>
    <message>
        <source>Import Bindings</source>
        <translation>Импорт сочетаний</translation>
    </message>
    <message>
        <source>Binding lists (*.json);;Hotkeys files (*)</source>
        <translation>Списки сочетаний (*.json);;Файлы сочетаний (*)</translation>
    </message>
    <message>
        <source>It is neither a list of bindings (%1) nor a hotkeys file.</source>
        <translation>Это не список сочетаний (%1) и не файл сочетаний.</translation>
    </message>
    <message>
        <source>Can&apos;t import %1</source>
        <translation>Не удаётся импортировать %1</translation>
    </message>
    <message>
        <source>Nothing to import: every binding checked is already so</source>
        <translation>Нечего импортировать: каждое отмеченное сочетание уже такое</translation>
    </message>
    <message numerus="yes">
        <source>Import %n bindings from %1</source>
        <extracomment>The undo step of an import: %n bindings checked, %1 the file&apos;s name.</extracomment>
        <translation>
            <numerusform>Импорт %n сочетания из %1</numerusform>
            <numerusform>Импорт %n сочетаний из %1</numerusform>
            <numerusform>Импорт %n сочетаний из %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert All to System</source>
        <translation>Вернуть всё к системным</translation>
    </message>
</context>
<context>
    <name>ProblemsPart</name>
    <message>
        <source>1 problem</source>
        <extracomment>In the status bar: how many findings the rows and the files have.</extracomment>
        <translation>1 проблема</translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n проблема</numerusform>
            <numerusform>%n проблемы</numerusform>
            <numerusform>%n проблем</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Usage: zem-admin-hotkeys filepath - open/create file as hotkeys coll
</source>
        <translation>Использование: zem-admin-hotkeys файл — открыть/создать файл горячих клавиш
</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>File %1 doesn&apos;t exist. Create?</source>
        <translation>Файл %1 не существует. Создать?</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Can&apos;t open/create file:
%1</source>
        <translation>Не удаётся открыть/создать файл:
%1</translation>
    </message>
    <message>
        <source>Can&apos;t parse file:
%1</source>
        <translation>Не удаётся прочитать файл:
%1</translation>
    </message>
    <message>
        <source>the file name is not valid in the locale&apos;s encoding</source>
        <translation>имя файла недопустимо в кодировке локали</translation>
    </message>
    <message>
        <source>an editor already runs on this display and was brought forward; %1 was not opened there</source>
        <translation>на этом дисплее уже работает редактор, он выведен на передний план; %1 в нём не открыт</translation>
    </message>
</context>
<context>
    <name>ReviewChanges</name>
    <message>
        <source>free</source>
        <translation>свободна</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>отключена</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>What a key does: the window manager&apos;s function, in quotation marks.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>runs “%1”</source>
        <extracomment>What a key does: the command line it runs.</extracomment>
        <translation>запускает «%1»</translation>
    </message>
    <message>
        <source>New command without a key: “%1”</source>
        <translation>Новая команда без клавиши: «%1»</translation>
    </message>
    <message>
        <source>Command without a key removed: “%1”</source>
        <translation>Команда без клавиши удалена: «%1»</translation>
    </message>
    <message>
        <source>%1: now %2 (was %3)</source>
        <extracomment>%1 is a key, %2 what it does after the edits, %3 what it did before them.</extracomment>
        <translation>%1: теперь %2 (было %3)</translation>
    </message>
    <message>
        <source>Review Changes</source>
        <translation>Просмотр изменений</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Изменения</translation>
    </message>
    <message>
        <source>Changes to the file</source>
        <translation>Изменения файла</translation>
    </message>
    <message>
        <source>Show the changes to the &amp;file</source>
        <translation>Показать изменения &amp;файла</translation>
    </message>
    <message>
        <source>What Save would write to %1:</source>
        <translation>Что «Сохранить» запишет в %1:</translation>
    </message>
    <message>
        <source>Save would fail: %1</source>
        <translation>Сохранение не удастся: %1</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Файл не читается: %1</translation>
    </message>
    <message>
        <source>Save would write nothing: the file is as the window shows it.</source>
        <translation>«Сохранить» ничего не запишет: файл такой, как показано в окне.</translation>
    </message>
    <message>
        <source>No key changes what it does; Save would change how the file says it.</source>
        <translation>Ни одна клавиша не меняет действие; «Сохранить» изменит лишь запись в файле.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>%1 is a symbolic link of %2 to %3, which belongs to %4; root does not write through it</source>
        <translation>%1 — символическая ссылка %2 на %3, принадлежащий %4; root не пишет через неё</translation>
    </message>
    <message>
        <source>%1 is read-only: its owner&apos;s write permission is off</source>
        <translation>%1 доступен только для чтения: у владельца нет права записи</translation>
    </message>
    <message>
        <source>%1 belongs to another account</source>
        <translation>%1 принадлежит другой учётной записи</translation>
    </message>
    <message>
        <source>%1 has %2 hard links; replacing it would part it from the others</source>
        <translation>У %1 %2 жёстких ссылки; замена отделила бы его от остальных</translation>
    </message>
    <message>
        <source>The file would be larger than 16 MiB</source>
        <translation>Файл стал бы больше 16 МиБ</translation>
    </message>
    <message>
        <source>Another program is writing a hotkeys file in %1; gave up waiting after %2 seconds</source>
        <translation>Другая программа записывает файл горячих клавиш в %1; ожидание прекращено через %2 с</translation>
    </message>
</context>
<context>
    <name>SelectCommandDialog</name>
    <message>
        <source>Choose a program file</source>
        <translation>Выбрать файл программы</translation>
    </message>
    <message>
        <source>Choose an application from the menu</source>
        <translation>Выбрать приложение из меню</translation>
    </message>
    <message>
        <source>Select Command</source>
        <translation>Выбор команды</translation>
    </message>
    <message>
        <source>Open executable</source>
        <translation>Открыть исполняемый файл</translation>
    </message>
    <message>
        <source>File doesn&apos;t exist</source>
        <translation>Файл не существует</translation>
    </message>
    <message>
        <source>File you have selected doesn&apos;t exist. Do you want to choose another one?</source>
        <translation>Выбранный файл не существует. Выбрать другой?</translation>
    </message>
    <message>
        <source>File isn&apos;t executable</source>
        <translation>Файл не исполняемый</translation>
    </message>
    <message>
        <source>You can&apos;t exec selected file. Do you want to choose another one?</source>
        <translation>Выбранный файл нельзя запустить. Выбрать другой?</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Command line</source>
        <extracomment>Spoken by screen readers for the command dialog&apos;s field.</extracomment>
        <translation>Командная строка</translation>
    </message>
</context>
<context>
    <name>SheetExportDialog</name>
    <message>
        <source>Export Keyboard Sheet</source>
        <extracomment>The title of the dialog before a keyboard sheet is written.</extracomment>
        <translation>Экспорт листа клавиатуры</translation>
    </message>
    <message>
        <source>Keyboard: %1</source>
        <translation>Клавиатура: %1</translation>
    </message>
    <message>
        <source>Draw a keyboard for each of these modifier sets:</source>
        <extracomment>Above the list of modifier sets, one keyboard drawn for each set chosen.</extracomment>
        <translation>Нарисовать клавиатуру для каждого из этих наборов модификаторов:</translation>
    </message>
    <message>
        <source>Export...</source>
        <extracomment>Goes on to choose where the sheet is written.</extracomment>
        <translation>Экспортировать...</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;SVG (*.svg)</source>
        <translation>PDF (*.pdf);;SVG (*.svg)</translation>
    </message>
    <message>
        <source>The sheet could not be written to %1:
%2</source>
        <translation>Не удалось записать лист в %1:
%2</translation>
    </message>
    <message>
        <source>The keyboard sheet was not written</source>
        <translation>Лист клавиатуры не записан</translation>
    </message>
    <message>
        <source>Keyboard sheet written to %1</source>
        <translation>Лист клавиатуры записан в %1</translation>
    </message>
</context>
<context>
    <name>ZemHelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>About Zem hotkeys editor</source>
        <translation>О редакторе горячих клавиш Zem</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>О Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Zem hotkeys editor %1&lt;/h3&gt;&lt;p&gt;Edits the keyboard shortcuts of the zem-wm window manager.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Редактор горячих клавиш Zem %1&lt;/h3&gt;&lt;p&gt;Изменяет сочетания клавиш оконного менеджера zem-wm.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ZemHotkeys</name>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>cannot read the key &quot;%1&quot;</source>
        <translation>не удаётся прочитать сочетание «%1»</translation>
    </message>
    <message>
        <source>no [ShortCutKeys] section</source>
        <translation>нет раздела [ShortCutKeys]</translation>
    </message>
    <message>
        <source>%1 is no function of the window manager</source>
        <translation>%1 — не функция оконного менеджера</translation>
    </message>
    <message>
        <source>%1 already does %2</source>
        <translation>%1 уже выполняет %2</translation>
    </message>
    <message>
        <source>%1 is held by %2; --force takes it over</source>
        <translation>%1 занято «%2»; --force перехватывает его</translation>
    </message>
    <message>
        <source>no X display; the window manager cannot be told</source>
        <translation>нет X-дисплея; оконному менеджеру нельзя сообщить</translation>
    </message>
    <message>
        <source>the X display refused the command</source>
        <translation>X-дисплей отклонил команду</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>для --file нужно имя файла</translation>
    </message>
    <message>
        <source>the argument %1 is not valid in the locale&apos;s encoding</source>
        <translation>аргумент %1 недопустим в кодировке локали</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <source>%1 is already free</source>
        <translation>%1 уже свободна</translation>
    </message>
    <message>
        <source>%1 is already switched off</source>
        <translation>%1 уже отключена</translation>
    </message>
    <message>
        <source>there are no bindings of your own</source>
        <translation>собственных привязок нет</translation>
    </message>
    <message>
        <source>%1 has no binding of your own</source>
        <translation>у %1 нет собственной привязки</translation>
    </message>
    <message>
        <source>%1 is already as the system file gives it</source>
        <translation>%1 уже такая, как задаёт системный файл</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>элемент %1</translation>
    </message>
    <message>
        <source>%1 is in the list twice, for %2 and %3</source>
        <translation>%1 дважды в списке: для %2 и %3</translation>
    </message>
    <message>
        <source>nothing was written; --force takes the keys over</source>
        <translation>ничего не записано; --force забирает клавиши</translation>
    </message>
    <message>
        <source>--exclusive is about the user&apos;s own file</source>
        <translation>--exclusive относится к собственному файлу пользователя</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 занята %2</translation>
    </message>
    <message>
        <source>every binding of the list is already there</source>
        <translation>все привязки списка уже на месте</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <extracomment>check --display without a display to ask.</extracomment>
        <translation>DISPLAY не задан</translation>
    </message>
    <message>
        <source>the bindings of the list are applied</source>
        <translation>привязки списка применены</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>предупреждение: %1</translation>
    </message>
    <message>
        <source>%1 (dry run: nothing was written)</source>
        <extracomment>After a dry run: %1 says what the command would have done.</extracomment>
        <translation>%1 (пробный запуск: ничего не записано)</translation>
    </message>
    <message>
        <source>the X display %1 did not answer within %2 seconds</source>
        <translation>X-дисплей %1 не ответил за %2 секунд</translation>
    </message>
    <message>
        <source>%1 now does %2</source>
        <translation>%1 теперь выполняет %2</translation>
    </message>
    <message>
        <source>%1 now runs %2</source>
        <translation>%1 теперь запускает %2</translation>
    </message>
    <message>
        <source>%1 is now free</source>
        <translation>%1 теперь свободна</translation>
    </message>
    <message>
        <source>%1 is now switched off</source>
        <translation>%1 теперь отключена</translation>
    </message>
    <message>
        <source>every binding of your own is removed</source>
        <translation>все собственные привязки удалены</translation>
    </message>
    <message>
        <source>%1 is as the system file gives it</source>
        <translation>%1 — как задаёт системный файл</translation>
    </message>
    <message>
        <source>--layout needs keyboard layouts, as in us,ru</source>
        <translation>--layout требует раскладки клавиатуры, например us,ru</translation>
    </message>
    <message>
        <source>--modifiers needs modifier sets, as in Ctrl+Alt,Super</source>
        <translation>--modifiers требует наборы модификаторов, например Ctrl+Alt,Super</translation>
    </message>
    <message>
        <source>the sheet is written as .svg or .pdf, by the file&apos;s name</source>
        <translation>лист записывается как .svg или .pdf, по имени файла</translation>
    </message>
    <message>
        <source>no keyboard layout: name one with --layout, or run on a display</source>
        <translation>нет раскладки клавиатуры: укажите её через --layout или запустите на дисплее</translation>
    </message>
    <message>
        <source>%1 names no modifiers</source>
        <translation>%1 не называет модификаторов</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n keyboard(s) drawn</source>
        <extracomment>After zem-hotkeys sheet: the file written, and how many keyboards it holds.</extracomment>
        <translation>
            <numerusform>%1: нарисована %n клавиатура</numerusform>
            <numerusform>%1: нарисованы %n клавиатуры</numerusform>
            <numerusform>%1: нарисовано %n клавиатур</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the key %1 names no key a list can carry; left out</source>
        <translation>предупреждение: клавиша %1 не может быть записана в список; пропущена</translation>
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
        <translation>Использование: zem-hotkeys list [--json] [ФАЙЛ]
               zem-hotkeys check [--json] [--display] [ФАЙЛ...]
               zem-hotkeys export [--all] [ФАЙЛ]
               zem-hotkeys set КЛАВИША ЦЕЛЬ [--file ФАЙЛ] [--force] [ПАРАМЕТРЫ-ЗАПИСИ]
               zem-hotkeys unset КЛАВИША [--file ФАЙЛ] [ПАРАМЕТРЫ-ЗАПИСИ]
               zem-hotkeys disable КЛАВИША [--file ФАЙЛ] [ПАРАМЕТРЫ-ЗАПИСИ]
               zem-hotkeys reset ФУНКЦИЯ|КЛАВИША|--all [ПАРАМЕТРЫ-ЗАПИСИ]
               zem-hotkeys apply-set СПИСОК.json|- [--exclusive] [--force] [ПАРАМЕТРЫ-ЗАПИСИ]
               zem-hotkeys apply [ФАЙЛ]
               zem-hotkeys sheet [--layout КОДЫ] [--modifiers НАБОР[,НАБОР...]] [ФАЙЛ] ВЫХОД.svg|ВЫХОД.pdf
               zem-hotkeys --help | --version
ПАРАМЕТРЫ-ЗАПИСИ: --dry-run, --diff, --json
</translation>
    </message>
</context>
<context>
    <name>ZemKeyboard</name>
    <message>
        <source>no connection to the X display</source>
        <translation>нет соединения с X-дисплеем</translation>
    </message>
    <message>
        <source>the X display has no keyboard extension (XKB)</source>
        <translation>у X-дисплея нет расширения клавиатуры (XKB)</translation>
    </message>
    <message>
        <source>the keyboard map of the X display cannot be read</source>
        <translation>раскладку клавиатуры X-дисплея прочитать нельзя</translation>
    </message>
</context>
<context>
    <name>ZemKeymap</name>
    <message>
        <source>no keyboard layout is called %1</source>
        <translation>нет раскладки клавиатуры с именем %1</translation>
    </message>
    <message>
        <source>the keyboard layouts (xkb-data) cannot be read</source>
        <translation>не удаётся прочитать раскладки клавиатуры (xkb-data)</translation>
    </message>
    <message>
        <source>Layout %1</source>
        <extracomment>A keyboard layout the keymap gives no name.</extracomment>
        <translation>Раскладка %1</translation>
    </message>
</context>
<context>
    <name>ZemMenuDialog</name>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Разработка</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Образование</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Графика</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Интернет</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Офис</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Наука</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Стандартные</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочие</translation>
    </message>
    <message>
        <source>Choose an application</source>
        <translation>Выбор приложения</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>No installed applications were found. Applications appear here when their desktop entries are installed in an applications directory.</source>
        <translation>Установленные приложения не найдены. Приложения появляются здесь, когда их файлы .desktop установлены в каталог applications.</translation>
    </message>
</context>
<context>
    <name>commandDialog</name>
    <message>
        <source>Command:</source>
        <translation>Команда:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
</context>
</TS>
