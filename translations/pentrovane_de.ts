<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Constants</name>
    <message>
        <source>Avogadro const. [1/kmol]</source>
        <translation>Avogadro-Konstante [1/kmol]</translation>
    </message>
    <message>
        <source>Boltzmann constant [J/K]</source>
        <translation>Boltzmann-Konstante [J/K]</translation>
    </message>
    <message>
        <source>Electron charge [C]</source>
        <translation>Elementarladung [C]</translation>
    </message>
    <message>
        <source>Electron mass [kg]</source>
        <translation>Elektronenmasse [kg]</translation>
    </message>
    <message>
        <source>Gravity constant [N·m²/kg²]</source>
        <translation>Gravitationskonstante [N·m²/kg²]</translation>
    </message>
    <message>
        <source>Planck constant h [J·s]</source>
        <translation>Plancksches Wirkungsquantum h [J·s]</translation>
    </message>
    <message>
        <source>Proton mass [kg]</source>
        <translation>Protonenmasse [kg]</translation>
    </message>
    <message>
        <source>Rydberg constant [1/m]</source>
        <translation>Rydberg-Konstante [1/m]</translation>
    </message>
    <message>
        <source>Speed of light [m/s]</source>
        <translation>Lichtgeschwindigkeit [m/s]</translation>
    </message>
</context>
<context>
    <name>DialogBuilder</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>ErrorCatalogue</name>
    <message>
        <source>Arithmetic error in &quot;@&quot;</source>
        <translation>Rechenfehler in „@“</translation>
    </message>
    <message>
        <source>Result out of range</source>
        <translation>Ergebnis außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Undefined variable &quot;@&quot;</source>
        <translation>Variable „@“ nicht definiert</translation>
    </message>
    <message>
        <source>Illegal sequence</source>
        <translation>Unzulässige Folge</translation>
    </message>
    <message>
        <source>Missing parenthesis</source>
        <translation>Klammer fehlt</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>Ausdruck zu lang</translation>
    </message>
    <message>
        <source>Not a variable</source>
        <translation>Keine Variable</translation>
    </message>
    <message>
        <source>Wrong number format</source>
        <translation>Falsches Zahlenformat</translation>
    </message>
    <message>
        <source>Illegal symbol</source>
        <translation>Unzulässiges Zeichen</translation>
    </message>
    <message>
        <source>Incomplete expression</source>
        <translation>Unvollständiger Ausdruck</translation>
    </message>
    <message>
        <source>Empty expression line</source>
        <translation>Leere Ausdruckszeile</translation>
    </message>
    <message>
        <source>Too few function arguments</source>
        <translation>Zu wenige Funktionsargumente</translation>
    </message>
    <message>
        <source>Unexpected &quot;,&quot;</source>
        <translation>Unerwartetes „,“</translation>
    </message>
    <message>
        <source>Value too large to convert</source>
        <translation>Wert zu groß für die Umwandlung</translation>
    </message>
    <message>
        <source>Illegal argument in &quot;@&quot;</source>
        <translation>Unzulässiges Argument in „@“</translation>
    </message>
    <message>
        <source>Expression line too long</source>
        <translation>Ausdruckszeile zu lang</translation>
    </message>
    <message>
        <source>Illegal value in &quot;@&quot;</source>
        <translation>Unzulässiger Wert in „@“</translation>
    </message>
    <message>
        <source>Unexpected parenthesis</source>
        <translation>Unerwartete Klammer</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Wert außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Illegal angular constant syntax</source>
        <translation>Unzulässige Schreibweise eines Winkels</translation>
    </message>
    <message>
        <source>Singular matrix</source>
        <translation>Singuläre Matrix</translation>
    </message>
    <message>
        <source>Illegal accuracy value</source>
        <translation>Unzulässige Genauigkeit</translation>
    </message>
    <message>
        <source>F(x1)*F(x2) &gt; 0</source>
        <translation>F(x1)*F(x2) &gt; 0</translation>
    </message>
    <message>
        <source>Function does not compute</source>
        <translation>Funktion nicht auswertbar</translation>
    </message>
    <message>
        <source>Illegal user function name</source>
        <translation>Unzulässiger Name einer Benutzerfunktion</translation>
    </message>
    <message>
        <source>Illegal format</source>
        <translation>Unzulässiges Format</translation>
    </message>
    <message>
        <source>This name is already used</source>
        <translation>Dieser Name ist schon vergeben</translation>
    </message>
    <message>
        <source>Undefined user function &quot;@&quot;</source>
        <translation>Benutzerfunktion „@“ nicht definiert</translation>
    </message>
    <message>
        <source>Illegal user function nesting</source>
        <translation>Unzulässige Verschachtelung von Benutzerfunktionen</translation>
    </message>
    <message>
        <source>Cannot kill: function used in &quot;@&quot;</source>
        <translation>Löschen unmöglich: Funktion wird in „@“ verwendet</translation>
    </message>
    <message>
        <source>Illegal plot limits</source>
        <translation>Unzulässige Grenzen des Graphen</translation>
    </message>
    <message>
        <source>Illegal value on input</source>
        <translation>Unzulässiger Eingabewert</translation>
    </message>
    <message>
        <source>No plot in buffer</source>
        <translation>Kein Graph im Puffer</translation>
    </message>
    <message>
        <source>Not enough data in buffer</source>
        <translation>Zu wenige Daten im Puffer</translation>
    </message>
    <message>
        <source>Wrong statistical mode</source>
        <translation>Falscher Statistikmodus</translation>
    </message>
    <message>
        <source>Bad points in buffer</source>
        <translation>Ungültige Punkte im Puffer</translation>
    </message>
    <message>
        <source>Some points not computed</source>
        <translation>Einige Punkte nicht berechnet</translation>
    </message>
    <message>
        <source>No data in histogram</source>
        <translation>Keine Daten im Histogramm</translation>
    </message>
    <message>
        <source>Wrong bin parameters</source>
        <translation>Falsche Klasseneinteilung</translation>
    </message>
    <message>
        <source>Missing value on input</source>
        <translation>Eingabewert fehlt</translation>
    </message>
    <message>
        <source>Non-positive limits in log scale</source>
        <translation>Nichtpositive Grenzen bei logarithmischer Skala</translation>
    </message>
    <message>
        <source>Illegal parameters</source>
        <translation>Unzulässige Parameter</translation>
    </message>
    <message>
        <source>Illegal coefficients</source>
        <translation>Unzulässige Koeffizienten</translation>
    </message>
    <message>
        <source>Problems in quartic roots</source>
        <translation>Probleme bei den Nullstellen 4. Grades</translation>
    </message>
    <message>
        <source>Plot limits too narrow</source>
        <translation>Grenzen des Graphen zu eng</translation>
    </message>
    <message>
        <source>Not enough arguments on stack</source>
        <translation>Zu wenige Argumente auf dem Stapel</translation>
    </message>
    <message>
        <source>Error writing .PNV file</source>
        <translation>Fehler beim Schreiben der .PNV-Datei</translation>
    </message>
    <message>
        <source>Error reading .BMP file</source>
        <translation>Fehler beim Lesen der .BMP-Datei</translation>
    </message>
    <message>
        <source>Call QVR: this should not happen</source>
        <translation>Interner Fehler: bitte melden</translation>
    </message>
    <message>
        <source>Operation not implemented</source>
        <translation>Operation nicht verfügbar</translation>
    </message>
    <message>
        <source>Unexpected end of file</source>
        <translation>Unerwartetes Dateiende</translation>
    </message>
    <message>
        <source>Wrong data format</source>
        <translation>Falsches Datenformat</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>Data buffer too small</source>
        <translation>Datenpuffer zu klein</translation>
    </message>
    <message>
        <source>Data buffer full</source>
        <translation>Datenpuffer voll</translation>
    </message>
    <message>
        <source>Write error, file not saved</source>
        <translation>Schreibfehler, Datei nicht gespeichert</translation>
    </message>
    <message>
        <source>Incompatible .PNV file</source>
        <translation>Inkompatible .PNV-Datei</translation>
    </message>
    <message>
        <source>Corrupted program file</source>
        <translation>Beschädigte Programmdatei</translation>
    </message>
    <message>
        <source>Undefined polynomial coefficients</source>
        <translation>Koeffizienten des Polynoms nicht definiert</translation>
    </message>
    <message>
        <source>Matrix/vector size mismatch</source>
        <translation>Größen von Matrix/Vektor passen nicht</translation>
    </message>
    <message>
        <source>Size not 3 in cross-product</source>
        <translation>Kreuzprodukt nur für Dimension 3</translation>
    </message>
    <message>
        <source>Illegal index value</source>
        <translation>Unzulässiger Index</translation>
    </message>
    <message>
        <source>Matrix/vector type mismatch</source>
        <translation>Typen von Matrix/Vektor passen nicht</translation>
    </message>
