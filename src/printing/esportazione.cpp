#include "printing/esportazione.h"

#include <QDate>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "files/filedati.h"
#include "files/righe.h"
#include "printing/carta.h"
#include "printing/dxf.h"
#include "printing/png.h"
#include "printing/stampabussola.h"
#include "resources/testi.h"
#include "settings/controlli.h"

namespace tavo {

namespace {

Pagina paginapasso(const PassoCarta& passo)
{
    Pagina pagina = paginacarta(passo.valori);
    pagina.foglio = passo.foglio;
    return pagina;
}

// What the result of a paper pass makes of its page.
Resa resa(const Risultato& r)
{
    if (r.rifiutato)
        return Resa::rifiutata;
    if (!r.completato)
        return Resa::annullata;
    return r.scartati > 0 ? Resa::nonfinita : Resa::fatta;
}

}  // namespace

Resa stampasudispositivo(QPaintDevice& dispositivo, const PassoCarta& passo)
{
    QPainter pittore;
    if (!pittore.begin(&dispositivo))
        return Resa::fallita;
    if (passo.smussato)
        pittore.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const Risultato r = stampabussola(pittore, passo.imp, passo.luogo, paginapasso(passo), passo.data, passo.utente,
                                      passo.avanzamento);
    if (!pittore.end())
        return Resa::fallita;
    return resa(r);
}

Resa stampapdf(QIODevice& uscita, const QPageLayout& pagina, int risoluzione, const QString& titolo,
               const PassoCarta& passo)
{
    QPdfWriter pdf(&uscita);
    pdf.setResolution(risoluzione);
    if (!pdf.setPageLayout(pagina))
        return Resa::fallita;
    pdf.setCreator(QStringLiteral("TAVO"));
    pdf.setTitle(titolo);
    return stampasudispositivo(pdf, passo);
}

namespace {

enum class Formato { pdf, svg, png, dxf, csv };

// Renders the file straight into `uscita`, the temporary file beside the
// target: nothing is held whole in memory, and the caller commits it only
// when the drawing completed.
Resa rendi(Formato formato, const Impostazioni& imp, const Luogo& luogo, const ValoriPagina& valori,
           const OpzioniEsportazione& opzioni, Interlocutore& utente, QIODevice& uscita)
{
    PassoCarta passo{.imp = imp,
                     .luogo = luogo,
                     .valori = valori,
                     .data = opzioni.data,
                     .utente = utente,
                     .avanzamento = opzioni.avanzamento,
                     .foglio = opzioni.foglio};
    switch (formato) {
    case Formato::pdf:
        return stampapdf(uscita,
                         QPageLayout(valori.formato, valori.orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)),
                         valori.risoluzione, QFileInfo(opzioni.percorso).completeBaseName(), passo);
    case Formato::svg: {
        // The view box counts device pixels; width and height come out in
        // millimetres from the size and the resolution, hence true scale.
        QSvgGenerator svg;
        svg.setOutputDevice(&uscita);
        svg.setResolution(valori.risoluzione);
        svg.setSize(valori.pixel);
        svg.setViewBox(QRect(QPoint(0, 0), valori.pixel));
        svg.setTitle(QFileInfo(opzioni.percorso).completeBaseName());
        return stampasudispositivo(svg, passo);
    }
    case Formato::png: {
        QImage immagine(valori.pixel, QImage::Format_RGB32);
        if (immagine.isNull())
            return Resa::memoria;
        // The resolution goes into the image, so fonts in points come out at
        // true size and the file's metadata carries it.
        const int puntimetro = qRound(valori.risoluzione / 0.0254);
        immagine.setDotsPerMeterX(puntimetro);
        immagine.setDotsPerMeterY(puntimetro);
        immagine.fill(Qt::white);  // the blank sheet outside the margins
        passo.smussato = true;
        const Resa resa = stampasudispositivo(immagine, passo);
        if (resa == Resa::fatta && !scrivipng(immagine, uscita))
            return Resa::fallita;
        return resa;
    }
    case Formato::dxf:
    case Formato::csv: {
        // The pass draws on an output that keeps its vectors, in the groups
        // it names; both files come from what it kept.
        RaccoltaVettori raccolta(valori.risoluzione);
        const Risultato r = stampabussola(raccolta, imp, luogo, paginapasso(passo), passo.data, utente,
                                          passo.avanzamento);
        if (const Resa esito = resa(r); esito != Resa::fatta)
            return esito;
        const Vettori v = raccolta.vettori(r.centro);
        const QByteArray dati =
            formato == Formato::dxf ? scrividxf(v) : scrivitabella(v, luogo.latitudine >= 0);
        return uscita.write(dati) == dati.size() ? Resa::fatta : Resa::fallita;
    }
    }
    return Resa::fallita;
}

// Bytes of the PNG's image in memory.
qint64 byteimmagine(QSize pixel) { return qint64(pixel.width()) * pixel.height() * 4; }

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
    else if (estensione == QLatin1String("dxf"))
        formato = Formato::dxf;
    else if (estensione == QLatin1String("csv"))
        formato = Formato::csv;
    else {
        errori << testo(testi::tipouscita).arg(opzioni.percorso) << Qt::endl;
        return 2;
    }

