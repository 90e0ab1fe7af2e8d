#pragma once
// Parameter files: the table of their setting lines, the writer, the reader
// with its recognition of version and language, and the conversion of a file
// from one language into another. The defaults file uses the same format.
//
// File layout: "[TAVO.EXE 1.1]", "ABC: " + language name, then one line per
// row of `righeparametri()`: label, separator, value. Labels and chosen values
// are texts of the table in the file's language.

#include <QString>
#include <QStringList>
#include <span>

#include "files/righe.h"
#include "resources/testi.h"
#include "settings/impostazioni.h"
#include "settings/interlocutore.h"

namespace tavo {

// How a value is written and read back.
enum class Forma {
    testo,       // the field's text as typed
    coordinata,  // three numbers and the hemisphere letter: "45 26 15 N"
    lista,       // the selected row's text
    sino,        // text 101 or 102
    opzione,     // the caption of the selected member of an option group
    colore,      // decimal, one blank before a number that is not negative
    carattere,   // the font description as shown
    oraminuti,   // hour text, blank, two-digit minutes: "11 30"
    zona,        // a time zone of the system's database, or empty for none
};

// One setting line.
struct RigaParametri {
    int etichetta;          // label text number; 0 for the label "GMT", the same in every language
    bool scelta;            // ": " before a chosen value (a text of the table), else "= "
    Forma forma;
    const char* campo;      // field name
    int indice = -1;        // field index; the first box or member of a group
    int ultimo = -1;        // option: index of the group's last member
    int emisfero = -1;      // coordinate: `emis` index of the first hemisphere button
};

// The setting lines, in file order.
std::span<const RigaParametri> righeparametri();

// Language number of a file's lines: 1 for a version 1.0 file, the language
// named by "ABC: " for a version 1.1 file, 0 for anything else.
int riconoscilingua(const QStringList& righe);

// The whole file for the settings, in the current language.
QStringList righeimpostazioni(const Impostazioni& imp);

// The start values, then every setting line found under its label in the
// current language; the changed flag is cleared. Text values are taken as
// they stand, however long (the checks judge them). A missing line keeps the
// start value; so does a value no field can hold (a row or option that does
// not exist, anything but digits where a box takes digits only, a colour that
// is not a whole number 0..16777215, a coordinate or time cut short),
// and such lines are returned as the file has them, in the order of the
// setting lines.
QStringList applicarighe(Impostazioni& imp, const QStringList& righe);

// The setting lines translated from language `da` into `a`, each through its
// own line: the label names the line, a chosen value is looked up among that
// line's rows or options. Other lines and free values are carried unchanged.
QStringList convertirighe(const QStringList& righe, int da, int a);

// Writes the settings in the current language. On success clears the changed
// flag; on failure changes nothing, the path and the reason in the outcome.
Esito scrivifile(Impostazioni& imp, const QString& percorso);

// How a file in another language is brought into the current one: rewritten
// on disk (the windows' Open), or in memory only (the command line, which
// never writes its input).
enum class Conversione { sudisco, inmemoria };

// What a read found beside the settings it gave.
struct Letto {
    int lingua = nessunalingua;  // the language the file was written in
    QStringList scartate{};      // setting lines no field could take (they kept the start value)
};

// Reads a parameter file into the settings. A file that is not ours is
// `rifiutato`, with the message that says so. With no language set, the
// file's language is adopted; a file in another language is converted into
// the current one, on disk when asked and possible: when the file cannot be
// rewritten it is converted in memory and read all the same, and the user is
// told there and then that the file on disk keeps its language. On any
// failure the settings and the changed flag are untouched.
Con<Letto> leggifile(Impostazioni& imp, const QString& percorso, Interlocutore& utente,
                     Conversione conversione = Conversione::sudisco);

// The same for a file's bytes already in memory (standard input), `nome`
// standing for the path in the messages; a file in another language is
// converted in memory.
Con<Letto> applicadati(Impostazioni& imp, QByteArrayView dati, const QString& nome, Interlocutore& utente);

// What each setting line accepts, in the current language: the line's label
// and separator, what its value is, and the texts a chosen value may be, one
// a line, indented.
QStringList guidafile();

// The whole file in the current language: the header and the language line,
// then every other line, translated from `linguafile` (carried unchanged when
// that is no language or the current one).
QStringList righetradotte(QStringList righe, int linguafile);

// The message that names, in one go, the lines of the file at `percorso`
// that could not be taken (an outcome `fatto`: the file was read); no message
// when there are none.
Esito avvisoscartate(const QString& percorso, const QStringList& scartate);

}  // namespace tavo
