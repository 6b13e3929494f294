/*
 * Supplies the explorer's help: a long guide and a short "about" text, both as HTML in Spanish,
 * and the dialog that shows the guide. The main window opens that dialog from its help menu and
 * puts the other text in a message box. The texts are fixed at build time except for the version
 * number, and they describe behaviour that lives in other classes, so a change there can make them
 * untrue without any error from the compiler.
 */
#include "explorer/guide.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "trazemo_version.h"

namespace trazemo::explorer {

// Several statements here mirror code and have to follow it: the twelve steps and their range come
// from ConvergenceAt, the export keys from the window's actions, and the notice over the views
// from ShowProblems. The number of segments is the one SamplesPerPoint computes, with L in metres
// although the field takes centimetres: for 1000 turns per metre, 10 cm and a step of 0.01 rad,
// 2π·1000·0.1/0.01 is about 62,800 per point, and a step ten times finer needs ten times as many.
QString GuideHtml() {
    // The pieces are joined into one literal with nothing between them, so a piece that breaks off
    // in mid-sentence has to end in a space or two words would run together. Unlike the "about"
    // text, this one does not go through arg(), so it must not contain place markers such as %1.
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
        "ver los campos débiles lejos del bobinado.</p>"

        "<h3>Cancelar y recalcular</h3>"
        "<p>Los cálculos largos (el mapa y el perfil de la hélice, la convergencia) muestran una barra de progreso "
        "con <b>Cancelar</b>. Una vista cancelada lo dice, y <b>Recalcular</b> vuelve a empezar su cálculo.</p>"

        "<h3>Exportar</h3>"
        "<p><b>Exportar imagen…</b> (Ctrl+E) guarda la vista actual en PNG o SVG; <b>Exportar datos…</b> (Ctrl+D), "
        "sus datos en CSV, con el punto como separador decimal.</p>");
}

// The version takes the place of %1, the one marker in the text. The message box is given no text
// format, so it has to recognise the HTML by itself, which the opening tag lets it do.
QString AboutHtml() {
    return QStringLiteral(
               "<h3>Trazemo: explorador del campo</h3><p>Versión %1</p>"
               "<p>El campo magnético de un solenoide finito en todo el plano R–Z: la suma de Biot–Savart a lo largo "
               "de su hélice, la lámina de corriente exacta y la fórmula ideal en el eje, lado a lado; y la "
               "inductancia del bobinado por seis modelos.</p><p>Para estudiantes y docentes de física y de "
               "ingeniería eléctrica.</p>")
        .arg(QString::fromLatin1(kVersion));
}

// The dialog is built once, with its whole text, and is a child of the window that opens it, which
// is how ShowGuide finds it again. The browser starts without a parent and gets the dialog as its
// owner when the layout takes it in.
GuideWindow::GuideWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser) {
    setWindowTitle(tr("Guía del explorador"));
    browser_->setHtml(GuideHtml());
    // The guide is read entirely inside the dialog; a link to an outside page added to the text
    // would not start the system's web browser.
    browser_->setOpenExternalLinks(false);
    browser_->setAccessibleName(QStringLiteral("Guía del explorador"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button has the reject role, so it is announced by rejected, not accepted. Closing
    // only hides the dialog, as it is not set to delete itself, and the next ShowGuide brings the
    // same one back with its size and reading position.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
    // A starting size only: the reader can change it, and the text wraps to the new width.
    resize(640, 560);
}

}  // namespace trazemo::explorer
