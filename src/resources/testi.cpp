/*
 * Translated texts of the program, each an entry with a number and an Italian, English and French
 * string, kept in two constant tables and read by number in the language currently chosen. The
 * main table runs without gaps from primotesto to ultimotesto, so a lookup indexes it directly;
 * the added table has gaps between its numbers and is searched entry by entry. The current
 * language is one file-scope number: impostalingua changes it and then emits linguacambiata
 * through the single AvvisoLingua object, so whatever is connected there can redraw its texts.
 * Language names and numbers convert both ways by position in a fixed list, and inseriscinome puts
 * a name where a text holds "...".
 */
#include "resources/testi.h"

#include <array>

namespace tavo {
namespace {

// Order matters here: cerca takes entry number − primotesto as the index and never checks the
// entry's own `numero`. So the entries must stay sorted, one per number, with no gap. With the
// first entry at primotesto, text 105 sits at index 105 − primotesto. A new text of this kind goes
// at the end, with ultimotesto moved to match. Placing it in the middle would shift every later
// entry, and each of their numbers would then read its neighbour's strings.
constexpr Testo tabella[] = {
    {101, u"sì", u"yes", u"oui"},
    {102, u"no", u"no", u"non"},
    {103, u"File", u"File", u"Fichier"},
    {104, u"Nuovo", u"New", u"Nouveau"},
    {105, u"Salva", u"Save", u"Enregistrer"},
    {106, u"Salva con nome", u"Save as", u"Enregistrer sous"},
    {107, u"Salva come predefinito", u"Save as default", u"Enregistrer comme valeurs par défaut"},
    {108, u"Carica i valori di avvio", u"Load start values", u"Charger les valeurs initiales"},
    {109, u"Stampante", u"Printer", u"Imprimante"},
    {110, u"Esci", u"Exit", u"Quitter"},
    {111, u"Calcoli", u"Calculations", u"Calculs"},
    {112, u"coordinate", u"coordinates", u"coordonnées"},
    {113, u"ore", u"hours", u"heures"},
    {114, u"giorni", u"days", u"jours"},
    {115, u"dimensioni", u"sizes", u"dimensions"},
    {116, u"legenda", u"notes", u"légende"},
    {117, u"Apri finestra disegno", u"open window drawing", u"Ouvrir la fenêtre de dessin"},
    {118, u"Disegna bussola", u"Draw solar compass", u"Dessiner la boussole"},
    {119, u"Stampa bussola", u"Print solar compass", u"Imprimer la boussole"},
    {120, u"Informazioni", u"Info", u"Informations"},
    {121, u"su TAVO.EXE 1.1", u"about TAVO.EXE 1.1", u"À propos de TAVO.EXE 1.1"},
    {122, u"(nuovo)", u"(new)", u"(nouveau)"},
    {123, u"località", u"place", u"lieu"},
    {124, u"latitudine", u"latitude", u"latitude"},
    {125, u"longitudine", u"longitude", u"longitude"},
    {126, u"goniometro", u"goniometer", u"goniomètre"},
    {127, u"solo indici", u"needles only", u"repères seuls"},
    {128, u"intero", u"whole", u"entier"},
    {129, u"necessario e sufficiente", u"necessary and sufficient", u"nécessaire et suffisant"},
    {130, u"(min. 90° E e 90° W)", u"(min. 90° E and 90° W)", u"(min. 90° E et 90° W)"},
    {131, u"limitato all'ingombro verticale", u"restricted to vertical encumbrance", u"limité à l'encombrement vertical"},
    {132, u"bussola", u"solar compass", u"boussole"},
    {133, u"nessun goniometro", u"none", u"aucun goniomètre"},
    {134, u"azimut", u"azimuth", u"azimut"},
    {135, u"declinazione", u"declination", u"déclinaison"},
    {136, u"carattere Nord", u"North font", u"police Nord"},
    {137, u"spessore linea", u"line thickness", u"épaisseur du trait"},
    {138, u"trattino - 1 punto", u"dash - 1 pt", u"tiret - 1 point"},
    {139, u"punto - 1 punto", u"dot - 1 pt", u"pointillé - 1 point"},
    {140, u"trattino e punto - 1 punto", u"dash dot - 1 pt", u"tiret-point - 1 point"},
    {141, u"trattino punto punto - 1 punto", u"dash dot dot - 1 pt", u"tiret-point-point - 1 point"},
    {142, u"continua - 1 punto", u"solid - 1 pt", u"continu - 1 point"},
    {143, u"continua - 2 punti", u"solid - 2 pt", u"continu - 2 points"},
    {144, u"continua - 3 punti", u"solid - 3 pt", u"continu - 3 points"},
    {145, u"continua - 4 punti", u"solid - 4 pt", u"continu - 4 points"},
    {146, u"continua - 5 punti", u"solid - 5 pt", u"continu - 5 points"},
    {147, u"continua - 6 punti", u"solid - 6 pt", u"continu - 6 points"},
    {148, u"continua - 7 punti", u"solid - 7 pt", u"continu - 7 points"},
    {149, u"continua - 8 punti", u"solid - 8 pt", u"continu - 8 points"},
    {150, u"colore sfondo", u"backcolour", u"couleur du fond"},
    {151, u"ore medie del fuso", u"standard time", u"temps moyen du fuseau"},
    {152, u"posizione numeri", u"number position", u"position des chiffres"},
    {153, u"interni", u"inner", u"intérieurs"},
    {154, u"esterni", u"outer", u"extérieurs"},
    {155, u"ambedue", u"both", u"les deux"},
    {156, u"frequenza", u"frequency", u"fréquence"},
    {157, u"numeri", u"numbers", u"chiffres"},
    {158, u"spessore", u"thickness", u"épaisseur"},
    {159, u"colore", u"colour", u"couleur"},
    {160, u"principali", u"main", u"principales"},
    {161, u"solo mezzogiorno", u"only twelve o'clock", u"midi seulement"},
    {162, u"ogni ora", u"every hour", u"toutes les heures"},
    {163, u"ogni due ore", u"every 2 hours", u"toutes les deux heures"},
    {164, u"nessuno", u"none", u"aucun"},
    {165, u"arabi (12)", u"arabic (12)", u"arabes (12)"},
    {166, u"arabi (24)", u"arabic (24)", u"arabes (24)"},
    {167, u"romani (12, IIII)", u"roman (12, IIII)", u"romains (12, IIII)"},
    {168, u"romani (24, IIII)", u"roman (24, IIII)", u"romains (24, IIII)"},
    {169, u"carattere", u"font", u"police"},
    {170, u"secondarie", u"secondary", u"secondaires"},
    {171, u"nessuna", u"none", u"aucune"},
    {172, u"ogni mezzora", u"every half an hour", u"toutes les demi-heures"},
    {173, u"ogni quarto d'ora", u"every quarter of an hour", u"tous les quarts d'heure"},
    {174, u"ogni dieci minuti", u"every ten minutes", u"toutes les dix minutes"},
    {175, u"ogni cinque minuti", u"every five minutes", u"toutes les cinq minutes"},
    {176, u"ogni minuto", u"every minute", u"toutes les minutes"},
    {177, u"arco diurno", u"daytime", u"arc diurne"},
    {178, u"mesi", u"months", u"mois"},
    {179, u"ogni sei mesi", u"every 6 months", u"tous les six mois"},
    {180, u"ogni quattro mesi", u"every 4 months", u"tous les quatre mois"},
    {181, u"ogni tre mesi", u"every 3 months", u"tous les trois mois"},
    {182, u"posizione", u"position", u"position"},
    {183, u"dimensione automatica", u"automatic size", u"taille automatique"},
    {184, u"mese di partenza", u"start month", u"mois de départ"},
    {185, u"dal circolo interno", u"from inner circle", u"du cercle intérieur"},
    {186, u"dal circolo esterno", u"from outer circle", u"du cercle extérieur"},
    {187, u"impostazioni stampante (mm)", u"printer settings (mm)", u"réglages de l'imprimante (mm)"},
    {188, u"larghezza foglio", u"sheet width", u"largeur de feuille"},
    {189, u"altezza foglio", u"sheet height", u"hauteur de feuille"},
    {190, u"orientamento", u"orientation", u"orientation"},
    {191, u"margini rispetto all'orientamento (mm)", u"border (mm)", u"marges selon l'orientation (mm)"},
    {192, u"superiore", u"top", u"supérieure"},
    {193, u"inferiore", u"bottom", u"inférieure"},
    {194, u"destro", u"right", u"droite"},
    {195, u"sinistro", u"left", u"gauche"},
    {196, u"centra in verticale", u"vertical centered", u"centrer verticalement"},
    {197, u"centra in orizzontale", u"horizontal centered", u"centrer horizontalement"},
    {198, u"circolo interno %", u"inner circle %", u"cercle intérieur %"},
    {199, u"circolo esterno %", u"outer circle %", u"cercle extérieur %"},
    {200, u"solo stampa", u"print only", u"impression seulement"},
    {201, u"tipo di bussola", u"solar compass type", u"type de boussole"},
    {202, u"data", u"date", u"date"},
    {203, u"sinistra", u"left", u"à gauche"},
    {204, u"destra", u"right", u"à droite"},
    {205, u"centrale", u"center", u"au centre"},
    {206, u"arabi", u"arabic", u"arabes"},
    {207, u"ogni due mesi", u"every 2 months", u"tous les deux mois"},
    {208, u"ogni mese", u"every month", u"tous les mois"},
    {209, u"iniziale", u"initial letter", u"initiale"},
    {210, u"romani", u"roman", u"romains"},
    {211, u"ogni 15 giorni", u"every 15 days", u"tous les 15 jours"},
    {212, u"ogni 10 giorni", u"every 10 days", u"tous les 10 jours"},
    {213, u"ogni 5 giorni", u"every 5 days", u"tous les 5 jours"},
    {214, u"ogni giorno", u"every day", u"tous les jours"},
    {215, u"gennaio", u"january", u"janvier"},
    {216, u"febbraio", u"february", u"février"},
    {217, u"marzo", u"march", u"mars"},
    {218, u"aprile", u"april", u"avril"},
    {219, u"maggio", u"may", u"mai"},
    {220, u"giugno", u"june", u"juin"},
    {221, u"luglio", u"july", u"juillet"},
    {222, u"agosto", u"august", u"août"},
    {223, u"settembre", u"september", u"septembre"},
    {224, u"ottobre", u"october", u"octobre"},
    {225, u"novembre", u"november", u"novembre"},
    {226, u"dicembre", u"december", u"décembre"},
    {227, u"Assegna stessa dimensione stampa", u"Assign same printing dimensions", u"Appliquer les dimensions d'impression"},
    {228, u"DISEGNO", u"DRAWING", u"DESSIN"},
    {229, u"ingombro", u"encumbrance", u"encombrement"},
    {230, u"curve orarie", u"hour line", u"lignes horaires"},
    {231, u"alba tramonto", u"sunrise sunset", u"lever coucher"},
    {232, u"curve diurne", u"declination line", u"courbes diurnes"},
    {233, u"Annulla", u"Delete", u"Annuler"},
    {234, u"STAMPA", u"PRINT", u"IMPRESSION"},
    {235, u"Ok", u"Ok", u"OK"},
    {236, u"Linguaggio di sviluppo", u"Made with", u"Langage de développement"},
    {237, u"Sviluppato da", u"By", u"Développé par"},
    {238, u"La latitudine non può superare 90°.", u"Latitude can not be more then 90°.", u"La latitude ne peut pas dépasser 90°."},
    {239, u"La suddivisione in primi dei gradi non può superare 59.", u"Arc-minutes can not be more then 59.", u"Les minutes d'arc ne peuvent pas dépasser 59."},
    {240, u"La suddivisione in secondi dei gradi non può superare 59.", u"Arc-seconds can not be more then 59.", u"Les secondes d'arc ne peuvent pas dépasser 59."},
    {241, u"La longitudine non può superare 180°.", u"Longitude can not be more then 180°.", u"La longitude ne peut pas dépasser 180°."},
    {242, u"Apri", u"Open", u"Ouvrir"},
    {243, u"La legenda centrale esce dal margine.", u"Notes get over the margin.", u"La légende centrée dépasse la marge."},
    {244, u"Annullo la stampa della legenda ?", u"Delete printing notes ?", u"Annuler l'impression de la légende ?"},
    {245, u"CONTROLLO DIMENSIONI", u"DIMENSIONS CHECKING", u"CONTRÔLE DES DIMENSIONS"},
    {246, u"Stampo la legenda a sinistra ?", u"Print notes on left ?", u"Imprimer la légende à gauche ?"},
    {247, u"N", u"N", u"N"},
    {248, u"S", u"S", u"S"},
    {249, u"E", u"E", u"E"},
    {250, u"W", u"W", u"W"},
    {251, u"orizzontale", u"horizontal", u"paysage"},
    {252, u"verticale", u"vertical", u"portrait"},
    {253, u"Il fuso orario prescelto sembra incongruente con la longitudine.", u"Selected time zone seems inconsistent with longitude", u"Le fuseau horaire choisi semble incohérent avec la longitude."},
    {254, u"Proseguo ugualmente ?", u"Continue ?", u"Continuer quand même ?"},
    {255, u"VERIFICA DATI", u"DATA CHECKING", u"VÉRIFICATION DES DONNÉES"},
    {256, u"Con latitudini tropicali è necessario impostare il goniometro intero.", u"At tropical latitudes the whole goniometer is needed.", u"Aux latitudes tropicales, le goniomètre doit être entier."},
    {257, u"Cambio l'estensione del goniometro a 'intero' ?", u"Change the extension of goniometer to whole ?", u"Passer l'étendue du goniomètre à « entier » ?"},
    {258, u"Il colore della linea Nord è identico allo sfondo.", u"The North line colour is like backcolour.", u"La couleur de la ligne Nord est identique à celle du fond."},
    {259, u"Non posso procedere.", u"Can't proceed", u"Impossible de continuer."},
    {260, u"Il colore delle linee principali delle ore è identico allo sfondo.", u"The main hour line colour is like backcolour.", u"La couleur des lignes horaires principales est identique à celle du fond."},
    {261, u"Il colore dei caratteri delle linee principali delle ore è identico allo sfondo.", u"The font colour of the main hour line is like backcolour.", u"La couleur des caractères des lignes horaires principales est identique à celle du fond."},
    {262, u"Il colore delle linee secondarie delle ore è identico allo sfondo.", u"The fractional hour line colour is like backcolour.", u"La couleur des lignes horaires secondaires est identique à celle du fond."},
    {263, u"Il colore dei caratteri delle linee secondarie delle ore è identico allo sfondo.", u"The font colour of fractional hour line is like backcolour.", u"La couleur des caractères des lignes horaires secondaires est identique à celle du fond."},
    {264, u"Il colore delle linee dell'arco diurno è identico allo sfondo.", u"The daytime line colour is like backcolour.", u"La couleur des lignes de l'arc diurne est identique à celle du fond."},
    {265, u"Il colore delle linee dei mesi è identico allo sfondo.", u"The month lines colour is like backcolour.", u"La couleur des lignes des mois est identique à celle du fond."},
    {266, u"Il colore delle linee intermedie dei mesi è identico allo sfondo.", u"The fractional month lines colour is like backcolour.", u"La couleur des lignes intermédiaires des mois est identique à celle du fond."},
    {267, u"Il colore dei caratteri delle linee dei mesi è identico allo sfondo.", u"The font colour of North line is like backcolour.", u"La couleur des caractères des lignes des mois est identique à celle du fond."},
    {268, u"Il colore dei caratteri della legenda è identico a quello dello sfondo.", u"The font colour of notes is like backcolour.", u"La couleur des caractères de la légende est identique à celle du fond."},
    {269, u"Il circolo interno deve essere almeno del 10% inferiore a quello esterno.", u"The inner circle should be at least 10% less than the outer circle.", u"Le cercle intérieur doit être inférieur d'au moins 10% au cercle extérieur."},
    {270, u"Il circolo interno deve essere almeno del 10%.", u"The inner circle should be at least 10%.", u"Le cercle intérieur doit être d'au moins 10%."},
    {271, u"Il circolo esterno non deve essere maggiore del 95%.", u"The outer circle should not be more than 95%.", u"Le cercle extérieur ne doit pas dépasser 95%."},
    {272, u"I margini della larghezza non possono superare metà pagina.", u"Width borders can not be more then half a page.", u"Les marges en largeur ne peuvent pas dépasser la moitié de la page."},
    {273, u"I margini dell'altezza non possono superare metà pagina.", u"Height borders can not be more then half a page.", u"Les marges en hauteur ne peuvent pas dépasser la moitié de la page."},
    {274, u"L'ora di inizio dei calcoli deve essere inferiore a 24.", u"Starting hour must be less than 24.", u"L'heure de début des calculs doit être inférieure à 24."},
    {275, u"L'ora finale dei calcoli non può superare 24.", u"Final hour must not be more than 24.", u"L'heure de fin des calculs ne peut pas dépasser 24."},
    {276, u"L'ora finale dei calcoli non può essere inferiore a quella di inizio.", u"Final time can't be less than start time.", u"L'heure de fin des calculs ne peut pas être inférieure à l'heure de début."},
    {277, u"L'ora corrispondente alla posizione di stampa del mese deve essere minore di 24.", u"Hour related to month printing position must be less than 24.", u"L'heure correspondant à la position d'impression des mois doit être inférieure à 24."},
    {278, u"I minuti dell'ora corrispondente alla posizione di stampa del mese deve essere minore di 60.", u"Minutes related to month printing position must be less than 60.", u"Les minutes de l'heure correspondant à la position d'impression des mois doivent être inférieures à 60."},
    {279, u"L'ora corrispondente alla posizione di stampa del mese non può essere oltre le 24.", u"Time related to month printing position can't be more 24.", u"L'heure correspondant à la position d'impression des mois ne peut pas aller au-delà de 24."},
    {280, u"L'ora corrispondente alla posizione di stampa del mese è precedente all'ora iniziale.", u"Time related to month printing position is before start time.", u"L'heure correspondant à la position d'impression des mois précède l'heure de début."},
    {281, u"L'ora corrispondente alla posizione di stampa del mese è successiva all'ora finale.", u"Time related to month printing position is after final time.", u"L'heure correspondant à la position d'impression des mois suit l'heure de fin."},
    {282, u"Salvo i cambiamenti ?", u"Save changes ?", u"Enregistrer les modifications ?"},
    {283, u"SALVA CON NOME", u"SAVE AS", u"ENREGISTRER SOUS"},
    {284, u"ingombro goniometro", u"goniometer encumbrance", u"encombrement du goniomètre"},
    {285, u"colore carattere Nord", u"North font colour", u"couleur de la police Nord"},
    {286, u"spessore linea Nord", u"North line thickness", u"épaisseur de la ligne Nord"},
    {287, u"ora iniziale", u"ending hour", u"heure de début"},
    {288, u"ora finale", u"starting hour", u"heure de fin"},
    {289, u"posizione numeri ore", u"numbers position related to hours", u"position des chiffres des heures"},
    {290, u"frequenza delle linee orarie principali", u"main hour lines frequency", u"fréquence des lignes horaires principales"},
    {291, u"numeri sulle linee orarie principali", u"main hour lines number", u"chiffres sur les lignes horaires principales"},
    {292, u"spessore delle linee orarie principali", u"main hour lines thickness", u"épaisseur des lignes horaires principales"},
    {293, u"colore delle linee orarie principali", u"main hour lines colour", u"couleur des lignes horaires principales"},
    {294, u"carattere delle ore", u"hour font", u"police des heures"},
    {295, u"colore dei caratteri delle ore principali", u"main hour font colour", u"couleur des caractères des heures principales"},
    {296, u"frequenza delle linee orarie secondarie", u"fractional hour lines frequency", u"fréquence des lignes horaires secondaires"},
    {297, u"numeri delle linee orarie secondarie", u"number on fractional hour lines", u"chiffres des lignes horaires secondaires"},
    {298, u"spessore delle linee orarie secondarie", u"fractional hour lines thickness", u"épaisseur des lignes horaires secondaires"},
    {299, u"colore delle linee orarie secondarie", u"fractional hour lines colour", u"couleur des lignes horaires secondaires"},
    {300, u"colore dei caratteri dei minuti", u"minutes font colour", u"couleur des caractères des minutes"},
    {301, u"spessore delle curve dell'arco diurno", u"daytime lines thickness", u"épaisseur des courbes de l'arc diurne"},
    {302, u"colore delle curve dell'arco diurno", u"daytime lines colour", u"couleur des courbes de l'arc diurne"},
    {303, u"frequenza delle curve diurne principali", u"main declination lines frequency", u"fréquence des courbes de déclinaison principales"},
    {304, u"numeri per l'identificazione dei mesi", u"numbers related to months", u"chiffres d'identification des mois"},
    {305, u"spessore delle curve diurne principali", u"main declination lines thickness", u"épaisseur des courbes de déclinaison principales"},
    {306, u"colore delle curve diurne principali", u"main declination lines colour", u"couleur des courbes de déclinaison principales"},
    {307, u"frequenza delle curve diurne intermedie", u"fractional declination lines frequency", u"fréquence des courbes de déclinaison intermédiaires"},
    {308, u"spessore delle curve diurne intermedie", u"fractional declination lines thickness", u"épaisseur des courbes de déclinaison intermédiaires"},
    {309, u"colore delle curve diurne intermedie", u"fractional declination lines colour", u"couleur des courbes de déclinaison intermédiaires"},
    {310, u"carattere dei numeri dei mesi", u"month font", u"police des chiffres des mois"},
    {311, u"colore del carattere dei numeri dei mesi", u"month font colour", u"couleur des caractères des chiffres des mois"},
    {312, u"ora corrispondente alla posizione di stampa dei mesi", u"hour related to months printing position", u"heure correspondant à la position d'impression des mois"},
    {313, u"dimensione del carattere dei mesi automatico", u"automatic month font size", u"taille automatique des caractères des mois"},
    {314, u"mese di partenza del circolo interno", u"starting month for inner circle", u"mois de départ du cercle intérieur"},
    {315, u"successione dei mesi", u"succession of months", u"succession des mois"},
    {316, u"margine superiore", u"top border", u"marge supérieure"},
    {317, u"margine inferiore", u"bottom border", u"marge inférieure"},
    {318, u"margine destro", u"right border", u"marge droite"},
    {319, u"margine sinistro", u"left border", u"marge gauche"},
    {320, u"centra in altezza", u"vertical centered", u"centrer en hauteur"},
    {321, u"centra in larghezza", u"horizontal centered", u"centrer en largeur"},
    {322, u"dimensione percentuale del circolo interno", u"size percent of inner circle", u"taille en pourcentage du cercle intérieur"},
    {323, u"dimensione percentuale del circolo esterno", u"size percent of outer circle", u"taille en pourcentage du cercle extérieur"},
    {324, u"metti il tipo di bussola nella legenda", u"put type of solar compass in the notes", u"mettre le type de boussole dans la légende"},
    {325, u"metti la località nella legenda", u"put place in the notes", u"mettre le lieu dans la légende"},
    {326, u"metti la latitudine nella legenda", u"put latitude in the notes", u"mettre la latitude dans la légende"},
    {327, u"metti la longitudine nella legenda", u"put longitude in the notes", u"mettre la longitude dans la légende"},
    {328, u"metti GMT nella legenda", u"put GMT in the notes", u"mettre GMT dans la légende"},
    {329, u"metti la data di calcolo nella legenda", u"put date in the notes", u"mettre la date de calcul dans la légende"},
    {330, u"posizione della legenda", u"position of notes", u"position de la légende"},
    {331, u"carattere della legenda", u"notes font", u"police de la légende"},
    {332, u"colore del carattere della legenda", u"notes font colour", u"couleur des caractères de la légende"},
    {333, u"GFMAMGLASOND", u"JFMAMJJASOND", u"JFMAMJJASOND"},
    {334, u"(modificato)", u"(changed)", u"(modifié)"},
    {335, u"romani (24, IV)", u"roman (24, IV)", u"romains (24, IV)"},
    {336, u"romani (12, IV)", u"roman (12, IV)", u"romains (12, IV)"},
    {337, u"Il file ... non è stato creato da TAVO.EXE", u"Files ... was not created by TAVO.EXE", u"Le fichier ... n'a pas été créé par TAVO.EXE"},
    {338, u"testo", u"text", u"texte"},
};

// This ties the entry count to the range, so a missing or extra entry stops the build. It does not
// catch two entries that swap places or a wrong `numero` in the middle, because the count is
// unchanged. Those only show as the wrong string at run time.
static_assert(std::size(tabella) == ultimotesto - primotesto + 1);

// Texts whose numbers leave gaps, so cerca scans them in order and the first entry with a number
// wins. None may fall between primotesto and ultimotesto: cerca answers those from the main table
// and never reaches this one. The %1, %2… markers are left in place for the caller to fill. For
// example, 1012 needs three values, so the caller must supply all three in that order. The English
// string then fills in as "the resolution 7000 is outside 72 to 2400 dots per inch". The markers
// may appear in a different order in a translation, as in 1066.
constexpr Testo aggiunti[] = {
    {1001, u"non è un file ordinario: è una cartella, una periferica o un canale",
     u"it is not a regular file: it is a folder, a device or a pipe",
     u"ce n'est pas un fichier ordinaire : c'est un dossier, un périphérique ou un tube"},
    {1002, u"la cartella non esiste", u"the folder does not exist",
     u"le dossier n'existe pas"},
    {1003, u"il file è troppo grande per un file di parametri (più di 1 MB)",
     u"the file is too large for a parameter file (over 1 MB)",
     u"le fichier est trop grand pour un fichier de paramètres (plus de 1 Mo)"},
    {1004, u"il file scritto non ha la lunghezza attesa", u"the written file does not have the expected length",
     u"le fichier écrit n'a pas la longueur attendue"},
    {1005, u"errore sconosciuto", u"unknown error",
     u"erreur inconnue"},
    {1006, u"%1\n%2", u"%1\n%2", u"%1\n%2"},
    {1010, u"%1: tipo di uscita sconosciuto; usare un nome di file .pdf, .svg, .png, .dxf o .csv",
     u"%1: unknown output type; use a .pdf, .svg, .png, .dxf or .csv file name",
     u"%1 : type de sortie inconnu ; utiliser un nom de fichier .pdf, .svg, .png, .dxf ou .csv"},
    {1011, u"la carta %1 è sconosciuta: per esempio %2, o LARGHEZZAxALTEZZA in mm",
     u"the paper %1 is unknown: for example %2, or WIDTHxHEIGHT in mm",
     u"le papier %1 est inconnu : par exemple %2, ou LARGEURxHAUTEUR en mm"},
    {1012, u"la risoluzione %1 è fuori dall'intervallo da %2 a %3 punti per pollice",
     u"the resolution %1 is outside %2 to %3 dots per inch",
     u"la résolution %1 est hors de l'intervalle de %2 à %3 points par pouce"},
    {1013, u"la data non è una data valida del calendario", u"the date is not a valid calendar date",
     u"la date n'est pas une date valide du calendrier"},
    {1014, u"%1: non scritto, il controllo dei dati si è fermato", u"%1: not written, the data check stopped",
     u"%1 : non écrit, le contrôle des données s'est arrêté"},
    {1015, u"%1: non scritto, la pagina non si è potuta disegnare a %2 dpi su %3",
     u"%1: not written, the page could not be drawn at %2 dpi on %3",
     u"%1 : non écrit, la page n'a pas pu être dessinée à %2 dpi sur %3"},
    {1016, u"%1: non scritto, un'immagine di %2 × %3 punti richiede %4 MB, oltre il limite di %5 MB; "
          u"ridurre la risoluzione",
     u"%1: not written, an image of %2 × %3 pixels takes %4 MB, over the limit of %5 MB; "
     u"lower the resolution",
     u"%1 : non écrit, une image de %2 × %3 points occupe %4 Mo, au-delà de la limite de %5 Mo ; réduire la résolution"},
    {1018, u"niente da fare: indicare --save o --export", u"nothing to do: give --save or --export",
     u"rien à faire : indiquer --save ou --export"},
    {1019, u"l'argomento %1 è inatteso: vedere --help", u"the argument %1 is unexpected: see --help",
     u"l'argument %1 est inattendu : voir --help"},
    {1020, u"--%1 richiede --export", u"--%1 needs --export",
     u"--%1 demande --export"},
    {1021, u"la lingua %1 è sconosciuta: italiano, english o français", u"the language %1 is unknown: italiano, english or français",
     u"la langue %1 est inconnue : italiano, english ou français"},
    {1022, u"la data %1 non è una data valida del calendario nella forma AAAA-MM-GG",
     u"the date %1 is not a valid calendar date in the form YYYY-MM-DD",
     u"la date %1 n'est pas une date valide du calendrier sous la forme AAAA-MM-JJ"},
    {1023, u"la risoluzione %1 non è un numero intero da %2 a %3 punti per pollice",
     u"the resolution %1 is not a whole number from %2 to %3 dots per inch",
     u"la résolution %1 n'est pas un nombre entier de %2 à %3 points par pouce"},
    {1024, u"l'opzione %1 è sconosciuta: le opzioni si scrivono con due trattini (vedere --help)",
     u"the option %1 is unknown: options take two dashes (see --help)",
     u"l'option %1 est inconnue : les options s'écrivent avec deux tirets (voir --help)"},
    {1025, u"impossibile scrivere sull'uscita standard", u"cannot write to standard output",
     u"impossible d'écrire sur la sortie standard"},
    {1026, u"%1: non scritto, il disegno ha dato coordinate non finite",
     u"%1: not written, the drawing gave coordinates that are not finite",
     u"%1 : non écrit, le dessin a donné des coordonnées non finies"},
    {1027, u"%1: non scritto, manca la memoria per un'immagine di %2 × %3 punti; ridurre la risoluzione",
     u"%1: not written, there is not enough memory for an image of %2 × %3 pixels; lower the resolution",
     u"%1 : non écrit, la mémoire manque pour une image de %2 × %3 points ; réduire la résolution"},
    {1028, u"la carta %1 è fuori dall'intervallo da %2 a %3 mm per lato",
     u"the paper %1 is outside %2 to %3 mm a side",
     u"le papier %1 est hors de l'intervalle de %2 à %3 mm par côté"},
    {1029, u"Il file %1 non si è potuto riscrivere nella lingua attuale (%2): è aperto tradotto, ma sul disco "
           u"resta nella sua lingua.",
     u"File %1 could not be rewritten in the current language (%2): it is open, translated, but on disk it "
     u"stays in its own language.",
     u"Le fichier %1 n'a pas pu être réécrit dans la langue actuelle (%2) : il est ouvert traduit, mais sur le "
     u"disque il reste dans sa langue."},
    {1030, u"testo libero (i controlli prima del disegno lo giudicano)",
     u"free text (the checks before drawing judge it)",
     u"texte libre (les contrôles avant le dessin le jugent)"},
    {1031, u"gradi, minuti e secondi separati da spazi, poi la lettera dell'emisfero, una di:",
     u"degrees, minutes and seconds separated by blanks, then the hemisphere letter, one of:",
     u"degrés, minutes et secondes séparés par des espaces, puis la lettre de l'hémisphère, l'une de :"},
    {1032, u"uno di:", u"one of:", u"l'un de :"},
    {1033, u"colore: numero intero da 0 a 16777215, rosso nel byte basso (rosso 255, blu 16711680)",
     u"colour: a whole number from 0 to 16777215, red in the low byte (red 255, blue 16711680)",
     u"couleur : nombre entier de 0 à 16777215, rouge dans l'octet bas (rouge 255, bleu 16711680)"},
    {1034, u"carattere: nome, virgola, dimensione in punti, poi \", B\" per il grassetto e \", I\" per il corsivo",
     u"font: name, comma, size in points, then \", B\" for bold and \", I\" for italic",
     u"police : nom, virgule, taille en points, puis \", B\" pour le gras et \", I\" pour l'italique"},
    {1035, u"ora, uno spazio e minuti a due cifre (\"11 30\")", u"hour, a blank and two-digit minutes (\"11 30\")",
     u"heure, un espace et minutes à deux chiffres (\"11 30\")"},
    {1040, u"Alcune righe del file %1 non sono state lette: i loro valori restano quelli di avvio.\n%2",
     u"Some lines of file %1 could not be read: their settings keep the start values.\n%2",
     u"Certaines lignes du fichier %1 n'ont pas pu être lues : leurs valeurs restent celles de départ.\n%2"},
    {1060, u"Un disegno è già in corso: riprovare quando sarà finito.",
     u"A drawing is already in progress: try again when it has finished.",
     u"Un dessin est déjà en cours : réessayer quand il sera terminé."},
    {1061, u"La stampa su %1 non è potuta cominciare: non è stato stampato nulla.",
     u"Printing to %1 could not start: nothing was printed.",
     u"L'impression sur %1 n'a pas pu commencer : rien n'a été imprimé."},
    {1063, u"Il disegno ha dato coordinate non finite: non è stato stampato nulla.",
     u"The drawing gave coordinates that are not finite: nothing was printed.",
     u"Le dessin a donné des coordonnées non finies : rien n'a été imprimé."},
    {1064, u"La stampa non è potuta andare alla coda %1, non è stato stampato nulla: %2",
     u"The print could not be sent to the queue %1, nothing was printed: %2",
     u"L'impression n'a pas pu être envoyée à la file %1, rien n'a été imprimé : %2"},
    {1065, u"La coda %1 è ferma: la bussola vi attende come lavoro %2 e non è stata stampata; sarà stampata quando "
           u"la coda ripartirà. La coda dice: %3",
     u"The queue %1 is stopped: the dial waits in it as job %2 and has not been printed; it will print when the "
     u"queue is started again. The queue says: %3",
     u"La file %1 est arrêtée : le cadran y attend comme travail %2 et n'a pas été imprimé ; il le sera quand la "
     u"file redémarrera. La file indique : %3"},
    {1066, u"Il lavoro %2 della coda %1 è trattenuto o fermo: la bussola non è stata stampata. La coda dice: %3",
     u"Job %2 of the queue %1 is held or stopped: the dial has not been printed. The queue says: %3",
     u"Le travail %2 de la file %1 est retenu ou arrêté : le cadran n'a pas été imprimé. La file indique : %3"},
    {1067, u"Il lavoro %2 della coda %1 è finito senza stampare: %3",
     u"Job %2 of the queue %1 ended without printing: %3",
     u"Le travail %2 de la file %1 s'est terminé sans impression : %3"},
    {1068, u"La bussola è andata alla coda %1 come lavoro %2, non ancora stampato dopo %3 secondi: la coda dirà "
           u"come finisce.",
     u"The dial went to the queue %1 as job %2, not yet printed after %3 seconds: the queue will tell how it ends.",
     u"Le cadran a été envoyé à la file %1 comme travail %2, pas encore imprimé après %3 secondes : la file dira "
     u"comment il se termine."},
    {1069, u"nessun motivo indicato", u"no reason given", u"aucune raison indiquée"},
    {1070, u"Il file PDF %1 non è stato scritto, un file precedente resta com'era: %2",
     u"The PDF file %1 was not written, any file of that name is left as it was: %2",
     u"Le fichier PDF %1 n'a pas été écrit, un fichier de ce nom reste tel quel : %2"},
    {1080, u"100 mm", u"100 mm", u"100 mm"},
    {1081, u"La barra di scala di 100 mm non entra in un angolo che il quadrante lascia libero: non è stata disegnata.",
     u"The 100 mm scale bar does not fit in a corner that the dial leaves free: it was not drawn.",
     u"La barre d'échelle de 100 mm ne tient dans aucun coin que le cadran laisse libre : elle n'a pas été dessinée."},
    {1082, u"linea nord", u"north line", u"ligne nord"},
    {1083, u"goniometro", u"goniometer", u"goniomètre"},
    {1084, u"linee orarie principali", u"main hour lines", u"lignes horaires principales"},
    {1085, u"linee orarie secondarie", u"secondary hour lines", u"lignes horaires secondaires"},
    {1086, u"curve diurne", u"daytime curves", u"courbes diurnes"},
    {1087, u"cerchi di data principali", u"main date circles", u"cercles de date principaux"},
    {1088, u"cerchi di data intermedi", u"intermediate date circles", u"cercles de date intermédiaires"},
    {1089, u"etichette", u"labels", u"étiquettes"},
    {1090, u"note", u"notes", u"notes"},
    {1091, u"barra di scala", u"scale bar", u"barre d'échelle"},
    {1092, u"elemento", u"element", u"élément"},
    {1093, u"ora o data", u"time or date", u"heure ou date"},
    {1094, u"tratto", u"run", u"tronçon"},
    {1095, u"direzione (gradi in senso orario dalla linea nord)", u"direction (degrees clockwise from the North line)",
     u"direction (degrés dans le sens horaire depuis la ligne nord)"},
    {1096, u"raggio (mm)", u"radius (mm)", u"rayon (mm)"},
    {1097, u"linea oraria principale", u"main hour line", u"ligne horaire principale"},
    {1098, u"linea oraria secondaria", u"secondary hour line", u"ligne horaire secondaire"},
    {1099, u"cerchio di data principale", u"main date circle", u"cercle de date principal"},
    {1100, u"cerchio di data intermedio", u"intermediate date circle", u"cercle de date intermédiaire"},
    {1101, u"Software libero sotto la GNU GPL, versione 3 o successiva; senza alcuna garanzia.",
     u"Free software under the GNU GPL, version 3 or later; it comes with no warranty.",
     u"Logiciel libre sous la GNU GPL, version 3 ou ultérieure ; sans aucune garantie."},
    {1102, u"Barra di scala di 100 mm sul foglio", u"100 mm scale bar on the sheet", u"Barre d'échelle de 100 mm sur la feuille"},
    {1103, u"Etichette leggibili sul foglio", u"Clear labels on the sheet", u"Étiquettes lisibles sur la feuille"},
    {1104, u"Esporta", u"Export", u"Exporter"},
    {1105, u"PDF (*.pdf);;SVG (*.svg);;PNG (*.png);;DXF, disegno in mm (*.dxf);;CSV, direzioni delle ombre (*.csv)",
     u"PDF (*.pdf);;SVG (*.svg);;PNG (*.png);;DXF, drawing in mm (*.dxf);;CSV, shadow directions (*.csv)",
     u"PDF (*.pdf);;SVG (*.svg);;PNG (*.png);;DXF, dessin en mm (*.dxf);;CSV, directions des ombres (*.csv)"},
    {1110, u"L'argomento %1 contiene byte che non formano testo UTF-8: il file che nomina non si può aprire né "
           u"scrivere con quel nome. Rinominarlo, o usare un nome di solo testo.",
     u"Argument %1 holds bytes that are not UTF-8 text: the file it names cannot be opened or written under "
     u"that name. Rename it, or use a name of plain text.",
     u"L'argument %1 contient des octets qui ne forment pas du texte UTF-8 : le fichier qu'il nomme ne peut "
     u"être ni ouvert ni écrit sous ce nom. Renommez-le, ou utilisez un nom de texte simple."},
    {1120, u"gli sviluppatori di TAVO", u"the TAVO developers", u"les développeurs de TAVO"},
    {1121, u"Etichette senza sovrapposizioni", u"Labels kept apart", u"Étiquettes sans chevauchement"},
    {1122, u"L'area che la stampante può stampare: il foglio meno i margini che la stampante non raggiunge. "
           u"Un file esportato non ha questi margini: per la stessa bussola aggiungerli ai margini qui sotto.",
     u"The area the printer can print: the sheet less the margins the printer cannot reach. An exported "
     u"file has no such margins: for the same dial, add them to the margins below.",
     u"La zone que l'imprimante peut imprimer : la feuille moins les marges que l'imprimante n'atteint pas. "
     u"Un fichier exporté n'a pas ces marges : pour le même cadran, les ajouter aux marges ci-dessous."},
    {1130, u"--%1 è data più di una volta: darla una volta sola", u"--%1 is given more than once: give it once",
     u"--%1 est donnée plus d'une fois : la donner une seule fois"},
    {1131, u"%1: non scritto, %2", u"%1: not written, %2", u"%1 : non écrit, %2"},
    {1132, u"ingresso standard", u"standard input", u"entrée standard"},
    {1133, u"Progettista di bussole solari. Con --save o --export lavora senza finestre; altrimenti apre il "
           u"programma, con FILE.nrd aperto come farebbe Apri.\n\n"
           u"Stato d'uscita: 0 fatto; 1 un file non si è potuto leggere o scrivere, o il disegno non si è potuto "
           u"fare, o manca uno schermo per le finestre; 2 opzioni errate, dati rifiutati da un controllo, o un "
           u"file che non è un file di parametri o ha righe non accettate.",
     u"Solar compass designer. With --save or --export it works without any window; otherwise it opens the "
     u"program, with FILE.nrd open as Open would open it.\n\n"
     u"Exit status: 0 done; 1 a file could not be read or written, or the dial could not be drawn, or there "
     u"is no display for the windows; 2 bad options, settings refused by a check, or a file that is not a "
     u"settings file or has lines that could not be taken.",
     u"Concepteur de boussoles solaires. Avec --save ou --export il travaille sans fenêtre ; sinon il ouvre le "
     u"programme, avec FILE.nrd ouvert comme le ferait Ouvrir.\n\n"
     u"État de sortie : 0 fait ; 1 un fichier n'a pas pu être lu ou écrit, ou le dessin n'a pas pu être fait, "
     u"ou il manque un écran pour les fenêtres ; 2 options erronées, données refusées par un contrôle, ou un "
     u"fichier qui n'est pas un fichier de paramètres ou a des lignes non acceptées."},
    {1134, u"File di parametri da aprire nelle finestre (senza --save né --export).",
     u"Parameter file to open in the windows (without --save or --export).",
     u"Fichier de paramètres à ouvrir dans les fenêtres (sans --save ni --export)."},
    {1135, u"l'opzione %1 è sconosciuta: vedere --help", u"the option %1 is unknown: see --help",
     u"l'option %1 est inconnue : voir --help"},
    {1150, u"%1\nIl file non esiste più: è stato tolto dall'elenco dei file recenti.",
     u"%1\nThe file no longer exists: it has been taken off the list of recent files.",
     u"%1\nLe fichier n'existe plus : il a été retiré de la liste des fichiers récents."},
    {1160, u"zona", u"zone", u"fuseau"},
    {1161, u"un fuso orario (Europe/Rome), vuoto per nessuno", u"a time zone (Europe/Rome), empty for none",
     u"un fuseau horaire (Europe/Rome), vide pour aucun"},
    {1162, u"fuso orario", u"time zone", u"fuseau horaire"},
    {1163, u"Il fuso orario del luogo (Europe/Rome): la bussola segna l'ora dell'orologio giorno per giorno, ora "
           u"legale compresa, e GMT prende lo scostamento dell'ora solare del fuso. Vuoto per nessuno: vale lo "
           u"scostamento GMT tutto l'anno.",
     u"The time zone of the place (Europe/Rome): the dial shows clock time day by day, summer time included, and "
     u"GMT takes the zone's standard offset. Empty for none: the GMT offset holds all year round.",
     u"Le fuseau horaire du lieu (Europe/Paris) : le cadran indique l'heure de la montre jour par jour, heure "
     u"d'été comprise, et GMT prend le décalage de l'heure normale du fuseau. Vide pour aucun : le décalage GMT "
     u"vaut toute l'année."},
    {1164, u"La città di riferimento del fuso orario %1 è %2, a %3.\nPrenderne la latitudine e la longitudine?",
     u"The reference city of the time zone %1 is %2, at %3.\nTake its latitude and longitude?",
     u"La ville de référence du fuseau horaire %1 est %2, à %3.\nPrendre sa latitude et sa longitude ?"},
    {1165, u"il fuso orario %1 è sconosciuto: i nomi più vicini sono %2",
     u"the time zone %1 is unknown: the closest names are %2",
     u"le fuseau horaire %1 est inconnu : les noms les plus proches sont %2"},
    {1166, u"il fuso orario %1 è sconosciuto: questo sistema non ne conosce nessuno",
     u"the time zone %1 is unknown: this system knows none",
     u"le fuseau horaire %1 est inconnu : ce système n'en connaît aucun"},
    {1180, u"scarto da UTC dell'ora", u"UTC offset of the time", u"décalage UTC de l'heure"},
    {1181, u"ora legale %1", u"summer time %1", u"heure d'été %1"},
};

constexpr std::array<const char16_t*, 3> nomilingue{u"italiano", u"english", u"fran\u00e7ais"};

// Starts as nessunalingua and stays that way until impostalingua is called. Until then,
// offsetlingua passes nessunalingua to offsetdi. testo falls to English for any offset that is
// neither Italian's nor French's.
int linguaattuale = nessunalingua;

// Returns a pointer into one of the constexpr tables, valid for the whole run, or nullptr when no
// table has the number. Callers must check for null before reading; testo does, and turns a null
// into an empty string.
const Testo* cerca(int numero)
{
    // This one comparison answers the main table in constant time, which matters because labels
    // and menus ask for texts often. Both ends are inclusive: primotesto maps to index 0 and
    // ultimotesto to the last entry.
    if (numero >= primotesto && numero <= ultimotesto)
        return &tabella[numero - primotesto];
    // A linear pass over the added texts: their count is small, and their gaps rule out indexing.
    // If a number were listed twice, the earlier entry would always hide the later one.
    for (const Testo& t : aggiunti)
        if (t.numero == numero)
            return &t;
    // An unknown number, below the main range or absent from the added table, ends here.
    return nullptr;
}

}  // namespace

// Views of the static tables, for callers that walk every text instead of asking by number. They
// point at static storage, so they stay valid however long they are kept, and they copy nothing.
std::span<const Testo> tabellatesti() { return tabella; }
std::span<const Testo> testiaggiunti() { return aggiunti; }

// The language number as set, not the offset: a caller needing the offset that testo compares
// against uses offsetlingua.
int lingua() { return linguaattuale; }
// The offset for the language now current, the form that the two-argument testo takes.
// testo(numero) passes this on, so every plain lookup follows the latest impostalingua.
int offsetlingua() { return offsetdi(linguaattuale); }
// Any integer is stored as given, with no range check here. nomelingua answers an empty string for
// a number outside italiano to francese. testo reads in English for any offset that is not
// Italian's or French's.
void impostalingua(int numero)
{
    // Setting the language already current emits nothing. Listeners are not woken to redraw the
    // same texts. A listener that calls impostalingua again with that number ends here instead of
    // setting off another round of signals.
    if (numero == linguaattuale)
        return;
    // Stored before the signal goes out, so a slot that calls lingua, offsetlingua or testo during
    // the emit already reads the new language.
    linguaattuale = numero;
    // The signal goes through the one object that avvisolingua returns. A listener connected to it
    // learns of every change made here, in whatever part of the program it was made.
    emit avvisolingua().linguacambiata(numero);
}

// One notifier for the whole program, shared by impostalingua and whoever connects to it.
AvvisoLingua& avvisolingua()
{
    // A function-local static is built on the first call. C++ makes that first build happen once
    // even when threads race to it. The object lasts until the program exits, so a connection made
    // early stays good for every later change.
    static AvvisoLingua avviso;
    return avviso;
}

// The usual lookup: the number in whatever language impostalingua last set. It reads the current
// language on every call, so a string taken before a change keeps the old wording. Code that
// caches texts must fetch them again when linguacambiata is emitted.
QString testo(int numero) { return testo(numero, offsetlingua()); }

// Takes an explicit offset so a caller can read a text in a language other than the current one
// without switching the program's language and waking every listener. An empty QString comes back
// when no table has the number.
QString testo(int numero, int offset)
{
    // Looked up once; the offset then only picks which of the three strings of that entry is
    // returned.
    const Testo* t = cerca(numero);
    // An unknown number gives an empty string rather than failing, so a missing text shows up as a
    // blank label.
    if (!t)
        return {};
    // Italian and French are matched explicitly. Every other offset, including one from an unset
    // or out-of-range language, reaches the English line at the end. For example, an offset equal
    // to neither offsetdi(italiano) nor offsetdi(francese) returns t->inglese.
    if (offset == offsetdi(italiano))
        return QString::fromUtf16(t->italiano);
    // The French strings follow the same numbering and hold the same %n markers and "..." as their
    // Italian and English siblings. Callers can therefore fill them in the same way.
    if (offset == offsetdi(francese))
        return QString::fromUtf16(t->francese);
    // English is the fallback for any offset not matched above.
    return QString::fromUtf16(t->inglese);
}

// Turns a language name, as written in nomilingua, into its number: position plus one. For
// example, "français" is at index 2 and gives 3. The match is exact and case-sensitive, as
// QString's == compares: "English" or "francais" without the cedilla gives nessunalingua.
int numerolingua(const QString& nome)
{
    // Each of the three names is converted from UTF-16 on every call. This only happens when a
    // name has to be read, such as an option or a saved setting.
    for (std::size_t i = 0; i < nomilingue.size(); ++i)
        if (nome == QString::fromUtf16(nomilingue[i]))
            return int(i) + 1;
    // No name matched, so the caller gets the same value that means no language was ever set.
    return nessunalingua;
}

// The reverse of numerolingua: a number gives its name in the list, or an empty string out of
// range. A number that numerolingua returned reads back the name it came from; for example 2, from
// "english", reads index 1 again.
QString nomelingua(int numero)
{
    // This range check guards the array index below. Without it, nessunalingua or any number past
    // francese would read outside nomilingua.
    if (numero < italiano || numero > francese)
        return {};
    // Subtracting one undoes the +1 that numerolingua adds, so numbers and positions stay in step.
    return QString::fromUtf16(nomilingue[std::size_t(numero - 1)]);
}

// Replaces the first "..." in a text with `inserto`, as the added file message 337 expects. For
// example, "Il file ... non è stato creato" with "a.nrd" gives "Il file a.nrd non è stato creato".
// A text with no "..." comes back unchanged.
QString inseriscinome(const QString& testo, const QString& inserto)
{
    // Only the first occurrence is found. A run of four dots matches at its start, and the fourth
    // dot stays after the insert.
    const qsizetype i = testo.indexOf(QLatin1String("..."));
    // Without the marker there is nowhere to put the name, so the text is returned as it is rather
    // than with the name added.
    if (i < 0)
        return testo;
    // Three characters are skipped after the match, the length of "...". The inserted name is not
    // searched again, so dots inside a file name are kept as written.
    return testo.left(i) + inserto + testo.mid(i + 3);
}

}  // namespace tavo
