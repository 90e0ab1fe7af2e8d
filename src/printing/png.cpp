#include "printing/png.h"

#include <QIODevice>
#include <QImage>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <vector>
#include <zlib.h>

#include "drawing/lavori.h"

namespace tavo {
namespace {

// Bands a page is cut into: a fixed number, so that the file is the same on
// any machine; each costs a few bytes where its compression restarts.
constexpr int bande = 8;

// A filtered byte's weight: its value taken as signed, made positive. The
// sum over a row is the usual guess at what compresses best.
inline int peso(std::uint8_t v)
{
    const int s = static_cast<std::int8_t>(v);
    return s < 0 ? -s : s;
}

// One row filtered the way that leaves the smallest weight, the filter's type
// byte first: none, the byte to the left or the byte above. (The fourth
// filter, Paeth, took a quarter of the time for no gain on these pages.) The
// weights are summed first, each in a loop of its own that stays on vectors,
// and only the chosen filter is written.
void filtrariga(const std::uint8_t* riga, const std::uint8_t* sopra, int byte, int passo, std::uint8_t* uscita)
{
    const int primi = std::min(passo, byte);
    int nessuno = 0, sinistra = 0, su = 0;
    for (int i = 0; i < byte; ++i) nessuno += peso(riga[i]);
    for (int i = 0; i < primi; ++i) sinistra += peso(riga[i]);
    for (int i = passo; i < byte; ++i) sinistra += peso(std::uint8_t(riga[i] - riga[i - passo]));
    if (sopra)
        for (int i = 0; i < byte; ++i) su += peso(std::uint8_t(riga[i] - sopra[i]));
    else
        su = nessuno + 1;  // the first row has nothing above

    std::uint8_t* v = uscita + 1;
    if (su < sinistra && su < nessuno) {
        uscita[0] = 2;
        for (int i = 0; i < byte; ++i) v[i] = std::uint8_t(riga[i] - sopra[i]);
    } else if (sinistra < nessuno) {
        uscita[0] = 1;
        std::copy_n(riga, primi, v);
        for (int i = passo; i < byte; ++i) v[i] = std::uint8_t(riga[i] - riga[i - passo]);
    } else {
        uscita[0] = 0;
        std::copy_n(riga, byte, v);
    }
}

// A band of rows filtered and compressed as a raw stream: ended by a flush
// to a byte boundary, or finished when it is the last one.
struct Banda {
    std::vector<std::uint8_t> compressi;
    uLong adler = 1;
    std::size_t lunghezza = 0;  // bytes before compression
    bool riuscita = false;
};

// Row y of a 32-bit image as RGB or RGBA bytes.
void leggiriga(const QImage& immagine, int y, bool alfa, std::uint8_t* uscita)
{
    const QRgb* p = reinterpret_cast<const QRgb*>(immagine.constScanLine(y));
    const int w = immagine.width();
    if (alfa) {
        for (int x = 0; x < w; ++x, uscita += 4) {
            uscita[0] = std::uint8_t(qRed(p[x]));
            uscita[1] = std::uint8_t(qGreen(p[x]));
            uscita[2] = std::uint8_t(qBlue(p[x]));
            uscita[3] = std::uint8_t(qAlpha(p[x]));
        }
    } else {
        for (int x = 0; x < w; ++x, uscita += 3) {
            uscita[0] = std::uint8_t(qRed(p[x]));
            uscita[1] = std::uint8_t(qGreen(p[x]));
            uscita[2] = std::uint8_t(qBlue(p[x]));
        }
    }
}

// Rows da..a-1, a row at a time: no copy of the page is made.
void comprimibanda(const QImage& immagine, bool alfa, int da, int a, bool ultima, Banda& banda)
{
    const int passo = alfa ? 4 : 3;
    const int byte = immagine.width() * passo;
    const auto lunga = static_cast<std::size_t>(byte);
    std::vector<std::uint8_t> riga(lunga), sopra(lunga), filtrata(lunga + 1);
    if (da > 0) leggiriga(immagine, da - 1, alfa, sopra.data());

    z_stream z{};
    // The fastest level: on line drawings over flat ground it gives up less
    // than one per cent of size.
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    std::size_t scritti = 0;
    // Room grows as needed, doubling from a little: a compressed page is a
    // small part of its pixels, and room given ahead to all eight bands at
    // once would weigh on the export's peak of memory.
    const auto comprimi = [&](const std::uint8_t* dati, std::size_t quanti, int modo) {
        z.next_in = const_cast<std::uint8_t*>(dati);
        z.avail_in = uInt(quanti);
        int esito = Z_OK;
        do {
            if (banda.compressi.size() - scritti < 16384)
                banda.compressi.resize(std::max<std::size_t>(2 * banda.compressi.size(), 1 << 16));
            z.next_out = banda.compressi.data() + scritti;
            z.avail_out = uInt(banda.compressi.size() - scritti);
            const uInt prima = z.avail_out;
            esito = deflate(&z, modo);
            scritti += prima - z.avail_out;
            if (esito == Z_STREAM_ERROR) return false;
        } while (z.avail_out == 0 || z.avail_in > 0 || (modo == Z_FINISH && esito != Z_STREAM_END));
        return true;
    };
    std::size_t grezzi = 0;
    bool bene = true;
    for (int y = da; y < a && bene; ++y) {
        leggiriga(immagine, y, alfa, riga.data());
        filtrariga(riga.data(), y > 0 ? sopra.data() : nullptr, byte, passo, filtrata.data());
        banda.adler = adler32(banda.adler, filtrata.data(), uInt(filtrata.size()));
        grezzi += filtrata.size();
        bene = comprimi(filtrata.data(), filtrata.size(), Z_NO_FLUSH);
        std::swap(riga, sopra);
    }
    bene = bene && comprimi(nullptr, 0, ultima ? Z_FINISH : Z_SYNC_FLUSH);
    deflateEnd(&z);
    banda.compressi.resize(scritti);
    banda.lunghezza = grezzi;
    banda.riuscita = bene;
}

bool scrivi(QIODevice& uscita, const char* dati, qint64 quanti) { return uscita.write(dati, quanti) == quanti; }

bool scrivipezzo(QIODevice& uscita, const char tipo[4], const std::uint8_t* dati, std::size_t quanti)
{
    char testa[8];
    qToBigEndian(quint32(quanti), testa);
    std::copy(tipo, tipo + 4, testa + 4);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(tipo), 4);
    if (quanti > 0) crc = crc32(crc, dati, uInt(quanti));  // a null buffer would restart the sum
    char coda[4];
    qToBigEndian(quint32(crc), coda);
    return scrivi(uscita, testa, 8) && (quanti == 0 || scrivi(uscita, reinterpret_cast<const char*>(dati), qint64(quanti))) &&
           scrivi(uscita, coda, 4);
}

}  // namespace