</context>
<context>
    <name>FileChoice</name>
    <message>
        <source>This file already exists.</source>
        <translation>Diese Datei gibt es schon.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite it?</source>
        <translation>Soll sie überschrieben werden?</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>decimal point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>decimal exponent</source>
        <translation>Zehnerexponent</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Euler&apos;s number</source>
        <translation>Eulersche Zahl</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>to the power of</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>factorial</source>
        <translation>Fakultät</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>cubed</source>
        <translation>hoch drei</translation>
    </message>
    <message>
        <source>opening parenthesis</source>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>closing parenthesis</source>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>decimal logarithm</source>
        <translation>dekadischer Logarithmus</translation>
    </message>
    <message>
        <source>binary logarithm</source>
        <translation>binärer Logarithmus</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>exponential</source>
        <translation>Exponentialfunktion</translation>
    </message>
    <message>
        <source>two to the power of</source>
        <translation>zwei hoch</translation>
    </message>
    <message>
        <source>ten to the power of</source>
        <translation>zehn hoch</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>cube root</source>
        <translation>Kubikwurzel</translation>
    </message>
    <message>
        <source>square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>cube</source>
        <translation>dritte Potenz</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>cotangent</source>
        <translation>Kotangens</translation>
    </message>
    <message>
        <source>inverse function</source>
        <translation>Umkehrfunktion</translation>
    </message>
    <message>
        <source>hyperbolic function</source>
        <translation>Hyperbelfunktion</translation>
    </message>
    <message>
        <source>integer part</source>
        <translation>ganzzahliger Anteil</translation>
    </message>
    <message>
        <source>fractional part</source>
        <translation>gebrochener Anteil</translation>
    </message>
    <message>
        <source>absolute value</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>sign</source>
        <translation>Vorzeichen</translation>
    </message>
    <message>
        <source>round</source>
        <translation>runden</translation>
    </message>
    <message>
        <source>modulo</source>
        <translation>modulo</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>Kehrwert</translation>
    </message>
    <message>
        <source>polar angle</source>
        <translation>Polarwinkel</translation>
    </message>
    <message>
        <source>polar radius</source>
        <translation>Polarradius</translation>
    </message>
    <message>
        <source>uniform random value</source>
        <translation>gleichverteilte Zufallszahl</translation>
    </message>
    <message>
        <source>Gaussian random value</source>
        <translation>normalverteilte Zufallszahl</translation>
    </message>
    <message>
        <source>Poisson random value</source>
        <translation>Poisson-verteilte Zufallszahl</translation>
    </message>
    <message>
        <source>gamma function</source>
        <translation>Gammafunktion</translation>
    </message>
    <message>
        <source>logarithm of the gamma function</source>
        <translation>Logarithmus der Gammafunktion</translation>
    </message>
    <message>
        <source>beta function</source>
        <translation>Betafunktion</translation>
    </message>
    <message>
        <source>combinations</source>
        <translation>Binomialkoeffizient</translation>
    </message>
    <message>
        <source>inverse distribution</source>
        <translation>Quantilfunktion</translation>
    </message>
    <message>
        <source>density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>left integral</source>
        <translation>linksseitiges Integral</translation>
    </message>
    <message>
        <source>right integral</source>
        <translation>rechtsseitiges Integral</translation>
    </message>
    <message>
        <source>central integral</source>
        <translation>zentrales Integral</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>if negative</source>
        <translation>falls negativ</translation>
    </message>
    <message>
        <source>if zero</source>
        <translation>falls null</translation>
    </message>
    <message>
        <source>if positive</source>
        <translation>falls positiv</translation>
    </message>
    <message>
        <source>greater absolute value</source>
        <translation>betragsgrößeres Argument</translation>
    </message>
    <message>
        <source>arithmetic mean</source>
        <translation>arithmetisches Mittel</translation>
    </message>
    <message>
        <source>feet and inches to feet</source>
        <translation>Fuß und Zoll in Fuß</translation>
    </message>
    <message>
        <source>pounds and ounces to pounds</source>
        <translation>Pfund und Unzen in Pfund</translation>
    </message>
    <message>
        <source>hours, minutes and seconds to hours</source>
        <translation>Stunden, Minuten und Sekunden in Stunden</translation>
    </message>
    <message>
        <source>geometric mean</source>
        <translation>geometrisches Mittel</translation>
    </message>
    <message>
        <source>harmonic mean</source>
        <translation>harmonisches Mittel</translation>
    </message>
    <message>
        <source>x value from the data buffer</source>
        <translation>x-Wert aus dem Datenpuffer</translation>
    </message>
    <message>
        <source>y value from the data buffer</source>
        <translation>y-Wert aus dem Datenpuffer</translation>
    </message>
    <message>
        <source>polynomial</source>
        <translation>Polynom</translation>
    </message>
    <message>
        <source>element of matrix a</source>
        <translation>Element der Matrix a</translation>
    </message>
    <message>
        <source>element of matrix b</source>
        <translation>Element der Matrix b</translation>
    </message>
    <message>
        <source>element of matrix c</source>
        <translation>Element der Matrix c</translation>
    </message>
    <message>
        <source>element of vector u</source>
        <translation>Komponente des Vektors u</translation>
    </message>
    <message>
        <source>element of vector v</source>
        <translation>Komponente des Vektors v</translation>
    </message>
    <message>
        <source>element of vector w</source>
        <translation>Komponente des Vektors w</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Ableitung</translation>
    </message>
    <message>
        <source>Data editor</source>
        <translation>Dateneditor</translation>
    </message>
    <message>
        <source>Sample parameters</source>
        <translation>Stichprobenkennwerte</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Regression</source>
        <translation>Regression</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Auswerten</translation>
    </message>
    <message>
        <source>Multiple graphs</source>
        <translation>Mehrere Graphen</translation>
    </message>
    <message>
        <source>Decimal Logarithm (Base 10)</source>
        <translation>Dekadischer Logarithmus (Basis 10)</translation>
    </message>
    <message>
        <source>Binary Logarithm (Base 2)</source>
        <translation>Binärer Logarithmus (Basis 2)</translation>
    </message>
    <message>
        <source>Natural Logarithm (Base e)</source>
        <translation>Natürlicher Logarithmus (Basis e)</translation>
    </message>
    <message>
        <source>Exponential (e to Power)</source>
        <translation>Exponentialfunktion (e hoch x)</translation>
    </message>
    <message>
        <source>Two to Power</source>
        <translation>Zwei hoch x</translation>
    </message>
    <message>
        <source>Ten to Power</source>
        <translation>Zehn hoch x</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Cubic Root</source>
        <translation>Kubikwurzel</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Dritte Potenz</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Kotangens</translation>
    </message>
    <message>
        <source>Inverse trig/hyperbolic</source>
        <translation>Umkehrfunktion (Arkus/Area)</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Hyperbelfunktion</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Ganzzahliger Anteil</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Gebrochener Anteil</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Sign (0, -1 or +1)</source>
        <translation>Vorzeichen (0, -1 oder +1)</translation>
    </message>
    <message>
        <source>Round a to b</source>
        <translation>a auf b runden</translation>
    </message>
    <message>
        <source>Modulo (Remainder)</source>
        <translation>Modulo (Rest)</translation>
    </message>
    <message>
        <source>Reciprocal, or 1/x</source>
        <translation>Kehrwert 1/x</translation>
    </message>
    <message>
        <source>Polar Angle of (x,y)</source>
        <translation>Polarwinkel von (x,y)</translation>
    </message>
    <message>
        <source>Polar Radius of (x,y)</source>
        <translation>Polarradius von (x,y)</translation>
    </message>
    <message>
        <source>Uniform Random Value</source>
        <translation>Gleichverteilte Zufallszahl</translation>
    </message>
    <message>
        <source>Gaussian Random Value</source>
        <translation>Normalverteilte Zufallszahl</translation>
    </message>
    <message>
        <source>Poisson Random Value</source>
        <translation>Poisson-verteilte Zufallszahl</translation>
    </message>
    <message>
        <source>Euler&apos;s Gamma Function</source>
        <translation>Eulersche Gammafunktion</translation>
    </message>
    <message>
        <source>Ln Gamma Function</source>
        <translation>Logarithmus der Gammafunktion</translation>
    </message>
    <message>
        <source>Euler&apos;s Beta Function</source>
        <translation>Eulersche Betafunktion</translation>
    </message>
    <message>
        <source>Combinations</source>
        <translation>Binomialkoeffizient</translation>
    </message>
    <message>
        <source>Minimum of a and b</source>
        <translation>Minimum von a und b</translation>
    </message>
    <message>
        <source>Maximum of a and b</source>
        <translation>Maximum von a und b</translation>
    </message>
    <message>
        <source>If Negative</source>
        <translation>Falls negativ</translation>
    </message>
    <message>
        <source>If Zero</source>
        <translation>Falls null</translation>
    </message>
    <message>
        <source>If Positive</source>
        <translation>Falls positiv</translation>
    </message>
    <message>
        <source>Argument with greater abs value of a and b</source>
        <translation>Betragsgrößeres von a und b</translation>
    </message>
    <message>
        <source>Arithmetic Average of a and b</source>
        <translation>Arithmetisches Mittel von a und b</translation>
    </message>
    <message>
        <source>Geometric Average of a and b</source>
        <translation>Geometrisches Mittel von a und b</translation>
    </message>
    <message>
        <source>Harmonic Average of a and b</source>
        <translation>Harmonisches Mittel von a und b</translation>
    </message>
    <message>
        <source>Feet &amp; Inches to Feet</source>
        <translation>Fuß und Zoll in Fuß</translation>
    </message>
    <message>
        <source>Pounds &amp; Ounces to Pounds</source>
        <translation>Pfund und Unzen in Pfund</translation>
    </message>
    <message>
        <source>Hours, Min &amp; Sec to Hours</source>
        <translation>Std., Min. und Sek. in Stunden</translation>
    </message>
    <message>
        <source>Fetch x from Buffer</source>
        <translation>x aus dem Puffer holen</translation>
    </message>
    <message>
        <source>Fetch y from Buffer</source>
        <translation>y aus dem Puffer holen</translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation>Polynom</translation>
    </message>
    <message>
        <source>Matrix Element</source>
        <translation>Matrixelement</translation>
    </message>
    <message>
        <source>Vector Element</source>
        <translation>Vektorkomponente</translation>
    </message>
    <message>
        <source>Gaussian (Normal) Distribution</source>
        <translation>Normalverteilung (Gauß)</translation>
    </message>
    <message>
        <source>Chi Square Distribution</source>
        <translation>Chi-Quadrat-Verteilung</translation>
    </message>
    <message>
        <source>Student (t) Distribution</source>
        <translation>Student-t-Verteilung</translation>
    </message>
    <message>
        <source>Snedecor (F) Distribution</source>
        <translation>F-Verteilung (Fisher-Snedecor)</translation>
    </message>
    <message>
        <source>Binomial Distribution</source>
        <translation>Binomialverteilung</translation>
    </message>
    <message>
        <source>Poisson Distribution</source>
        <translation>Poisson-Verteilung</translation>
    </message>
    <message>
        <source>Gamma Distribution</source>
        <translation>Gammaverteilung</translation>
    </message>
    <message>
        <source>Beta Distribution</source>
        <translation>Betaverteilung</translation>
    </message>
    <message>
        <source>Inverse Integral Distribution</source>
        <translation>Quantilfunktion</translation>
    </message>
    <message>
        <source>Distribution Density</source>
        <translation>Dichtefunktion</translation>
    </message>
    <message>
        <source>Left Distribution Integral</source>
        <translation>Verteilungsfunktion (links)</translation>
    </message>
    <message>
        <source>Digit</source>
        <translation>Ziffer</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>Decimal Exponent</source>
        <translation>Zehnerexponent</translation>
    </message>
    <message>
        <source>Pi Constant</source>
        <translation>Kreiszahl Pi</translation>
    </message>
    <message>
        <source>Euler&apos;s e constant</source>
        <translation>Eulersche Zahl e</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenz</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Fakultät</translation>
    </message>
    <message>
        <source>Parenthesis</source>
        <translation>Klammer</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Degrees of Angle</source>
        <translation>Grad eines Winkels</translation>
    </message>
    <message>
        <source>Minutes of Angle</source>
        <translation>Winkelminuten</translation>
    </message>
    <message>
        <source>Seconds of Angle</source>
        <translation>Winkelsekunden</translation>
    </message>
