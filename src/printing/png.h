#pragma once
// A PNG writer for the exported page: the image's rows filtered and
// compressed in bands on every core, the bands joined into one stream.

#include <QSize>
#include <functional>

class QImage;
class QIODevice;

namespace tavo {

// Writes the image (any format; stored as 8-bit RGB, or RGBA when it has an
// alpha channel) with its resolution. The bytes do not depend on the number
// of cores. False when the device refuses a write or the image is empty.
bool scrivipng(const QImage& immagine, QIODevice& uscita);

// Writes a page of `pixel` (8-bit RGB, `puntimetro` dots per metre) that is
// never held whole: each of its bands is drawn by `dipingi` on an image of
// its own, white, with the page's resolution, holding the page's rows from
// `da`: the band and `margine` rows (at least one, the row above the band
// that its filters read) beyond either side, where the page has them. The
// band is then filtered and compressed and let go, on every core. The bytes
// are those scrivipng writes for the whole page drawn at once. `memoria`: no
// room for a band's image (nothing drawn), `guasto`: a write failed.
enum class EsitoPng { scritto, memoria, guasto };
EsitoPng scrivipngabande(QSize pixel, int puntimetro, int margine,
                         const std::function<void(QImage& banda, int da)>& dipingi, QIODevice& uscita);

}  // namespace tavo