namespace {

// The stream around the bands, which `fatta(b)` hands over in order once
// band b is done: signature, header, resolution, the bands as one zlib
// stream, its checksum, the end.
bool scrivifile(QIODevice& uscita, QSize pixel, bool alfa, int puntimetrox, int puntimetroy, std::size_t quante,
                const std::function<Banda&(std::size_t)>& fatta)
{
    static const char firma[] = "\x89PNG\r\n\x1a\n";
    if (!scrivi(uscita, firma, 8)) return false;
    std::uint8_t testa[13];
    qToBigEndian(quint32(pixel.width()), testa);
    qToBigEndian(quint32(pixel.height()), testa + 4);
    testa[8] = 8;                 // bits per sample
    testa[9] = alfa ? 6 : 2;      // RGBA or RGB
    testa[10] = testa[11] = testa[12] = 0;  // deflate, filters by row, no interlace
    if (!scrivipezzo(uscita, "IHDR", testa, sizeof testa)) return false;
    std::uint8_t fisico[9];
    qToBigEndian(quint32(std::max(0, puntimetrox)), fisico);
    qToBigEndian(quint32(std::max(0, puntimetroy)), fisico + 4);
    fisico[8] = 1;  // per metre
    if (!scrivipezzo(uscita, "pHYs", fisico, sizeof fisico)) return false;

    // One zlib stream: its header, the bands in order, the checksum of all.
    static const std::uint8_t zlib[2] = {0x78, 0x9C};
    if (!scrivipezzo(uscita, "IDAT", zlib, 2)) return false;
    uLong adler = 1;
    for (std::size_t b = 0; b < quante; ++b) {
        Banda& banda = fatta(b);
        if (!banda.riuscita) return false;
        adler = adler32_combine(adler, banda.adler, z_off_t(banda.lunghezza));
        if (!scrivipezzo(uscita, "IDAT", banda.compressi.data(), banda.compressi.size())) return false;
        banda.compressi = {};
    }
    std::uint8_t somma[4];
    qToBigEndian(quint32(adler), somma);
    return scrivipezzo(uscita, "IDAT", somma, 4) && scrivipezzo(uscita, "IEND", nullptr, 0);
}

}  // namespace

