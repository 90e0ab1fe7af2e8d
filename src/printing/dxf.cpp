#include "printing/dxf.h"

#include <QDate>
#include <QIODevice>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include "resources/testi.h"

namespace tavo {

namespace {

constexpr int quantistrati = int(Strato::barrascala) + 1;

// Bytes gathered before they go to the device.
constexpr std::size_t bloccoscrittura = 1 << 16;

// dxflib's writer, into our device rather than a file of its own: the export
// writes the bytes through the checked atomic writer, a block at a time. The
// base opens no file (an empty name fails to open) and every value goes
// through these.
class ScrittoreDispositivo : public DL_WriterA {
public:
    explicit ScrittoreDispositivo(QIODevice& dispositivo) : DL_WriterA("", DL_Codes::AC1015), dispositivo_(dispositivo)
    {
        dati.reserve(bloccoscrittura + 1024);
    }

    // Sends the bytes on once there are enough of them (or always, at the
    // end); false once any write fell short.
    bool svuota(bool tutto = false) const
    {
        if (dati.size() >= bloccoscrittura || tutto) {
            if (!guasto_ && !dati.empty())
                guasto_ = dispositivo_.write(dati.data(), qint64(dati.size())) != qint64(dati.size());
            dati.clear();
        }
        return !guasto_;
    }

    // dxflib's writers are const: what they write is kept aside.
    mutable std::string dati;

    void dxfReal(int gc, double value) const override
    {
        // Fixed notation to the micrometre and beyond, "." whatever the locale.
        char numero[64];
        const auto fine = std::to_chars(numero, numero + sizeof numero, value, std::chars_format::fixed, 9).ptr;
        std::string testo(numero, fine);
        while (testo.size() > 1 && testo.back() == '0' && testo[testo.size() - 2] != '.') testo.pop_back();
        coppia(gc, testo);
    }
    void dxfInt(int gc, int value) const override { coppia(gc, std::to_string(value)); }
    void dxfHex(int gc, int value) const override
    {
        char numero[16];
        const auto fine = std::to_chars(numero, numero + sizeof numero, unsigned(value), 16).ptr;
        std::string testo(numero, fine);
        std::transform(testo.begin(), testo.end(), testo.begin(), [](char c) { return char(std::toupper(c)); });
        coppia(gc, testo);
    }
    void dxfString(int gc, const char* value) const override { coppia(gc, value); }
    void dxfString(int gc, const std::string& value) const override { coppia(gc, value); }

private:
    void coppia(int gc, const std::string& valore) const
    {
        const std::string codice = std::to_string(gc);
        dati.append(codice.size() < 3 ? 3 - codice.size() : 0, ' ');
        dati += codice;
        dati += "\r\n";
        dati += valore;
        dati += "\r\n";
        svuota();
    }

    QIODevice& dispositivo_;
    mutable bool guasto_ = false;
};

// ASCII, with every other character as \U+XXXX (and the ones beyond the
// basic plane by their surrogate halves, as older readers take them).
std::string ascii(const QString& testo)
{
    std::string r;
    for (const QChar c : testo) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F) {
            r += char(u);
        } else if (u >= 0x80) {
            char numero[8];
            std::snprintf(numero, sizeof numero, "%04X", unsigned(u));
            r += "\\U+";
            r += numero;
        }
    }
    return r;
}

int colore24(const QColor& c) { return (c.red() << 16) | (c.green() << 8) | c.blue(); }

DL_Attributes attributi(const Appartenenza& a)
{
    // Colour by layer for the index, the true colour of the drawing beside it.
    return DL_Attributes(ascii(nomestrato(a.strato)), 256, colore24(a.colore), -1, "BYLAYER");
}

}  // namespace

QString nomestrato(Strato strato) { return testo(testi::primostrato + int(strato)); }

