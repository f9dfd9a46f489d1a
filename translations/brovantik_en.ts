<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Announcer</name>
    <message>
        <source>Start: %1 Linien werden gezeichnet</source>
        <translation>Start: drawing %1 lines</translation>
    </message>
    <message>
        <source>Rechenfehler: %1</source>
        <translation>Calculation error: %1</translation>
    </message>
    <message>
        <source>Keine Linien gezeichnet</source>
        <translation>No lines drawn</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Zeichnen beendet</source>
        <translation>Drawing finished</translation>
    </message>
    <message>
        <source>%1 Linien gezeichnet</source>
        <translation>%1 lines drawn</translation>
    </message>
</context>
<context>
    <name>BodyWords</name>
    <message>
        <source>die linke Platte</source>
        <translation>the left plate</translation>
    </message>
    <message>
        <source>die rechte Platte</source>
        <translation>the right plate</translation>
    </message>
    <message>
        <source>die linke Kugel</source>
        <translation>the left sphere</translation>
    </message>
    <message>
        <source>die rechte Kugel</source>
        <translation>the right sphere</translation>
    </message>
    <message>
        <source>Punktladung %1 überlappt %2.</source>
        <translation>Point charge %1 overlaps %2.</translation>
    </message>
    <message>
        <source>Punktladung %1 überlappt Punktladung %2.</source>
        <translation>Point charge %1 overlaps point charge %2.</translation>
    </message>
    <message>
        <source>Punktladung %1 berührt den Rand.</source>
        <translation>Point charge %1 touches the frame.</translation>
    </message>
    <message>
        <source>auf der linken Platte</source>
        <translation>on the left plate</translation>
    </message>
    <message>
        <source>auf der rechten Platte</source>
        <translation>on the right plate</translation>
    </message>
    <message>
        <source>in der linken Kugel</source>
        <translation>in the left sphere</translation>
    </message>
    <message>
        <source>in der rechten Kugel</source>
        <translation>in the right sphere</translation>
    </message>
    <message>
        <source>in Punktladung %1</source>
        <translation>in point charge %1</translation>
    </message>
    <message>
        <source>auf dem Rand</source>
        <translation>on the frame</translation>
    </message>
    <message>
        <source>in der linken Platte</source>
        <translation>in the left plate</translation>
    </message>
    <message>
        <source>in der rechten Platte</source>
        <translation>in the right plate</translation>
    </message>
    <message>
        <source>im linken Zylinder</source>
        <translation>in the left cylinder</translation>
    </message>
    <message>
        <source>im rechten Zylinder</source>
        <translation>in the right cylinder</translation>
    </message>