bool scrivipng(const QImage& immagine, QIODevice& uscita)
{
    if (immagine.isNull()) return false;
    const bool alfa = immagine.hasAlphaChannel();
    const QImage::Format formato = alfa ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage pagina = immagine.format() == formato ? immagine : immagine.convertToFormat(formato);
    const int h = pagina.height();

    const int n = std::min(bande, h);
    std::vector<Banda> fatte(static_cast<std::size_t>(n));
    std::vector<std::function<void()>> compiti;
    for (int b = 0; b < n; ++b)
        compiti.emplace_back([&, b] { comprimibanda(pagina, alfa, h * b / n, h * (b + 1) / n, b == n - 1, fatte[std::size_t(b)]); });
    Lavori lavori(std::move(compiti));
    return scrivifile(uscita, pagina.size(), alfa, immagine.dotsPerMeterX(), immagine.dotsPerMeterY(), fatte.size(),
                      [&](std::size_t b) -> Banda& {
                          lavori.attendi(b);
                          return fatte[b];
                      });
}

EsitoPng scrivipngabande(QSize pixel, int puntimetro, int margine,
                         const std::function<void(QImage& banda, int da)>& dipingi, QIODevice& uscita)
{
    const int w = pixel.width(), h = pixel.height();
    if (w <= 0 || h <= 0) return EsitoPng::guasto;
    margine = std::max(1, margine);
    std::atomic<bool> memoria{false};
    const int n = std::min(bande, h);
    std::vector<Banda> fatte(static_cast<std::size_t>(n));
    std::vector<std::function<void()>> compiti;
    for (int b = 0; b < n; ++b)
        compiti.emplace_back([&, b] {
            const int da = h * b / n, a = h * (b + 1) / n;
            const int inizio = std::max(0, da - margine), fine = std::min(h, a + margine);
            QImage banda(w, fine - inizio, QImage::Format_RGB32);
            if (banda.isNull()) {  // the band is not done
                memoria = true;
                return;
            }
            banda.setDotsPerMeterX(puntimetro);
            banda.setDotsPerMeterY(puntimetro);
            banda.fill(Qt::white);
            dipingi(banda, inizio);
            comprimibanda(banda, false, da - inizio, a - inizio, b == n - 1, fatte[std::size_t(b)]);
        });
    Lavori lavori(std::move(compiti));
    // Every band is drawn before the first is written: each thread takes
    // the next band as soon as it is free, however uneven the bands, and
    // a band drawn waits as its compressed bytes only.
    lavori.attendi(fatte.size() - 1);
    const bool scritto = scrivifile(uscita, pixel, false, puntimetro, puntimetro, fatte.size(), [&](std::size_t b) -> Banda& {
        lavori.attendi(b);
        return fatte[b];
    });
    return scritto ? EsitoPng::scritto : memoria ? EsitoPng::memoria : EsitoPng::guasto;
}

}  // namespace tavo
