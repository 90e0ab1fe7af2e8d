#include "printing/esportazione.h"

#include <QDate>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "drawing/pittura.h"
#include "drawing/registrata.h"
#include "files/filedati.h"
#include "files/righe.h"
#include "printing/carta.h"
#include "printing/dxf.h"
#include "printing/png.h"
#include "printing/stampabussola.h"
#include "printing/svg.h"
#include "resources/testi.h"
#include "settings/controlli.h"

namespace tavo {

namespace {

Pagina paginapassata(const PassataCarta& passata)
{
    Pagina pagina = paginacarta(passata.valori);
    pagina.foglio = passata.foglio;
    return pagina;
}

}  // namespace

Con<Risultato> stampasudispositivo(QPaintDevice& dispositivo, const PassataCarta& passata)
{
    QPainter pittore;
    if (!pittore.begin(&dispositivo))
        return {{.stato = Esito::errore}};
    if (passata.smussato)
        pittore.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    auto r = stampabussola(pittore, passata.imp, passata.luogo, paginapassata(passata), passata.data, passata.utente,
                           passata.avanzamento);
    if (!pittore.end())
        r.esito = {.stato = Esito::errore};
    return r;
}

Con<Risultato> stampapdf(QIODevice& uscita, const QPageLayout& pagina, int risoluzione, const QString& titolo,
                         const PassataCarta& passata)
{
    QPdfWriter pdf(&uscita);
    pdf.setResolution(risoluzione);
    if (!pdf.setPageLayout(pagina))
        return {{.stato = Esito::errore}};
    pdf.setCreator(QStringLiteral("TAVO"));
    pdf.setTitle(titolo);
    return stampasudispositivo(pdf, passata);
}

namespace {

enum class Formato { pdf, svg, png, dxf, csv };

// The export's own word on an outcome: no title (the windows put it under
// their command's), a stop icon.
Esito proprio(Esito::Stato stato, int messaggio, QStringList argomenti)
{
    return {.stato = stato, .messaggio = messaggio, .argomenti = std::move(argomenti), .icona = Icona::stop};
}

// Renders the file straight into `uscita`, the temporary file beside the
// target: nothing is held whole in memory, and the caller commits it only
// when the drawing completed.
Esito rendi(Formato formato, const Impostazioni& imp, const Luogo& luogo, const ValoriPagina& valori,
            const OpzioniEsportazione& opzioni, Interlocutore& utente, QIODevice& uscita)
{
    PassataCarta passata{.imp = imp,
                         .luogo = luogo,
                         .valori = valori,
                         .data = opzioni.data,
                         .utente = utente,
                         .avanzamento = opzioni.avanzamento,
                         .foglio = opzioni.foglio};
    // Whatever kept the page from being drawn is told the same way; a
    // primitive left out for a coordinate that was not finite spoils it too.
    const auto disegnata = [&](const Con<Risultato>& r) -> Esito {
        if (!r.esito)
            return proprio(r.esito.stato == Esito::fatto ? Esito::errore : r.esito.stato, testi::paginanondisegnata,
                           {opzioni.percorso, QString::number(opzioni.risoluzione), opzioni.carta});
        if (r.valore.scartati > 0)
            return proprio(Esito::errore, testi::coordinatanonfinita, {opzioni.percorso});
        return {};
    };
    const auto fallita = [&] { return disegnata({{.stato = Esito::errore}}); };
    switch (formato) {
    case Formato::pdf:
        return disegnata(stampapdf(uscita,
                                   QPageLayout(valori.formato,
                                               valori.orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait,
                                               QMarginsF(0, 0, 0, 0)),
                                   valori.risoluzione, QFileInfo(opzioni.percorso).completeBaseName(), passata));
    case Formato::svg: {
        // Written as it is drawn, straight into the file.
        ScritturaSvg svg(uscita, valori.pixel, valori.risoluzione, QFileInfo(opzioni.percorso).completeBaseName());
        const auto r = stampabussola(svg, imp, luogo, paginapassata(passata), passata.data, utente, passata.avanzamento);
        if (const Esito esito = disegnata(r); !esito)
            return esito;
        return svg.concludi() ? Esito{} : fallita();
    }
    case Formato::png: {
        // The pass is recorded, then painted band by band on every core
        // while the file is written: the page is never held whole. The
        // resolution goes into the bands, so that fonts in points come out
        // at true size, and into the file's metadata.
        const DispositivoMisura misura(valori.risoluzione, valori.pixel);
        PaginaRegistrata pagina(misura);
        const auto r = stampabussola(pagina, imp, luogo, paginapassata(passata), passata.data, utente, passata.avanzamento);
        if (const Esito esito = disegnata(r); !esito)
            return esito;
        const auto dipingi = [&pagina](QImage& banda, int da) { dipingibanda(pagina, banda, da, true); };
        switch (scrivipngabande(valori.pixel, qRound(valori.risoluzione / 0.0254), marginebanda, dipingi, uscita)) {
        case EsitoPng::scritto: return {};
        case EsitoPng::memoria:
            return proprio(Esito::errore, testi::memoriainsufficiente,
                           {opzioni.percorso, QString::number(valori.pixel.width()),
                            QString::number(valori.pixel.height())});
        case EsitoPng::guasto: break;
        }
        return fallita();
    }
    case Formato::dxf:
    case Formato::csv: {
        // The pass draws on an output that keeps its vectors, in the groups
        // it names; both files come from what it kept.
        RaccoltaVettori raccolta(valori.risoluzione);
        const auto r = stampabussola(raccolta, imp, luogo, paginapassata(passata), passata.data, utente, passata.avanzamento);
        if (const Esito esito = disegnata(r); !esito)
            return esito;
        const Vettori v = raccolta.vettori(r.valore.centro);
        const bool scritto =
            formato == Formato::dxf ? scrividxf(v, uscita) : scrivitabella(v, luogo.latitudine >= 0, uscita);
        return scritto ? Esito{} : fallita();
    }
    }
    return fallita();
}

// Bytes of the PNG's image in memory.
qint64 byteimmagine(QSize pixel) { return qint64(pixel.width()) * pixel.height() * 4; }

}  // namespace

Esito esporta(Impostazioni& imp, const OpzioniEsportazione& opzioni, Interlocutore& utente)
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
    else
        return proprio(Esito::rifiutato, testi::tipouscita, {opzioni.percorso});