</context>
<context>
    <name>ControlNames</name>
    <message>
        <source>elektrische Brovantik</source>
        <translation>Electric Brovantik</translation>
    </message>
    <message>
        <source>Zeichenfläche</source>
        <translation>Drawing area</translation>
    </message>
    <message>
        <source>Höhe links</source>
        <translation>Height left</translation>
    </message>
    <message>
        <source>Höhe rechts</source>
        <translation>Height right</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Position links, waagrecht</source>
        <translation>Position left, across</translation>
    </message>
    <message>
        <source>Position rechts, waagrecht</source>
        <translation>Position right, across</translation>
    </message>
    <message>
        <source>Position links, senkrecht</source>
        <translation>Position left, up and down</translation>
    </message>
    <message>
        <source>Position rechts, senkrecht</source>
        <translation>Position right, up and down</translation>
    </message>
    <message>
        <source>Links auf Höhe 0</source>
        <translation>Left to height 0</translation>
    </message>
    <message>
        <source>Rechts auf Höhe 0</source>
        <translation>Right to height 0</translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Bild in die Zwischenablage kopieren</source>
        <translation>Copy the picture to the clipboard</translation>
    </message>
    <message>
        <source>Elektroden</source>
        <translation>Electrodes</translation>
    </message>
    <message>
        <source>Art links</source>
        <translation>Kind left</translation>
    </message>
    <message>
        <source>Art rechts</source>
        <translation>Kind right</translation>
    </message>
    <message>
        <source>Polarität links</source>
        <translation>Polarity left</translation>
    </message>
    <message>
        <source>Polarität rechts</source>
        <translation>Polarity right</translation>
    </message>
    <message>
        <source>Ladung links</source>
        <translation>Charge left</translation>
    </message>
    <message>
        <source>Ladung rechts</source>
        <translation>Charge right</translation>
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
        <source>Ladungseinheiten links</source>
        <translation>Charge units left</translation>
    </message>
    <message>
        <source>Ladungseinheiten rechts</source>
        <translation>Charge units right</translation>
    </message>
    <message>
        <source>Ablauf</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Start der Brovantik</source>
        <translation>Brovantik start</translation>
    </message>
    <message>
        <source>links innen</source>
        <translation>left inner</translation>
    </message>
    <message>
        <source>Linien starten innen an der linken Elektrode</source>
        <translation>Lines start on the inner side of the left electrode</translation>
    </message>
    <message>
        <source>links außen</source>
        <translation>left outer</translation>
    </message>
    <message>
        <source>Linien starten außen an der linken Platte</source>
        <translation>Lines start on the outer side of the left plate</translation>
    </message>
    <message>
        <source>rechts innen</source>
        <translation>right inner</translation>
    </message>
    <message>
        <source>Linien starten innen an der rechten Elektrode</source>
        <translation>Lines start on the inner side of the right electrode</translation>
    </message>
    <message>
        <source>rechts außen</source>
        <translation>right outer</translation>
    </message>
    <message>
        <source>Linien starten außen an der rechten Platte</source>
        <translation>Lines start on the outer side of the right plate</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Liniendichte beim nächsten Start</source>
        <translation>Line density at the next start</translation>
    </message>
    <message>
        <source>Dichte verringern</source>
        <translation>Decrease density</translation>
    </message>
    <message>
        <source>Dichte erhöhen</source>
        <translation>Increase density</translation>
    </message>
    <message>
        <source>Anzeige der Dichte</source>
        <translation>Density shown</translation>
    </message>
    <message>
        <source>Graustufen ja</source>
        <translation>Greyscale yes</translation>
    </message>
    <message>
        <source>Graustufen nein</source>
        <translation>Greyscale no</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Hintergrund 1</source>
        <translation>Background 1</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>Hintergrund 2</source>
        <translation>Background 2</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>Hintergrund 3</source>
        <translation>Background 3</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Feldlinien zeichnen</source>
        <translation>Draw field lines</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zeichnen nach der laufenden Linie beenden</source>
        <translation>Stop drawing after the current line</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Zeichenfläche leeren</source>
        <translation>Clear the drawing area</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Einführung zeigen</source>
        <translation>Show the introduction</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Einführung</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source> Weiter schließt die Einführung.</source>
        <translation> Continue closes the introduction.</translation>
    </message>
    <message>
        <source>%1 Ladungseinheiten</source>
        <translation>%1 charge units</translation>
    </message>
    <message>
        <source>keine Elektrode</source>
        <translation>no electrode</translation>
    </message>
</context>
<context>
    <name>CylinderRadiusDialog</name>
    <message>
        <source>Zylinderradien</source>
        <translation>Cylinder radii</translation>
    </message>
    <message>
        <source>Radius links:</source>
        <translation>Left radius:</translation>
    </message>
    <message>
        <source>Radius rechts:</source>
        <translation>Right radius:</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>Radius des linken Zylinders</source>
        <translation>Radius of the left cylinder</translation>
    </message>
    <message>
        <source>Radius des rechten Zylinders</source>
        <translation>Radius of the right cylinder</translation>
    </message>
    <message>
        <source>Im Leitermodell ist eine Kugel ein langer leitender Zylinder; sein Radius gilt, solange die Seite eine Kugel hat.</source>
        <translation>In the conductor model a sphere is a long conducting cylinder; its radius applies while the side has a sphere.</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Plattenkondensator</source>
        <translation>Parallel-plate capacitor</translation>
    </message>
    <message>
        <source>Plattenkondensator, Feld außen</source>
        <translation>Parallel-plate capacitor, field outside</translation>
    </message>
    <message>
        <source>Dipol aus zwei Kugeln</source>
        <translation>Dipole of two spheres</translation>
    </message>
    <message>
        <source>Zwei gleichnamige Kugeln</source>
        <translation>Two like-charged spheres</translation>
    </message>
    <message>
        <source>Kugel vor Platte</source>
        <translation>Sphere in front of a plate</translation>
    </message>
    <message>
        <source>Kugel und Platte versetzt</source>
        <translation>Sphere and plate offset</translation>
    </message>
    <message>
        <source>Geladene Platte allein</source>
        <translation>Charged plate alone</translation>
    </message>
    <message>
        <source>Dipol mit ungleichen Ladungen</source>
        <translation>Dipole with unequal charges</translation>
    </message>
    <message>
        <source>Zwei gleichnamige Platten</source>
        <translation>Two like-charged plates</translation>
    </message>
    <message>
        <source>Quadrupol</source>
        <translation>Quadrupole</translation>
    </message>
    <message>
        <source>Drei Ladungen im Dreieck</source>
        <translation>Three charges in a triangle</translation>
    </message>
    <message>
        <source>Punktladung im Plattenkondensator</source>
        <translation>Point charge in a parallel-plate capacitor</translation>
    </message>
    <message>
        <source>Ladung vor einer Platte mit Gegenladung</source>
        <translation>Charge in front of a plate with an opposite charge</translation>
    </message>
    <message>
        <source>Dipol aus zwei Punktladungen</source>
        <translation>Dipole of two point charges</translation>
    </message>
    <message>
        <source>Zwei gleichnamige Punktladungen</source>
        <translation>Two like point charges</translation>
    </message>
    <message>
        <source>Plattenkondensator (Leiter)</source>
        <translation>Parallel-plate capacitor (conductors)</translation>
    </message>
    <message>
        <source>Influenz: neutraler Zylinder im Kondensator</source>
        <translation>Induction: a neutral cylinder in the capacitor</translation>
    </message>
    <message>
        <source>Ladung vor einer leitenden Platte</source>
        <translation>A charge before a conducting plate</translation>
    </message>
    <message>
        <source>Ladung neben einem neutralen Zylinder</source>
        <translation>A charge beside a neutral cylinder</translation>
    </message>
    <message>
        <source>zwei Zylinder</source>
        <translation>Two cylinders</translation>
    </message>
