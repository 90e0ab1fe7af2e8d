#pragma once
// Exports of the start values (or of settings changed from them) through the
// whole export, with scripted answers: the status, the errors and the
// messages it gave.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <chrono>

#include "printing/esportazione.h"
#include "settings/esito.h"
#include "settings/impostazioni.h"
#include "settings/interlocutore.h"

struct Esportazione {
    tavo::Esito esito;
    int stato = -1;         // the command line's exit status
    QString errori;         // the command line's line for the outcome
    QStringList messaggi;   // what was told on the way through the dialogs
};

inline Esportazione esportaavvio(const tavo::OpzioniEsportazione& opzioni,
                                 void (*modifica)(tavo::Impostazioni&) = nullptr)
{
    tavo::Impostazioni imp;
    tavo::caricaavvio(imp);
    if (modifica)
        modifica(imp);
    tavo::InterlocutoreRegistrato utente;
    Esportazione e;
    QTextStream errori(&e.errori);
    e.esito = tavo::esporta(imp, opzioni, utente);
    e.stato = tavo::rendiconto(e.esito, errori);
    errori.flush();
    e.messaggi = utente.testi();
    return e;
}

// An export to `percorso` dated 1 January 2001.
inline tavo::OpzioniEsportazione opzioni(const QString& percorso, int risoluzione = 300)
{
    using namespace std::chrono;
    tavo::OpzioniEsportazione o;
    o.percorso = percorso;
    o.risoluzione = risoluzione;
    o.data = 2001y / 1 / 1;
    return o;
}

inline QByteArray leggi(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