    const auto carta = cercacarta(opzioni.carta);
    if (!carta && misuracarta(opzioni.carta)) {
        errori << testo(testi::cartafuorimisura).arg(opzioni.carta).arg(cartaminima).arg(cartamassima) << Qt::endl;
        return 2;
    }
    if (!carta) {
        errori << testo(testi::cartasconosciuta).arg(opzioni.carta, esempicarta().join(QStringLiteral(", ")))
               << Qt::endl;
        return 2;
    }
    if (opzioni.risoluzione < risoluzioneminima || opzioni.risoluzione > risoluzionemassima) {
        errori << testo(testi::risoluzionefuori).arg(opzioni.risoluzione).arg(risoluzioneminima).arg(risoluzionemassima)
               << Qt::endl;
        return 2;
    }
    if (!opzioni.data.ok()) {
        errori << testo(testi::datanonvalida) << Qt::endl;
        return 2;
    }
    // A path that can never be written is told before the drawing is done.
    if (const auto motivo = controllascrittura(opzioni.percorso)) {
        segnalaesito(utente, {EsitoFile::errore, opzioni.percorso, 0, *motivo, {}}, true);
        return 1;
    }

    const bool vettori = formato == Formato::dxf || formato == Formato::csv;
    const ValoriPagina valori =
        leggipagina(*carta, opzioni.orizzontale, vettori ? risoluzionevettori : opzioni.risoluzione);
    if (formato == Formato::png && byteimmagine(valori.pixel) > immaginemassima) {
        const auto mega = [](qint64 n) { return QString::number((n + (1 << 20) - 1) >> 20); };
        errori << testo(testi::immaginetroppogrande)
                      .arg(opzioni.percorso)
                      .arg(valori.pixel.width())
                      .arg(valori.pixel.height())
                      .arg(mega(byteimmagine(valori.pixel)), mega(immaginemassima))
               << Qt::endl;
        return 2;
    }
    // The sheet goes to the check as it is: the record's sheet fields belong
    // to the windows, and an export leaves them as they are.
    const Esito controllo = controlladati(imp, utente, fogliopagina(valori));
    if (!controllo.superato) {
        errori << testo(testi::controllofermato).arg(opzioni.percorso) << Qt::endl;
        return 2;
    }

    ScritturaSicura file(opzioni.percorso);
    if (const EsitoFile aperto = file.apri(); !aperto.riuscito()) {
        segnalaesito(utente, aperto, true);
        return 1;
    }
    // Any way out but the end below discards the temporary file.
    const Resa resa = rendi(formato, imp, controllo.luogo, valori, opzioni, utente, file.dispositivo());
    // A page that could not be written (a full disk) is told as such.
    if (const auto guasto = file.guasto(); guasto && resa != Resa::fatta) {
        segnalaesito(utente, *guasto, true);
        return 1;
    }
    switch (resa) {
    case Resa::fatta:
        break;
    case Resa::fallita:
    case Resa::annullata:
    case Resa::rifiutata:
        errori << testo(testi::paginanondisegnata).arg(opzioni.percorso).arg(opzioni.risoluzione).arg(opzioni.carta)
               << Qt::endl;
        return 1;
    case Resa::memoria:
        errori << testo(testi::memoriainsufficiente)
                      .arg(opzioni.percorso)
                      .arg(valori.pixel.width())
                      .arg(valori.pixel.height())
               << Qt::endl;
        return 1;
    case Resa::nonfinita:
        errori << testo(testi::coordinatanonfinita).arg(opzioni.percorso) << Qt::endl;
        return 1;
    }

    const EsitoFile scritto = file.concludi();
    if (!scritto.riuscito()) {
        segnalaesito(utente, scritto, true);
        return 1;
    }
    return 0;
}

std::chrono::year_month_day dataoggi()
{
    const QDate d = QDate::currentDate();
    return std::chrono::year(d.year()) / std::chrono::month(unsigned(d.month())) / std::chrono::day(unsigned(d.day()));
}

}  // namespace tavo
