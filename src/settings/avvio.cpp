/*
 * Fills an Impostazioni with the program's starting values, one named setting at a time, through
 * typed setters: text fields take strings even for numbers, check boxes 0 or 1, rows and choices
 * an index, colours from `colori`, and fonts a "family, size" string. A setting with several parts
 * is addressed as a name plus an index, such as {"latitudine", 2}. The function only writes
 * values; nothing here reads them back.
 */
#include "settings/impostazioni.h"

namespace tavo {

// A compass for Venice with hour lines from 6 to 18, every month's date curve
// and 15 mm margins. Order matters: each main frequency list is set before its
// secondary list, so both secondary lists end enabled.
void caricaavvio(Impostazioni& imp)
{
    using namespace colori;
    imp.impostatesto("luogo", QStringLiteral("Venezia - San Marco"));
    // Each coordinate is kept as three separate text parts, indices 0 to 2, rather than as one
    // number.
    imp.impostatesto({"latitudine", 0}, QStringLiteral("45"));
    imp.impostatesto({"latitudine", 1}, QStringLiteral("26"));
    imp.impostatesto({"latitudine", 2}, QStringLiteral("15"));
    imp.impostatesto({"longitudine", 0}, QStringLiteral("12"));
    imp.impostatesto({"longitudine", 1}, QStringLiteral("20"));
    imp.impostatesto({"longitudine", 2}, QStringLiteral("07"));
    imp.scegli({"emis", 0});
    imp.scegli({"emis", 2});
    imp.impostariga("tipogon", 2);
    imp.impostaspunta("soloindici", 0);
    imp.scegli({"estensione", 1});
    imp.impostariga("gmt", 1);
    imp.impostacolore("colsfondo", bianco);
    imp.impostacarattere("carnord", QStringLiteral("Arial, 12"));
    imp.impostacolore("colnord", rosso);
    imp.impostariga("spesnord", 5);
    imp.impostatesto("orai", QStringLiteral("6"));
    imp.impostatesto("oraf", QStringLiteral("18"));
    imp.scegli({"posiz", 0});
    imp.impostariga({"cuof", 0}, 1);
    imp.impostariga({"cuon", 0}, 3);
    imp.impostacolore({"cuoc", 0}, blu);
    imp.impostariga({"cuos", 0}, 1);
    imp.impostacarattere("cuocar", QStringLiteral("Arial, 10"));
    imp.impostacolore({"cuocc", 0}, blu);
    imp.impostariga({"cuof", 1}, 0);
    imp.impostariga({"cuon", 1}, 0);
    imp.impostacolore({"cuoc", 1}, blu);
    imp.impostariga({"cuos", 1}, 0);
    imp.impostacolore({"cuocc", 1}, blu);
    imp.impostariga({"cuos", 2}, 2);
    imp.impostacolore({"cuoc", 2}, arancio);
    imp.impostariga({"giornif", 0}, 4);
    imp.impostariga("giornin", 1);
    imp.impostacolore({"giornic", 0}, verde);
    imp.impostariga({"giornis", 0}, 1);
    imp.impostariga({"giornif", 1}, 0);
    imp.impostacolore({"giornic", 1}, verde);
    imp.impostariga({"giornis", 1}, 0);
    imp.impostacarattere("cargiorni", QStringLiteral("Arial, 10"));
    imp.impostacolore({"giornic", 2}, arancio);
    imp.impostatesto({"posmesi", 0}, QStringLiteral("11"));
    imp.impostatesto({"posmesi", 1}, QStringLiteral("30"));
    imp.impostaspunta("autocar", 1);
    imp.impostariga("partenza", 0);
    imp.scegli({"mesesu", 0});
    // The four "mar" texts, indices 0 to 3, all take the same value.
    for (int i = 0; i < 4; ++i)
        imp.impostatesto({"mar", i}, QStringLiteral("15"));
    imp.impostaspunta({"stampa", 0}, 1);
    imp.impostaspunta({"stampa", 1}, 1);
    imp.impostatesto("circint", QStringLiteral("40"));
    imp.impostatesto("circest", QStringLiteral("95"));
    // All six "leg" check boxes, indices 0 to 5, start ticked.
    for (int i = 0; i < 6; ++i)
        imp.impostaspunta({"leg", i}, 1);
    imp.scegli({"posizleg", 0});
    imp.impostacarattere("legcar", QStringLiteral("Arial, 10"));
    imp.impostacolore("legcol", blu);
    // Called last, once every value above is in place.
    imp.mostratab(0);
}

}  // namespace tavo
