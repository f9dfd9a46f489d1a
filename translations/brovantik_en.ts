<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>FileMessages</name>
    <message>
        <source>Die Datei ist kein brovantik-Bild.</source>
        <translation>The file is not a brovantik picture.</translation>
    </message>
    <message>
        <source>Die Datei ist unvollständig (abgeschnitten).</source>
        <translation>The file is incomplete (cut off).</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt: %1</source>
        <translation>The file is damaged: %1</translation>
    </message>
    <message>
        <source>Das Bild lässt sich nicht als PNG schreiben.</source>
        <translation>The picture cannot be written as PNG.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß (höchstens %1 MiB).</source>
        <translation>The file is too large (at most %1 MiB).</translation>
    </message>
    <message>
        <source>ungültige Blocklänge.</source>
        <translation>invalid chunk length.</translation>
    </message>
    <message>
        <source>ungültiger Blocktyp.</source>
        <translation>invalid chunk type.</translation>
    </message>
    <message>
        <source>die Prüfsumme des Blocks &apos;%1&apos; stimmt nicht.</source>
        <translation>the checksum of the chunk &apos;%1&apos; is wrong.</translation>
    </message>
    <message>
        <source>der Bildkopf fehlt oder ist ungültig.</source>
        <translation>the image header is missing or invalid.</translation>
    </message>
    <message>
        <source>Die Datei enthält einen zu großen Textblock (%1 Bytes, höchstens %2).</source>
        <translation>The file holds a text chunk that is too large (%1 bytes, at most %2).</translation>
    </message>
    <message>
        <source>sie enthält mehr als eine Szene.</source>
        <translation>it holds more than one scene.</translation>
    </message>
    <message>
        <source>Die Datei ist ein PNG-Bild, aber kein brovantik-Bild: die gespeicherte Szene fehlt.</source>
        <translation>The file is a PNG picture, but not a brovantik picture: the saved scene is missing.</translation>
    </message>
    <message>
        <source>das Bild lässt sich nicht lesen.</source>
        <translation>the picture cannot be read.</translation>
    </message>
    <message>
        <source>Das System meldet: %1.</source>
        <translation>The system says: %1.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>There is no space left on the disk.</translation>
    </message>
    <message>
        <source>Der Speicherplatz, der Ihnen zusteht, ist aufgebraucht.</source>
        <translation>Your disk quota is used up.</translation>
    </message>
    <message>
        <source>Keine Berechtigung, in den Ordner „%1“ zu schreiben.</source>
        <translation>No permission to write to the folder “%1”.</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Ordner.</source>
        <translation>“%1” is not a folder.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es schon einen Ordner.</source>
        <translation>A folder of this name already exists.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Ein-/Ausgabefehler.</source>
        <translation>The disk reports an input/output error.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich nicht schreiben. %2 Die vorhandene Datei ist unverändert.</source>
        <translation>The file “%1” cannot be written. %2 The existing file is unchanged.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich nicht schreiben. %2</source>
        <translation>The file “%1” cannot be written. %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich nicht öffnen. %2</source>
        <translation>The file “%1” cannot be opened. %2</translation>
    </message>
    <message>
        <source>Es gibt sie nicht (mehr).</source>
        <translation>It does not exist (any more).</translation>
    </message>
    <message>
        <source>Keine Berechtigung, sie zu lesen.</source>
        <translation>No permission to read it.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfads ist kein Ordner.</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Sie ist ein Ordner, keine Datei.</source>
        <translation>It is a folder, not a file.</translation>
    </message>
    <message>
        <source>Sie ist eine benannte Pipe, keine gewöhnliche Datei.</source>
        <translation>It is a named pipe, not a regular file.</translation>
    </message>
    <message>
        <source>Sie ist ein Gerät, keine gewöhnliche Datei.</source>
        <translation>It is a device, not a regular file.</translation>
    </message>
    <message>
        <source>Sie ist ein Socket, keine gewöhnliche Datei.</source>
        <translation>It is a socket, not a regular file.</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei.</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>Die Szene in der Datei ist beschädigt: %1</source>
        <translation>The scene in the file is damaged: %1</translation>
    </message>
    <message>
        <source>Die Szene in der Datei ist ungültig: Wert %1 für &apos;%2&apos; außerhalb des Bereichs %3 … %4.</source>
        <translation>The scene in the file is invalid: value %1 for &apos;%2&apos; outside the range %3 … %4.</translation>
    </message>
    <message>
        <source>Die Szene hat die unbekannte Formatversion %1.</source>
        <translation>The scene has the unknown format version %1.</translation>
    </message>
    <message>
        <source>Die Szene in der Datei ist ungültig: unbekannte Auswahl.</source>
        <translation>The scene in the file is invalid: unknown choice.</translation>
    </message>
    <message>
        <source>die Szene ist mit %1 Zeichen zu lang (höchstens %2).</source>
        <translation>the scene is too long at %1 characters (at most %2).</translation>
    </message>
    <message>
        <source>Die Szene in der Datei ist unvollständig (abgeschnitten).</source>
        <translation>The scene in the file is incomplete (cut off).</translation>
    </message>
    <message>
        <source>Zeile %1 enthält ein ungültiges Zeichen.</source>
        <translation>line %1 holds an invalid character.</translation>
    </message>
    <message>
        <source>Zeile %1 hat kein &apos;=&apos;.</source>
        <translation>line %1 has no &apos;=&apos;.</translation>
    </message>
    <message>
        <source>ungültige Formatversion &apos;%1&apos;.</source>
        <translation>invalid format version &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Die Datei wurde mit einer neueren Version von brovantik gespeichert (Format %1; diese Version liest Format %2).</source>
        <translation>The file was saved by a newer version of brovantik (format %1; this version reads format %2).</translation>
    </message>
    <message>
        <source>unbekannter Eintrag &apos;%1&apos;.</source>
        <translation>unknown entry &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>der Eintrag &apos;%1&apos; kommt mehrfach vor.</source>
        <translation>the entry &apos;%1&apos; occurs more than once.</translation>
    </message>
    <message>
        <source>der Eintrag &apos;%1&apos; fehlt.</source>
        <translation>the entry &apos;%1&apos; is missing.</translation>
    </message>
    <message>
        <source>Die Szene in der Datei ist ungültig: Wert &apos;%1&apos; für &apos;%2&apos; ist keiner von %3.</source>
        <translation>The scene in the file is invalid: value &apos;%1&apos; for &apos;%2&apos; is none of %3.</translation>
    </message>
    <message>
        <source>Die Szene in der Datei ist ungültig: Wert &apos;%1&apos; für &apos;%2&apos; ist keine ganze Zahl.</source>
        <translation>The scene in the file is invalid: value &apos;%1&apos; for &apos;%2&apos; is not a whole number.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>kein gültiges XML (Zeile %1, Spalte %2).</source>
        <translation>not valid XML (line %1, column %2).</translation>
    </message>
    <message>
        <source>Die Datei ist ein SVG-Bild, aber kein brovantik-Bild: die gespeicherte Szene fehlt.</source>
        <translation>The file is an SVG picture, but not a brovantik picture: the saved scene is missing.</translation>
    </message>
</context>
<context>
    <name>RunFault</name>
    <message>
        <source>Gleitkommadivision durch Null</source>
        <translation>Floating-point division by zero</translation>
    </message>
    <message>
        <source>Ungültige Gleitkommaoperation</source>
        <translation>Invalid floating-point operation</translation>
    </message>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation>Floating-point overflow</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>elektrische Brovantik </source>
        <translation>Electric Brovantik </translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Platte</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Kugel</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>positiv</source>
        <translation>positive</translation>
    </message>
    <message>
        <source>negativ</source>
        <translation>negative</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutral</translation>
    </message>
    <message>
        <source>Ladung</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Ladungseinheiten</source>
        <translation>charge units</translation>
    </message>
    <message>
        <source>Start der Brovantik</source>
        <translation>Brovantik start</translation>
    </message>
    <message>
        <source>außen</source>
        <translation>outer</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Graustufen</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>brovantik-Team, 2026</source>
        <translation>brovantik team, 2026</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>innen</source>
        <translation>inner</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Menü mit Ansichten, Dateien und Beispielen</source>
        <translation>Menu with views, files and examples</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
</context>
</TS>
