#include "settings/impostazioni.h"

#include <QHash>

#include "resources/testi.h"

namespace tavo {
namespace {

// Rows of the lists, as text numbers in order.
constexpr int righetipogon[] = {133, 134, 132, 135};
constexpr int righestile[] = {138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149};
constexpr std::span<const int> righespessore = std::span(righestile).subspan(4);
constexpr int righecuof0[] = {161, 162, 163};
constexpr int righecuon0[] = {164, 166, 168, 335, 165, 167, 336};
constexpr int righecuof1[] = {171, 172, 173, 174, 175, 176};
constexpr int righecuon1[] = {164, 206};
constexpr int righegiornif0[] = {179, 180, 181, 207, 208};
constexpr int righegiornin[] = {164, 209, 206, 210};
constexpr int righegiornif1[] = {164, 211, 212, 213, 214};
constexpr int righepartenza[] = {215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226};
constexpr const char16_t* righegmt[] = {
    u"+00.00", u"+01.00", u"+02.00", u"+03.00", u"+03.30", u"+04.00", u"+04.30", u"+05.00",
    u"+05.30", u"+06.00", u"+07.00", u"+08.00", u"+09.00", u"+09.30", u"+10.00", u"+11.00",
    u"+12.00", u"-01.00", u"-02.00", u"-03.00", u"-03.30", u"-04.00", u"-05.00", u"-06.00",
    u"-07.00", u"-08.00", u"-09.00", u"-10.00", u"-11.00", u"-12.00"};

constexpr DescrizioneCampo testo(std::string_view nome, int indice, int lunghezza, bool cifre = true)
{
    return {.nome = nome, .indice = indice, .tipo = Tipo::testo, .lunghezza = lunghezza, .cifre = cifre};
}
constexpr DescrizioneCampo lista(std::string_view nome, int indice, std::span<const int> righe)
{
    return {.nome = nome, .indice = indice, .tipo = Tipo::lista, .righe = righe};
}
constexpr DescrizioneCampo opzione(std::string_view nome, int indice, int gruppo, int didascalia,
                                   bool notifica, int didascalia2 = 0)
{
    return {.nome = nome, .indice = indice, .tipo = Tipo::opzione, .notifica = notifica,
            .gruppo = gruppo, .didascalia = didascalia, .didascalia2 = didascalia2};
}
constexpr DescrizioneCampo spunta(std::string_view nome, int indice, bool notifica = true)
{
    return {.nome = nome, .indice = indice, .tipo = Tipo::spunta, .notifica = notifica};
}
constexpr DescrizioneCampo colore(std::string_view nome, int indice = -1)
{
    return {.nome = nome, .indice = indice, .tipo = Tipo::colore, .notifica = false};
}
constexpr DescrizioneCampo carattere(std::string_view nome)
{
    return {.nome = nome, .indice = -1, .tipo = Tipo::carattere, .notifica = false};
}
constexpr DescrizioneCampo schermo(int indice)
{
    return {.nome = "dimp", .indice = indice, .tipo = Tipo::testo, .notifica = false, .salvato = false};
}

// Every field, tab by tab, in the order of the parameter window.
constexpr DescrizioneCampo tabellacampi[] = {
    // coordinates
    testo("luogo", -1, 0, false),
    testo("latitudine", 0, 2), testo("latitudine", 1, 2), testo("latitudine", 2, 2),
    opzione("emis", 0, 0, 247, true), opzione("emis", 1, 0, 248, true),
    testo("longitudine", 0, 3), testo("longitudine", 1, 2), testo("longitudine", 2, 2),
    opzione("emis", 2, 1, 249, true), opzione("emis", 3, 1, 250, true),
    {.nome = "gmt", .indice = -1, .tipo = Tipo::lista, .righefisse = righegmt},
    lista("tipogon", -1, righetipogon),
    spunta("soloindici", -1),
    opzione("estensione", 0, 2, 128, false), opzione("estensione", 1, 2, 129, false, 130),
    opzione("estensione", 2, 2, 131, false),
    carattere("carnord"), colore("colnord"), lista("spesnord", -1, righestile), colore("colsfondo"),
    // hours
    testo("orai", -1, 2), testo("oraf", -1, 2),
    opzione("posiz", 0, 3, 153, false), opzione("posiz", 1, 3, 154, false), opzione("posiz", 2, 3, 155, false),
    lista("cuof", 0, righecuof0), lista("cuon", 0, righecuon0), lista("cuos", 0, righespessore),
    colore("cuoc", 0), carattere("cuocar"), colore("cuocc", 0),
    lista("cuof", 1, righecuof1), lista("cuon", 1, righecuon1), lista("cuos", 1, righespessore),
    colore("cuoc", 1), colore("cuocc", 1),
    lista("cuos", 2, righespessore), colore("cuoc", 2),
    // days
    lista("giornif", 0, righegiornif0), lista("giornin", -1, righegiornin), lista("giornis", 0, righespessore),
    colore("giornic", 0),
    lista("giornif", 1, righegiornif1), lista("giornis", 1, righespessore), colore("giornic", 1),
    carattere("cargiorni"), colore("giornic", 2),
    testo("posmesi", 0, 2), testo("posmesi", 1, 2),
    spunta("autocar", -1, false),
    lista("partenza", -1, righepartenza),
    opzione("mesesu", 0, 4, 185, true), opzione("mesesu", 1, 4, 186, true),
    // sizes
    schermo(0), schermo(1), schermo(2),
    testo("mar", 0, 2), testo("mar", 1, 2), testo("mar", 2, 2), testo("mar", 3, 2),
    spunta("stampa", 0), spunta("stampa", 1),
    testo("circint", -1, 2), testo("circest", -1, 2),
    // notes
    spunta("leg", 0), spunta("leg", 1), spunta("leg", 2), spunta("leg", 3), spunta("leg", 4), spunta("leg", 5),
    opzione("posizleg", 0, 5, 203, false), opzione("posizleg", 1, 5, 204, false),
    opzione("posizleg", 2, 5, 205, false),
    carattere("legcar"), colore("legcol"),
};

constexpr int numerocampi = int(std::size(tabellacampi));

const QHash<QString, int>& indicecampi()
{
    static const QHash<QString, int> indice = [] {
        QHash<QString, int> h;
        for (int i = 0; i < numerocampi; ++i) {
            const auto& d = tabellacampi[i];
            h.insert(QString::fromLatin1(d.nome.data(), qsizetype(d.nome.size())) + QChar(':')
                         + QString::number(d.indice),
                     i);
        }
        return h;
    }();
    return indice;
}

bool valido(int id) { return id >= 0 && id < numerocampi; }

bool soloCifre(const QString& s)
{
    for (QChar c : s)
        if (c < QChar('0') || c > QChar('9'))
            return false;
    return true;
}

int numerorighe(const DescrizioneCampo& d)
{
    return int(d.righefisse.empty() ? d.righe.size() : d.righefisse.size());
}

}  // namespace

Rif::Rif(const char* nome, int indice) : id(Impostazioni::id(nome, indice))
{
    Q_ASSERT_X(id >= 0, "Rif", nome);
}

double numeroiniziale(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && (s[i] == QChar(' ') || s[i] == QChar('\t')))
        ++i;
    const qsizetype inizio = i;
    if (i < s.size() && (s[i] == QChar('+') || s[i] == QChar('-')))
        ++i;
    bool cifre = false;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        ++i;
        cifre = true;
    }
    if (i < s.size() && s[i] == QChar('.')) {
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
            ++i;
            cifre = true;
        }
    }
    if (!cifre)
        return 0.0;
    return s.mid(inizio, i - inizio).toString().toDouble();
}

