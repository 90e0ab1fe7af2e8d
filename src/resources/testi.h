#pragma once
// The numbered text table: every localized string of the program, in Italian,
// English and French, fetched by its Italian number (101..338). The English
// text of Italian number N is number N + 250, the French one N + 500.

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

// Texts the program adds beyond the table, numbered from 1001 up, below
// 1001 + passolingua. Each carries its three languages, so an added text
// keeps one number in every language. They may hold %1, %2 ... for
// QString::arg.
inline constexpr int primoaggiunto = 1001;

namespace testi {
// Reasons a file cannot be read or written.
inline constexpr int nonordinario = 1001;
inline constexpr int cartellamancante = 1002;
inline constexpr int troppogrande = 1003;
inline constexpr int lunghezzaerrata = 1004;
inline constexpr int erroresconosciuto = 1005;
// A file's path over the reason it could not be read or written.
inline constexpr int percorsomotivo = 1006;
// The command line's own messages.
inline constexpr int tipouscita = 1010;
inline constexpr int cartasconosciuta = 1011;
inline constexpr int risoluzionefuori = 1012;
inline constexpr int datanonvalida = 1013;
inline constexpr int controllofermato = 1014;
inline constexpr int paginanondisegnata = 1015;
inline constexpr int immaginetroppogrande = 1016;
inline constexpr int nientedafare = 1018;
inline constexpr int argomentoinatteso = 1019;
inline constexpr int serveexport = 1020;
inline constexpr int linguasconosciuta = 1021;
inline constexpr int dataerrata = 1022;
inline constexpr int risoluzioneerrata = 1023;
inline constexpr int opzioneuntrattino = 1024;
inline constexpr int uscitanonscritta = 1025;
inline constexpr int coordinatanonfinita = 1026;
inline constexpr int memoriainsufficiente = 1027;
inline constexpr int cartafuorimisura = 1028;
inline constexpr int convertitoinmemoria = 1029;
// What a setting line's value is, for the file guide of the command line.
inline constexpr int formatesto = 1030;
inline constexpr int formacoordinata = 1031;
inline constexpr int formalista = 1032;
inline constexpr int formacolore = 1033;
inline constexpr int formacarattere = 1034;
inline constexpr int formaoraminuti = 1035;
// Drawing and printing from the windows.
inline constexpr int passoincorso = 1060;
inline constexpr int stampanonavviata = 1061;
inline constexpr int stampanonfinita = 1063;
// How a print handed to a queue, or written to a PDF file, ended.
inline constexpr int codanoninviata = 1064;
inline constexpr int codaferma = 1065;
inline constexpr int lavorofermo = 1066;
inline constexpr int lavorofallito = 1067;
inline constexpr int lavoroinattesa = 1068;
inline constexpr int motivoignoto = 1069;
inline constexpr int pdfnonscritto = 1070;
// Lines of a file that were read but could not be taken: the file, then the
// lines, one a line.
inline constexpr int righescartate = 1040;
// The scale check of the paper pass.
inline constexpr int centomillimetri = 1080;
inline constexpr int barrasenzaposto = 1081;
// Layer names of a drawing exchange file, in the order of `Strato` (nord
// first); the labels' layer also takes every text of the dial.
inline constexpr int primostrato = 1082;
// Columns of the table of shadow directions, then the names of its elements.
inline constexpr int colonnaelemento = 1092;
inline constexpr int colonnaquale = 1093;
inline constexpr int colonnatratto = 1094;
inline constexpr int colonnadirezione = 1095;
inline constexpr int colonnaraggio = 1096;
inline constexpr int colonnafuso = 1180;
// The notes' line of the days on summer time: the stretches.
inline constexpr int notalegale = 1181;
inline constexpr int lineaprincipale = 1097;
inline constexpr int lineasecondaria = 1098;
inline constexpr int cerchioprincipale = 1099;
inline constexpr int cerchiointermedio = 1100;
// The about window's distribution notice.
inline constexpr int licenza = 1101;
// The drawing window's sheet items and export.
inline constexpr int vocebarrascala = 1102;
inline constexpr int voceetichettechiare = 1103;
inline constexpr int voceesporta = 1104;
inline constexpr int filtroesporta = 1105;
// An argument whose bytes do not decode to a name (the command line).
inline constexpr int argomentononcodificato = 1110;
// An option given more than once (the command line).
inline constexpr int opzioneripetuta = 1130;
// A file an export could not write: its name, then the reason.
inline constexpr int esportazionenonscritta = 1131;
// What stands for a path when settings come from standard input.
inline constexpr int ingressostandard = 1132;
// The command line's help: what the program does and its exit statuses, and
// the file it opens in the windows.
inline constexpr int descrizioneaiuto = 1133;
inline constexpr int fileaiuto = 1134;
// An option the command line does not know.
inline constexpr int opzionesconosciuta = 1135;
// The about window's credit.
inline constexpr int sviluppatori = 1120;
// The drawing window's item that keeps labels apart.
inline constexpr int voceetichetteseparate = 1121;
// What the sizes tab's sheet fields show.
inline constexpr int areastampabile = 1122;
// A recent file chosen from the File menu that is no longer there.
inline constexpr int recentemancante = 1150;
// The time zone: its file label, what its value is in the file guide.
inline constexpr int etichettazona = 1160;
inline constexpr int formazona = 1161;
// The parameter window's caption of the time zone and what it does.
inline constexpr int didascaliazona = 1162;
inline constexpr int suggerimentozona = 1163;
// The question that offers a zone's reference city: the zone, the city, its
// coordinates.
inline constexpr int domandacitta = 1164;
// A time zone the command line does not know, with the closest names or none.
inline constexpr int zonasconosciuta = 1165;
inline constexpr int zonasenzanomi = 1166;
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
