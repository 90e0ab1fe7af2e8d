// Compiled by the tests with NOME set: a name that is no menu item must stop
// the compilation, as the windows look their items up.
#include "gui/disegno.h"

QAction* voce(const tavo::FinestraDisegno& finestra) { return finestra.azione(NOME); }
