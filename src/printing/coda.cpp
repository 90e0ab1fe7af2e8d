#include "printing/coda.h"

#include <QBuffer>
#include <QDir>
#include <algorithm>
#include <cups/cups.h>
#include <thread>
#include <vector>

#include "drawing/passata.h"
#include "files/righe.h"
#include "resources/testi.h"

namespace tavo {
namespace {

using Orologio = std::chrono::steady_clock;

// Between two readings of a job's state; a cancel is looked at far more often.
constexpr std::chrono::milliseconds pausa{200};
constexpr std::chrono::milliseconds sguardo{10};
// Bytes handed to the scheduler at a time, a cancel looked at between them.
constexpr qsizetype blocco = 64 * 1024;

// A connection to the scheduler, closed on every way out.
struct Connessione {
    // The server CUPS_SERVER or the client's configuration names: a private
    // scheduler on a local socket works as well as the system's.
    Connessione() : http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr)) {}
    ~Connessione()
    {
        if (http)
            httpClose(http);
    }
    Connessione(const Connessione&) = delete;
    Connessione& operator=(const Connessione&) = delete;
    http_t* http;
};

QString ultimoerrore() { return QString::fromUtf8(cupsLastErrorString()); }

// What one reading of a job or of a queue says.
struct Lettura {
    bool letta = false;
    int stato = 0;       // ipp_jstate_t or ipp_pstate_t
    QString messaggio;   // the state message
    QStringList motivi;  // the state reasons, "none" left out
};

