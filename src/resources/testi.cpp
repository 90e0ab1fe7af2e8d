#include "resources/testi.h"

#include <array>

namespace tavo {
namespace {

constexpr Testo tabella[] = {
    {101, u"sì", u"yes"},
    {102, u"no", u"no"},
    {103, u"File", u"File"},
    {104, u"Nuovo", u"New"},
    {105, u"Salva", u"Save"},
    {106, u"Salva con nome", u"Save as"},
    {107, u"Salva come predefinito", u"Save as default"},
    {108, u"Carica i valori di avvio", u"Load start values"},
    {109, u"Stampante", u"Printer"},
    {110, u"Esci", u"Exit"},
    {111, u"Calcoli", u"Calculations"},
    {112, u"coordinate", u"coordinates"},
    {113, u"ore", u"hours"},
    {114, u"giorni", u"days"},
    {115, u"dimensioni", u"sizes"},
    {116, u"legenda", u"notes"},
    {117, u"Apri finestra disegno", u"open window drawing"},
    {118, u"Disegna bussola", u"Draw solar compass"},
    {119, u"Stampa bussola", u"Print solar compass"},
    {120, u"Informazioni", u"Info"},
    {121, u"su TAVO.EXE 1.1", u"about TAVO.EXE 1.1"},
    {122, u"(nuovo)", u"(new)"},
    {123, u"località", u"place"},
    {124, u"latitudine", u"latitude"},
    {125, u"longitudine", u"longitude"},
    {126, u"goniometro", u"goniometer"},
    {127, u"solo indici", u"needles only"},
    {128, u"intero", u"whole"},
    {129, u"necessario e sufficiente", u"necessary and sufficient"},
    {130, u"(min. 90° E e 90° W)", u"(min. 90° E and 90° W)"},
    {131, u"limitato all'ingombro verticale", u"restricted to vertical encumbrance"},
    {132, u"bussola", u"solar compass"},
    {133, u"nessun goniometro", u"none"},
    {134, u"azimut", u"azimuth"},
    {135, u"declinazione", u"declination"},
    {136, u"carattere Nord", u"North font"},
    {137, u"spessore linea", u"line thickness"},
    {138, u"trattino - 1 punto", u"dash - 1 pt"},
    {139, u"punto - 1 punto", u"dot - 1 pt"},
    {140, u"trattino e punto - 1 punto", u"dash dot - 1 pt"},
    {141, u"trattino punto punto - 1 punto", u"dash dot dot - 1 pt"},
    {142, u"continua - 1 punto", u"solid - 1 pt"},
    {143, u"continua - 2 punti", u"solid - 2 pt"},
    {144, u"continua - 3 punti", u"solid - 3 pt"},
    {145, u"continua - 4 punti", u"solid - 4 pt"},
    {146, u"continua - 5 punti", u"solid - 5 pt"},
    {147, u"continua - 6 punti", u"solid - 6 pt"},
    {148, u"continua - 7 punti", u"solid - 7 pt"},
    {149, u"continua - 8 punti", u"solid - 8 pt"},
    {150, u"colore sfondo", u"backcolour"},
    {151, u"ore medie del fuso", u"standard time"},
    {152, u"posizione numeri", u"number position"},
    {153, u"interni", u"inner"},
    {154, u"esterni", u"outer"},
    {155, u"ambedue", u"both"},
    {156, u"frequenza", u"frequency"},
    {157, u"numeri", u"numbers"},
    {158, u"spessore", u"thickness"},
    {159, u"colore", u"colour"},
    {160, u"principali", u"main"},
    {161, u"solo mezzogiorno", u"only twelve o'clock"},
    {162, u"ogni ora", u"every hour"},
    {163, u"ogni due ore", u"every 2 hours"},
    {164, u"nessuno", u"none"},
    {165, u"arabi (12)", u"arabic (12)"},
    {166, u"arabi (24)", u"arabic (24)"},
    {167, u"romani (12, IIII)", u"roman (12, IIII)"},
    {168, u"romani (24, IIII)", u"roman (24, IIII)"},
    {169, u"carattere", u"font"},
    {170, u"secondarie", u"secondary"},
    {171, u"nessuna", u"none"},
    {172, u"ogni mezzora", u"every half an hour"},
    {173, u"ogni quarto d'ora", u"every quarter of an hour"},
    {174, u"ogni dieci minuti", u"every ten minutes"},
    {175, u"ogni cinque minuti", u"every five minutes"},
    {176, u"ogni minuto", u"every minute"},
    {177, u"arco diurno", u"daytime"},
    {178, u"mesi", u"months"},
    {179, u"ogni sei mesi", u"every 6 months"},
    {180, u"ogni quattro mesi", u"every 4 months"},
    {181, u"ogni tre mesi", u"every 3 months"},
    {182, u"posizione", u"position"},
    {183, u"dimensione automatica", u"automatic size"},
    {184, u"mese di partenza", u"start month"},
    {185, u"dal circolo interno", u"from inner circle"},
    {186, u"dal circolo esterno", u"from outer circle"},
    {187, u"impostazioni stampante (mm)", u"printer settings (mm)"},
    {188, u"larghezza foglio", u"sheet width"},
    {189, u"altezza foglio", u"sheet height"},
    {190, u"orientamento", u"orientation"},
    {191, u"margini rispetto all'orientamento (mm)", u"border (mm)"},
    {192, u"superiore", u"top"},
    {193, u"inferiore", u"bottom"},
    {194, u"destro", u"right"},
    {195, u"sinistro", u"left"},
    {196, u"centra in verticale", u"vertical centered"},
    {197, u"centra in orizzontale", u"horizontal centered"},
    {198, u"circolo interno %", u"inner circle %"},
    {199, u"circolo esterno %", u"outer circle %"},
    {200, u"solo stampa", u"print only"},
    {201, u"tipo di bussola", u"solar compass type"},
    {202, u"data", u"date"},
    {203, u"sinistra", u"left"},
    {204, u"destra", u"right"},
    {205, u"centrale", u"center"},
    {206, u"arabi", u"arabic"},
    {207, u"ogni due mesi", u"every 2 months"},
    {208, u"ogni mese", u"every month"},
    {209, u"iniziale", u"initial letter"},
    {210, u"romani", u"roman"},
    {211, u"ogni 15 giorni", u"every 15 days"},
    {212, u"ogni 10 giorni", u"every 10 days"},
    {213, u"ogni 5 giorni", u"every 5 days"},
    {214, u"ogni giorno", u"every day"},
    {215, u"gennaio", u"january"},
    {216, u"febbraio", u"february"},
    {217, u"marzo", u"march"},
    {218, u"aprile", u"april"},
    {219, u"maggio", u"may"},
    {220, u"giugno", u"june"},
    {221, u"luglio", u"july"},
    {222, u"agosto", u"august"},
    {223, u"settembre", u"september"},
    {224, u"ottobre", u"october"},
    {225, u"novembre", u"november"},
    {226, u"dicembre", u"december"},
    {227, u"Assegna stessa dimensione stampa", u"Assign same printing dimensions"},
    {228, u"DISEGNO", u"DRAWING"},
    {229, u"ingombro", u"encumbrance"},
    {230, u"curve orarie", u"hour line"},
    {231, u"alba tramonto", u"sunrise sunset"},
    {232, u"curve diurne", u"declination line"},
    {233, u"Annulla", u"Delete"},
    {234, u"STAMPA", u"PRINT"},
    {235, u"Ok", u"Ok"},
    {236, u"Linguaggio di sviluppo", u"Made with"},
    {237, u"Sviluppato da", u"By"},
    {238, u"La latitudine non può superare 90°.", u"Latitude can not be more then 90°."},
    {239, u"La suddivisione in primi dei gradi non può superare 59.", u"Arc-minutes can not be more then 59."},
    {240, u"La suddivisione in secondi dei gradi non può superare 59.", u"Arc-seconds can not be more then 59."},
    {241, u"La longitudine non può superare 180°.", u"Longitude can not be more then 180°."},
    {242, u"Apri", u"Open"},
    {243, u"La legenda centrale esce dal margine.", u"Notes get over the margin."},
    {244, u"Annullo la stampa della legenda ?", u"Delete printing notes ?"},
    {245, u"CONTROLLO DIMENSIONI", u"DIMENSIONS CHECKING"},
    {246, u"Stampo la legenda a sinistra ?", u"Print notes on left ?"},
    {247, u"N", u"N"},
    {248, u"S", u"S"},
    {249, u"E", u"E"},
    {250, u"W", u"W"},
    {251, u"orizzontale", u"horizontal"},
    {252, u"verticale", u"vertical"},
    {253, u"Il fuso orario prescelto sembra incongruente con la longitudine.", u"Selected time zone seems inconsistent with longitude"},
    {254, u"Proseguo ugualmente ?", u"Continue ?"},
    {255, u"VERIFICA DATI", u"DATA CHECKING"},
    {256, u"Con latitudini tropicali è necessario impostare il goniometro intero.", u"At tropical latitudes the whole goniometer is needed."},
    {257, u"Cambio l'estensione del goniometro a 'intero' ?", u"Change the extension of goniometer to whole ?"},
    {258, u"Il colore della linea Nord è identico allo sfondo.", u"The North line colour is like backcolour."},
    {259, u"Non posso procedere.", u"Can't proceed"},
    {260, u"Il colore delle linee principali delle ore è identico allo sfondo.", u"The main hour line colour is like backcolour."},
    {261, u"Il colore dei caratteri delle linee principali delle ore è identico allo sfondo.", u"The font colour of the main hour line is like backcolour."},
    {262, u"Il colore delle linee secondarie delle ore è identico allo sfondo.", u"The fractional hour line colour is like backcolour."},
    {263, u"Il colore dei caratteri delle linee secondarie delle ore è identico allo sfondo.", u"The font colour of fractional hour line is like backcolour."},
    {264, u"Il colore delle linee dell'arco diurno è identico allo sfondo.", u"The daytime line colour is like backcolour."},
    {265, u"Il colore delle linee dei mesi è identico allo sfondo.", u"The month lines colour is like backcolour."},
    {266, u"Il colore delle linee intermedie dei mesi è identico allo sfondo.", u"The fractional month lines colour is like backcolour."},
    {267, u"Il colore dei caratteri delle linee dei mesi è identico allo sfondo.", u"The font colour of North line is like backcolour."},
    {268, u"Il colore dei caratteri della legenda è identico a quello dello sfondo.", u"The font colour of notes is like backcolour."},
    {269, u"Il circolo interno deve essere almeno del 10% inferiore a quello esterno.", u"The inner circle should be at least 10% less than the outer circle."},
    {270, u"Il circolo interno deve essere almeno del 10%.", u"The inner circle should be at least 10%."},
    {271, u"Il circolo esterno non deve essere maggiore del 95%.", u"The outer circle should not be more than 95%."},
    {272, u"I margini della larghezza non possono superare metà pagina.", u"Width borders can not be more then half a page."},
    {273, u"I margini dell'altezza non possono superare metà pagina.", u"Height borders can not be more then half a page."},
    {274, u"L'ora di inizio dei calcoli deve essere inferiore a 24.", u"Starting hour must be less than 24."},
    {275, u"L'ora finale dei calcoli non può superare 24.", u"Final hour must not be more than 24."},
    {276, u"L'ora finale dei calcoli non può essere inferiore a quella di inizio.", u"Final time can't be less than start time."},
    {277, u"L'ora corrispondente alla posizione di stampa del mese deve essere minore di 24.", u"Hour related to month printing position must be less than 24."},
    {278, u"I minuti dell'ora corrispondente alla posizione di stampa del mese deve essere minore di 60.", u"Minutes related to month printing position must be less than 60."},
    {279, u"L'ora corrispondente alla posizione di stampa del mese non può essere oltre le 24.", u"Time related to month printing position can't be more 24."},
    {280, u"L'ora corrispondente alla posizione di stampa del mese è precedente all'ora iniziale.", u"Time related to month printing position is before start time."},
    {281, u"L'ora corrispondente alla posizione di stampa del mese è successiva all'ora finale.", u"Time related to month printing position is after final time."},
    {282, u"Salvo i cambiamenti ?", u"Save changes ?"},
    {283, u"SALVA CON NOME", u"SAVE AS"},
    {284, u"ingombro goniometro", u"goniometer encumbrance"},
    {285, u"colore carattere Nord", u"North font colour"},
    {286, u"spessore linea Nord", u"North line thickness"},
    {287, u"ora iniziale", u"ending hour"},
    {288, u"ora finale", u"starting hour"},
    {289, u"posizione numeri ore", u"numbers position related to hours"},
    {290, u"frequenza delle linee orarie principali", u"main hour lines frequency"},
    {291, u"numeri sulle linee orarie principali", u"main hour lines number"},
    {292, u"spessore delle linee orarie principali", u"main hour lines thickness"},
    {293, u"colore delle linee orarie principali", u"main hour lines colour"},
    {294, u"carattere delle ore", u"hour font"},
    {295, u"colore dei caratteri delle ore principali", u"main hour font colour"},
    {296, u"frequenza delle linee orarie secondarie", u"fractional hour lines frequency"},
    {297, u"numeri delle linee orarie secondarie", u"number on fractional hour lines"},
    {298, u"spessore delle linee orarie secondarie", u"fractional hour lines thickness"},
    {299, u"colore delle linee orarie secondarie", u"fractional hour lines colour"},
    {300, u"colore dei caratteri dei minuti", u"minutes font colour"},
    {301, u"spessore delle curve dell'arco diurno", u"daytime lines thickness"},
    {302, u"colore delle curve dell'arco diurno", u"daytime lines colour"},
    {303, u"frequenza delle curve diurne principali", u"main declination lines frequency"},
    {304, u"numeri per l'identificazione dei mesi", u"numbers related to months"},
    {305, u"spessore delle curve diurne principali", u"main declination lines thickness"},
    {306, u"colore delle curve diurne principali", u"main declination lines colour"},
    {307, u"frequenza delle curve diurne intermedie", u"fractional declination lines frequency"},
    {308, u"spessore delle curve diurne intermedie", u"fractional declination lines thickness"},
    {309, u"colore delle curve diurne intermedie", u"fractional declination lines colour"},
    {310, u"carattere dei numeri dei mesi", u"month font"},
    {311, u"colore del carattere dei numeri dei mesi", u"month font colour"},
    {312, u"ora corrispondente alla posizione di stampa dei mesi", u"hour related to months printing position"},
    {313, u"dimensione del carattere dei mesi automatico", u"automatic month font size"},
    {314, u"mese di partenza del circolo interno", u"starting month for inner circle"},
    {315, u"successione dei mesi", u"succession of months"},
    {316, u"margine superiore", u"top border"},
    {317, u"margine inferiore", u"bottom border"},
    {318, u"margine destro", u"right border"},
    {319, u"margine sinistro", u"left border"},
    {320, u"centra in altezza", u"vertical centered"},
    {321, u"centra in larghezza", u"horizontal centered"},
    {322, u"dimensione percentuale del circolo interno", u"size percent of inner circle"},
    {323, u"dimensione percentuale del circolo esterno", u"size percent of outer circle"},
    {324, u"metti il tipo di bussola nella legenda", u"put type of solar compass in the notes"},
    {325, u"metti la località nella legenda", u"put place in the notes"},
    {326, u"metti la latitudine nella legenda", u"put latitude in the notes"},
    {327, u"metti la longitudine nella legenda", u"put longitude in the notes"},
    {328, u"metti GMT nella legenda", u"put GMT in the notes"},
    {329, u"metti la data di calcolo nella legenda", u"put date in the notes"},
    {330, u"posizione della legenda", u"position of notes"},
    {331, u"carattere della legenda", u"notes font"},
    {332, u"colore del carattere della legenda", u"notes font colour"},
    {333, u"GFMAMGLASOND", u"JFMAMJJASOND"},
    {334, u"(modificato)", u"(changed)"},
    {335, u"romani (24, IV)", u"roman (24, IV)"},
    {336, u"romani (12, IV)", u"roman (12, IV)"},
    {337, u"Il file ... non è stato creato da TAVO.EXE", u"Files ... was not created by TAVO.EXE"},
    {338, u"testo", u"text"},
};

static_assert(std::size(tabella) == ultimotesto - primotesto + 1);

// Messages the table above has no words for, numbered from 1001 so that the
// table's own numbers and their English counterparts stay as they are.
constexpr Testo aggiunti[] = {
    {1001, u"Alcune righe del file ... non sono state lette: i loro valori restano quelli di avvio.",
     u"Some lines of file ... could not be read: their settings keep the start values."},
};

constexpr std::array<const char16_t*, 3> nomilingue{u"italiano", u"english", u"fran\u00e7ais"};

int linguaattuale = nessunalingua;

const Testo* cerca(int numero)
{
    if (numero >= primotesto && numero <= ultimotesto)
        return &tabella[numero - primotesto];
    for (const Testo& t : aggiunti)
        if (t.numero == numero)
            return &t;
    return nullptr;
}

}  // namespace

std::span<const Testo> tabellatesti() { return tabella; }

int lingua() { return linguaattuale; }
int offsetlingua() { return offsetdi(linguaattuale); }
void impostalingua(int numero)
{
    if (numero == linguaattuale)
        return;
    linguaattuale = numero;
    emit avvisolingua().linguacambiata(numero);
}

AvvisoLingua& avvisolingua()
{
    static AvvisoLingua avviso;
    return avviso;
}

QString testo(int numero) { return testo(numero, offsetlingua()); }

QString testo(int numero, int offset)
{
    const Testo* t = cerca(numero);
    if (!t)
        return {};
    return QString::fromUtf16(offset == 0 ? t->italiano : t->inglese);
}

int numerolingua(const QString& nome)
{
    for (std::size_t i = 0; i < nomilingue.size(); ++i)
        if (nome == QString::fromUtf16(nomilingue[i]))
            return int(i) + 1;
    return nessunalingua;
}

QString nomelingua(int numero)
{
    if (numero < italiano || numero > francese)
        return {};
    return QString::fromUtf16(nomilingue[std::size_t(numero - 1)]);
}

QString inseriscinome(const QString& testo, const QString& inserto)
{
    const qsizetype i = testo.indexOf(QLatin1String("..."));
    if (i < 0)
        return testo;
    return testo.left(i) + inserto + testo.mid(i + 3);
}

}  // namespace tavo
