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
</TS>
