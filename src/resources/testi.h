#pragma once
// The numbered text table: every localized string of the program, in Italian
// and English, fetched by its Italian number (101..338). The English text of
// Italian number N is number N + 250.

#include <QObject>
#include <QString>
#include <span>

namespace tavo {

// Language numbers.
inline constexpr int nessunalingua = 0;
inline constexpr int italiano = 1;
inline constexpr int inglese = 2;
inline constexpr int francese = 3;

inline constexpr int primotesto = 101;   // lowest Italian number
inline constexpr int ultimotesto = 338;  // highest Italian number
inline constexpr int passolingua = 250;  // distance between the languages' numbers
inline constexpr int testorighescartate = 1001;  // "Some lines of file ... could not be read ..."

struct Testo {
    int numero;  // Italian number
    const char16_t* italiano;
    const char16_t* inglese;
};

// The whole table, ordered by number.
std::span<const Testo> tabellatesti();

// Process-wide current language (0 while none is known) and its offset
// (language number - 1) * 250. Setting another number announces it through
// `avvisolingua()`.
int lingua();
int offsetlingua();
void impostalingua(int numero);

// Where windows hear that the language changed, to re-caption themselves.
class AvvisoLingua : public QObject {
    Q_OBJECT
signals:
    void linguacambiata(int numero);
};
AvvisoLingua& avvisolingua();
constexpr int offsetdi(int numerolingua) { return (numerolingua - 1) * passolingua; }

// Text N in the current language / with a given offset. A number that does not
// exist at that offset (French, or a number outside the table) falls back to
// the English text of N; a number that is in no table gives an empty string.
// Texts added beyond the table are numbered from 1001.
QString testo(int numero);
QString testo(int numero, int offset);

// Language number of a language name ("italiano" 1, "english" 2, "français" 3,
// exact and case-sensitive), 0 for any other string; and the reverse.
int numerolingua(const QString& nome);
QString nomelingua(int numero);

// The text with its first "..." replaced by `inserto`; the text unchanged when
// it holds no "...".
QString inseriscinome(const QString& testo, const QString& inserto);

}  // namespace tavo
