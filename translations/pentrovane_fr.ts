<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Constants</name>
    <message>
        <source>Avogadro const. [1/kmol]</source>
        <translation>Constante d&apos;Avogadro [1/kmol]</translation>
    </message>
    <message>
        <source>Boltzmann constant [J/K]</source>
        <translation>Constante de Boltzmann [J/K]</translation>
    </message>
    <message>
        <source>Electron charge [C]</source>
        <translation>Charge élémentaire [C]</translation>
    </message>
    <message>
        <source>Electron mass [kg]</source>
        <translation>Masse de l&apos;électron [kg]</translation>
    </message>
    <message>
        <source>Gravity constant [N·m²/kg²]</source>
        <translation>Constante gravitationnelle [N·m²/kg²]</translation>
    </message>
    <message>
        <source>Planck constant h [J·s]</source>
        <translation>Constante de Planck h [J·s]</translation>
    </message>
    <message>
        <source>Proton mass [kg]</source>
        <translation>Masse du proton [kg]</translation>
    </message>
    <message>
        <source>Rydberg constant [1/m]</source>
        <translation>Constante de Rydberg [1/m]</translation>
    </message>
    <message>
        <source>Speed of light [m/s]</source>
        <translation>Vitesse de la lumière [m/s]</translation>
    </message>
</context>
<context>
    <name>DialogBuilder</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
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
        <translation>Erreur arithmétique dans « @ »</translation>
    </message>
    <message>
        <source>Result out of range</source>
        <translation>Résultat hors limites</translation>
    </message>
    <message>
        <source>Undefined variable &quot;@&quot;</source>
        <translation>Variable « @ » non définie</translation>
    </message>
    <message>
        <source>Illegal sequence</source>
        <translation>Séquence incorrecte</translation>
    </message>
    <message>
        <source>Missing parenthesis</source>
        <translation>Parenthèse manquante</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>Expression trop longue</translation>
    </message>
    <message>
        <source>Not a variable</source>
        <translation>Pas une variable</translation>
    </message>
    <message>
        <source>Wrong number format</source>
        <translation>Format de nombre incorrect</translation>
    </message>
    <message>
        <source>Illegal symbol</source>
        <translation>Symbole incorrect</translation>
    </message>
    <message>
        <source>Incomplete expression</source>
        <translation>Expression incomplète</translation>
    </message>
    <message>
        <source>Empty expression line</source>
        <translation>Ligne d&apos;expression vide</translation>
    </message>
    <message>
        <source>Too few function arguments</source>
        <translation>Trop peu d&apos;arguments</translation>
    </message>
    <message>
        <source>Unexpected &quot;,&quot;</source>
        <translation>« , » inattendue</translation>
    </message>
    <message>
        <source>Value too large to convert</source>
        <translation>Valeur trop grande pour la conversion</translation>
    </message>
    <message>
        <source>Illegal argument in &quot;@&quot;</source>
        <translation>Argument hors du domaine dans « @ »</translation>
    </message>
    <message>
        <source>Expression line too long</source>
        <translation>Ligne d&apos;expression trop longue</translation>
    </message>
    <message>
        <source>Illegal value in &quot;@&quot;</source>
        <translation>Valeur incorrecte dans « @ »</translation>
    </message>
    <message>
        <source>Unexpected parenthesis</source>
        <translation>Parenthèse inattendue</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Valeur hors limites</translation>
    </message>
    <message>
        <source>Illegal angular constant syntax</source>
        <translation>Écriture d&apos;angle incorrecte</translation>
    </message>
    <message>
        <source>Singular matrix</source>
        <translation>Matrice singulière</translation>
    </message>
    <message>
        <source>Illegal accuracy value</source>
        <translation>Précision incorrecte</translation>
    </message>
    <message>
        <source>F(x1)*F(x2) &gt; 0</source>
        <translation>F(x1)*F(x2) &gt; 0</translation>
    </message>
    <message>
        <source>Function does not compute</source>
        <translation>Fonction non calculable</translation>
    </message>
    <message>
        <source>Illegal user function name</source>
        <translation>Nom de fonction utilisateur incorrect</translation>
    </message>
    <message>
        <source>Illegal format</source>
        <translation>Format incorrect</translation>
    </message>
    <message>
        <source>This name is already used</source>
        <translation>Ce nom est déjà utilisé</translation>
    </message>
    <message>
        <source>Undefined user function &quot;@&quot;</source>
        <translation>Fonction utilisateur « @ » non définie</translation>
    </message>
    <message>
        <source>Illegal user function nesting</source>
        <translation>Imbrication de fonctions utilisateur incorrecte</translation>
    </message>
    <message>
        <source>Cannot kill: function used in &quot;@&quot;</source>
        <translation>Suppression impossible : fonction utilisée dans « @ »</translation>
    </message>
    <message>
        <source>Illegal plot limits</source>
        <translation>Bornes du graphe incorrectes</translation>
    </message>
    <message>
        <source>Illegal value on input</source>
        <translation>Valeur saisie incorrecte</translation>
    </message>
    <message>
        <source>No plot in buffer</source>
        <translation>Aucun graphe en mémoire</translation>
    </message>
    <message>
        <source>Not enough data in buffer</source>
        <translation>Pas assez de données dans le tampon</translation>
    </message>
    <message>
        <source>Wrong statistical mode</source>
        <translation>Mode statistique incorrect</translation>
    </message>
    <message>
        <source>Bad points in buffer</source>
        <translation>Points invalides dans le tampon</translation>
    </message>
    <message>
        <source>Some points not computed</source>
        <translation>Certains points non calculés</translation>
    </message>
    <message>
        <source>No data in histogram</source>
        <translation>Aucune donnée dans l&apos;histogramme</translation>
    </message>
    <message>
        <source>Wrong bin parameters</source>
        <translation>Classes de l&apos;histogramme incorrectes</translation>
    </message>
    <message>
        <source>Missing value on input</source>
        <translation>Valeur manquante</translation>
    </message>
    <message>
        <source>Non-positive limits in log scale</source>
        <translation>Bornes non positives en échelle logarithmique</translation>
    </message>
    <message>
        <source>Illegal parameters</source>
        <translation>Paramètres incorrects</translation>
    </message>
    <message>
        <source>Illegal coefficients</source>
        <translation>Coefficients incorrects</translation>
    </message>
    <message>
        <source>Problems in quartic roots</source>
        <translation>Problème dans les racines de degré 4</translation>
    </message>
    <message>
        <source>Plot limits too narrow</source>
        <translation>Bornes du graphe trop proches</translation>
    </message>
    <message>
        <source>Not enough arguments on stack</source>
        <translation>Pas assez d&apos;arguments sur la pile</translation>
    </message>
    <message>
        <source>Error writing .PNV file</source>
        <translation>Erreur d&apos;écriture du fichier .PNV</translation>
    </message>
    <message>
        <source>Error reading .BMP file</source>
        <translation>Erreur de lecture du fichier .BMP</translation>
    </message>
    <message>
        <source>Call QVR: this should not happen</source>
        <translation>Erreur interne : à signaler</translation>
    </message>
    <message>
        <source>Operation not implemented</source>
        <translation>Opération non disponible</translation>
    </message>
    <message>
        <source>Unexpected end of file</source>
        <translation>Fin de fichier inattendue</translation>
    </message>
    <message>
        <source>Wrong data format</source>
        <translation>Format de données incorrect</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Erreur à l&apos;ouverture du fichier</translation>
    </message>
    <message>
        <source>Data buffer too small</source>
        <translation>Tampon de données trop petit</translation>
    </message>
    <message>
        <source>Data buffer full</source>
        <translation>Tampon de données plein</translation>
    </message>
    <message>
        <source>Write error, file not saved</source>
        <translation>Erreur d&apos;écriture, fichier non enregistré</translation>
    </message>
    <message>
        <source>Incompatible .PNV file</source>
        <translation>Fichier .PNV incompatible</translation>
    </message>
    <message>
        <source>Corrupted program file</source>
        <translation>Fichier programme endommagé</translation>
    </message>
    <message>
        <source>Undefined polynomial coefficients</source>
        <translation>Coefficients du polynôme non définis</translation>
    </message>
    <message>
        <source>Matrix/vector size mismatch</source>
        <translation>Tailles de matrice/vecteur incompatibles</translation>
    </message>
    <message>
        <source>Size not 3 in cross-product</source>
        <translation>Produit vectoriel en dimension 3 seulement</translation>
    </message>
    <message>
        <source>Illegal index value</source>
        <translation>Indice incorrect</translation>
    </message>
    <message>
        <source>Matrix/vector type mismatch</source>
        <translation>Types de matrice/vecteur incompatibles</translation>
    </message>