</context>
<context>
    <name>FieldProbe</name>
    <message>
        <source>, Feldsonde: </source>
        <translation>, field probe: </translation>
    </message>
    <message>
        <source>
Spannung U = %1</source>
        <translation>
Voltage U = %1</translation>
    </message>
    <message>
        <source>; Festpunkt x = %1, y = %2, Spannung %3</source>
        <translation>; fixed point x = %1, y = %2, voltage %3</translation>
    </message>
    <message>
        <source>kein Feld</source>
        <translation>no field</translation>
    </message>
    <message>
        <source>(|E| in LE/px², φ und U in LE/px)</source>
        <translation>(|E| in units/px², φ and U in units/px)</translation>
    </message>
    <message>
        <source>Feldstärke %1 Ladungseinheiten pro Pixel im Quadrat, Potential %2 Ladungseinheiten pro Pixel</source>
        <translation>field strength %1 charge units per pixel squared, potential %2 charge units per pixel</translation>
    </message>
</context>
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
    <message>
        <source>Die Szene in der Datei ist ungültig: höchstens %1 Punktladungen.</source>
        <translation>The scene in the file is invalid: at most %1 point charges.</translation>
    </message>
    <message>
        <source>Die Szene in der Datei ist ungültig: Wert &apos;%1&apos; für &apos;charges&apos; ist keine Liste x,y,Ladung;… von höchstens %2 Punktladungen.</source>
        <translation>The scene in the file is invalid: value &apos;%1&apos; for &apos;charges&apos; is not a list x,y,charge;… of at most %2 point charges.</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>positive Platte</source>
        <translation>positive plate</translation>
    </message>
    <message>
        <source>negative Platte</source>
        <translation>negative plate</translation>
    </message>
    <message>
        <source>neutrale Platte</source>
        <translation>neutral plate</translation>
    </message>
    <message>
        <source>positive Kugel</source>
        <translation>positive sphere</translation>
    </message>
    <message>
        <source>negative Kugel</source>
        <translation>negative sphere</translation>
    </message>
    <message>
        <source>neutrale Kugel</source>
        <translation>neutral sphere</translation>
    </message>
    <message>
        <source>%1 bei x = %2, y = %3</source>
        <translation>%1 at x = %2, y = %3</translation>
    </message>
    <message>
        <source>%1 bei x = %2, y = %3, %4 Ladungseinheiten</source>
        <translation>%1 at x = %2, y = %3, %4 charge units</translation>
    </message>
    <message>
        <source>Links: %1</source>
        <translation>Left: %1</translation>
    </message>
    <message>
        <source>Rechts: %1</source>
        <translation>Right: %1</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>links außen</source>
        <translation>left outer</translation>
    </message>
    <message>
        <source>links innen</source>
        <translation>left inner</translation>
    </message>
    <message>
        <source>rechts außen</source>
        <translation>right outer</translation>
    </message>
    <message>
        <source>rechts innen</source>
        <translation>right inner</translation>
    </message>
    <message>
        <source>0,25</source>
        <extracomment>the line density 0.25, with the language&apos;s decimal sign</extracomment>
        <translation>0.25</translation>
    </message>
    <message>
        <source>0,5</source>
        <extracomment>the line density 0.5, with the language&apos;s decimal sign</extracomment>
        <translation>0.5</translation>
    </message>
    <message>
        <source>Start: %1 und %2</source>
        <translation>Start: %1 and %2</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Start: %1</translation>
    </message>
    <message>
        <source>Dichte %1</source>
        <translation>Density %1</translation>
    </message>
    <message>
        <source>Graustufen ja</source>
        <translation>Greyscale yes</translation>
    </message>
    <message>
        <source>Graustufen nein</source>
        <translation>Greyscale no</translation>
    </message>
    <message>
        <source>Hintergrund %1</source>
        <translation>Background %1</translation>
    </message>
    <message>
        <source>negativ %1 bei x = %2, y = %3</source>
        <translation>negative %1 at x = %2, y = %3</translation>
    </message>
    <message>
        <source>positiv %1 bei x = %2, y = %3</source>
        <translation>positive %1 at x = %2, y = %3</translation>
    </message>
    <message>
        <source>Punktladungen: %1</source>
        <translation>Point charges: %1</translation>
    </message>
    <message>
        <source>Linien aus jeder positiven Ladung</source>
        <translation>Lines from every positive charge</translation>
    </message>
    <message>
        <source>Äquipotentiallinien</source>
        <translation>Equipotential lines</translation>
    </message>
    <message>
        <source>Richtungspfeile</source>
        <translation>Direction arrows</translation>
    </message>
    <message>
        <source>Feldlinienbild</source>
        <translation>Field-line picture</translation>
    </message>
    <message>
        <source>keine Elektrode</source>
        <translation>no electrode</translation>
    </message>
    <message>
        <source>positiver Zylinder</source>
        <translation>positive cylinder</translation>
    </message>
    <message>
        <source>negativer Zylinder</source>
        <translation>negative cylinder</translation>
    </message>
    <message>
        <source>neutraler Zylinder</source>
        <translation>neutral cylinder</translation>
    </message>
    <message>
        <source>%1 (Radius %2)</source>
        <translation>%1 (radius %2)</translation>
    </message>
    <message>
        <source>Modell: Leiter im Querschnitt</source>
        <translation>Model: conductors in cross-section</translation>
    </message>
