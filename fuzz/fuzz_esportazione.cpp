// A fuzzed parameter file exported as the command line does (data check with
// every question answered Yes, paper pass with its notes block) on A4 at 20
// dpi, to SVG and PNG in a private folder. Beyond not crashing, a written SVG
// must hold no coordinate that is not a finite number.

#include <QByteArrayView>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdint>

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
    InterlocutoreRegistrato utente({}, true);
    OpzioniEsportazione opzioni;
    opzioni.risoluzione = 20;
    opzioni.data = std::chrono::year_month_day{std::chrono::year(2001), std::chrono::January, std::chrono::day(1)};

    for (const char* nome : {"/bussola.svg", "/bussola.png"}) {
        Impostazioni imp;
        applicarighe(imp, righe);
        opzioni.percorso = fuzz::cartellaprivata() + QLatin1String(nome);
        QFile::remove(opzioni.percorso);
        if (esporta(imp, opzioni, utente, errori) != 0 || !opzioni.percorso.endsWith(QLatin1String(".svg")))
            continue;
        QFile svg(opzioni.percorso);
        fuzz::verifica(svg.open(QIODevice::ReadOnly), "an export that succeeds writes its file");
        fuzz::verifica(soloinumerifiniti(svg.readAll()), "only finite numbers in the SVG");
    }
    return 0;
}