Lettura leggistato(http_t* http, const QByteArray& uri, int lavoro)
{
    const bool dellavoro = lavoro > 0;
    ipp_t* richiesta = ippNewRequest(dellavoro ? IPP_OP_GET_JOB_ATTRIBUTES : IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(richiesta, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    if (dellavoro)
        ippAddInteger(richiesta, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", lavoro);
    ippAddString(richiesta, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    const char* const nomi[3] = {dellavoro ? "job-state" : "printer-state",
                                 dellavoro ? "job-state-reasons" : "printer-state-reasons",
                                 dellavoro ? "job-printer-state-message" : "printer-state-message"};
    ippAddStrings(richiesta, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, nomi);

    Lettura l;
    ipp_t* risposta = cupsDoRequest(http, richiesta, "/");  // takes the request
    if (!risposta)
        return l;
    if (cupsLastError() <= IPP_STATUS_OK_CONFLICTING) {
        if (ipp_attribute_t* a = ippFindAttribute(risposta, nomi[0], IPP_TAG_ENUM)) {
            l.letta = true;
            l.stato = ippGetInteger(a, 0);
        }
        if (ipp_attribute_t* a = ippFindAttribute(risposta, nomi[1], IPP_TAG_KEYWORD))
            for (int i = 0; i < ippGetCount(a); ++i)
                if (const QString m = QString::fromUtf8(ippGetString(a, i, nullptr)); m != QLatin1String("none"))
                    l.motivi << m;
        if (ipp_attribute_t* a = ippFindAttribute(risposta, nomi[2], IPP_TAG_TEXT))
            l.messaggio = QString::fromUtf8(ippGetString(a, 0, nullptr)).trimmed();
    }
    ippDelete(risposta);
    return l;
}

// The reasons in one line: the state message first, then the keywords; a
// reason without words says so.
QString motivo(const QStringList& parti)
{
    QStringList dette;
    for (QString p : parti) {
        p = p.trimmed();
        while (p.endsWith(QLatin1Char('.')))
            p.chop(1);
        if (!p.isEmpty() && !dette.contains(p))
            dette << p;
    }
    return dette.isEmpty() ? testo(testi::motivoignoto) : dette.join(QStringLiteral("; "));
}

QString motivo(const Lettura& l) { return motivo(QStringList{l.messaggio} + l.motivi); }

// Waits a pause, looking at the cancel often; true when cancelled.
bool attendi(const std::function<bool()>& annullato)
{
    const auto fine = Orologio::now() + pausa;
    while (Orologio::now() < fine) {
        if (annullato && annullato())
            return true;
        std::this_thread::sleep_for(sguardo);
    }
    return annullato && annullato();
}

constexpr int titolostampa = 234;  // "PRINT"

// How a print ended, told under the title Print.
Esito stampa(Esito::Stato stato, int messaggio, QStringList argomenti, Icona icona)
{
    return {.stato = stato,
            .titolo = titolostampa,
            .messaggio = messaggio,
            .argomenti = std::move(argomenti),
            .icona = icona};
}

}  // namespace

Esito inviaacoda(const QByteArray& pdf, const RichiestaCoda& richiesta, std::chrono::milliseconds attesa,
                     const std::function<bool()>& annullato)
{
    const auto fine = Orologio::now() + attesa;
    const QString coda = richiesta.coda;
    const auto noninviato = [&](const QString& perche) {
        return stampa(Esito::errore, testi::codanoninviata, {coda, perche}, Icona::stop);
    };
    // How a job the scheduler took stands, by its number.
    int lavoro = 0;
    const auto deltavoro = [&](int messaggio, const QString& terzo, Icona icona) {
        return stampa(Esito::errore, messaggio, {coda, QString::number(lavoro), terzo}, icona);
    };
    const auto inattesa = [&] {
        return deltavoro(testi::lavoroinattesa,
                         QString::number(std::chrono::duration_cast<std::chrono::seconds>(attesa).count()),
                         Icona::esclamazione);
    };
    // An instance ("queue/instance") is only the client's set of defaults:
    // the scheduler knows the queue.
    const QByteArray nome = richiesta.coda.section(QLatin1Char('/'), 0, 0).toUtf8();
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     nome.constData());
    const QByteArray uricoda(uri);

    Connessione connessione;
    http_t* http = connessione.http;
    if (!http)
        return noninviato(motivo({ultimoerrore()}));

    std::vector<cups_option_t> opzioni;
    for (const auto& [chiave, valore] : richiesta.opzioni)
        opzioni.push_back({const_cast<char*>(chiave.constData()), const_cast<char*>(valore.constData())});
    const QByteArray titolo = richiesta.titolo.toUtf8();
    lavoro = cupsCreateJob(http, nome.constData(), titolo.constData(), int(opzioni.size()),
                           opzioni.empty() ? nullptr : opzioni.data());
    if (lavoro == 0) {
        // The scheduler's error names the refusal; the queue's own message
        // (given with the refusal or the stop) says why.
        const QString errore = ultimoerrore();
        return noninviato(motivo({errore, leggistato(http, uricoda, 0).messaggio}));
    }

    // From here a job exists. A transfer that fails or is cancelled withdraws
    // it, on a connection of its own since this one is mid-request.
    const auto ritira = [&](Esito esito) {
        Connessione altra;
        if (altra.http)
            cupsCancelJob2(altra.http, nome.constData(), lavoro, 0);
        return esito;
    };
    if (annullato && annullato())
        return ritira({.stato = Esito::annullato});
    const QByteArray documento = titolo.isEmpty() ? QByteArrayLiteral("TAVO") : titolo;
    if (cupsStartDocument(http, nome.constData(), lavoro, documento.constData(), CUPS_FORMAT_PDF, 1)
        != HTTP_STATUS_CONTINUE)
        return ritira(noninviato(motivo({ultimoerrore()})));
    for (qsizetype da = 0; da < pdf.size(); da += blocco) {
        if (annullato && annullato())
            return ritira({.stato = Esito::annullato});
        if (cupsWriteRequestData(http, pdf.constData() + da, std::size_t(std::min(blocco, pdf.size() - da)))
            != HTTP_STATUS_CONTINUE)
            return ritira(noninviato(motivo({ultimoerrore()})));
    }
    if (cupsFinishDocument(http, nome.constData()) > IPP_STATUS_OK_CONFLICTING)
        return ritira(noninviato(motivo({ultimoerrore()})));

    // Followed until the scheduler says how it ended, or the wait is over.
    for (;;) {
        const Lettura l = leggistato(http, uricoda, lavoro);
        // The job was taken; how it ends is not known here.
        if (!l.letta)
            return inattesa();
        switch (l.stato) {
        case IPP_JSTATE_COMPLETED:
            return {};
        case IPP_JSTATE_CANCELED:
        case IPP_JSTATE_ABORTED:
            return deltavoro(testi::lavorofallito, motivo(l), Icona::stop);
        case IPP_JSTATE_HELD:
        case IPP_JSTATE_STOPPED:
            // Nothing moves it on by itself: someone must release or restart it.
            return deltavoro(testi::lavorofermo, motivo(l), Icona::esclamazione);
        case IPP_JSTATE_PENDING:
            // A stopped queue keeps its jobs pending, with nothing on the job
            // to say so: the queue tells.
            if (const Lettura q = leggistato(http, uricoda, 0); q.letta && q.stato == IPP_PSTATE_STOPPED)
                return deltavoro(testi::codaferma, motivo(q), Icona::esclamazione);
            break;
        default:
            break;
        }
        if (Orologio::now() >= fine)
            return inattesa();
        if (attendi(annullato)) {
            cupsCancelJob2(http, nome.constData(), lavoro, 0);
            // A job that completed meanwhile was printed all the same.
            if (const Lettura dopo = leggistato(http, uricoda, lavoro); dopo.letta && dopo.stato == IPP_JSTATE_COMPLETED)
                return {};
            return {.stato = Esito::annullato};
        }
    }
}

Esito eseguistampa(const LavoroStampa& lavoro, const Impostazioni& imp, const Luogo& luogo,
                   const ValoriPagina& valori, std::chrono::year_month_day data, Interlocutore& utente,
                   Avanzamento* avanzamento, OpzioniFoglio foglio)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    const PassataCarta passata{.imp = imp,
                               .luogo = luogo,
                               .valori = valori,
                               .data = data,
                               .utente = utente,
                               .avanzamento = avanzamento,
                               .foglio = foglio};
    const QString file = QDir::toNativeSeparators(lavoro.file);
    auto pagina = stampapdf(buffer, lavoro.pagina, lavoro.risoluzione, lavoro.titolo, passata);
    switch (pagina.esito.stato) {
    case Esito::fatto:
        if (pagina.valore.scartati > 0)
            return stampa(Esito::errore, testi::stampanonfinita, {}, Icona::stop);
        break;
    case Esito::occupato:
        pagina.esito.titolo = titolostampa;
        return pagina.esito;
    case Esito::annullato:
        return pagina.esito;
    default:
        return stampa(Esito::errore, testi::stampanonavviata, {file.isEmpty() ? lavoro.coda.coda : file},
                      Icona::stop);
    }
    buffer.close();

    // A cancel while the page was being finished still keeps it at home.
    const std::function<bool()> annullato = [avanzamento] { return avanzamento && avanzamento->punto(); };
    if (annullato())
        return {.stato = Esito::annullato};

    if (!lavoro.file.isEmpty()) {
        const Esito scritto = scrividati(lavoro.file, pdf);
        if (!scritto)
            return stampa(Esito::errore, testi::pdfnonscritto, {file, motivofile(scritto)}, Icona::stop);
        return {};
    }
    return inviaacoda(pdf, lavoro.coda, lavoro.attesa, annullato);
}

}  // namespace tavo
