<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>FeatureMenus</name>
    <message>
        <source>Zobrazení</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Klient</source>
        <translation>Client</translation>
    </message>
</context>
<context>
    <name>tarvelin::ClientFeature</name>
    <message>
        <source>Vybrat složku klienta…</source>
        <translation>Choose client folder…</translation>
    </message>
    <message>
        <source>Vestavěná těla</source>
        <translation>Built-in bodies</translation>
    </message>
    <message>
        <source>Gargoyl</source>
        <translation>Gargoyle male</translation>
    </message>
    <message>
        <source>Gargoylka</source>
        <translation>Gargoyle female</translation>
    </message>
    <message>
        <source>Barva kůže…</source>
        <translation>Skin hue…</translation>
    </message>
    <message>
        <source>Vybrat složku klienta</source>
        <translation>Choose client folder</translation>
    </message>
    <message>
        <source>Barva kůže</source>
        <translation>Skin hue</translation>
    </message>
    <message>
        <source>Číslo barvy kůže (0 = žádná):</source>
        <translation>Skin hue number (0 = none):</translation>
    </message>
    <message>
        <source>Složka klienta nemá gump %1.</source>
        <translation>The client folder has no gump %1.</translation>
    </message>
    <message>
        <source>Není načten soubor hues.mul.</source>
        <translation>No hues.mul is loaded.</translation>
    </message>
