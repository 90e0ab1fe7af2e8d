// Compiled by the tests with NOME and INDICE set: a field name that the
// record does not have must stop the compilation.
#include "settings/impostazioni.h"

QString leggi(const tavo::Impostazioni& imp) { return imp.testo(tavo::Rif(NOME)) + imp.testo({NOME2, 0}); }
