#include "printing/coda.h"

#include <QBuffer>
#include <algorithm>
#include <cups/cups.h>
#include <thread>
#include <vector>

#include "drawing/passo.h"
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

}  // namespace

EsitoCoda inviaacoda(const QByteArray& pdf, const RichiestaCoda& richiesta, std::chrono::milliseconds attesa,
                     const std::function<bool()>& annullato)
{
    const auto fine = Orologio::now() + attesa;
    EsitoCoda esito;
    // An instance ("queue/instance") is only the client's set of defaults:
    // the scheduler knows the queue.
    const QByteArray nome = richiesta.coda.section(QLatin1Char('/'), 0, 0).toUtf8();
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     nome.constData());
    const QByteArray uricoda(uri);

    Connessione connessione;
    http_t* http = connessione.http;
    if (!http) {
        esito.motivo = motivo({ultimoerrore()});
        return esito;
    }

    std::vector<cups_option_t> opzioni;
    for (const auto& [chiave, valore] : richiesta.opzioni)
        opzioni.push_back({const_cast<char*>(chiave.constData()), const_cast<char*>(valore.constData())});
    const QByteArray titolo = richiesta.titolo.toUtf8();
    const int lavoro = cupsCreateJob(http, nome.constData(), titolo.constData(), int(opzioni.size()),
                                     opzioni.empty() ? nullptr : opzioni.data());
    if (lavoro == 0) {
        // The scheduler's error names the refusal; the queue's own message
        // (given with the refusal or the stop) says why.
        const QString errore = ultimoerrore();
        esito.motivo = motivo({errore, leggistato(http, uricoda, 0).messaggio});
        return esito;
    }
    esito.lavoro = lavoro;

    // From here a job exists. A transfer that fails or is cancelled withdraws
    // it, on a connection of its own since this one is mid-request.
    const auto ritira = [&](EsitoCoda::Stato stato, const QString& perche) {
        Connessione altra;
        if (altra.http)
            cupsCancelJob2(altra.http, nome.constData(), lavoro, 0);
        esito.stato = stato;
        esito.motivo = perche;
        return esito;
    };
    if (annullato && annullato())
        return ritira(EsitoCoda::annullato, {});
    const QByteArray documento = titolo.isEmpty() ? QByteArrayLiteral("TAVO") : titolo;
    if (cupsStartDocument(http, nome.constData(), lavoro, documento.constData(), CUPS_FORMAT_PDF, 1)
        != HTTP_STATUS_CONTINUE)
        return ritira(EsitoCoda::noninviato, motivo({ultimoerrore()}));
    for (qsizetype da = 0; da < pdf.size(); da += blocco) {
        if (annullato && annullato())
            return ritira(EsitoCoda::annullato, {});
        if (cupsWriteRequestData(http, pdf.constData() + da, std::size_t(std::min(blocco, pdf.size() - da)))
            != HTTP_STATUS_CONTINUE)
            return ritira(EsitoCoda::noninviato, motivo({ultimoerrore()}));
    }
    if (cupsFinishDocument(http, nome.constData()) > IPP_STATUS_OK_CONFLICTING)
        return ritira(EsitoCoda::noninviato, motivo({ultimoerrore()}));

    // Followed until the scheduler says how it ended, or the wait is over.
    for (;;) {
        const Lettura l = leggistato(http, uricoda, lavoro);
        if (!l.letta) {
            // The job was taken; how it ends is not known here.
            esito.stato = EsitoCoda::inattesa;
            esito.motivo = motivo({ultimoerrore()});
            return esito;
        }
        switch (l.stato) {
        case IPP_JSTATE_COMPLETED:
            esito.stato = EsitoCoda::stampato;
            return esito;
        case IPP_JSTATE_CANCELED:
        case IPP_JSTATE_ABORTED:
            esito.stato = EsitoCoda::fallito;
            esito.motivo = motivo(l);
            return esito;
        case IPP_JSTATE_HELD:
        case IPP_JSTATE_STOPPED:
            // Nothing moves it on by itself: someone must release or restart it.
            esito.stato = EsitoCoda::fermo;
            esito.motivo = motivo(l);
            return esito;
        case IPP_JSTATE_PENDING:
            // A stopped queue keeps its jobs pending, with nothing on the job
            // to say so: the queue tells.
            if (const Lettura q = leggistato(http, uricoda, 0); q.letta && q.stato == IPP_PSTATE_STOPPED) {
                esito.stato = EsitoCoda::codaferma;
                esito.motivo = motivo(q);
                return esito;
            }
            break;
        default:
            break;
        }
        if (Orologio::now() >= fine) {
            esito.stato = EsitoCoda::inattesa;
            esito.motivo = motivo(l);
            return esito;
        }
        if (attendi(annullato)) {
            cupsCancelJob2(http, nome.constData(), lavoro, 0);
            // A job that completed meanwhile was printed all the same.
            if (const Lettura dopo = leggistato(http, uricoda, lavoro); dopo.letta && dopo.stato == IPP_JSTATE_COMPLETED)
                esito.stato = EsitoCoda::stampato;
            else
                esito.stato = EsitoCoda::annullato;
            return esito;
        }
    }
}

EsitoStampa eseguistampa(const LavoroStampa& lavoro, const Impostazioni& imp, const Luogo& luogo,
                         const ValoriPagina& valori, std::chrono::year_month_day data, Interlocutore& utente,
                         Avanzamento* avanzamento, OpzioniFoglio foglio)
{
    EsitoStampa esito;
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    const PassoCarta passo{.imp = imp,
                           .luogo = luogo,
                           .valori = valori,
                           .data = data,
                           .utente = utente,
                           .avanzamento = avanzamento,
                           .foglio = foglio};
    switch (stampapdf(buffer, lavoro.pagina, lavoro.risoluzione, lavoro.titolo, passo)) {
    case Resa::fatta: break;
    case Resa::annullata: return esito;
    case Resa::rifiutata: esito.stato = EsitoStampa::rifiutata; return esito;
    case Resa::nonfinita: esito.stato = EsitoStampa::nonfinita; return esito;
    case Resa::fallita:
    case Resa::memoria: esito.stato = EsitoStampa::nonavviata; return esito;
    }
    buffer.close();

    // A cancel while the page was being finished still keeps it at home.
    const std::function<bool()> annullato = [avanzamento] { return avanzamento && avanzamento->punto(); };
    if (annullato())
        return esito;

    if (!lavoro.file.isEmpty()) {
        const EsitoFile scritto = scrividati(lavoro.file, pdf);
        esito.stato = scritto.riuscito() ? EsitoStampa::stampata : EsitoStampa::nonscritta;
        esito.motivo = scritto.motivo;
        return esito;
    }

    const EsitoCoda inviato = inviaacoda(pdf, lavoro.coda, lavoro.attesa, annullato);
    esito.lavoro = inviato.lavoro;
    esito.motivo = inviato.motivo;
    switch (inviato.stato) {
    case EsitoCoda::stampato: esito.stato = EsitoStampa::stampata; break;
    case EsitoCoda::noninviato: esito.stato = EsitoStampa::noninviata; break;
    case EsitoCoda::codaferma: esito.stato = EsitoStampa::codaferma; break;
    case EsitoCoda::fermo: esito.stato = EsitoStampa::fermo; break;
    case EsitoCoda::fallito: esito.stato = EsitoStampa::fallita; break;
    case EsitoCoda::inattesa: esito.stato = EsitoStampa::inattesa; break;
    case EsitoCoda::annullato: esito.stato = EsitoStampa::annullata; break;
    }
    return esito;
}

}  // namespace tavo