Impostazioni::Impostazioni(QObject* parent)
    : QObject(parent), valori_(numerocampi), abilitati_(numerocampi, true)
{
    for (int i = 0; i < numerocampi; ++i)
        if (tabellacampi[i].tipo == Tipo::lista)
            valori_[i].numero = -1;
}

std::span<const DescrizioneCampo> Impostazioni::campi() { return tabellacampi; }

int Impostazioni::id(std::string_view nome, int indice)
{
    const QString chiave = QString::fromLatin1(nome.data(), qsizetype(nome.size())) + QChar(':')
                           + QString::number(indice);
    return indicecampi().value(chiave, -1);
}

const DescrizioneCampo& Impostazioni::descrizione(Rif campo)
{
    static const DescrizioneCampo nessuno{.nome = "", .indice = -1, .tipo = Tipo::testo};
    return valido(campo.id) ? tabellacampi[campo.id] : nessuno;
}

QString Impostazioni::testo(Rif campo) const
{
    return valido(campo.id) ? valori_[campo.id].testo : QString();
}

bool Impostazioni::impostatesto(Rif campo, const QString& valore)
{
    const auto& d = descrizione(campo);
    if (!valido(campo.id) || d.tipo != Tipo::testo)
        return false;
    if (valori_[campo.id].testo != valore) {
        valori_[campo.id].testo = valore;
        cambia(campo.id);
    }
    return true;
}

bool Impostazioni::testodigitabile(Rif campo, const QString& valore)
{
    const auto& d = descrizione(campo);
    return valido(campo.id) && d.tipo == Tipo::testo && (d.lunghezza == 0 || valore.size() <= d.lunghezza)
           && (!d.cifre || soloCifre(valore));
}

double Impostazioni::numero(Rif campo) const { return numeroiniziale(testo(campo)); }

int Impostazioni::riga(Rif campo) const
{
    return valido(campo.id) && tabellacampi[campo.id].tipo == Tipo::lista ? valori_[campo.id].numero : -1;
}

bool Impostazioni::impostariga(Rif campo, int riga)
{
    const auto& d = descrizione(campo);
    if (!valido(campo.id) || d.tipo != Tipo::lista || riga < -1 || riga >= numerorighe(d))
        return false;
    if (valori_[campo.id].numero != riga) {
        valori_[campo.id].numero = riga;
        cambia(campo.id);
    }
    return true;
}

