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

// Texts the program adds beyond the table, numbered from 401 on the same
// scheme (English N + 250). They may hold %1, %2 ... for QString::arg.
inline constexpr int primoaggiunto = 401;

namespace testi {
// Reasons a file cannot be read or written.
inline constexpr int nonordinario = 401;
inline constexpr int cartellamancante = 402;
inline constexpr int troppogrande = 403;
inline constexpr int lunghezzaerrata = 404;
inline constexpr int erroresconosciuto = 405;
// The command line's own messages.
inline constexpr int tipouscita = 410;
inline constexpr int cartasconosciuta = 411;
inline constexpr int risoluzionefuori = 412;
inline constexpr int datanonvalida = 413;
inline constexpr int controllofermato = 414;
inline constexpr int paginanondisegnata = 415;
inline constexpr int immaginetroppogrande = 416;
inline constexpr int nientedafare = 418;
inline constexpr int argomentoinatteso = 419;
inline constexpr int serveexport = 420;
inline constexpr int linguasconosciuta = 421;
inline constexpr int dataerrata = 422;
inline constexpr int risoluzioneerrata = 423;
inline constexpr int opzioneuntrattino = 424;
inline constexpr int uscitanonscritta = 425;
inline constexpr int coordinatanonfinita = 426;
}  // namespace testi

struct Testo {
    int numero;  // Italian number
    const char16_t* italiano;
    const char16_t* inglese;
    const char16_t* francese;
};

// The whole table, ordered by number.
std::span<const Testo> tabellatesti();
// The texts added beyond the table, ordered by number.
std::span<const Testo> testiaggiunti();

// Process-wide current language (0 while none is known) and its offset
// (language number - 1) * 250.
int lingua();
int offsetlingua();
void impostalingua(int numero);
constexpr int offsetdi(int numerolingua) { return (numerolingua - 1) * passolingua; }

// Text N in the current language / with a given offset. An offset that is no
// language's (such as the one of "no language yet") falls back to the English
// text of N; a number that is neither in 101..338 nor one of the added texts
// gives an empty string.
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
