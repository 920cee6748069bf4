<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BindingList</name>
    <message>
        <source>a present binding needs a target</source>
        <translation>un raccourci présent a besoin d’une cible</translation>
    </message>
    <message>
        <source>a function needs a key; only a command can be without one</source>
        <translation>une fonction a besoin d’une touche ; seule une commande peut s’en passer</translation>
    </message>
    <message>
        <source>is no object of key, target and state</source>
        <translation>n’est pas un objet de key, target et state</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>champ inconnu « %1 »</translation>
    </message>
    <message>
        <source>the key must be a string</source>
        <translation>key doit être une chaîne</translation>
    </message>
    <message>
        <source>cannot read the key &quot;%1&quot;</source>
        <translation>impossible de lire le raccourci « %1 »</translation>
    </message>
    <message>
        <source>the target must be a string</source>
        <translation>target doit être une chaîne</translation>
    </message>
    <message>
        <source>unknown state &quot;%1&quot;</source>
        <translation>état inconnu « %1 »</translation>
    </message>
    <message>
        <source>the state must be present, absent, reset or disabled</source>
        <translation>state doit valoir present, absent, reset ou disabled</translation>
    </message>
    <message>
        <source>the list is not UTF-8 text</source>
        <translation>la liste n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>the list is no JSON: %1 at byte %2</source>
        <translation>la liste n’est pas du JSON : %1 à l’octet %2</translation>
    </message>
    <message>
        <source>the list is no JSON array of bindings</source>
        <translation>la liste n’est pas un tableau JSON de raccourcis</translation>
    </message>
    <message>
        <source>no [ShortCutKeys] section</source>
        <translation>aucune section [ShortCutKeys]</translation>
    </message>
</context>
<context>
    <name>BindingTree</name>
    <message>
        <source>error: %1</source>
        <translation>erreur : %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement : %1</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Assign %1 to %2</source>
        <translation>Attribuer %1 à %2</translation>
    </message>
    <message>
        <source>Reassign %1 from %2 to %3</source>
        <translation>Réattribuer %1 de %2 à %3</translation>
    </message>
    <message>
        <source>Clear the key of %1</source>
        <translation>Effacer le raccourci de %1</translation>
    </message>
    <message>
        <source>Add command %1</source>
        <translation>Ajouter la commande %1</translation>
    </message>
    <message>
        <source>Edit command %1</source>
        <translation>Modifier la commande %1</translation>
    </message>
    <message>
        <source>Clone %1</source>
        <translation>Dupliquer %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Revert %1 to the system binding</source>
        <translation>Rétablir le raccourci du système pour %1</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter by action, function, command or key</source>
        <translation>Filtrer par action, fonction, commande ou raccourci</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Press a key combination to find what it does</source>
        <translation>Appuyez sur une combinaison de touches pour savoir ce qu’elle fait</translation>
    </message>
    <message>
        <source>Find key</source>
        <translation>Chercher un raccourci</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n bindings</source>
        <extracomment>Shown while a filter is active, for example &quot;3 of 186 bindings&quot;.</extracomment>
        <translation>
            <numerusform>%1 sur %n raccourci</numerusform>
            <numerusform>%1 sur %n raccourcis</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows that differ from the system hotkeys file; type is:changed to see them</source>
        <extracomment>The status bar&apos;s count of rows not as the system hotkeys file gives them.</extracomment>
        <translation>Lignes qui diffèrent du fichier de raccourcis du système ; tapez is:changed pour les voir</translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <extracomment>The status bar&apos;s count of rows not as the system hotkeys file gives them.</extracomment>
        <translation>
            <numerusform>%n modifiée</numerusform>
            <numerusform>%n modifiées</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Vider le filtre</translation>
    </message>
