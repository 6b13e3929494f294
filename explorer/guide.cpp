/*
 * Supplies the explorer's help: the guide's HTML, the text of the about box and the dialog that
 * shows the guide. Three functions return example files as plain text, and GuideHtml escapes them
 * and sets them between its own paragraphs, so an example exists in one place and the guide shows
 * exactly that text. The surrounding prose quotes results, counts and labels that depend on the
 * examples and on the window, and nothing here ties them together: a change to one has to be
 * followed by hand in the other.
 */
#include "explorer/guide.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "trazemo_version.h"



namespace trazemo::explorer {

// Nine readings on the axis, from -40 to 40 cm in steps of 10, which the guide tells the reader to
// save and load. The coil is 60 cm long, so the rows at ±30 lie at its ends, where the field is
// about half that of the centre (3,46 against 6,72 mT), and those at ±40 lie outside it. The guide
// quotes a fitted current near 1,62 A for these numbers: if a reading changes, that sentence must
// be checked again, and so must GuideOriginExampleFile, which holds the same points in other
// units.
QString GuideExampleFile() {
    // The semicolon separates the cells, which leaves the comma free as the decimal mark:
    // -40;0,76;0,02 is three cells, Zo = -40 cm, Bz = 0.76 mT and u = 0.02 mT. There is no ro_cm
    // column, so by the guide's own rule the points lie on the axis. Each row carries its \n, as
    // adjacent literals are joined with nothing between them, and a row without it would run into
    // the next.
    return QStringLiteral(
        "# sonda Hall a lo largo del eje\n"
        "zo_cm;bz_mT;u_mT\n"
        "-40;0,76;0,02\n"
        "-30;3,46;0,02\n"
        "-20;6,14;0,02\n"
        "-10;6,66;0,02\n"
        "0;6,72;0,02\n"
        "10;6,65;0,02\n"
        "20;6,17;0,02\n"
        "30;3,44;0,02\n"
        "40;0,75;0,02\n");
}

// The same nine points as GuideExampleFile, with the position in metres from one end of the coil
// and the field in gauss. The guide says they read as the first example once Origen de z is 30.
// Traced for the first row: -0,10 m is -10 cm, less 30 gives Zo = -40 cm; 7,6 G is 0.76 mT, as 1 G
// is 0.1 mT; and 0,2 G is 0.02 mT. The row at 0,30 m becomes Zo = 0 with 6.72 mT. An edit here
// must keep that match row by row.
QString GuideOriginExampleFile() {
    // Shows what the first example leaves out: a sep= line that names the separator and comes
    // before everything else, a comment after it, and headings with accents and with units in
    // parentheses. With the origin left at 0, the highest reading, 67,2 G at 0,30 m, would be set
    // against the model at Zo = 30 cm, which is the coil's end and not its centre.
    return QStringLiteral(
        "sep=;\n"
        "# la misma sonda, con la posición en metros desde un extremo\n"
        "posición (m);Bz (G);u (G)\n"
        "-0,10;7,6;0,2\n"
        "0,00;34,6;0,2\n"
        "0,10;61,4;0,2\n"
        "0,20;66,6;0,2\n"
        "0,30;67,2;0,2\n"
        "0,40;66,5;0,2\n"
        "0,50;61,7;0,2\n"
        "0,60;34,4;0,2\n"
        "0,70;7,5;0,2\n");
}

// A system file with one line for a whole set and one for a single coil. The pair has a radius of
// 10 cm, so its loops stand at z = ±R/2 = ±5 cm, each with 100 turns; the test loop gives no z and
// sits at the centre, as the example's first line says. Opened, this makes 2 + 1 = 3 rows in the
// table, the "tres espiras" that the guide mentions just after it. Another coil added here makes
// that count wrong.
QString GuideSystemExampleFile() {
    // Here the comma separates the keys, so numbers take the decimal point, unlike in the two
    // examples of measurements: current=1,5 would be cut into current=1 and a stray 5. The minus
    // sign in -0.5 sends the test loop's current the opposite way to the pair's. The # line is a
    // comment in this format as well.
    return QStringLiteral(
        "# un par de Helmholtz de 10 cm de radio y una espira de prueba en su centro\n"
        "helmholtz,radius=10,turns=100,current=1.5\n"
        "loop,radius=2,turns=20,current=-0.5\n");
}

// Joins four stretches of prose with the three examples between them and builds the whole text
// anew on each call. The prose does not go through tr(), while the menu's labels do, and it
// repeats names and keys of the window (Abrir sistema…, Cargar medidas…, Ctrl+E, Ctrl+D): whoever
// renames an action has to change it here too. Percent signs stand for themselves, as no arg() is
// applied to this text.
QString GuideHtml() {
    // Each stretch ends with a closed paragraph, so that the pre block after it is not nested in
    // one; pre keeps the example's line breaks, which HTML would otherwise fold into spaces. The
    // examples are escaped because they are plain text: a < or & added to one would otherwise be
    // read as markup. Inside a stretch the literals are joined as they stand, so a line whose
    // sentence goes on ends with a space. The formulas can be checked by hand: 600 turns at a step
    // of 0,1 rad make 2π·600/0,1, about 37 700 segments for each point.
    return QStringLiteral(
        "<h2>El explorador del campo</h2>"
        "<p>A la izquierda, el <b>bobinado</b>: vueltas por metro <i>n</i>, radio <i>a</i> y longitud <i>L</i> en "
        "cm, corriente <i>I</i> en A, el diámetro del hilo (solo para la inductancia) y el paso angular de la suma. "
        "Cada cambio válido vuelve a dibujar las vistas; un dato que no vale se marca en rosa y se nombra debajo de "
        "los campos, y las vistas se cubren con un aviso hasta que los datos vuelven a ser válidos. Debajo, la "
        "<b>sonda</b>: un punto (Zo, Ro) y su campo por los tres modelos.</p>"

        "<h3>Los tres modelos</h3>"
        "<ul>"
        "<li><b>Hélice (suma)</b>: el hilo real, una hélice de <i>n·L</i> vueltas. La ley de Biot–Savart se suma "
        "sobre tramos rectos cortos del hilo, uno por cada paso angular. Es el único modelo que ve las vueltas una a "
        "una y el avance del hilo a lo largo del eje: esa corriente axial neta <i>I</i> crea un campo azimutal "
        "<i>Bt</i>, pequeño frente al de las vueltas.</li>"
        "<li><b>Lámina de corriente (exacta)</b>: las vueltas se reemplazan por una corriente superficial uniforme "
        "<i>K = n·I</i> que rodea el cilindro. Su campo se calcula exactamente con integrales elípticas. No tiene "
        "<i>Bt</i>; al cruzar la lámina <i>Bz</i> salta en μ<sub>0</sub>·<i>n</i>·<i>I</i>, y en sus bordes "
        "(|Zo| = L/2, Ro = a) <i>Br</i> diverge: allí la tabla dice por qué falta el valor.</li>"
        "<li><b>Solenoide ideal (fórmula en el eje)</b>: <i>Bz</i> = μ<sub>0</sub>·<i>n</i>·<i>I</i>/2·"
        "[(L/2 − z)/√((L/2 − z)² + a²) + (L/2 + z)/√((L/2 + z)² + a²)], solo en el eje (Ro = 0). En el centro de "
        "una bobina larga tiende a μ<sub>0</sub>·<i>n</i>·<i>I</i>.</li>"
        "</ul>"
        "<p><b>Cuándo difieren.</b> En el eje los tres coinciden, salvo el error de la suma. Fuera del eje la hélice "
        "y la lámina coinciden mientras el punto está lejos del hilo comparado con el paso entre vueltas 1/<i>n</i>; "
        "a pocos pasos del hilo la hélice muestra las vueltas sueltas y la lámina no. Con pocas vueltas por metro "
        "también difieren cerca de los extremos, y en todas partes por el <i>Bt</i> de la hélice.</p>"

        "<h3>El paso angular y la convergencia</h3>"
        "<p>La suma de la hélice toma un tramo recto por cada paso angular: 2π·<i>n</i>·<i>L</i>/paso tramos por "
        "punto. Un paso más fino da un resultado más exacto y tarda más en proporción. La pestaña "
        "<b>Convergencia</b> suma la hélice en la sonda con doce pasos, de 1 rad (o diez veces el paso) a la décima "
        "parte del paso, y dibuja en escala logarítmica cuánto se aleja cada suma de la del paso más fino (líneas "
        "continuas) y de la lámina (líneas de trazos). Si las continuas caen con el paso, la suma converge: el paso "
        "es suficiente cuando su diferencia está por debajo de lo que interesa. Las de trazos se estabilizan donde "
        "ya no cuenta el paso sino la diferencia física entre la hélice y la lámina.</p>"

        "<h3>T = 0° y T = 180°</h3>"
        "<p>El plano R–Z contiene el eje. Ro positivo es el lado T = 0° del eje; Ro negativo, el lado opuesto, "
        "T = 180°, a la distancia |Ro|. La lámina y la fórmula son simétricas alrededor del eje; la hélice no, porque "
        "a un lado y al otro el hilo cruza el plano a alturas que difieren en medio paso entre vueltas, y por eso "
        "se suma en el lado que corresponde. <i>Br</i> "
        "apunta siempre hacia fuera del eje.</p>"

        "<h3>Las líneas de campo</h3>"
        "<p>Las líneas del mapa son curvas de nivel de la función de flujo ψ = ρ·A<sub>φ</sub> de la lámina, donde "
        "A<sub>φ</sub> es su potencial vector. Como el campo es simétrico alrededor del eje, <b>B</b> es tangente a "
        "las curvas ψ = constante, y 2π·ψ es el flujo que atraviesa el círculo de radio ρ. Las líneas se trazan a "
        "pasos iguales de flujo: donde están más juntas, el campo es más intenso.</p>"

        "<h3>La sonda</h3>"
        "<p>Un clic en el mapa fija la sonda en ese punto; también se escriben Zo y Ro, o se mueve un cursor por el "
        "mapa con las flechas (con Mayúsculas, de diez en diez) y se fija con Intro. La tabla da Bt, Br, Bz y |B| en "
        "mT por cada modelo: «—» donde el modelo no dice nada (la fórmula fuera del eje, el Bt de la lámina), "
        "«nota 1» donde falta un valor, con la razón debajo de la tabla. Un valor que no cabe se escribe con "
        "exponente; el valor entero está en la ayuda emergente de la celda.</p>"

        "<h3>El mapa</h3>"
        "<p><i>Magnitud</i> elige |B|, Bz, Br o Bt; <i>Modelo</i>, la lámina (al instante) o la hélice (se suma en "
        "segundo plano mientras la lámina la sustituye). Al pasar el puntero se lee el campo debajo del mapa. Con la "
        "rueda del ratón se acerca o aleja el mapa y arrastrando se desplaza; la cuadrícula se calcula de nuevo para "
        "la región visible, de modo que el interior de una bobina muy larga o muy corta se puede mirar de cerca. "
        "Con el mapa enfocado, + y − acercan y alejan, Control (o Alt) con las flechas desplaza, e Inicio o «Ver "
        "todo» vuelve a la región entera. La <i>Escala</i> logarítmica colorea por el logaritmo de |valor|, y deja "
        "ver los campos débiles lejos del bobinado. La lista del contorno («|B| a ±1 % del centro», por ejemplo) "
        "rodea la región donde |B| difiere del centro menos de ese porcentaje: la zona útil de un par de "
        "Helmholtz, como <i>--uniformity</i> en trazemo-profile.</p>"

        "<h3>Medidas de laboratorio en el perfil</h3>"
        "<p>En la pestaña <b>Perfil</b>, <b>Cargar medidas…</b> lee una tabla de medidas (CSV o TXT) y dibuja sus "
        "puntos, con sus barras de error, sobre las curvas de los modelos a lo largo de la recta de los puntos; "
        "debajo, los <b>residuos</b>: medida − modelo. La primera línea nombra las columnas: <i>zo_cm</i> (la "
        "posición a lo largo del eje en cm, con el centro del bobinado en 0), <i>ro_cm</i> (la distancia al eje; "
        "si falta, 0), una de <i>bz_mT</i>, <i>br_mT</i> o <i>b_mT</i> (lo medido, en mT) y, si se conoce, "
        "<i>u_mT</i> (la incertidumbre típica de cada punto, en mT). Las líneas que empiezan por # son "
        "comentarios. Un ejemplo, medido con una sonda Hall a lo largo del eje de la bobina con la que abre la "
        "ventana (guardado como texto, por ejemplo <i>hall.csv</i>, se carga tal cual):</p>") +
           QStringLiteral("<pre>") + GuideExampleFile().toHtmlEscaped() + QStringLiteral("</pre>") +
           QStringLiteral(
        "<p><b>Nombres y unidades.</b> Cada columna se nombra en español o en inglés, con mayúsculas o minúsculas "
        "y con o sin tildes: la posición, <i>z</i>, <i>zo</i>, <i>x</i>, <i>posición</i> o <i>position</i>; la "
        "distancia al eje, <i>r</i>, <i>ro</i> o <i>radio</i>; lo medido, <i>bz</i>, <i>br</i>, o <i>b</i>, "
        "<i>campo</i> o <i>field</i> para |B|; la incertidumbre, <i>u</i>, <i>incertidumbre</i>, <i>sigma</i>, "
        "<i>err</i> o <i>error</i>. La unidad va entre paréntesis, entre corchetes o tras un guion bajo: "
        "<i>z (cm)</i>, <i>posición [mm]</i>, <i>B_gauss</i>, <i>bz_mT</i>. Las longitudes, en m, cm o mm; el "
        "campo, en T, mT, µT (o uT) o G (gauss). La incertidumbre sin unidad está en la del campo; con la suya "
        "(<i>u (µT)</i>) se lee en ella. Todo se pasa a cm y mT al leer el archivo.</p>"
        "<p><b>Lo que escribe una hoja de cálculo.</b> Las celdas se separan con comas, punto y coma o "
        "tabuladores; una primera línea <i>sep=;</i> (como la escriben Excel y LibreOffice) dice cuál. Con punto "
        "y coma o tabuladores se lee la coma decimal, como la escribe una hoja de cálculo en español: "
        "<i>6,72</i>. Una celda entre comillas dobles puede llevar el separador o su coma decimal dentro "
        "(<i>\"6,72\"</i> en un archivo separado por comas), y los espacios alrededor de una celda no cuentan.</p>"
        "<p><b>Origen de z (cm).</b> Si la posición del archivo no se cuenta desde el centro del bobinado (desde "
        "un extremo, desde el cero de una regla), escriba en <b>Origen de z (cm)</b> dónde está ese centro en la "
        "escala del archivo, en cm: cada Zo se cuenta desde allí, y el desplazamiento ajustado también. Por "
        "ejemplo, las mismas medidas de arriba en metros y gauss desde un extremo de la bobina de 60 cm, cuyo "
        "centro queda en 0,30 m: con Origen de z 30 se leen como los puntos del primer ejemplo.</p>") +
           QStringLiteral("<pre>") + GuideOriginExampleFile().toHtmlEscaped() + QStringLiteral("</pre>") +
           QStringLiteral(
        "<p>Una línea que no se puede leer se nombra con su número y su razón, y los puntos que ya estaban se "
        "conservan. <b>Quitar medidas</b> vuelve al perfil por la sonda.</p>"

        "<h3>El ajuste</h3>"
        "<p><b>Ajustar</b> busca, por mínimos cuadrados ponderados, los valores de los parámetros marcados que "
        "mejor explican las medidas: la <i>corriente</i>, el <i>desplazamiento</i> (dónde está el centro del "
        "bobinado en el Zo de las medidas), un <i>fondo</i> constante (el cero de la sonda, el campo terrestre), "
        "la <i>longitud</i> y el <i>radio</i>. Se parte de los valores de Bobinado. Al ajustar la longitud se "
        "mantiene el número total de vueltas N = <i>n</i>·<i>L</i>, que se cuenta, y cambian las vueltas por "
        "metro: <i>n</i> = N/<i>L</i>. El modelo es la lámina (al instante) o la hélice (más lenta, con su barra "
        "de progreso); los residuos son siempre los del modelo elegido, y el resultado dice con qué modelo se "
        "ajustó. Con el ejemplo de arriba, la corriente ajustada sale cerca de 1,62 A.</p>"
        "<p>Cada valor se da con su incertidumbre típica. Con <i>u_mT</i> cada punto pesa 1/u², y un χ²/ν cerca de "
        "1 dice que el modelo explica las medidas dentro de sus incertidumbres (mucho mayor: falta algo en el "
        "modelo o las incertidumbres son optimistas). Sin <i>u_mT</i> todos los puntos pesan igual, las "
        "incertidumbres salen de la dispersión de los residuos y χ²/ν es su varianza, en mT².</p>"
        "<p>Si los puntos no distinguen dos parámetros (su correlación pasa de 0,99), el ajuste no da valores y "
        "dice cuáles son: con medidas solo cerca del centro de una bobina larga, por ejemplo, la corriente y la "
        "longitud cambian el campo del mismo modo. Deje fijo uno de los dos (mídalo) o mida también más allá de "
        "los extremos, donde el campo cae. <b>Usar estos valores</b> copia en Bobinado la corriente ajustada y, si "
        "se ajustaron, la longitud (con sus vueltas por metro) y el radio.</p>"

        "<h3>La inductancia</h3>"
        "<p>La pestaña <b>Inductancia</b> da la inductancia del bobinado (<i>L</i> en su tabla), con N = <i>n</i>·ℓ "
        "vueltas en su longitud ℓ, por seis modelos, cada uno con su diferencia con la hélice y la energía "
        "½·<i>L</i>·I² que guarda la corriente:</p>"
        "<ul>"
        "<li><b>Hélice</b>: el hilo real, una hélice de hilo redondo del diámetro dado, por la integral doble de "
        "Neumann a lo largo del hilo. Es la referencia.</li>"
        "<li><b>Rosa (hilo redondo)</b>: la lámina corregida para vueltas de hilo redondo separadas por el paso "
        "1/<i>n</i>: la inductancia propia de cada vuelta y las mutuas entre vueltas.</li>"
        "<li><b>Nagaoka (lámina)</b>: la lámina de corriente exacta, μ<sub>0</sub>·π·a²·N²·K/ℓ, con el "
        "coeficiente K de Nagaoka, que depende solo de la forma 2a/ℓ.</li>"
        "<li><b>Lundin</b> y <b>Wheeler</b>: fórmulas aproximadas de K, de manual; <b>solenoide largo</b>: K = 1, "
        "μ<sub>0</sub>·N²·π·a²/ℓ, que solo vale para una bobina mucho más larga que ancha.</li>"
        "</ul>"
        "<p>El <i>diámetro del hilo</i> solo cuenta para la hélice y Rosa; mientras no se escriba es el 90 % del "
        "paso. La gráfica dibuja K frente a la forma 2a/ℓ, con la bobina marcada, y el error de cada "
        "aproximación: así se ve para qué formas basta la fórmula del solenoide largo.</p>"

        "<h3>Sistemas de bobinas</h3>"
        "<p>En Bobinado, <b>Sistema de bobinas</b> elige entre el <b>Solenoide</b> de los campos de arriba, cuatro "
        "conjuntos de bobinas coaxiales hechos con el <i>Radio</i> R, la <i>Corriente</i> y las <i>Vueltas por "
        "bobina</i> N, y <b>Personalizado</b>:</p>"
        "<ul>"
        "<li><b>Par de Helmholtz</b>: dos bobinas iguales en z = ±R/2, con la misma corriente; el campo del centro "
        "es muy uniforme.</li>"
        "<li><b>Par anti-Helmholtz</b>: el mismo par con la corriente de la segunda invertida; el campo se anula en "
        "el centro y crece en proporción a z.</li>"
        "<li><b>Bobina de Maxwell</b>: una bobina de radio R y N vueltas en z = 0 y dos de radio √(4/7)·R y "
        "49/64·N vueltas en z = ±√(3/7)·R, más uniforme aún que el par de Helmholtz.</li>"
        "<li><b>Par de gradiente de Maxwell</b>: dos bobinas opuestas en z = ±(√3/2)·R; un gradiente del campo muy "
        "constante alrededor del centro.</li>"
        "</ul>"
        "<p>La tabla <b>Bobinas</b> tiene una fila por bobina: el <i>Tipo</i> (espira, solenoide o bobina gruesa), "
        "<i>z</i> (el centro de la bobina en el eje), el radio <i>a</i>, o el radio interior <i>a₁</i> y el "
        "exterior <i>a₂</i> de una bobina gruesa, y la longitud <i>L</i>, todo en cm; las vueltas <i>N</i> y la "
        "corriente <i>I</i> en A (con signo negativo, en sentido contrario). El puntero sobre una cabecera dice "
        "su nombre. Una celda que el tipo no usa queda vacía y apagada, y una columna que ninguna fila usa no se "
        "muestra. <b>Añadir "
        "bobina</b> añade una como la última, 5 cm más arriba; <b>Quitar bobina</b> quita la de la fila del cursor, "
        "o la última. Cambiar una celda hace el sistema <b>Personalizado</b>: la tabla ya no es la del conjunto "
        "elegido.</p>"
        "<p><b>Archivos de sistema.</b> <b>Abrir sistema…</b> (Ctrl+O) y <b>Guardar sistema…</b> (Ctrl+S), en el "
        "menú Archivo, leen y escriben el formato de <i>trazemo-profile --coils</i>: una bobina por línea, como "
        "la escribe <i>--coil</i>, con su tipo (<i>loop</i>, <i>solenoid</i>, <i>thick</i>, <i>helmholtz</i>, "
        "<i>anti-helmholtz</i>, <i>maxwell</i>, <i>maxwell-gradient</i>) y sus claves separadas por comas "
        "(<i>z</i>, <i>radius</i>, <i>inner</i>, <i>outer</i>, <i>length</i> en cm, <i>turns</i>, "
        "<i>current</i> en A, <i>spacing</i> en cm, <i>wire</i> en mm), con el punto decimal; lo que sigue a un # "
        "es un comentario. <i>trazemo-explorador ARCHIVO</i> abre uno al empezar. Un archivo de un solo par o "
        "bobina de Maxwell de espiras, dado por su radio, sus vueltas y su corriente, se abre como ese sistema; "
        "cualquier otro, como sus bobinas en la tabla (<i>Personalizado</i>). Un ejemplo:</p>") +
           QStringLiteral("<pre>") + GuideSystemExampleFile().toHtmlEscaped() + QStringLiteral("</pre>") +
           QStringLiteral(
        "<p>Al abrirlo, cada conjunto se escribe en la tabla bobina a bobina (aquí, tres espiras) y el sistema "
        "queda Personalizado.</p>"
        "<p><b>Cada pestaña con un sistema.</b> La <b>sonda</b> da el campo del sistema por la lámina y, en el eje, "
        "por la fórmula; la hélice, solo si todas las bobinas son solenoides. El <b>mapa</b> dibuja cada bobina "
        "como su sección en el plano R–Z. El <b>perfil</b> es el del sistema, con las medidas y su ajuste de la "
        "corriente (todas en la misma proporción), el desplazamiento y el fondo; en un segundo eje, la desviación "
        "de |B| respecto del centro, en %: así se ve lo uniforme que es el campo. <b>Convergencia</b> solo se "
        "calcula para un solenoide solo; para otro sistema, una nota dice por qué. La <b>inductancia</b> de un "
        "sistema es una matriz: en la diagonal la inductancia propia de cada bobina, fuera de ella las mutuas (en "
        "µH, mH o H, según su tamaño), y en la última columna la fuerza axial sobre cada bobina, en N, positiva "
        "hacia +z; debajo, la inductancia total y la energía ½·Σ Iᵢ·Iⱼ·Mᵢⱼ.</p>"
        "<p><b>Por qué la hélice solo para solenoides.</b> La hélice sigue el hilo real de un solenoide: vueltas de "
        "paso 1/<i>n</i> a lo largo de su longitud. Una espira no tiene paso, y de una bobina gruesa no se sabe "
        "por dónde va el hilo entre sus capas: para ellas la lámina es el modelo. La convergencia mira cómo se "
        "acerca esa suma al afinar el paso, y eso solo tiene sentido con una sola hélice.</p>"

        "<h3>Cancelar y recalcular</h3>"
        "<p>Los cálculos largos (el mapa y el perfil de la hélice, la convergencia) muestran una barra de progreso "
        "con <b>Cancelar</b>. Una vista cancelada lo dice, y <b>Recalcular</b> vuelve a empezar su cálculo.</p>"

        "<h3>Exportar</h3>"
        "<p><b>Exportar imagen…</b> (Ctrl+E) guarda la vista actual en PNG o SVG; <b>Exportar datos…</b> (Ctrl+D), "
        "sus datos en CSV. Si la ventana escribe los números con coma decimal, el CSV también, con las celdas "
        "separadas por punto y coma, como lo lee una hoja de cálculo en español; si no, con el punto decimal y las "
        "celdas separadas por comas. Un CSV de medidas exportado se vuelve a cargar tal cual.</p>");
}

// The text of the about box, used by ExplorerWindow::ShowAbout. It opens with a tag, by which
// QMessageBox recognises rich text and renders it instead of showing the markup.
QString AboutHtml() {
    // The literals form a single string before arg() is applied, so %1 may stand in any of them.
    // It is the only placeholder: a second one would need an argument of its own, or it would be
    // shown as typed. kVersion is read as Latin-1, which suits plain digits and dots.
    return QStringLiteral(
               "<h3>Trazemo: explorador del campo</h3><p>Versión %1</p>"
               "<p>El campo magnético de un solenoide finito en todo el plano R–Z: la suma de Biot–Savart a lo largo "
               "de su hélice, la lámina de corriente exacta y la fórmula ideal en el eje, lado a lado; y la "
               "inductancia del bobinado por seis modelos.</p><p>También el de un sistema coaxial de espiras, "
               "solenoides y bobinas gruesas, como los pares de Helmholtz y las bobinas de Maxwell de los "
               "laboratorios: su campo, sus medidas ajustadas y sus inductancias propias y mutuas.</p><p>Para estudiantes y docentes de física y de "
               "ingeniería eléctrica.</p>")
        .arg(QString::fromLatin1(kVersion));
}

// Made by ShowGuide with the main window as its parent, which is how findChild finds it again and
// why it is destroyed along with that window. The browser starts without a parent and gets one
// when the layout takes it in below; until then nothing else owns it.
GuideWindow::GuideWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser) {
    setWindowTitle(tr("Guía del explorador"));
    // Set once for the dialog's life. As ShowGuide reuses the dialog, the long text is not built
    // and parsed again each time the guide is opened.
    browser_->setHtml(GuideHtml());
    // Keeps the browser from handing a link to the desktop. The guide's text has no links at
    // present, so this matters only if one is added.
    browser_->setOpenExternalLinks(false);
    browser_->setAccessibleName(QStringLiteral("Guía del explorador"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // A Close button has the reject role, so pressing it emits rejected and not accepted. Closing
    // only hides the dialog, as it is not set to delete itself, so the guide comes back at the
    // place where the reader left it.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    // Given the dialog as its parent, the layout is installed on it at once, and the widgets added
    // next become the dialog's children.
    auto* layout = new QVBoxLayout(this);
    // Added before the buttons to stand above them. The text area takes the height gained when the
    // dialog is enlarged, and the row of buttons keeps its own.
    layout->addWidget(browser_);
    layout->addWidget(buttons);
    // A starting size only; the reader can change it, and a later ShowGuide does not set it back.
    resize(640, 560);
}

}  // namespace trazemo::explorer
