#pragma once
// A PNG writer for the exported page: the image's rows filtered and
// compressed in bands on every core, the bands joined into one stream.

class QImage;
class QIODevice;

namespace tavo {

// Writes the image (any format; stored as 8-bit RGB, or RGBA when it has an
// alpha channel) with its resolution. The bytes do not depend on the number
// of cores. False when the device refuses a write or the image is empty.
bool scrivipng(const QImage& immagine, QIODevice& uscita);

}  // namespace tavo
