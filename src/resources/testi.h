#pragma once
// The numbered text table: every localized string of the program, in Italian,
// English and French, fetched by its Italian number (101..338). The English
// text of Italian number N is number N + 250, the French one N + 500.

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

struct Testo {
    int numero;  // Italian number
    const char16_t* italiano;
    const char16_t* inglese;
    const char16_t* francese;
};

// The whole table, ordered by number.
std::span<const Testo> tabellatesti();

// Process-wide current language (0 while none is known) and its offset
// (language number - 1) * 250.
int lingua();
int offsetlingua();
void impostalingua(int numero);
constexpr int offsetdi(int numerolingua) { return (numerolingua - 1) * passolingua; }

// Text N in the current language / with a given offset. An offset that is no
// language's (such as the one of "no language yet") falls back to the English
// text of N; a number outside 101..338 gives an empty string.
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
