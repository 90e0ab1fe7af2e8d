#pragma once
// The command line for batch work on machines with or without a display:
//   tavo [--language italiano|english] [--open FILE.nrd|-] [--zone NAME|none] --save OUT.nrd|-
//   tavo [--language …] [--open FILE.nrd|-] [--zone NAME|none] [--date YYYY-MM-DD]
//        --export OUT.pdf|OUT.svg|OUT.png|OUT.dxf|OUT.csv [--paper NAME] [--landscape]
//        [--resolution DPI] [--scale-bar] [--clear-labels] [--yes]

#include <QStringList>
#include <QTextStream>

namespace tavo {

class Avanzamento;

// What the arguments ask for, decided from argv before any application object
// exists: the windows, work on files only (--save, help), or a drawing
// without windows (--export).
enum class Avvio { finestre, file, disegno };
Avvio modoavvio(const QStringList& argomenti);

// The program's arguments (its own name first), decoded from the system's
// bytes. A name must encode back to the very bytes it came from, or the file
// written would not be the file named: `illeggibile` is the index of the
// first argument that does not, -1 when every one does.
struct Argomenti {
    QStringList lista;
    int illeggibile = -1;
};
Argomenti leggiargomenti(int argc, char** argv);

// Runs a batch command line. Messages go to `errori` in the chosen language;
// questions are answered No unless --yes. Returns the exit status: 0 done,
// 1 a file could not be read or written, 2 bad arguments or a file refused.
// With `avanzamento`, an export tells its progress there (main gives one
// only when standard error is a terminal).
int eseguirigacomando(const QStringList& argomenti, QTextStream& uscita, QTextStream& errori,
                      Avanzamento* avanzamento = nullptr);

}  // namespace tavo
