// Feeds arbitrary bytes to the parameter-file parsers as the lines of a file:
// recognition, reading into the settings and conversion both ways must never
// crash, hang or read out of bounds.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "files/filedati.h"
#include "resources/testi.h"
#include "settings/impostazioni.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione)
{
    const QString testo = QString::fromLatin1(QByteArrayView(dati, qsizetype(dimensione)));
    QStringList righe;
    for (const auto& r : QStringView(testo).split(QChar('\n')))
        righe.append(r.trimmed().toString());

    const int lingua = tavo::riconoscilingua(righe);
    tavo::impostalingua(lingua == tavo::italiano ? tavo::italiano : tavo::inglese);
    tavo::Impostazioni imp;
    tavo::applicarighe(imp, righe);
    const QStringList andata = tavo::convertirighe(righe, tavo::italiano, tavo::inglese);
    tavo::convertirighe(andata, tavo::inglese, tavo::italiano);
    tavo::righeimpostazioni(imp);
    return 0;
}