</context>
<context>
    <name>FileChoice</name>
    <message>
        <source>This file already exists.</source>
        <translation>Ce fichier existe déjà.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite it?</source>
        <translation>Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>decimal point</source>
        <translation>point décimal</translation>
    </message>
    <message>
        <source>decimal exponent</source>
        <translation>exposant décimal</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>Euler&apos;s number</source>
        <translation>nombre d&apos;Euler</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>to the power of</source>
        <translation>puissance</translation>
    </message>
    <message>
        <source>factorial</source>
        <translation>factorielle</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>au carré</translation>
    </message>
    <message>
        <source>cubed</source>
        <translation>au cube</translation>
    </message>
    <message>
        <source>opening parenthesis</source>
        <translation>parenthèse ouvrante</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgule</translation>
    </message>
    <message>
        <source>closing parenthesis</source>
        <translation>parenthèse fermante</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>decimal logarithm</source>
        <translation>logarithme décimal</translation>
    </message>
    <message>
        <source>binary logarithm</source>
        <translation>logarithme binaire</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>logarithme népérien</translation>
    </message>
    <message>
        <source>exponential</source>
        <translation>exponentielle</translation>
    </message>
    <message>
        <source>two to the power of</source>
        <translation>deux puissance</translation>
    </message>
    <message>
        <source>ten to the power of</source>
        <translation>dix puissance</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>racine carrée</translation>
    </message>
    <message>
        <source>cube root</source>
        <translation>racine cubique</translation>
    </message>
    <message>
        <source>square</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>cube</source>
        <translation>cube</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>sinus</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>tangente</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>cosinus</translation>
    </message>
    <message>
        <source>cotangent</source>
        <translation>cotangente</translation>
    </message>
    <message>
        <source>inverse function</source>
        <translation>fonction réciproque</translation>
    </message>
    <message>
        <source>hyperbolic function</source>
        <translation>fonction hyperbolique</translation>
    </message>
    <message>
        <source>integer part</source>
        <translation>partie entière</translation>
    </message>
    <message>
        <source>fractional part</source>
        <translation>partie fractionnaire</translation>
    </message>
    <message>
        <source>absolute value</source>
        <translation>valeur absolue</translation>
    </message>
    <message>
        <source>sign</source>
        <translation>signe</translation>
    </message>
    <message>
        <source>round</source>
        <translation>arrondi</translation>
    </message>
    <message>
        <source>modulo</source>
        <translation>modulo</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>inverse</translation>
    </message>
    <message>
        <source>polar angle</source>
        <translation>angle polaire</translation>
    </message>
    <message>
        <source>polar radius</source>
        <translation>rayon polaire</translation>
    </message>
    <message>
        <source>uniform random value</source>
        <translation>valeur aléatoire uniforme</translation>
    </message>
    <message>
        <source>Gaussian random value</source>
        <translation>valeur aléatoire gaussienne</translation>
    </message>
    <message>
        <source>Poisson random value</source>
        <translation>valeur aléatoire de Poisson</translation>
    </message>
    <message>
        <source>gamma function</source>
        <translation>fonction gamma</translation>
    </message>
    <message>
        <source>logarithm of the gamma function</source>
        <translation>logarithme de la fonction gamma</translation>
    </message>
    <message>
        <source>beta function</source>
        <translation>fonction bêta</translation>
    </message>
    <message>
        <source>combinations</source>
        <translation>combinaisons</translation>
    </message>
    <message>
        <source>inverse distribution</source>
        <translation>fonction quantile</translation>
    </message>
    <message>
        <source>density</source>
        <translation>densité</translation>
    </message>
    <message>
        <source>left integral</source>
        <translation>intégrale à gauche</translation>
    </message>
    <message>
        <source>right integral</source>
        <translation>intégrale à droite</translation>
    </message>
    <message>
        <source>central integral</source>
        <translation>intégrale centrale</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>if negative</source>
        <translation>si négatif</translation>
    </message>
    <message>
        <source>if zero</source>
        <translation>si nul</translation>
    </message>
    <message>
        <source>if positive</source>
        <translation>si positif</translation>
    </message>
    <message>
        <source>greater absolute value</source>
        <translation>plus grande valeur absolue</translation>
    </message>
    <message>
        <source>arithmetic mean</source>
        <translation>moyenne arithmétique</translation>
    </message>
    <message>
        <source>feet and inches to feet</source>
        <translation>pieds et pouces en pieds</translation>
    </message>
    <message>
        <source>pounds and ounces to pounds</source>
        <translation>livres et onces en livres</translation>
    </message>
    <message>
        <source>hours, minutes and seconds to hours</source>
        <translation>heures, minutes et secondes en heures</translation>
    </message>
    <message>
        <source>geometric mean</source>
        <translation>moyenne géométrique</translation>
    </message>
    <message>
        <source>harmonic mean</source>
        <translation>moyenne harmonique</translation>
    </message>
    <message>
        <source>x value from the data buffer</source>
        <translation>valeur x du tampon de données</translation>
    </message>
    <message>
        <source>y value from the data buffer</source>
        <translation>valeur y du tampon de données</translation>
    </message>
    <message>
        <source>polynomial</source>
        <translation>polynôme</translation>
    </message>
    <message>
        <source>element of matrix a</source>
        <translation>élément de la matrice a</translation>
    </message>
    <message>
        <source>element of matrix b</source>
        <translation>élément de la matrice b</translation>
    </message>
    <message>
        <source>element of matrix c</source>
        <translation>élément de la matrice c</translation>
    </message>
    <message>
        <source>element of vector u</source>
        <translation>composante du vecteur u</translation>
    </message>
    <message>
        <source>element of vector v</source>
        <translation>composante du vecteur v</translation>
    </message>
    <message>
        <source>element of vector w</source>
        <translation>composante du vecteur w</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Intégrale</translation>
    </message>
    <message>
        <source>Derivative</source>
        <translation>Dérivée</translation>
    </message>
    <message>
        <source>Data editor</source>
        <translation>Éditeur de données</translation>
    </message>
    <message>
        <source>Sample parameters</source>
        <translation>Paramètres de l&apos;échantillon</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Regression</source>
        <translation>Régression</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Évaluer</translation>
    </message>
    <message>
        <source>Multiple graphs</source>
        <translation>Plusieurs graphes</translation>
    </message>
    <message>
        <source>Decimal Logarithm (Base 10)</source>
        <translation>Logarithme décimal (base 10)</translation>
    </message>
    <message>
        <source>Binary Logarithm (Base 2)</source>
        <translation>Logarithme binaire (base 2)</translation>
    </message>
    <message>
        <source>Natural Logarithm (Base e)</source>
        <translation>Logarithme népérien (base e)</translation>
    </message>
    <message>
        <source>Exponential (e to Power)</source>
        <translation>Exponentielle (e puissance x)</translation>
    </message>
    <message>
        <source>Two to Power</source>
        <translation>Deux puissance x</translation>
    </message>
    <message>
        <source>Ten to Power</source>
        <translation>Dix puissance x</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Cubic Root</source>
        <translation>Racine cubique</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangente</translation>
    </message>
    <message>
        <source>Inverse trig/hyperbolic</source>
        <translation>Réciproque (circulaire/hyperbolique)</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Fonction hyperbolique</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Partie entière</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Partie fractionnaire</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Valeur absolue</translation>
    </message>
    <message>
        <source>Sign (0, -1 or +1)</source>
        <translation>Signe (0, -1 ou +1)</translation>
    </message>
    <message>
        <source>Round a to b</source>
        <translation>Arrondir a à b</translation>
    </message>
    <message>
        <source>Modulo (Remainder)</source>
        <translation>Modulo (reste)</translation>
    </message>
    <message>
        <source>Reciprocal, or 1/x</source>
        <translation>Inverse 1/x</translation>
    </message>
    <message>
        <source>Polar Angle of (x,y)</source>
        <translation>Angle polaire de (x,y)</translation>
    </message>
    <message>
        <source>Polar Radius of (x,y)</source>
        <translation>Rayon polaire de (x,y)</translation>
    </message>
    <message>
        <source>Uniform Random Value</source>
        <translation>Valeur aléatoire uniforme</translation>
    </message>
    <message>
        <source>Gaussian Random Value</source>
        <translation>Valeur aléatoire gaussienne</translation>
    </message>
    <message>
        <source>Poisson Random Value</source>
        <translation>Valeur aléatoire de Poisson</translation>
    </message>
    <message>
        <source>Euler&apos;s Gamma Function</source>
        <translation>Fonction gamma d&apos;Euler</translation>
    </message>
    <message>
        <source>Ln Gamma Function</source>
        <translation>Logarithme de la fonction gamma</translation>
    </message>
    <message>
        <source>Euler&apos;s Beta Function</source>
        <translation>Fonction bêta d&apos;Euler</translation>
    </message>
    <message>
        <source>Combinations</source>
        <translation>Combinaisons</translation>
    </message>
    <message>
        <source>Minimum of a and b</source>
        <translation>Minimum de a et b</translation>
    </message>
    <message>
        <source>Maximum of a and b</source>
        <translation>Maximum de a et b</translation>
    </message>
    <message>
        <source>If Negative</source>
        <translation>Si négatif</translation>
    </message>
    <message>
        <source>If Zero</source>
        <translation>Si nul</translation>
    </message>
    <message>
        <source>If Positive</source>
        <translation>Si positif</translation>
    </message>
    <message>
        <source>Argument with greater abs value of a and b</source>
        <translation>Celui de a et b de plus grande valeur absolue</translation>
    </message>
    <message>
        <source>Arithmetic Average of a and b</source>
        <translation>Moyenne arithmétique de a et b</translation>
    </message>
    <message>
        <source>Geometric Average of a and b</source>
        <translation>Moyenne géométrique de a et b</translation>
    </message>
    <message>
        <source>Harmonic Average of a and b</source>
        <translation>Moyenne harmonique de a et b</translation>
    </message>
    <message>
        <source>Feet &amp; Inches to Feet</source>
        <translation>Pieds et pouces en pieds</translation>
    </message>
    <message>
        <source>Pounds &amp; Ounces to Pounds</source>
        <translation>Livres et onces en livres</translation>
    </message>
    <message>
        <source>Hours, Min &amp; Sec to Hours</source>
        <translation>Heures, min. et s en heures</translation>
    </message>
    <message>
        <source>Fetch x from Buffer</source>
        <translation>Lire x dans le tampon</translation>
    </message>
    <message>
        <source>Fetch y from Buffer</source>
        <translation>Lire y dans le tampon</translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation>Polynôme</translation>
    </message>
    <message>
        <source>Matrix Element</source>
        <translation>Élément de matrice</translation>
    </message>
    <message>
        <source>Vector Element</source>
        <translation>Composante de vecteur</translation>
    </message>
    <message>
        <source>Gaussian (Normal) Distribution</source>
        <translation>Loi normale (de Gauss)</translation>
    </message>
    <message>
        <source>Chi Square Distribution</source>
        <translation>Loi du khi-deux</translation>
    </message>
    <message>
        <source>Student (t) Distribution</source>
        <translation>Loi de Student (t)</translation>
    </message>
    <message>
        <source>Snedecor (F) Distribution</source>
        <translation>Loi de Fisher-Snedecor (F)</translation>
    </message>
    <message>
        <source>Binomial Distribution</source>
        <translation>Loi binomiale</translation>
    </message>
    <message>
        <source>Poisson Distribution</source>
        <translation>Loi de Poisson</translation>
    </message>
    <message>
        <source>Gamma Distribution</source>
        <translation>Loi gamma</translation>
    </message>
    <message>
        <source>Beta Distribution</source>
        <translation>Loi bêta</translation>
    </message>
    <message>
        <source>Inverse Integral Distribution</source>
        <translation>Fonction quantile</translation>
    </message>
    <message>
        <source>Distribution Density</source>
        <translation>Densité de probabilité</translation>
    </message>
    <message>
        <source>Left Distribution Integral</source>
        <translation>Fonction de répartition (à gauche)</translation>
    </message>
    <message>
        <source>Digit</source>
        <translation>Chiffre</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Point décimal</translation>
    </message>
    <message>
        <source>Decimal Exponent</source>
        <translation>Exposant décimal</translation>
    </message>
    <message>
        <source>Pi Constant</source>
        <translation>Constante pi</translation>
    </message>
    <message>
        <source>Euler&apos;s e constant</source>
        <translation>Constante e d&apos;Euler</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Factorielle</translation>
    </message>
    <message>
        <source>Parenthesis</source>
        <translation>Parenthèse</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Degrees of Angle</source>
        <translation>Degrés d&apos;angle</translation>
    </message>
    <message>
        <source>Minutes of Angle</source>
        <translation>Minutes d&apos;angle</translation>
    </message>
    <message>
        <source>Seconds of Angle</source>
        <translation>Secondes d&apos;angle</translation>
    </message>
