<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Hintergrund der Scheibenansicht</source>
        <translation>Background of the disk view</translation>
    </message>
    <message>
        <source>Scheibenansicht</source>
        <translation>Disk view</translation>
    </message>
    <message>
        <source>3D-Ansicht der Modellgalaxie. Im Messmodus die Draufsicht: Pfeiltasten bewegen das Fadenkreuz um ein Pixel, mit Umschalt um zehn; Eingabe oder Leertaste misst dort.</source>
        <translation>3D view of the model galaxy. In probe mode the face-on view: the arrow keys move the crosshair by one pixel, with Shift by ten; Enter or Space measures there.</translation>
    </message>
    <message>
        <source>Neigung</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Neigung und Drehung auf 0</source>
        <translation>Reset tilt and rotation to 0</translation>
    </message>
    <message>
        <source>Zeigt die Scheibe von der Kante</source>
        <translation>Shows the disk edge-on</translation>
    </message>
    <message>
        <source>Kopiert das Anpassungsdiagramm in die Zwischenablage</source>
        <translation>Copies the fitting diagram to the clipboard</translation>
    </message>
    <message>
        <source>Dichtefunktion: Rho von r gleich Rho null mal e hoch minus r durch a</source>
        <translation>Density function: rho of r equals rho zero times e to the minus r over a</translation>
    </message>
    <message>
        <source>Rho</source>
        <translation>Rho</translation>
    </message>
    <message>
        <source>null</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>Sonne (Index)</source>
        <translation>Sun (subscript)</translation>
    </message>
    <message>
        <source>Anfangsdichte</source>
        <translation>Initial density</translation>
    </message>
    <message>
        <source>Anfangsdichte in kg/m³</source>
        <translation>Initial density in kg/m³</translation>
    </message>
    <message>
        <source>Skalenlänge</source>
        <translation>Scale length</translation>
    </message>
    <message>
        <source>Skalenlänge in kpc</source>
        <translation>Scale length in kpc</translation>
    </message>
    <message>
        <source>Anzahl der Modellsterne</source>
        <translation>Number of model stars</translation>
    </message>
    <message>
        <source>Gesamtmasse in Milliarden Sonnenmassen</source>
        <translation>Total mass in billions of solar masses</translation>
    </message>
    <message>
        <source>Rahmen des Dichtediagramms</source>
        <translation>Frame of the density plot</translation>
    </message>
    <message>
        <source>Dichtediagramm</source>
        <translation>Density plot</translation>
    </message>
    <message>
        <source>Achsen des Dichtediagramms</source>
        <translation>Axes of the density plot</translation>
    </message>
    <message>
        <source>Dichte der Materie über dem Abstand vom Zentrum</source>
        <translation>Density of matter against the distance from the center</translation>
    </message>
    <message>
        <source>Messtabelle</source>
        <translation>Measurement table</translation>
    </message>
    <message>
        <source>Messwerte: Nummer, Abstand r, Gravitationskraft, Rotationsgeschwindigkeit</source>
        <translation>Measurements: number, distance r, gravitational force, rotation speed</translation>
    </message>
    <message>
        <source>Kraftdiagramm</source>
        <translation>Force diagram</translation>
    </message>
    <message>
        <source>Achsen des Kraftdiagramms</source>
        <translation>Axes of the force diagram</translation>
    </message>
    <message>
        <source>Gemessene Gravitationskraft über der Entfernung vom Zentrum</source>
        <translation>Measured gravitational force against the distance from the center</translation>
    </message>
    <message>
        <source>Geschwindigkeitsdiagramm</source>
        <translation>Speed diagram</translation>
    </message>
    <message>
        <source>Achsen des Geschwindigkeitsdiagramms</source>
        <translation>Axes of the speed diagram</translation>
    </message>
    <message>
        <source>Gemessene Rotationsgeschwindigkeit über der Entfernung vom Zentrum</source>
        <translation>Measured rotation speed against the distance from the center</translation>
    </message>
    <message>
        <source>Rahmen der Kurvenanpassung</source>
        <translation>Frame of the curve-fitting button</translation>
    </message>
    <message>
        <source>Hinweis zur Messung</source>
        <translation>Hint on measuring</translation>
    </message>
    <message>
        <source>Kurvenanpassung</source>
        <translation>Curve fitting</translation>
    </message>
    <message>
        <source>Achsen des Anpassungsdiagramms: Rotationsgeschwindigkeit in km/s über dem Abstand in kpc</source>
        <translation>Axes of the fitting diagram: rotation speed in km/s against the distance in kpc</translation>
    </message>
    <message>
        <source>Gemessene Geschwindigkeiten und Rotationskurve einer exponentiellen Scheibe</source>
        <translation>Measured speeds and the rotation curve of an exponential disk</translation>
    </message>
    <message>
        <source>Anfangsdichte der Anpassung</source>
        <translation>Initial density of the fit</translation>
    </message>
    <message>
        <source>Skalenlänge der Anpassung</source>
        <translation>Scale length of the fit</translation>
    </message>
    <message>
        <source>Rahmen der Zwischenablage</source>
        <translation>Frame of the clipboard button</translation>
    </message>
    <message>
        <source>Zentraldichte des Modellhalos</source>
        <translation>Central density of the model halo</translation>
    </message>
    <message>
        <source>Wirkt bei „Galaxie neu berechnen“</source>
        <translation>Takes effect with “Compute a new galaxy”</translation>
    </message>
    <message>
        <source>Zentraldichte des Modellhalos in Sonnenmassen pro Kubikparsec</source>
        <translation>Central density of the model halo in solar masses per cubic parsec</translation>
    </message>
    <message>
        <source>Kernradius des Modellhalos</source>
        <translation>Core radius of the model halo</translation>
    </message>
    <message>
        <source>Kernradius des Modellhalos in kpc</source>
        <translation>Core radius of the model halo in kpc</translation>
    </message>
    <message>
        <source>Anzahl der Halo-Teilchen</source>
        <translation>Number of halo particles</translation>
    </message>
    <message>
        <source>Masse des Halos in Milliarden Sonnenmassen</source>
        <translation>Mass of the halo in billions of solar masses</translation>
    </message>
    <message>
        <source>Zentraldichte Rho h in Sonnenmassen pro Kubikparsec</source>
        <translation>Central density rho h in solar masses per cubic parsec</translation>
    </message>
    <message>
        <source>Kernradius r c in kpc</source>
        <translation>Core radius r c in kpc</translation>
    </message>
    <message>
        <source>Halo-Teilchen</source>
        <translation>Halo particles</translation>
    </message>
    <message>
        <source>Milliarden Sonnenmassen</source>
        <translation>Billions of solar masses</translation>
    </message>
    <message>
        <source>Halo aus Dunkler Materie</source>
        <translation>Dark-matter halo</translation>
    </message>
    <message>
        <source>Halo zeigen</source>
        <translation>Show halo</translation>
    </message>
    <message>
        <source>Zeigt die Teilchen des Halos in der 3D-Ansicht</source>
        <translation>Shows the halo particles in the 3D view</translation>
    </message>
    <message>
        <source>Infobox</source>
        <translation>Info panel</translation>
    </message>
    <message>
        <source>Erklärung des Programms</source>
        <translation>Explanation of the program</translation>
    </message>
    <message>
        <source>Die Modellgalaxie, die Modellsterne, die Messung mit der Probemasse, die Rotationskurve einer exponentiellen Scheibe und die Kurvenanpassung, mit Formeln.</source>
        <translation>The model galaxy, the model stars, the measurement with the probe mass, the rotation curve of an exponential disk and the curve fitting, with formulas.</translation>
    </message>
</context>
<context>
    <name>AccessibleText</name>
    <message>
        <source>Nach links blättern</source>
        <translation>Scroll left</translation>
    </message>
    <message>
        <source>Nach rechts blättern</source>
        <translation>Scroll right</translation>
    </message>
    <message>
        <source>Eingabe löschen</source>
        <translation>Clear the text</translation>
    </message>
</context>
<context>
    <name>AccessibleValues</name>
    <message>
        <source>%1 Grad</source>
        <translation>%1 degrees</translation>
    </message>
    <message>
        <source>%1 kg/m³</source>
        <translation>%1 kg/m³</translation>
    </message>
    <message>
        <source>%1 kpc</source>
        <translation>%1 kpc</translation>
    </message>
    <message>
        <source>%1 kg/m²</source>
        <translation>%1 kg/m²</translation>
    </message>
    <message>
        <source>Wirkt bei „Galaxie neu berechnen“</source>
        <translation>Takes effect with “Compute a new galaxy”</translation>
    </message>
    <message>
        <source>%1 M☉/pc³</source>
        <translation>%1 M☉/pc³</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Option %1 braucht einen Wert.</source>
        <translation>Option %1 needs a value.</translation>
    </message>
    <message>
        <source>Ungültiger Startwert für --seed: „%1“ (erwartet: ganze Zahl von 0 bis 18446744073709551615).</source>
        <translation>Invalid seed for --seed: “%1” (expected: a whole number from 0 to 18446744073709551615).</translation>
    </message>
    <message>
        <source>Unbekannte Sprache für --lang: „%1“ (erwartet: de oder en).</source>
        <translation>Unknown language for --lang: “%1” (expected: de or en).</translation>
    </message>
    <message>
        <source>Unbekannte Option: „%1“ (--help zeigt die möglichen).</source>
        <translation>Unknown option: “%1” (--help lists the options).</translation>
    </message>
    <message>
        <source>Unbekanntes Modell für --fit-all: „%1“ (erwartet: iso, nfw, burkert, einasto, none oder mond).</source>
        <translation type="vanished">Unknown model for --fit-all: &quot;%1&quot; (expected: iso, nfw, burkert, einasto, none or mond).</translation>
    </message>
    <message>
        <source>Unbekannte Vorgabe für --priors: „%1“ (erwartet: published oder none).</source>
        <translation>Unknown choice for --priors: &quot;%1&quot; (expected: published or none).</translation>
    </message>
    <message>
        <source>Unbekannte Interpolationsfunktion für --nu: „%1“ (erwartet: rar, simple oder standard).</source>
        <translation>Unknown interpolating function for --nu: &quot;%1&quot; (expected: rar, simple or standard).</translation>
    </message>
    <message>
        <source>%1 braucht --out DATEI.</source>
        <translation>%1 needs --out FILE.</translation>
    </message>
    <message>
        <source>Option %1 gilt nur mit --fit-all.</source>
        <translation>Option %1 works only with --fit-all.</translation>
    </message>
    <message>
        <source>Option %1 gilt nur mit --fit-all mond.</source>
        <translation>Option %1 works only with --fit-all mond.</translation>
    </message>
    <message>
        <source>Unbekannter Parameter in --free: „%1“ (das Modell hat ihn nicht).</source>
        <translation>Unknown parameter in --free: &quot;%1&quot; (the model has no such parameter).</translation>
    </message>
    <message>
        <source>%1 Galaxien angepasst.</source>
        <translation>%1 galaxies fitted.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht geschrieben werden.</source>
        <translation>The file &quot;%1&quot; cannot be written.</translation>
    </message>
    <message>
        <source>Option %1 schließt die zuvor genannte aus: --fit-all, --rar und --evolve gehen nur einzeln.</source>
        <translation>Option %1 excludes the one named before it: --fit-all, --rar and --evolve run one at a time.</translation>
    </message>
    <message>
        <source>Ungültige Zahl der Umläufe für --evolve: „%1“ (erwartet: 0.1 bis 100).</source>
        <translation>Invalid number of rotations for --evolve: &quot;%1&quot; (expected: 0.1 to 100).</translation>
    </message>
    <message>
        <source>Ungültiger Halo für --halo: „%1“ (erwartet: DICHTE,KERNRADIUS mit 0.001 bis 0.15 Sonnenmassen/pc³ und 0.5 bis 7 kpc).</source>
        <translation>Invalid halo for --halo: &quot;%1&quot; (expected: DENSITY,CORE_RADIUS with 0.001 to 0.15 solar masses/pc³ and 0.5 to 7 kpc).</translation>
    </message>
    <message>
        <source>Ungültiges Toomre-Q für --toomre-q: „%1“ (erwartet: 1.0 bis 2.5).</source>
        <translation>Invalid Toomre Q for --toomre-q: &quot;%1&quot; (expected: 1.0 to 2.5).</translation>
    </message>
    <message>
        <source>Unbekannte Scheibe für --stars: „%1“ (erwartet: start oder largest).</source>
        <translation>Unknown disk for --stars: &quot;%1&quot; (expected: start or largest).</translation>
    </message>
    <message>
        <source>Option %1 gilt nur mit --fit-all, --rar oder --evolve.</source>
        <translation>Option %1 works only with --fit-all, --rar or --evolve.</translation>
    </message>
    <message>
        <source>Option %1 gilt nur mit --evolve.</source>
        <translation>Option %1 works only with --evolve.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [--seed N] [--lang de|en]
       %1 --fit-all MODELL [--priors published|none] [--free LISTE] --out DATEI.csv
       %1 --rar --out DATEI.csv
       %1 --evolve UMLÄUFE [--seed N] [--halo DICHTE,KERNRADIUS] [--toomre-q Q]
          [--stars start|largest] --out DATEI.csv
Rotationsgeschwindigkeiten in einer Nebelrad: ein Lehrprogramm zur Rotation einer Galaxienscheibe.

  --seed N     Startwert des Zufallsgenerators (ganze Zahl von 0 bis 18446744073709551615);
               derselbe Startwert baut auf jedem Rechner dieselben Galaxien.
               Ohne ihn kommt der Startwert von der Uhr.
  --lang de|en Sprache der Oberfläche; die Wahl gilt auch für die nächsten Starts.
  --help       Diese Hilfe zeigen.
  --version    Programmname und Version zeigen.

