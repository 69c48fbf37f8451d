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
    <name>InfoPage</name>
    <message>
        <source>mit</source>
        <comment>in a formula: v(r) = ... with m = 1 kg</comment>
        <translation>with</translation>
    </message>
    <message>
        <source>Rotationsgeschwindigkeiten in einer Galaxienscheibe ohne Dunkle Materie</source>
        <translation>Rotation speeds in a galaxy disk without dark matter</translation>
    </message>
    <message>
        <source>Die Modellgalaxie</source>
        <translation>The model galaxy</translation>
    </message>
    <message>
        <source>Die Dichte der Materie nimmt vom Zentrum nach außen exponentiell ab:</source>
        <translation>The density of matter falls off exponentially from the centre outward:</translation>
    </message>
    <message>
        <source>Anfangsdichte %1 und Skalenlänge %2 sind mit den Schiebereglern einstellbar; im Abstand %2 vom Zentrum ist die Dichte auf %3 ihres Anfangswertes gefallen.</source>
        <translation>The initial density %1 and the scale length %2 are set with the sliders; at the distance %2 from the centre the density has fallen to %3 of its initial value.</translation>
    </message>
    <message>
        <source>Die Modellsterne</source>
        <translation>The model stars</translation>
    </message>
    <message>
        <source>Nach der Dichte gewichtet verteilt das Programm mehrere tausend Modellsterne zufällig. Sie erscheinen als %1gelbe Punkte%2 mit je 1,5 Millionen Sonnenmassen.</source>
        <translation>Weighted by the density, the program places several thousand model stars at random. They appear as %1yellow points%2 of 1.5 million solar masses each.</translation>
    </message>
    <message>
        <source>Die Messung mit der Probemasse</source>
        <translation>Measuring with the probe mass</translation>
    </message>
    <message>
        <source>Mit dem Cursor setzen Sie eine Probemasse von 1 kg in die Scheibe. Die Kräfte aller Modellsterne auf sie werden vektoriell addiert; aus der Kraft %1 folgt ihre Umlaufgeschwindigkeit</source>
        <translation>With the cursor you place a probe mass of 1 kg in the disk. The forces of all model stars on it are added as vectors; the force %1 gives its orbital speed</translation>
    </message>
    <message>
        <source>Es zählen nur Modellsterne, die mehr als 400 Parsec von der Probemasse entfernt sind; so kann kein einzelner naher Stern das Ergebnis beherrschen.</source>
        <translation>Only model stars farther than 400 parsec from the probe mass count, so that no single nearby star can dominate the result.</translation>
    </message>
    <message>
        <source>Die Rotationskurve einer exponentiellen Scheibe</source>
        <translation>The rotation curve of an exponential disk</translation>
    </message>
    <message>
        <source>Für eine dünne Scheibe, deren Dichte exponentiell nach außen abfällt, lässt sich die Rotationskurve analytisch angeben:</source>
        <translation>For a thin disk whose density falls off exponentially outward, the rotation curve can be given analytically:</translation>
    </message>
    <message>
        <source>%1, %2, %3 und %4 sind modifizierte Besselfunktionen, %5 ist die Gravitationskonstante, %6 die Skalenlänge der Scheibe.</source>
        <translation>%1, %2, %3 and %4 are modified Bessel functions, %5 is the gravitational constant, %6 the scale length of the disk.</translation>
    </message>
    <message>
        <source>Die Kurvenanpassung</source>
        <translation>Fitting the curve</translation>
    </message>
    <message>
        <source>Mit den Schiebereglern für Anfangsdichte und Skalenlänge lässt sich diese Kurve an die gemessenen Werte anpassen, bis sie durch die Messpunkte verläuft.</source>
        <translation>With the sliders for initial density and scale length this curve can be fitted to the measured values until it runs through the measured points.</translation>
    </message>
    <message>
        <source>So gehen Sie vor</source>
        <translation>How to proceed</translation>
    </message>
    <message>
        <source>Dichte und Skalenlänge wählen, „Galaxie neu berechnen“.</source>
        <translation>Choose density and scale length, “Compute a new galaxy”.</translation>
    </message>
    <message>
        <source>„Gravitationskräfte und Rotationsgeschwindigkeiten …“ wählen und in die Galaxie klicken.</source>
        <translation>Choose “Gravitational forces and rotation speeds …” and click into the galaxy.</translation>
    </message>
    <message>
        <source>„Kurvenanpassung“ öffnen und die Kurve anpassen.</source>
        <translation>Open “Curve fitting” and fit the curve.</translation>
    </message>
    <message>
        <source>%1Zu beobachten:%2 Ohne Dunkle Materie fällt die Rotationsgeschwindigkeit außen wieder ab; beobachtete Spiralgalaxien zeigen dagegen flache Rotationskurven.</source>
        <translation>%1What to notice:%2 Without dark matter the rotation speed falls off again outside; observed spiral galaxies, in contrast, show flat rotation curves.</translation>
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