</context>
<context>
    <name>Handbook</name>
    <message>
        <source>Zem hotkeys editor Handbook</source>
        <translation>Manuel de l’éditeur de raccourcis Zem</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zem hotkeys editor&lt;/h2&gt;&lt;p&gt;The editor shows every function of the zem-wm window manager in its group, and below &lt;i&gt;Command Keybindings&lt;/i&gt; the command lines of your own, each with its key. &lt;b&gt;Current Key&lt;/b&gt; is the key combination that starts it; &lt;b&gt;Source&lt;/b&gt; says whether the binding comes from your own hotkeys file (&lt;i&gt;user&lt;/i&gt;) or from the system-wide one (&lt;i&gt;system&lt;/i&gt;), which gives every user&apos;s defaults.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Éditeur de raccourcis Zem&lt;/h2&gt;&lt;p&gt;L’éditeur montre chaque fonction du gestionnaire de fenêtres zem-wm dans son groupe et, sous &lt;i&gt;Raccourcis de commandes&lt;/i&gt;, vos propres lignes de commande, chacune avec son raccourci. &lt;b&gt;Raccourci actuel&lt;/b&gt; est la combinaison qui la déclenche ; &lt;b&gt;Source&lt;/b&gt; indique si le raccourci vient de votre propre fichier (&lt;i&gt;utilisateur&lt;/i&gt;) ou de celui du système (&lt;i&gt;système&lt;/i&gt;), qui donne les valeurs par défaut de tous les utilisateurs.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Commands&lt;/h3&gt;&lt;p&gt;&lt;b&gt;New action&lt;/b&gt; adds a command line of your own: type it, choose a program file with the first button beside the field, or an installed application with the second. &lt;b&gt;Clone&lt;/b&gt; gives a function or a command a further row for another key; &lt;b&gt;Edit&lt;/b&gt; and &lt;b&gt;Delete&lt;/b&gt; change or remove a command.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Commandes&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Nouvelle action&lt;/b&gt; ajoute une ligne de commande à vous : tapez-la, choisissez un fichier de programme avec le premier bouton à côté du champ, ou une application installée avec le second. &lt;b&gt;Dupliquer&lt;/b&gt; donne à une fonction ou à une commande une ligne de plus pour un autre raccourci ; &lt;b&gt;Édition&lt;/b&gt; et &lt;b&gt;Supprimer&lt;/b&gt; modifient ou retirent une commande.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Files&lt;/h3&gt;&lt;p&gt;Your hotkeys file is keyshortcutrc in ~/.config/zem (or $XDG_CONFIG_HOME/zem); the system one is in the zem directory of the system configuration, /etc/zem for most installations. The window size and layout are kept in ~/.config/zem/zem-admin-hotkeys.conf. The command &lt;tt&gt;zem-hotkeys&lt;/tt&gt; lists, checks and changes the same files from a shell.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Fichiers&lt;/h3&gt;&lt;p&gt;Votre fichier de raccourcis est keyshortcutrc dans ~/.config/zem (ou $XDG_CONFIG_HOME/zem) ; celui du système est dans le répertoire zem de la configuration du système, /etc/zem pour la plupart des installations. La taille et la disposition de la fenêtre sont gardées dans ~/.config/zem/zem-admin-hotkeys.conf. La commande &lt;tt&gt;zem-hotkeys&lt;/tt&gt; liste, vérifie et modifie les mêmes fichiers depuis un terminal.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;&lt;p&gt;Select a row and click &lt;b&gt;Assign Key:&lt;/b&gt;, then press the combination. A combination that another row holds is refused; &lt;b&gt;Reassign&lt;/b&gt; in that message moves it to your row and leaves the other without a key. &lt;b&gt;Clear Key&lt;/b&gt; takes the key away. A system key you clear or change is written into your file as &lt;i&gt;Disable&lt;/i&gt;, which switches the system binding of that key off. &lt;b&gt;Revert to System Binding&lt;/b&gt; in the Edit menu gives a function or a command back what the system file gives it, and a key that Reassign took goes back to the row it came from. Every edit can be undone and redone (Ctrl+Z, Ctrl+Shift+Z), wherever the focus is.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Touches&lt;/h3&gt;&lt;p&gt;Choisissez une ligne, cliquez sur &lt;b&gt;Attribuer :&lt;/b&gt;, puis appuyez sur la combinaison. Une combinaison qu&apos;une autre ligne possède est refusée ; &lt;b&gt;Réattribuer&lt;/b&gt; dans ce message la donne à votre ligne et laisse l&apos;autre sans touche. &lt;b&gt;Effacer le raccourci&lt;/b&gt; retire la touche. Une touche du système que vous effacez ou changez est écrite dans votre fichier comme &lt;i&gt;Disable&lt;/i&gt;, ce qui désactive l&apos;affectation système de cette touche. &lt;b&gt;Revenir au raccourci du système&lt;/b&gt; dans le menu Édition rend à une fonction ou à une commande ce que le fichier système lui donne, et une touche prise par Réattribuer retourne à sa ligne. Chaque modification peut être annulée et rétablie (Ctrl+Z, Ctrl+Maj+Z), où que soit le focus.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Save and Apply&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Save&lt;/b&gt; (Ctrl+S) writes your hotkeys file; only the lines of the keys you edited change, and a file that cannot be written whole is left untouched. &lt;b&gt;Apply&lt;/b&gt; (Ctrl+Return) saves and tells the running window manager to read the file again; a file saved but not yet applied can still be applied. When another program changes the file and you have no unsaved edits, it is read again at once and the status bar says so; with unsaved edits, you are asked before it is overwritten. &lt;b&gt;Restore&lt;/b&gt; replaces your file with the system one and keeps the old one beside it as keyshortcutrc~.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Enregistrer et appliquer&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Enregistrer&lt;/b&gt; (Ctrl+S) écrit votre fichier de raccourcis ; seules les lignes des touches modifiées changent, et un fichier qui ne peut être écrit en entier reste intact. &lt;b&gt;Appliquer&lt;/b&gt; (Ctrl+Retour) enregistre et demande au gestionnaire de fenêtres en cours de relire le fichier ; un fichier enregistré mais pas encore appliqué peut toujours l&apos;être. Si un autre programme modifie le fichier et que vous n&apos;avez pas de modifications non enregistrées, il est relu aussitôt et la barre d&apos;état le signale ; sinon, on vous demande avant de l&apos;écraser. &lt;b&gt;Restaurer&lt;/b&gt; remplace votre fichier par celui du système et garde l&apos;ancien à côté sous le nom keyshortcutrc~.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The keyboard&lt;/h3&gt;&lt;p&gt;&lt;b&gt;View, Keyboard&lt;/b&gt; shows a keyboard drawn for your own layout. Tick Ctrl, Alt, Shift or Super to see what each key does with them held: free (plain), bound by your file (blue, &amp;#9679;), bound by the system file (green and dotted, &amp;#9675;), switched off (grey and hatched, &amp;#10005;) or held by another program on the display (orange and crossed, !). Keys whose rows the filter hides are faint. Point at a key to see its binding; click a bound key to select its row, or select a row and click a free key to give it that combination (a key another program holds is given after a warning). The arrow keys move over the keyboard, and Enter or Space clicks.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Le clavier&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Affichage, Clavier&lt;/b&gt; montre un clavier dessiné pour votre propre disposition. Cochez Ctrl, Alt, Maj ou Super pour voir ce que fait chaque touche avec eux enfoncés : libre (simple), attribuée par votre fichier (bleu, &amp;#9679;), attribuée par le fichier système (vert et pointillé, &amp;#9675;), désactivée (gris et hachuré, &amp;#10005;) ou occupée par un autre programme de l’écran (orange et croisé, !). Les touches dont le filtre masque les lignes sont pâles. Survolez une touche pour voir son raccourci ; cliquez une touche attribuée pour choisir sa ligne, ou choisissez une ligne puis cliquez une touche libre pour lui donner cette combinaison (une touche occupée par un autre programme, après un avertissement). Les flèches parcourent le clavier, Entrée ou Espace clique.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Problems&lt;/h3&gt;&lt;p&gt;A warning sign on a row says what &lt;tt&gt;zem-hotkeys check&lt;/tt&gt; finds about it: a program that is not installed, a key that cannot be read, a single character that would be taken from typing. Point at the sign to read it. The status bar counts the problems, and its tool tip lists those that no row shows (a line of a key that does not count, an entry of an unknown function). Type &lt;tt&gt;is:problem&lt;/tt&gt; into the filter field to see only the rows with problems. &lt;b&gt;Find key&lt;/b&gt; also tells when another program on the display holds a combination.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Problèmes&lt;/h3&gt;&lt;p&gt;Un signe d’avertissement sur une ligne dit ce que &lt;tt&gt;zem-hotkeys check&lt;/tt&gt; trouve à son sujet : un programme qui n’est pas installé, une touche illisible, un caractère seul qui serait pris à la frappe. Survolez le signe pour le lire. La barre d’état compte les problèmes, et son infobulle liste ceux qu’aucune ligne ne montre (une ligne d’une touche qui ne compte pas, une entrée d’une fonction inconnue). Tapez &lt;tt&gt;is:problem&lt;/tt&gt; dans le champ de filtre pour ne voir que les lignes qui ont des problèmes. &lt;b&gt;Chercher un raccourci&lt;/b&gt; dit aussi quand un autre programme de l’écran occupe une combinaison.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Finding&lt;/h3&gt;&lt;p&gt;Type into the field above the tree (Ctrl+F) to see only the rows whose action, function, command or key holds the text; a key may be typed as Ctrl+Alt+T or Ctrl|Alt|t. &lt;b&gt;Find key&lt;/b&gt; records a combination and shows who holds it, or says that it is free. Down goes from the field to the rows shown and Tab on to the panel below them; the Menu key or Shift+F10 opens a row&apos;s menu.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Rechercher&lt;/h3&gt;&lt;p&gt;Tapez dans le champ au-dessus de la liste (Ctrl+F) pour ne voir que les lignes dont l’action, la fonction, la commande ou le raccourci contient le texte ; un raccourci peut s’écrire Ctrl+Alt+T ou Ctrl|Alt|t. &lt;b&gt;Chercher un raccourci&lt;/b&gt; enregistre une combinaison et montre qui l’utilise, ou indique qu’elle est libre. Flèche bas mène du champ aux lignes affichées, et Tab ensuite au cadre en dessous ; la touche Menu ou Maj+F10 ouvre le menu d’une ligne.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Recording a key&lt;/h3&gt;&lt;p&gt;A recording takes one combination, as the hotkeys file holds one a key; what you press after it is the window&apos;s again (Ctrl+S saves). Esc, an arrow, Home, End, Page Up, Page Down and Insert, pressed without Ctrl, Alt or Super, would be taken from every program on the display, so the editor asks before it gives one, and Cancel is the answer Enter gives: Esc, then Esc or Enter, leaves a recording with nothing changed. It also asks before it gives a combination another program on the display holds. The keys of the keypad are keys of their own: the keypad&apos;s = is not the other =.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Enregistrer un raccourci&lt;/h3&gt;&lt;p&gt;Un enregistrement prend une seule combinaison, comme le fichier de raccourcis en garde une par raccourci ; ce que vous tapez ensuite revient à la fenêtre (Ctrl+S enregistre). Échap, une flèche, Début, Fin, Page préc, Page suiv et Inser, sans Ctrl, Alt ni Super, seraient retirées à tous les programmes de l’écran : l’éditeur demande donc avant d’en attribuer une, et Entrée répond Annuler : Échap, puis Échap ou Entrée, quitte un enregistrement sans rien changer. Il demande aussi avant d’attribuer une combinaison qu’un autre programme de l’écran occupe. Les touches du pavé numérique sont des touches à part : le = du pavé n’est pas l’autre =.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Several layouts&lt;/h3&gt;&lt;p&gt;Where you type in more than one layout (English and Russian, say), the keyboard shows the one you type in now and follows each switch; the list above it shows another until you next switch. The window manager knows a key by what it types in any of your layouts, so Ctrl+Alt+T is bound on the key that types T in English and Е in Russian. A binding that no key of your keyboard types, in any layout, is a problem of its row. The selected row&apos;s key is framed, and so is the key &lt;b&gt;Find key&lt;/b&gt; found, which says where that key is, what it types in each layout and which line of which file binds it. &lt;b&gt;Refresh&lt;/b&gt; asks the display again which keys other programs hold.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Plusieurs dispositions&lt;/h3&gt;&lt;p&gt;Si vous tapez dans plus d&apos;une disposition (anglais et russe, par exemple), le clavier montre celle dans laquelle vous tapez et suit chaque changement ; la liste au-dessus en montre une autre jusqu&apos;au prochain changement. Le gestionnaire de fenêtres reconnaît une touche à ce qu&apos;elle tape dans l&apos;une de vos dispositions : Ctrl+Alt+T est donc attribuée à la touche qui tape T en anglais et Е en russe. Un raccourci qu&apos;aucune touche de votre clavier ne tape, dans aucune disposition, est un problème de sa ligne. La touche de la ligne choisie est encadrée, de même que celle trouvée par &lt;b&gt;Chercher un raccourci&lt;/b&gt;, qui dit où se trouve la touche, ce qu&apos;elle tape dans chaque disposition et quelle ligne de quel fichier l&apos;attribue. &lt;b&gt;Actualiser&lt;/b&gt; redemande à l&apos;écran quelles touches d&apos;autres programmes prennent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;A sheet to print&lt;/h3&gt;&lt;p&gt;&lt;b&gt;File, Export Keyboard Sheet&lt;/b&gt; draws a keyboard for each set of modifiers that has bindings (or those you choose), each bound key labelled with what it does, and writes them as PDF (one set a page, A4 landscape) or SVG. &lt;tt&gt;zem-hotkeys sheet&lt;/tt&gt; writes the same from a shell, also without a display.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Une feuille à imprimer&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Fichier, Exporter la feuille du clavier&lt;/b&gt; dessine un clavier pour chaque ensemble de modificateurs qui a des raccourcis (ou ceux que vous choisissez), chaque touche attribuée portant ce qu&apos;elle fait, et les écrit en PDF (un ensemble par page, A4 paysage) ou en SVG. &lt;tt&gt;zem-hotkeys sheet&lt;/tt&gt; écrit la même chose depuis un shell, même sans écran.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Your own changes, and moving them&lt;/h3&gt;&lt;p&gt;Type &lt;tt&gt;is:changed&lt;/tt&gt; into the filter field to see the rows that differ from the system hotkeys file (the status bar counts them), or &lt;tt&gt;is:user&lt;/tt&gt; for those your own file binds. &lt;b&gt;Review Changes&lt;/b&gt; shows what Save would write, key by key and, behind &lt;b&gt;Show the changes to the file&lt;/b&gt;, line by line; the question whether to save offers it too. &lt;b&gt;Export Bindings&lt;/b&gt; writes your changes (or every binding) as a list, and &lt;b&gt;Import Bindings&lt;/b&gt; reads such a list or another hotkeys file: before anything changes, each line says what it would do (new, already so, replaces a binding it names, conflicts with another line of the list, refused and why), and only the lines checked are imported, as one step that Undo takes back. &lt;tt&gt;zem-hotkeys export&lt;/tt&gt; and &lt;tt&gt;zem-hotkeys apply-set --exclusive&lt;/tt&gt; do the same from a shell.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Revert All to System&lt;/b&gt; (Edit menu) takes every binding out of your own file as one step you can undo; its comments and other sections stay, and nothing is written until you save. &lt;b&gt;Restore&lt;/b&gt; (File menu) is another thing: it replaces the whole file with a copy of the system one at once, keeping the old file as keyshortcutrc~. &lt;b&gt;Revert to System Binding&lt;/b&gt; does it for the selected row alone.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Vos propres modifications, et les emporter&lt;/h3&gt;&lt;p&gt;Tapez &lt;tt&gt;is:changed&lt;/tt&gt; dans le champ de filtre pour voir les lignes qui diffèrent du fichier de raccourcis du système (la barre d’état les compte), ou &lt;tt&gt;is:user&lt;/tt&gt; pour celles que votre propre fichier définit. &lt;b&gt;Examiner les modifications&lt;/b&gt; montre ce qu’Enregistrer écrirait, touche par touche et, derrière &lt;b&gt;Afficher les modifications du fichier&lt;/b&gt;, ligne par ligne ; la question d’enregistrer le propose aussi. &lt;b&gt;Exporter les raccourcis&lt;/b&gt; écrit vos modifications (ou tous les raccourcis) sous forme de liste, et &lt;b&gt;Importer des raccourcis&lt;/b&gt; lit une telle liste ou un autre fichier de raccourcis : avant tout changement, chaque ligne dit ce qu’elle ferait (nouveau, déjà ainsi, remplace un raccourci qu’elle nomme, en conflit avec une autre ligne de la liste, refusé et pourquoi), et seules les lignes cochées sont importées, en une étape qu’Annuler reprend. &lt;tt&gt;zem-hotkeys export&lt;/tt&gt; et &lt;tt&gt;zem-hotkeys apply-set --exclusive&lt;/tt&gt; font de même depuis un shell.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Tout rétablir comme le système&lt;/b&gt; (menu Édition) retire tous les raccourcis de votre propre fichier en une étape annulable ; ses commentaires et autres sections restent, et rien n’est écrit avant l’enregistrement. &lt;b&gt;Restaurer&lt;/b&gt; (menu Fichier) est autre chose : il remplace aussitôt tout le fichier par une copie de celui du système, en gardant l’ancien sous keyshortcutrc~. &lt;b&gt;Revenir au raccourci du système&lt;/b&gt; le fait pour la seule ligne choisie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Meta and Super&lt;/h3&gt;&lt;p&gt;The tree and the menus call the Super (logo) key &lt;i&gt;Meta&lt;/i&gt;, as Qt names it; the command line, lists and the hotkeys file call it &lt;i&gt;Super&lt;/i&gt;. They are one key: Meta+L in the tree is Super+L in a list or a playbook, and the keyboard map&apos;s toggle says &lt;b&gt;Super (Meta)&lt;/b&gt;. Keys may be typed as the tree shows them in any language the editor speaks, Strg+Alt+Entf as well as Ctrl+Alt+Del.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Méta et Super&lt;/h3&gt;&lt;p&gt;La liste et les menus appellent la touche Super (logo) &lt;i&gt;Méta&lt;/i&gt;, comme Qt la nomme ; la ligne de commande, les listes et le fichier de raccourcis l’appellent &lt;i&gt;Super&lt;/i&gt;. C’est une seule touche : Méta+L dans la liste est Super+L dans une liste ou un playbook, et la case du clavier dit &lt;b&gt;Super (Méta)&lt;/b&gt;. Les touches peuvent être tapées telles que la liste les montre dans toute langue de l’éditeur, Ctrl+Maj+Suppr aussi bien que Ctrl+Shift+Del.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HotkeysCheck</name>
    <message>
        <source>no [ShortCutKeys] section</source>
        <translation>aucune section [ShortCutKeys]</translation>
    </message>
    <message>
        <source>the key %1 cannot be read</source>
        <translation>le raccourci %1 est illisible</translation>
    </message>
    <message>
        <source>the key %1 does not count: line %2 binds the same key</source>
        <translation>la touche %1 ne compte pas : la ligne %2 affecte la même touche</translation>
    </message>
    <message>
        <source>%1 is no function of the window manager</source>
        <translation>%1 n’est pas une fonction du gestionnaire de fenêtres</translation>
    </message>
    <message>
        <source>the program of &quot;%1&quot; is not installed</source>
        <translation>le programme de « %1 » n’est pas installé</translation>
    </message>
    <message>
        <source>the key %1 alone takes a character from typing</source>
        <translation>le raccourci %1 seul prend un caractère à la saisie</translation>
    </message>
    <message>
        <source>the key %1 is held by another program on this display</source>
        <translation>la touche %1 est occupée par un autre programme sur cet écran</translation>
    </message>
    <message>
        <source>%1; did you mean %2?</source>
        <extracomment>%1 says what is wrong, %2 is the function&apos;s name as the window manager spells it.</extracomment>
        <translation>%1 ; vouliez-vous dire %2 ?</translation>
    </message>
    <message>
        <source>%1 is no function of the window manager, and no program of that name is installed; did you mean %2?</source>
        <translation>%1 n’est pas une fonction du gestionnaire de fenêtres, et aucun programme de ce nom n’est installé ; vouliez-vous dire %2 ?</translation>
    </message>
    <message>
        <source>%1 alone would be taken from every program on this display</source>
        <extracomment>%1 is a key such as Esc or Left, pressed without Ctrl, Alt or Super.</extracomment>
        <translation>%1 seule serait retirée à tous les programmes de cet écran</translation>
    </message>
    <message>
        <source>no key of this keyboard types %1</source>
        <translation>aucune touche de ce clavier ne tape %1</translation>
    </message>
</context>
<context>
    <name>HotkeysFile</name>
    <message>
        <source>No file name</source>
        <translation>Aucun nom de fichier</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file is larger than 16 MiB</source>
        <translation>Le fichier dépasse 16 Mio</translation>
    </message>
    <message>
        <source>The file holds NUL bytes</source>
        <translation>Le fichier contient des octets NUL</translation>
    </message>
    <message>
        <source>The command is empty</source>
        <translation>La commande est vide</translation>
    </message>
    <message>
        <source>The command holds the control character %1, which a hotkeys file cannot hold</source>
        <translation>La commande contient le caractère de contrôle %1, qu&apos;un fichier de raccourcis ne peut pas contenir</translation>
    </message>
    <message>
        <source>The file name holds control characters</source>
        <translation>Le nom de fichier contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>The file name cannot be written in the locale&apos;s encoding</source>
        <translation>Le nom de fichier ne peut pas s&apos;écrire dans l&apos;encodage de la locale</translation>
    </message>
    <message>
        <source>The file name is too long to be handed to the window manager</source>
        <translation>Le nom de fichier est trop long pour être transmis au gestionnaire de fenêtres</translation>
    </message>
</context>
<context>
    <name>HotkeysModel</name>
    <message>
        <source>No [ShortCutKeys] section</source>
        <translation>Aucune section [ShortCutKeys]</translation>
    </message>
</context>
<context>
    <name>HotkeysWriter</name>
    <message>
        <source>The action &quot;%1&quot; cannot be written to a hotkeys file</source>
        <translation>L’action « %1 » ne peut pas être écrite dans un fichier de raccourcis</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; cannot be written to a hotkeys file</source>
        <translation>Le raccourci « %1 » ne peut pas être écrit dans un fichier de raccourcis</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>(no key)</source>
        <translation>(aucune touche)</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>new, frees it from “%1”</source>
        <translation>nouveau, la libère de « %1 »</translation>
    </message>
    <message>
        <source>same, already so</source>
        <translation>identique, déjà ainsi</translation>
    </message>
    <message>
        <source>replaces “%1”</source>
        <translation>remplace « %1 »</translation>
    </message>
    <message>
        <source>conflict: the list also gives this key to “%1”</source>
        <translation>conflit : la liste donne aussi cette touche à « %1 »</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>refusé : %1</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>as the system file gives it</source>
        <translation>comme le fichier du système la donne</translation>
    </message>
    <message>
        <source>Import Bindings</source>
        <translation>Importer des raccourcis</translation>
    </message>
    <message>
        <source>Bindings to import</source>
        <translation>Raccourcis à importer</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>New: %1 · Same: %2 · Replaces: %3 · Conflicts: %4 · Refused: %5 — %6 checked</source>
        <extracomment>The counts of an import&apos;s outcomes; %6 how many lines are checked.</extracomment>
        <translation>Nouveaux : %1 · Identiques : %2 · Remplacent : %3 · Conflits : %4 · Refusés : %5 — %6 cochés</translation>
    </message>
</context>
<context>
    <name>KKeySequenceButton</name>
    <message>
        <source>Unsupported Key</source>
        <translation>Touche non prise en charge</translation>
    </message>
    <message>
        <source>The key you just pressed is not supported by Qt.</source>
        <translation>La touche que vous venez de presser n’est pas prise en charge par Qt.</translation>
    </message>
    <message>
        <source>Clear the key</source>
        <translation>Effacer la touche</translation>
    </message>
</context>
<context>
    <name>KKeySequenceWidgetPrivate</name>
    <message>
        <source>Input</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Recording: press the new combination</source>
        <translation>Enregistrement : appuyez sur la nouvelle combinaison</translation>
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
        <translation>attribuée par votre fichier</translation>
    </message>
    <message>
        <source>bound by the system file</source>
        <translation>attribuée par le fichier système</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation>occupée par un autre programme</translation>
    </message>
    <message>
        <source>no shortcut alone</source>
        <translation>pas un raccourci seule</translation>
    </message>
    <message>
        <source>the key %1</source>
        <translation>la touche %1</translation>
    </message>
    <message>
        <source>the key right of %1</source>
        <translation>la touche à droite de %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>One layout in &quot;types t in English (US), е in Russian&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>types %1</source>
        <extracomment>What a key types in each layout: &quot;types t in English (US), е in Russian&quot;.</extracomment>
        <translation>tape %1</translation>
    </message>
    <message>
        <source>bound by the system file, line %1</source>
        <translation>attribuée par le fichier système, ligne %1</translation>
    </message>
    <message>
        <source>bound by your file, line %1</source>
        <translation>attribuée par votre fichier, ligne %1</translation>
    </message>
    <message>
        <source>held by another program on this display</source>
        <translation>prise par un autre programme sur cet écran</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Find key&apos;s answer: the combination, then what is known of it, parted by semicolons.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Esc</source>
        <extracomment>A key cap of the keyboard map, where room is short: Escape.</extracomment>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Ins</source>
        <extracomment>A key cap of the keyboard map, where room is short: Insert.</extracomment>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Prt</source>
        <extracomment>A key cap of the keyboard map, where room is short: Print Screen.</extracomment>
        <translation>Impr</translation>
    </message>
    <message>
        <source>Scr</source>
        <extracomment>A key cap of the keyboard map, where room is short: Scroll Lock.</extracomment>
        <translation>Défil</translation>
    </message>
    <message>
        <source>Brk</source>
        <extracomment>A key cap of the keyboard map, where room is short: Pause (Break).</extracomment>
        <translation>Pause</translation>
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
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Layout</source>
        <extracomment>Spoken by screen readers for the choice of keyboard layout above the map.</extracomment>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>Asks the display again which keys other programs hold.</extracomment>
        <translation>Actualiser</translation>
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
        <translation>Clavier</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 (a problem: see its row)</source>
        <extracomment>A key on the keyboard map whose binding&apos;s row shows a problem.</extracomment>
        <translation>%1 (un problème : voir sa ligne)</translation>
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
        <translation>Sans modificateur</translation>
    </message>
    <message>
        <source>Shortcuts of %1 — %2</source>
        <extracomment>The title of a printed keyboard sheet: the file, then its keyboard layouts.</extracomment>
        <translation>Raccourcis de %1 — %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>le PDF n&apos;a pas pu être dessiné</translation>
    </message>
    <message>
        <source>no modifier set has bindings to draw</source>
        <translation>aucun ensemble de modificateurs n&apos;a de raccourcis à dessiner</translation>
    </message>
    <message>
        <source>the sheet is written as .svg or .pdf, by the file&apos;s name</source>
        <translation>la feuille s&apos;écrit en .svg ou en .pdf, selon le nom du fichier</translation>
    </message>
</context>
<context>
    <name>KeysConfForm</name>
    <message>
        <source>Window decoration (on/off)</source>
        <translation>Décoration des fenêtres (activée/désactivée)</translation>
    </message>
    <message>
        <source>toggle switch of a border</source>
        <translation>activer/désactiver la bordure</translation>
    </message>
    <message>
        <source>toggle switch of a border edge</source>
        <translation>activer/désactiver le bord de la bordure</translation>
    </message>
    <message>
        <source>toggle switch of a minimize button</source>
        <translation>activer/désactiver le bouton de réduction</translation>
    </message>
    <message>
        <source>toggle switch of a restore button</source>
        <translation>activer/désactiver le bouton de restauration</translation>
    </message>
    <message>
        <source>toggle switch of a close button</source>
        <translation>activer/désactiver le bouton de fermeture</translation>
    </message>
    <message>
        <source>toggle switch of a control button</source>
        <translation>activer/désactiver le bouton de contrôle</translation>
    </message>
    <message>
        <source>toggle switch of a taskbar button</source>
        <translation>activer/désactiver le bouton de la barre des tâches</translation>
    </message>
    <message>
        <source>toggle switch of a title bar</source>
        <translation>activer/désactiver la barre de titre</translation>
    </message>
    <message>
        <source>toggle switch of all decorations</source>
        <translation>activer/désactiver toutes les décorations</translation>
    </message>
    <message>
        <source>Taskbar</source>
        <translation>Barre des tâches</translation>
    </message>
    <message>
        <source>move the taskbar to bottom</source>
        <translation>placer la barre des tâches en bas</translation>
    </message>
    <message>
        <source>move the taskbar to top</source>
        <translation>placer la barre des tâches en haut</translation>
    </message>
    <message>
        <source>move the taskbar to left</source>
        <translation>placer la barre des tâches à gauche</translation>
    </message>
    <message>
        <source>move the taskbar to right</source>
        <translation>placer la barre des tâches à droite</translation>
    </message>
    <message>
        <source>toggle switch of TaskbarAutoHide</source>
        <translation>activer/désactiver le masquage automatique de la barre des tâches</translation>
    </message>
    <message>
        <source>enable TaskbarAutoHide</source>
        <translation>activer le masquage automatique de la barre des tâches</translation>
    </message>
    <message>
        <source>disable TaskbarAutoHide</source>
        <translation>désactiver le masquage automatique de la barre des tâches</translation>
    </message>
    <message>
        <source>toggle switch of the taskbar show/hide</source>
        <translation>afficher/masquer la barre des tâches</translation>
    </message>
    <message>
        <source>show the taskbar</source>
        <translation>afficher la barre des tâches</translation>
    </message>
    <message>
        <source>hide the taskbar</source>
        <translation>masquer la barre des tâches</translation>
    </message>
    <message>
        <source>appear the taskbar when TaskbarAutoHide</source>
        <translation>faire apparaître la barre des tâches masquée automatiquement</translation>
    </message>
    <message>
        <source>disappear the taskbar when TaskbarAutoHide</source>
        <translation>faire disparaître la barre des tâches masquée automatiquement</translation>
    </message>
    <message>
        <source>toggle switch of the taskbar top/botton</source>
        <translation>barre des tâches au premier/dernier plan</translation>
    </message>
    <message>
        <source>taskbar on top of all</source>
        <translation>barre des tâches au-dessus de tout</translation>
    </message>
    <message>
        <source>taskbar on bottom of all</source>
        <translation>barre des tâches en dessous de tout</translation>
    </message>
    <message>
        <source>Desktop Icon</source>
        <translation>Icônes du bureau</translation>
    </message>
    <message>
        <source>line up icons</source>
        <translation>aligner les icônes</translation>
    </message>
    <message>
        <source>order icons</source>
        <translation>ranger les icônes</translation>
    </message>
    <message>
        <source>select all icons</source>
        <translation>sélectionner toutes les icônes</translation>
    </message>
    <message>
        <source>find icons</source>
        <translation>chercher des icônes</translation>
    </message>
    <message>
        <source>execute the icon</source>
        <translation>exécuter l’icône</translation>
    </message>
    <message>
        <source>execute the icon with</source>
        <translation>exécuter l’icône avec</translation>
    </message>
    <message>
        <source>send the icon by email</source>
        <translation>envoyer l’icône par courriel</translation>
    </message>
    <message>
        <source>delete the icon</source>
        <translation>supprimer l’icône</translation>
    </message>
    <message>
        <source>show icon properties</source>
        <translation>afficher les propriétés de l’icône</translation>
    </message>
    <message>
        <source>create an icon</source>
        <translation>créer une icône</translation>
    </message>
    <message>
        <source>create a text file</source>
        <translation>créer un fichier texte</translation>
    </message>
    <message>
        <source>create a session script file</source>
        <translation>créer un script de session</translation>
    </message>
    <message>
        <source>cretae a folder</source>
        <translation>créer un dossier</translation>
    </message>
    <message>
        <source>send icon to home folder</source>
        <translation>envoyer l’icône dans le dossier personnel</translation>
    </message>
    <message>
        <source>send icon to My documents folder</source>
        <translation>envoyer l’icône dans le dossier Mes documents</translation>
    </message>
    <message>
        <source>send icon trash can</source>
        <translation>envoyer l’icône à la corbeille</translation>
    </message>
    <message>
        <source>send icon start menu</source>
        <translation>envoyer l’icône dans le menu démarrer</translation>
    </message>
    <message>
        <source>send icon to toolbar</source>
        <translation>envoyer l’icône dans la barre d’outils</translation>
    </message>
    <message>
        <source>send icon to folder</source>
        <translation>envoyer l’icône dans un dossier</translation>
    </message>
    <message>
        <source>cut icon(s)</source>
        <translation>couper les icônes</translation>
    </message>
    <message>
        <source>copy icon(s)</source>
        <translation>copier les icônes</translation>
    </message>
    <message>
        <source>paste icon(s)</source>
        <translation>coller les icônes</translation>
    </message>
    <message>
        <source>navigate up</source>
        <translation>aller vers le haut</translation>
    </message>
    <message>
        <source>navigate down</source>
        <translation>aller vers le bas</translation>
    </message>
    <message>
        <source>navigate left</source>
        <translation>aller vers la gauche</translation>
    </message>
    <message>
        <source>navigate right</source>
        <translation>aller vers la droite</translation>
    </message>
    <message>
        <source>rename icon</source>
        <translation>renommer l’icône</translation>
    </message>
    <message>
        <source>undo last operation on desktop</source>
        <translation>annuler la dernière opération sur le bureau</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>switch to base keyboard</source>
        <translation>passer à la disposition de base</translation>
    </message>
    <message>
        <source>switch to alt keyboard</source>
        <translation>passer à la disposition secondaire</translation>
    </message>
    <message>
        <source>switch keyboard</source>
        <translation>changer de disposition de clavier</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Sélecteur de bureaux</translation>
    </message>
    <message>
        <source>toggle switch of the pager show/hide</source>
        <translation>afficher/masquer le sélecteur de bureaux</translation>
    </message>
    <message>
        <source>show the pager</source>
        <translation>afficher le sélecteur de bureaux</translation>
    </message>
    <message>
        <source>hide the pager</source>
        <translation>masquer le sélecteur de bureaux</translation>
    </message>
    <message>
        <source>toggle switch of the pager top/botton</source>
        <translation>sélecteur de bureaux au premier/dernier plan</translation>
    </message>
    <message>
        <source>pager on top of all</source>
        <translation>sélecteur de bureaux au-dessus de tout</translation>
    </message>
    <message>
        <source>pager on botton of all</source>
        <translation>sélecteur de bureaux en dessous de tout</translation>
    </message>
    <message>
        <source>add row to the pager</source>
        <translation>ajouter une ligne au sélecteur de bureaux</translation>
    </message>
    <message>
        <source>remove row from the pager</source>
        <translation>retirer une ligne du sélecteur de bureaux</translation>
    </message>
    <message>
        <source>add column to the pager</source>
        <translation>ajouter une colonne au sélecteur de bureaux</translation>
    </message>
    <message>
        <source>remove column from the pager</source>
        <translation>retirer une colonne du sélecteur de bureaux</translation>
    </message>
    <message>
        <source>update the pager</source>
        <translation>actualiser le sélecteur de bureaux</translation>
    </message>
    <message>
        <source>maximize the pager (fullscreen)</source>
        <translation>agrandir le sélecteur de bureaux (plein écran)</translation>
    </message>
    <message>
        <source>restore the pager (small window)</source>
        <translation>restaurer le sélecteur de bureaux (petite fenêtre)</translation>
    </message>
    <message>
        <source>toggle pager fullscreen mode</source>
        <translation>basculer le sélecteur de bureaux en plein écran</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Changement de page</translation>
    </message>
    <message>
        <source>switch to the left page</source>
        <translation>passer à la page de gauche</translation>
    </message>
    <message>
        <source>switch to the right page</source>
        <translation>passer à la page de droite</translation>
    </message>
    <message>
        <source>switch to the up page</source>
        <translation>passer à la page du haut</translation>
    </message>
    <message>
        <source>switch to the down page</source>
        <translation>passer à la page du bas</translation>
    </message>
    <message>
        <source>Search panel</source>
        <translation>Panneau de recherche</translation>
    </message>
    <message>
        <source>toggle search panel</source>
        <translation>afficher/masquer le panneau de recherche</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>pop up the start menu</source>
        <translation>ouvrir le menu démarrer</translation>
    </message>
    <message>
        <source>pop up the desktop menu</source>
        <translation>ouvrir le menu du bureau</translation>
    </message>
    <message>
        <source>pop up a window ctrl menu</source>
        <translation>ouvrir le menu de la fenêtre</translation>
    </message>
    <message>
        <source>pop down a menu</source>
        <translation>fermer un menu</translation>
    </message>
    <message>
        <source>pop down all menus</source>
        <translation>fermer tous les menus</translation>
    </message>
    <message>
        <source>Rearrangement</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>overlap all windows</source>
        <translation>superposer toutes les fenêtres</translation>
    </message>
    <message>
        <source>overlap windows within the screen</source>
        <translation>superposer les fenêtres de l’écran</translation>
    </message>
    <message>
        <source>horizontally tile all windows</source>
        <translation>mosaïque horizontale de toutes les fenêtres</translation>
    </message>
    <message>
        <source>horizontally tile windows within the screen</source>
        <translation>mosaïque horizontale des fenêtres de l’écran</translation>
    </message>
    <message>
        <source>vertically tile all windows</source>
        <translation>mosaïque verticale de toutes les fenêtres</translation>
    </message>
    <message>
        <source>vertically tile windows within the screen</source>
        <translation>mosaïque verticale des fenêtres de l’écran</translation>
    </message>
    <message>
        <source>tile all windows in matrix</source>
        <translation>disposer toutes les fenêtres en grille</translation>
    </message>
    <message>
        <source>tile windows in matrix within the screen</source>
        <translation>disposer les fenêtres de l’écran en grille</translation>
    </message>
    <message>
        <source>minimize all windows</source>
        <translation>réduire toutes les fenêtres</translation>
    </message>
    <message>
        <source>minimize windows within the screen</source>
        <translation>réduire les fenêtres de l’écran</translation>
    </message>
    <message>
        <source>minimize/restore all windows</source>
        <translation>réduire/restaurer toutes les fenêtres</translation>
    </message>
    <message>
        <source>minimize/restore windows within the screen</source>
        <translation>réduire/restaurer les fenêtres de l’écran</translation>
    </message>
    <message>
        <source>restore all windows</source>
        <translation>restaurer toutes les fenêtres</translation>
    </message>
    <message>
        <source>restore windows within the screen</source>
        <translation>restaurer les fenêtres de l’écran</translation>
    </message>
    <message>
        <source>close all windows</source>
        <translation>fermer toutes les fenêtres</translation>
    </message>
    <message>
        <source>close windows within the screen</source>
        <translation>fermer les fenêtres de l’écran</translation>
    </message>
    <message>
        <source>Window placement</source>
        <translation>Placement des fenêtres</translation>
    </message>
    <message>
        <source>move a window</source>
        <translation>déplacer une fenêtre</translation>
    </message>
    <message>
        <source>move a window to the next screen</source>
        <translation>déplacer une fenêtre vers l’écran suivant</translation>
    </message>
    <message>
        <source>move a window to the previous screen</source>
        <translation>déplacer une fenêtre vers l’écran précédent</translation>
    </message>
    <message>
        <source>resize a window</source>
        <translation>redimensionner une fenêtre</translation>
    </message>
    <message>
        <source>minimize a window</source>
        <translation>réduire une fenêtre</translation>
    </message>
    <message>
        <source>restore a window size</source>
        <translation>restaurer la taille d’une fenêtre</translation>
    </message>
    <message>
        <source>maximize a window</source>
        <translation>agrandir une fenêtre</translation>
    </message>
    <message>
        <source>maximize/restore a window</source>
        <translation>agrandir/restaurer une fenêtre</translation>
    </message>
    <message>
        <source>fullscreen/restore a window</source>
        <translation>fenêtre en plein écran/restaurer</translation>
    </message>
    <message>
        <source>swallow to tray</source>
        <translation>réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>move taskbar btn left(up)</source>
        <translation>déplacer le bouton de la barre des tâches à gauche (en haut)</translation>
    </message>
    <message>
        <source>move taskbar btn right(down)</source>
        <translation>déplacer le bouton de la barre des tâches à droite (en bas)</translation>
    </message>
    <message>
        <source>expand a window to all directions</source>
        <translation>étendre une fenêtre dans toutes les directions</translation>
    </message>
    <message>
        <source>expand a window to a left direction</source>
        <translation>étendre une fenêtre vers la gauche</translation>
    </message>
    <message>
        <source>expand a window to a right direction</source>
        <translation>étendre une fenêtre vers la droite</translation>
    </message>
    <message>
        <source>expand a window to an up direction</source>
        <translation>étendre une fenêtre vers le haut</translation>
    </message>
    <message>
        <source>expand a window to a down direction</source>
        <translation>étendre une fenêtre vers le bas</translation>
    </message>
    <message>
        <source>snap a window to a right edge</source>
        <translation>accrocher une fenêtre au bord droit</translation>
    </message>
    <message>
        <source>snap a window to a left edge</source>
        <translation>accrocher une fenêtre au bord gauche</translation>
    </message>
    <message>
        <source>snap a window to a bottom right corner</source>
        <translation>accrocher une fenêtre au coin inférieur droit</translation>
    </message>
    <message>
        <source>snap a window to a botton left corner</source>
        <translation>accrocher une fenêtre au coin inférieur gauche</translation>
    </message>
    <message>
        <source>snap a window to a top right corner</source>
        <translation>accrocher une fenêtre au coin supérieur droit</translation>
    </message>
    <message>
        <source>snap a window to a top left corner</source>
        <translation>accrocher une fenêtre au coin supérieur gauche</translation>
    </message>
    <message>
        <source>snap a window to a top edge</source>
        <translation>accrocher une fenêtre au bord supérieur</translation>
    </message>
    <message>
        <source>snap a window to a bottom edge</source>
        <translation>accrocher une fenêtre au bord inférieur</translation>
    </message>
    <message>
        <source>raise a window</source>
        <translation>mettre une fenêtre au premier plan</translation>
    </message>
    <message>
        <source>lower a window</source>
        <translation>mettre une fenêtre à l’arrière-plan</translation>
    </message>
    <message>
        <source>close a window (recommend)</source>
        <translation>fermer une fenêtre (recommandé)</translation>
    </message>
    <message>
        <source>close all similar window</source>
        <translation>fermer toutes les fenêtres semblables</translation>
    </message>
    <message>
        <source>close a window forcely</source>
        <translation>fermer une fenêtre de force</translation>
    </message>
    <message>
        <source>toggle switch of an ONTOP attribute</source>
        <translation>activer/désactiver l’attribut « toujours au-dessus »</translation>
    </message>
    <message>
        <source>toggle switch of an ONBOTTOM attribute</source>
        <translation>activer/désactiver l’attribut « toujours en dessous »</translation>
    </message>
    <message>
        <source>toggle switch of a STICKY attribute</source>
        <translation>activer/désactiver l’attribut « sur tous les bureaux »</translation>
    </message>
    <message>
        <source>toggle switch of a focus attribute</source>
        <translation>activer/désactiver l’attribut de focus</translation>
    </message>
    <message>
        <source>Window focus</source>
        <translation>Focus des fenêtres</translation>
    </message>
    <message>
        <source>switch an active window</source>
        <translation>changer de fenêtre active</translation>
    </message>
    <message>
        <source>switch back an active window</source>
        <translation>revenir à la fenêtre active précédente</translation>
    </message>
    <message>
        <source>change an active window</source>
        <translation>changer la fenêtre active</translation>
    </message>
    <message>
        <source>change back an active window</source>
        <translation>revenir à la fenêtre active</translation>
    </message>
    <message>
        <source>change an active window within a screen</source>
        <translation>changer la fenêtre active de l’écran</translation>
    </message>
    <message>
        <source>change back an active window in a screen</source>
        <translation>revenir à la fenêtre active de l’écran</translation>
    </message>
    <message>
        <source>make the desktop active</source>
        <translation>activer le bureau</translation>
    </message>
    <message>
        <source>Window Manager</source>
        <translation>Gestionnaire de fenêtres</translation>
    </message>
    <message>
        <source>restart zem-wm</source>
        <translation>redémarrer zem-wm</translation>
    </message>
    <message>
        <source>lock screen</source>
        <translation>verrouiller l’écran</translation>
    </message>
    <message>
        <source>standby</source>
        <translation>veille</translation>
    </message>
    <message>
        <source>suspend</source>
        <translation>mise en veille</translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation>hibernation</translation>
    </message>
    <message>
        <source>change user</source>
        <translation>changer d’utilisateur</translation>
    </message>
    <message>
        <source>change/switch user</source>
        <translation>changer/basculer d’utilisateur</translation>
    </message>
    <message>
        <source>postpone session</source>
        <translation>suspendre la session</translation>
    </message>
    <message>
        <source>suspend screensaver</source>
        <translation>suspendre l’économiseur d’écran</translation>
    </message>
    <message>
        <source>resume screensaver</source>
        <translation>reprendre l’économiseur d’écran</translation>
    </message>
    <message>
        <source>exit zem-wm</source>
        <translation>quitter zem-wm</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>redémarrer</translation>
    </message>
    <message>
        <source>shutdown</source>
        <translation>éteindre</translation>
    </message>
    <message>
        <source>dpms on</source>
        <translation>gestion d’énergie de l’écran activée</translation>
    </message>
    <message>
        <source>dpms off</source>
        <translation>gestion d’énergie de l’écran désactivée</translation>
    </message>
    <message>
        <source>dpms toggle</source>
        <translation>basculer la gestion d’énergie de l’écran</translation>
    </message>
    <message>
        <source>previous wallpaper</source>
        <translation>fond d’écran précédent</translation>
    </message>
    <message>
        <source>next wallpaper</source>
        <translation>fond d’écran suivant</translation>
    </message>
    <message>
        <source>Command Keybindings</source>
        <extracomment>The group row under which the user&apos;s command entries are listed.</extracomment>
        <translation>Raccourcis de commandes</translation>
    </message>
    <message>
        <source>Zem hotkeys editor</source>
        <translation>Éditeur de raccourcis Zem</translation>
    </message>
    <message>
        <source>user</source>
        <translation>utilisateur</translation>
    </message>
    <message>
        <source>system</source>
        <translation>système</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Current Key</source>
        <translation>Raccourci actuel</translation>
    </message>
    <message>
        <source>zem-wm function</source>
        <translation>fonction de zem-wm</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Choose a Key for the Selected Action</source>
        <extracomment>The title of the key panel below the tree.</extracomment>
        <translation>Choisir un raccourci pour l’action sélectionnée</translation>
    </message>
    <message>
        <source>Assign Key:</source>
        <translation>Attribuer :</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Effacer le raccourci</translation>
    </message>
    <message>
        <source>&amp;New file</source>
        <translation>&amp;Nouveau fichier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Restaurer…</translation>
    </message>
    <message>
        <source>Restore user&apos;s keyshortcutrc file from system one</source>
        <translation>Restaurer le fichier keyshortcutrc de l’utilisateur à partir de celui du système</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>&amp;New action</source>
        <translation>Nouvelle &amp;action</translation>
    </message>
    <message>
        <source>&amp;Clone</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Revert to System Binding</source>
        <translation>Revenir au raccourci du système</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Actions toolbar</source>
        <translation>Barre d’actions</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Are you sure to delete this action?</source>
        <translation>Voulez-vous vraiment supprimer cette action ?</translation>
    </message>
    <message numerus="yes">
        <source>%1 stays with the row that holds it now.</source>
        <translation>
            <numerusform>%1 reste à la ligne qui l’utilise maintenant.</numerusform>
            <numerusform>%1 restent aux lignes qui les utilisent maintenant.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save ?</source>
        <translation>Enregistrer ?</translation>
    </message>
    <message>
        <source>Save previous changes?</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Select hotkeys file</source>
        <translation>Choisir un fichier de raccourcis</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Can&apos;t create file </source>
        <translation>Impossible de créer le fichier </translation>
    </message>
    <message>
        <source>Can&apos;t copy %1
to %2</source>
        <translation>Impossible de copier %1
vers %2</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Can&apos;t parse file:
%1</source>
        <translation>Impossible de lire le fichier :
%1</translation>
    </message>
    <message>
        <source>Can&apos;t save in file </source>
        <translation>Impossible d’enregistrer dans le fichier </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Replace your hotkeys file with the system one?
All your own bindings in it will be lost.</source>
        <translation>Remplacer votre fichier de raccourcis par celui du système ?
Tous vos propres raccourcis qu’il contient seront perdus.</translation>
    </message>
    <message>
        <source>All changes will be lost. Save them?</source>
        <translation>Toutes les modifications seront perdues. Les enregistrer ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>You current file is &quot;%1&quot;.
After restart zem-wm will use &quot;%2&quot;.</source>
        <translation>Le fichier actuel est « %1 ».
Après un redémarrage, zem-wm utilisera « %2 ».</translation>
    </message>
    <message>
        <source>The window manager could not be told to reload %1.</source>
        <translation>Le gestionnaire de fenêtres n’a pas pu être invité à recharger %1.</translation>
    </message>
    <message>
        <source>command</source>
        <extracomment>Names a command entry in &quot;to the %2 action (%3)&quot;, where %3 is its command line.</extracomment>
        <translation>commande</translation>
    </message>
    <message>
        <source>Whoopsie! Key conflict.</source>
        <translation>Oups ! Conflit de raccourcis.</translation>
    </message>
    <message>
        <source>Ouch! The %1 key combination has already been allocated
to the %2 action (%3).

Please choose a unique key combination.</source>
        <translation>Aïe ! La combinaison %1 est déjà attribuée
à l’action %2 (%3).

Veuillez choisir une combinaison unique.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <extracomment>Moves the key combination to the edited row, leaving the other one without a key.</extracomment>
        <translation>Réattribuer</translation>
    </message>
    <message>
        <source>File changed on disk</source>
        <translation>Fichier modifié sur le disque</translation>
    </message>
    <message>
        <source>%1 was deleted or renamed since it was loaded.
It is written anew.</source>
        <translation>%1 a été supprimé ou renommé depuis son chargement.
Il est écrit à nouveau.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded.
Overwrite it with your edits, reload it and drop them, or cancel?</source>
        <translation>%1 a été modifié par un autre programme depuis son chargement.
L’écraser avec vos modifications, le recharger en les abandonnant, ou annuler ?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>The window manager cannot be told to use this file.
Save it under another name.</source>
        <translation>Impossible d&apos;indiquer ce fichier au gestionnaire de fenêtres.
Enregistrez-le sous un autre nom.</translation>
    </message>
    <message>
        <source>The system hotkeys file %1 was changed by another program since it was loaded.
Overwrite %2 with your edits, reload both and drop them, or cancel?</source>
        <translation>Le fichier de raccourcis du système %1 a été modifié par un autre programme depuis son chargement.
Écraser %2 avec vos modifications, recharger les deux et abandonner vos modifications, ou annuler ?</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>The window manager was told to reload %1</source>
        <translation>Le gestionnaire de fenêtres a été prié de relire %1</translation>
    </message>
    <message>
        <source>Key of the selected action</source>
        <extracomment>Spoken by screen readers for the key recorder of the key panel.</extracomment>
        <translation>Touche de l&apos;action choisie</translation>
    </message>
    <message>
        <source>Bindings</source>
        <extracomment>Spoken by screen readers for the tree of bindings.</extracomment>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>%1 was changed by another program and read again</source>
        <extracomment>In the status bar: another program changed the file, and the editor, having no unsaved edits, read it again.</extracomment>
        <translation>%1 a été modifié par un autre programme et relu</translation>
    </message>
    <message>
        <source>%1 was changed by another program and cannot be read: %2</source>
        <extracomment>In the status bar: another program changed the file into one the editor cannot read; the window keeps what it showed.</extracomment>
        <translation>%1 a été modifié par un autre programme et ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>A key every program needs</source>
        <translation>Une touche dont tout programme a besoin</translation>
    </message>
    <message>
        <source>%1.
Assign it all the same?</source>
        <extracomment>%1 says that the key alone would be taken from every program.</extracomment>
        <translation>%1.
L’attribuer quand même ?</translation>
    </message>
    <message>
        <source>Held by another program</source>
        <translation>Occupée par un autre programme</translation>
    </message>
    <message>
        <source>%1 is held by another program on this display; the window manager may not get it.
Assign it all the same?</source>
        <translation>%1 est occupée par un autre programme sur cet écran ; le gestionnaire de fenêtres risque de ne pas la recevoir.
L’attribuer quand même ?</translation>
    </message>
    <message>
        <source>Assign</source>
        <extracomment>Gives the key to the row all the same.</extracomment>
        <translation>Attribuer</translation>
    </message>
    <message>
        <source>Choose a row first, then the key for it</source>
        <translation>Choisissez d’abord une ligne, puis sa touche</translation>
    </message>
    <message>
        <source>Export Keyboard &amp;Sheet...</source>
        <extracomment>File menu: a sheet of the bindings on the keyboard, to print.</extracomment>
        <translation>Exporter la &amp;feuille du clavier...</translation>
    </message>
    <message>
        <source>Review...</source>
        <extracomment>In the question whether to save: shows what Save would write, then asks again.</extracomment>
        <translation>Examiner…</translation>
    </message>
    <message>
        <source>Export &amp;Bindings...</source>
        <extracomment>File menu: the user&apos;s changes, or every binding, as a list to take to another account.</extracomment>
        <translation>Exporter les &amp;raccourcis…</translation>
    </message>
    <message>
        <source>&amp;Import Bindings...</source>
        <translation>&amp;Importer des raccourcis…</translation>
    </message>
    <message>
        <source>Re&amp;view Changes...</source>
        <extracomment>File menu: what Save would write, shown before it is written.</extracomment>
        <translation>E&amp;xaminer les modifications…</translation>
    </message>
    <message>
        <source>Revert &amp;All to System</source>
        <extracomment>Edit menu: every binding of the user&apos;s own file goes.</extracomment>
        <translation>&amp;Tout rétablir comme le système</translation>
    </message>
    <message>
        <source>Recording: press the new combination; Escape twice to cancel</source>
        <extracomment>Spoken by screen readers when the key recorder starts recording.</extracomment>
        <translation>Enregistrement : appuyez sur la nouvelle combinaison ; deux fois Échap pour annuler</translation>
    </message>
    <message>
        <source>%1 assigned to %2</source>
        <extracomment>Spoken by screen readers after a recording: %1 is the key, %2 the row&apos;s action.</extracomment>
        <translation>%1 attribuée à %2</translation>
    </message>
    <message>
        <source>%1 not assigned: it stays with %2</source>
        <translation>%1 non attribuée : elle reste à %2</translation>
    </message>
    <message>
        <source>%1 has no key now</source>
        <translation>%1 n’a plus de touche</translation>
    </message>
    <message>
        <source>%1 not assigned</source>
        <translation>%1 non attribuée</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <extracomment>View menu: every group of the tree opened, or closed.</extracomment>
        <translation>Tout dé&amp;plier</translation>
    </message>
    <message>
        <source>C&amp;ollapse All</source>
        <translation>Tout &amp;replier</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Export Bindings</source>
        <translation>Exporter les raccourcis</translation>
    </message>
    <message>
        <source>Export your changes against the system hotkeys file, or every binding?</source>
        <translation>Exporter vos modifications par rapport au fichier de raccourcis du système, ou tous les raccourcis ?</translation>
    </message>
    <message>
        <source>Your &amp;Changes</source>
        <translation>Vos &amp;modifications</translation>
    </message>
    <message>
        <source>&amp;All Bindings</source>
        <translation>&amp;Tous les raccourcis</translation>
    </message>
    <message>
        <source>Binding lists (*.json)</source>
        <translation>Listes de raccourcis (*.json)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Impossible d’écrire %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n bindings to %1</source>
        <translation>
            <numerusform>%n raccourci exporté vers %1</numerusform>
            <numerusform>%n raccourcis exportés vers %1</numerusform>
        </translation>
    </message>
    <message>
        <source>(left out, as no list can name them: %1)</source>
        <translation>(laissés de côté, aucune liste ne pouvant les nommer : %1)</translation>
    </message>
    <message>
        <source>Import Bindings</source>
        <translation>Importer des raccourcis</translation>
    </message>
    <message>
        <source>Binding lists (*.json);;Hotkeys files (*)</source>
        <translation>Listes de raccourcis (*.json);;Fichiers de raccourcis (*)</translation>
    </message>
    <message>
        <source>It is neither a list of bindings (%1) nor a hotkeys file.</source>
        <translation>Ce n’est ni une liste de raccourcis (%1) ni un fichier de raccourcis.</translation>
    </message>
    <message>
        <source>Can&apos;t import %1</source>
        <translation>Impossible d’importer %1</translation>
    </message>
    <message>
        <source>Nothing to import: every binding checked is already so</source>
        <translation>Rien à importer : chaque raccourci coché est déjà ainsi</translation>
    </message>
    <message numerus="yes">
        <source>Import %n bindings from %1</source>
        <extracomment>The undo step of an import: %n bindings checked, %1 the file&apos;s name.</extracomment>
        <translation>
            <numerusform>Importer %n raccourci de %1</numerusform>
            <numerusform>Importer %n raccourcis de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert All to System</source>
        <translation>Tout rétablir comme le système</translation>
    </message>
</context>
<context>
    <name>ProblemsPart</name>
    <message>
        <source>1 problem</source>
        <extracomment>In the status bar: how many findings the rows and the files have.</extracomment>
        <translation>1 problème</translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n problème</numerusform>
            <numerusform>%n problèmes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Usage: zem-admin-hotkeys filepath - open/create file as hotkeys coll
</source>
        <translation>Utilisation : zem-admin-hotkeys fichier – ouvrir/créer le fichier de raccourcis
</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>File %1 doesn&apos;t exist. Create?</source>
        <translation>Le fichier %1 n’existe pas. Le créer ?</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Can&apos;t open/create file:
%1</source>
        <translation>Impossible d’ouvrir/créer le fichier :
%1</translation>
    </message>
    <message>
        <source>Can&apos;t parse file:
%1</source>
        <translation>Impossible de lire le fichier :
%1</translation>
    </message>
    <message>
        <source>the file name is not valid in the locale&apos;s encoding</source>
        <translation>le nom de fichier n&apos;est pas valide dans l&apos;encodage de la locale</translation>
    </message>
    <message>
        <source>an editor already runs on this display and was brought forward; %1 was not opened there</source>
        <translation>un éditeur tourne déjà sur cet écran et a été mis au premier plan ; %1 n&apos;y a pas été ouvert</translation>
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
        <translation>désactivée</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>What a key does: the window manager&apos;s function, in quotation marks.</extracomment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>runs “%1”</source>
        <extracomment>What a key does: the command line it runs.</extracomment>
        <translation>lance « %1 »</translation>
    </message>
    <message>
        <source>New command without a key: “%1”</source>
        <translation>Nouvelle commande sans touche : « %1 »</translation>
    </message>
    <message>
        <source>Command without a key removed: “%1”</source>
        <translation>Commande sans touche supprimée : « %1 »</translation>
    </message>
    <message>
        <source>%1: now %2 (was %3)</source>
        <extracomment>%1 is a key, %2 what it does after the edits, %3 what it did before them.</extracomment>
        <translation>%1 : maintenant %2 (avant %3)</translation>
    </message>
    <message>
        <source>Review Changes</source>
        <translation>Examiner les modifications</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Changes to the file</source>
        <translation>Modifications du fichier</translation>
    </message>
    <message>
        <source>Show the changes to the &amp;file</source>
        <translation>Afficher les modifications du &amp;fichier</translation>
    </message>
    <message>
        <source>What Save would write to %1:</source>
        <translation>Ce qu’Enregistrer écrirait dans %1 :</translation>
    </message>
    <message>
        <source>Save would fail: %1</source>
        <translation>L’enregistrement échouerait : %1</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Le fichier ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>Save would write nothing: the file is as the window shows it.</source>
        <translation>Enregistrer n’écrirait rien : le fichier est tel que la fenêtre le montre.</translation>
    </message>
    <message>
        <source>No key changes what it does; Save would change how the file says it.</source>
        <translation>Aucune touche ne change ce qu’elle fait ; Enregistrer changerait la façon dont le fichier le dit.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>%1 is a symbolic link of %2 to %3, which belongs to %4; root does not write through it</source>
        <translation>%1 est un lien symbolique de %2 vers %3, qui appartient à %4 ; root n’écrit pas à travers lui</translation>
    </message>
    <message>
        <source>%1 is read-only: its owner&apos;s write permission is off</source>
        <translation>%1 est en lecture seule : son propriétaire n&apos;a pas le droit d&apos;écriture</translation>
    </message>
    <message>
        <source>%1 belongs to another account</source>
        <translation>%1 appartient à un autre compte</translation>
    </message>
    <message>
        <source>%1 has %2 hard links; replacing it would part it from the others</source>
        <translation>%1 a %2 liens physiques ; le remplacer le séparerait des autres</translation>
    </message>
    <message>
        <source>The file would be larger than 16 MiB</source>
        <translation>Le fichier dépasserait 16 Mio</translation>
    </message>
    <message>
        <source>Another program is writing a hotkeys file in %1; gave up waiting after %2 seconds</source>
        <translation>Un autre programme écrit un fichier de raccourcis dans %1 ; abandon après %2 secondes d&apos;attente</translation>
    </message>
</context>
<context>
    <name>SelectCommandDialog</name>
    <message>
        <source>Choose a program file</source>
        <translation>Choisir un fichier de programme</translation>
    </message>
    <message>
        <source>Choose an application from the menu</source>
        <translation>Choisir une application dans le menu</translation>
    </message>
    <message>
        <source>Select Command</source>
        <translation>Choisir une commande</translation>
    </message>
    <message>
        <source>Open executable</source>
        <translation>Ouvrir un exécutable</translation>
    </message>
    <message>
        <source>File doesn&apos;t exist</source>
        <translation>Le fichier n’existe pas</translation>
    </message>
    <message>
        <source>File you have selected doesn&apos;t exist. Do you want to choose another one?</source>
        <translation>Le fichier choisi n’existe pas. Voulez-vous en choisir un autre ?</translation>
    </message>
    <message>
        <source>File isn&apos;t executable</source>
        <translation>Le fichier n’est pas exécutable</translation>
    </message>
    <message>
        <source>You can&apos;t exec selected file. Do you want to choose another one?</source>
        <translation>Le fichier choisi ne peut pas être exécuté. Voulez-vous en choisir un autre ?</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Command line</source>
        <extracomment>Spoken by screen readers for the command dialog&apos;s field.</extracomment>
        <translation>Ligne de commande</translation>
    </message>
</context>
<context>
    <name>SheetExportDialog</name>
    <message>
        <source>Export Keyboard Sheet</source>
        <extracomment>The title of the dialog before a keyboard sheet is written.</extracomment>
        <translation>Exporter la feuille du clavier</translation>
    </message>
    <message>
        <source>Keyboard: %1</source>
        <translation>Clavier : %1</translation>
    </message>
    <message>
        <source>Draw a keyboard for each of these modifier sets:</source>
        <extracomment>Above the list of modifier sets, one keyboard drawn for each set chosen.</extracomment>
        <translation>Dessiner un clavier pour chacun de ces ensembles de modificateurs :</translation>
    </message>
    <message>
        <source>Export...</source>
        <extracomment>Goes on to choose where the sheet is written.</extracomment>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;SVG (*.svg)</source>
        <translation>PDF (*.pdf);;SVG (*.svg)</translation>
    </message>
    <message>
        <source>The sheet could not be written to %1:
%2</source>
        <translation>La feuille n&apos;a pas pu être écrite dans %1 :
%2</translation>
    </message>
    <message>
        <source>The keyboard sheet was not written</source>
        <translation>La feuille du clavier n&apos;a pas été écrite</translation>
    </message>
    <message>
        <source>Keyboard sheet written to %1</source>
        <translation>Feuille du clavier écrite dans %1</translation>
    </message>
</context>
<context>
    <name>ZemHelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>About Zem hotkeys editor</source>
        <translation>À propos de l’éditeur de raccourcis Zem</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Zem hotkeys editor %1&lt;/h3&gt;&lt;p&gt;Edits the keyboard shortcuts of the zem-wm window manager.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Éditeur de raccourcis Zem %1&lt;/h3&gt;&lt;p&gt;Modifie les raccourcis clavier du gestionnaire de fenêtres zem-wm.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ZemHotkeys</name>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>cannot read the key &quot;%1&quot;</source>
        <translation>impossible de lire le raccourci « %1 »</translation>
    </message>
    <message>
        <source>no [ShortCutKeys] section</source>
        <translation>aucune section [ShortCutKeys]</translation>
    </message>
    <message>
        <source>%1 is no function of the window manager</source>
        <translation>%1 n’est pas une fonction du gestionnaire de fenêtres</translation>
    </message>
    <message>
        <source>%1 already does %2</source>
        <translation>%1 fait déjà %2</translation>
    </message>
    <message>
        <source>%1 is held by %2; --force takes it over</source>
        <translation>%1 est pris par %2 ; --force le reprend</translation>
    </message>
    <message>
        <source>no X display; the window manager cannot be told</source>
        <translation>pas d’écran X ; le gestionnaire de fenêtres ne peut pas être prévenu</translation>
    </message>
    <message>
        <source>the X display refused the command</source>
        <translation>l’écran X a refusé la commande</translation>
    </message>
    <message>
        <source>--file needs a file name</source>
        <translation>--file demande un nom de fichier</translation>
    </message>
    <message>
        <source>the argument %1 is not valid in the locale&apos;s encoding</source>
        <translation>l&apos;argument %1 n&apos;est pas valide dans l&apos;encodage de la locale</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue « %1 »</translation>
    </message>
    <message>
        <source>%1 is already free</source>
        <translation>%1 est déjà libre</translation>
    </message>
    <message>
        <source>%1 is already switched off</source>
        <translation>%1 est déjà désactivée</translation>
    </message>
    <message>
        <source>there are no bindings of your own</source>
        <translation>vous n’avez aucun raccourci à vous</translation>
    </message>
    <message>
        <source>%1 has no binding of your own</source>
        <translation>%1 n’a aucun raccourci à vous</translation>
    </message>
    <message>
        <source>%1 is already as the system file gives it</source>
        <translation>%1 est déjà tel que le fichier système le donne</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>élément %1</translation>
    </message>
    <message>
        <source>%1 is in the list twice, for %2 and %3</source>
        <translation>%1 figure deux fois dans la liste, pour %2 et %3</translation>
    </message>
    <message>
        <source>nothing was written; --force takes the keys over</source>
        <translation>rien n’a été écrit ; --force reprend les touches</translation>
    </message>
    <message>
        <source>--exclusive is about the user&apos;s own file</source>
        <translation>--exclusive porte sur le fichier propre de l’utilisateur</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 est occupée par %2</translation>
    </message>
    <message>
        <source>every binding of the list is already there</source>
        <translation>chaque raccourci de la liste est déjà là</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <extracomment>check --display without a display to ask.</extracomment>
        <translation>DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>the bindings of the list are applied</source>
        <translation>les raccourcis de la liste sont appliqués</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement : %1</translation>
    </message>
    <message>
        <source>%1 (dry run: nothing was written)</source>
        <extracomment>After a dry run: %1 says what the command would have done.</extracomment>
        <translation>%1 (essai à blanc : rien n’a été écrit)</translation>
    </message>
    <message>
        <source>the X display %1 did not answer within %2 seconds</source>
        <translation>l’affichage X %1 n’a pas répondu en %2 secondes</translation>
    </message>
    <message>
        <source>%1 now does %2</source>
        <translation>%1 fait maintenant %2</translation>
    </message>
    <message>
        <source>%1 now runs %2</source>
        <translation>%1 lance maintenant %2</translation>
    </message>
    <message>
        <source>%1 is now free</source>
        <translation>%1 est maintenant libre</translation>
    </message>
    <message>
        <source>%1 is now switched off</source>
        <translation>%1 est maintenant désactivée</translation>
    </message>
    <message>
        <source>every binding of your own is removed</source>
        <translation>tous vos raccourcis à vous sont retirés</translation>
    </message>
    <message>
        <source>%1 is as the system file gives it</source>
        <translation>%1 est tel que le fichier système le donne</translation>
    </message>
    <message>
        <source>--layout needs keyboard layouts, as in us,ru</source>
        <translation>--layout demande des dispositions de clavier, comme us,ru</translation>
    </message>
    <message>
        <source>--modifiers needs modifier sets, as in Ctrl+Alt,Super</source>
        <translation>--modifiers demande des ensembles de modificateurs, comme Ctrl+Alt,Super</translation>
    </message>
    <message>
        <source>the sheet is written as .svg or .pdf, by the file&apos;s name</source>
        <translation>la feuille s&apos;écrit en .svg ou en .pdf, selon le nom du fichier</translation>
    </message>
    <message>
        <source>no keyboard layout: name one with --layout, or run on a display</source>
        <translation>aucune disposition de clavier : nommez-en une avec --layout, ou lancez la commande sur un écran</translation>
    </message>
    <message>
        <source>%1 names no modifiers</source>
        <translation>%1 ne nomme aucun modificateur</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n keyboard(s) drawn</source>
        <extracomment>After zem-hotkeys sheet: the file written, and how many keyboards it holds.</extracomment>
        <translation>
            <numerusform>%1 : %n clavier dessiné</numerusform>
            <numerusform>%1 : %n claviers dessinés</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the key %1 names no key a list can carry; left out</source>
        <translation>avertissement : la touche %1 ne nomme aucune touche qu’une liste puisse porter ; laissée de côté</translation>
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
        <translation>Utilisation : zem-hotkeys list [--json] [FICHIER]
              zem-hotkeys check [--json] [--display] [FICHIER...]
              zem-hotkeys export [--all] [FICHIER]
              zem-hotkeys set TOUCHE CIBLE [--file FICHIER] [--force] [OPTIONS-D-ÉCRITURE]
              zem-hotkeys unset TOUCHE [--file FICHIER] [OPTIONS-D-ÉCRITURE]
              zem-hotkeys disable TOUCHE [--file FICHIER] [OPTIONS-D-ÉCRITURE]
              zem-hotkeys reset FONCTION|TOUCHE|--all [OPTIONS-D-ÉCRITURE]
              zem-hotkeys apply-set LISTE.json|- [--exclusive] [--force] [OPTIONS-D-ÉCRITURE]
              zem-hotkeys apply [FICHIER]
              zem-hotkeys sheet [--layout CODES] [--modifiers JEU[,JEU...]] [FICHIER] SORTIE.svg|SORTIE.pdf
              zem-hotkeys --help | --version
OPTIONS-D-ÉCRITURE: --dry-run, --diff, --json
</translation>
    </message>
</context>
<context>
    <name>ZemKeyboard</name>
    <message>
        <source>no connection to the X display</source>
        <translation>aucune connexion à l’écran X</translation>
    </message>
    <message>
        <source>the X display has no keyboard extension (XKB)</source>
        <translation>l’écran X n’a pas d’extension clavier (XKB)</translation>
    </message>
    <message>
        <source>the keyboard map of the X display cannot be read</source>
        <translation>la disposition du clavier de l’écran X est illisible</translation>
    </message>
</context>
<context>
    <name>ZemKeymap</name>
    <message>
        <source>no keyboard layout is called %1</source>
        <translation>aucune disposition de clavier ne s&apos;appelle %1</translation>
    </message>
    <message>
        <source>the keyboard layouts (xkb-data) cannot be read</source>
        <translation>les dispositions de clavier (xkb-data) ne peuvent pas être lues</translation>
    </message>
    <message>
        <source>Layout %1</source>
        <extracomment>A keyboard layout the keymap gives no name.</extracomment>
        <translation>Disposition %1</translation>
    </message>
</context>
<context>
    <name>ZemMenuDialog</name>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Développement</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Éducation</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Graphisme</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Bureautique</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Science</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Accessoires</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Choose an application</source>
        <translation>Choisir une application</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>No installed applications were found. Applications appear here when their desktop entries are installed in an applications directory.</source>
        <translation>Aucune application installée n’a été trouvée. Les applications apparaissent ici lorsque leurs fichiers .desktop sont installés dans un répertoire applications.</translation>
    </message>
</context>
<context>
    <name>commandDialog</name>
    <message>
        <source>Command:</source>
        <translation>Commande :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>…</translation>
    </message>
</context>
</TS>