</context>
<context>
    <name>TInBox</name>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TNumericButtons</name>
    <message>
        <source>Accuracy:</source>
        <translation>Toleranz:</translation>
    </message>
    <message>
        <source> Integral of Expression</source>
        <translation> Integral des Ausdrucks</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Schrittweite:</translation>
    </message>
    <message>
        <source> Sum of Expression</source>
        <translation> Summe des Ausdrucks</translation>
    </message>
    <message>
        <source> Zero of Expression</source>
        <translation> Nullstelle des Ausdrucks</translation>
    </message>
</context>
<context>
    <name>TProgramWindows</name>
    <message>
        <source>Edit Data Points</source>
        <translation>Datenpunkte bearbeiten</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>sq.meters</source>
        <translation>Quadratmeter</translation>
    </message>
    <message>
        <source>ares</source>
        <translation>Ar</translation>
    </message>
    <message>
        <source>acres</source>
        <translation>Acres</translation>
    </message>
    <message>
        <source>hectares</source>
        <translation>Hektar</translation>
    </message>
    <message>
        <source>sq.centimeters</source>
        <translation>Quadratzentimeter</translation>
    </message>
    <message>
        <source>sq.feet</source>
        <translation>Quadratfuß</translation>
    </message>
    <message>
        <source>sq.inches</source>
        <translation>Quadratzoll</translation>
    </message>
    <message>
        <source>sq.kilometers</source>
        <translation>Quadratkilometer</translation>
    </message>
    <message>
        <source>sq.miles</source>
        <translation>Quadratmeilen</translation>
    </message>
    <message>
        <source>sq.millimeters</source>
        <translation>Quadratmillimeter</translation>
    </message>
    <message>
        <source>sq.yards</source>
        <translation>Quadratyards</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>joules</source>
        <translation>Joule</translation>
    </message>
    <message>
        <source>Btu (int)</source>
        <translation>Btu (int)</translation>
    </message>
    <message>
        <source>calories (int)</source>
        <translation>Kalorien (int)</translation>
    </message>
    <message>
        <source>ergs</source>
        <translation>Erg</translation>
    </message>
    <message>
        <source>electron-volts</source>
        <translation>Elektronvolt</translation>
    </message>
    <message>
        <source>kilowatt-hours</source>
        <translation>Kilowattstunden</translation>
    </message>
    <message>
        <source>meters*kG.force</source>
        <translation>Meter*kG.force</translation>
    </message>
    <message>
        <source>therms (EEC)</source>
        <translation>Therm (EWG)</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>newtons</source>
        <translation>Newton</translation>
    </message>
    <message>
        <source>dynes</source>
        <translation>Dyn</translation>
    </message>
    <message>
        <source>kG force</source>
        <translation>Kilopond</translation>
    </message>
    <message>
        <source>pounds force</source>
        <translation>Pfund-Kraft</translation>
    </message>
    <message>
        <source>poundals</source>
        <translation>Poundal</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Angstroms</source>
        <translation>Ångström</translation>
    </message>
    <message>
        <source>astron.units</source>
        <translation>Astron. Einheiten</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>fathoms</source>
        <translation>Faden</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>light years</source>
        <translation>Lichtjahre</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>miles (naut)</source>
        <translation>Seemeilen</translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>parsecs</source>
        <translation>Parsec</translation>
    </message>
    <message>
        <source>yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>carats</source>
        <translation>Karat</translation>
    </message>
    <message>
        <source>grains</source>
        <translation>Grains</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>pounds (troy)</source>
        <translation>Pfund (Troy)</translation>
    </message>
    <message>
        <source>ounces</source>
        <translation>Unzen</translation>
    </message>
    <message>
        <source>ounces (troy)</source>
        <translation>Unzen (Troy)</translation>
    </message>
    <message>
        <source>tons (metr.)</source>
        <translation>Tonnen (metr.)</translation>
    </message>
    <message>
        <source>tons (long)</source>
        <translation>Tonnen (brit.)</translation>
    </message>
    <message>
        <source>tons (short)</source>
        <translation>Tonnen (US)</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>watts</source>
        <translation>Watt</translation>
    </message>
    <message>
        <source>ft*lb.force/hr</source>
        <translation>ft*lb.force/hr</translation>
    </message>
    <message>
        <source>ft*lb.force/sec</source>
        <translation>ft*lb.force/sec</translation>
    </message>
    <message>
        <source>horsepower(FPS)</source>
        <translation>Horsepower (hp)</translation>
    </message>
    <message>
        <source>horsepower(MKS)</source>
        <translation>Pferdestärken (PS)</translation>
    </message>
    <message>
        <source>m*kG.force/hr</source>
        <translation>m*kG.force/hr</translation>
    </message>
    <message>
        <source>m*kG.force/sec</source>
        <translation>m*kG.force/sec</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>pascals</source>
        <translation>Pascal</translation>
    </message>
    <message>
        <source>atmosph.(phys)</source>
        <translation>Atm. (physik.)</translation>
    </message>
    <message>
        <source>atmosph.(tech)</source>
        <translation>Atm. (techn.)</translation>
    </message>
    <message>
        <source>bars</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>inches mercury</source>
        <translation>Zoll Quecksilber</translation>
    </message>
    <message>
        <source>inches water</source>
        <translation>Zoll Wassersäule</translation>
    </message>
    <message>
        <source>mm mercury</source>
        <translation>mm Quecksilber</translation>
    </message>
    <message>
        <source>pounds/sq.inch</source>
        <translation>Pfund/Quadratzoll</translation>
    </message>
    <message>
        <source>torrs (0\C)</source>
        <translation>Torr (0\C)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>meters/second</source>
        <translation>Meter/Sekunde</translation>
    </message>
    <message>
        <source>feet/second</source>
        <translation>Fuß/Sekunde</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>kilometers/hr</source>
        <translation>Kilometer/Stunde</translation>
    </message>
    <message>
        <source>miles/hour</source>
        <translation>Meilen/Stunde</translation>
    </message>
    <message>
        <source>light speeds</source>
        <translation>Lichtgeschwindigkeit</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>\Celsius</source>
        <translation>\Celsius</translation>
    </message>
    <message>
        <source>kelvins</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>\Fahrenheit</source>
        <translation>\Fahrenheit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>days (sidereal)</source>
        <translation>Sterntage</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>years(Julian)</source>
        <translation>Julianische Jahre</translation>
    </message>
    <message>
        <source>years(sidereal)</source>
        <translation>Siderische Jahre</translation>
    </message>
    <message>
        <source>years(tropical)</source>
        <translation>Tropische Jahre</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>cu.meters</source>
        <translation>Kubikmeter</translation>
    </message>
    <message>
        <source>barrels (oil)</source>
        <translation>Barrel (Öl)</translation>
    </message>
    <message>
        <source>bushels</source>
        <translation>Bushel</translation>
    </message>
    <message>
        <source>cu.inches</source>
        <translation>Kubikzoll</translation>
    </message>
    <message>
        <source>cu.feet</source>
        <translation>Kubikfuß</translation>
    </message>
    <message>
        <source>gallons (US)</source>
        <translation>Gallonen (US)</translation>
    </message>
    <message>
        <source>gallons (UK)</source>
        <translation>Gallonen (UK)</translation>
    </message>
    <message>
        <source>liters</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>ounces (UK fl)</source>
        <translation>Flüssigunzen (UK)</translation>
    </message>
    <message>
        <source>ounces (US fl)</source>
        <translation>Flüssigunzen (US)</translation>
    </message>
    <message>
        <source>pints (US dry)</source>
        <translation>Pints (US tr.)</translation>
    </message>
    <message>
        <source>pints (US liq)</source>
        <translation>Pints (US fl.)</translation>
    </message>
    <message>
        <source>quarts (US dry)</source>
        <translation>Quarts (US tr.)</translation>
    </message>
    <message>
        <source>quarts (US liq)</source>
        <translation>Quarts (US fl.)</translation>
    </message>
