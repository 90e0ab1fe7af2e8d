#pragma once
// The table of the settings record's fields, one row a control of the
// parameter window, tab by tab in the window's order. It lives in a header
// so that field names written in code are checked while compiling.

#include <cstddef>
#include <span>
#include <string_view>

namespace tavo {

enum class Tipo { testo, lista, opzione, spunta, colore, carattere };

// Colour values: 24-bit RGB in one integer, red in the low byte.
namespace colori {
inline constexpr int bianco = 0xFFFFFF;
inline constexpr int giallo = 0x00FFFF;
inline constexpr int rosso = 0x0000FF;
inline constexpr int verde = 0x00FF00;
inline constexpr int ciano = 0xFFFF00;
inline constexpr int blu = 0xFF0000;
inline constexpr int magenta = 0xFF00FF;
inline constexpr int nero = 0;
inline constexpr int arancio = 0x0080FF;
}  // namespace colori

struct DescrizioneCampo {
    std::string_view nome;
    int indice;                  // -1 for a control that is not part of an indexed group
    Tipo tipo;
    int lunghezza = 0;           // text: maximum length, 0 = no limit
    bool cifre = false;          // text: digits only
    bool notifica = true;        // a change marks the settings changed
    bool salvato = true;         // false for the display-only printer fields
    int gruppo = -1;             // option: members of one group share this number
    int didascalia = 0;          // option: caption text number (emis: 247..250)
    int didascalia2 = 0;         // option: a second text appended after a blank
    std::span<const int> righe{};  // list: text numbers of the rows, in order
    std::span<const char16_t* const> righefisse{};  // list: fixed rows that are never translated
    // The start value: the text of a text or font field; the row of a list,
    // 1 for the selected member of an option group, the check box, the
    // colour. The display-only printer fields have none.
    std::u16string_view testoavvio{};
    int numeroavvio = 0;

