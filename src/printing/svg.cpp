/*
 * Writes the page as SVG text into a byte buffer that goes to the device in 64 KiB blocks. Strokes
 * sit in <g> groups carrying the pen's attributes and a scale transform; their paths use integer
 * coordinates on a grid of unita_ steps per pixel, written as relative moves. Fills, halos and
 * text are written outside any group, in page pixels with three decimals. Each drawing call reuses
 * or closes the open group, appends its element, then calls svuota; concludi closes the last group
 * and the root and flushes once. Text is measured on an off-screen device at the page's dpi.
 */
#include "printing/svg.h"

#include <QFontMetricsF>
#include <QIODevice>
#include <QPainterPath>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "drawing/pittura.h"
#include "drawing/primitive.h"

namespace tavo {

namespace {

// Bytes gathered before they go to the device.
constexpr std::size_t bloccoscrittura = 1 << 16;

}  // namespace

// Example: 2480 px at 300 dpi gives 2480 × 25.4 / 300 = 209.973 mm. The viewBox keeps drawing
// coordinates in pixels, and the tolerance is turned from millimetres into pixels.
ScritturaSvg::ScritturaSvg(QIODevice& dispositivo, QSize pixel, int dpi, const QString& titolo)
    : dispositivo_(dispositivo), misuratore_(std::make_unique<DispositivoMisura>(dpi, pixel)),
      unita_(unitagriglia(dpi)), tolleranza_(semplificazione * dpi / 25.4)
{
    // The extra room lets an element that crosses the block size be appended before the flush
    // without regrowing the buffer.
    buffer_.reserve(bloccoscrittura + 4096);
    buffer_ += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"";
    reale(pixel.width() * 25.4 / dpi);
    buffer_ += "mm\" height=\"";
    reale(pixel.height() * 25.4 / dpi);
    buffer_ += "mm\" viewBox=\"0 0 ";
    intero(pixel.width());
    buffer_ += ' ';
    intero(pixel.height());
    buffer_ += "\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\">\n<title>";
    testoxml(titolo);
    buffer_ += "</title>\n";
    // The scale of the lines' groups, exact in its shortest decimals.
    char numero[32];
    // to_chars without a format gives the shortest text that reads back exactly; if unita_ were 8
    // it would be "0.125".
    scala_.assign(numero, std::size_t(std::to_chars(numero, numero + sizeof numero, 1.0 / unita_).ptr - numero));
}

ScritturaSvg::~ScritturaSvg() = default;

bool ScritturaSvg::concludi()
{
    // A second call only reports the status.
    if (!concluso_) {
        chiudigruppo();
        buffer_ += "</svg>\n";
        svuota(true);
        concluso_ = true;
    }
    return !guasto_;
}

void ScritturaSvg::svuota(bool tutto)
{
    // Writes happen only once the buffer reaches the block size, unless `tutto` is set.
    if (buffer_.size() < bloccoscrittura && !tutto) return;
    // After a failed write, later blocks are dropped but still cleared, so memory stays bounded;
    // `guasto_` never resets.
    if (!guasto_ && !buffer_.empty())
        guasto_ = dispositivo_.write(buffer_.data(), qint64(buffer_.size())) != qint64(buffer_.size());
    buffer_.clear();
}

void ScritturaSvg::intero(long long n)
{
    char numero[24];
    buffer_.append(numero, std::size_t(std::to_chars(numero, numero + sizeof numero, n).ptr - numero));
}

void ScritturaSvg::reale(double x)
{
    // Three decimals, the zeros at the end left out, "." whatever the locale.
    char numero[64];
    // Example: 12.500 becomes "12.5" and 3.000 becomes "3". Trimming happens only after a point,
    // so the zeros of 100 are kept.
    char* fine = std::to_chars(numero, numero + sizeof numero, x, std::chars_format::fixed, 3).ptr;
    if (std::find(numero, fine, '.') != fine) {
        while (fine[-1] == '0') --fine;
        if (fine[-1] == '.') --fine;
    }
    buffer_.append(numero, std::size_t(fine - numero));
}

void ScritturaSvg::colore(const QColor& c)
{
    // Written as #rrggbb with alpha left out; a red of 200 becomes "c8".
    static const char cifre[] = "0123456789abcdef";
    buffer_ += '#';
    for (const int v : {c.red(), c.green(), c.blue()}) {
        buffer_ += cifre[v >> 4];
        buffer_ += cifre[v & 15];
    }
}

void ScritturaSvg::testoxml(const QString& testo)
{
    // XML holds no control character but tab and line ends, and no lone
    // surrogate: a text from a settings file may carry one, and a file with
    // it would not open. Such a character is written as U+FFFD.
    QString pulito = testo;
    for (qsizetype i = 0; i < pulito.size(); ++i) {
        const char16_t c = pulito[i].unicode();
        // A valid high/low pair is kept whole and both units are skipped.
        const bool coppia = QChar::isHighSurrogate(c) && i + 1 < pulito.size() && pulito[i + 1].isLowSurrogate();
        if (coppia) {
            ++i;
            continue;
        }
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || QChar::isSurrogate(c) || c == 0xFFFE
            || c == 0xFFFF)
            pulito[i] = QChar(QChar::ReplacementCharacter);
    }
    // toHtmlEscaped also escapes quotes, so the text is fit for attribute values.
    buffer_ += pulito.toHtmlEscaped().toStdString();
}

