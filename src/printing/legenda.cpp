/*
 * Builds the notes block printed with a dial and places it on the page. componilegenda fills up to
 * seven text slots from the settings, one per checked `leg` box, and counts the filled ones; the
 * summer-time slot comes from walking the cycle's per-day offsets and joining equal runs.
 * stampalegenda prints the non-empty slots one font line apart, centred under the dial's centre or
 * against the left or right margin. When a centred block would overflow the dial box, it asks the
 * user where the block should go instead. It returns the rectangle the printed lines covered.
 */
#include "printing/legenda.h"

#include <QDate>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "drawing/primitive.h"
#include "drawing/geometria.h"
#include "resources/testi.h"
#include "settings/controlli.h"
#include "settings/zona.h"

namespace tavo {

namespace {

// The stretches of the cycle whose clock is not on the GMT row's offset,
// each with its offset: "2001-03-25 – 2001-10-27 (+02.00)", joined by commas.
QString periodilegali(const Impostazioni& imp, std::chrono::year_month_day data)
{
    // The GMT row's text gives the base offset; `scarti` holds each day's difference from it, so 0
    // means the clock is on that offset.
    const double fuso = fusodariga(imp.testoriga("gmt"));
    // A negative start row is taken as 0.
    const Ciclo ciclo = calcolaciclo(data, std::max(0, imp.riga("partenza")));
    const std::vector<double> scarti = scartizona(zonadinome(imp.testo("zona")), ciclo, fuso);
    const auto iso = [&ciclo](int giorno) {
        const std::chrono::year_month_day d = ciclo.data(giorno);
        return QDate(int(d.year()), int(unsigned(d.month())), int(unsigned(d.day()))).toString(Qt::ISODate);
    };
    // Up to the cycle's last day (the last month start).
    const std::size_t giorni = std::min(scarti.size(), std::size_t(ciclo.iniziomese[12]) + 1);
    QStringList periodi;
    // Groups equal offsets into runs. With scarti {0,0,1,1,1,0}, days 0–1 are skipped, days 2–4
    // are written with offset fuso+1, and day 5 is skipped.
    for (std::size_t d = 0; d < giorni;) {
        std::size_t fine = d;
        while (fine + 1 < giorni && scarti[fine + 1] == scarti[d])
            ++fine;
        if (scarti[d] != 0)
            periodi << iso(int(d)) + QStringLiteral(" \u2013 ") + iso(int(fine)) + QStringLiteral(" (")
                           + testofuso(fuso + scarti[d]) + QLatin1Char(')');
        d = fine + 1;
    }
    // With no shifted run the slot stays empty and is not counted in `numero`.
    return periodi.isEmpty() ? QString() : testo(testi::notalegale).arg(periodi.join(QStringLiteral(", ")));
}

QString gradi(const Impostazioni& imp, NomeCampo campo)
{
    // Joins parts 0, 1 and 2 of the field with degree, minute and second marks, as in 45° 30' 0".
    return imp.testo({campo, 0}) + QStringLiteral("° ") + imp.testo({campo, 1}) + QStringLiteral("' ")
           + imp.testo({campo, 2}) + QLatin1Char('"');
}

}  // namespace

Legenda componilegenda(const Impostazioni& imp, std::chrono::year_month_day data)
{
    Legenda l;
    // A box counts only when its state is exactly 1.
    const auto vuole = [&](int i) { return imp.spunta({"leg", i}) == 1; };
    if (vuole(0))
        l.righe[0] = imp.testoriga("tipogon");
    if (vuole(1))
        l.righe[1] = imp.testo("luogo");
    if (vuole(2))
        l.righe[2] = testo(124) + QLatin1Char(' ') + gradi(imp, "latitudine") + QLatin1Char(' ')
                     + testo(imp.scelto({"emis", 0}) ? 247 : 248);
    if (vuole(3))
        l.righe[3] = testo(125) + QLatin1Char(' ') + gradi(imp, "longitudine") + QLatin1Char(' ')
                     + testo(imp.scelto({"emis", 2}) ? 249 : 250);
    if (vuole(4)) {
        l.righe[4] = QStringLiteral("GMT ") + imp.testoriga("gmt");
        if (!imp.testo("zona").isEmpty())
            l.righe[4] += QStringLiteral(" (") + imp.testo("zona") + QLatin1Char(')');
        // Slot 5 is filled only with the time zone's box, so box 5 below fills slot 6.
        l.righe[5] = periodilegali(imp, data);
    }
    if (vuole(5)) {
        // The month's name as the start-month list shows it, in the current language.
        const QStringList mesi = imp.righe("partenza");
        // Month 1..12 maps to list index 0..11; QStringList::value gives an empty string for an
        // index out of range.
        const int mese = static_cast<int>(static_cast<unsigned>(data.month()));
        l.righe[6] = testo(202) + QLatin1Char(' ') + QString::number(static_cast<unsigned>(data.day()))
                     + QLatin1Char(' ') + mesi.value(mese - 1) + QLatin1Char(' ')
                     + QString::number(static_cast<int>(data.year()));
    }
    // Only non-empty slots count, so a zone without shifted days adds one line, not two.
    for (const QString& r : l.righe)
        if (!r.isEmpty())
            ++l.numero;
    return l;
}

QRectF stampalegenda(Uscita& uscita, const Impostazioni& imp, const Legenda& legenda,
                     const Pagina& pagina, const Risultato& bussola, Interlocutore& utente)
{
    const int n = legenda.numero;
    if (n == 0)
        return {};

    // Never below the least legible height on paper.
    const QFont font = fontleggibile(uscita, leggicarattere(imp.carattere("legcar")).font(),
                                     altezzaminimatesto * pagina.dpiy / 25.4);
    const QColor colore = qcolore(imp.colore("legcol"));
    uscita.stiletesti(font, colore);
    const QFontMetricsF misure = uscita.metrica(font);
    const double h = misure.height();

    const double R = bussola.raggio;
    const double cx = bussola.centro.x();
    const double cy = bussola.centro.y();
    // The margins are read as top, bottom, right, left.
    const double alto = bussola.margine[0];
    const double basso = bussola.margine[1];
    const double destro = bussola.margine[2];
    const double sinistro = bussola.margine[3];
    const bool nord = imp.scelto({"emis", 0});

    // Lines are printed from their top edge, one notes-font line apart,
    // skipping the empty slots.
    QRectF area;
    // `y` is the block's top edge and `x` gives each line's left edge. A line with a non-finite
    // point is not drawn, but `y` still advances so that later lines keep their place.
    auto stampa = [&](double y, auto x) {
        for (const QString& riga : legenda.righe) {
            if (riga.isEmpty())
                continue;
            const QPointF punto(x(riga), y + misure.ascent());
            if (std::isfinite(punto.x()) && std::isfinite(punto.y())) {
                scrivibase(uscita, punto, riga, font, colore, pagina.foglio.aloni);
                area |= QRectF(punto.x(), y, misure.horizontalAdvance(riga), h);
            }
            y += h;
        }
    };

    enum { nessuno, sinistra, destra } ripiego = nessuno;
    if (imp.scelto({"posizleg", 2})) {
        // The block starts 0.05 R beyond the centre on the dial's minor side
        // and must end inside the dial box.
        if (1.05 * R + n * h > bussola.altezzadial) {
            utente.beep();
            const QString domanda = testo(243) + QStringLiteral("\r\n") + testo(244);
            // A yes to the first question leaves `ripiego` at nessuno, so no fallback block is
            // printed. Otherwise the second question picks left on yes and right on no.
            if (!utente.chiedi(testo(245), domanda))
                ripiego = utente.chiedi(testo(245), testo(246)) ? sinistra : destra;
        } else {
            // The widest line sets one left edge for all lines, centring the block on cx.
            double w = 0;
            for (const QString& riga : legenda.righe)
                w = std::max(w, misure.horizontalAdvance(riga));
            // With y growing downward, a northern block starts 0.05 R below the centre and a
            // southern one ends 0.05 R above it.
            const double y = nord ? cy + 0.05 * R : cy - 0.05 * R - n * h;
            stampa(y, [&](const QString&) { return cx - w / 2; });
        }
    }

    // Northern blocks hang from the top margin; southern ones stand on the
    // bottom margin, below the dial whose minor side is at the top.
    const double inizio = nord ? alto : pagina.altezza - basso - n * h;
    if (imp.scelto({"posizleg", 0}) || ripiego == sinistra)
        stampa(inizio, [&](const QString&) { return sinistro; });
    else if (imp.scelto({"posizleg", 1}) || ripiego == destra)
        stampa(inizio, [&](const QString& riga) {
            return pagina.larghezza - destro - misure.horizontalAdvance(riga);
        });
    // The area stays empty when nothing was printed, for example when the centre block was refused
    // and no fallback was chosen.
    return area;
}

}  // namespace tavo