Ohne Fenster, für vorbereitetes Material (Daten: SPARC, Lelli, McGaugh &amp; Schombert 2016):
  --fit-all MODELL --out DATEI.csv  ein Modell an alle 175 SPARC-Galaxien anpassen;
               MODELL: iso, nfw, burkert, einasto, none oder mond.
    --priors published|none  die Vorgaben der veröffentlichten Anpassungen (Standard: none)
    --free LISTE   freie Parameter, durch Kommas getrennt (ydisk, ybul, distance_mpc,
                   inclination_deg und die des Modells)
    --nu rar|simple|standard  Interpolationsfunktion für mond (Standard: rar)
  --rar --out DATEI.csv  die Punkte der radialen Beschleunigungsrelation schreiben.
  --evolve UMLÄUFE --out DATEI.csv  die Modellscheibe unter ihrer eigenen Schwerkraft bewegen;
               je Zehntel Umlauf eine Zeile: t_myr,rotations,a2,energy_error,
               angular_momentum_error (ein Umlauf: bei zwei Skalenlängen).
    --halo DICHTE,KERNRADIUS  ein fester Halo (0.001 bis 0.15 Sonnenmassen/pc³, 0.5 bis
                   7 kpc); ohne ihn bewegt sich die Scheibe allein
    --toomre-q Q   Toomres Q der Scheibe, 1.0 bis 2.5 (Standard: 1.2)
    --stars start|largest  die Scheibe des Programmstarts (Standard) oder die größte
</source>
        <translation type="vanished">Usage: %1 [--seed N] [--lang de|en]
       %1 --fit-all MODEL [--priors published|none] [--free LIST] --out FILE.csv
       %1 --rar --out FILE.csv
       %1 --evolve ROTATIONS [--seed N] [--halo DENSITY,CORE_RADIUS] [--toomre-q Q]
          [--stars start|largest] --out FILE.csv
Rotation Speeds in a Galaxy Disk: a teaching program about the rotation of a galaxy disk.

  --seed N     Seed of the random generator (a whole number from 0 to 18446744073709551615);
               the same seed builds the same galaxies on every computer.
               Without it the seed comes from the clock.
  --lang de|en Language of the interface; the choice also holds for later starts.
  --help       Show this help.
  --version    Show the program name and version.

Without a window, for preparing material (data: SPARC, Lelli, McGaugh &amp; Schombert 2016):
  --fit-all MODEL --out FILE.csv  fit one model to all 175 SPARC galaxies;
               MODEL: iso, nfw, burkert, einasto, none or mond.
    --priors published|none  the priors of the published fits (default: none)
    --free LIST    free parameters, separated by commas (ydisk, ybul, distance_mpc,
                   inclination_deg and the model&apos;s own)
    --nu rar|simple|standard  interpolating function for mond (default: rar)
  --rar --out FILE.csv  write the points of the radial acceleration relation.
  --evolve ROTATIONS --out FILE.csv  set the model disk moving under its own gravity;
               one row per tenth of a rotation: t_myr,rotations,a2,energy_error,
               angular_momentum_error (one rotation: at two scale lengths).
    --halo DENSITY,CORE_RADIUS  a fixed halo (0.001 to 0.15 solar masses/pc³, 0.5 to
                   7 kpc); without it the disk moves alone
    --toomre-q Q   Toomre&apos;s Q of the disk, 1.0 to 2.5 (default: 1.2)
    --stars start|largest  the disk at program start (default) or the largest
</translation>
    </message>
    <message>
        <source>Startwert %1.</source>
        <translation>Seed %1.</translation>
    </message>
    <message>
        <source>%1 Umläufe gerechnet.</source>
        <translation>%1 rotations computed.</translation>
    </message>
    <message>
        <source>Ungültige Zahl der Walker für --walkers: „%1“ (erwartet: gerade Zahl von 4 bis 1000).</source>
        <translation>Invalid number of walkers for --walkers: &quot;%1&quot; (expected: an even number from 4 to 1000).</translation>
    </message>
    <message>
        <source>Ungültige Zahl der Schritte für --steps: „%1“ (erwartet: 100 bis 1000000).</source>
        <translation>Invalid number of steps for --steps: &quot;%1&quot; (expected: 100 to 1000000).</translation>
    </message>
    <message>
        <source>Option %1 gilt nur mit --posterior.</source>
        <translation>Option %1 works only with --posterior.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [--seed N] [--lang de|en]
       %1 --fit-all MODELL [--priors published|none] [--free LISTE] --out DATEI.csv
          [--posterior [--walkers N] [--steps N] [--seed N]]
       %1 --rar --out DATEI.csv
       %1 --evolve UMLÄUFE [--seed N] [--halo DICHTE,KERNRADIUS] [--toomre-q Q]
          [--stars start|largest] --out DATEI.csv
Rotationsgeschwindigkeiten in einer Nebelrad: ein Lehrprogramm zur Rotation einer Galaxienscheibe.

  --seed N     Startwert des Zufallsgenerators (ganze Zahl von 0 bis 18446744073709551615);
               derselbe Startwert baut auf jedem Rechner dieselben Galaxien.
               Ohne ihn kommt der Startwert von der Uhr.
  --lang de|en Sprache der Oberfläche; die Wahl gilt auch für die nächsten Starts.
  --help       Diese Hilfe zeigen.
  --version    Programmname und Version zeigen.

Ohne Fenster, für vorbereitetes Material (Daten: SPARC, Lelli, McGaugh &amp; Schombert 2016):
  --fit-all MODELL --out DATEI.csv  ein Modell an alle 175 SPARC-Galaxien anpassen;
               MODELL: iso, nfw, burkert, einasto, none oder mond.
    --priors published|none  die Vorgaben der veröffentlichten Anpassungen (Standard: none)
    --free LISTE   freie Parameter, durch Kommas getrennt (ydisk, ybul, distance_mpc,
                   inclination_deg und die des Modells)
    --nu rar|simple|standard  Interpolationsfunktion für mond (Standard: rar)
    --posterior    nach der Anpassung die Posterior jeder Galaxie mit einem Ensemble-Sampler
                   (Streckzug wie emcee) abtasten: Mediane, NAME_err = (p84 − p16)/2 und
                   nach status NAME_p16, NAME_p84, acceptance, autocorr_steps, chain_ok.
                   Verworfen werden die ersten fünf Autokorrelationszeiten (höchstens die
                   halbe Kette).
      --walkers N  Zahl der Walker, gerade (Standard: 32)
      --steps N    Schritte je Walker (Standard: bis 50 Autokorrelationszeiten nach dem
                   Verwerfen, höchstens 20000; chain_ok = 0, wenn das nicht reicht)
      --seed N     Startwert; jede Galaxie zieht aus einem eigenen Strom, dieselbe
                   Zahl gibt dieselbe Datei
  --rar --out DATEI.csv  die Punkte der radialen Beschleunigungsrelation schreiben.
  --evolve UMLÄUFE --out DATEI.csv  die Modellscheibe unter ihrer eigenen Schwerkraft bewegen;
               je Zehntel Umlauf eine Zeile: t_myr,rotations,a2,energy_error,
               angular_momentum_error (ein Umlauf: bei zwei Skalenlängen).
    --halo DICHTE,KERNRADIUS  ein fester Halo (0.001 bis 0.15 Sonnenmassen/pc³, 0.5 bis
                   7 kpc); ohne ihn bewegt sich die Scheibe allein
    --toomre-q Q   Toomres Q der Scheibe, 1.0 bis 2.5 (Standard: 1.2)
    --stars start|largest  die Scheibe des Programmstarts (Standard) oder die größte
</source>
        <translation type="vanished">Usage: %1 [--seed N] [--lang de|en]
       %1 --fit-all MODEL [--priors published|none] [--free LIST] --out FILE.csv
          [--posterior [--walkers N] [--steps N] [--seed N]]
       %1 --rar --out FILE.csv
       %1 --evolve ROTATIONS [--seed N] [--halo DENSITY,CORE_RADIUS] [--toomre-q Q]
          [--stars start|largest] --out FILE.csv
Rotation Speeds in a Galaxy Disk: a teaching program about the rotation of a galaxy disk.

  --seed N     Seed of the random generator (a whole number from 0 to 18446744073709551615);
               the same seed builds the same galaxies on every computer.
               Without it the seed comes from the clock.
  --lang de|en Language of the interface; the choice also holds for later starts.
  --help       Show this help.
  --version    Show the program name and version.

Without a window, for preparing material (data: SPARC, Lelli, McGaugh &amp; Schombert 2016):
  --fit-all MODEL --out FILE.csv  fit one model to all 175 SPARC galaxies;
               MODEL: iso, nfw, burkert, einasto, none or mond.
    --priors published|none  the priors of the published fits (default: none)
    --free LIST    free parameters, separated by commas (ydisk, ybul, distance_mpc,
                   inclination_deg and the model&apos;s own)
    --nu rar|simple|standard  interpolating function for mond (default: rar)
    --posterior    after the fit, sample each galaxy&apos;s posterior with an ensemble sampler
                   (stretch move as in emcee): medians, NAME_err = (p84 − p16)/2 and,
                   after status, NAME_p16, NAME_p84, acceptance, autocorr_steps, chain_ok.
                   The first five autocorrelation times (at most half the chain) are
                   discarded.
      --walkers N  number of walkers, even (default: 32)
      --steps N    steps per walker (default: until 50 autocorrelation times after the
                   discard, at most 20000; chain_ok = 0 when that is not enough)
      --seed N     seed; each galaxy draws from a stream of its own, the same number gives
                   the same file
  --rar --out FILE.csv  write the points of the radial acceleration relation.
  --evolve ROTATIONS --out FILE.csv  set the model disk moving under its own gravity;
               one row per tenth of a rotation: t_myr,rotations,a2,energy_error,
               angular_momentum_error (one rotation: at two scale lengths).
    --halo DENSITY,CORE_RADIUS  a fixed halo (0.001 to 0.15 solar masses/pc³, 0.5 to
                   7 kpc); without it the disk moves alone
    --toomre-q Q   Toomre&apos;s Q of the disk, 1.0 to 2.5 (default: 1.2)
    --stars start|largest  the disk at program start (default) or the largest
</translation>
    </message>
    <message>
        <source>Unbekanntes Modell für --fit-all: „%1“ (erwartet: iso, nfw, nfw-lcdm, burkert, einasto, none oder mond).</source>
        <translation>Unknown model for --fit-all: &quot;%1&quot; (expected: iso, nfw, nfw-lcdm, burkert, einasto, none or mond).</translation>
    </message>
    <message>
        <source>Aufruf: %1 [--seed N] [--lang de|en]
       %1 --fit-all MODELL [--priors published|none] [--free LISTE] --out DATEI.csv
          [--posterior [--walkers N] [--steps N] [--seed N]]
       %1 --rar --out DATEI.csv
       %1 --evolve UMLÄUFE [--seed N] [--halo DICHTE,KERNRADIUS] [--toomre-q Q]
          [--stars start|largest] --out DATEI.csv
Rotationsgeschwindigkeiten in einer Nebelrad: ein Lehrprogramm zur Rotation einer Galaxienscheibe.

  --seed N     Startwert des Zufallsgenerators (ganze Zahl von 0 bis 18446744073709551615);
               derselbe Startwert baut auf jedem Rechner dieselben Galaxien.
               Ohne ihn kommt der Startwert von der Uhr.
  --lang de|en Sprache der Oberfläche; die Wahl gilt auch für die nächsten Starts.
  --help       Diese Hilfe zeigen.
  --version    Programmname und Version zeigen.

Ohne Fenster, für vorbereitetes Material (Daten: SPARC, Lelli, McGaugh &amp; Schombert 2016):
  --fit-all MODELL --out DATEI.csv  ein Modell an alle 175 SPARC-Galaxien anpassen;
               MODELL: iso, nfw, nfw-lcdm, burkert, einasto, none oder mond;
               nfw-lcdm: NFW mit den Vorgaben der Simulationen (Konzentration–Masse
               nach Dutton &amp; Macciò 2014, Sternmasse–Halomasse nach Moster et al. 2013).
    --priors published|none  die Vorgaben der veröffentlichten Anpassungen (Standard: none)
    --free LISTE   freie Parameter, durch Kommas getrennt (ydisk, ybul, distance_mpc,
                   inclination_deg und die des Modells)
    --nu rar|simple|standard  Interpolationsfunktion für mond (Standard: rar)
    --posterior    nach der Anpassung die Posterior jeder Galaxie mit einem Ensemble-Sampler
                   (Streckzug wie emcee) abtasten: Mediane, NAME_err = (p84 − p16)/2 und
                   nach status NAME_p16, NAME_p84, acceptance, autocorr_steps, chain_ok.
                   Verworfen werden die ersten fünf Autokorrelationszeiten (höchstens die
                   halbe Kette).
      --walkers N  Zahl der Walker, gerade (Standard: 32)
      --steps N    Schritte je Walker (Standard: bis 50 Autokorrelationszeiten nach dem
                   Verwerfen, höchstens 20000; chain_ok = 0, wenn das nicht reicht)
      --seed N     Startwert; jede Galaxie zieht aus einem eigenen Strom, dieselbe
                   Zahl gibt dieselbe Datei
  --rar --out DATEI.csv  die Punkte der radialen Beschleunigungsrelation schreiben.
  --evolve UMLÄUFE --out DATEI.csv  die Modellscheibe unter ihrer eigenen Schwerkraft bewegen;
               je Zehntel Umlauf eine Zeile: t_myr,rotations,a2,energy_error,
               angular_momentum_error (ein Umlauf: bei zwei Skalenlängen).
    --halo DICHTE,KERNRADIUS  ein fester Halo (0.001 bis 0.15 Sonnenmassen/pc³, 0.5 bis
                   7 kpc); ohne ihn bewegt sich die Scheibe allein
    --toomre-q Q   Toomres Q der Scheibe, 1.0 bis 2.5 (Standard: 1.2)
    --stars start|largest  die Scheibe des Programmstarts (Standard) oder die größte
</source>
        <translation>Usage: %1 [--seed N] [--lang de|en]
       %1 --fit-all MODEL [--priors published|none] [--free LIST] --out FILE.csv
          [--posterior [--walkers N] [--steps N] [--seed N]]
       %1 --rar --out FILE.csv
       %1 --evolve ROTATIONS [--seed N] [--halo DENSITY,CORE_RADIUS] [--toomre-q Q]
          [--stars start|largest] --out FILE.csv