std::pair<long long, long long> ScritturaSvg::unita(QPointF p) const
{
    // Example: with unita_ 8, x = 10.3 gives 82.
    return {std::llround(p.x() * unita_), std::llround(p.y() * unita_)};
}

void ScritturaSvg::coppia(long long dx, long long dy)
{
    // A minus sign parts two numbers by itself.
    if (dx >= 0 && buffer_.back() != 'l' && buffer_.back() != 'c') buffer_ += ' ';
    intero(dx);
    if (dy >= 0) buffer_ += ' ';
    intero(dy);
}

void ScritturaSvg::gruppo(const Penna& penna)
{
    const QPen p = qpenna(penna);
    const double larghezza = p.widthF() * unita_;
    // Consecutive strokes with the same pen share one group; the width is compared already scaled
    // to grid units.
    if (aperto_ && colorepenna_ == penna.colore && larghezzapenna_ == larghezza && motivopenna_ == penna.motivo
        && nettapenna_ == penna.netta)
        return;
    chiudigruppo();
    buffer_ += "<g fill=\"none\" stroke=\"";
    colore(penna.colore);
    buffer_ += "\" stroke-width=\"";
    // The width is in grid units because the group's scale of 1/unita_ brings it back to pixels.
    reale(larghezza);
    buffer_ += "\" stroke-linecap=\"";
    buffer_ += p.capStyle() == Qt::RoundCap ? "round" : p.capStyle() == Qt::SquareCap ? "square" : "butt";
    buffer_ += "\" stroke-linejoin=\"";
    buffer_ += p.joinStyle() == Qt::MiterJoin ? "miter\" stroke-miterlimit=\"2"
               : p.joinStyle() == Qt::RoundJoin ? "round" : "bevel";
    if (p.style() != Qt::SolidLine) {
        // The painter's pattern, in units of the pen's width.
        buffer_ += "\" stroke-dasharray=\"";
        bool primo = true;
        // The dash lengths are in pen widths, so multiplying by the width puts them in grid units.
        for (const double d : p.dashPattern()) {
            if (!primo) buffer_ += ',';
            primo = false;
            reale(d * larghezza);
        }
    }
    buffer_ += "\" transform=\"scale(";
    buffer_ += scala_;
    buffer_ += ")\">\n";
    aperto_ = true;
    colorepenna_ = penna.colore;
    larghezzapenna_ = larghezza;
    motivopenna_ = penna.motivo;
    nettapenna_ = penna.netta;
}

void ScritturaSvg::chiudigruppo()
{
    if (!aperto_) return;
    buffer_ += "</g>\n";
    aperto_ = false;
}

void ScritturaSvg::riempi(const QRectF& area, const QColor& c)
{
    // A fill can't sit in a group that sets fill="none" and a grid scale.
    chiudigruppo();
    buffer_ += "<rect x=\"";
    reale(area.x());
    buffer_ += "\" y=\"";
    reale(area.y());
    buffer_ += "\" width=\"";
    reale(area.width());
    buffer_ += "\" height=\"";
    reale(area.height());
    buffer_ += "\" fill=\"";
    colore(c);
    buffer_ += "\"/>\n";
    svuota();
}

void ScritturaSvg::segmento(QPointF da, QPointF a, const Penna& penna)
{
    gruppo(penna);
    const auto [x, y] = unita(da);
    const auto [x2, y2] = unita(a);
    buffer_ += "<path d=\"M";
    intero(x);
    buffer_ += ' ';
    intero(y);
    buffer_ += 'l';
    coppia(x2 - x, y2 - y);
    buffer_ += "\"/>\n";
    svuota();
}