</context>
<context>
    <name>pentro::FilteredLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>pentro::HelpWindow</name>
    <message>
        <source>Pentrovane Help</source>
        <translation>Pentrovane-Hilfe</translation>
    </message>
    <message>
        <source>&lt;p&gt;No help page for &quot;%1&quot;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Keine Hilfeseite für „%1“.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>pentro::TAboutBox</name>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Über </translation>
    </message>
    <message>
        <source>80-bit precision</source>
        <translation>80-Bit-Genauigkeit</translation>
    </message>
</context>
<context>
    <name>pentro::TAlertBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>pentro::TBusyBee</name>
    <message>
        <source>Working...</source>
        <translation>Rechne...</translation>
    </message>
    <message>
        <source>Work in progress.</source>
        <translation>Die Rechnung läuft noch.</translation>
    </message>
    <message>
        <source>Do you wish to interrupt?</source>
        <translation>Soll sie abgebrochen werden?</translation>
    </message>
</context>
<context>
    <name>pentro::TCalPanel</name>
    <message>
        <source>Click and Drag Here</source>
        <translation>Hier klicken und ziehen</translation>
    </message>
    <message>
        <source>Click Here to Minimize</source>
        <translation>Hier klicken zum Minimieren</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Minimises the panel (Space when focused)</source>
        <translation>Minimiert den Rechner (Leertaste, wenn fokussiert)</translation>
    </message>
    <message>
        <source>Enter Your Expression Here</source>
        <translation>Hier den Ausdruck eingeben</translation>
    </message>
    <message>
        <source>Expression line %1</source>
        <translation>Ausdruckszeile %1</translation>
    </message>
    <message>
        <source>Enter your expression here</source>
        <translation>Hier den Ausdruck eingeben</translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation>E&amp;inheit</translation>
    </message>
    <message>
        <source>Unit Conversion</source>
        <translation>Einheiten umrechnen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umrechnen</translation>
    </message>
    <message>
        <source>Unit conversion</source>
        <translation>Einheiten umrechnen</translation>
    </message>
    <message>
        <source>For&amp;mat</source>
        <translation>For&amp;mat</translation>
    </message>
    <message>
        <source>Result Reformatting</source>
        <translation>Ergebnis anders darstellen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Result reformatting</source>
        <translation>Ergebnis anders darstellen</translation>
    </message>
    <message>
        <source>Last Result</source>
        <translation>Letztes Ergebnis</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Compute &amp; Store</source>
        <translation>Berechnen und speichern</translation>
    </message>
    <message>
        <source>Compute and store</source>
        <translation>Berechnen und speichern</translation>
    </message>
    <message>
        <source>Computes the line into a variable</source>
        <translation>Berechnet die Zeile in eine Variable</translation>
    </message>
    <message>
        <source>Temporary Variable</source>
        <translation>Temporäre Variable</translation>
    </message>
    <message>
        <source>Temporary variable t</source>
        <translation>Temporäre Variable t</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rückschritt</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Lö</translation>
    </message>
    <message>
        <source>Clear Current Line</source>
        <translation>Aktuelle Zeile löschen</translation>
    </message>
    <message>
        <source>Clear line</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Ra&amp;d</source>
        <translation>R&amp;ad</translation>
    </message>
    <message>
        <source>Radian / Degree Mode</source>
        <translation>Bogenmaß / Gradmaß</translation>
    </message>
    <message>
        <source>Radian mode</source>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <source>Switches between radians and degrees</source>
        <translation>Wechselt zwischen Bogenmaß und Gradmaß</translation>
    </message>
    <message>
        <source>Line No. / Go to Line 1</source>
        <translation>Zeilennummer / zu Zeile 1</translation>
    </message>
    <message>
        <source>Line number %1</source>
        <translation>Zeilennummer %1</translation>
    </message>
    <message>
        <source>Goes to line 1</source>
        <translation>Geht zu Zeile 1</translation>
    </message>
    <message>
        <source>Previous Line</source>
        <translation>Vorige Zeile</translation>
    </message>
    <message>
        <source>Previous line</source>
        <translation>Vorige Zeile</translation>
    </message>
    <message>
        <source>Next Line</source>
        <translation>Nächste Zeile</translation>
    </message>
    <message>
        <source>Next line</source>
        <translation>Nächste Zeile</translation>
    </message>
    <message>
        <source>&amp;Const</source>
        <translation>&amp;Konst</translation>
    </message>
    <message>
        <source>Physical Constants</source>
        <translation>Physikalische Konstanten</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstanten</translation>
    </message>
    <message>
        <source>Physical constants</source>
        <translation>Physikalische Konstanten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Clear all</source>
        <translation>&amp;Alles löschen</translation>
    </message>
    <message>
        <source>&amp;Load status...</source>
        <translation>Zustand &amp;laden...</translation>
    </message>
    <message>
        <source>&amp;Save status...</source>
        <translation>Zustand &amp;speichern...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Linear algebra</source>
        <translation>&amp;Lineare Algebra</translation>
    </message>
    <message>
        <source>&amp;Polynomial roots</source>
        <translation>&amp;Nullstellen von Polynomen</translation>
    </message>
    <message>
        <source>&amp;Computer math</source>
        <translation>&amp;Informatik-Rechner</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Panel options...</source>
        <translation>Rechner-&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Graph options...</source>
        <translation>&amp;Graph-Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Reseed generators...</source>
        <translation>&amp;Zufallsgeneratoren neu starten...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Pentrovane...</source>
        <translation>Ü&amp;ber Pentrovane...</translation>
    </message>
    <message>
        <source>Def&amp;ault</source>
        <translation>Stan&amp;dard</translation>
    </message>
    <message>
        <source>&amp;Fixed Point</source>
        <translation>&amp;Festkomma</translation>
    </message>
    <message>
        <source>&amp;Exponential</source>
        <translation>&amp;Exponentiell</translation>
    </message>
    <message>
        <source>F&amp;raction</source>
        <translation>&amp;Bruch</translation>
    </message>
    <message>
        <source>Deg-Min-Se&amp;c</source>
        <translation>Grad-Min-Se&amp;k</translation>
    </message>
    <message>
        <source>&amp;Degrees</source>
        <translation>&amp;Grad</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minuten</translation>
    </message>
    <message>
        <source>&amp;Seconds</source>
        <translation>&amp;Sekunden</translation>
    </message>
    <message>
        <source>Feet &amp;&amp; &amp;Inches </source>
        <translation>Fuß &amp;&amp; &amp;Zoll </translation>
    </message>
    <message>
        <source>&amp;Lbs &amp;&amp; Ozs</source>
        <translation>&amp;Pfund &amp;&amp; Unzen</translation>
    </message>
    <message>
        <source>&amp;Hrs-Min-Sec</source>
        <translation>Stu&amp;nden-Min-Sek</translation>
    </message>
    <message>
        <source>&amp;Deg</source>
        <translation>D&amp;eg</translation>
    </message>
    <message>
        <source>Degree mode</source>
        <translation>Gradmaß</translation>
    </message>
    <message>
        <source>This will clear all variables, expressions</source>
        <translation>Damit werden alle Variablen, Ausdrücke</translation>
    </message>
    <message>
        <source>and user functions, as well as the graph canvas</source>
        <translation>und Benutzerfunktionen, der Graph</translation>
    </message>
    <message>
        <source>and the data buffer. Proceed?</source>
        <translation>und der Datenpuffer gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>You are about to exit Pentrovane.</source>
        <translation>Pentrovane wird beendet.</translation>
    </message>
    <message>
        <source>Would you like to save your work?</source>
        <translation>Soll die Arbeit gespeichert werden?</translation>
    </message>
    <message>
        <source>Your work could not be saved.</source>
        <translation>Die Arbeit konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Exit anyway?</source>
        <translation>Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Save Pentrovane Status</source>
        <translation>Pentrovane-Zustand speichern</translation>
    </message>
    <message>
        <source>Load Pentrovane Status</source>
        <translation>Pentrovane-Zustand laden</translation>
    </message>
    <message>
        <source>Pentrovane Status Files (*.pnv *.PNV)</source>
        <translation>Pentrovane-Zustandsdateien (*.pnv *.PNV)</translation>
    </message>
    <message>
        <source>Random seed:</source>
        <translation>Startwert des Zufalls:</translation>
    </message>
    <message>
        <source>The status file %1 is in use by another program.</source>
        <translation>Die Zustandsdatei %1 wird von einem anderen Programm verwendet.</translation>
    </message>
