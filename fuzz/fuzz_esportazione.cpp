// A fuzzed parameter file exported as the command line does (data check with
// every question answered Yes, paper pass with its notes block) on A4 at 20
// dpi, to each format in turn (SVG, PNG, PDF, DXF, CSV, chosen by the input's
// length), with or without the scale bar and the clear labels, in a private
// folder. Beyond not crashing, settings that pass the check must be written,
// and a written SVG must hold no coordinate that is not a finite number.

#include <QByteArrayView>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdint>
#include <iterator>

#include "comune.h"
#include "files/filedati.h"
#include "printing/esportazione.h"
#include "resources/testi.h"
#include "settings/impostazioni.h"

using namespace tavo;

namespace {

// The SVG without the texts it shows and the font names it uses: what is left
// is markup and numbers, where "nan" or "inf" can only be a broken number.
bool soloinumerifiniti(QByteArray svg)
{
    static const QRegularExpression testi(QStringLiteral(">[^<]*<"));
    static const QRegularExpression caratteri(QStringLiteral("font-family=\"[^\"]*\""));
    static const QRegularExpression nonfinito(QStringLiteral("(^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString s = QString::fromUtf8(svg);
    s.replace(testi, QStringLiteral("><")).replace(caratteri, QString());
    return !nonfinito.match(s).hasMatch();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::avviaapplicazione();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione)
{
    const QStringList righe = decodificarighe(QByteArrayView(dati, qsizetype(dimensione)));
    const int lingua = riconoscilingua(righe);
    impostalingua(lingua ? lingua : inglese);

    QString messaggi;
    QTextStream errori(&messaggi);
    InterlocutoreRegistrato utente({}, true, &errori);
    OpzioniEsportazione opzioni;
    opzioni.risoluzione = 20;
    opzioni.data = std::chrono::year_month_day{std::chrono::year(2001), std::chrono::January, std::chrono::day(1)};

    // One pass is costly (a year of sun positions for every hour line): each
    // input draws once, in the format its length picks.
    static const char* const formati[] = {"/bussola.svg", "/bussola.png", "/bussola.pdf", "/bussola.dxf",
                                          "/bussola.csv"};
    const std::size_t formato = dimensione % std::size(formati);
    const bool svg = formato == 0;
    opzioni.foglio.barrascala = (dimensione / std::size(formati)) % 2 == 1;
    opzioni.foglio.aloni = (dimensione / std::size(formati) / 2) % 2 == 1;
    Impostazioni imp;
    applicarighe(imp, righe);
    // Hour lines every minute (24 hours of them, each a year of sun
    // positions) take seconds here; every five minutes runs the same code.
    constexpr int ognicinqueminuti = 4;
    if (imp.riga({"cuof", 1}) > ognicinqueminuti)
        imp.impostariga({"cuof", 1}, ognicinqueminuti);
    opzioni.percorso = fuzz::cartellaprivata() + QLatin1String(formati[formato]);
    QFile::remove(opzioni.percorso);
    const int esito = rendiconto(esporta(imp, opzioni, utente), errori);
    // Settings the data check passes are drawn and written: a private folder
    // on a roomy disk leaves no reason to fail.
    fuzz::verifica(esito != 1, qPrintable(QStringLiteral("an export that passed the check is written: ") + messaggi));
    if (esito == 0 && svg) {
        QFile file(opzioni.percorso);
        fuzz::verifica(file.open(QIODevice::ReadOnly), "an export that succeeds writes its file");
        fuzz::verifica(soloinumerifiniti(file.readAll()), "only finite numbers in the SVG");
    }
    return 0;
}