</context>
<context>
    <name>IntroText</name>
    <message>
        <source>Feldlinienbilder elektrostatischer Felder. Wie das Programm die Linien berechnet – und was Sie einstellen können.</source>
        <translation>Field-line pictures of electrostatic fields. How the program computes the lines – and what you can set.</translation>
    </message>
    <message>
        <source>So entsteht ein Bild.</source>
        <translation>How a picture comes about.</translation>
    </message>
    <message>
        <source>Das Programm berechnet Feldlinienbilder einer geladenen Platte, einer geladenen Kugel und von Kombinationen aus beiden. Die Platte wird dabei nicht räumlich gezeigt, sondern als zweidimensionaler Querschnitt: Ihre Ladung sitzt auf 400 Punktladungen, die in gleichen Abständen auf einer Linie liegen.</source>
        <translation>The program computes field-line pictures of a charged plate, a charged sphere and combinations of both. The plate is not shown in three dimensions but as a two-dimensional cross-section: its charge sits on 400 point charges spaced evenly along a line.</translation>
    </message>
    <message>
        <source>Für ein Bild wird in regelmäßigen Abständen vor dem felderzeugenden Körper eine gedachte positive Probeladung angenommen und die Kraft aller Punktladungen auf sie berechnet – die Summe aller Coulombkräfte:</source>
        <translation>For a picture, an imagined positive test charge is placed at regular intervals in front of the body that makes the field, and the force of all point charges on it is computed – the sum of all Coulomb forces:</translation>
    </message>
    <message>
        <source>Formel: Der Kraftvektor F ist gleich 1 durch 4 Pi Epsilon null mal der Summe für i gleich 1 bis n von q i mal q p, geteilt durch den Betrag von r p minus r i hoch 3, mal dem Vektor r p minus r i.</source>
        <translation>Formula: the force vector F equals 1 over 4 pi epsilon zero times the sum for i from 1 to n of q i times q p, divided by the magnitude of r p minus r i cubed, times the vector r p minus r i.</translation>
    </message>
    <message>
        <source>Dabei sind q i die Punktladungen der Körper, q p die Probeladung, r p und r i ihre Orte.</source>
        <translation>Here q i are the point charges of the bodies, q p the test charge, r p and r i their positions.</translation>
    </message>
    <message>
        <source>Richtung und Betrag dieser Kraft führen den Zeichenstift zu einem neuen Punkt. Dort wird die Kraft erneut berechnet – so lange, bis die Linie auf einen anderen Körper trifft oder den Rand des Zeichenblatts erreicht.</source>
        <translation>The direction and size of this force lead the pen to a new point. There the force is computed again – until the line meets another body or reaches the edge of the sheet.</translation>
    </message>
    <message>
        <source>Gut zu wissen.</source>
        <translation>Good to know.</translation>
    </message>
    <message>
        <source>Mit den Schiebereglern verändern Sie die Lage der geladenen Körper zueinander.</source>
        <translation>The sliders change where the charged bodies lie relative to each other.</translation>
    </message>
    <message>
        <source>Linien lassen sich nur am positiv geladenen Körper starten. Sie verlaufen von Plus nach Minus, so wie die Richtung der Feldlinien festgelegt ist.</source>
        <translation>Lines can only start at the positively charged body. They run from plus to minus, as the direction of field lines is defined.</translation>
    </message>
    <message>
        <source>Die Linien können in Graustufen gezeichnet werden, die die Feldstärke sichtbar machen.</source>
        <translation>The lines can be drawn in grey levels that show the field strength.</translation>
    </message>
    <message>
        <source>Die Platte ist als Reihe, die Kugel als Ballung in ihrem Mittelpunkt aus je 400 Punktladungen modelliert. Die Influenz in realen leitenden Körpern bildet das Modell daher nicht nach.</source>
        <translation>The plate is modelled as a row, the sphere as a cluster at its centre, of 400 point charges each. The model therefore does not reproduce the induction in real conducting bodies.</translation>
    </message>
    <message>
        <source>Die Ladung der Punktladungen lässt sich in vorgegebenen Grenzen verändern.</source>
        <translation>The charge of the point charges can be changed within set limits.</translation>
    </message>
