// Arbitrary bytes as a parameter file: decoding, recognition of the language,
// conversion into the other language, reading into the settings and writing
// them again must never crash, hang or read out of bounds. Beyond that, what
// was read must survive two trips unchanged: through the bytes of a file
// (save for code-page text that is itself UTF-8, the one ambiguity of the
// format), and through a file converted into the other language; and the
// reader must take every line of either file.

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

    // Written, encoded, decoded and read again: the same file, line for
    // line, but for a text that is itself UTF-8 seen through the code page
    // ("\u00c3\u00a9" reads back as "\u00e9"): there the line on disk holds
    // exactly the UTF-8 bytes of what is read, and that is code-page text.
    const QStringList file = decodificarighe(codificarighe(scritte));
    Impostazioni daldisco;
    fuzz::verifica(applicarighe(daldisco, file).isEmpty(), "every line the writer gives is taken");
    const QStringList riscritte = righeimpostazioni(daldisco);
    fuzz::verifica(riscritte.size() == scritte.size(), "write, read, write gives as many lines", scritte, riscritte);
    for (qsizetype i = 0; i < scritte.size(); ++i) {
        if (riscritte[i] != scritte[i])
            fuzz::verifica(codificarighe({scritte[i]}) == (riscritte[i] + QStringLiteral("\r\n")).toUtf8()
                               && !codificarighe({riscritte[i]}).startsWith("\xEF\xBB\xBF"),
                           "write, read, write gives the same lines", scritte, riscritte);
    }

    // The file converted into the other language reads as the same settings.
    impostalingua(altra);
    const QStringList convertito = righetradotte(file, lingua);
    const QStringList attese = righeimpostazioni(daldisco);
    const QStringList tradotte = rilette(convertito);
    fuzz::verifica(tradotte == attese, "a converted file holds the same settings", attese, tradotte);
    return 0;
}