void ScritturaSvg::tratto(const QPolygonF& punti, const Penna& penna)
{
    if (punti.size() < 2) return;
    gruppo(penna);
    const QPolygonF semplice = semplificatratto(punti, tolleranza_);
    auto [x, y] = unita(semplice.front());
    buffer_ += "<path d=\"M";
    intero(x);
    buffer_ += ' ';
    intero(y);
    buffer_ += 'l';
    // Points that fall on the unit of the one before make no segment; the
    // last one is always written, so that a run of no length still leaves
    // its dot.
    for (qsizetype i = 1; i < semplice.size(); ++i) {
        const auto [u, v] = unita(semplice[i]);
        // Example: points rounding to (10,10), (10,10), (11,10) skip the middle one; a duplicate
        // last point still writes "l0 0".
        if (u == x && v == y && i + 1 < semplice.size()) continue;
        coppia(u - x, v - y);
        x = u;
        y = v;
    }
    buffer_ += "\"/>\n";
    svuota();
}

void ScritturaSvg::arco(QPointF centro, const Arco& arco, const Penna& penna)
{
    gruppo(penna);
    // Each control point rounded to the grid moves the curve by at most the
    // rounding.
    const CubicheArco cubiche = cubichearco(centro, arco);
    auto [x, y] = unita(cubiche.inizio);
    buffer_ += "<path d=\"M";
    intero(x);
    buffer_ += ' ';
    intero(y);
    buffer_ += 'c';
    // `c` is relative to the current point, which is the previous piece's rounded end, so the
    // rounding does not build up along the arc.
    for (const PezzoCubico& p : cubiche.pezzi) {
        const auto [x1, y1] = unita(p.controllo1);
        const auto [x2, y2] = unita(p.controllo2);
        const auto [x3, y3] = unita(p.fine);
        coppia(x1 - x, y1 - y);
        coppia(x2 - x, y2 - y);
        coppia(x3 - x, y3 - y);
        x = x3;
        y = y3;
    }
    buffer_ += "\"/>\n";
    svuota();
}

void ScritturaSvg::alone(QPointF base, const QString& testo, const QFont& font)
{
    if (testo.isEmpty()) return;
    chiudigruppo();
    const QPainterPath contorno = contornoalone(base, testo, font, misuratore_.get());
    buffer_ += "<path fill=\"#ffffff\" d=\"";
    for (int i = 0; i < contorno.elementCount(); ++i) {
        const QPainterPath::Element e = contorno.elementAt(i);
        // Any other element type, the data points of a curve, gets only a space and continues the
        // preceding C's arguments.
        if (e.type == QPainterPath::MoveToElement)
            buffer_ += 'M';
        else if (e.type == QPainterPath::LineToElement)
            buffer_ += 'L';
        else if (e.type == QPainterPath::CurveToElement)
            buffer_ += 'C';
        else
            buffer_ += ' ';
        reale(e.x);
        buffer_ += ' ';
        reale(e.y);
    }
    buffer_ += "\"/>\n";
    svuota();
}

void ScritturaSvg::scritta(QPointF base, const QString& testo, const QFont& font, const QColor& c)
{
    if (testo.isEmpty()) return;
    chiudigruppo();
    // Points on the page at its resolution, as a painter sizes them.
    const double pixel = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * misuratore_->logicalDpiY() / 72;
    buffer_ += "<text x=\"";
    reale(base.x());
    buffer_ += "\" y=\"";
    reale(base.y());
    buffer_ += "\" fill=\"";
    colore(c);
    buffer_ += "\" font-family=\"";
    testoxml(font.family());
    buffer_ += "\" font-size=\"";
    reale(pixel);
    buffer_ += "\" font-weight=\"";
    intero(font.weight());
    buffer_ += "\" font-style=\"";
    buffer_ += font.italic() ? "italic" : "normal";
    // Runs of spaces in the text are kept as written.
    buffer_ += "\" xml:space=\"preserve\">";
    testoxml(testo);
    buffer_ += "</text>\n";
    svuota();
}

// Measuring on the same device whose dpi sizes the text in scritta keeps the measured widths in
// step with the written font size.
QFontMetricsF ScritturaSvg::metrica(const QFont& font) const { return QFontMetricsF(font, misuratore_.get()); }

}  // namespace tavo
