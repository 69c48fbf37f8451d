<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>FaceOnMap</name>
    <message>
        <source>Kiloparsec</source>
        <translation>kiloparsec</translation>
    </message>
</context>
<context>
    <name>InvalidFloatOperation</name>
    <message>
        <source>Ungültige Gleitkommaoperation.</source>
        <translation>Invalid floating point operation.</translation>
    </message>
</context>
<context>
    <name>MeasurementStoreFull</name>
    <message>
        <source>Der Speicher für Messpunkte ist voll: %1 Messungen sind das Höchste. Diese Messung wurde nicht aufgenommen. Mit „Mess- punkte und Tabelle löschen“ beginnen Sie eine neue Messreihe.</source>
        <translation>The store of measured points is full: %1 measurements are the most it holds. This measurement was not recorded. “Clear points and table” starts a new series.</translation>
    </message>
</context>
<context>
    <name>MeasurementTable</name>
    <message>
        <source>Abstand r</source>
        <translation>Distance r</translation>
    </message>
    <message>
        <source>Grav-Kraft</source>
        <translation>Grav. force</translation>
    </message>
    <message>
        <source>v-Rotation</source>
        <translation>Rot. speed</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Entfernung</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>vom Zentrum</source>
        <translation>from centre</translation>
    </message>
    <message>
        <source>Dichte der Materie</source>
        <translation>Density of matter</translation>
    </message>
    <message>
        <source>Abstand vom Zentrum</source>
        <translation>Distance from centre</translation>
    </message>
    <message>
        <source>Gravitationskraft</source>
        <translation>Gravitational force</translation>
    </message>
    <message>
        <source>Rotationsgeschwindigkeit</source>
        <translation>Rotation speed</translation>
    </message>
    <message>
        <source>Rotationsgeschwindigkeit (km/s)</source>
        <translation>Rotation speed (km/s)</translation>
    </message>
    <message>
        <source>Abstand (kpc)</source>
        <translation>Distance (kpc)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Rotationsgeschwindigkeiten</source>
        <translation>Rotation Speeds</translation>
    </message>
    <message>
        <source>Zwischenablage kann nicht geöffnet werden.</source>
        <translation>Cannot open the clipboard.</translation>
    </message>
    <message>
        <source>Rotationsgeschwindigkeiten in einer Nebelrad      </source>
        <translation>Rotation Speeds in a Galaxy Disk      </translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>3D-Darstellung der Scheibe</source>
        <translation>3D view of the disk</translation>
    </message>
    <message>
        <source>Gravitationskräfte und Rotations- geschwindigkeiten innerhalb der Scheibe</source>
        <translation>Gravitational forces and rotation speeds within the disk</translation>
    </message>
    <message>
        <source>ENDE</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>3D-Darstellung</source>
        <translation>3D view</translation>
    </message>
    <message>
        <source>Würfel sichtbar</source>
        <translation>Show cube</translation>
    </message>
    <message>
        <source>Dichteverteilung der Materie</source>
        <translation>Density distribution of matter</translation>
    </message>
    <message>
        <source>Dichtefunktion:</source>
        <translation>Density law:</translation>
    </message>
    <message>
        <source>Anfangsdichte</source>
        <translation>Initial density</translation>
    </message>
    <message>
        <source>( kg/m³ )</source>
        <translation>( kg/m³ )</translation>
    </message>
    <message>
        <source>Skalenlänge a der Dichtefunktion </source>
        <translation>Scale length a of the density law </translation>
    </message>
    <message>
        <source>( kpc )</source>
        <translation>( kpc )</translation>
    </message>
    <message>
        <source>Anzahl der Modellsterne</source>
        <translation>Number of model stars</translation>
    </message>
    <message>
        <source>Gesamtmasse in Milliarden M</source>
        <translation>Total mass in billions of M</translation>
    </message>
    <message>
        <source>Sonne</source>
        <comment>subscript of the solar mass M</comment>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Galaxie neu berechnen</source>
        <translation>Compute a new galaxy</translation>
    </message>
    <message>
        <source>Mess- punkte und Tabelle löschen</source>
        <translation>Clear points and table</translation>
    </message>
    <message>
        <source>Diagramme</source>
        <translation>Diagrams</translation>
    </message>
    <message>
        <source>Kurvenanpassung</source>
        <translation>Curve fitting</translation>
    </message>
    <message>
        <source>  Hinweis:
  Clicken Sie auf die Galaxie. 
  Das Programm  berechnet dann an dieser 
  Stelle die  vektorielle Summe aller  Gravitations- 
  kräfte auf eine Probemasse  (1 kg). 
  Aus der resultierende Gravitationskraft ergibt sich 
  die Umlaufgeschwindigkeit dieser Masse.</source>
        <comment>seven lines, each with its blanks; no line may be wider than the hint box</comment>
        <translation>  Note:
  Click on the galaxy. 
  The program then computes, at this 
  point, the vector sum of all gravitational 
  forces on a probe mass (1 kg). 
  The resulting gravitational force gives 
  the orbital speed of this mass.</translation>
    </message>
    <message>
        <source>Skalenlänge</source>
        <translation>Scale length</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Infobox schließen</source>
        <translation>Close info box</translation>
    </message>
</context>
</TS>
