// Arbitrary bytes as a parameter file: decoding, recognition of the language,
// conversion into the other language, reading into the settings and writing
// them again must never crash, hang or read out of bounds. Beyond that, what
// was read must survive two trips unchanged: through the bytes of a file, and
// through a file converted into the other language; and the reader must take
// every line of either file.

#include <QByteArrayView>
#include <QStringList>
#include <cstdint>

#include "comune.h"
#include "files/filedati.h"
#include "resources/testi.h"
#include "settings/impostazioni.h"

using namespace tavo;

namespace {

// The writer's lines after reading `righe` in the current language. The
// reader takes every line the writer gives: none may be left out.
QStringList rilette(const QStringList& righe)
{
    Impostazioni imp;
    const QStringList scartate = applicarighe(imp, righe);
    fuzz::verifica(scartate.isEmpty(), "every line the writer gives is taken", {}, scartate);
    return righeimpostazioni(imp);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::silenzia();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione)
{
    const QStringList righe = decodificarighe(QByteArrayView(dati, qsizetype(dimensione)));
    // A file of no known language is still read, as English, to reach the
    // reader with anything at all.
    const int lingua = riconoscilingua(righe) ? riconoscilingua(righe) : inglese;
    const int altra = lingua == italiano ? inglese : italiano;
    convertirighe(righe, lingua, altra);

    impostalingua(lingua);
    Impostazioni letto;
    applicarighe(letto, righe);
    const QStringList scritte = righeimpostazioni(letto);

    // Written, encoded, decoded and read again: the same file.
    const QStringList file = decodificarighe(codificarighe(scritte));
    const QStringList riscritte = rilette(file);
    fuzz::verifica(riscritte == scritte, "write, read, write gives the same lines", scritte, riscritte);

    // The file converted into the other language reads as the same settings.
    impostalingua(altra);
    const QStringList convertito = righetradotte(file, lingua);
    const QStringList attese = righeimpostazioni(letto);
    const QStringList tradotte = rilette(convertito);
    fuzz::verifica(tradotte == attese, "a converted file holds the same settings", attese, tradotte);
    return 0;
}
