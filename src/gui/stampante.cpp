#include "gui/stampante.h"

#include <QLocale>
#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>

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

ValoriPagina leggistampante(const QPrinter& stampante, Impostazioni& imp)
{
    const QPageLayout pagina = stampante.pageLayout();
    // The device's own size: the printable area the painter draws on.
    const ValoriPagina valori = valoristampante(pagina.pageSize(), pagina.orientation() == QPageLayout::Landscape,
                                                stampante.resolution(), QSize(stampante.width(), stampante.height()));
    impostadimp(imp, valori);
    return valori;
}

LavoroStampa lavorostampa(const QPrinter& stampante, const QString& file)
{
    LavoroStampa lavoro;
    lavoro.pagina = stampante.pageLayout();
    lavoro.risoluzione = stampante.resolution();
    lavoro.titolo = stampante.docName();
    lavoro.file = file;
    if (!file.isEmpty())
        return lavoro;

    // The options the printer's own engine would give the scheduler for this
    // page: the paper by its name, so the page is printed as it is, not fitted.
    RichiestaCoda& coda = lavoro.coda;
    coda.coda = stampante.printerName();
    coda.titolo = lavoro.titolo;
    const auto opzione = [&coda](const QByteArray& nome, const QByteArray& valore) { coda.opzioni.append({nome, valore}); };
    const QPageLayout& pagina = lavoro.pagina;
    opzione("media", pagina.pageSize().key().toUtf8());
    if (stampante.copyCount() > 1) {
        opzione("copies", QByteArray::number(stampante.copyCount()));
        if (stampante.collateCopies())
            opzione("Collate", "True");
    }
    const bool orizzontale = pagina.orientation() == QPageLayout::Landscape;
    switch (stampante.duplex()) {
    case QPrinter::DuplexNone: opzione("sides", "one-sided"); break;
    case QPrinter::DuplexAuto: opzione("sides", orizzontale ? "two-sided-short-edge" : "two-sided-long-edge"); break;
    case QPrinter::DuplexLongSide: opzione("sides", "two-sided-long-edge"); break;
    case QPrinter::DuplexShortSide: opzione("sides", "two-sided-short-edge"); break;
    }
    if (orizzontale)
        opzione("landscape", {});
    // What the print dialog's options page chose: pairs of name and value,
    // kept by the printer's engine under this key.
    constexpr auto opzionidialogo = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    if (const QPrintEngine* motore = stampante.printEngine()) {
        const QStringList coppie = motore->property(opzionidialogo).toStringList();
        for (qsizetype i = 0; i + 1 < coppie.size(); i += 2)
            opzione(coppie[i].toUtf8(), coppie[i + 1].toUtf8());
    }
    return lavoro;
}

}  // namespace tavo
