#pragma once
// The defaults file: the user's preferred settings and the interface language,
// kept from one run to the next in the parameter file format.

#include <QString>

#include "files/righe.h"

namespace tavo {

// "tavo.ini" in the user's own configuration folder: a file shared by every
// user could be planted by any of them.
QString percorsopredefiniti();
// The same path, with its folder created when missing (before a write).
QString preparapredefiniti();

// The exit rewrite: the header and the current language first, then every
// other line the file held, in order. Setting lines written in another
// language are translated, so that the next start still finds them. A file
// that cannot be read is left alone.
Esito aggiornapredefiniti(const QString& percorso);

}  // namespace tavo