</context>
<context>
    <name>pentro::TConvPanel</name>
    <message>
        <source>Co&amp;nvert</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Nach</translation>
    </message>
    <message>
        <source> Convert Last Result</source>
        <translation> Letztes Ergebnis umrechnen</translation>
    </message>
</context>
<context>
    <name>pentro::TDataButtons</name>
    <message>
        <source>Compute Sample Parameters</source>
        <translation>Stichprobenkennwerte berechnen</translation>
    </message>
    <message>
        <source>Polynomial Regression</source>
        <translation>Polynomiale Regression</translation>
    </message>
    <message>
        <source>Draw Histogram</source>
        <translation>Histogramm zeichnen</translation>
    </message>
    <message>
        <source>Compute X or Y Data in Buffer as f(t)</source>
        <translation>X- oder Y-Daten im Puffer als f(t) berechnen</translation>
    </message>
    <message>
        <source>Compute X Data in Buffer as f(t)</source>
        <translation>X-Daten im Puffer als f(t) berechnen</translation>
    </message>
</context>
<context>
    <name>pentro::TDataEdit</name>
    <message>
        <source>Data Editor</source>
        <translation>Dateneditor</translation>
    </message>
    <message>
        <source>Selected Point No.</source>
        <translation>Nummer des gewählten Punkts</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Insert Data Point</source>
        <translation>Datenpunkt einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete Data Point</source>
        <translation>Datenpunkt löschen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo Last Delete</source>
        <translation>Letztes Löschen zurücknehmen</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Anzahl</translation>
    </message>
    <message>
        <source>Change No. of Points</source>
        <translation>Anzahl der Punkte ändern</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>Sort Data Points</source>
        <translation>Datenpunkte sortieren</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>&amp;Tauschen</translation>
    </message>
    <message>
        <source>Swap X and Y Columns</source>
        <translation>Spalten X und Y tauschen</translation>
    </message>
    <message>
        <source>&amp;Purge</source>
        <translation>&amp;Bereinigen</translation>
    </message>
    <message>
        <source>Purge Bad Data</source>
        <translation>Ungültige Daten entfernen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>L&amp;eeren</translation>
    </message>
    <message>
        <source>Clear Data Buffer</source>
        <translation>Datenpuffer leeren</translation>
    </message>
    <message>
        <source>M&amp;ode</source>
        <translation>M&amp;odus</translation>
    </message>
    <message>
        <source>Change Buffer Mode</source>
        <translation>Puffermodus wechseln</translation>
    </message>
    <message>
        <source>For&amp;mat</source>
        <translation>For&amp;mat</translation>
    </message>
    <message>
        <source>Set Display Format</source>
        <translation>Anzeigeformat wählen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Load or Save Data</source>
        <translation>Daten laden oder speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Bee&amp;nden</translation>
    </message>
    <message>
        <source>By &amp;X</source>
        <translation>Nach &amp;X</translation>
    </message>
    <message>
        <source>By &amp;Y</source>
        <translation>Nach &amp;Y</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Festkomma</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentiell</translation>
    </message>
    <message>
        <source>All X</source>
        <translation>Alle X</translation>
    </message>
    <message>
        <source>Bad X</source>
        <translation>Ungültige X</translation>
    </message>
    <message>
        <source>All Y</source>
        <translation>Alle Y</translation>
    </message>
    <message>
        <source>Bad Y</source>
        <translation>Ungültige Y</translation>
    </message>
    <message>
        <source>Can&apos;t leave: wrong input</source>
        <translation>Verlassen unmöglich: falsche Eingabe</translation>
    </message>
    <message>
        <source>Compute X or Y Data in Buffer as f(t)</source>
        <translation>X- oder Y-Daten im Puffer als f(t) berechnen</translation>
    </message>
    <message>
        <source>Compute X Data in Buffer as f(t)</source>
        <translation>X-Daten im Puffer als f(t) berechnen</translation>
    </message>
    <message>
        <source>All data in the buffer will be lost.</source>
        <translation>Alle Daten im Puffer gehen verloren.</translation>
    </message>
    <message>
        <source>Proceed?</source>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source>Do you wish to clear the data buffer</source>
        <translation>Soll der Datenpuffer beim Wechsel</translation>
    </message>
    <message>
        <source>when switching to the XY mode?</source>
        <translation>in den XY-Modus geleert werden?</translation>
    </message>
    <message>
        <source>when switching to the X mode?</source>
        <translation>in den X-Modus geleert werden?</translation>
    </message>
    <message>
        <source>No keeps the first %1 points and drops %2.</source>
        <translation>Nein behält die ersten %1 Punkte und verwirft %2.</translation>
    </message>
    <message>
        <source>Clear the buffer before loading new data?</source>
        <translation>Puffer vor dem Laden neuer Daten leeren?</translation>
    </message>
    <message>
        <source>Save data buffer to a text file</source>
        <translation>Datenpuffer in eine Textdatei speichern</translation>
    </message>
    <message>
        <source>Load data buffer from a text file</source>
        <translation>Datenpuffer aus einer Textdatei laden</translation>
    </message>
    <message>
        <source>XY Files (*.xy)</source>
        <translation>XY-Dateien (*.xy)</translation>
    </message>
    <message>
        <source>X Files (*.x)</source>
        <translation>X-Dateien (*.x)</translation>
    </message>
    <message>
        <source>#%1 of %2</source>
        <translation>#%1 von %2</translation>
    </message>
