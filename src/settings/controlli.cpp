#include "settings/controlli.h"

#include <algorithm>
#include <cmath>

#include "resources/testi.h"
#include "settings/zona.h"

namespace tavo {
namespace {

// Text numbers shared by the data check's messages.
constexpr int titolodati = 255;         // "DATA CHECKING"
constexpr int nonprocedo = 259;         // "Can't proceed"
constexpr int proseguo = 254;           // "Continue ?"
constexpr int cambioestensione = 257;   // "Change the extension of goniometer to whole ?"

constexpr NomeCampo coordinate[] = {"latitudine", "longitudine"};

// Degrees + minutes/60 + seconds/3600 of `latitudine` or `longitudine`.
double gradi(const Impostazioni& imp, NomeCampo nome)
{
    return imp.numero({nome, 0}) + imp.numero({nome, 1}) / 60.0 + imp.numero({nome, 2}) / 3600.0;
}

}  // namespace

double fusodariga(const QString& riga)
{
    // "+HH.MM": hours and minutes. Adding +0.0 keeps a missing row from
    // giving a negative zero.
    const double segno = riga.startsWith(QChar('+')) ? 1.0 : -1.0;
    return segno * (numeroiniziale(riga.mid(1, 2)) + numeroiniziale(riga.mid(4, 2)) / 60) + 0.0;
}

QString testofuso(double ore)
{
    const long minuti = std::lround(std::abs(ore) * 60);
    return QStringLiteral("%1%2.%3")
        .arg(ore < 0 && minuti > 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minuti / 60, 2, 10, QLatin1Char('0'))
        .arg(minuti % 60, 2, 10, QLatin1Char('0'));
}

Foglio fogliocampi(const Impostazioni& imp) { return {imp.numero({"dimp", 0}), imp.numero({"dimp", 1})}; }

Luogo calcolavaloriluogo(const Impostazioni& imp)
{
    Luogo l{};
    l.latitudine = gradi(imp, "latitudine");
    l.longitudine = gradi(imp, "longitudine");
    if (!imp.scelto({"emis", 0}))
        l.latitudine = -l.latitudine;
    if (!imp.scelto({"emis", 2}))
        l.longitudine = -l.longitudine;
    l.fuso = fusodariga(imp.testoriga("gmt"));
    return l;
}

Esito controllacoordinate(Impostazioni& imp)
{
    // An empty box counts as 0; writing it through the setter marks the
    // settings changed, as if the user had typed it.
    for (NomeCampo nome : coordinate)
        for (int i = 0; i < 3; ++i)
            if (imp.testo({nome, i}).isEmpty())
                (void)imp.impostatesto({nome, i}, QStringLiteral("0"));

    struct Controllo {
        double valore;
        double massimo;  // passes when equal
        int messaggio;
        int titolo;
        bool maiuscolo;
        Rif fuoco;
    };
    const Controllo controlli[] = {
        {imp.numero({"latitudine", 0}), 90, 238, 124, true, {"latitudine", 0}},
        {imp.numero({"latitudine", 1}), 59, 239, 124, true, {"latitudine", 1}},
        {imp.numero({"latitudine", 2}), 59, 240, 124, true, {"latitudine", 2}},
        {gradi(imp, "latitudine"), 90, 238, 124, true, {"latitudine", 0}},
        {imp.numero({"longitudine", 0}), 180, 241, 125, true, {"longitudine", 0}},
        {imp.numero({"longitudine", 1}), 59, 239, 125, false, {"longitudine", 1}},
        {imp.numero({"longitudine", 2}), 59, 240, 125, false, {"longitudine", 2}},
        {gradi(imp, "longitudine"), 180, 241, 125, false, {"longitudine", 0}},
    };
    for (const auto& c : controlli) {
        // Below 0 is as wrong as above the largest value.
        if (c.valore > c.massimo || c.valore < 0)
            return {.stato = Esito::fermato,
                    .titolo = c.titolo,
                    .maiuscolo = c.maiuscolo,
                    .messaggio = c.messaggio,
                    .icona = Icona::esclamazione,
                    .beep = true,
                    .tab = 0,
                    .fuoco = c.fuoco.id};
    }
    return {};
}

namespace {

// The checks after the coordinates, on the place values they give.
Esito controllacoerenza(Impostazioni& imp, Interlocutore& utente, const Luogo& luogo, const Foglio& foglio)
{
    // The window applies a stop's tab and focus from the outcome.
    const auto ferma = [](int tab, int fuoco) -> Esito {
        return {.stato = Esito::fermato, .tab = tab, .fuoco = fuoco};
    };
    const auto avvisa = [](int reperto, int tab, int fuoco) -> Esito {
        return {.stato = Esito::fermato,
                .titolo = titolodati,
                .messaggio = reperto,
                .seguito = nonprocedo,
                .icona = Icona::esclamazione,
                .beep = true,
                .tab = tab,
                .fuoco = fuoco};
    };
    const auto chiedi = [&](int reperto, int seguito) {
        utente.beep();
        return utente.chiedi(testo(titolodati), testo(reperto) + QStringLiteral("\r\n") + testo(seguito));
    };
    const auto id = [](const char* nome, int indice = -1) { return Impostazioni::id(nome, indice); };

    // A zone typed in the window that the system does not know would be
    // drawn as no zone at all, under its name in the notes.
    if (const QString zona = imp.testo("zona"); !zona.isEmpty() && !zonanota(zona)) {
        const ZonaIgnota ignota = zonaignota(zona);
        return {.stato = Esito::fermato,
                .titolo = titolodati,
                .messaggio = ignota.messaggio,
                .argomenti = ignota.argomenti,
                .seguito = nonprocedo,
                .icona = Icona::esclamazione,
                .beep = true,
                .tab = 0,
                .fuoco = id("zona")};
    }

    // Time zone against longitude: more than an hour's worth of longitude apart.
    if (luogo.longitudine < 15 * (luogo.fuso - 1) || luogo.longitudine > 15 * (luogo.fuso + 1)) {
        if (!chiedi(253, proseguo))
            return ferma(0, id("gmt"));
    }

    // Near the equator the sun goes round the north side too.
    if (std::abs(luogo.latitudine) < 23.5 && !imp.scelto({"estensione", 0})) {
        if (!chiedi(256, cambioestensione))
            return ferma(0, -1);
        imp.scegli({"estensione", 0});
    }

    // Nothing may be drawn in the background colour. Lines and labels that
    // are switched off are skipped only where the lists say so.
    const int sfondo = imp.colore("colsfondo");
    const bool numeriore = imp.riga({"cuon", 0}) > 0;
    const bool secondarie = imp.riga({"cuof", 1}) > 0;
    const bool numerisecondarie = imp.riga({"cuon", 1}) > 0;
    const struct {
        Rif campo;
        bool controllato;
        int reperto;
        int tab;
    } colori[] = {
        {"colnord", true, 258, 0},
        {{"cuoc", 0}, true, 260, 1},
        {{"cuocc", 0}, numeriore, 261, 1},
        {{"cuoc", 1}, secondarie, 262, 1},
        {{"cuocc", 1}, secondarie && numerisecondarie, 263, 1},
        {{"cuoc", 2}, true, 264, 1},
        {{"giornic", 0}, true, 265, 2},
        {{"giornic", 1}, true, 266, 2},
        {{"giornic", 2}, true, 267, 2},
        {"legcol", true, 268, 4},
    };
    for (const auto& c : colori)
        if (c.controllato && imp.colore(c.campo) == sfondo)
            return avvisa(c.reperto, c.tab, -1);

    // Circle sizes, percent.
    const double interno = imp.numero("circint"), esterno = imp.numero("circest");
    if (esterno - interno < 10)
        return avvisa(269, 3, id("circint"));
    if (interno < 10)
        return avvisa(270, 3, id("circint"));
    if (esterno > 95)
        return avvisa(271, 3, id("circest"));

    // Margins, millimetres: top + bottom against half the sheet width, right
    // + left against half its height.
    const double larghezza = foglio.larghezza, altezza = foglio.altezza;
    const auto margine = [&imp](int i) { return imp.numero({"mar", i}); };
    if (margine(0) + margine(1) > larghezza / 2 || std::min(margine(0), margine(1)) < 0)
        return avvisa(272, 3, id("mar", 0));
    if (margine(2) + margine(3) > altezza / 2 || std::min(margine(2), margine(3)) < 0)
        return avvisa(273, 3, id("mar", 2));

    // Hour span; an end hour of 0 means no end limit. The boxes hold digits
    // only, but a value below 0 is refused all the same: no hour outside the
    // day reaches the drawing.
    const double orai = imp.numero("orai"), oraf = imp.numero("oraf");
    if (orai > 24 || orai < 0)
        return avvisa(274, 1, id("orai"));
    if (oraf > 24 || oraf < 0)
        return avvisa(275, 1, id("oraf"));
    if (oraf < orai && oraf != 0)
        return avvisa(276, 1, id("orai"));

    // Clock time at which the month identifiers stand.
    const double ore = imp.numero({"posmesi", 0}), minuti = imp.numero({"posmesi", 1});
    const int fuocomesi = id("posmesi", 0);
    if (ore > 24 || ore < 0)
        return avvisa(277, 2, fuocomesi);
    if (minuti > 59 || minuti < 0)
        return avvisa(278, 2, id("posmesi", 1));
    if (ore == 24 && minuti > 0)
        return avvisa(279, 2, fuocomesi);
    if (orai > ore && !chiedi(280, proseguo))
        return ferma(2, fuocomesi);
    if (((minuti > 0 && oraf == ore) || (oraf != 0 && oraf < ore)) && !chiedi(281, proseguo))
        return ferma(2, fuocomesi);

    return {};
}

}  // namespace

Con<Luogo> controlladati(Impostazioni& imp, Interlocutore& utente, const Foglio& foglio)
{
    if (Esito e = controllacoordinate(imp); !e)
        return {std::move(e)};
    // The place goes out with every outcome past the coordinates, so that a
    // stop further on still reports the current place.
    const Luogo luogo = calcolavaloriluogo(imp);
    return {controllacoerenza(imp, utente, luogo, foglio), luogo};
}

}  // namespace tavo