Rotation Speeds in a Galaxy Disk: a teaching program about the rotation of a galaxy disk.

  --seed N     Seed of the random generator (a whole number from 0 to 18446744073709551615);
               the same seed builds the same galaxies on every computer.
               Without it the seed comes from the clock.
  --lang de|en Language of the interface; the choice also holds for later starts.
  --help       Show this help.
  --version    Show the program name and version.

Without a window, for preparing material (data: SPARC, Lelli, McGaugh &amp; Schombert 2016):
  --fit-all MODEL --out FILE.csv  fit one model to all 175 SPARC galaxies;
               MODEL: iso, nfw, nfw-lcdm, burkert, einasto, none or mond;
               nfw-lcdm: NFW with the simulations&apos; priors (concentration–mass after
               Dutton &amp; Macciò 2014, stellar mass–halo mass after Moster et al. 2013).
    --priors published|none  the priors of the published fits (default: none)
    --free LIST    free parameters, separated by commas (ydisk, ybul, distance_mpc,
                   inclination_deg and the model&apos;s own)
    --nu rar|simple|standard  interpolating function for mond (default: rar)
    --posterior    after the fit, sample each galaxy&apos;s posterior with an ensemble sampler
                   (stretch move as in emcee): medians, NAME_err = (p84 − p16)/2 and,
                   after status, NAME_p16, NAME_p84, acceptance, autocorr_steps, chain_ok.
                   The first five autocorrelation times (at most half the chain) are
                   discarded.
      --walkers N  number of walkers, even (default: 32)
      --steps N    steps per walker (default: until 50 autocorrelation times after the
                   discard, at most 20000; chain_ok = 0 when that is not enough)
      --seed N     seed; each galaxy draws from a stream of its own, the same number gives
                   the same file
  --rar --out FILE.csv  write the points of the radial acceleration relation.
  --evolve ROTATIONS --out FILE.csv  set the model disk moving under its own gravity;
               one row per tenth of a rotation: t_myr,rotations,a2,energy_error,
               angular_momentum_error (one rotation: at two scale lengths).
    --halo DENSITY,CORE_RADIUS  a fixed halo (0.001 to 0.15 solar masses/pc³, 0.5 to
                   7 kpc); without it the disk moves alone
    --toomre-q Q   Toomre&apos;s Q of the disk, 1.0 to 2.5 (default: 1.2)
    --stars start|largest  the disk at program start (default) or the largest
</translation>
    </message>