</context>
<context>
    <name>LiveFieldLines</name>
    <message>
        <source>Live-Feldlinien</source>
        <translation>Live field lines</translation>
    </message>
    <message>
        <source>Die Feldlinien folgen jeder Änderung sofort</source>
        <translation>The field lines follow every change at once</translation>
    </message>
</context>
<context>
    <name>PhysicsOverlays</name>
    <message>
        <source>Kräftige Linien</source>
        <translation>Bold lines</translation>
    </message>
    <message>
        <source>Feldlinien breit und glatt zeichnen, für Beamer und Druck</source>
        <translation>Draw field lines wide and smooth, for projectors and print</translation>
    </message>
    <message>
        <source>Linienbreite</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>Zeichenfläche</source>
        <translation>Drawing area</translation>
    </message>
    <message>
        <source>Festpunkt hier setzen</source>
        <translation>Set fixed point here</translation>
    </message>
    <message>
        <source>Spannung zwischen diesem Punkt und der Sonde zeigen</source>
        <translation>Show the voltage between this point and the probe</translation>
    </message>
    <message>
        <source>Festpunkt lösen</source>
        <translation>Release fixed point</translation>
    </message>
    <message>
        <source>Äquipotentiallinien</source>
        <translation>Equipotential lines</translation>
    </message>
    <message>
        <source>Linien gleichen Potentials zeigen</source>
        <translation>Show lines of equal potential</translation>
    </message>
    <message>
        <source>Richtungspfeile</source>
        <translation>Direction arrows</translation>
    </message>
    <message>
        <source>Pfeile von plus nach minus auf den Feldlinien</source>
        <translation>Arrows from plus to minus on the field lines</translation>
    </message>
    <message>
        <source>Feldsonde</source>
        <translation>Field probe</translation>
    </message>
    <message>
        <source>Feldstärke, Potential und Spannung an der Zeichenfläche messen</source>
        <translation>Measure field strength, potential and voltage on the drawing area</translation>
    </message>
    <message>
        <source>Zeitlupe</source>
        <translation>Slow motion</translation>
    </message>
    <message>
        <source>Linien langsam zeichnen, mit Stift und Kraftpfeil</source>
        <translation>Draw lines slowly, with pen and force arrow</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>kräftig</source>
        <translation>bold</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>Der Druckdienst hat den Auftrag nicht angenommen: %1</source>
        <translation>The print service did not accept the job: %1</translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>; gedruckt am </source>
        <translation>; printed on </translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <extracomment>the day a worksheet was printed, as a format of QDate::toString (English month names)</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>Projector</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>An Bildschirm anpassen</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>Das ganze Fenster so groß zeigen, wie es auf den Bildschirm passt</source>
        <translation>Show the whole window as large as the screen allows</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Das Fenster ohne Rahmen über den ganzen Bildschirm</source>
        <translation>The window without a frame over the whole screen</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Punktladung %1, %2, %3 Ladungseinheiten, x = %4, y = %5</source>
        <translation>Point charge %1, %2, %3 charge units, x = %4, y = %5</translation>
    </message>
    <message>
        <source>positiv</source>
        <translation>positive</translation>
    </message>
    <message>
        <source>negativ</source>
        <translation>negative</translation>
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
    <name>SceneControls</name>
    <message>
        <source>Die Szene in der Datei ist ungültig: Linien starten nur an einer positiven Elektrode, außen nur an einer Platte.</source>
        <translation>The scene in the file is invalid: lines start only on a positive electrode, on the outer side only on a plate.</translation>
    </message>
</context>
<context>
    <name>SceneDescription</name>
    <message>
        <source>Platte</source>
        <translation>plate</translation>
    </message>
    <message>
        <source>Kugel</source>
        <translation>sphere</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positive</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>negative</translation>
    </message>
    <message>
        <source>neutrale</source>
        <translation>neutral</translation>
    </message>
    <message>
        <source>%1 %2 bei x = %3, y = %4</source>
        <translation>%1 %2 at x = %3, y = %4</translation>
    </message>
    <message>
        <source>Links: %1. Rechts: %2.</source>
        <translation>Left: %1. Right: %2.</translation>
    </message>
    <message>
        <source>keine Elektrode</source>
        <translation>no electrode</translation>
    </message>