    constexpr DescrizioneCampo avvio(std::u16string_view testo) const
    {
        DescrizioneCampo d = *this;
        d.testoavvio = testo;
        return d;
    }
    constexpr DescrizioneCampo avvio(int numero) const
    {
        DescrizioneCampo d = *this;
        d.numeroavvio = numero;
        return d;
    }
};

namespace campi {

// Rows of the lists, as text numbers in order.
inline constexpr int righetipogon[] = {133, 134, 132, 135};
inline constexpr int righestile[] = {138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149};
inline constexpr std::span<const int> righespessore = std::span(righestile).subspan(4);
inline constexpr int righecuof0[] = {161, 162, 163};
inline constexpr int righecuon0[] = {164, 166, 168, 335, 165, 167, 336};
inline constexpr int righecuof1[] = {171, 172, 173, 174, 175, 176};
inline constexpr int righecuon1[] = {164, 206};
inline constexpr int righegiornif0[] = {179, 180, 181, 207, 208};
inline constexpr int righegiornin[] = {164, 209, 206, 210};
inline constexpr int righegiornif1[] = {164, 211, 212, 213, 214};
inline constexpr int righepartenza[] = {215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226};
inline constexpr const char16_t* righegmt[] = {
    u"+00.00", u"+01.00", u"+02.00", u"+03.00", u"+03.30", u"+04.00", u"+04.30", u"+05.00",
    u"+05.30", u"+06.00", u"+07.00", u"+08.00", u"+09.00", u"+09.30", u"+10.00", u"+11.00",
    u"+12.00", u"-01.00", u"-02.00", u"-03.00", u"-03.30", u"-04.00", u"-05.00", u"-06.00",
    u"-07.00", u"-08.00", u"-09.00", u"-10.00", u"-11.00", u"-12.00",
    // Offsets in use that the first list lacked, after it so that its rows
    // keep their places.
    u"+05.45", u"+08.45", u"+12.45", u"+13.00", u"+14.00", u"-09.30", u"-02.30", u"+06.30", u"+10.30"};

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

// Every field, tab by tab, in the order of the parameter window, with its
// start value: a compass for Venice with hour lines from 6 to 18, every
// month's date circle and 15 mm margins.
inline constexpr DescrizioneCampo tabellacampi[] = {
    // coordinates
    testo("luogo", -1, 0, false).avvio(u"Venezia - San Marco"),
    testo("latitudine", 0, 2).avvio(u"45"), testo("latitudine", 1, 2).avvio(u"26"),
    testo("latitudine", 2, 2).avvio(u"15"),
    opzione("emis", 0, 0, 247, true).avvio(1), opzione("emis", 1, 0, 248, true),
    testo("longitudine", 0, 3).avvio(u"12"), testo("longitudine", 1, 2).avvio(u"20"),
    testo("longitudine", 2, 2).avvio(u"07"),
    opzione("emis", 2, 1, 249, true).avvio(1), opzione("emis", 3, 1, 250, true),
    DescrizioneCampo{.nome = "gmt", .indice = -1, .tipo = Tipo::lista, .righefisse = righegmt}.avvio(1),
    // The time zone: an IANA name, or empty for none (the GMT row alone).
    testo("zona", -1, 0, false),
    lista("tipogon", -1, righetipogon).avvio(2),
    spunta("soloindici", -1),
    opzione("estensione", 0, 2, 128, false), opzione("estensione", 1, 2, 129, false, 130).avvio(1),
    opzione("estensione", 2, 2, 131, false),
    carattere("carnord").avvio(u"Arial, 12"), colore("colnord").avvio(colori::rosso),
    lista("spesnord", -1, righestile).avvio(5), colore("colsfondo").avvio(colori::bianco),
    // hours
    testo("orai", -1, 2).avvio(u"6"), testo("oraf", -1, 2).avvio(u"18"),
    opzione("posiz", 0, 3, 153, false).avvio(1), opzione("posiz", 1, 3, 154, false),
    opzione("posiz", 2, 3, 155, false),
    lista("cuof", 0, righecuof0).avvio(1), lista("cuon", 0, righecuon0).avvio(3),
    lista("cuos", 0, righespessore).avvio(1), colore("cuoc", 0).avvio(colori::blu),
    carattere("cuocar").avvio(u"Arial, 10"), colore("cuocc", 0).avvio(colori::blu),
    lista("cuof", 1, righecuof1), lista("cuon", 1, righecuon1), lista("cuos", 1, righespessore),
    colore("cuoc", 1).avvio(colori::blu), colore("cuocc", 1).avvio(colori::blu),
    lista("cuos", 2, righespessore).avvio(2), colore("cuoc", 2).avvio(colori::arancio),
    // days
    lista("giornif", 0, righegiornif0).avvio(4), lista("giornin", -1, righegiornin).avvio(1),
    lista("giornis", 0, righespessore).avvio(1), colore("giornic", 0).avvio(colori::verde),
    lista("giornif", 1, righegiornif1), lista("giornis", 1, righespessore),
    colore("giornic", 1).avvio(colori::verde),
    carattere("cargiorni").avvio(u"Arial, 10"), colore("giornic", 2).avvio(colori::arancio),
    testo("posmesi", 0, 2).avvio(u"11"), testo("posmesi", 1, 2).avvio(u"30"),
    spunta("autocar", -1, false).avvio(1),
    lista("partenza", -1, righepartenza).avvio(0),
    opzione("mesesu", 0, 4, 185, true).avvio(1), opzione("mesesu", 1, 4, 186, true),
    // sizes
    schermo(0), schermo(1), schermo(2),
    testo("mar", 0, 2).avvio(u"15"), testo("mar", 1, 2).avvio(u"15"), testo("mar", 2, 2).avvio(u"15"),
    testo("mar", 3, 2).avvio(u"15"),
    spunta("stampa", 0).avvio(1), spunta("stampa", 1).avvio(1),
    testo("circint", -1, 2).avvio(u"40"), testo("circest", -1, 2).avvio(u"95"),
    // notes
    spunta("leg", 0).avvio(1), spunta("leg", 1).avvio(1), spunta("leg", 2).avvio(1), spunta("leg", 3).avvio(1),
    spunta("leg", 4).avvio(1), spunta("leg", 5).avvio(1),
    opzione("posizleg", 0, 5, 203, false).avvio(1), opzione("posizleg", 1, 5, 204, false),
    opzione("posizleg", 2, 5, 205, false),
    carattere("legcar").avvio(u"Arial, 10"), colore("legcol").avvio(colori::blu),
};


// Whether a field of this name and index exists (index -1: not indexed).
constexpr bool esistecampo(std::string_view nome, int indice)
{
    for (const auto& d : tabellacampi)
        if (d.nome == nome && d.indice == indice)
            return true;
    return false;
}

// Every option group starts with exactly one member selected, and every
// value stays within its field: a row of its list, a check box 0 or 1, a
// colour of 24 bits.
constexpr bool avviovalido()
{
    for (const auto& d : tabellacampi) {
        if (d.tipo == Tipo::opzione) {
            int scelti = 0;
            for (const auto& altro : tabellacampi)
                if (altro.tipo == Tipo::opzione && altro.gruppo == d.gruppo)
                    scelti += altro.numeroavvio;
            if (scelti != 1 || d.numeroavvio < 0 || d.numeroavvio > 1)
                return false;
        }
        const auto righe = d.righefisse.empty() ? d.righe.size() : d.righefisse.size();
        if (d.tipo == Tipo::lista && (d.numeroavvio < 0 || std::size_t(d.numeroavvio) >= righe))
            return false;
        if (d.tipo == Tipo::spunta && d.numeroavvio != 0 && d.numeroavvio != 1)
            return false;
        if (d.tipo == Tipo::colore && (d.numeroavvio & ~0xFFFFFF) != 0)
            return false;
    }
    return true;
}
static_assert(avviovalido());

// Whether any field bears this name.
constexpr bool esistenome(std::string_view nome)
{
    for (const auto& d : tabellacampi)
        if (d.nome == nome)
            return true;
    return false;
}

}  // namespace campi
}  // namespace tavo