QStringList Impostazioni::righe(Rif campo) const
{
    const auto& d = descrizione(campo);
    QStringList r;
    for (const char16_t* s : d.righefisse)
        r << QString::fromUtf16(s);
    for (int n : d.righe)
        r << tavo::testo(n);
    return r;
}

QString Impostazioni::testoriga(Rif campo) const
{
    const int r = riga(campo);
    if (r < 0)
        return {};
    const auto& d = descrizione(campo);
    return d.righefisse.empty() ? tavo::testo(d.righe[std::size_t(r)])
                                : QString::fromUtf16(d.righefisse[std::size_t(r)]);
}

bool Impostazioni::scelto(Rif campo) const
{
    return valido(campo.id) && tabellacampi[campo.id].tipo == Tipo::opzione && valori_[campo.id].numero;
}

void Impostazioni::scegli(Rif campo)
{
    const auto& d = descrizione(campo);
    if (!valido(campo.id) || d.tipo != Tipo::opzione || valori_[campo.id].numero)
        return;
    for (int i = 0; i < numerocampi; ++i) {
        if (i != campo.id && tabellacampi[i].tipo == Tipo::opzione && tabellacampi[i].gruppo == d.gruppo
            && valori_[i].numero) {
            valori_[i].numero = 0;
            emit valorecambiato(i);
        }
    }
    valori_[campo.id].numero = 1;
    cambia(campo.id);
}

int Impostazioni::membroscelto(std::string_view nome, int primo, int ultimo) const
{
    for (int i = primo; i <= ultimo; ++i)
        if (scelto(id(nome, i)))
            return i;
    return -1;
}

int Impostazioni::spunta(Rif campo) const
{
    return valido(campo.id) && tabellacampi[campo.id].tipo == Tipo::spunta ? valori_[campo.id].numero : 0;
}

void Impostazioni::impostaspunta(Rif campo, int valore)
{
    if (!valido(campo.id) || tabellacampi[campo.id].tipo != Tipo::spunta)
        return;
    valore = valore ? 1 : 0;
    if (valori_[campo.id].numero != valore) {
        valori_[campo.id].numero = valore;
        cambia(campo.id);
    }
}

int Impostazioni::colore(Rif campo) const
{
    return valido(campo.id) && tabellacampi[campo.id].tipo == Tipo::colore ? valori_[campo.id].numero : 0;
}

void Impostazioni::impostacolore(Rif campo, int valore)
{
    if (!valido(campo.id) || tabellacampi[campo.id].tipo != Tipo::colore)
        return;
    valore &= 0xFFFFFF;
    if (valori_[campo.id].numero != valore) {
        valori_[campo.id].numero = valore;
        emit valorecambiato(campo.id);
    }
}

QString Impostazioni::carattere(Rif campo) const
{
    return valido(campo.id) && tabellacampi[campo.id].tipo == Tipo::carattere ? valori_[campo.id].testo
                                                                               : QString();
}

void Impostazioni::impostacarattere(Rif campo, const QString& valore)
{
    if (!valido(campo.id) || tabellacampi[campo.id].tipo != Tipo::carattere)
        return;
    if (valori_[campo.id].testo != valore) {
        valori_[campo.id].testo = valore;
        emit valorecambiato(campo.id);
    }
}

bool Impostazioni::abilitato(Rif campo) const { return valido(campo.id) && abilitati_[campo.id]; }

void Impostazioni::segnamodificato()
{
    modificato_ = true;
    impostasalvabile(true);
}

void Impostazioni::impostamodificato(bool valore) { modificato_ = valore; }

void Impostazioni::impostasalvabile(bool valore)
{
    salvabile_ = valore;
    emit abilitasalva(valore);
}

void Impostazioni::mostratab(int tab)
{
    tab_ = tab;
    emit tabrichiesta(tab);
}

void Impostazioni::abilita(int id, bool valore)
{
    if (abilitati_[id] != valore) {
        abilitati_[id] = valore;
        emit abilitazionecambiata(id, valore);
    }
}

void Impostazioni::cambia(int id)
{
    emit valorecambiato(id);
    if (!tabellacampi[id].notifica)
        return;
    segnamodificato();

    // A secondary list is usable only under "every hour" / "every month";
    // any other main choice resets it to "none" and greys it out.
    static const int cuof0 = Impostazioni::id("cuof", 0), cuof1 = Impostazioni::id("cuof", 1);
    static const int giornif0 = Impostazioni::id("giornif", 0), giornif1 = Impostazioni::id("giornif", 1);
    const auto regola = [this](int principale, int secondaria, int abilitante) {
        if (valori_[principale].numero == abilitante) {
            abilita(secondaria, true);
        } else {
            impostariga(secondaria, 0);
            abilita(secondaria, false);
        }
    };
    if (id == cuof0)
        regola(cuof0, cuof1, 1);
    else if (id == giornif0)
        regola(giornif0, giornif1, 4);
}

}  // namespace tavo