</context>
<context>
    <name>ComparisonColumn</name>
    <message>
        <source>Vergleich mit echten Galaxien</source>
        <translation>Comparison with real galaxies</translation>
    </message>
    <message>
        <source>Beobachtete Galaxie:</source>
        <translation>Observed galaxy:</translation>
    </message>
    <message>
        <source>Dunkle Materie</source>
        <translation>Dark matter</translation>
    </message>
    <message>
        <source>Halo aus Dunkler Materie</source>
        <translation>Dark-matter halo</translation>
    </message>
    <message>
        <source>Zentraldichte ρ&lt;sub&gt;h&lt;/sub&gt;</source>
        <translation>Central density ρ&lt;sub&gt;h&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Kernradius r&lt;sub&gt;c&lt;/sub&gt;</source>
        <translation>Core radius r&lt;sub&gt;c&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Anpassung</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Automatisch anpassen</source>
        <translation>Fit automatically</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Daten laden …</source>
        <translation>Load data …</translation>
    </message>
    <message>
        <source>Exportieren …</source>
        <translation>Export …</translation>
    </message>
    <message>
        <source>Modell (gesamt)</source>
        <translation>Model (total)</translation>
    </message>
    <message>
        <source>sichtbare Materie</source>
        <translation>Visible matter</translation>
    </message>
    <message>
        <source>Messpunkte des Modells</source>
        <translation>Model measurements</translation>
    </message>
    <message>
        <source>beobachtete Galaxie</source>
        <translation>Observed galaxy</translation>
    </message>
    <message>
        <source>Beobachtete Galaxie</source>
        <translation>Observed galaxy</translation>
    </message>
    <message>
        <source>Angaben zur gezeigten Galaxie</source>
        <translation>About the galaxy shown</translation>
    </message>
    <message>
        <source>Punkte außerhalb des Diagramms</source>
        <translation>Points outside the diagram</translation>
    </message>
    <message>
        <source>Zentraldichte des Halos</source>
        <translation>Central density of the halo</translation>
    </message>
    <message>
        <source>Zentraldichte des Halos, Wert</source>
        <translation>Central density of the halo, value</translation>
    </message>
    <message>
        <source>Kernradius des Halos</source>
        <translation>Core radius of the halo</translation>
    </message>
    <message>
        <source>Kernradius des Halos, Wert</source>
        <translation>Core radius of the halo, value</translation>
    </message>
    <message>
        <source>Güte der Anpassung</source>
        <translation>Quality of the fit</translation>
    </message>
    <message>
        <source>Daten laden</source>
        <translation>Load data</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Scheibe frei</source>
        <translation>Disk free</translation>
    </message>
    <message>
        <source>Halo frei</source>
        <translation>Halo free</translation>
    </message>
    <message>
        <source>Anpassung bewegt die Scheibe</source>
        <translation>Fit moves the disk</translation>
    </message>
    <message>
        <source>Anpassung bewegt den Halo</source>
        <translation>Fit moves the halo</translation>
    </message>
    <message>
        <source>Galaxienlabor …</source>
        <translation>Galaxy lab …</translation>
    </message>
    <message>
        <source>Galaxienlabor öffnen</source>
        <translation>Open the galaxy lab</translation>
    </message>
    <message>
        <source>Scheibe in Bewegung…</source>
        <translation>Disk in motion…</translation>
    </message>
    <message>
        <source>Scheibe in Bewegung öffnen</source>
        <translation>Open the disk in motion</translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Alle %1 Punkte liegen über dem Bereich des Diagramms (bis %2 km/s)</source>
        <translation>All %1 points lie above the diagram&apos;s range (up to %2 km/s)</translation>
    </message>
    <message>
        <source>1 Punkt liegt über dem Bereich des Diagramms (bis %1 km/s)</source>
        <translation>1 point lies above the diagram&apos;s range (up to %1 km/s)</translation>
    </message>
    <message>
        <source>%1 Punkte liegen über dem Bereich des Diagramms (bis %2 km/s)</source>
        <translation>%1 points lie above the diagram&apos;s range (up to %2 km/s)</translation>
    </message>
    <message>
        <source>1 Punkt liegt außerhalb des Diagramms</source>
        <translation>1 point lies outside the diagram</translation>
    </message>
    <message>
        <source>%1 Punkte liegen außerhalb des Diagramms</source>
        <translation>%1 points lie outside the diagram</translation>
    </message>
    <message>
        <source>Eigene Daten: %1</source>
        <translation>Your data: %1</translation>
    </message>
    <message>
        <source>%1 M&lt;sub&gt;☉&lt;/sub&gt;/pc³ = %2 kg/m³</source>
        <translation>%1 M&lt;sub&gt;☉&lt;/sub&gt;/pc³ = %2 kg/m³</translation>
    </message>
    <message>
        <source>%1 kpc</source>
        <translation>%1 kpc</translation>
    </message>
    <message>
        <source>Gezeigt werden die Messpunkte des Modells.</source>
        <translation>Showing the model measurements.</translation>
    </message>
    <message>
        <source>, Entfernung %1 Mpc</source>
        <translation>, distance %1 Mpc</translation>
    </message>
    <message>
        <source>Quelle: %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>Sichtbare Materie: aus den Daten der Galaxie</source>
        <translation>Visible matter: from the galaxy’s data</translation>
    </message>
    <message>
        <source>Sichtbare Materie: Modellscheibe der Schieber</source>
        <translation>Visible matter: the model disk set by the sliders</translation>
    </message>
    <message>
        <source>Mittlere Abweichung (RMS): %1 km/s</source>
        <translation>RMS deviation: %1 km/s</translation>
    </message>
    <message>
        <source>χ² pro Freiheitsgrad: %1</source>
        <translation>χ² per degree of freedom: %1</translation>
    </message>
    <message>
        <source>%1 Punkte, %2 freie Parameter</source>
        <translation>%1 points, %2 free parameters</translation>
    </message>
    <message>
        <source>Skalenlänge</source>
        <translation>Scale length</translation>
    </message>
    <message>
        <source>Scheibendichte</source>
        <translation>Disk density</translation>
    </message>
    <message>
        <source>Halodichte</source>
        <translation>Halo density</translation>
    </message>
    <message>
        <source>Kernradius</source>
        <translation>Core radius</translation>
    </message>
    <message>
        <source>Am Anschlag: %1 – die beste Anpassung liegt womöglich dahinter.</source>
        <translation>At the end of its range: %1 – the best fit may lie beyond.</translation>
    </message>
    <message>
        <source>1 Punkt mit Fehler 0 zählt mit dem kleinsten Fehler der Daten.</source>
        <translation>1 point with error 0 counts with the smallest error of the data.</translation>
    </message>
    <message>
        <source>%1 Punkte mit Fehler 0 zählen mit dem kleinsten Fehler der Daten.</source>
        <translation>%1 points with error 0 count with the smallest error of the data.</translation>
    </message>
    <message>
        <source>Rotationskurven (*.txt *.dat *.csv);;Alle Dateien (*)</source>
        <translation>Rotation curves (*.txt *.dat *.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde nicht geladen.
%2</source>
        <translation>The file “%1” was not loaded.
%2</translation>
    </message>
    <message>
        <source>messpunkte.csv</source>
        <comment>file name</comment>
        <translation>measurements.csv</translation>
    </message>
    <message>
        <source>Messtabelle als CSV (*.csv);;Diagramm als PNG-Bild (*.png)</source>
        <translation>Measurement table as CSV (*.csv);;Diagram as PNG image (*.png)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden (%2). Die Messwerte und das Diagramm bleiben im Programm erhalten.</source>
        <translation>The file “%1” could not be written (%2). The measurements and the diagram stay in the program.</translation>
    </message>
    <message>
        <source>Öffnet das Galaxienlabor (auch Strg+L auf dem Anpassungsfeld). Strg+Umschalt+L holt das offene Labor nach vorn, Strg+Umschalt+H von dort wieder dieses Fenster.</source>
        <translation>Opens the galaxy lab (also Ctrl+L on the fit panel). Ctrl+Shift+L brings the open lab to the front, Ctrl+Shift+H from there this window again.</translation>
    </message>
    <message>
        <source>Öffnet die Scheibe in Bewegung. Strg+Umschalt+B holt sie nach vorn, solange sie offen ist, Strg+Umschalt+H von dort wieder dieses Fenster.</source>
        <translation>Opens the disk in motion. Ctrl+Shift+B brings it to the front while it is open, Ctrl+Shift+H from there this window again.</translation>
    </message>
</context>
<context>
    <name>ComparisonPage</name>
    <message>
        <source>Ohne Fehlerbalken lassen sich die Modelle nicht vergleichen.</source>
        <translation>Without error bars the models cannot be compared.</translation>
    </message>
    <message>
        <source>nicht anpassbar</source>
        <translation>cannot be fitted</translation>
    </message>
    <message>
        <source>%1: N = %2 Messpunkte. BIC = χ²_min + k ln N; der kleinste BIC beschreibt die Daten mit den wenigsten Annahmen am besten, ΔBIC &gt; 6 gilt als starker Unterschied. ⊣ am Rand des Bereichs.</source>
        <translation>%1: N = %2 data points. BIC = χ²_min + k ln N; the smallest BIC describes the data best with the fewest assumptions, ΔBIC &gt; 6 counts as a strong difference. ⊣ at the edge of the range.</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>k frei</source>
        <translation>k free</translation>
    </message>
    <message>
        <source>χ²</source>
        <translation>χ²</translation>
    </message>
    <message>
        <source>χ²/Freiheitsgrad</source>
        <translation>χ²/dof</translation>
    </message>
    <message>
        <source>BIC</source>
        <translation>BIC</translation>
    </message>
    <message>
        <source>ΔBIC</source>
        <translation>ΔBIC</translation>
    </message>
    <message>
        <source>Bestwerte ± 1σ</source>
        <translation>Best fit ± 1σ</translation>
    </message>
    <message>
        <source>Alle Modelle anpassen</source>
        <translation>Fit all models</translation>
    </message>
    <message>
        <source>Als CSV exportieren …</source>
        <translation>Export as CSV …</translation>
    </message>
    <message>
        <source>Modellvergleich exportieren</source>
        <translation>Export the model comparison</translation>
    </message>
    <message>
        <source>Modellvergleich</source>
        <translation>Model comparison</translation>
    </message>
    <message>
        <source>Erläuterung des Modellvergleichs</source>
        <translation>Explanation of the model comparison</translation>
    </message>
    <message>
        <source>Sichtbare Materie ist die Modellscheibe des Hauptfensters.</source>
        <translation>The visible matter is the model disk of the main window.</translation>
    </message>
    <message>
        <source>noch kein Vergleich: diese Daten haben keine Fehlerbalken</source>
        <translation>no comparison yet: these data have no error bars</translation>
    </message>
</context>
<context>
    <name>CurveFileError</name>
    <message>
        <source>Zeile %1: Unlesbare Zeichen (keine Textdatei?).</source>
        <translation>Line %1: Unreadable characters (not a text file?).</translation>
    </message>
    <message>
        <source>Zeile %1: Ein Feld ist leer.</source>
        <translation>Line %1: A field is empty.</translation>
    </message>
    <message>
        <source>Zeile %1: „%2“ ist keine Zahl.</source>
        <translation>Line %1: “%2” is not a number.</translation>
    </message>
    <message>
        <source>Zeile %1: Nur eine Zahl; erwartet werden Radius (kpc) und Geschwindigkeit (km/s), wahlweise mit Fehler (km/s), oder die acht Spalten einer SPARC-Datei.</source>
        <translation>Line %1: Only one number. Each line needs a radius (kpc) and a speed (km/s), optionally followed by an error (km/s), or the eight columns of a SPARC file.</translation>
    </message>
    <message>
        <source>Zeile %1: %2 Spalten; erwartet werden Radius (kpc) und Geschwindigkeit (km/s), wahlweise mit Fehler (km/s), oder die acht Spalten einer SPARC-Datei.</source>
        <translation>Line %1: %2 columns. Each line needs a radius (kpc) and a speed (km/s), optionally followed by an error (km/s), or the eight columns of a SPARC file.</translation>
    </message>
    <message>
        <source>Zeile %1: 1 Spalte, die Zeilen davor haben %2.</source>
        <translation>Line %1: 1 column, but the lines before have %2.</translation>
    </message>
    <message>
        <source>Zeile %1: %2 Spalten, die Zeilen davor haben %3.</source>
        <translation>Line %1: %2 columns, but the lines before have %3.</translation>
    </message>
    <message>
        <source>Zeile %1: Der Radius darf nicht negativ sein.</source>
        <translation>Line %1: The radius must not be negative.</translation>
    </message>
    <message>
        <source>Zeile %1: Die Geschwindigkeit darf nicht negativ sein.</source>
        <translation>Line %1: The speed must not be negative.</translation>
    </message>
    <message>
        <source>Zeile %1: Der Fehler darf nicht negativ sein.</source>
        <translation>Line %1: The error must not be negative.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Messpunkte.</source>
        <translation>The file contains no data points.</translation>
    </message>
    <message>
        <source>Die Datei enthält nur einen Messpunkt; es werden mindestens zwei gebraucht.</source>
        <translation>The file contains only one data point; at least two are needed.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden.</source>
        <translation>The file “%1” cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei ist größer als 1 MB und wird nicht gelesen.</source>
        <translation>The file is larger than 1 MB and is not read.</translation>
    </message>
</context>
<context>
    <name>CurvePage</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Scheibe</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Bulge</source>
        <translation>Bulge</translation>
    </message>
    <message>
        <source>sichtbar</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>gesamt</source>
        <translation>total</translation>
    </message>
    <message>
        <source>Kurve zeigen: %1</source>
        <translation>Show curve: %1</translation>
    </message>
    <message>
        <source>Exportieren …</source>
        <translation>Export …</translation>
    </message>
    <message>
        <source>Rotationskurve exportieren</source>
        <translation>Export the rotation curve</translation>
    </message>
    <message>
        <source>Noch keine Galaxie gewählt.</source>
        <translation>No galaxy chosen yet.</translation>
    </message>
    <message>
        <source>%1 – %2: %3 Messpunkte und die Rotationskurve des Modells, darunter die Residuen.</source>
        <translation>%1 – %2: %3 data points and the model’s rotation curve, with the residuals below.</translation>
    </message>
    <message>
        <source>Die gezeigte Kurve: χ²/Freiheitsgrad der Messpunkte = %1 (%2 frei).</source>
        <translation>The curve shown: χ² of the data per degree of freedom = %1 (%2 free).</translation>
    </message>
    <message>
        <source>Modell und Parameter</source>
        <translation>Model and parameters</translation>
    </message>
</context>
<context>
    <name>CurvePlot</name>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Sternscheibe</source>
        <translation>Stellar disk</translation>
    </message>
    <message>
        <source>Bulge</source>
        <translation>Bulge</translation>
    </message>
    <message>
        <source>sichtbar gesamt</source>
        <translation>visible total</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Modell gesamt</source>
        <translation>model total</translation>
    </message>
    <message>
        <source>Messwerte ± 1σ</source>
        <translation>data ± 1σ</translation>
    </message>
    <message>
        <source>v [km/s]</source>
        <translation>v [km/s]</translation>
    </message>
    <message>
        <source>r [kpc]</source>
        <translation>r [kpc]</translation>
    </message>
    <message>
        <source>(Daten − Modell)/σ</source>
        <translation>(data − model)/σ</translation>
    </message>
    <message>
        <source>Rotationskurve mit Residuen</source>
        <translation>Rotation curve with residuals</translation>
    </message>
    <message>
        <source>Modellscheibe</source>
        <translation>Model disk</translation>
    </message>
</context>
<context>
    <name>EvolutionNotes</name>
    <message>
        <source>&lt;h2&gt;Scheibe in Bewegung: warum eine Galaxie ihren Halo braucht&lt;/h2&gt;&lt;h3&gt;Was ein Balken ist&lt;/h3&gt;&lt;p&gt;Eine kalte Scheibe aus Sternen, die nur von ihrer eigenen Schwerkraft zusammengehalten wird, bleibt nicht rund. Kleine Verdichtungen ziehen Nachbarsterne an, die Drehung schert sie zu Spiralarmen, und innerhalb von ein bis zwei Umläufen wächst in der Mitte ein länglicher Balken, der sich als Ganzes dreht (Hohl 1971). Die Balkenstärke A2 misst das: der Betrag des Mittelwerts von exp(2iφ) über die Sterne innerhalb von zwei Skalenlängen, φ der Winkel um den Schwerpunkt. Eine runde Scheibe hat A2 nahe 0 (nur das Rauschen der endlich vielen Sterne, etwa 0,01), ein deutlicher Balken 0,2 und mehr.&lt;/p&gt;&lt;h3&gt;Warum der Halo hilft&lt;/h3&gt;&lt;p&gt;Ein Halo aus Dunkler Materie trägt einen Teil der Schwerkraft, ohne selbst mitzuschwingen. Die Sterne laufen schneller um, ihre Bahnen sind fester an die Mitte gebunden, und die Scheibe trägt nur noch einen kleinen Teil der Masse, die eine Störung verstärken könnte. Ostriker und Peebles (1973) schlossen daraus, dass Spiralgalaxien massive Halos haben müssen: Ihre Rechnungen wurden instabil, sobald die Rotationsenergie mehr als etwa 14 % der Bindungsenergie ausmachte (T/|W| ≈ 0,14). Efstathiou, Lake und Negroponte (1982) fanden als Schwelle V&lt;sub&gt;max&lt;/sub&gt; / √(G M&lt;sub&gt;Scheibe&lt;/sub&gt; / h) ≈ 1,1.&lt;/p&gt;&lt;h3&gt;Was die Simulation zeigt&lt;/h3&gt;&lt;p&gt;Gemessen mit der Startscheibe (etwa 21.000 Sterne, 3,2·10&lt;sup&gt;10&lt;/sup&gt; Sonnenmassen, Skalenlänge 2,68 kpc), Toomre-Q 1,2, Kernradius 3,0 kpc, Startwert 20240611, zehn Umläufe:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Ohne Halo: ein Balken nach anderthalb Umläufen (A2 über 0,2 nach 1,4 Umläufen, höchstens 0,44).&lt;/li&gt;&lt;li&gt;Mit dem dichtesten Halo der Regler (0,150 M☉/pc³): A2 bleibt unter 0,03.&lt;/li&gt;&lt;li&gt;Die kleinste Halodichte, bei der A2 zehn Umläufe lang unter 0,1 bleibt: 0,070 M☉/pc³ (A2 höchstens 0,094; bei 0,069 entsteht noch ein Balken mit A2 bis 0,16; mit anderem Startwert kann die Grenze um einige Tausendstel wandern). Die Voreinstellung der Regler (0,040) reicht nicht: nach gut vier Umläufen ist ein Balken da (A2 bis 0,39).&lt;/li&gt;&lt;li&gt;Efstathiou, Lake und Negroponte: bei 0,070 ist V&lt;sub&gt;max&lt;/sub&gt; / √(G M / h) = 0,85, die Schwelle 1,1 wird erst bei 0,150 erreicht (1,12). Unsere Scheibe bleibt also schon mit weniger Halo rund, als das Kriterium verlangt; ein Grund ist die Glättung der Schwerkraft (siehe unten), die kurze Störungen dämpft.&lt;/li&gt;&lt;li&gt;Ostriker und Peebles: die Scheibe allein hat T/|W| = 0,30, weit über 0,14, und wird zum Balken. Zählt man den Halo bis 45 kpc (so weit reicht der Teilchen-Halo des Modells) zur Bindungsenergie, liegt T/|W| schon bei 0,020 M☉/pc³ unter 0,14 (0,11), obwohl dort ein Balken entsteht, und bei 0,070 bei 0,03: der Wert hängt davon ab, wie weit man den Halo zählt, und trennt hier stabile und instabile Scheiben nicht.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Was die Simulation weglässt&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ein starrer Halo.&lt;/b&gt; Der Halo ist ein festes Kraftfeld. Ein echter Halo aus Teilchen reagiert auf den Balken, nimmt ihm Drehimpuls ab und kann ihn dadurch sogar wachsen lassen; ein lebendiger Halo stabilisiert weniger als ein starrer (Sellwood 2016). Die Simulation überschätzt also die Hilfe des Halos.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nur die Ebene.&lt;/b&gt; Die Sterne bewegen sich in der Scheibenebene (zweidimensional); die Dicke der Scheibe und Bewegungen senkrecht dazu fehlen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Geglättete Schwerkraft.&lt;/b&gt; Jeder Stern zieht wie -G/√(r² + ε²) mit ε gleich 1,5 Zellen des Rechengitters (bei der Startscheibe etwa 410 pc). Das verhindert, dass einzelne nahe Sterne zu stark ziehen, dämpft aber auch kleine Störungen und wirkt wie eine dickere Scheibe.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wenige, schwere Sterne.&lt;/b&gt; Jeder Modellstern wiegt 1,5 Millionen Sonnenmassen; Gas, Sternentstehung und ein Bulge fehlen.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Zum Ablauf&lt;/h3&gt;&lt;p&gt;Ein Umlauf ist die Umlaufzeit bei zwei Skalenlängen im Feld am Anfang. Die Sterne starten mit der Kreisgeschwindigkeit dieses Feldes, verringert um die asymmetrische Drift, und einer zufälligen Streuung nach Toomres Q (σ&lt;sub&gt;R&lt;/sub&gt; = 3,36 G Σ Q / κ). Die Energie bleibt auf besser als 0,1 % erhalten; die Kurve des Energiefehlers zeigt es. Die Rotationskurve lässt sich jederzeit neu messen: Ein Balken sammelt Masse in der Mitte und hebt die Kurve innen an.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Disk in motion: why a galaxy needs its halo&lt;/h2&gt;&lt;h3&gt;What a bar is&lt;/h3&gt;&lt;p&gt;A cold disk of stars held together by its own gravity alone does not stay round. Small clumps pull in neighbouring stars, the rotation shears them into spiral arms, and within one or two rotations an elongated bar grows in the middle and turns as a whole (Hohl 1971). The bar amplitude A2 measures this: the modulus of the mean of exp(2iφ) over the stars within two scale lengths, φ the angle about the centre of mass. A round disk has A2 near 0 (only the noise of finitely many stars, about 0.01), a clear bar 0.2 or more.&lt;/p&gt;&lt;h3&gt;Why the halo helps&lt;/h3&gt;&lt;p&gt;A dark matter halo carries part of the gravity without taking part in the oscillation itself. The stars orbit faster, their orbits are bound more firmly to the centre, and the disk holds only a small part of the mass that could amplify a disturbance. Ostriker and Peebles (1973) concluded that spiral galaxies must have massive halos: their computations became unstable as soon as the rotational energy exceeded about 14 % of the binding energy (T/|W| ≈ 0.14). Efstathiou, Lake and Negroponte (1982) found the threshold V&lt;sub&gt;max&lt;/sub&gt; / √(G M&lt;sub&gt;disk&lt;/sub&gt; / h) ≈ 1.1.&lt;/p&gt;&lt;h3&gt;What the simulation shows&lt;/h3&gt;&lt;p&gt;Measured with the start disk (about 21,000 stars, 3.2·10&lt;sup&gt;10&lt;/sup&gt; solar masses, scale length 2.68 kpc), Toomre Q 1.2, core radius 3.0 kpc, seed 20240611, ten rotations:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Without a halo: a bar after one and a half rotations (A2 above 0.2 after 1.4 rotations, at most 0.44).&lt;/li&gt;&lt;li&gt;With the densest halo of the sliders (0.150 M☉/pc³): A2 stays below 0.03.&lt;/li&gt;&lt;li&gt;The smallest halo density at which A2 stays below 0.1 for ten rotations: 0.070 M☉/pc³ (A2 at most 0.094; at 0.069 a bar still forms, with A2 up to 0.16; with another seed the limit may move by a few thousandths). The sliders&apos; default (0.040) is not enough: after a little more than four rotations a bar is there (A2 up to 0.39).&lt;/li&gt;&lt;li&gt;Efstathiou, Lake and Negroponte: at 0.070, V&lt;sub&gt;max&lt;/sub&gt; / √(G M / h) = 0.85; the threshold 1.1 is reached only at 0.150 (1.12). Our disk thus stays round with less halo than the criterion asks for; one reason is the softening of gravity (see below), which damps short disturbances.&lt;/li&gt;&lt;li&gt;Ostriker and Peebles: the disk alone has T/|W| = 0.30, far above 0.14, and turns into a bar. If the halo out to 45 kpc (as far as the model&apos;s particle halo reaches) is counted in the binding energy, T/|W| is already below 0.14 at 0.020 M☉/pc³ (0.11), although a bar forms there, and 0.03 at 0.070: the value depends on how far the halo is counted, and here it does not separate stable from unstable disks.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;What the simulation leaves out&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;A rigid halo.&lt;/b&gt; The halo is a fixed force field. A real halo of particles responds to the bar, takes angular momentum from it and can even make it grow; a live halo stabilises less than a rigid one (Sellwood 2016). The simulation therefore overstates the halo&apos;s help.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Only the plane.&lt;/b&gt; The stars move in the plane of the disk (two-dimensional); the disk&apos;s thickness and motions across it are missing.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Softened gravity.&lt;/b&gt; Each star pulls as -G/√(r² + ε²) with ε equal to 1.5 cells of the computing mesh (about 410 pc for the start disk). This keeps single nearby stars from pulling too hard, but it also damps small disturbances and acts like a thicker disk.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Few, heavy stars.&lt;/b&gt; Each model star weighs 1.5 million solar masses; gas, star formation and a bulge are missing.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;How it runs&lt;/h3&gt;&lt;p&gt;A rotation is the orbital period at two scale lengths in the field at the start. The stars start with the circular speed of that field, reduced by the asymmetric drift, and a random dispersion set by Toomre&apos;s Q (σ&lt;sub&gt;R&lt;/sub&gt; = 3.36 G Σ Q / κ). The energy is kept to better than 0.1 %; the energy error plot shows it. The rotation curve can be measured again at any moment: a bar gathers mass in the middle and raises the inner curve.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>EvolutionWindow</name>
    <message>
        <source>Dichte %1 M☉/pc³, Kernradius %2 kpc</source>
        <translation>Density %1 M☉/pc³, core radius %2 kpc</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Diese Galaxie hat zu wenige Sterne, um sie in Bewegung zu setzen.</source>
        <translation>This galaxy has too few stars to set in motion.</translation>
    </message>
    <message>
        <source>nach %1 Umläufen</source>
        <translation>after %1 rotations</translation>
    </message>
    <message>
        <source>t = %1 Mio. Jahre, %2 Umläufe bei zwei Skalenlängen</source>
        <translation>t = %1 million years, %2 rotations at two scale lengths</translation>
    </message>
    <message>
        <source>Toomre-Q: %1</source>
        <translation>Toomre Q: %1</translation>
    </message>
    <message>
        <source>Scheibe in Bewegung</source>
        <translation>Disk in motion</translation>
    </message>
    <message>
        <source>Scheibe</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Für Lehrkräfte</source>
        <translation>For teachers</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Geschwindigkeit (Schritte je Bild)</source>
        <translation>Speed (steps per frame)</translation>
    </message>
    <message>
        <source>Halo aus Dunkler Materie (Werte der Halo-Regler)</source>
        <translation>Dark matter halo (values of the halo sliders)</translation>
    </message>
    <message>
        <source>Rotationskurve jetzt messen</source>
        <translation>Measure the rotation curve now</translation>
    </message>
    <message>
        <source>Umläufe</source>
        <translation>Rotations</translation>
    </message>
    <message>
        <source>Balkenstärke A2</source>
        <translation>Bar amplitude A2</translation>
    </message>
    <message>
        <source>ΔE (%)</source>
        <translation>ΔE (%)</translation>
    </message>
    <message>
        <source>Radius (kpc)</source>
        <translation>Radius (kpc)</translation>
    </message>
    <message>
        <source>v (km/s)</source>
        <translation>v (km/s)</translation>
    </message>
    <message>
        <source>am Anfang</source>
        <translation>at the start</translation>
    </message>
    <message>
        <source>jetzt</source>
        <translation>now</translation>
    </message>
    <message>
        <source>Bewegung starten oder anhalten</source>
        <translation>Start or pause the motion</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Toomre-Q</source>
        <translation>Toomre Q</translation>
    </message>
    <message>
        <source>Strg+Umschalt+H holt das Hauptfenster nach vorn.</source>
        <translation>Ctrl+Shift+H brings the main window to the front.</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>the decimal separator of the numbers in the disk in motion</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>%1 Schritte je Bild</source>
        <translation>%1 steps per frame</translation>
    </message>
    <message>
        <source>Noch keine Werte.</source>
        <translation>No values yet.</translation>
    </message>
    <message>
        <source>A2 = %1 nach %2 Umläufen, bisher höchstens %3.</source>
        <translation>A2 = %1 after %2 rotations, at most %3 so far.</translation>
    </message>
    <message>
        <source>ΔE = %1 % nach %2 Umläufen.</source>
        <translation>ΔE = %1 % after %2 rotations.</translation>
    </message>
    <message>
        <source>Am Anfang gemessen: bis %1 km/s, von %2 bis %3 kpc.</source>
        <translation>Measured at the start: up to %1 km/s, from %2 to %3 kpc.</translation>
    </message>
    <message>
        <source>Erneut gemessen (%1): bis %2 km/s.</source>
        <translation>Measured again (%1): up to %2 km/s.</translation>
    </message>
    <message>
        <source>Seiten der Scheibe in Bewegung</source>
        <translation>Pages of the disk in motion</translation>
    </message>
    <message>
        <source>Die Sternscheibe von oben</source>
        <translation>The disk of stars seen from above</translation>
    </message>
    <message>
        <source>Balkenstärke über der Zeit</source>
        <translation>Bar strength over time</translation>
    </message>
    <message>
        <source>Energiefehler über der Zeit</source>
        <translation>Energy error over time</translation>
    </message>
    <message>
        <source>Rotationskurve am Anfang und jetzt</source>
        <translation>Rotation curve at the start and now</translation>
    </message>
    <message>
        <source>Hinweise für Lehrkräfte</source>
        <translation>Notes for teachers</translation>
    </message>
</context>
<context>
    <name>FaceOnMap</name>
    <message>
        <source>Kiloparsec</source>
        <translation>kiloparsec</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden (%2). Im Fenster geht nichts verloren, und eine dort schon gespeicherte Datei bleibt, wie sie war.</source>
        <translation>The file “%1” could not be written (%2). Nothing in the window is lost, and a file already saved there stays as it was.</translation>
    </message>
    <message>
        <source>das Bild konnte nicht gezeichnet werden</source>
        <translation>the picture could not be drawn</translation>
    </message>
</context>
<context>
    <name>FitError</name>
    <message>
        <source>Die Messdaten sind unvollständig oder ungültig; es wurde nichts angepasst.</source>
        <translation>The data are incomplete or invalid; nothing was fitted.</translation>
    </message>
    <message>
        <source>Die Anpassung ist fehlgeschlagen; die Schieber bleiben, wo sie sind.</source>
        <translation>The fit failed; the sliders stay where they are.</translation>
    </message>
    <message>
        <source>Es gibt nichts anzupassen: Die sichtbare Materie ist durch die Messdaten festgelegt, und der Halo ist ausgeschaltet.</source>
        <translation>There is nothing to fit: the visible matter is given by the data, and the halo is switched off.</translation>
    </message>
    <message>
        <source>Zu wenige Messpunkte für die Anpassung: %1 Punkt, aber %2 freie Parameter.</source>
        <translation>Too few data points for the fit: %1 point, but %2 free parameters.</translation>
    </message>
    <message>
        <source>Zu wenige Messpunkte für die Anpassung: %1 Punkte, aber %2 freie Parameter.</source>
        <translation>Too few data points for the fit: %1 points, but %2 free parameters.</translation>
    </message>
    <message>
        <source>Es gibt nichts anzupassen: Kein Schieber ist zur Anpassung freigegeben.</source>
        <translation>There is nothing to fit: no slider is set free for the fit.</translation>
    </message>
</context>
<context>
    <name>GalaxyBrowser</name>
    <message>
        <source>eigene Daten</source>
        <translation>own data</translation>
    </message>
    <message numerus="yes">
        <source>%1: eigene Daten, %n Messpunkte</source>
        <translation>
            <numerusform>%1: own data, %n data point</numerusform>
            <numerusform>%1: own data, %n data points</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 Mpc</source>
        <translation>, %1 Mpc</translation>
    </message>
    <message>
        <source> – ohne Fehlerbalken: keine Anpassung möglich</source>
        <translation> – without error bars: no fit possible</translation>
    </message>
    <message>
        <source>Galaxie suchen …</source>
        <translation>Search galaxy …</translation>
    </message>
    <message>
        <source>alle Typen</source>
        <translation>all types</translation>
    </message>
    <message>
        <source>jede Qualität</source>
        <translation>any quality</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>quality high</translation>
    </message>
    <message>
        <source>Qualität mittel</source>
        <translation>quality medium</translation>
    </message>
    <message>
        <source>Qualität niedrig</source>
        <translation>quality low</translation>
    </message>
    <message>
        <source>Galaxie</source>
        <translation>Galaxy</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>D [Mpc]</source>
        <translation>D [Mpc]</translation>
    </message>
    <message>
        <source>V_flach [km/s]</source>
        <translation>V_flat [km/s]</translation>
    </message>
    <message>
        <source>L[3,6 µm] [10⁹ L☉]</source>
        <translation>L[3.6 µm] [10⁹ L☉]</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Galaxie suchen</source>
        <translation>Search galaxy</translation>
    </message>
    <message>
        <source>Nach Hubble-Typ filtern</source>
        <translation>Filter by Hubble type</translation>
    </message>
    <message>
        <source>Nach Qualität filtern</source>
        <translation>Filter by quality</translation>
    </message>
    <message>
        <source>Galaxienliste</source>
        <translation>List of galaxies</translation>
    </message>
    <message>
        <source>Angaben zur gewählten Galaxie</source>
        <translation>Details of the chosen galaxy</translation>
    </message>
</context>
<context>
    <name>HaloSettingError</name>
    <message>
        <source>Die Einstellung des Halos liegt außerhalb der Schieberbereiche; der Halo bleibt, wie er war.</source>
        <translation>The halo setting lies outside the slider ranges; the halo stays as it was.</translation>
    </message>
    <message>
        <source>Der Halo hätte zu viele Teilchen; er bleibt, wie er war.</source>
        <translation>The halo would have too many particles; it stays as it was.</translation>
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
        <translation>The density of matter falls off exponentially from the center outward:</translation>
    </message>
    <message>
        <source>Anfangsdichte %1 und Skalenlänge %2 sind mit den Schiebereglern einstellbar; im Abstand %2 vom Zentrum ist die Dichte auf %3 ihres Anfangswertes gefallen.</source>
        <translation>The initial density %1 and the scale length %2 are set with the sliders; at the distance %2 from the center the density has fallen to %3 of its initial value.</translation>
    </message>
    <message>
        <source>Die Modellsterne</source>
        <translation>The model stars</translation>
    </message>
    <message>
        <source>Nach der Dichte gewichtet verteilt das Programm mehrere tausend Modellsterne zufällig. Sie erscheinen als %1gelbe Punkte%2 mit je 1,5 Millionen Sonnenmassen.</source>
        <translation>The program scatters several thousand model stars at random, more of them where the density is higher. They appear as %1yellow dots%2 of 1.5 million solar masses each.</translation>
    </message>
    <message>
        <source>Die Messung mit der Probemasse</source>
        <translation>Measuring with the probe mass</translation>
    </message>
    <message>
        <source>Mit dem Cursor setzen Sie eine Probemasse von 1 kg in die Scheibe. Die Kräfte aller Modellsterne auf sie werden vektoriell addiert; aus der Kraft %1 folgt ihre Umlaufgeschwindigkeit</source>
        <translation>A click places a probe mass of 1 kg in the disk. The forces of all model stars on it are added as vectors; the force %1 gives its orbital speed</translation>
    </message>
    <message>
        <source>Es zählen nur Modellsterne, die mehr als 400 Parsec von der Probemasse entfernt sind; so kann kein einzelner naher Stern das Ergebnis beherrschen.</source>
        <translation>Only model stars more than 400 parsecs from the probe mass count, so that no single nearby star can dominate the result.</translation>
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
        <translation>Choose “Gravitational forces and rotation speeds …” and click on the galaxy.</translation>
    </message>
    <message>
        <source>„Kurvenanpassung“ öffnen und die Kurve anpassen.</source>
        <translation>Open “Curve fitting” and fit the curve.</translation>
    </message>
    <message>
        <source>%1Zu beobachten:%2 Ohne Dunkle Materie fällt die Rotationsgeschwindigkeit außen wieder ab; beobachtete Spiralgalaxien zeigen dagegen flache Rotationskurven.</source>
        <translation>%1What to notice:%2 Without dark matter the rotation speed falls off again in the outer disk; observed spiral galaxies, in contrast, show flat rotation curves.</translation>
    </message>
    <message>
        <source>Dunkle Materie zuschalten</source>
        <translation>Adding dark matter</translation>
    </message>
    <message>
        <source>„Halo aus Dunkler Materie“ (3D-Darstellung) fügt unsichtbare Teilchen hinzu; die Kurve bleibt dann außen flach.</source>
        <translation>“Dark-matter halo” (3D view) adds invisible particles; the curve then stays flat far out.</translation>
    </message>
</context>
<context>
    <name>InternalError</name>
    <message>
        <source>Interner Fehler: %1</source>
        <translation>Internal error: %1</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht für diesen Schritt nicht aus. Was bis hierher berechnet wurde, bleibt.</source>
        <translation>There is not enough memory for this step. What was computed up to here stays.</translation>
    </message>
    <message>
        <source>Das Programm ist auf einen Fehler in sich selbst gestoßen; die Einzelheiten stehen in der Fehlerausgabe. Was bis hierher berechnet wurde, bleibt.</source>
        <translation>The program ran into a fault of its own; the details are on standard error. What was computed up to here stays.</translation>
    </message>
    <message>
        <source>Ein Teil des Programms fehlt oder ist beschädigt (%1). Bitte installieren Sie das Programm neu. Was bis hierher berechnet wurde, bleibt.</source>
        <translation>A part of the program is missing or damaged (%1). Please install the program again. What has been computed so far is kept.</translation>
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
    <name>LabText</name>
    <message>
        <source>,</source>
        <extracomment>the decimal separator of numbers in the galaxy lab</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Hubble-Fluss</source>
        <translation>Hubble flow</translation>
    </message>
    <message>
        <source>Spitze des Roten-Riesen-Asts</source>
        <translation>tip of the red giant branch</translation>
    </message>
    <message>
        <source>Cepheiden</source>
        <translation>Cepheids</translation>
    </message>
    <message>
        <source>Ursa-Major-Haufen</source>
        <translation>Ursa Major cluster</translation>
    </message>
    <message>
        <source>Supernovae</source>
        <translation>supernovae</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>%1, %2 ± %3 Mpc (%4), i = %5° ± %6°, Qualität %7</source>
        <translation>%1, %2 ± %3 Mpc (%4), i = %5° ± %6°, quality %7</translation>
    </message>
    <message>
        <source>Pseudo-isotherm</source>
        <translation>Pseudo-isothermal</translation>
    </message>
    <message>
        <source>NFW</source>
        <translation>NFW</translation>
    </message>
    <message>
        <source>Burkert</source>
        <translation>Burkert</translation>
    </message>
    <message>
        <source>Einasto</source>
        <translation>Einasto</translation>
    </message>
    <message>
        <source>Kein Halo</source>
        <translation>No halo</translation>
    </message>
    <message>
        <source>MOND</source>
        <translation>MOND</translation>
    </message>
    <message>
        <source>Υ_Scheibe</source>
        <translation>Υ_disk</translation>
    </message>
    <message>
        <source>Υ_Bulge</source>
        <translation>Υ_bul</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>ρ₀</source>
        <translation>ρ₀</translation>
    </message>
    <message>
        <source>r_c</source>
        <translation>r_c</translation>
    </message>
    <message>
        <source>V₂₀₀</source>
        <translation>V₂₀₀</translation>
    </message>
    <message>
        <source>C₂₀₀</source>
        <translation>C₂₀₀</translation>
    </message>
    <message>
        <source>r_s</source>
        <translation>r_s</translation>
    </message>
    <message>
        <source>ρ_s</source>
        <translation>ρ_s</translation>
    </message>
    <message>
        <source>α</source>
        <translation>α</translation>
    </message>
    <message>
        <source>a₀</source>
        <translation>a₀</translation>
    </message>
    <message>
        <source>a_D</source>
        <translation>a_D</translation>
    </message>
    <message>
        <source>Σ₀</source>
        <translation>Σ₀</translation>
    </message>
    <message>
        <source>NFW mit ΛCDM-Vorgaben</source>
        <translation>NFW with ΛCDM priors</translation>
    </message>
</context>
<context>
    <name>LabWindow</name>
    <message>
        <source>Rotationskurve</source>
        <translation>Rotation curve</translation>
    </message>
    <message>
        <source>Galaxienlabor</source>
        <translation>Galaxy lab</translation>
    </message>
    <message>
        <source>Seiten des Galaxienlabors</source>
        <translation>Pages of the galaxy lab</translation>
    </message>
    <message>
        <source>Beschleunigungsrelation</source>
        <translation>Acceleration relation</translation>
    </message>
    <message>
        <source>Tully-Fisher</source>
        <translation>Tully–Fisher</translation>
    </message>
    <message>
        <source>Hinweise für Lehrkräfte</source>
        <translation>Notes for teachers</translation>
    </message>
    <message>
        <source>χ²-Landschaft</source>
        <translation>χ² landscape</translation>
    </message>
    <message>
        <source>Modellvergleich</source>
        <translation>Model comparison</translation>
    </message>
    <message>
        <source>Alle auf einmal</source>
        <translation>All at once</translation>
    </message>
    <message>
        <source>Strg+Umschalt+H holt das Hauptfenster nach vorn.</source>
        <translation>Ctrl+Shift+H brings the main window to the front.</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Posterior</translation>
    </message>
</context>
<context>
    <name>LandscapePage</name>
    <message>
        <source>Wähle zwei verschiedene freie Parameter.</source>
        <translation>Choose two different free parameters.</translation>
    </message>
    <message>
        <source>Diese Daten haben keine Fehlerbalken: ohne sie gibt es kein χ².</source>
        <translation>These data have no error bars: without them there is no χ².</translation>
    </message>
    <message>
        <source>Für diese Auswahl ist keine Anpassung möglich.</source>
        <translation>No fit is possible for this choice.</translation>
    </message>
    <message>
        <source>Wird berechnet …</source>
        <translation>Computing …</translation>
    </message>
    <message>
        <source>Die Karte konnte nicht berechnet werden.</source>
        <translation>The map could not be computed.</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>Δχ² = %1</source>
        <translation>Δχ² = %1</translation>
    </message>
    <message>
        <source>bester Fit</source>
        <translation>best fit</translation>
    </message>
    <message>
        <source>log₁₀ %1</source>
        <translation>log₁₀ %1</translation>
    </message>
    <message>
        <source>%1 – profiliert: die übrigen freien Parameter an jedem Punkt neu angepasst; Konturen Δχ² = 2,30 und 6,18 umschließen die gemeinsamen 68-%- und 95-%-Bereiche.</source>
        <translation>%1 – profiled: the other free parameters fitted anew at every point; the contours Δχ² = 2.30 and 6.18 outline the joint 68 % and 95 % regions.</translation>
    </message>
    <message>
        <source>%1 – Schnitt: die übrigen Parameter am besten Fit festgehalten.</source>
        <translation>%1 – slice: the other parameters held at the best fit.</translation>
    </message>
    <message>
        <source>Schnitt (übrige festgehalten)</source>
        <translation>slice (others held)</translation>
    </message>
    <message>
        <source>profiliert (übrige angepasst)</source>
        <translation>profiled (others fitted)</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exportieren …</source>
        <translation>Export …</translation>
    </message>
    <message>
        <source> × Gitter</source>
        <translation> × grid</translation>
    </message>
    <message>
        <source>Parameter der waagerechten Achse</source>
        <translation>Parameter of the horizontal axis</translation>
    </message>
    <message>
        <source>Parameter der senkrechten Achse</source>
        <translation>Parameter of the vertical axis</translation>
    </message>
    <message>
        <source>Schnitt oder profiliert</source>
        <translation>Slice or profiled</translation>
    </message>
    <message>
        <source>Gitterpunkte je Achse</source>
        <translation>Grid points per axis</translation>
    </message>
    <message>
        <source>χ²-Landschaft berechnen</source>
        <translation>Compute the χ² landscape</translation>
    </message>
    <message>
        <source>Berechnung abbrechen</source>
        <translation>Cancel the computation</translation>
    </message>
    <message>
        <source>χ²-Landschaft exportieren</source>
        <translation>Export the χ² landscape</translation>
    </message>
    <message>
        <source>Fortschritt der Berechnung</source>
        <translation>Progress of the computation</translation>
    </message>
    <message>
        <source>Erläuterung der Karte</source>
        <translation>Explanation of the map</translation>
    </message>
    <message>
        <source>Karte von Δχ²</source>
        <translation>Map of Δχ²</translation>
    </message>
    <message>
        <source>Noch keine Karte berechnet.</source>
        <translation>No map computed yet.</translation>
    </message>
    <message>
        <source>%1 – %2: Δχ² über %3 und %4, %5 × %6 Punkte, %7; bester Fit bei %3 = %8, %4 = %9.</source>
        <translation>%1 – %2: Δχ² over %3 and %4, %5 × %6 points, %7; best fit at %3 = %8, %4 = %9.</translation>
    </message>
    <message>
        <source>profiliert</source>
        <translation>profiled</translation>
    </message>
    <message>
        <source>Schnitt</source>
        <translation>slice</translation>
    </message>
    <message>
        <source>noch keine Karte: erst „Berechnen“</source>
        <translation>no map yet: “Compute” first</translation>
    </message>
</context>
<context>
    <name>MeasurementExport</name>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Radius (m)</source>
        <translation>Radius (m)</translation>
    </message>
    <message>
        <source>Radius (kpc)</source>
        <translation>Radius (kpc)</translation>
    </message>
    <message>
        <source>Kraft (N)</source>
        <translation>Force (N)</translation>
    </message>
    <message>
        <source>Geschwindigkeit (km/s)</source>
        <translation>Speed (km/s)</translation>
    </message>
</context>
<context>
    <name>MeasurementStoreFull</name>
    <message>
        <source>Der Speicher für Messpunkte ist voll: %1 Messungen sind das Höchste. Diese Messung wurde nicht aufgenommen. Mit „Mess- punkte und Tabelle löschen“ beginnen Sie eine neue Messreihe.</source>
        <translation>The measurement store is full: it holds at most %1 measurements. This measurement was not recorded. “Clear points and table” starts a new series.</translation>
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
    <name>ModelHaloControls</name>
    <message>
        <source>Halo zeigen</source>
        <translation>Show halo</translation>
    </message>
    <message>
        <source>Halo aus Dunkler Materie</source>
        <translation>Dark-matter halo</translation>
    </message>
    <message>
        <source>ρ&lt;sub&gt;h&lt;/sub&gt; in M☉/pc³</source>
        <translation>ρ&lt;sub&gt;h&lt;/sub&gt; in M☉/pc³</translation>
    </message>
    <message>
        <source>r&lt;sub&gt;c&lt;/sub&gt; in kpc</source>
        <translation>r&lt;sub&gt;c&lt;/sub&gt; in kpc</translation>
    </message>
    <message>
        <source>Halo-Teilchen</source>
        <translation>Halo particles</translation>
    </message>
    <message>
        <source>Mrd. M☉</source>
        <comment>billions of solar masses, beside the halo&apos;s mass</comment>
        <translation>10⁹ M☉</translation>
    </message>
</context>
<context>
    <name>ModelPanel</name>
    <message>
        <source>frei</source>
        <translation>free</translation>
    </message>
    <message>
        <source>Wert von %1</source>
        <translation>Value of %1</translation>
    </message>
    <message>
        <source>%1 frei anpassen</source>
        <translation>Fit %1 freely</translation>
    </message>
    <message>
        <source>%1, Wert</source>
        <translation>%1, value</translation>
    </message>
    <message>
        <source>Diese Daten haben keine Fehlerbalken: ohne sie ist keine Anpassung möglich.</source>
        <translation>These data have no error bars: without them no fit is possible.</translation>
    </message>
    <message>
        <source>Die maximale Scheibe braucht eine Galaxie mit Sternscheibe.</source>
        <translation type="vanished">The maximum disk needs a galaxy with a stellar disk.</translation>
    </message>
    <message>
        <source>Diese Anpassung ist nicht möglich: zu wenige Messpunkte für die freien Parameter, oder keiner ist frei.</source>
        <translation>This fit is not possible: too few data points for the free parameters, or none is free.</translation>
    </message>
    <message>
        <source>Maximale Scheibe: Υ_Scheibe = %1 festgehalten.</source>
        <translation>Maximum disk: Υ_disk = %1 held.</translation>
    </message>
    <message>
        <source>χ² = %1 (Daten %2 + Priors %3)</source>
        <translation>χ² = %1 (data %2 + priors %3)</translation>
    </message>
    <message>
        <source>χ²/Freiheitsgrad = %1 (%2 Punkte, %3 frei), RMS = %4 km/s</source>
        <translation>χ²/dof = %1 (%2 points, %3 free), RMS = %4 km/s</translation>
    </message>
    <message>
        <source> (am Rand des Bereichs)</source>
        <translation> (at the edge of its range)</translation>
    </message>
    <message>
        <source>Fehler: 1σ aus der Kovarianz am besten Fit, nicht mit χ²/Freiheitsgrad skaliert.</source>
        <translation>Errors: 1σ from the covariance at the best fit, not scaled by χ²/dof.</translation>
    </message>
    <message>
        <source>ν der Beschleunigungsrelation</source>
        <translation>ν of the acceleration relation</translation>
    </message>
    <message>
        <source>ν „einfach“</source>
        <translation>ν “simple”</translation>
    </message>
    <message>
        <source>ν „Standard“</source>
        <translation>ν “standard”</translation>
    </message>
    <message>
        <source>Priors wie Li et al. 2020</source>
        <translation>Priors as Li et al. 2020</translation>
    </message>
    <message>
        <source>Anpassen</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Maximale Scheibe</source>
        <translation>Maximum disk</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Interpolationsfunktion von MOND</source>
        <translation>Interpolating function of MOND</translation>
    </message>
    <message>
        <source>Maximale Scheibe anpassen</source>
        <translation>Fit with the maximum disk</translation>
    </message>
    <message>
        <source>Ergebnis der Anpassung</source>
        <translation>Result of the fit</translation>
    </message>
    <message>
        <source>Sichtbare Materie: die Modellscheibe, a_D = %1 kpc, Σ₀ = %2 kg/m².</source>
        <translation>Visible matter: the model disk, a_D = %1 kpc, Σ₀ = %2 kg/m².</translation>
    </message>
    <message>
        <source>Sichtbare Materie:</source>
        <translation>Visible matter:</translation>
    </message>
    <message>
        <source>nur Halo</source>
        <translation>halo alone</translation>
    </message>
    <message>
        <source>Modellscheibe</source>
        <translation>Model disk</translation>
    </message>
    <message>
        <source>Sichtbare Materie</source>
        <translation>Visible matter</translation>
    </message>
    <message>
        <source>Diese Daten haben keine Spalten für Gas, Scheibe und Bulge. Als sichtbare Materie dient dann nichts (nur Halo) oder die Modellscheibe mit Skalenlänge und Dichte der Scheibenregler des Hauptfensters.</source>
        <translation>These data have no columns for gas, disk and bulge. The visible matter is then nothing (halo alone) or the model disk with the scale length and density of the main window&apos;s disk sliders.</translation>
    </message>
    <message>
        <source>Veröffentlicht (Li et al. 2018, A&amp;A 615, A3; a₀ = 1,2 × 10⁻¹⁰ m/s² festgehalten):</source>
        <translation>Published (Li et al. 2018, A&amp;A 615, A3; a₀ = 1.2 × 10⁻¹⁰ m/s² held):</translation>
    </message>
    <message>
        <source>Veröffentlicht (Li et al. 2020, ApJS 247, 31; Median der Posterior):</source>
        <translation>Published (Li et al. 2020, ApJS 247, 31; median of the posterior):</translation>
    </message>
    <message>
        <source>log ρ₀ [M☉/pc³]</source>
        <translation>log ρ₀ [M☉/pc³]</translation>
    </message>
    <message>
        <source>%1 = %2 ± %3 (hier %4: %5)</source>
        <translation>%1 = %2 ± %3 (here %4: %5)</translation>
    </message>
    <message>
        <source>innerhalb 1σ</source>
        <translation>within 1σ</translation>
    </message>
    <message>
        <source>außerhalb 1σ</source>
        <translation>outside 1σ</translation>
    </message>
    <message>
        <source>Die maximale Scheibe braucht eine Sternscheibe: eine Galaxie mit Sternscheibe oder die Modellscheibe als sichtbare Materie.</source>
        <translation>The maximum disk needs a stellar disk: a galaxy with a stellar disk, or the model disk as the visible matter.</translation>
    </message>
    <message>
        <source>Maximale Scheibe: Σ₀ = %1 kg/m² bei a_D = %2 kpc festgehalten.</source>
        <translation>Maximum disk: Σ₀ = %1 kg/m² at a_D = %2 kpc held.</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Posterior</translation>
    </message>
    <message>
        <source>Die Posterior dieser Anpassung mit einem Ensemble-Sampler abtasten (Seite „Posterior“).</source>
        <translation>Sample the posterior of this fit with an ensemble sampler (page “Posterior”).</translation>
    </message>
    <message>
        <source>Posterior abtasten</source>
        <translation>Sample the posterior</translation>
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
        <translation>from center</translation>
    </message>
    <message>
        <source>Dichte der Materie</source>
        <translation>Density of matter</translation>
    </message>
    <message>
        <source>Abstand vom Zentrum</source>
        <translation>Distance from center</translation>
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
    <name>PosteriorPage</name>
    <message>
        <source>log₁₀ %1</source>
        <translation>log₁₀ %1</translation>
    </message>
    <message>
        <source>Diese Daten haben keine Fehlerbalken: ohne sie gibt es keine Posterior.</source>
        <translation>These data have no error bars: without them there is no posterior.</translation>
    </message>
    <message>
        <source>Kein Parameter ist frei: nichts abzutasten.</source>
        <translation>No parameter is free: nothing to sample.</translation>
    </message>
    <message>
        <source>Wird abgetastet …</source>
        <translation>Sampling …</translation>
    </message>
    <message>
        <source>Für diese Auswahl lässt sich keine Posterior abtasten.</source>
        <translation>No posterior can be sampled for this choice.</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>%1 – %2: %3 Walker × %4 Schritte, die ersten %5 verworfen.</source>
        <translation>%1 – %2: %3 walkers × %4 steps, the first %5 discarded.</translation>
    </message>
    <message>
        <source>%1 = %2 (+%3 / −%4), bester Fit %5</source>
        <translation>%1 = %2 (+%3 / −%4), best fit %5</translation>
    </message>
    <message>
        <source>Akzeptanz %1; Autokorrelationszeit %2 Schritte.</source>
        <translation>Acceptance %1; autocorrelation time %2 steps.</translation>
    </message>
    <message>
        <source>Die Kette ist kürzer als 50 Autokorrelationszeiten (nach 20000 Schritten): τ und die Perzentile sind unsicher.</source>
        <translation>The chain is shorter than 50 autocorrelation times (after 20000 steps): τ and the percentiles are uncertain.</translation>
    </message>
    <message>
        <source>Median und 16./84. Perzentil jeder Größe über alle Walker, wie in den veröffentlichten Katalogen (Li et al. 2020).</source>
        <translation>Median and 16th/84th percentile of each quantity over all walkers, as in the published catalogues (Li et al. 2020).</translation>
    </message>
    <message>
        <source>Noch keine Posterior abgetastet.</source>
        <translation>No posterior sampled yet.</translation>
    </message>
    <message>
        <source>%1 – %2: Eckdiagramm der Posterior über %3; Histogramme auf der Diagonale, darunter die gemeinsamen Verteilungen je zweier Größen, der beste Fit rot.</source>
        <translation>%1 – %2: corner plot of the posterior over %3; histograms on the diagonal, below them the joint distributions of each pair, the best fit in red.</translation>
    </message>
    <message>
        <source>noch keine Posterior: erst „Abtasten“</source>
        <translation>no posterior yet: “Sample” first</translation>
    </message>
    <message>
        <source>Kette nach den ersten %1 verworfenen Schritten; Akzeptanz %2, Autokorrelationszeit %3 Schritte</source>
        <translation>chain after the first %1 discarded steps; acceptance %2, autocorrelation time %3 steps</translation>
    </message>
    <message>
        <source> Walker</source>
        <translation> walkers</translation>
    </message>
    <message>
        <source>Abtasten</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exportieren …</source>
        <translation>Export …</translation>
    </message>
    <message>
        <source>Zahl der Walker</source>
        <translation>Number of walkers</translation>
    </message>
    <message>
        <source>Posterior abtasten</source>
        <translation>Sample the posterior</translation>
    </message>
    <message>
        <source>Abtasten abbrechen</source>
        <translation>Cancel the sampling</translation>
    </message>
    <message>
        <source>Posterior exportieren</source>
        <translation>Export the posterior</translation>
    </message>
    <message>
        <source>Fortschritt des Abtastens</source>
        <translation>Progress of the sampling</translation>
    </message>
    <message>
        <source>Ergebnis der Posterior</source>
        <translation>Result of the posterior</translation>
    </message>
    <message>
        <source>Eckdiagramm der Posterior</source>
        <translation>Corner plot of the posterior</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Daten als CSV (*.csv)</source>
        <translation>Data as CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>RarPage</name>
    <message>
        <source>Beziehung mit g† = %1 × 10⁻¹⁰ m/s²</source>
        <translation>Relation with g† = %1 × 10⁻¹⁰ m/s²</translation>
    </message>
    <message>
        <source>gewählte Galaxie: keine Punkte</source>
        <translation>chosen galaxy: no points</translation>
    </message>
    <message>
        <source>g† = %1 × 10⁻¹⁰ m/s²</source>
        <translation>g† = %1 × 10⁻¹⁰ m/s²</translation>
    </message>
    <message>
        <source>„g† anpassen“ sucht den Wert, um den die Punkte am engsten liegen.</source>
        <translation>“Fit g†” finds the value around which the points lie closest.</translation>
    </message>
    <message>
        <source>Angepasst: g† = (%1 ± %2) × 10⁻¹⁰ m/s², Streuung um die Beziehung %3 dex, %4 Punkte. Methode: kleinste Quadrate in log g_obs, ungewichtet (jeder Punkt zählt gleich). Veröffentlicht (McGaugh, Lelli &amp; Schombert 2016, mit allen Fehlern gewichtet): 1,20 ± 0,02 (stat.) ± 0,24 (syst.) × 10⁻¹⁰ m/s².</source>
        <translation>Fitted: g† = (%1 ± %2) × 10⁻¹⁰ m/s², scatter about the relation %3 dex, %4 points. Method: least squares in log g_obs, unweighted (every point counts the same). Published (McGaugh, Lelli &amp; Schombert 2016, weighted with all errors): 1.20 ± 0.02 (stat.) ± 0.24 (syst.) × 10⁻¹⁰ m/s².</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>model</translation>
    </message>
    <message>
        <source>Radiale Beschleunigungsrelation: %1 Punkte aus %2 SPARC-Galaxien</source>
        <translation>Radial acceleration relation: %1 points from %2 SPARC galaxies</translation>
    </message>
    <message>
        <source>g_bar: Beschleunigung durch die sichtbare Materie [m/s²]</source>
        <translation>g_bar: acceleration due to the visible matter [m/s²]</translation>
    </message>
    <message>
        <source>g_obs: beobachtete Beschleunigung [m/s²]</source>
        <translation>g_obs: observed acceleration [m/s²]</translation>
    </message>
    <message>
        <source>SPARC-Punkte ± 1σ</source>
        <translation>SPARC points ± 1σ</translation>
    </message>
    <message>
        <source>Einheitslinie g_obs = g_bar (keine Dunkle Materie)</source>
        <translation>line of unity g_obs = g_bar (no dark matter)</translation>
    </message>
    <message>
        <source>eigene Messungen im Modell</source>
        <translation>own measurements in the model</translation>
    </message>
    <message>
        <source>gewählte Galaxie</source>
        <translation>chosen galaxy</translation>
    </message>
    <message>
        <source>Farbe nach Punktdichte</source>
        <translation>Colour by point density</translation>
    </message>
    <message>
        <source>Farbe nach Galaxie</source>
        <translation>Colour by galaxy</translation>
    </message>
    <message>
        <source>Färbung der Punkte</source>
        <translation>Colouring of the points</translation>
    </message>
    <message>
        <source>Beschleunigungsskala g†</source>
        <translation>Acceleration scale g†</translation>
    </message>
    <message>
        <source>g† anpassen</source>
        <translation>Fit g†</translation>
    </message>
    <message>
        <source>g† an alle Punkte anpassen</source>
        <translation>Fit g† to all points</translation>
    </message>
    <message>
        <source>Exportieren …</source>
        <translation>Export …</translation>
    </message>
    <message>
        <source>Diagramm als PNG oder PDF, Daten als CSV exportieren</source>
        <translation>Export the diagram as PNG or PDF, the data as CSV</translation>
    </message>
    <message>
        <source>Diagramm der radialen Beschleunigungsrelation</source>
        <translation>Diagram of the radial acceleration relation</translation>
    </message>
    <message>
        <source>Ergebnis der Anpassung</source>
        <translation>Result of the fit</translation>
    </message>
    <message>
        <source>Auswahl wie veröffentlicht: Qualität 1 oder 2, Neigung ab 30°, Geschwindigkeitsfehler unter 10 %, nur Radien mit V_bar² &gt; 0; Υ_Scheibe = 0,5, Υ_Bulge = 0,7. Fehler: δg_obs aus Geschwindigkeit, Neigung und Entfernung, δg_bar aus 0,1 dex Unsicherheit von Υ. Ohne Dunkle Materie lägen alle Punkte auf der gestrichelten Linie.</source>
        <translation>Selection as published: quality 1 or 2, inclination from 30°, speed errors below 10 %, only radii with V_bar² &gt; 0; Υ_disk = 0.5, Υ_bulge = 0.7. Errors: δg_obs from speed, inclination and distance, δg_bar from a 0.1 dex uncertainty of Υ. Without dark matter all points would lie on the dashed line.</translation>
    </message>
    <message>
        <source>Hinweise zu den Daten</source>
        <translation>Notes on the data</translation>
    </message>
    <message>
        <source>g_obs über g_bar, beide Achsen logarithmisch: %1 Punkte aus %2 SPARC-Galaxien, die Einheitslinie und die Beziehung mit g† = %3 × 10⁻¹⁰ m/s².</source>
        <translation>g_obs against g_bar, both axes logarithmic: %1 points from %2 SPARC galaxies, the line of unity and the relation with g† = %3 × 10⁻¹⁰ m/s².</translation>
    </message>
    <message>
        <source>Eingekreist: %1 mit %2 Punkten.</source>
        <translation>Ringed: %1 with %2 points.</translation>
    </message>
    <message>
        <source>Eigene Messungen im Modell: %1.</source>
        <translation>Own measurements in the model: %1.</translation>
    </message>
</context>
<context>
    <name>SamplePage</name>
    <message>
        <source>Fit: %1</source>
        <translation>Fit: %1</translation>
    </message>
    <message>
        <source>Fit: χ²/Freiheitsgrad</source>
        <translation>Fit: χ²/dof</translation>
    </message>
    <message>
        <source>Leuchtkraft L[3,6 µm] [10⁹ L☉]</source>
        <translation>Luminosity L[3.6 µm] [10⁹ L☉]</translation>
    </message>
    <message>
        <source>Entfernung [Mpc]</source>
        <translation>Distance [Mpc]</translation>
    </message>
    <message>
        <source>Skalenlänge der Scheibe [kpc]</source>
        <translation>Disk scale length [kpc]</translation>
    </message>
    <message>
        <source>HI-Masse [10⁹ M☉]</source>
        <translation>HI mass [10⁹ M☉]</translation>
    </message>
    <message>
        <source>V_flach [km/s]</source>
        <translation>V_flat [km/s]</translation>
    </message>
    <message>
        <source>Flächenhelligkeit der Scheibe [L☉/pc²]</source>
        <translation>Disk surface brightness [L☉/pc²]</translation>
    </message>
    <message>
        <source>Hubble-Typ (0 = S0 … 11 = BCD)</source>
        <translation>Hubble type (0 = S0 … 11 = BCD)</translation>
    </message>
    <message>
        <source>Anzahl (Histogramm)</source>
        <translation>Count (histogram)</translation>
    </message>
    <message>
        <source>Anzahl der Galaxien</source>
        <translation>Number of galaxies</translation>
    </message>
    <message>
        <source>Noch nichts angepasst: wähle ein Modell und „Alle anpassen“.</source>
        <translation>Nothing fitted yet: choose a model and “Fit all”.</translation>
    </message>
    <message>
        <source>%1: %2 Galaxien angepasst, %3 gescheitert; gezeigt %4.</source>
        <translation>%1: %2 galaxies fitted, %3 failed; %4 shown.</translation>
    </message>
    <message>
        <source>Priors wie Li et al. 2020</source>
        <translation>Priors as Li et al. 2020</translation>
    </message>
    <message>
        <source>Alle anpassen</source>
        <translation>Fit all</translation>
    </message>
    <message>
        <source>log x</source>
        <translation>log x</translation>
    </message>
    <message>
        <source>log y</source>
        <translation>log y</translation>
    </message>
    <message>
        <source>Exportieren …</source>
        <translation>Export …</translation>
    </message>
    <message>
        <source>Modell für alle Galaxien</source>
        <translation>Model for all galaxies</translation>
    </message>
    <message>
        <source>Alle Galaxien anpassen</source>
        <translation>Fit all galaxies</translation>
    </message>
    <message>
        <source>Fortschritt der Anpassungen</source>
        <translation>Progress of the fits</translation>
    </message>
    <message>
        <source>Größe der waagerechten Achse</source>
        <translation>Quantity of the horizontal axis</translation>
    </message>
    <message>
        <source>Größe der senkrechten Achse</source>
        <translation>Quantity of the vertical axis</translation>
    </message>
    <message>
        <source>Waagerechte Achse logarithmisch</source>
        <translation>Horizontal axis logarithmic</translation>
    </message>
    <message>
        <source>Senkrechte Achse logarithmisch</source>
        <translation>Vertical axis logarithmic</translation>
    </message>
    <message>
        <source>Stichprobe exportieren</source>
        <translation>Export the sample</translation>
    </message>
    <message>
        <source>Stand der Anpassungen</source>
        <translation>State of the fits</translation>
    </message>
    <message>
        <source>Diagramm der Stichprobe</source>
        <translation>Diagram of the sample</translation>
    </message>
    <message>
        <source>Nichts gezeigt.</source>
        <translation>Nothing shown.</translation>
    </message>
    <message>
        <source>%1 über %2</source>
        <translation>%1 against %2</translation>
    </message>
    <message>
        <source>Histogramm: %1</source>
        <translation>Histogram: %1</translation>
    </message>
    <message>
        <source>%1; %2 Galaxien gezeigt.</source>
        <translation>%1; %2 galaxies shown.</translation>
    </message>
    <message>
        <source>Angepasst: %1.</source>
        <translation>Fitted: %1.</translation>
    </message>
    <message>
        <source>noch keine Werte: erst „Alle anpassen“</source>
        <translation>no values yet: “Fit all” first</translation>
    </message>
</context>
<context>
    <name>SeedDisplay</name>
    <message>
        <source>Startwert des Zufallsgenerators: %1</source>
        <translation>Seed of the random generator: %1</translation>
    </message>
    <message>
        <source>Mit --seed %1 gestartet, baut das Programm dieselben Galaxien.</source>
        <translation>Started with --seed %1, the program builds the same galaxies.</translation>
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
        <translation>Close info panel</translation>
    </message>
</context>
<context>
    <name>TeacherNotesPage</name>
    <message>
        <source>Hinweise für Lehrkräfte: die radiale Beschleunigungsrelation</source>
        <translation>Notes for teachers: the radial acceleration relation</translation>
    </message>
    <message>
        <source>Was die Relation zeigt</source>
        <translation>What the relation shows</translation>
    </message>
    <message>
        <source>An jedem gemessenen Radius jeder Scheibengalaxie stehen zwei Beschleunigungen nebeneinander: g_obs = V²/r aus der gemessenen Rotation und g_bar = V_bar²/r, die die sichtbare Materie (Sterne und Gas) allein nach Newton bewirken würde. Wo die Beschleunigung groß ist, im Innern großer Galaxien, liegen die Punkte auf der Einheitslinie: Dort reicht die sichtbare Materie. Unterhalb von etwa 10⁻¹⁰ m/s² liegen sie darüber, umso weiter, je kleiner g_bar ist. Rund 2700 Punkte aus fast 150 Galaxien folgen dabei einer einzigen Kurve mit einer einzigen Skala g† und kleiner Streuung.</source>
        <translation>At every measured radius of every disk galaxy, two accelerations stand side by side: g_obs = V²/r from the measured rotation, and g_bar = V_bar²/r, which the visible matter (stars and gas) alone would cause by Newton’s law. Where the acceleration is large, in the inner parts of large galaxies, the points lie on the line of unity: there the visible matter suffices. Below about 10⁻¹⁰ m/s² they lie above it, the further the smaller g_bar is. Some 2700 points from almost 150 galaxies follow one single curve with one single scale g† and a small scatter.</translation>
    </message>
    <message>
        <source>Warum sie ein Argument ist</source>
        <translation>Why it is an argument</translation>
    </message>
    <message>
        <source>Wer die Verteilung der sichtbaren Materie kennt, kann mit der Relation die beobachtete Beschleunigung vorhersagen, in großen und kleinen, hellen und lichtschwachen, gasreichen und sternreichen Galaxien. Die modifizierte Newtonsche Dynamik (MOND, Milgrom 1983) hat eine solche Beziehung mit einer Beschleunigungsskala a0 ≈ 1,2 × 10⁻¹⁰ m/s² vorhergesagt, lange bevor diese Daten vorlagen. Ein Halo aus Dunkler Materie ist zunächst unabhängig von der sichtbaren Materie; dass die Abweichung von Newton trotzdem allein von g_bar abhängt, verlangt eine Erklärung.</source>
        <translation>Whoever knows how the visible matter is distributed can predict the observed acceleration with the relation, in large and small, bright and faint, gas-rich and star-rich galaxies. Modified Newtonian dynamics (MOND, Milgrom 1983) predicted such a relation with an acceleration scale a0 ≈ 1.2 × 10⁻¹⁰ m/s² long before these data existed. A halo of dark matter is at first independent of the visible matter; that the departure from Newton nevertheless depends on g_bar alone calls for an explanation.</translation>
    </message>
    <message>
        <source>Was Modelle mit Dunkler Materie antworten</source>
        <translation>What dark-matter models answer</translation>
    </message>
    <message>
        <source>Galaxien entstehen im Halo: Gas sammelt sich in ihm, Sterne entstehen, Sternwinde und Supernovae wirken auf Gas und Halo zurück. Halo und sichtbare Materie wachsen so gemeinsam, und Simulationen der Galaxienentstehung ergeben Relationen ähnlicher Form: Die Halos folgen der sichtbaren Materie. Offen ist, wie natürlich die kleine beobachtete Streuung und die eine Skala dabei herauskommen. MOND wiederum hat Schwierigkeiten jenseits der Scheibengalaxien, etwa in Galaxienhaufen und beim kosmischen Mikrowellenhintergrund. Die Relation entscheidet die Frage nicht allein; sie ist eine Messlatte, die jedes Modell erreichen muss.</source>
        <translation>Galaxies form inside their halos: gas gathers in them, stars form, stellar winds and supernovae act back on the gas and the halo. Halo and visible matter thus grow together, and simulations of galaxy formation give relations of a similar shape: the halos follow the visible matter. It is open how naturally the small observed scatter and the one scale come out of them. MOND, in turn, has difficulties beyond disk galaxies, for instance in galaxy clusters and with the cosmic microwave background. The relation alone does not decide the question; it is a benchmark that every model must meet.</translation>
    </message>
    <message>
        <source>Warum die eigene Anpassung ein kleineres g† ergibt</source>
        <translation>Why the lab’s own fit gives a smaller g†</translation>
    </message>
    <message>
        <source>Das Labor passt g† mit kleinsten Quadraten in log g_obs an, jeden Punkt gleich gewichtet, und erhält %1 × 10⁻¹⁰ m/s². Veröffentlicht sind 1,20 ± 0,02 (stat.) ± 0,24 (syst.) × 10⁻¹⁰ m/s², aus einer Anpassung, die die Fehler beider Achsen berücksichtigt. Die ungewichtete Anpassung lässt die vielen unsicheren Punkte kleiner Beschleunigung, meist aus lichtschwachen Zwerggalaxien, so stark zählen wie die genauen, und sie nimmt g_bar als fehlerfrei, obwohl Υ um 0,1 dex unsicher ist. Beides verschiebt das Ergebnis etwas nach unten. Der Unterschied ist klein gegen den systematischen Fehler von 0,24 × 10⁻¹⁰ m/s², der vor allem aus dem Masse-Leuchtkraft-Verhältnis Υ stammt.</source>
        <translation>The lab fits g† by least squares in log g_obs, every point weighted the same, and obtains %1 × 10⁻¹⁰ m/s². The published value is 1.20 ± 0.02 (stat.) ± 0.24 (syst.) × 10⁻¹⁰ m/s², from a fit that takes the errors of both axes into account. The unweighted fit lets the many uncertain points of small acceleration, mostly from faint dwarf galaxies, count as much as the precise ones, and it takes g_bar as free of error although Υ is uncertain by 0.1 dex. Both shift the result somewhat down. The difference is small compared with the systematic error of 0.24 × 10⁻¹⁰ m/s², which comes mainly from the mass-to-light ratio Υ.</translation>
    </message>
    <message>
        <source>Im Unterricht</source>
        <translation>In class</translation>
    </message>
    <message>
        <source>Die Sonde des Modells misst eine Beschleunigung: die Kraft auf 1 kg. Das Labor trägt jede Messung mit dem Anteil der Sterne (g_bar) und der gesamten Kraft (g_obs) in das Diagramm ein. Ohne Halo liegen die Punkte auf der Einheitslinie, mit Halo darüber. Ob sie dann der Relation folgen, hängt davon ab, wie Halo und Scheibe zueinander passen: eine gute Frage für die Klasse.</source>
        <translation>The model’s probe measures an acceleration: the force on 1 kg. The lab enters every measurement into the diagram with the stars’ share (g_bar) and the whole force (g_obs). Without a halo the points lie on the line of unity, with a halo above it. Whether they then follow the relation depends on how halo and disk fit together: a good question for the class.</translation>
    </message>
    <message>
        <source>Hinweise für Lehrkräfte</source>
        <translation>Notes for teachers</translation>
    </message>
    <message>
        <source>NFW mit ΛCDM-Vorgaben</source>
        <translation>NFW with ΛCDM priors</translation>
    </message>
    <message>
        <source>Das Modell „NFW mit ΛCDM-Vorgaben“ hält den Halo an das, was kosmologische Simulationen erwarten, wie bei Li et al. 2020: Die Konzentration folgt der Konzentrations-Masse-Relation von Dutton &amp; Macciò 2014, log C₂₀₀ = 0,905 − 0,101 log(M₂₀₀ / 10¹² h⁻¹ M☉) mit 0,11 dex Streuung, und die Sternmasse Υ·L der Sternmasse-Halomasse-Relation von Moster et al. 2013, M*/M₂₀₀ = 2N [(M₂₀₀/M₁)^−β + (M₂₀₀/M₁)^γ]⁻¹ mit log M₁ = 11,59, N = 0,0351, β = 1,376, γ = 0,608 und 0,15 dex Streuung; M₂₀₀ = V₂₀₀³/(10 G H₀), beide Relationen umgerechnet auf H₀ = 73 km/s/Mpc. Wie weit χ² gegenüber dem freien NFW-Halo steigt, zeigt, wie weit eine Galaxie von den Halos der Simulationen entfernt liegt; bei vielen Zwerggalaxien ist das weit.</source>
        <translation>The model “NFW with ΛCDM priors” holds the halo to what cosmological simulations expect, as Li et al. 2020 do: its concentration follows the concentration–mass relation of Dutton &amp; Macciò 2014, log C₂₀₀ = 0.905 − 0.101 log(M₂₀₀ / 10¹² h⁻¹ M☉) with 0.11 dex scatter, and its stellar mass Υ·L the stellar-to-halo-mass relation of Moster et al. 2013, M*/M₂₀₀ = 2N [(M₂₀₀/M₁)^−β + (M₂₀₀/M₁)^γ]⁻¹ with log M₁ = 11.59, N = 0.0351, β = 1.376, γ = 0.608 and 0.15 dex scatter; M₂₀₀ = V₂₀₀³/(10 G H₀), both relations converted to H₀ = 73 km/s/Mpc. How far χ² rises above that of the free NFW halo shows how far a galaxy lies from the halos of the simulations; for many dwarf galaxies it is far.</translation>
    </message>
</context>
<context>
    <name>TullyFisherPage</name>
    <message>
        <source>%1: keine flache Geschwindigkeit</source>
        <translation>%1: no flat speed</translation>
    </message>
    <message>
        <source>gewählte Galaxie</source>
        <translation>chosen galaxy</translation>
    </message>
    <message>
        <source>Baryonische Tully-Fisher-Relation: %1 SPARC-Galaxien mit flacher Rotationskurve</source>
        <translation>Baryonic Tully–Fisher relation: %1 SPARC galaxies with a flat rotation curve</translation>
    </message>
    <message>
        <source>V_flat: Geschwindigkeit im flachen Teil [km/s]</source>
        <translation>V_flat: speed in the flat part [km/s]</translation>
    </message>
    <message>
        <source>M_bar = 0,5 · L[3,6] + 1,33 · M_HI [M☉]</source>
        <translation>M_bar = 0.5 · L[3.6] + 1.33 · M_HI [M☉]</translation>
    </message>
    <message>
        <source>Galaxien (V_flat ± 1σ)</source>
        <translation>Galaxies (V_flat ± 1σ)</translation>
    </message>
    <message>
        <source>Gerade: M_bar ∝ V_flat^%1</source>
        <translation>Line: M_bar ∝ V_flat^%1</translation>
    </message>
    <message>
        <source>Ergebnis der Anpassung</source>
        <translation>Result of the fit</translation>
    </message>
    <message>
        <source>L[3,6] der Tabelle ist das Licht der ganzen Galaxie: Es zählt überall mit Υ = 0,5, der höhere Wert des Bulges (0,7) bleibt unberücksichtigt. Der Faktor 1,33 rechnet das Helium zum Wasserstoff.</source>
        <translation>The table’s L[3.6] is the light of the whole galaxy: it counts with Υ = 0.5 everywhere, the bulge’s higher value (0.7) is neglected. The factor 1.33 adds the helium to the hydrogen.</translation>
    </message>
    <message>
        <source>Hinweise zu den Daten</source>
        <translation>Notes on the data</translation>
    </message>
    <message>
        <source>Exportieren …</source>
        <translation>Export …</translation>
    </message>
    <message>
        <source>Diagramm als PNG oder PDF, Daten als CSV exportieren</source>
        <translation>Export the diagram as PNG or PDF, the data as CSV</translation>
    </message>
    <message>
        <source>Diagramm der baryonischen Tully-Fisher-Relation</source>
        <translation>Diagram of the baryonic Tully–Fisher relation</translation>
    </message>
    <message>
        <source>Steigung %1 ± %2, Streuung %3 dex um die Gerade (%4 Galaxien). Methode: gewöhnliche kleinste Quadrate von log M_bar auf log V_flat, jede Galaxie gleich gewichtet. Zum Vergleich Lelli, McGaugh &amp; Schombert 2016 (ApJL 816, L14): 118 Galaxien mit den besten Daten, Anpassung mit den Fehlern beider Größen: Steigung nahe 4 und eine Streuung von nur etwa 0,1 dex. Die gewöhnliche Anpassung aller Galaxien, auch solcher mit unsicheren Daten, macht die Gerade flacher: Fehler in V_flat ziehen die Steigung nach unten.</source>
        <translation>Slope %1 ± %2, scatter %3 dex about the line (%4 galaxies). Method: ordinary least squares of log M_bar on log V_flat, every galaxy weighted the same. For comparison, Lelli, McGaugh &amp; Schombert 2016 (ApJL 816, L14): 118 galaxies with the best data, fitted with the errors of both quantities: a slope near 4 and a scatter of only about 0.1 dex. The ordinary fit of all galaxies, including those with uncertain data, makes the line flatter: errors in V_flat pull the slope down.</translation>
    </message>
    <message>
        <source>M_bar über V_flat, beide Achsen logarithmisch: %1 Galaxien und die Gerade mit der Steigung %2.</source>
        <translation>M_bar against V_flat, both axes logarithmic: %1 galaxies and the line with slope %2.</translation>
    </message>
    <message>
        <source>Eingekreist: %1.</source>
        <translation>Ringed: %1.</translation>
    </message>
</context>
</TS>