</context>
<context>
    <name>TInBox</name>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TNumericButtons</name>
    <message>
        <source>Accuracy:</source>
        <translation>Précision :</translation>
    </message>
    <message>
        <source> Integral of Expression</source>
        <translation> Intégrale de l&apos;expression</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Pas :</translation>
    </message>
    <message>
        <source> Sum of Expression</source>
        <translation> Somme de l&apos;expression</translation>
    </message>
    <message>
        <source> Zero of Expression</source>
        <translation> Zéro de l&apos;expression</translation>
    </message>
</context>
<context>
    <name>TProgramWindows</name>
    <message>
        <source>Edit Data Points</source>
        <translation>Modifier les points de données</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>sq.meters</source>
        <translation>mètres carrés</translation>
    </message>
    <message>
        <source>ares</source>
        <translation>ares</translation>
    </message>
    <message>
        <source>acres</source>
        <translation>acres</translation>
    </message>
    <message>
        <source>hectares</source>
        <translation>hectares</translation>
    </message>
    <message>
        <source>sq.centimeters</source>
        <translation>centimètres carrés</translation>
    </message>
    <message>
        <source>sq.feet</source>
        <translation>pieds carrés</translation>
    </message>
    <message>
        <source>sq.inches</source>
        <translation>pouces carrés</translation>
    </message>
    <message>
        <source>sq.kilometers</source>
        <translation>kilomètres carrés</translation>
    </message>
    <message>
        <source>sq.miles</source>
        <translation>milles carrés</translation>
    </message>
    <message>
        <source>sq.millimeters</source>
        <translation>millimètres carrés</translation>
    </message>
    <message>
        <source>sq.yards</source>
        <translation>yards carrés</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>joules</source>
        <translation>joules</translation>
    </message>
    <message>
        <source>Btu (int)</source>
        <translation>Btu (int)</translation>
    </message>
    <message>
        <source>calories (int)</source>
        <translation>calories (int)</translation>
    </message>
    <message>
        <source>ergs</source>
        <translation>ergs</translation>
    </message>
    <message>
        <source>electron-volts</source>
        <translation>électronvolts</translation>
    </message>
    <message>
        <source>kilowatt-hours</source>
        <translation>kilowattheures</translation>
    </message>
    <message>
        <source>meters*kG.force</source>
        <translation>mètres*kG.force</translation>
    </message>
    <message>
        <source>therms (EEC)</source>
        <translation>therms (CEE)</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>newtons</source>
        <translation>newtons</translation>
    </message>
    <message>
        <source>dynes</source>
        <translation>dynes</translation>
    </message>
    <message>
        <source>kG force</source>
        <translation>kilogrammes-force</translation>
    </message>
    <message>
        <source>pounds force</source>
        <translation>livres-force</translation>
    </message>
    <message>
        <source>poundals</source>
        <translation>poundals</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>mètres</translation>
    </message>
    <message>
        <source>Angstroms</source>
        <translation>ångströms</translation>
    </message>
    <message>
        <source>astron.units</source>
        <translation>unités astron.</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centimètres</translation>
    </message>
    <message>
        <source>fathoms</source>
        <translation>brasses</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pieds</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>kilometers</source>
        <translation>kilomètres</translation>
    </message>
    <message>
        <source>light years</source>
        <translation>années-lumière</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>milles</translation>
    </message>
    <message>
        <source>miles (naut)</source>
        <translation>milles marins</translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation>millimètres</translation>
    </message>
    <message>
        <source>parsecs</source>
        <translation>parsecs</translation>
    </message>
    <message>
        <source>yards</source>
        <translation>yards</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation>kilogrammes</translation>
    </message>
    <message>
        <source>carats</source>
        <translation>carats</translation>
    </message>
    <message>
        <source>grains</source>
        <translation>grains</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>grammes</translation>
    </message>
    <message>
        <source>pounds</source>
        <translation>livres</translation>
    </message>
    <message>
        <source>pounds (troy)</source>
        <translation>livres (troy)</translation>
    </message>
    <message>
        <source>ounces</source>
        <translation>onces</translation>
    </message>
    <message>
        <source>ounces (troy)</source>
        <translation>onces (troy)</translation>
    </message>
    <message>
        <source>tons (metr.)</source>
        <translation>tonnes (métr.)</translation>
    </message>
    <message>
        <source>tons (long)</source>
        <translation>tonnes longues</translation>
    </message>
    <message>
        <source>tons (short)</source>
        <translation>tonnes courtes</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>watts</source>
        <translation>watts</translation>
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
        <translation>horsepower (hp)</translation>
    </message>
    <message>
        <source>horsepower(MKS)</source>
        <translation>chevaux-vapeur (ch)</translation>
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
        <translation>Pression</translation>
    </message>
    <message>
        <source>pascals</source>
        <translation>pascals</translation>
    </message>
    <message>
        <source>atmosph.(phys)</source>
        <translation>atm. (phys.)</translation>
    </message>
    <message>
        <source>atmosph.(tech)</source>
        <translation>atm. (techn.)</translation>
    </message>
    <message>
        <source>bars</source>
        <translation>bars</translation>
    </message>
    <message>
        <source>inches mercury</source>
        <translation>pouces de mercure</translation>
    </message>
    <message>
        <source>inches water</source>
        <translation>pouces d&apos;eau</translation>
    </message>
    <message>
        <source>mm mercury</source>
        <translation>mm de mercure</translation>
    </message>
    <message>
        <source>pounds/sq.inch</source>
        <translation>livres/pouce carré</translation>
    </message>
    <message>
        <source>torrs (0\C)</source>
        <translation>torrs (0\C)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>meters/second</source>
        <translation>mètres/seconde</translation>
    </message>
    <message>
        <source>feet/second</source>
        <translation>pieds/seconde</translation>
    </message>
    <message>
        <source>knots</source>
        <translation>nœuds</translation>
    </message>
    <message>
        <source>kilometers/hr</source>
        <translation>kilomètres/heure</translation>
    </message>
    <message>
        <source>miles/hour</source>
        <translation>milles/heure</translation>
    </message>
    <message>
        <source>light speeds</source>
        <translation>vitesse lumière</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>\Celsius</source>
        <translation>\Celsius</translation>
    </message>
    <message>
        <source>kelvins</source>
        <translation>kelvins</translation>
    </message>
    <message>
        <source>\Fahrenheit</source>
        <translation>\Fahrenheit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>days (sidereal)</source>
        <translation>jours sidéraux</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>years</source>
        <translation>années</translation>
    </message>
    <message>
        <source>years(Julian)</source>
        <translation>années juliennes</translation>
    </message>
    <message>
        <source>years(sidereal)</source>
        <translation>années sidérales</translation>
    </message>
    <message>
        <source>years(tropical)</source>
        <translation>années tropiques</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>cu.meters</source>
        <translation>mètres cubes</translation>
    </message>
    <message>
        <source>barrels (oil)</source>
        <translation>barils (pétrole)</translation>
    </message>
    <message>
        <source>bushels</source>
        <translation>boisseaux</translation>
    </message>
    <message>
        <source>cu.inches</source>
        <translation>pouces cubes</translation>
    </message>
    <message>
        <source>cu.feet</source>
        <translation>pieds cubes</translation>
    </message>
    <message>
        <source>gallons (US)</source>
        <translation>gallons (US)</translation>
    </message>
    <message>
        <source>gallons (UK)</source>
        <translation>gallons (UK)</translation>
    </message>
    <message>
        <source>liters</source>
        <translation>litres</translation>
    </message>
    <message>
        <source>ounces (UK fl)</source>
        <translation>onces liq. (UK)</translation>
    </message>
    <message>
        <source>ounces (US fl)</source>
        <translation>onces liq. (US)</translation>
    </message>
    <message>
        <source>pints (US dry)</source>
        <translation>pintes (US sèches)</translation>
    </message>
    <message>
        <source>pints (US liq)</source>
        <translation>pintes (US liq.)</translation>
    </message>
    <message>
        <source>quarts (US dry)</source>
        <translation>quarts (US secs)</translation>
    </message>
    <message>
        <source>quarts (US liq)</source>
        <translation>quarts (US liq.)</translation>
    </message>