</context>
<context>
    <name>SheetDrag</name>
    <message>
        <source>Elektrode %1: x = %2, y = %3</source>
        <translation>Electrode %1: x = %2, y = %3</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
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
    <message>
        <source>Die Elektroden überlappen.</source>
        <translation>The electrodes overlap.</translation>
    </message>
    <message>
        <source>Keine Elektrode ist positiv.</source>
        <translation>No electrode is positive.</translation>
    </message>
    <message>
        <source>Bei dieser Ladung und Dichte beginnt keine Feldlinie.</source>
        <translation>No field line starts at this charge and density.</translation>
    </message>
    <message>
        <source>Keine Ladung ist positiv.</source>
        <translation>No charge is positive.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Punktladungen</source>
        <translation>Point charges</translation>
    </message>
    <message>
        <source>Jede Ladung bleibt, wo sie ist: Platten und Kugeln aus Punktladungen</source>
        <translation>Every charge stays where it is: plates and spheres made of point charges</translation>
    </message>
    <message>
        <source>Leiter im Querschnitt</source>
        <translation>Conductors in cross-section</translation>
    </message>
    <message>
        <source>Lange Leiter quer zum Blatt: Platten und Kugeln als Leiter mit Influenz, Punktladungen als Linienladungen</source>
        <translation>Long conductors across the sheet: plates and spheres as conductors with induced charge, point charges as line charges</translation>
    </message>
    <message>
        <source>Zylinderradien…</source>
        <translation>Cylinder radii…</translation>
    </message>
    <message>
        <source>Radius jedes Zylinders im Leitermodell einstellen</source>
        <translation>Set the radius of each cylinder in the conductor model</translation>
    </message>
    <message>
        <source>Im Modell „Leiter im Querschnitt“ beginnen die Linien überall, wo eine Oberfläche positiv geladen ist; innen und außen gelten dort nicht.</source>
        <translation>In the model “Conductors in cross-section” lines start wherever a surface carries positive charge; inner and outer do not apply there.</translation>
    </message>
</context>
<context>
    <name>TRememberedChoices</name>
    <message>
        <source>Zuletzt geöffnet</source>
        <translation>Recently opened</translation>
    </message>
    <message>
        <source>Eine der zuletzt geöffneten Szenen wieder öffnen</source>
        <translation>Open one of the recently opened scenes again</translation>
    </message>
    <message>
        <source>„%1“ gibt es nicht mehr. Die Datei wurde aus der Liste entfernt.</source>
        <translation>“%1” no longer exists. The file was removed from the list.</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Die Einstellungen lassen sich nicht speichern: „%1“ ist nicht beschreibbar. Das Programm vergisst sie beim Beenden.</source>
        <translation>The settings cannot be saved: “%1” is not writable. The program forgets them when it quits.</translation>
    </message>