</context>
<context>
    <name>pentro::TDataGrid</name>
    <message>
        <source>Data buffer</source>
        <translation>Datenpuffer</translation>
    </message>
</context>
<context>
    <name>pentro::TDerivBox</name>
    <message>
        <source> Derivative of Expression</source>
        <translation> Ableitung des Ausdrucks</translation>
    </message>
    <message>
        <source>Argument:</source>
        <translation>Stelle:</translation>
    </message>
    <message>
        <source>Initial step:</source>
        <translation>Startschritt:</translation>
    </message>
    <message>
        <source>This value usually does NOT affect the accuracy of the result. Do not change it unless you know what you are doing!</source>
        <translation>Dieser Wert beeinflusst die Genauigkeit des Ergebnisses meist NICHT. Nur ändern, wer weiß, was er tut!</translation>
    </message>
</context>
<context>
    <name>pentro::TDragBar</name>
    <message>
        <source>Drag bar</source>
        <translation>Ziehleiste</translation>
    </message>
    <message>
        <source>Drag to move the window</source>
        <translation>Ziehen verschiebt das Fenster</translation>
    </message>
</context>
<context>
    <name>pentro::TErrBox</name>
    <message>
        <source>Error Message</source>
        <translation>Fehlermeldung</translation>
    </message>