</context>
<context>
    <name>pentro::FilteredLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>pentro::HelpWindow</name>
    <message>
        <source>Pentrovane Help</source>
        <translation>Aide de Pentrovane</translation>
    </message>
    <message>
        <source>&lt;p&gt;No help page for &quot;%1&quot;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aucune page d&apos;aide pour « %1 ».&lt;/p&gt;</translation>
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
        <translation>À propos de </translation>
    </message>
    <message>
        <source>80-bit precision</source>
        <translation>Précision 80 bits</translation>
    </message>
</context>
<context>
    <name>pentro::TAlertBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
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
        <translation>Calcul...</translation>
    </message>
    <message>
        <source>Work in progress.</source>
        <translation>Calcul en cours.</translation>
    </message>
    <message>
        <source>Do you wish to interrupt?</source>
        <translation>Voulez-vous l&apos;interrompre ?</translation>
    </message>
</context>
<context>
    <name>pentro::TCalPanel</name>
    <message>
        <source>Click and Drag Here</source>
        <translation>Cliquer et faire glisser ici</translation>
    </message>
    <message>
        <source>Click Here to Minimize</source>
        <translation>Cliquer ici pour réduire</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Minimises the panel (Space when focused)</source>
        <translation>Réduit la calculatrice (Espace quand il a le focus)</translation>
    </message>
    <message>
        <source>Enter Your Expression Here</source>
        <translation>Saisissez l&apos;expression ici</translation>
    </message>
    <message>
        <source>Expression line %1</source>
        <translation>Ligne d&apos;expression %1</translation>
    </message>
    <message>
        <source>Enter your expression here</source>
        <translation>Saisissez l&apos;expression ici</translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation>U&amp;nités</translation>
    </message>
    <message>
        <source>Unit Conversion</source>
        <translation>Conversion d&apos;unités</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Unit conversion</source>
        <translation>Conversion d&apos;unités</translation>
    </message>
    <message>
        <source>For&amp;mat</source>
        <translation>For&amp;mat</translation>
    </message>
    <message>
        <source>Result Reformatting</source>
        <translation>Changer le format du résultat</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Result reformatting</source>
        <translation>Changer le format du résultat</translation>
    </message>
    <message>
        <source>Last Result</source>
        <translation>Dernier résultat</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Compute &amp; Store</source>
        <translation>Calculer et mémoriser</translation>
    </message>
    <message>
        <source>Compute and store</source>
        <translation>Calculer et mémoriser</translation>
    </message>
    <message>
        <source>Computes the line into a variable</source>
        <translation>Calcule la ligne dans une variable</translation>
    </message>
    <message>
        <source>Temporary Variable</source>
        <translation>Variable temporaire</translation>
    </message>
    <message>
        <source>Temporary variable t</source>
        <translation>Variable temporaire t</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Eff</translation>
    </message>
    <message>
        <source>Clear Current Line</source>
        <translation>Effacer la ligne courante</translation>
    </message>
    <message>
        <source>Clear line</source>
        <translation>Effacer la ligne</translation>
    </message>
    <message>
        <source>Ra&amp;d</source>
        <translation>Ra&amp;d</translation>
    </message>
    <message>
        <source>Radian / Degree Mode</source>
        <translation>Radians / degrés</translation>
    </message>
    <message>
        <source>Radian mode</source>
        <translation>Mode radians</translation>
    </message>
    <message>
        <source>Switches between radians and degrees</source>
        <translation>Bascule entre radians et degrés</translation>
    </message>
    <message>
        <source>Line No. / Go to Line 1</source>
        <translation>N° de ligne / aller à la ligne 1</translation>
    </message>
    <message>
        <source>Line number %1</source>
        <translation>Ligne numéro %1</translation>
    </message>
    <message>
        <source>Goes to line 1</source>
        <translation>Va à la ligne 1</translation>
    </message>
    <message>
        <source>Previous Line</source>
        <translation>Ligne précédente</translation>
    </message>
    <message>
        <source>Previous line</source>
        <translation>Ligne précédente</translation>
    </message>
    <message>
        <source>Next Line</source>
        <translation>Ligne suivante</translation>
    </message>
    <message>
        <source>Next line</source>
        <translation>Ligne suivante</translation>
    </message>
    <message>
        <source>&amp;Const</source>
        <translation>&amp;Const</translation>
    </message>
    <message>
        <source>Physical Constants</source>
        <translation>Constantes physiques</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Constantes</translation>
    </message>
    <message>
        <source>Physical constants</source>
        <translation>Constantes physiques</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Clear all</source>
        <translation>&amp;Tout effacer</translation>
    </message>
    <message>
        <source>&amp;Load status...</source>
        <translation>&amp;Charger l&apos;état...</translation>
    </message>
    <message>
        <source>&amp;Save status...</source>
        <translation>&amp;Enregistrer l&apos;état...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>Out&amp;ils</translation>
    </message>
    <message>
        <source>&amp;Linear algebra</source>
        <translation>Algèbre &amp;linéaire</translation>
    </message>
    <message>
        <source>&amp;Polynomial roots</source>
        <translation>Racines de &amp;polynômes</translation>
    </message>
    <message>
        <source>&amp;Computer math</source>
        <translation>Calcul &amp;informatique</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Panel options...</source>
        <translation>Options de la &amp;calculatrice...</translation>
    </message>
    <message>
        <source>&amp;Graph options...</source>
        <translation>Options des &amp;graphes...</translation>
    </message>
    <message>
        <source>&amp;Reseed generators...</source>
        <translation>&amp;Réamorcer les générateurs...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Pentrovane...</source>
        <translation>À &amp;propos de Pentrovane...</translation>
    </message>
    <message>
        <source>Def&amp;ault</source>
        <translation>Par dé&amp;faut</translation>
    </message>
    <message>
        <source>&amp;Fixed Point</source>
        <translation>&amp;Virgule fixe</translation>
    </message>
    <message>
        <source>&amp;Exponential</source>
        <translation>&amp;Exponentielle</translation>
    </message>
    <message>
        <source>F&amp;raction</source>
        <translation>F&amp;raction</translation>
    </message>
    <message>
        <source>Deg-Min-Se&amp;c</source>
        <translation>Deg-Min-Se&amp;c</translation>
    </message>
    <message>
        <source>&amp;Degrees</source>
        <translation>&amp;Degrés</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minutes</translation>
    </message>
    <message>
        <source>&amp;Seconds</source>
        <translation>&amp;Secondes</translation>
    </message>
    <message>
        <source>Feet &amp;&amp; &amp;Inches </source>
        <translation>&amp;Pieds &amp;&amp; pouces </translation>
    </message>
    <message>
        <source>&amp;Lbs &amp;&amp; Ozs</source>
        <translation>&amp;Livres &amp;&amp; onces</translation>
    </message>
    <message>
        <source>&amp;Hrs-Min-Sec</source>
        <translation>&amp;Heures-Min-Sec</translation>
    </message>
    <message>
        <source>&amp;Deg</source>
        <translation>&amp;Deg</translation>
    </message>
    <message>
        <source>Degree mode</source>
        <translation>Mode degrés</translation>
    </message>
    <message>
        <source>This will clear all variables, expressions</source>
        <translation>Ceci efface toutes les variables, expressions</translation>
    </message>
    <message>
        <source>and user functions, as well as the graph canvas</source>
        <translation>et fonctions utilisateur, ainsi que le graphe</translation>
    </message>
    <message>
        <source>and the data buffer. Proceed?</source>
        <translation>et le tampon de données. Continuer ?</translation>
    </message>
    <message>
        <source>You are about to exit Pentrovane.</source>
        <translation>Vous allez quitter Pentrovane.</translation>
    </message>
    <message>
        <source>Would you like to save your work?</source>
        <translation>Voulez-vous enregistrer votre travail ?</translation>
    </message>
    <message>
        <source>Your work could not be saved.</source>
        <translation>Votre travail n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Exit anyway?</source>
        <translation>Quitter quand même ?</translation>
    </message>
    <message>
        <source>Save Pentrovane Status</source>
        <translation>Enregistrer l&apos;état de Pentrovane</translation>
    </message>
    <message>
        <source>Load Pentrovane Status</source>
        <translation>Charger l&apos;état de Pentrovane</translation>
    </message>
    <message>
        <source>Pentrovane Status Files (*.pnv *.PNV)</source>
        <translation>Fichiers d&apos;état Pentrovane (*.pnv *.PNV)</translation>
    </message>
    <message>
        <source>Random seed:</source>
        <translation>Graine aléatoire :</translation>
    </message>
    <message>
        <source>The status file %1 is in use by another program.</source>
        <translation>Le fichier d&apos;état %1 est utilisé par un autre programme.</translation>
    </message>