</context>
<context>
    <name>TStatusLine</name>
    <message>
        <source>Statuszeile</source>
        <translation>Status line</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Suchen in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bild speichern…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Bild mit seiner Szene als PNG oder SVG speichern</source>
        <translation>Save the picture with its scene as PNG or SVG</translation>
    </message>
    <message>
        <source>Szene öffnen…</source>
        <translation>Open scene…</translation>
    </message>
    <message>
        <source>Szene aus einem gespeicherten Bild einstellen</source>
        <translation>Set the scene from a saved picture</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Bild mit der Szene in Worten drucken</source>
        <translation>Print the picture with the scene in words</translation>
    </message>
    <message>
        <source>Beispiele</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Elektroden wie im Beispiel einstellen und zeichnen</source>
        <translation>Set the electrodes as in the example and draw</translation>
    </message>
    <message>
        <source>Während Linien gezeichnet werden, lässt sich keine Szene öffnen.</source>
        <translation>No scene can be opened while lines are being drawn.</translation>
    </message>
    <message>
        <source>Der Drucker ließ sich nicht öffnen.</source>
        <translation>The printer could not be opened.</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>PNG-Bild mit Szene (*.png)</source>
        <translation>PNG picture with scene (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik mit Szene (*.svg)</source>
        <translation>SVG graphic with scene (*.svg)</translation>
    </message>
    <message>
        <source>&amp;Vergrößerung:</source>
        <translation>&amp;Magnification:</translation>
    </message>
    <message>
        <source>Vergrößerung</source>
        <translation>Magnification</translation>
    </message>
    <message>
        <source>Jeder Bildpunkt als Block, ohne Unschärfe</source>
        <translation>Every pixel as a block, without blur</translation>
    </message>
    <message>
        <source>%1× (%2 × %2 Bildpunkte)</source>
        <translation>%1× (%2 × %2 pixels)</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon. Ersetzen?</source>
        <translation>“%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Szene öffnen</source>
        <translation>Open scene</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Bilder mit Szene (*.png *.svg)</source>
        <translation>Pictures with scene (*.png *.svg)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Die Szene wurde nicht geöffnet.

%1</source>
        <translation>The scene was not opened.

%1</translation>
    </message>
    <message>
        <source>brovantik Feldlinienbild</source>
        <translation>brovantik field-line picture</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Feldlinienbild</source>
        <extracomment>the name a saved picture is offered under, without its suffix</extracomment>
        <translation>field-lines</translation>
    </message>
    <message>
        <source>„%1“ gespeichert in %2</source>
        <translation>“%1” saved in %2</translation>
    </message>
    <message>
        <source>%1 (%2 × %2 Bildpunkte)</source>
        <translation>%1 (%2 × %2 pixels)</translation>
    </message>
    <message>
        <source>Druck als „%1“ gespeichert in %2</source>
        <translation>Print saved as “%1” in %2</translation>
    </message>
    <message>
        <source>An „%1“ gedruckt</source>
        <translation>Printed to “%1”</translation>
    </message>
</context>
<context>
    <name>brovantik::SceneSteps</name>
    <message>
        <source>Platte</source>
        <translation>plate</translation>
    </message>
    <message>
        <source>Kugel</source>
        <translation>sphere</translation>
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
        <source>Linke Elektrode: %1</source>
        <translation>Left electrode: %1</translation>
    </message>
    <message>
        <source>Rechte Elektrode: %1</source>
        <translation>Right electrode: %1</translation>
    </message>
    <message>
        <source>Start links innen</source>
        <translation>Start left inner</translation>
    </message>
    <message>
        <source>Start links</source>
        <translation>Start left</translation>
    </message>
    <message>
        <source>Start links außen</source>
        <translation>Start left outer</translation>
    </message>
    <message>
        <source>Start rechts innen</source>
        <translation>Start right inner</translation>
    </message>
    <message>
        <source>Start rechts</source>
        <translation>Start right</translation>
    </message>
    <message>
        <source>Start rechts außen</source>
        <translation>Start right outer</translation>
    </message>
    <message>
        <source>Elektroden verschoben</source>
        <translation>Electrodes moved</translation>
    </message>
    <message>
        <source>Linke Elektrode verschoben</source>
        <translation>Left electrode moved</translation>
    </message>
    <message>
        <source>Rechte Elektrode verschoben</source>
        <translation>Right electrode moved</translation>
    </message>
    <message>
        <source>Ladungen</source>
        <translation>Charges</translation>
    </message>
    <message>
        <source>Ladung links</source>
        <translation>Left charge</translation>
    </message>
    <message>
        <source>Ladung rechts</source>
        <translation>Right charge</translation>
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
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Szene geändert</source>
        <translation>Scene changed</translation>
    </message>
    <message>
        <source>Punktladung hinzugefügt</source>
        <translation>Point charge added</translation>
    </message>
    <message>
        <source>Punktladung entfernt</source>
        <translation>Point charge removed</translation>
    </message>
    <message>
        <source>Punktladung geändert</source>
        <translation>Point charge changed</translation>
    </message>
    <message>
        <source>Punktladung verschoben</source>
        <translation>Point charge moved</translation>
    </message>
    <message>
        <source>Linien aus jeder positiven Ladung</source>
        <translation>Lines from every positive charge</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Modell: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <source>Radius links</source>
        <translation>Left radius</translation>
    </message>
    <message>
        <source>Radius rechts</source>
        <translation>Right radius</translation>
    </message>
    <message>
        <source>Punktladungen</source>
        <translation>Point charges</translation>
    </message>
    <message>
        <source>Leiter im Querschnitt</source>
        <translation>Conductors in cross-section</translation>
    </message>
    <message>
        <source>Radien</source>
        <translation>Radii</translation>
    </message>
</context>
<context>
    <name>brovantik::TMainWindow</name>
    <message>
        <source>Dichte: 0,25, 0,5, 1, 2, 3 oder 4</source>
        <translation>Density: 0.25, 0.5, 1, 2, 3 or 4</translation>
    </message>
    <message>
        <source>Ladung: ganze Zahl von %1 bis %2</source>
        <translation>Charge: a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Ladung links</source>
        <translation>Left charge</translation>
    </message>
    <message>
        <source>Ladung rechts</source>
        <translation>Right charge</translation>
    </message>
    <message>
        <source>%1: %2 liegt außerhalb von %3 bis %4; %5 eingestellt.</source>
        <translation>%1: %2 is outside %3 to %4; set to %5.</translation>
    </message>
</context>
<context>
    <name>brovantik::TPointChargeDialog</name>
    <message>
        <source>Punktladungen</source>
        <translation>Point charges</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Polarität</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>Ladungseinheiten</source>
        <translation>charge units</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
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
        <source>Linke Elektrode</source>
        <translation>Left electrode</translation>
    </message>
    <message>
        <source>Rechte Elektrode</source>
        <translation>Right electrode</translation>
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
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutral</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 Ladungseinheiten, x = %5, y = %6</source>
        <translation>%1, %2, %3, %4 charge units, x = %5, y = %6</translation>
    </message>
    <message>
        <source>Elektroden</source>
        <translation>Electrodes</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Punktladung %1</source>
        <translation>Point charge %1</translation>
    </message>
    <message>
        <source>Ladungen und Elektroden</source>
        <translation>Charges and electrodes</translation>
    </message>
    <message>
        <source>&amp;Elektroden</source>
        <translation>&amp;Electrodes</translation>
    </message>
    <message>
        <source>&amp;Punktladungen</source>
        <translation>&amp;Point charges</translation>
    </message>
    <message>
        <source>%1: %2 = %3 liegt außerhalb von %4 … %5 und ist auf %6 gesetzt.</source>
        <translation>%1: %2 = %3 is outside %4 … %5 and was set to %6.</translation>
    </message>
    <message>
        <source>%1: %2 muss eine ganze Zahl von %3 bis %4 sein.</source>
        <translation>%1: %2 must be a whole number from %3 to %4.</translation>
    </message>
</context>
<context>
    <name>brovantik::TPointChargeRoom</name>
    <message>
        <source>Punktladung hinzufügen</source>
        <translation>Add point charge</translation>
    </message>
    <message>
        <source>Eine positive Punktladung an einer freien Stelle nahe der Mitte</source>
        <translation>A positive point charge at a free place near the middle</translation>
    </message>
    <message>
        <source>Linien aus jeder positiven Ladung</source>
        <translation>Lines from every positive charge</translation>
    </message>
    <message>
        <source>Auch die zweite positive Elektrode sendet Feldlinien aus</source>
        <translation>The second positive electrode sends out field lines too</translation>
    </message>
    <message>
        <source>Beschriftung</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Vorzeichen und Ladungseinheiten an jedem geladenen Körper</source>
        <translation>Sign and charge units at every charged body</translation>
    </message>
    <message>
        <source>Positive Punktladung hier</source>
        <translation>Positive point charge here</translation>
    </message>
    <message>
        <source>Negative Punktladung hier</source>
        <translation>Negative point charge here</translation>
    </message>
    <message>
        <source>Punktladung</source>
        <translation>Point charge</translation>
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
        <source>Ladung …</source>
        <translation>Charge …</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Punktladung %1 entfernt</source>
        <translation>Point charge %1 removed</translation>
    </message>
    <message>
        <source>Ladung</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Ladungseinheiten der Punktladung %1 (1 … 100):</source>
        <translation>Charge units of point charge %1 (1 … 100):</translation>
    </message>
    <message>
        <source>Links keine Elektrode</source>
        <translation>No electrode on the left</translation>
    </message>
    <message>
        <source>Rechts keine Elektrode</source>
        <translation>No electrode on the right</translation>
    </message>
    <message>
        <source>Die linke Elektrode weglassen: nicht gezeichnet, ohne Feld</source>
        <translation>Leave the left electrode out: not drawn, no field</translation>
    </message>
    <message>
        <source>Die rechte Elektrode weglassen: nicht gezeichnet, ohne Feld</source>
        <translation>Leave the right electrode out: not drawn, no field</translation>
    </message>
    <message>
        <source>Ladungen und Elektroden …</source>
        <translation>Charges and electrodes …</translation>
    </message>
    <message>
        <source>Die Elektroden und alle Punktladungen als Tabelle: Ort, Art, Polarität, Ladung</source>
        <translation>The electrodes and all point charges as a table: place, kind, polarity, charge</translation>
    </message>
</context>
<context>
    <name>brovantik::TSceneUndo</name>
    <message>
        <source>Anfangsszene</source>
        <translation>Initial scene</translation>
    </message>
    <message>
        <source>Alles wie beim Programmstart einstellen</source>
        <translation>Set everything as at the program&apos;s start</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>brovantik::TSheetDrag</name>
    <message>
        <source>Punktladung %1: x = %2, y = %3</source>
        <translation>Point charge %1: x = %2, y = %3</translation>
    </message>
</context>
<context>
    <name>brovantik::TWorksheet</name>
    <message>
        <source>Szene geöffnet</source>
        <translation>Scene opened</translation>
    </message>
    <message>
        <source>Beispiel: %1</source>
        <translation>Example: %1</translation>
    </message>
</context>
</TS>