</context>
<context>
    <name>tarvelin::DressFeature</name>
    <message>
        <source>Oblékání potřebuje složku klienta: Klient → Vybrat složku klienta…</source>
        <translation>Dress needs a client folder: Client → Choose client folder…</translation>
    </message>
    <message>
        <source>Oblékání…</source>
        <translation>Dress…</translation>
    </message>
    <message>
        <source>Oblečení (*.outfit)</source>
        <translation>Outfits (*.outfit)</translation>
    </message>
    <message>
        <source>Všechny soubory (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Načíst oblečení</source>
        <translation>Load outfit</translation>
    </message>
    <message>
        <source>Uložit oblečení</source>
        <translation>Save outfit</translation>
    </message>
    <message>
        <source>oblečení.outfit</source>
        <translation>outfit.outfit</translation>
    </message>
</context>
<context>
    <name>tarvelin::DressWarnings</name>
    <message>
        <source>%1 se nekreslí: není to nositelný předmět s vrstvou.</source>
        <translation>%1 is not drawn: it is not a wearable item with a layer.</translation>
    </message>
    <message>
        <source>%1 se nekreslí: tělo pro něj nemá gump ani jednoho pohlaví.</source>
        <translation>%1 is not drawn: the body has no gump of either sex for it.</translation>
    </message>
    <message>
        <source>%1: žena dostane mužský gump, ženský neexistuje.</source>
        <translation>%1: a woman gets the male gump; there is no female one.</translation>
    </message>
    <message>
        <source>%1: muž dostane ženský gump, mužský neexistuje.</source>
        <translation>%1: a man gets the female gump; there is no male one.</translation>
    </message>
    <message>
        <source>Můj předmět na vrstvě %1 zakrývá %2: ve hře nebude vidět.</source>
        <translation>My item on layer %1 is covered by %2: it will not show in the game.</translation>
    </message>
    <message>
        <source>Můj předmět má nahoře či vlevo průhledné okraje a je posunutý: hra ho umístí jen podle okrajů, soubor sám se tedy ve hře vykreslí jinde (export posun do okrajů vloží).</source>
        <translation>My item has transparent margins at the top or left and is moved: the game places it by its margins alone, so the file by itself is drawn elsewhere in the game (the export puts the offset into the margins).</translation>
    </message>
    <message>
        <source>%1: barva není v souboru barev, kreslí se bez ní.</source>
        <translation>%1: the hue is not in the hue file; drawn without it.</translation>
    </message>
    <message>
        <source>Některé řádky souborů .def klienta nejdou přečíst a byly vynechány.</source>
        <translation>Some lines of the client&apos;s .def files cannot be read and were left out.</translation>
    </message>
    <message>
        <source>%1 „%2“</source>
        <translation>%1 “%2”</translation>
    </message>
    <message>
        <source>jiná vrstva</source>
        <translation>another layer</translation>
    </message>
</context>
<context>
    <name>tarvelin::DressWindow</name>
    <message>
        <source>Oblékání</source>
        <translation>Dress</translation>
    </message>
    <message>
        <source>Obléknout</source>
        <translation>Dressed</translation>
    </message>
    <message>
        <source>Ukázat v náhledu panáčka oblečeného do předmětů klienta</source>
        <translation>Show the paperdoll in the preview dressed in the client&apos;s items</translation>
    </message>
    <message>
        <source>Vrstvy jsou seřazené, jak je kreslí hra, odspodu: plášť nejníž, vlasy, náhrdelník a pás přes róbu; róba skrývá trup a rukávy, nohavice boty a kalhoty; u některých rukávů je trup pod nimi. (Jiné nástroje kreslí vlasy a pás pod róbu a nic neskrývají.)</source>
        <translation>The layers are in the order the game draws them, bottom first: cloak lowest; hair, necklace and waist over the robe; the robe hides torso and arms, legs hide shoes and pants; some arms have the torso under them. (Other tools draw hair and waist under the robe and hide nothing.)</translation>
    </message>
    <message>
        <source>Můj předmět</source>
        <translation>My item</translation>
    </message>
    <message>
        <source>jako dlaždice</source>
        <translation>as tile</translation>
    </message>
    <message>
        <source>na vrstvě</source>
        <translation>on layer</translation>
    </message>
    <message>
        <source>číslo dlaždice</source>
        <translation>tile id</translation>
    </message>
    <message>
        <source>Vrstva</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Předmět</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Barva</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Svléknout</source>
        <translation>Undress</translation>
    </message>
    <message>
        <source>Uložit oblečení…</source>
        <translation>Save outfit…</translation>
    </message>
    <message>
        <source>Načíst oblečení…</source>
        <translation>Load outfit…</translation>
    </message>
    <message>
        <source>Sundat všechny předměty klienta</source>
        <translation>Take off all the client&apos;s items</translation>
    </message>
    <message>
        <source>Uložit oblečení do souboru (řádek „vrstva dlaždice barva“)</source>
        <translation>Save the outfit to a file (lines “layer tile hue”)</translation>
    </message>
    <message>
        <source>Načíst oblečení ze souboru</source>
        <translation>Load an outfit from a file</translation>
    </message>
    <message>
        <source>Upozornění</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>Dlaždice, za kterou můj předmět stojí: jeho vrstva se vezme z ní (jinak róba 22)</source>
        <translation>The tile my item stands for: its layer is taken from it (else robe 22)</translation>
    </message>
    <message>
        <source>„%1“ není číslo nositelné dlaždice klienta</source>
        <translation>“%1” is not the tile id of a wearable of the client</translation>
    </message>
</context>
<context>
    <name>tarvelin::FileWatchFeature</name>
    <message>
        <source>Sledovat změny souboru</source>
        <translation>Watch file for changes</translation>
    </message>
</context>
<context>
    <name>tarvelin::GameViewFeature</name>
    <message>
        <source>Jako ve hře</source>
        <translation>As in game</translation>
    </message>
    <message>
        <source>Celý odstín</source>
        <translation>Full hue</translation>
    </message>
    <message>
        <source>Zvýraznit rozdíly</source>
        <translation>Mark differences</translation>
    </message>
</context>
<context>
    <name>tarvelin::HueBrowserFeature</name>
    <message>
        <source>Odstíny…</source>
        <translation>Hues…</translation>
    </message>
</context>
<context>
    <name>tarvelin::HueBrowserWindow</name>
    <message>
        <source>Odstíny</source>
        <translation>Hues</translation>
    </message>
    <message>
        <source>Číslo nebo název</source>
        <translation>Number or name</translation>
    </message>
</context>
<context>
    <name>tarvelin::HueListModel</name>
    <message>
        <source>Odstín %1 nelze použít: číslo barvy může být jen %2–%3</source>
        <translation>Hue %1 cannot be used: a hue number can only be %2–%3</translation>
    </message>
</context>
<context>
    <name>tarvelin::HueSheetDialog</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Zadejte aspoň jeden odstín.</source>
        <translation>Enter at least one hue.</translation>
    </message>
    <message>
        <source>V seznamu je prázdná položka (dvě čárky za sebou nebo čárka na kraji).</source>
        <translation>The list has an empty entry (two commas in a row, or a comma at an end).</translation>
    </message>
    <message>
        <source>%1 není číslo odstínu ani rozsah N-M.</source>
        <translation>%1 is neither a hue number nor a range N-M.</translation>
    </message>
    <message>
        <source>Odstín %1 je mimo rozsah 1–%2.</source>
        <translation>Hue %1 is outside the range 1–%2.</translation>
    </message>
    <message>
        <source>Rozsah %1 je obrácený: začátek je větší než konec.</source>
        <translation>The range %1 is backwards: its start is above its end.</translation>
    </message>
    <message>
        <source>Odstín %1 je v seznamu dvakrát.</source>
        <translation>Hue %1 is in the list twice.</translation>
    </message>
    <message>
        <source>Odstín %1 je v seznamu dvakrát (v %2 a v %3).</source>
        <translation>Hue %1 is in the list twice (in %2 and in %3).</translation>
    </message>
    <message>
        <source>Seznam má víc než %1 odstínů.</source>
        <translation>The list has more than %1 hues.</translation>
    </message>
    <message>
        <source>List odstínů</source>
        <translation>Hue sheet</translation>
    </message>
    <message>
        <source>např. 1, 33, 100-120</source>
        <translation>e.g. 1, 33, 100-120</translation>
    </message>
    <message>
        <source>automaticky</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Odstíny:</source>
        <translation>Hues:</translation>
    </message>
    <message>
        <source>Sloupců:</source>
        <translation>Columns:</translation>
    </message>
</context>
<context>
    <name>tarvelin::HueSheetFeature</name>
    <message>
        <source>Uložit list odstínů…</source>
        <translation>Save hue sheet…</translation>
    </message>
    <message>
        <source>Uložit list odstínů</source>
        <translation>Save hue sheet</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>tarvelin::LanguageFeature</name>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>tarvelin::LayerNames</name>
    <message>
        <source>jednoruční zbraň</source>
        <translation>one-handed</translation>
    </message>
    <message>
        <source>obouruční zbraň</source>
        <translation>two-handed</translation>
    </message>
    <message>
        <source>boty</source>
        <translation>shoes</translation>
    </message>
    <message>
        <source>kalhoty</source>
        <translation>pants</translation>
    </message>
    <message>
        <source>košile</source>
        <translation>shirt</translation>
    </message>
    <message>
        <source>helma</source>
        <translation>helmet</translation>
    </message>
    <message>
        <source>rukavice</source>
        <translation>gloves</translation>
    </message>
    <message>
        <source>prsten</source>
        <translation>ring</translation>
    </message>
    <message>
        <source>talisman</source>
        <translation>talisman</translation>
    </message>
    <message>
        <source>náhrdelník</source>
        <translation>necklace</translation>
    </message>
    <message>
        <source>vlasy</source>
        <translation>hair</translation>
    </message>
    <message>
        <source>pás</source>
        <translation>waist</translation>
    </message>
    <message>
        <source>trup</source>
        <translation>torso</translation>
    </message>
    <message>
        <source>náramek</source>
        <translation>bracelet</translation>
    </message>
    <message>
        <source>obličej</source>
        <translation>face</translation>
    </message>
    <message>
        <source>vousy</source>
        <translation>beard</translation>
    </message>
    <message>
        <source>tunika</source>
        <translation>tunic</translation>
    </message>
    <message>
        <source>náušnice</source>
        <translation>earrings</translation>
    </message>
    <message>
        <source>rukávy</source>
        <translation>arms</translation>
    </message>
    <message>
        <source>plášť</source>
        <translation>cloak</translation>
    </message>
    <message>
        <source>batoh</source>
        <translation>backpack</translation>
    </message>
    <message>
        <source>róba</source>
        <translation>robe</translation>
    </message>
    <message>
        <source>sukně</source>
        <translation>skirt</translation>
    </message>
    <message>
        <source>nohavice</source>
        <translation>legs</translation>
    </message>
    <message>
        <source>vrstva %1</source>
        <translation>layer %1</translation>
    </message>
</context>
<context>
    <name>tarvelin::PutGumpDialog</name>
    <message>
        <source> a </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Muž</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Žena</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Uložit do klienta</source>
        <translation>Save to client</translation>
    </message>
    <message>
        <source>např. 0x1F03</source>
        <translation>e.g. 0x1F03</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Číslo gumpu:</source>
        <translation>Gump id:</translation>
    </message>
    <message>
        <source>Podle předmětu:</source>
        <translation>By tile id:</translation>
    </message>
    <message>
        <source>Zapíše do:</source>
        <translation>Writes to:</translation>
    </message>
    <message>
        <source>Záloha:</source>
        <translation>Backup:</translation>
    </message>
    <message>
        <source>Zapíše se jako gump %1.</source>
        <translation>Written as gump %1.</translation>
    </message>
    <message>
        <source>Zapíše se jako gumpy %1.</source>
        <translation>Written as gumps %1.</translation>
    </message>
    <message>
        <source>Nový, jak ho vykreslí hra:</source>
        <translation>New, as the game draws it:</translation>
    </message>
    <message>
        <source>Nahradí gump %1:</source>
        <translation>Replaces gump %1:</translation>
    </message>
    <message>
        <source>Gump %1 v klientovi není: přibude.</source>
        <translation>Gump %1 is not in the client: it is added.</translation>
    </message>
    <message>
        <source>Gump %1 nelze přečíst: %2</source>
        <translation>Gump %1 does not read: %2</translation>
    </message>
</context>
<context>
    <name>tarvelin::PutGumpFeature</name>
    <message>
        <source>%1 (je-li to jméno už zabrané, .bak.1, .bak.2, …)</source>
        <translation>%1 (if that name is taken, .bak.1, .bak.2, …)</translation>
    </message>
    <message>
        <source>Uložit do klienta…</source>
        <translation>Save to client…</translation>
    </message>
    <message>
        <source>Otevřít gump z klienta…</source>
        <translation>Open gump from client…</translation>
    </message>
    <message>
        <source>Gumpy klienta potřebují složku klienta: Klient → Vybrat složku klienta…</source>
        <translation>Client gumps need a client folder: Client → Choose client folder…</translation>
    </message>
    <message>
        <source>Nejdřív načtěte předmět.</source>
        <translation>Load an item first.</translation>
    </message>
    <message>
        <source>Nahrazen gump %1.</source>
        <translation>Replaced gump %1.</translation>
    </message>
    <message>
        <source>Přidán gump %1.</source>
        <translation>Added gump %1.</translation>
    </message>
    <message>
        <source>%1
Zapsáno do %2.
Záloha: %3</source>
        <translation>%1
Written to %2.
Backup: %3</translation>
    </message>
    <message>
        <source>Otevřít gump z klienta</source>
        <translation>Open gump from client</translation>
    </message>
    <message>
        <source>Číslo gumpu (0–65535):</source>
        <translation>Gump id (0–65535):</translation>
    </message>
</context>
<context>
    <name>tarvelin::PutGumpQuestion</name>
    <message>
        <source>Předmět se zadává číslem 0–65535, desítkově nebo 0x…</source>
        <translation>A tile id is a number 0–65535, decimal or 0x…</translation>
    </message>
    <message>
        <source>Složka klienta nemá soubor tiledata.mul.</source>
        <translation>The client folder has no tiledata.mul.</translation>
    </message>
    <message>
        <source>Předmět nemá animaci: nedá se obléknout.</source>
        <translation>The tile has no animation: it cannot be worn.</translation>
    </message>
    <message>
        <source>Zaškrtněte Muž nebo Žena.</source>
        <translation>Tick Male or Female.</translation>
    </message>
    <message>
        <source>Gump %1 je mimo rozsah 0–65535.</source>
        <translation>Gump %1 is outside 0–65535.</translation>
    </message>
</context>
<context>
    <name>tarvelin::RecentFilesFeature</name>
    <message>
        <source>Nedávné soubory</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>Vymazat seznam</source>
        <translation>Clear list</translation>
    </message>
</context>
<context>
    <name>tarvelin::TForm1</name>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source> Pozadí : </source>
        <translation> Body : </translation>
    </message>
    <message>
        <source>Muž</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Žena</source>
        <translation>Fem.</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Elf M</translation>
    </message>
    <message>
        <source>Elfka</source>
        <translation>Elf F</translation>
    </message>
    <message>
        <source>Obrázek ze souboru</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <source>Nahrát obrázek itemu ze souboru</source>
        <translation>Load the item&apos;s picture from a file</translation>
    </message>
    <message>
        <source>Nastavení módu překreslování itemu proti pozadí</source>
        <translation>How the item is drawn over the body</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Uložit obrázek itemu</source>
        <translation>Save the item&apos;s picture</translation>
    </message>
    <message>
        <source>Partial hue</source>
        <translation>Partial hue</translation>
    </message>
    <message>
        <source>Použít barvu na obarveni itemu</source>
        <translation>Apply a hue to the item</translation>
    </message>
    <message>
        <source>Čislo barvy 0-2999</source>
        <translation>Hue number 0-2999</translation>
    </message>
    <message>
        <source> Barva pozadí </source>
        <translation> Background </translation>
    </message>
    <message>
        <source>Vyberte barvu pozadí</source>
        <translation>Choose the background colour</translation>
    </message>
    <message>
        <source>Jméno a umístění obrázku :</source>
        <translation>Picture name and location :</translation>
    </message>
    <message>
        <source>Všechny podporované formáty (bmp, png)</source>
        <translation>All supported formats (bmp, png)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Portable Network Graphic (*.png)</source>
        <translation>Portable Network Graphic (*.png)</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>Blend</translation>
    </message>
    <message>
        <source>X: %1</source>
        <translation>X: %1</translation>
    </message>
    <message>
        <source>Y: %1</source>
        <translation>Y: %1</translation>
    </message>
    <message>
        <source>Zoom %1x (%2, %3)</source>
        <translation>Zoom %1x (%2, %3)</translation>
    </message>
    <message>
        <source>Nepodařilo se nahrát hues</source>
        <translation>Could not load the hues</translation>
    </message>
</context>
<context>
    <name>tarvelin::WornRow</name>
    <message>
        <source>Předmět klienta na této vrstvě: vyberte nebo pište jméno či číslo dlaždice</source>
        <translation>The client&apos;s item on this layer: choose one, or type a name or tile id</translation>
    </message>
    <message>
        <source>Číslo barvy předmětu (0 = žádná)</source>
        <translation>The item&apos;s hue number (0 = none)</translation>
    </message>
    <message>
        <source>částečně</source>
        <translation>partial</translation>
    </message>
    <message>
        <source>Obarvit jen šedé pixely, jako hra u předmětů s příznakem částečné barvy</source>
        <translation>Hue only the grey pixels, as the game does for items flagged partial hue</translation>
    </message>
    <message>
        <source>zobrazit</source>
        <translation>show</translation>
    </message>
    <message>
        <source>Ukázat předmět na panáčkovi</source>
        <translation>Show the item on the paperdoll</translation>
    </message>
    <message>
        <source>Tuto vrstvu má můj předmět</source>
        <translation>My item takes this layer</translation>
    </message>
</context>
</TS>