    const auto carta = cercacarta(opzioni.carta);
    if (!carta && misuracarta(opzioni.carta))
        return proprio(Esito::rifiutato, testi::cartafuorimisura,
                       {opzioni.carta, QString::number(cartaminima), QString::number(cartamassima)});
    if (!carta)
        return proprio(Esito::rifiutato, testi::cartasconosciuta,
                       {opzioni.carta, esempicarta().join(QStringLiteral(", "))});
    if (opzioni.risoluzione < risoluzioneminima || opzioni.risoluzione > risoluzionemassima)
        return proprio(Esito::rifiutato, testi::risoluzionefuori,
                       {QString::number(opzioni.risoluzione), QString::number(risoluzioneminima),
                        QString::number(risoluzionemassima)});
    if (!opzioni.data.ok())
        return proprio(Esito::rifiutato, testi::datanonvalida, {});
    // A path that can never be written is told before the drawing is done.
    if (Esito scrivibile = controllascrittura(opzioni.percorso); !scrivibile)
        return scrivibile;

    const bool vettori = formato == Formato::dxf || formato == Formato::csv;
    const ValoriPagina valori =
        leggipagina(*carta, opzioni.orizzontale, vettori ? risoluzionevettori : opzioni.risoluzione);
    if (formato == Formato::png && byteimmagine(valori.pixel) > immaginemassima) {
        const auto mega = [](qint64 n) { return QString::number((n + (1 << 20) - 1) >> 20); };
        return proprio(Esito::rifiutato, testi::immaginetroppogrande,
                       {opzioni.percorso, QString::number(valori.pixel.width()),
                        QString::number(valori.pixel.height()), mega(byteimmagine(valori.pixel)),
                        mega(immaginemassima)});
    }
    // The sheet goes to the check as it is: the record's sheet fields belong
    // to the windows, and an export leaves them as they are.
    const auto [controllo, luogo] = controlladati(imp, utente, fogliopagina(valori));
    if (!controllo) {
        // The check's word comes at once, where its questions were asked;
        // the export's own only names the file it did not write.
        presenta(utente, controllo);
        Esito fermato = proprio(Esito::fermato, testi::controllofermato, {opzioni.percorso});
        fermato.presentato = true;
        return fermato;
    }

    ScritturaSicura file(opzioni.percorso);
    if (Esito aperto = file.apri(); !aperto)
        return aperto;
    // Any way out but the end below discards the temporary file.
    const Esito resa = rendi(formato, imp, luogo, valori, opzioni, utente, file.dispositivo());
    if (!resa) {
        // A page that could not be written (a full disk) is told as such.
        if (auto guasto = file.guasto())
            return std::move(*guasto);
        return resa;
    }
    return file.concludi();
}

std::chrono::year_month_day datadi(const QDate& data)
{
    return std::chrono::year(data.year()) / std::chrono::month(unsigned(data.month()))
           / std::chrono::day(unsigned(data.day()));
}

std::chrono::year_month_day dataoggi() { return datadi(QDate::currentDate()); }

}  // namespace tavo