</context>
<context>
    <name>pentro::TConvPanel</name>
    <message>
        <source>Co&amp;nvert</source>
        <translation>&amp;Grandeur</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;De</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;En</translation>
    </message>
    <message>
        <source> Convert Last Result</source>
        <translation> Convertir le dernier résultat</translation>
    </message>
</context>
<context>
    <name>pentro::TDataButtons</name>
    <message>
        <source>Compute Sample Parameters</source>
        <translation>Calculer les paramètres de l&apos;échantillon</translation>
    </message>
    <message>
        <source>Polynomial Regression</source>
        <translation>Régression polynomiale</translation>
    </message>
    <message>
        <source>Draw Histogram</source>
        <translation>Tracer l&apos;histogramme</translation>
    </message>
    <message>
        <source>Compute X or Y Data in Buffer as f(t)</source>
        <translation>Calculer les X ou Y du tampon par f(t)</translation>
    </message>
    <message>
        <source>Compute X Data in Buffer as f(t)</source>
        <translation>Calculer les X du tampon par f(t)</translation>
    </message>
</context>
<context>
    <name>pentro::TDataEdit</name>
    <message>
        <source>Data Editor</source>
        <translation>Éditeur de données</translation>
    </message>
    <message>
        <source>Selected Point No.</source>
        <translation>N° du point choisi</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insérer</translation>
    </message>
    <message>
        <source>Insert Data Point</source>
        <translation>Insérer un point</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete Data Point</source>
        <translation>Supprimer le point</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo Last Delete</source>
        <translation>Annuler la dernière suppression</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>Change No. of Points</source>
        <translation>Changer le nombre de points</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>Sort Data Points</source>
        <translation>Trier les points</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>É&amp;changer</translation>
    </message>
    <message>
        <source>Swap X and Y Columns</source>
        <translation>Échanger les colonnes X et Y</translation>
    </message>
    <message>
        <source>&amp;Purge</source>
        <translation>&amp;Purger</translation>
    </message>
    <message>
        <source>Purge Bad Data</source>
        <translation>Retirer les données invalides</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Vi&amp;der</translation>
    </message>
    <message>
        <source>Clear Data Buffer</source>
        <translation>Vider le tampon de données</translation>
    </message>
    <message>
        <source>M&amp;ode</source>
        <translation>M&amp;ode</translation>
    </message>
    <message>
        <source>Change Buffer Mode</source>
        <translation>Changer le mode du tampon</translation>
    </message>
    <message>
        <source>For&amp;mat</source>
        <translation>For&amp;mat</translation>
    </message>
    <message>
        <source>Set Display Format</source>
        <translation>Choisir le format d&apos;affichage</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Load or Save Data</source>
        <translation>Charger ou enregistrer les données</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>By &amp;X</source>
        <translation>Selon &amp;X</translation>
    </message>
    <message>
        <source>By &amp;Y</source>
        <translation>Selon &amp;Y</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Virgule fixe</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentielle</translation>
    </message>
    <message>
        <source>All X</source>
        <translation>Tous les X</translation>
    </message>
    <message>
        <source>Bad X</source>
        <translation>X invalides</translation>
    </message>
    <message>
        <source>All Y</source>
        <translation>Tous les Y</translation>
    </message>
    <message>
        <source>Bad Y</source>
        <translation>Y invalides</translation>
    </message>
    <message>
        <source>Can&apos;t leave: wrong input</source>
        <translation>Sortie impossible : saisie incorrecte</translation>
    </message>
    <message>
        <source>Compute X or Y Data in Buffer as f(t)</source>
        <translation>Calculer les X ou Y du tampon par f(t)</translation>
    </message>
    <message>
        <source>Compute X Data in Buffer as f(t)</source>
        <translation>Calculer les X du tampon par f(t)</translation>
    </message>
    <message>
        <source>All data in the buffer will be lost.</source>
        <translation>Toutes les données du tampon seront perdues.</translation>
    </message>
    <message>
        <source>Proceed?</source>
        <translation>Continuer ?</translation>
    </message>
    <message>
        <source>Do you wish to clear the data buffer</source>
        <translation>Faut-il vider le tampon de données</translation>
    </message>
    <message>
        <source>when switching to the XY mode?</source>
        <translation>en passant au mode XY ?</translation>
    </message>
    <message>
        <source>when switching to the X mode?</source>
        <translation>en passant au mode X ?</translation>
    </message>
    <message>
        <source>No keeps the first %1 points and drops %2.</source>
        <translation>Non garde les %1 premiers points et en retire %2.</translation>
    </message>
    <message>
        <source>Clear the buffer before loading new data?</source>
        <translation>Vider le tampon avant de charger les données ?</translation>
    </message>
    <message>
        <source>Save data buffer to a text file</source>
        <translation>Enregistrer le tampon dans un fichier texte</translation>
    </message>
    <message>
        <source>Load data buffer from a text file</source>
        <translation>Charger le tampon depuis un fichier texte</translation>
    </message>
    <message>
        <source>XY Files (*.xy)</source>
        <translation>Fichiers XY (*.xy)</translation>
    </message>
    <message>
        <source>X Files (*.x)</source>
        <translation>Fichiers X (*.x)</translation>
    </message>
    <message>
        <source>#%1 of %2</source>
        <translation>n° %1 sur %2</translation>
    </message>
