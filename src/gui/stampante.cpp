#include "gui/stampante.h"

#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "printing/bozza.h"
#include "printing/esportazione.h"

namespace tavo {

std::unique_ptr<QPrinter> creastampante()
{
    auto stampante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (stampante->outputFormat() == QPrinter::PdfFormat) {
        const bool lettera = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
        stampante->setPageLayout(QPageLayout(QPageSize(lettera ? QPageSize::Letter : QPageSize::A4),
                                             QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    }
    return stampante;
}

bool stampasufile(const QPrinter& stampante) { return stampante.outputFormat() == QPrinter::PdfFormat; }

QString nomestampante(const QPrinter& stampante)
{
    return stampasufile(stampante) ? stampante.outputFileName() : stampante.printerName();
}

ValoriPagina leggistampante(const QPrinter& stampante, Impostazioni& imp)
{
    const QPageLayout pagina = stampante.pageLayout();
    // The device's own size: the printable area the painter draws on.
    const ValoriPagina valori = valoristampante(pagina.pageSize(), pagina.orientation() == QPageLayout::Landscape,
                                                stampante.resolution(), QSize(stampante.width(), stampante.height()));
    impostadimp(imp, valori);
    return valori;
}

EsitoStampa stampasustampante(QPrinter& stampante, const Impostazioni& imp, const ValoriPagina& valori,
                              std::chrono::year_month_day data, Interlocutore& utente, Avanzamento* avanzamento,
                              OpzioniFoglio foglio)
{
    Bozza bozza(stampante);
    switch (stampasudispositivo(bozza, imp, valori, data, utente, avanzamento, false, foglio)) {
    case Resa::fatta: break;
    case Resa::annullata: return EsitoStampa::annullata;
    case Resa::rifiutata: return EsitoStampa::rifiutata;
    case Resa::nonfinita: return EsitoStampa::nonfinita;
    case Resa::fallita:
    case Resa::memoria: return EsitoStampa::nonavviata;
    }

    QPainter pittore;
    if (!pittore.begin(&stampante))
        return EsitoStampa::nonavviata;
    bozza.riproduci(pittore);
    if (stampante.printerState() == QPrinter::Error) {
        // Where the platform can, the job is discarded rather than ended.
        stampante.abort();
        pittore.end();
        return EsitoStampa::guasta;
    }
    if (!pittore.end() || stampante.printerState() == QPrinter::Error)
        return EsitoStampa::guasta;
    return EsitoStampa::stampata;
}

}  // namespace tavo
