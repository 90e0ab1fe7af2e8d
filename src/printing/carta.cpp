/*
 * Turns a paper name or a typed "WIDTHxHEIGHT" into a QPageSize and derives the page values of a
 * paper pass from it. leggipagina measures the whole sheet through a zero-margin page layout,
 * while valoristampante derives millimetres from a printer's printable area via twips. The values
 * then give the whole-millimetre sheet, the dimp display fields and the device Pagina of the pass.
 */
#include "printing/carta.h"

#include <QPageLayout>
#include <QRect>
#include <QRegularExpression>
#include <cmath>

#include "resources/testi.h"

namespace tavo {

std::optional<QSizeF> misuracarta(const QString& testo)
{
    // Two unsigned decimals, without a leading dot, around x, X or ×, with spaces allowed
    // anywhere: "210 x 297.5" gives 210 by 297.5, while "-5x10" and ".5x10" do not match.
    static const QRegularExpression forma(QStringLiteral("^\\s*(\\d+(?:\\.\\d+)?)\\s*[xX\u00D7]\\s*(\\d+(?:\\.\\d+)?)\\s*$"));
    const auto m = forma.match(testo);
    if (!m.hasMatch())
        return std::nullopt;
    return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
}

std::optional<QPageSize> cercacarta(const QString& nome)
{
    // The size form is tried first, so a text like "300x300" is never compared with paper names.
    if (const auto misura = misuracarta(nome)) {
        // Both bounds are inclusive: "50x2000" passes, "40x300" gives nothing.
        const auto dentro = [](double mm) { return mm >= cartaminima && mm <= cartamassima; };
        if (!dentro(misura->width()) || !dentro(misura->height()))
            return std::nullopt;
        // ExactMatch keeps the typed size instead of snapping it to a near standard paper.
        return QPageSize(*misura, QPageSize::Millimeter, nome.trimmed(), QPageSize::ExactMatch);
    }
    const QString cercato = nome.trimmed();
    if (cercato.isEmpty())
        return std::nullopt;
    // Names first: "B5" is the ISO size by name but the JIS one by key.
    for (const bool chiave : {false, true}) {
        // Every standard id up to LastPageSize is tried; Custom is skipped so no name ever yields
        // it.
        for (int i = 0; i <= QPageSize::LastPageSize; ++i) {
            const auto id = static_cast<QPageSize::PageSizeId>(i);
            if (id == QPageSize::Custom)
                continue;
            const QString nomedi = chiave ? QPageSize::key(id) : QPageSize::name(id);
            if (nomedi.compare(cercato, Qt::CaseInsensitive) == 0)
                return QPageSize(id);
        }
    }
    return std::nullopt;
}

QStringList esempicarta()
{
    QStringList nomi;
    for (auto id : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::Letter,
                    QPageSize::Legal, QPageSize::Tabloid})
        nomi << QPageSize::key(id);
    return nomi;
}

ValoriPagina leggipagina(const QPageSize& formato, bool orizzontale, int risoluzione)
{
    // Zero margins make the full rect the whole sheet, in both millimetres and pixels.
    const QPageLayout impaginazione(formato, orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0));
    const QRectF mm = impaginazione.fullRect(QPageLayout::Millimeter);
    return {
        .formato = formato,
        .orizzontale = orizzontale,
        .risoluzione = risoluzione,
        .pixel = impaginazione.fullRectPixels(risoluzione).size(),
        .larghezzamm = mm.width(),
        .altezzamm = mm.height(),
    };
}

ValoriPagina valoristampante(const QPageSize& formato, bool orizzontale, int risoluzione, QSize area)
{
    // 1440 twips make an inch; a resolution of 0 or less gives 0 mm instead of a division by zero.
    // At 300 dpi a pixel is 4.8 twips, so 2480 px gives 2480 × 4.8 × 10 / 567 ≈ 209.95 mm.
    const double twipsperpixel = risoluzione > 0 ? 1440.0 / risoluzione : 0;
    return {
        .formato = formato,
        .orizzontale = orizzontale,
        .risoluzione = risoluzione,
        .pixel = area,
        .larghezzamm = area.width() * twipsperpixel * 10 / 567,
        .altezzamm = area.height() * twipsperpixel * 10 / 567,
    };
}

Foglio fogliopagina(const ValoriPagina& valori)
{
    // A tiny epsilon so that a size stored as 209.99999 mm still counts as 210.
    const auto interi = [](double mm) { return std::floor(mm + 1e-6); };
    return {interi(valori.larghezzamm), interi(valori.altezzamm)};
}

void impostadimp(Impostazioni& imp, const ValoriPagina& valori)
{
    const Foglio foglio = fogliopagina(valori);
    // The values are already floored, so the cast drops only the fractional zero.
    imp.impostatesto({"dimp", 0}, QString::number(static_cast<long>(foglio.larghezza)));
    imp.impostatesto({"dimp", 1}, QString::number(static_cast<long>(foglio.altezza)));
    imp.impostatesto({"dimp", 2}, testo(valori.orizzontale ? 251 : 252));
}

Pagina paginacarta(const ValoriPagina& valori)
{
    // Both resolutions come from the one dpi value of the page values.
    return {
        .superficie = Superficie::carta,
        .larghezza = static_cast<double>(valori.pixel.width()),
        .altezza = static_cast<double>(valori.pixel.height()),
        .dpix = static_cast<double>(valori.risoluzione),
        .dpiy = static_cast<double>(valori.risoluzione),
    };
}

}  // namespace tavo
