// A font string as a file or the font dialog gives it: parsing it must never
// crash, its size must come out within bounds, and a label in that font must be
// measured, placed and drawn at finite coordinates.

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdint>

#include "comune.h"
#include "drawing/pittura.h"
#include "drawing/primitive.h"

using namespace tavo;

namespace {

bool finito(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::avviaapplicazione();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione)
{
    const QString stringa = QString::fromUtf8(reinterpret_cast<const char*>(dati), qsizetype(dimensione));
    const Carattere carattere = leggicarattere(stringa);
    fuzz::verifica(carattere.dimensione >= carattereminimo && carattere.dimensione <= caratteremassimo,
                   "a font size within bounds");

    // A small sheet at a low resolution, as the export's smallest page.
    QImage foglio(120, 120, QImage::Format_RGB32);
    foglio.setDotsPerMeterX(787);  // 20 dpi
    foglio.setDotsPerMeterY(787);
    foglio.fill(Qt::white);
    QPainter pittore(&foglio);
    Pittura pittura(pittore);
    Pennino pennino(pittura, QPointF(60, 60));
    pennino.impostacarattere(carattere, 0);

    // An hour number beyond the end of a vertical, a horizontal and a
    // slanting segment, and centred on a point.
    const QString testo = QStringLiteral("XII");
    const QPointF centro(0, 0);
    for (const QPointF fine : {QPointF(0, 30), QPointF(30, 0), QPointF(-20, -25)}) {
        fuzz::verifica(finito(centroetichetta(pennino.misura(testo), centro, fine)), "a label placed at a finite point");
        pennino.scrivitesto(testo, centro, fine);
    }
    pennino.scrivicentrato(testo, QPointF(5, 5));
    return 0;
}