</context>
<context>
    <name>pentro::TExpSel</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source> Multiple Expression Plot</source>
        <translation> Graphen mehrerer Ausdrücke</translation>
    </message>
</context>
<context>
    <name>pentro::TFunBook</name>
    <message>
        <source>User function %1</source>
        <translation>Benutzerfunktion %1</translation>
    </message>
    <message>
        <source>User function %1, %2</source>
        <translation>Benutzerfunktion %1, %2</translation>
    </message>
    <message>
        <source>D&amp;efine</source>
        <translation>&amp;Def.</translation>
    </message>
    <message>
        <source>Define User Function</source>
        <translation>Benutzerfunktion definieren</translation>
    </message>
    <message>
        <source>Sho&amp;w</source>
        <translation>&amp;Zeig</translation>
    </message>
    <message>
        <source>Show User Function</source>
        <translation>Benutzerfunktion anzeigen</translation>
    </message>
    <message>
        <source>N&amp;ame</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>Rename User Function</source>
        <translation>Benutzerfunktion umbenennen</translation>
    </message>
    <message>
        <source>&amp;Kill</source>
        <translation>&amp;Lösch</translation>
    </message>
    <message>
        <source>Kill User Function</source>
        <translation>Benutzerfunktion löschen</translation>
    </message>
    <message>
        <source>&amp;Stand</source>
        <translation>&amp;Stand</translation>
    </message>
    <message>
        <source>S&amp;tat</source>
        <translation>S&amp;tat</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>N&amp;utzer</translation>
    </message>
    <message>
        <source>Misce&amp;l</source>
        <translation>Al&amp;lerlei</translation>
    </message>
    <message>
        <source>Function Name:</source>
        <translation>Name der Funktion:</translation>
    </message>
