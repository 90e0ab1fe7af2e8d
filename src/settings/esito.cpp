/*
 * Turns an outcome's text numbers into the title and message the user reads, and maps its state to
 * a command-line exit status. `messaggiodi` fills a text in one of two ways: a text below
 * `primoaggiunto` takes only the first argument through `inseriscinome`, a later one takes all of
 * them through `sostituisci`. `presenta` and `rendiconto` both build on `titolodi` and
 * `messaggiodi`.
 */
#include "settings/esito.h"

#include "resources/testi.h"

namespace tavo {
namespace {

// %1 to %9 of `modello` replaced by the arguments in one pass: what an
// argument brings in (a path with "%2" in it) is never replaced again. A
// place with no argument stays as it is.
QString sostituisci(const QString& modello, const QStringList& argomenti)
{
    // Example: "%1 in %2" with the arguments "a%2" and "b" gives "a%2 in b", because the inserted
    // text is copied and not scanned. A final "%", or "%0", or a number beyond the argument count,
    // is copied unchanged.
    QString t;
    t.reserve(modello.size());
    for (qsizetype i = 0; i < modello.size(); ++i) {
        const QChar c = modello.at(i);
        if (c == u'%' && i + 1 < modello.size()) {
            const int n = modello.at(i + 1).digitValue();
            if (n >= 1 && n <= argomenti.size()) {
                t += argomenti.at(n - 1);
                ++i;
                continue;
            }
        }
        t += c;
    }
    return t;
}

}  // namespace

QString titolodi(const Esito& esito)
{
    if (!esito.titolo)
        return {};
    const QString t = testo(esito.titolo);
    return esito.maiuscolo ? t.toUpper() : t;
}

QString messaggiodi(const Esito& esito)
{
    if (!esito.messaggio)
        return {};
    QString t = testo(esito.messaggio);
    if (esito.messaggio < primoaggiunto) {
        if (!esito.argomenti.isEmpty())
            t = inseriscinome(t, esito.argomenti.front());
    } else {
        t = sostituisci(t, esito.argomenti);
    }
    if (esito.seguito)
        t += QStringLiteral("\r\n") + testo(esito.seguito);
    return t;
}

void presenta(Interlocutore& utente, const Esito& esito)
{
    // With nothing to tell, or the user already told, not even the beep sounds.
    if (esito.presentato || !esito.messaggio)
        return;
    if (esito.beep)
        utente.beep();
    utente.avvisa(titolodi(esito), messaggiodi(esito), esito.icona);
}

int statouscita(const Esito& esito)
{
    switch (esito.stato) {
    case Esito::fatto: return 0;
    case Esito::fermato:
    case Esito::rifiutato: return 2;
    case Esito::annullato:
    case Esito::occupato:
    case Esito::errore: return 1;
    }
    // Reached only when `stato` holds a value outside the enumeration.
    return 1;
}

int rendiconto(const Esito& esito, QTextStream& errori)
{
    if (esito.messaggio) {
        if (esito.titolo)
            errori << titolodi(esito) << ": ";
        errori << messaggiodi(esito) << Qt::endl;
    }
    return statouscita(esito);
}

}  // namespace tavo