</context>
<context>
    <name>pentro::TDataGrid</name>
    <message>
        <source>Data buffer</source>
        <translation>Tampon de données</translation>
    </message>
</context>
<context>
    <name>pentro::TDerivBox</name>
    <message>
        <source> Derivative of Expression</source>
        <translation> Dérivée de l&apos;expression</translation>
    </message>
    <message>
        <source>Argument:</source>
        <translation>Point :</translation>
    </message>
    <message>
        <source>Initial step:</source>
        <translation>Pas initial :</translation>
    </message>
    <message>
        <source>This value usually does NOT affect the accuracy of the result. Do not change it unless you know what you are doing!</source>
        <translation>Cette valeur n&apos;influe en général PAS sur la précision du résultat. Ne la changez qu&apos;en connaissance de cause !</translation>
    </message>
</context>
<context>
    <name>pentro::TDragBar</name>
    <message>
        <source>Drag bar</source>
        <translation>Barre de déplacement</translation>
    </message>
    <message>
        <source>Drag to move the window</source>
        <translation>Faire glisser pour déplacer la fenêtre</translation>
    </message>
</context>
<context>
    <name>pentro::TErrBox</name>
    <message>
        <source>Error Message</source>
        <translation>Message d&apos;erreur</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source> Multiple Expression Plot</source>
        <translation> Graphes de plusieurs expressions</translation>
    </message>
