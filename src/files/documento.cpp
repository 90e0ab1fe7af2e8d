#include "files/documento.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <array>
#include <utility>
#include <vector>

#include "files/filedati.h"
#include "files/predefiniti.h"
#include "resources/testi.h"

namespace tavo {
namespace {

constexpr int testosalvacambiamenti = 282;  // "Save changes ?"
constexpr int titolosalva = 283;            // "SAVE AS"
constexpr int titoloapri = 242;             // "Open", shown upper-cased
constexpr int tipotesto = 338;              // "text", the file type's description
constexpr int orizzontale = 251, verticale = 252;

// A defaults file that is not ours is kept for the user to look at, under a
// name the program never reads.
void mettidaparte(const QString& percorso)
{
    const QString dapparte = percorso + QLatin1String(".invalid");
    QFile::remove(dapparte);
    QFile::rename(percorso, dapparte);
}

}  // namespace

DialogoFile dialogosalva()
{
    return {testo(titolosalva), testo(tipotesto) + QLatin1String(" (*.nrd)"), QStringLiteral("nrd")};
}

DialogoFile dialogoapri()
{
    return {testo(titoloapri).toUpper(), testo(tipotesto) + QLatin1String(" (*.nrd)"), QStringLiteral("nrd")};
}

int linguadisistema()
{
    return QLocale::system().language() == QLocale::Italian ? italiano : inglese;
}

Documento::Documento(Impostazioni& imp, Interlocutore& utente, QObject* parent)
    : QObject(parent), imp_(imp), utente_(utente)
{
    // "(new)" is a text of the table: it follows the language.
    connect(&avvisolingua(), &AvvisoLingua::linguacambiata, this, [this] {
        if (nuovo())
            emit nomecambiato(nome());
    });
}

QString Documento::nome() const { return nuovo() ? testo(testonuovo) : percorso_; }

void Documento::impostapercorso(const QString& percorso)
{
    const QString prima = nome();
    percorso_ = percorso;
    if (nome() != prima)
        emit nomecambiato(nome());
}

// The settings now match the document: the flag and the Save items cleared.
void Documento::pulisci()
{
    imp_.impostamodificato(false);
    imp_.impostasalvabile(false);
}

bool Documento::scrivi(const QString& percorso)
{
    const Esito esito = scrivifile(imp_, percorso);
    presenta(utente_, esito);
    if (!esito)
        return false;
    impostapercorso(percorso);
    imp_.impostasalvabile(false);
    emit fileusato(percorso);
    return true;
}

// Reads a file into the settings; on success tells which lines could not be
// taken. The document's name is the caller's business.
bool Documento::leggi(const QString& percorso)
{
    const auto [esito, letto] = leggifile(imp_, percorso, utente_);
    presenta(utente_, esito);
    if (!esito)
        return false;
    presenta(utente_, avvisoscartate(percorso, letto.scartate));
    return true;
}

bool Documento::avvia()
{
    impostalingua(nessunalingua);
    const QString predefiniti = percorsopredefiniti();
    bool letto = false;
    if (QFileInfo::exists(predefiniti)) {
        const auto [esito, lettura] = leggifile(imp_, predefiniti, utente_);
        letto = esito.riuscito();
        if (letto)
            presenta(utente_, avvisoscartate(predefiniti, lettura.scartate));
        else if (esito.stato == Esito::rifiutato)
            mettidaparte(predefiniti);  // without a word: no language is known to say it in
        else
            presenta(utente_, esito);
    }
    if (!letto) {
        int scelta = utente_.sceglilingua();
        if (scelta == nessunalingua)
            scelta = linguadisistema();
        impostalingua(scelta);
        caricaavvio(imp_);
    }
    impostapercorso({});
    pulisci();
    return letto;
}

bool Documento::chiudi()
{
    if (!salvacambiamenti())
        return false;
    presenta(utente_, aggiornapredefiniti(preparapredefiniti()));
    return true;
}

bool Documento::salvacambiamenti()
{
    if (!imp_.modificato())
        return true;
    switch (utente_.chiedisinoannulla(QString(), testo(testosalvacambiamenti))) {
    case Risposta::annulla:
        return false;
    case Risposta::no:
        pulisci();
        return true;
    case Risposta::si:
        break;
    }
    return salvadocumento();
}

QString Documento::sceglinome() { return utente_.sceglifilesalva(dialogosalva()); }

bool Documento::nuovodocumento()
{
    if (!salvacambiamenti())
        return false;
    const QString predefiniti = percorsopredefiniti();
    if (QFileInfo::exists(predefiniti)) {
        if (!leggi(predefiniti))
            return false;
    } else {
        caricaavvio(imp_);
    }
    pulisci();
    impostapercorso({});
    return true;
}

bool Documento::apridocumento()
{
    if (!salvacambiamenti())
        return false;
    const QString percorso = utente_.sceglifileapri(dialogoapri());
    return !percorso.isEmpty() && aprifile(percorso);
}

bool Documento::apridocumento(const QString& percorso) { return salvacambiamenti() && aprifile(percorso); }

bool Documento::aprifile(const QString& percorso)
{
    if (!leggi(percorso))
        return false;
    impostapercorso(percorso);
    pulisci();
    emit fileusato(percorso);
    return true;
}

bool Documento::salvadocumento()
{
    const QString percorso = nuovo() ? sceglinome() : percorso_;
    return !percorso.isEmpty() && scrivi(percorso);
}

bool Documento::salvaconnome()
{
    const QString percorso = sceglinome();
    return !percorso.isEmpty() && scrivi(percorso);
}

bool Documento::salvapredefinito()
{
    // The writer clears the changed flag; the Save items stay as they are.
    const Esito esito = scrivifile(imp_, preparapredefiniti());
    presenta(utente_, esito);
    return esito.riuscito();
}

bool Documento::caricavaloriavvio()
{
    if (!salvacambiamenti())
        return false;
    caricaavvio(imp_);
    pulisci();
    impostapercorso({});
    return true;
}

bool Documento::cambialingua()
{
    if (!salvacambiamenti())
        return false;
    const int vecchia = lingua();
    int scelta = utente_.sceglilingua();
    if (scelta == nessunalingua)
        scelta = vecchia;
    if (scelta == vecchia)
        return false;

    // The translated lists keep their selection: the rows correspond one to
    // one in every language, so the same index is the same choice, whatever
    // a refilled list did meanwhile.
    std::vector<std::pair<int, int>> righe;  // field, row
    const auto campi = Impostazioni::campi();
    for (int id = 0; id < int(campi.size()); ++id)
        if (campi[std::size_t(id)].tipo == Tipo::lista && !campi[std::size_t(id)].righe.empty())
            righe.emplace_back(id, imp_.riga(id));
    const Rif orientamento("dimp", 2);
    const QString vecchioorientamento = imp_.testo(orientamento);
    {
        const Impostazioni::Caricamento caricamento(imp_);
        // The windows re-caption and refill their lists while they hear this.
        impostalingua(scelta);
        for (const auto& [campo, riga] : righe)
            imp_.impostariga(campo, riga);
    }
    for (int n : {orizzontale, verticale})
        if (vecchioorientamento == testo(n, offsetdi(vecchia)))
            imp_.impostatesto(orientamento, testo(n));
    // Selecting the lists again counts as an edit, even where nothing moved.
    imp_.segnamodificato();
    return true;
}

}  // namespace tavo