</context>
<context>
    <name>pentro::TGraphPanel</name>
    <message>
        <source>&amp;Store X and Y</source>
        <translation>X und Y &amp;speichern</translation>
    </message>
    <message>
        <source>Store &amp;X = </source>
        <translation>&amp;X speichern = </translation>
    </message>
    <message>
        <source>Store &amp;Y = </source>
        <translation>&amp;Y speichern = </translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Undo Last Graph</source>
        <translation>Letzten Graphen zurücknehmen</translation>
    </message>
    <message>
        <source>No.of Bins:</source>
        <translation>Anzahl Klassen:</translation>
    </message>
    <message>
        <source> Histogram Limits</source>
        <translation> Grenzen des Histogramms</translation>
    </message>
    <message>
        <source>Add Graph of f(t)</source>
        <translation>Graph von f(t) hinzufügen</translation>
    </message>
    <message>
        <source>Draw Graph of f(t)</source>
        <translation>Graph von f(t) zeichnen</translation>
    </message>
    <message>
        <source>Add Multiple Function Graphs</source>
        <translation>Graphen mehrerer Funktionen hinzufügen</translation>
    </message>
    <message>
        <source>Draw Multiple Function Graphs</source>
        <translation>Graphen mehrerer Funktionen zeichnen</translation>
    </message>
    <message>
        <source>Hide Graph Canvas</source>
        <translation>Zeichenfläche ausblenden</translation>
    </message>
    <message>
        <source>Show Graph Canvas</source>
        <translation>Zeichenfläche zeigen</translation>
    </message>
    <message>
        <source>Do you also wish to draw the regression line?</source>
        <translation>Auch die Regressionskurve zeichnen?</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>Bilder (*.png *.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>This picture came back from a file as a bitmap,</source>
        <translation>Dieses Bild kam als Bitmap aus einer Datei zurück</translation>
    </message>
    <message>
        <source>which can be saved as PNG only.</source>
        <translation>und lässt sich nur als PNG speichern.</translation>
    </message>
    <message>
        <source>Save it as %1?</source>
        <translation>Als %1 speichern?</translation>
    </message>
    <message>
        <source>This file already exists.</source>
        <translation>Diese Datei gibt es schon.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite it?</source>
        <translation>Soll sie überschrieben werden?</translation>
    </message>
</context>
<context>
    <name>pentro::THexPan</name>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Stack</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Modulo (Remainder)</source>
        <translation>Modulo (Rest)</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Oder</translation>
    </message>
    <message>
        <source>Exclusive Or</source>
        <translation>Exklusives Oder</translation>
    </message>
    <message>
        <source>And</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Nicht</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>Shift Left</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Shift Right</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links rotieren</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts rotieren</translation>
    </message>
    <message>
        <source>Set Bit On</source>
        <translation>Bit setzen</translation>
    </message>
    <message>
        <source>Set Bit Off</source>
        <translation>Bit löschen</translation>
    </message>
    <message>
        <source>Computer Math</source>
        <translation>Informatik-Rechner</translation>
    </message>
    <message>
        <source>Top of the stack display</source>
        <translation>Oberstes Stapelelement</translation>
    </message>
    <message>
        <source>Show Stack</source>
        <translation>Stapel zeigen</translation>
    </message>
    <message>
        <source>Store to Memory</source>
        <translation>In den Speicher</translation>
    </message>
    <message>
        <source>Recall from Memory</source>
        <translation>Aus dem Speicher</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Clear Stack</source>
        <translation>Stapel leeren</translation>
    </message>
    <message>
        <source>&amp;Pop</source>
        <translation>&amp;Weg</translation>
    </message>
    <message>
        <source>Pop the Stack</source>
        <translation>Oberstes Element entfernen</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>&amp;Tausch</translation>
    </message>
    <message>
        <source>Swap Two Top Entries</source>
        <translation>Oberste zwei Elemente tauschen</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <translation>&amp;Ein</translation>
    </message>
    <message>
        <source>Push Entry on Stack</source>
        <translation>Eingabe auf den Stapel legen</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <source>Word Length</source>
        <translation>Wortlänge</translation>
    </message>
    <message>
        <source>Sign Mode</source>
        <translation>Vorzeichenmodus</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source> &amp;Bits</source>
        <translation> B&amp;it</translation>
    </message>
    <message>
        <source>Bin&amp;ary</source>
        <translation>Bin&amp;är</translation>
    </message>
    <message>
        <source>Oct&amp;al</source>
        <translation>Okt&amp;al</translation>
    </message>
    <message>
        <source>Decim&amp;al</source>
        <translation>Dezim&amp;al</translation>
    </message>
    <message>
        <source>Hex&amp;adecimal</source>
        <translation>Hex&amp;adezimal</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Binär</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Oktal</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Dezimal</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Hexadezimal</translation>
    </message>
    <message>
        <source>Unsig&amp;ned</source>
        <translation>ohne &amp;VZ</translation>
    </message>
    <message>
        <source>Sig&amp;ned</source>
        <translation>mit &amp;VZ</translation>
    </message>
</context>
<context>
    <name>pentro::TInBox3</name>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Toleranz:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Round</source>
        <translation>&amp;Runden</translation>
    </message>
</context>
<context>
    <name>pentro::TInBox4</name>
    <message>
        <source> Graph Range</source>
        <translation> Bereich des Graphen</translation>
    </message>
</context>
<context>
    <name>pentro::TLinInput</name>
    <message>
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Previous columns</source>
        <translation>Vorige Spalten</translation>
    </message>
    <message>
        <source>Next columns</source>
        <translation>Nächste Spalten</translation>
    </message>
    <message>
        <source>&amp;Zero</source>
        <translation>&amp;Null</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Festkomma</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentiell</translation>
    </message>
    <message>
        <source> Matrix </source>
        <translation> Matrix </translation>
    </message>
    <message>
        <source> Vector </source>
        <translation> Vektor </translation>
    </message>
    <message>
        <source>Rows or columns beyond the new size hold values.</source>
        <translation>Zeilen oder Spalten jenseits der neuen Größe haben Werte.</translation>
    </message>
    <message>
        <source>Drop them and proceed?</source>
        <translation>Verwerfen und fortfahren?</translation>
    </message>
    <message>
        <source>This will abandon the changes and restore</source>
        <translation>Damit werden die Änderungen verworfen und</translation>
    </message>
    <message>
        <source>the object to the original state. Proceed?</source>
        <translation>das Objekt wiederhergestellt. Fortfahren?</translation>
    </message>
</context>
<context>
    <name>pentro::TLinOps</name>
    <message>
        <source>Matrix a</source>
        <translation>Matrix a</translation>
    </message>
    <message>
        <source>Matrix b</source>
        <translation>Matrix b</translation>
    </message>
    <message>
        <source>Matrix c</source>
        <translation>Matrix c</translation>
    </message>
    <message>
        <source>Vector u</source>
        <translation>Vektor u</translation>
    </message>
    <message>
        <source>Vector v</source>
        <translation>Vektor v</translation>
    </message>
    <message>
        <source>Vector w</source>
        <translation>Vektor w</translation>
    </message>
    <message>
        <source>Linear Algebra</source>
        <translation>Lineare Algebra</translation>
    </message>
    <message>
        <source>Va&amp;riables</source>
        <translation>Va&amp;riablen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Dot product</source>
        <translation>Skalarprodukt</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Kreuzprodukt</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinante</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Transponierte</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>Compute &amp; Store</source>
        <translation>Berechnen und speichern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rückschritt</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Dat&amp;ei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Size: </source>
        <translation>&amp;Größe: </translation>
    </message>
    <message>
        <source>Save vectors and matrices to a text file</source>
        <translation>Vektoren und Matrizen in eine Textdatei speichern</translation>
    </message>
    <message>
        <source>Load vectors and matrices from a text file</source>
        <translation>Vektoren und Matrizen aus einer Textdatei laden</translation>
    </message>
    <message>
        <source>Linear Algebra Files (*.pli)</source>
        <translation>Dateien der linearen Algebra (*.pli)</translation>
    </message>
</context>
<context>
    <name>pentro::TOptPanel</name>
    <message>
        <source>Draw &amp;Grid</source>
        <translation>&amp;Gitter zeichnen</translation>
    </message>
    <message>
        <source>Draw &amp;Axes</source>
        <translation>A&amp;chsen zeichnen</translation>
    </message>
    <message>
        <source>Fine &amp;Detail</source>
        <translation>&amp;Feine Auflösung</translation>
    </message>
    <message>
        <source>White &amp;Background</source>
        <translation>&amp;Weißer Hintergrund</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>Graph-Einstellungen</translation>
    </message>
</context>
<context>
    <name>pentro::TRootPanel</name>
    <message>
        <source>Polynomial</source>
        <translation>Polynom</translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation>Koeffizienten</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Nullstellen</translation>
    </message>
    <message>
        <source>Polynomial Roots</source>
        <translation>Nullstellen von Polynomen</translation>
    </message>
    <message>
        <source>Polynomial Equation to Solve</source>
        <translation>Zu lösende Polynomgleichung</translation>
    </message>
    <message>
        <source>Polynomial Coefficients</source>
        <translation>Koeffizienten des Polynoms</translation>
    </message>
    <message>
        <source>Root Values</source>
        <translation>Nullstellen</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Lösen</translation>
    </message>
    <message>
        <source>Solve the Equation Shown</source>
        <translation>Die gezeigte Gleichung lösen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Lee&amp;ren</translation>
    </message>
    <message>
        <source>Clear Parameters and Roots</source>
        <translation>Koeffizienten und Nullstellen löschen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit the Root Panel</source>
        <translation>Nullstellenfenster schließen</translation>
    </message>
</context>
<context>
    <name>pentro::TSetPanel</name>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>&amp;Auto Scroll</source>
        <translation>Automatisch &amp;rollen</translation>
    </message>
    <message>
        <source>&amp;Menu &amp;&amp; Title Bar</source>
        <translation>&amp;Menü und Titel</translation>
    </message>
    <message>
        <source>Mini Stays on &amp;Top</source>
        <translation>Mini bleibt o&amp;ben</translation>
    </message>
    <message>
        <source>Thick &amp;Fonts</source>
        <translation>&amp;Fette Schrift</translation>
    </message>
    <message>
        <source>&amp;Sound Effects</source>
        <translation>&amp;Töne</translation>
    </message>
    <message>
        <source>&amp;Warnings</source>
        <translation>&amp;Warnungen</translation>
    </message>
    <message>
        <source> Panel Options</source>
        <translation> Rechner-Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Layout:</translation>
    </message>
    <message>
        <source>&amp;Hints:</source>
        <translation>&amp;Hilfen:</translation>
    </message>
</context>
<context>
    <name>pentro::TToolPanel</name>
    <message>
        <source>Click and drag here</source>
        <translation>Hier klicken und ziehen</translation>
    </message>
</context>
<context>
    <name>pentro::TVarBook</name>
    <message>
        <source>Variable %1</source>
        <translation>Variable %1</translation>
    </message>
    <message>
        <source>List of variables</source>
        <translation>Liste der Variablen</translation>
    </message>
    <message>
        <source>Statistical parameters</source>
        <translation>Statistische Kennwerte</translation>
    </message>
    <message>
        <source>&amp;Vars</source>
        <translation>&amp;Var</translation>
    </message>
    <message>
        <source>&amp;Browser</source>
        <translation>&amp;Browser</translation>
    </message>
    <message>
        <source>Pa&amp;ram</source>
        <translation>Pa&amp;ram</translation>
    </message>
    <message>
        <source>List of Variables</source>
        <translation>Liste der Variablen</translation>
    </message>
    <message>
        <source>D&amp;igits</source>
        <translation>St&amp;ellen</translation>
    </message>
    <message>
        <source>Get Value from Variable</source>
        <translation>Wert aus Variable holen</translation>
    </message>
    <message>
        <source>Put Value into Variable</source>
        <translation>Wert in Variable schreiben</translation>
    </message>
    <message>
        <source>Kill Variable</source>
        <translation>Variable löschen</translation>
    </message>
    <message>
        <source>Variable Display Format</source>
        <translation>Anzeigeformat der Variablen</translation>
    </message>
    <message>
        <source>Statistical Parameters</source>
        <translation>Statistische Kennwerte</translation>
    </message>
    <message>
        <source>Param and Regres show the sample parameters here</source>
        <translation>Param und Regres zeigen hier die Stichprobenkennwerte</translation>
    </message>
    <message>
        <source>Variable not assigned</source>
        <translation>Variable nicht belegt</translation>
    </message>
</context>
</TS>