</context>
<context>
    <name>pentro::TFunBook</name>
    <message>
        <source>User function %1</source>
        <translation>Fonction utilisateur %1</translation>
    </message>
    <message>
        <source>User function %1, %2</source>
        <translation>Fonction utilisateur %1, %2</translation>
    </message>
    <message>
        <source>D&amp;efine</source>
        <translation>&amp;Déf.</translation>
    </message>
    <message>
        <source>Define User Function</source>
        <translation>Définir une fonction utilisateur</translation>
    </message>
    <message>
        <source>Sho&amp;w</source>
        <translation>&amp;Voir</translation>
    </message>
    <message>
        <source>Show User Function</source>
        <translation>Afficher une fonction utilisateur</translation>
    </message>
    <message>
        <source>N&amp;ame</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>Rename User Function</source>
        <translation>Renommer une fonction utilisateur</translation>
    </message>
    <message>
        <source>&amp;Kill</source>
        <translation>&amp;Suppr</translation>
    </message>
    <message>
        <source>Kill User Function</source>
        <translation>Supprimer une fonction utilisateur</translation>
    </message>
    <message>
        <source>&amp;Stand</source>
        <translation>U&amp;suel</translation>
    </message>
    <message>
        <source>S&amp;tat</source>
        <translation>S&amp;tat</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Util</translation>
    </message>
    <message>
        <source>Misce&amp;l</source>
        <translation>Misce&amp;l</translation>
    </message>
    <message>
        <source>Function Name:</source>
        <translation>Nom de la fonction :</translation>
    </message>
