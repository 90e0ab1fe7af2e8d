#include "printing/esportazione.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "printing/carta.h"
#include "printing/stampabussola.h"
#include "settings/controlli.h"

namespace tavo {

namespace {

enum class Formato { pdf, svg, png };

// Runs the paper pass on a device; false when the painter cannot open it or
// the pass did not complete (the page is then discarded).
bool disegna(QPaintDevice& dispositivo, Impostazioni& imp, const ValoriPagina& valori,
             const OpzioniEsportazione& opzioni, Interlocutore& utente, bool smussato = false)
{
    QPainter pittore;
    if (!pittore.begin(&dispositivo))
        return false;
    if (smussato)
        pittore.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const bool fatto = stampabussola(pittore, imp, paginacarta(valori), opzioni.data, utente).completato;
    return pittore.end() && fatto;
}

// Renders the whole file into memory, so that nothing reaches the disk
// unless the drawing completed.
bool rendi(Formato formato, Impostazioni& imp, const ValoriPagina& valori,
           const OpzioniEsportazione& opzioni, Interlocutore& utente, QByteArray& dati)
{
    QBuffer memoria(&dati);
    memoria.open(QIODevice::WriteOnly);
    switch (formato) {
    case Formato::pdf: {
        QPdfWriter pdf(&memoria);
        pdf.setResolution(valori.risoluzione);
        pdf.setPageLayout(QPageLayout(valori.formato,
                                      valori.orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
        pdf.setCreator(QStringLiteral("TAVO"));
        pdf.setTitle(QFileInfo(opzioni.percorso).completeBaseName());
        return disegna(pdf, imp, valori, opzioni, utente);
    }
    case Formato::svg: {
        // The view box counts device pixels; width and height come out in
        // millimetres from the size and the resolution, hence true scale.
        QSvgGenerator svg;
        svg.setOutputDevice(&memoria);
        svg.setResolution(valori.risoluzione);
        svg.setSize(valori.pixel);
        svg.setViewBox(QRect(QPoint(0, 0), valori.pixel));
        svg.setTitle(QFileInfo(opzioni.percorso).completeBaseName());
        return disegna(svg, imp, valori, opzioni, utente);
    }
    case Formato::png: {
        QImage immagine(valori.pixel, QImage::Format_RGB32);
        if (immagine.isNull())
            return false;
        // The resolution goes into the image, so fonts in points come out at
        // true size and the file's metadata carries it.
        const int puntimetro = qRound(valori.risoluzione / 0.0254);
        immagine.setDotsPerMeterX(puntimetro);
        immagine.setDotsPerMeterY(puntimetro);
        immagine.fill(Qt::white);  // the blank sheet outside the margins
        return disegna(immagine, imp, valori, opzioni, utente, true) && immagine.save(&memoria, "PNG");
    }
    }
    return false;
}

}  // namespace

int esporta(Impostazioni& imp, const OpzioniEsportazione& opzioni, Interlocutore& utente,
            QTextStream& errori)
{
    const QString estensione = QFileInfo(opzioni.percorso).suffix().toLower();
    Formato formato;
    if (estensione == QLatin1String("pdf"))
        formato = Formato::pdf;
    else if (estensione == QLatin1String("svg"))
        formato = Formato::svg;
    else if (estensione == QLatin1String("png"))
        formato = Formato::png;
    else {
        errori << opzioni.percorso << ": unknown output type; use a .pdf, .svg or .png file name"
               << Qt::endl;
        return 2;
    }

    const auto carta = cercacarta(opzioni.carta);
    if (!carta) {
        errori << "unknown paper \"" << opzioni.carta << "\"; for example "
               << esempicarta().join(QStringLiteral(", ")) << Qt::endl;
        return 2;
    }
    if (opzioni.risoluzione < risoluzioneminima || opzioni.risoluzione > risoluzionemassima) {
        errori << "the resolution " << opzioni.risoluzione << " is outside " << risoluzioneminima << " to "
               << risoluzionemassima << " dots per inch" << Qt::endl;
        return 2;
    }
    if (!opzioni.data.ok()) {
        errori << "the date is not a valid calendar date" << Qt::endl;
        return 2;
    }

    const ValoriPagina valori = leggipagina(*carta, opzioni.orizzontale, opzioni.risoluzione);
    impostadimp(imp, valori);
    if (!controlladati(imp, utente).superato) {
        errori << opzioni.percorso << ": not written, the data check stopped" << Qt::endl;
        return 2;
    }

    QByteArray dati;
    if (!rendi(formato, imp, valori, opzioni, utente, dati)) {
        errori << opzioni.percorso << ": not written, the page could not be drawn at "
               << opzioni.risoluzione << " dpi on " << opzioni.carta << Qt::endl;
        return 1;
    }

    QSaveFile file(opzioni.percorso);
    if (!file.open(QIODevice::WriteOnly) || file.write(dati) != dati.size() || !file.commit()) {
        errori << "cannot write " << opzioni.percorso << ": " << file.errorString() << Qt::endl;
        return 1;
    }
    return 0;
}

}  // namespace tavo