bool scrividxf(const Vettori& v, QIODevice& uscita)
{
    DL_Dxf dxf;
    ScrittoreDispositivo dw(uscita);

    dxf.writeHeader(dw);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4);  // millimetres
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1);  // metric
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw.tableEnd();

    // Every layer of a dial, used or not, so that a file always offers the
    // same set, after the layer 0 that every drawing has.
    std::vector<QString> strati{QStringLiteral("0")};
    for (int i = 0; i < quantistrati; ++i) strati.push_back(nomestrato(Strato(i)));
    dw.tableLayers(int(strati.size()));
    for (const QString& nome : strati)
        dxf.writeLayer(dw, DL_LayerData(ascii(nome), 0), DL_Attributes("", 7, 100, "CONTINUOUS", 1.0));
    dw.tableEnd();

    // One text style per font family, besides the standard one.
    std::vector<QString> famiglie;
    for (const ScrittaVettoriale& s : v.scritte)
        if (std::find(famiglie.begin(), famiglie.end(), s.famiglia) == famiglie.end()) famiglie.push_back(s.famiglia);
    dw.tableStyle(int(famiglie.size()) + 1);
    dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    for (const QString& f : famiglie)
        dxf.writeStyle(dw, DL_StyleData(ascii(f), 0, 0.0, 1.0, 0.0, 0, 2.5, ascii(f) + ".ttf", ""));
    dw.tableEnd();

    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    for (const char* blocco : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(blocco, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(dw, blocco);
    }
    dw.sectionEnd();

    dw.sectionEntities();
    for (const TrattoVettoriale& t : v.tratti) {
        const DL_Attributes a = attributi(t);
        if (t.punti.size() == 2) {
            const QPointF p = t.punti[0], q = t.punti[1];
            dxf.writeLine(dw, DL_LineData(p.x(), p.y(), 0, q.x(), q.y(), 0), a);
            continue;
        }
        dxf.writePolyline(dw, DL_PolylineData(int(t.punti.size()), 0, 0, 0), a);
        for (const QPointF& p : t.punti) dxf.writeVertex(dw, DL_VertexData(p.x(), p.y(), 0, 0));
        dxf.writePolylineEnd(dw);
    }
    for (const ArcoVettoriale& c : v.archi) {
        if (c.fine - c.inizio >= 360)
            dxf.writeCircle(dw, DL_CircleData(c.centro.x(), c.centro.y(), 0, c.raggio), attributi(c));
        else
            dxf.writeArc(dw, DL_ArcData(c.centro.x(), c.centro.y(), 0, c.raggio, c.inizio, std::fmod(c.fine, 360)),
                         attributi(c));
    }
    for (const ScrittaVettoriale& s : v.scritte) {
        const QPointF p = s.base;
        dxf.writeText(dw, DL_TextData(p.x(), p.y(), 0, p.x(), p.y(), 0, s.altezza, 1.0, 0, 0, 0, ascii(s.testo),
                                      ascii(s.famiglia), 0.0),
                      attributi(s));
    }
    dw.sectionEnd();

    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
    return dw.svuota(true);
}