</context>
<context>
    <name>pentro::TGraphPanel</name>
    <message>
        <source>&amp;Store X and Y</source>
        <translation>&amp;Mémoriser X et Y</translation>
    </message>
    <message>
        <source>Store &amp;X = </source>
        <translation>Mémoriser &amp;X = </translation>
    </message>
    <message>
        <source>Store &amp;Y = </source>
        <translation>Mémoriser &amp;Y = </translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>Undo Last Graph</source>
        <translation>Annuler le dernier graphe</translation>
    </message>
    <message>
        <source>No.of Bins:</source>
        <translation>Nombre de classes :</translation>
    </message>
    <message>
        <source> Histogram Limits</source>
        <translation> Bornes de l&apos;histogramme</translation>
    </message>
    <message>
        <source>Add Graph of f(t)</source>
        <translation>Ajouter le graphe de f(t)</translation>
    </message>
    <message>
        <source>Draw Graph of f(t)</source>
        <translation>Tracer le graphe de f(t)</translation>
    </message>
    <message>
        <source>Add Multiple Function Graphs</source>
        <translation>Ajouter les graphes de plusieurs fonctions</translation>
    </message>
    <message>
        <source>Draw Multiple Function Graphs</source>
        <translation>Tracer les graphes de plusieurs fonctions</translation>
    </message>
    <message>
        <source>Hide Graph Canvas</source>
        <translation>Masquer le graphe</translation>
    </message>
    <message>
        <source>Show Graph Canvas</source>
        <translation>Afficher le graphe</translation>
    </message>
    <message>
        <source>Do you also wish to draw the regression line?</source>
        <translation>Tracer aussi la courbe de régression ?</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>Images (*.png *.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>This picture came back from a file as a bitmap,</source>
        <translation>Cette image revient d&apos;un fichier sous forme de bitmap,</translation>
    </message>
    <message>
        <source>which can be saved as PNG only.</source>
        <translation>qui ne peut être enregistrée qu&apos;en PNG.</translation>
    </message>
    <message>
        <source>Save it as %1?</source>
        <translation>L&apos;enregistrer sous %1 ?</translation>
    </message>
    <message>
        <source>This file already exists.</source>
        <translation>Ce fichier existe déjà.</translation>
    </message>
    <message>
        <source>Do you wish to overwrite it?</source>
        <translation>Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>pentro::THexPan</name>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Stack</source>
        <translation>Pile</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Modulo (Remainder)</source>
        <translation>Modulo (reste)</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Ou</translation>
    </message>
    <message>
        <source>Exclusive Or</source>
        <translation>Ou exclusif</translation>
    </message>
    <message>
        <source>And</source>
        <translation>Et</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Changer de signe</translation>
    </message>
    <message>
        <source>Shift Left</source>
        <translation>Décalage à gauche</translation>
    </message>
    <message>
        <source>Shift Right</source>
        <translation>Décalage à droite</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Rotation à gauche</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Rotation à droite</translation>
    </message>
    <message>
        <source>Set Bit On</source>
        <translation>Mettre le bit à 1</translation>
    </message>
    <message>
        <source>Set Bit Off</source>
        <translation>Mettre le bit à 0</translation>
    </message>
    <message>
        <source>Computer Math</source>
        <translation>Calcul informatique</translation>
    </message>
    <message>
        <source>Top of the stack display</source>
        <translation>Sommet de la pile</translation>
    </message>
    <message>
        <source>Show Stack</source>
        <translation>Afficher la pile</translation>
    </message>
    <message>
        <source>Store to Memory</source>
        <translation>Mettre en mémoire</translation>
    </message>
    <message>
        <source>Recall from Memory</source>
        <translation>Rappeler la mémoire</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Clear Stack</source>
        <translation>Vider la pile</translation>
    </message>
    <message>
        <source>&amp;Pop</source>
        <translation>&amp;Ôter</translation>
    </message>
    <message>
        <source>Pop the Stack</source>
        <translation>Retirer le sommet de la pile</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>É&amp;change</translation>
    </message>
    <message>
        <source>Swap Two Top Entries</source>
        <translation>Échanger les deux éléments du sommet</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <translation>&amp;Entrée</translation>
    </message>
    <message>
        <source>Push Entry on Stack</source>
        <translation>Empiler la saisie</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Mode d&apos;affichage</translation>
    </message>
    <message>
        <source>Word Length</source>
        <translation>Longueur du mot</translation>
    </message>
    <message>
        <source>Sign Mode</source>
        <translation>Mode de signe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source> &amp;Bits</source>
        <translation> &amp;Bits</translation>
    </message>
    <message>
        <source>Bin&amp;ary</source>
        <translation>Bin&amp;aire</translation>
    </message>
    <message>
        <source>Oct&amp;al</source>
        <translation>Oct&amp;al</translation>
    </message>
    <message>
        <source>Decim&amp;al</source>
        <translation>Décim&amp;al</translation>
    </message>
    <message>
        <source>Hex&amp;adecimal</source>
        <translation>Hex&amp;adécimal</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Binaire</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Octal</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Décimal</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Hexadécimal</translation>
    </message>
    <message>
        <source>Unsig&amp;ned</source>
        <translation>non si&amp;gné</translation>
    </message>
    <message>
        <source>Sig&amp;ned</source>
        <translation>si&amp;gné</translation>
    </message>
</context>
<context>
    <name>pentro::TInBox3</name>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Précision :</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Chercher</translation>
    </message>
    <message>
        <source>&amp;Round</source>
        <translation>&amp;Arrondir</translation>
    </message>
</context>
<context>
    <name>pentro::TInBox4</name>
    <message>
        <source> Graph Range</source>
        <translation> Domaine du graphe</translation>
    </message>
</context>
<context>
    <name>pentro::TLinInput</name>
    <message>
        <source>Elements</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Previous columns</source>
        <translation>Colonnes précédentes</translation>
    </message>
    <message>
        <source>Next columns</source>
        <translation>Colonnes suivantes</translation>
    </message>
    <message>
        <source>&amp;Zero</source>
        <translation>&amp;Zéro</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Défaire</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Virgule fixe</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentielle</translation>
    </message>
    <message>
        <source> Matrix </source>
        <translation> Matrice </translation>
    </message>
    <message>
        <source> Vector </source>
        <translation> Vecteur </translation>
    </message>
    <message>
        <source>Rows or columns beyond the new size hold values.</source>
        <translation>Des lignes ou colonnes au-delà de la taille ont des valeurs.</translation>
    </message>
    <message>
        <source>Drop them and proceed?</source>
        <translation>Les abandonner et continuer ?</translation>
    </message>
    <message>
        <source>This will abandon the changes and restore</source>
        <translation>Ceci abandonne les modifications et rétablit</translation>
    </message>
    <message>
        <source>the object to the original state. Proceed?</source>
        <translation>l&apos;objet dans son état d&apos;origine. Continuer ?</translation>
    </message>
</context>
<context>
    <name>pentro::TLinOps</name>
    <message>
        <source>Matrix a</source>
        <translation>Matrice a</translation>
    </message>
    <message>
        <source>Matrix b</source>
        <translation>Matrice b</translation>
    </message>
    <message>
        <source>Matrix c</source>
        <translation>Matrice c</translation>
    </message>
    <message>
        <source>Vector u</source>
        <translation>Vecteur u</translation>
    </message>
    <message>
        <source>Vector v</source>
        <translation>Vecteur v</translation>
    </message>
    <message>
        <source>Vector w</source>
        <translation>Vecteur w</translation>
    </message>
    <message>
        <source>Linear Algebra</source>
        <translation>Algèbre linéaire</translation>
    </message>
    <message>
        <source>Va&amp;riables</source>
        <translation>Va&amp;riables</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Dot product</source>
        <translation>Produit scalaire</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Produit vectoriel</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Déterminant</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Transposée</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>Compute &amp; Store</source>
        <translation>Calculer et mémoriser</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Éditer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Size: </source>
        <translation>Tai&amp;lle : </translation>
    </message>
    <message>
        <source>Save vectors and matrices to a text file</source>
        <translation>Enregistrer vecteurs et matrices dans un fichier texte</translation>
    </message>
    <message>
        <source>Load vectors and matrices from a text file</source>
        <translation>Charger vecteurs et matrices depuis un fichier texte</translation>
    </message>
    <message>
        <source>Linear Algebra Files (*.pli)</source>
        <translation>Fichiers d&apos;algèbre linéaire (*.pli)</translation>
    </message>
</context>
<context>
    <name>pentro::TOptPanel</name>
    <message>
        <source>Draw &amp;Grid</source>
        <translation>Tracer la &amp;grille</translation>
    </message>
    <message>
        <source>Draw &amp;Axes</source>
        <translation>Tracer les a&amp;xes</translation>
    </message>
    <message>
        <source>Fine &amp;Detail</source>
        <translation>&amp;Détail fin</translation>
    </message>
    <message>
        <source>White &amp;Background</source>
        <translation>&amp;Fond blanc</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>Options des graphes</translation>
    </message>
</context>
<context>
    <name>pentro::TRootPanel</name>
    <message>
        <source>Polynomial</source>
        <translation>Polynôme</translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation>Coefficients</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Racines</translation>
    </message>
    <message>
        <source>Polynomial Roots</source>
        <translation>Racines de polynômes</translation>
    </message>
    <message>
        <source>Polynomial Equation to Solve</source>
        <translation>Équation polynomiale à résoudre</translation>
    </message>
    <message>
        <source>Polynomial Coefficients</source>
        <translation>Coefficients du polynôme</translation>
    </message>
    <message>
        <source>Root Values</source>
        <translation>Valeurs des racines</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Résoudre</translation>
    </message>
    <message>
        <source>Solve the Equation Shown</source>
        <translation>Résoudre l&apos;équation affichée</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>E&amp;ffacer</translation>
    </message>
    <message>
        <source>Clear Parameters and Roots</source>
        <translation>Effacer coefficients et racines</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit the Root Panel</source>
        <translation>Fermer la fenêtre des racines</translation>
    </message>
</context>
<context>
    <name>pentro::TSetPanel</name>
    <message>
        <source>Advanced</source>
        <translation>Avancée</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimale</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>&amp;Auto Scroll</source>
        <translation>Défilement a&amp;uto</translation>
    </message>
    <message>
        <source>&amp;Menu &amp;&amp; Title Bar</source>
        <translation>&amp;Menus et titre</translation>
    </message>
    <message>
        <source>Mini Stays on &amp;Top</source>
        <translation>Mini au-&amp;dessus</translation>
    </message>
    <message>
        <source>Thick &amp;Fonts</source>
        <translation>Police &amp;grasse</translation>
    </message>
    <message>
        <source>&amp;Sound Effects</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>&amp;Warnings</source>
        <translation>Aver&amp;tissements</translation>
    </message>
    <message>
        <source> Panel Options</source>
        <translation> Options de la calculatrice</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Vue :</translation>
    </message>
    <message>
        <source>&amp;Hints:</source>
        <translation>&amp;Bulles :</translation>
    </message>
</context>
<context>
    <name>pentro::TToolPanel</name>
    <message>
        <source>Click and drag here</source>
        <translation>Cliquer et faire glisser ici</translation>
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
        <translation>Liste des variables</translation>
    </message>
    <message>
        <source>Statistical parameters</source>
        <translation>Paramètres statistiques</translation>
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
        <translation>Liste des variables</translation>
    </message>
    <message>
        <source>D&amp;igits</source>
        <translation>Ch&amp;iffres</translation>
    </message>
    <message>
        <source>Get Value from Variable</source>
        <translation>Lire la valeur d&apos;une variable</translation>
    </message>
    <message>
        <source>Put Value into Variable</source>
        <translation>Écrire une valeur dans une variable</translation>
    </message>
    <message>
        <source>Kill Variable</source>
        <translation>Supprimer la variable</translation>
    </message>
    <message>
        <source>Variable Display Format</source>
        <translation>Format d&apos;affichage des variables</translation>
    </message>
    <message>
        <source>Statistical Parameters</source>
        <translation>Paramètres statistiques</translation>
    </message>
    <message>
        <source>Param and Regres show the sample parameters here</source>
        <translation>Param et Regres affichent ici les paramètres de l&apos;échantillon</translation>
    </message>
    <message>
        <source>Variable not assigned</source>
        <translation>Variable non affectée</translation>
    </message>
</context>
</TS>
