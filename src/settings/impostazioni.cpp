/*
 * Holds the current value of each row of `tabellacampi`, with the row's position as the field id,
 * and reports each change through signals. Every getter and setter first checks the id and the
 * field's type: a wrong one gives an empty or zero value, and the setter does nothing. Most
 * setters change a value through `cambia`, which marks the settings modified for fields that
 * notify and applies the enabling rules. While any `Caricamento` is alive those rules are held
 * back, and the last one to end applies them once through `applicaabilitazioni`.
 */
#include "settings/impostazioni.h"

#include <QHash>
#include <algorithm>
#include <array>

#include "resources/testi.h"
#include "settings/zona.h"

namespace tavo {
namespace {

using campi::tabellacampi;

constexpr int numerocampi = int(std::size(tabellacampi));

const QHash<QString, int>& indicecampi()
{
    // Built once, on first use, with keys "name:index", for example "mar:2" or "gmt:-1".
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

int numerorighe(const DescrizioneCampo& d)
{
    return int(d.righefisse.empty() ? d.righe.size() : d.righefisse.size());
}

}  // namespace

// A name and index the table lacks stops the program, so a `Rif` built here always holds a valid
// id.
Rif::Rif(NomeCampo nome, int indice) : id(Impostazioni::id(nome.nome, indice))
{
    if (id < 0)
        qFatal("No field %.*s(%d)", int(nome.nome.size()), nome.nome.data(), indice);
}

bool solocifre(QStringView s)
{
    return std::ranges::all_of(s, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Skips leading blanks and tabs, then reads an optional sign, ASCII digits and one decimal part,
// and ignores the rest. For example, " 12ab" gives 12, "-3.5x" gives -3.5 and ".5" gives 0.5.
// Input with no digit at all ("", "+", "abc") gives 0. Digits of other scripts stop the reading.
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

// A list starts at -1, meaning no row, until `caricaavvio` or a load sets it; every field starts
// enabled.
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
    // An invalid id gets a blank description, so callers can read its members. They still test
    // `valido` themselves, since its type is `testo`.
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

// Only asks whether the box may hold this value: within `lunghezza` (0 means no limit) and, for a
// digits-only box, digits alone. The empty string passes. Nothing is changed.
bool Impostazioni::testodigitabile(Rif campo, const QString& valore)
{
    const auto& d = descrizione(campo);
    return valido(campo.id) && d.tipo == Tipo::testo && (d.lunghezza == 0 || valore.size() <= d.lunghezza)
           && (!d.cifre || solocifre(valore));
}

double Impostazioni::numero(Rif campo) const { return numeroiniziale(testo(campo)); }

int Impostazioni::riga(Rif campo) const
{
    return valido(campo.id) && tabellacampi[campo.id].tipo == Tipo::lista ? valori_[campo.id].numero : -1;
}

bool Impostazioni::impostariga(Rif campo, int riga)
{
    const auto& d = descrizione(campo);
    // Row -1 is accepted and clears the selection. The count comes from the fixed rows when there
    // are any, otherwise from the translated ones.
    if (!valido(campo.id) || d.tipo != Tipo::lista || riga < -1 || riga >= numerorighe(d))
        return false;
    if (valori_[campo.id].numero != riga) {
        valori_[campo.id].numero = riga;
        cambia(campo.id);
    }
    return true;
}

// Each list in the table has either fixed rows or translated ones, never both, so the order of the
// two loops only matters for a field that had both.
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
    // Selecting the member that is already selected does nothing. Otherwise every other selected
    // member of the same group is cleared, with only a signal and without `cambia`, before this
    // one is selected through `cambia`. This keeps exactly one member selected.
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

// Returns the first index from `primo` to `ultimo` whose option is selected, or -1. For example,
// `("posiz", 0, 2)` gives 0 with the start values.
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
    // Any nonzero value is stored as 1.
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
    // Only the low 24 bits are kept. Colour and font changes signal directly, bypassing `cambia`,
    // so they never mark the settings modified or touch the enabling rules.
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

// Marking modified also enables saving, through `abilitasalva`.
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

// The id is not range-checked here. The signal is sent only when the state actually changes.
void Impostazioni::abilita(int id, bool valore)
{
    if (abilitati_[id] != valore) {
        abilitati_[id] = valore;
        emit abilitazionecambiata(id, valore);
    }
}

namespace {

// The enabling rules: a secondary list is usable only while its main list
// has a given row ("every hour", "every month").
struct Regola {
    int principale, secondaria, abilitante;
};
// Built on first use from the table. For example, `cuof(1)` is usable only while `cuof(0)` shows
// row 1, and `giornif(1)` only while `giornif(0)` shows row 4.
const std::array<Regola, 2>& regole()
{
    static const std::array<Regola, 2> r = {{
        {Impostazioni::id("cuof", 0), Impostazioni::id("cuof", 1), 1},
        {Impostazioni::id("giornif", 0), Impostazioni::id("giornif", 1), 4},
    }};
    return r;
}

}  // namespace

Impostazioni::Caricamento::Caricamento(Impostazioni& imp) : imp_(imp) { ++imp_.caricamenti_; }

// Nested loads share the count, so only the outermost one applies the rules.
Impostazioni::Caricamento::~Caricamento()
{
    if (--imp_.caricamenti_ == 0)
        imp_.applicaabilitazioni();
}

// Unlike `cambia`, this only enables or disables: it leaves the secondary lists' rows as the load
// set them.
void Impostazioni::applicaabilitazioni()
{
    for (const Regola& r : regole())
        abilita(r.secondaria, valori_[r.principale].numero == r.abilitante);
    // A zone gives the clock time day by day: the GMT row is then only its
    // standard offset, for readers that know no zones, and not the user's.
    abilita(Rif("gmt").id, !zonanota(testo("zona")));
}

// The signal goes out first. A field that does not notify stops there. During a load the field is
// still marked modified, but the rules wait for the end of the `Caricamento`.
void Impostazioni::cambia(int id)
{
    emit valorecambiato(id);
    if (!tabellacampi[id].notifica)
        return;
    segnamodificato();
    if (caricamenti_ > 0)
        return;
    for (const Regola& r : regole()) {
        if (id != r.principale)
            continue;
        // Example: `cuof(0)` moving from row 1 to row 2 sets `cuof(1)` to row 0 and disables it.
        // That reset passes through `cambia` again, but the secondary list is no main list, so it
        // goes no further.
        if (valori_[id].numero != r.abilitante)
            impostariga(r.secondaria, 0);
        abilita(r.secondaria, valori_[id].numero == r.abilitante);
    }
    if (id == Rif("zona").id) {
        const QString& zona = valori_[id].testo;
        // A zone the system knows sets the GMT row to its offset at the current UTC instant. The
        // GMT list is disabled while the zone is known.
        if (const int riga = rigagmtdizona(zona, QDateTime::currentDateTimeUtc()); riga >= 0)
            impostariga("gmt", riga);
        abilita(Rif("gmt").id, !zonanota(zona));
    }
}

// Gives each saved field its start value and skips the display-only `dimp` fields. An option is
// touched only if it is its group's start member; selecting it clears any other member. Changed
// notifying fields mark the settings modified. The enabling rules run when `caricamento` ends,
// after tab 0 has been requested.
void caricaavvio(Impostazioni& imp)
{
    const Impostazioni::Caricamento caricamento(imp);
    const auto campi = Impostazioni::campi();
    const auto testo = [](std::u16string_view t) { return QString::fromUtf16(t.data(), qsizetype(t.size())); };
    for (int id = 0; id < int(campi.size()); ++id) {
        const DescrizioneCampo& d = campi[std::size_t(id)];
        if (!d.salvato)
            continue;
        switch (d.tipo) {
        case Tipo::testo: imp.impostatesto(id, testo(d.testoavvio)); break;
        case Tipo::carattere: imp.impostacarattere(id, testo(d.testoavvio)); break;
        case Tipo::lista: imp.impostariga(id, d.numeroavvio); break;
        case Tipo::opzione:
            if (d.numeroavvio)
                imp.scegli(id);
            break;
        case Tipo::spunta: imp.impostaspunta(id, d.numeroavvio); break;
        case Tipo::colore: imp.impostacolore(id, d.numeroavvio); break;
        }
    }
    imp.mostratab(0);
}

}  // namespace tavo