namespace {

// A field of the table, quoted when it holds a separator or a quote.
QString campo(QString testo)
{
    if (!testo.contains(QLatin1Char(',')) && !testo.contains(QLatin1Char('"'))) return testo;
    testo.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + testo + QLatin1Char('"');
}

// Degrees clockwise from the North line of the shadow toward a dial point.
double direzione(QPointF p, bool nord)
{
    const double a = nord ? std::atan2(p.x(), p.y()) : std::atan2(-p.x(), -p.y());
    return a * 180 / std::numbers::pi;
}

QByteArray gradi(double g)
{
    double d = std::fmod(g, 360);
    if (d < 0) d += 360;
    QByteArray s = QByteArray::number(d, 'f', 3);
    return s == "360.000" ? QByteArrayLiteral("0.000") : s;
}

// An offset from UTC as ISO 8601 writes it: +01:00, -09:30, +05:45.
QByteArray fuso(int minuti)
{
    const int m = std::abs(minuti);
    return QStringLiteral("%1%2:%3")
        .arg(minuti < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(m / 60, 2, 10, QLatin1Char('0'))
        .arg(m % 60, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

}  // namespace

bool scrivitabella(const Vettori& v, bool nord, QIODevice& uscita)
{
    // The rows go into the file a block at a time: the worst-case dial has a
    // quarter of a million of them, and neither the table nor a list of its
    // rows is ever held whole.
    QByteArray tabella = QStringList{campo(testo(testi::colonnaelemento)), campo(testo(testi::colonnaquale)),
                                     campo(testo(testi::colonnatratto)), campo(testo(testi::colonnadirezione)),
                                     campo(testo(testi::colonnaraggio)), campo(testo(testi::colonnafuso))}
                             .join(QLatin1Char(','))
                             .toUtf8()
                         + "\r\n";
    bool scritta = true;
    const auto scarica = [&](bool tutto) {
        if (tabella.size() < qsizetype(bloccoscrittura) && !tutto) return;
        scritta = scritta && uscita.write(tabella) == tabella.size();
        tabella.resize(0);
    };
    // A row's fields appended one by one: no temporary row is built.
    const auto riga = [&](const QByteArray& elemento, const QByteArray& quale, int tratto, double dir,
                          double raggio, const QByteArray& scarto) {
        tabella.append(elemento).append(',').append(quale).append(',').append(QByteArray::number(tratto));
        tabella.append(',').append(gradi(dir)).append(',').append(QByteArray::number(raggio, 'f', 3));
        tabella.append(',').append(scarto).append("\r\n");
        scarica(false);
    };
    // Runs of one element follow each other; the count starts again with the next.
    const auto numeratore = [](const Appartenenza& a, const Appartenenza*& ultimo, int& n) {
        n = ultimo && ultimo->strato == a.strato && ultimo->chiave == a.chiave ? n + 1 : 1;
        ultimo = &a;
        return n;
    };

    const Appartenenza* ultimo = nullptr;
    int n = 0;
    for (const TrattoVettoriale& t : v.tratti) {
        if (t.strato != Strato::oreprincipali && t.strato != Strato::oresecondarie) continue;
        const int tratto = numeratore(t, ultimo, n);
        const QByteArray elemento = campo(testo(t.strato == Strato::oreprincipali ? testi::lineaprincipale
                                                                                    : testi::lineasecondaria))
                                        .toUtf8();
        const int minuti = t.chiave;
        const QByteArray ora = QStringLiteral("%1:%2")
                                   .arg(minuti / 60 % 24, 2, 10, QLatin1Char('0'))
                                   .arg(minuti % 60, 2, 10, QLatin1Char('0'))
                                   .toUtf8();
        const QByteArray scarto = fuso(t.fuso);
        for (const QPointF& p : t.punti) riga(elemento, ora, tratto, direzione(p, nord), std::hypot(p.x(), p.y()), scarto);
    }
    ultimo = nullptr;
    for (const ArcoVettoriale& a : v.archi) {
        if (a.strato != Strato::cerchiprincipali && a.strato != Strato::cerchiintermedi) continue;
        const int tratto = numeratore(a, ultimo, n);
        const QByteArray elemento = campo(testo(a.strato == Strato::cerchiprincipali ? testi::cerchioprincipale
                                                                                      : testi::cerchiointermedio))
                                        .toUtf8();
        const QByteArray data = QDate(1970, 1, 1).addDays(a.chiave).toString(Qt::ISODate).toUtf8();
        const QByteArray scarto = fuso(a.fuso);
        // Counterclockwise on the dial is the way the directions decrease:
        // the end first, then the start.
        for (const double angolo : {a.fine, a.inizio}) {
            const double r = angolo * std::numbers::pi / 180;
            const QPointF p = a.centro + a.raggio * QPointF(std::cos(r), std::sin(r));
            riga(elemento, data, tratto, direzione(p, nord), a.raggio, scarto);
        }
    }
    scarica(true);
    return scritta;
}

}  // namespace tavo
