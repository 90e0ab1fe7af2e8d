#pragma once
// The page as an SVG file, written element by element while the pass draws
// it: nothing of the document is held but a small buffer on its way to the
// device.

#include <QColor>
#include <QSize>
#include <QString>
#include <memory>
#include <string>

#include "drawing/uscita.h"

class QIODevice;
class QPaintDevice;

namespace tavo {

// An output that writes SVG. The view box counts device pixels, and width and
// height are the page's in millimetres: the file is at true scale. Lines are
// written in groups scaled down to a grid, `unitagriglia` of the resolution
// to a device pixel, so that every point of a line is a whole number: a run
// is simplified within `semplificazione` and written point by point relative
// to the one before, an arc as its cubic pieces. Strokes in a row with the
// same pen share one group. Texts are written as text in the font the pass
// chose, their halos as white outlines, in device pixels.
class ScritturaSvg : public Uscita {
public:
    // `pixel`: the page in device pixels at `dpi`.
    ScritturaSvg(QIODevice& dispositivo, QSize pixel, int dpi, const QString& titolo);
    ~ScritturaSvg() override;
    ScritturaSvg(const ScritturaSvg&) = delete;
    ScritturaSvg& operator=(const ScritturaSvg&) = delete;

    // Ends the document; false when any write fell short on the way.
    bool concludi();

    void strato(Strato, int) override {}
    void riempi(const QRectF& area, const QColor& colore) override;
    void segmento(QPointF da, QPointF a, const Penna& penna) override;
    void tratto(const QPolygonF& punti, const Penna& penna) override;
    void arco(QPointF centro, const Arco& arco, const Penna& penna) override;
    void stiletesti(const QFont&, const QColor&) override {}
    void alone(QPointF base, const QString& testo, const QFont& font) override;
    void scritta(QPointF base, const QString& testo, const QFont& font, const QColor& colore) override;
    QFontMetricsF metrica(const QFont& font) const override;

private:
    // The group of strokes with this pen, opened unless it is the one open.
    void gruppo(const Penna& penna);
    void chiudigruppo();
    // A device point in whole grid units.
    std::pair<long long, long long> unita(QPointF p) const;
    void intero(long long n);
    void reale(double x);
    void colore(const QColor& c);
    void testoxml(const QString& testo);
    // Relative moves from the current point, written as a path's numbers.
    void coppia(long long dx, long long dy);
    // Sends the buffer on once it is large enough (or always, at the end).
    void svuota(bool tutto = false);

    QIODevice& dispositivo_;
    std::unique_ptr<QPaintDevice> misuratore_;  // the resolution, for the font metrics
    int unita_;          // grid units per device pixel
    double tolleranza_;  // of the simplified runs, device pixels
    std::string scala_;  // 1 / unita_, as the groups of lines write it
    std::string buffer_;
    bool aperto_ = false;  // a group of strokes is open
    QColor colorepenna_;
    double larghezzapenna_ = 0;
    Motivo motivopenna_ = Motivo::continuo;
    bool nettapenna_ = false;
    bool guasto_ = false;
    bool concluso_ = false;
};

}  // namespace tavo
