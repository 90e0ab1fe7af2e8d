#include "app/rigacomando.h"

#include <QCommandLineParser>
#include <QDate>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <array>
#include <chrono>

#include "files/filedati.h"
#include "files/predefiniti.h"
#include "printing/esportazione.h"
#include "resources/testi.h"
#include "settings/zona.h"

namespace tavo {
namespace {

// A line of the command line's own that refuses the run.
Esito rifiuto(int messaggio, QStringList argomenti = {})
{
    return {.stato = Esito::rifiutato, .messaggio = messaggio, .argomenti = std::move(argomenti)};
}

}  // namespace

Argomenti leggiargomenti(int argc, char** argv)
{
    Argomenti a;
    for (int i = 0; i < argc; ++i) {
        const QByteArray byte(argv[i]);
        a.lista << QFile::decodeName(byte);
        if (a.illeggibile < 0 && QFile::encodeName(a.lista.back()) != byte)
            a.illeggibile = i;
    }
    return a;
}

Avvio modoavvio(const QStringList& argomenti)
{
    Avvio modo = Avvio::finestre;
    for (const QString& a : argomenti.mid(1)) {
        if (a == QLatin1String("--export") || a.startsWith(QLatin1String("--export=")))
            return Avvio::disegno;
        // Every option is ours and gets its answer without a display: a
        // single-dash one ("-platform", "-style=x", "-v", "-") is refused by
        // the parser rather than taken by the toolkit or opening a window.
        if (a.startsWith(QChar('-')))
            modo = Avvio::file;
    }
    return modo;
}

namespace {

// The options, each with its help text.
struct Opzioni {
    QCommandLineOption lingua{QStringLiteral("language"),
                              QStringLiteral("Language of the output and messages: italiano, english or fran\u00e7ais "
                                             "(or francais) (default: the defaults file's, else english)."),
                              QStringLiteral("name")};
    QCommandLineOption apri{QStringLiteral("open"),
                            QStringLiteral("Parameter file to read, - for standard input (default: the defaults "
                                           "file, else the start values). A file in another language is converted "
                                           "in memory; the file itself is never written."),
                            QStringLiteral("file")};
    QCommandLineOption salva{QStringLiteral("save"),
                             QStringLiteral("Write the settings as a parameter file in the chosen language (- for "
                                            "standard output)."),
                             QStringLiteral("file")};
    QCommandLineOption versione{QStringLiteral("version"), QStringLiteral("Show the program's name and version.")};
    QCommandLineOption guida{QStringLiteral("help-file"),
                             QStringLiteral("Show what each line of a settings file accepts, in the chosen "
                                            "language.")};
    QCommandLineOption esportazione{QStringLiteral("export"),
                                    QStringLiteral("Draw the dial into a .pdf, .svg, .png or .dxf file (the DXF in "
                                                   "millimetres about the needle, one layer per kind of element), or "
                                                   "write its table of shadow directions into a .csv file."),
                                    QStringLiteral("file")};
    QCommandLineOption data{QStringLiteral("date"),
                            QStringLiteral("Date of the year cycle and of the notes (default: today)."),
                            QStringLiteral("YYYY-MM-DD")};
    QCommandLineOption carta{QStringLiteral("paper"),
                             QStringLiteral("Paper size: a name (default: A4) or WIDTHxHEIGHT in millimetres, 50 to "
                                            "2000 each."),
                             QStringLiteral("name")};
    QCommandLineOption orizzontale{QStringLiteral("landscape"), QStringLiteral("Landscape orientation.")};
    QCommandLineOption risoluzione{QStringLiteral("resolution"),
                                   QStringLiteral("Dots per inch (default: 300); a .dxf or .csv is drawn at 2540 "
                                                  "whatever it says."),
                                   QStringLiteral("dpi")};
    QCommandLineOption zona{QStringLiteral("zone"),
                            QStringLiteral("Time zone of the dial, a name of the system's database such as "
                                           "Europe/Rome: the dial shows its clock time day by day, summer time "
                                           "included, and GMT takes its standard offset. none for no zone: the "
                                           "GMT offset holds all year round."),
                            QStringLiteral("name")};
    QCommandLineOption si{QStringLiteral("yes"), QStringLiteral("Answer Yes to the checks' questions.")};
    QCommandLineOption barra{QStringLiteral("scale-bar"),
                             QStringLiteral("Add a 100 mm bar along each axis, with 10 mm ticks, in a corner inside "
                                            "the margins that the dial leaves free, to check the print's scale.")};
    QCommandLineOption comecalcolate{QStringLiteral("labels-as-computed"),
                                     QStringLiteral("Leave every label where it is computed, even over another "
                                                    "label or the North line (by default a label that would cover "
                                                    "one slides along its line, or is left out).")};
    QCommandLineOption chiare{QStringLiteral("clear-labels"),
                              QStringLiteral("Paint a thin white halo behind every text, so that labels on dense "
                                             "lines stay readable (the lines stay whole underneath).")};

    // The options that only an export takes.
    std::array<const QCommandLineOption*, 7> soloesportazione() const
    {
        return {&data, &carta, &orizzontale, &risoluzione, &barra, &chiare, &comecalcolate};
    }
};

// The export's options from the arguments; refused when one is wrong.
Esito leggiesportazione(const QCommandLineParser& parser, const Opzioni& o, OpzioniEsportazione& opzioni)
{
    opzioni.data = dataoggi();
    if (parser.isSet(o.data)) {
        const QDate d = QDate::fromString(parser.value(o.data), Qt::ISODate);
        if (!d.isValid())
            return rifiuto(testi::dataerrata, {parser.value(o.data)});
        opzioni.data = datadi(d);
    }
    if (parser.isSet(o.risoluzione)) {
        bool ok = false;
        opzioni.risoluzione = parser.value(o.risoluzione).toInt(&ok);
        if (!ok)
            return rifiuto(testi::risoluzioneerrata, {parser.value(o.risoluzione), QString::number(risoluzioneminima),
                                                      QString::number(risoluzionemassima)});
    }
    if (parser.isSet(o.carta))
        opzioni.carta = parser.value(o.carta);
    opzioni.orizzontale = parser.isSet(o.orizzontale);
    opzioni.foglio.barrascala = parser.isSet(o.barra);
    opzioni.foglio.aloni = parser.isSet(o.chiare);
    opzioni.foglio.separaetichette = !parser.isSet(o.comecalcolate);
    return {};
}

// The zone of --zone: a known name, or empty for "none"; refused when the
// name is unknown, with the closest known names.
Con<QString> leggizona(const QString& nome)
{
    if (nome == QLatin1String("none"))
        return {};
    if (zonanota(nome))
        return {.esito = {}, .valore = nome};
    const ZonaIgnota ignota = zonaignota(nome);
    return {rifiuto(ignota.messaggio, ignota.argomenti)};
}

// The settings the run works from: the file of --open, else the defaults
// file, else the start values; and the language, from --language (already
// set when given), else the defaults file's, else English. The defaults file
// is read only when it gives something this run uses, and never changed.
// Not done when the settings cannot be had.
Esito caricaimpostazioni(const QCommandLineParser& parser, const Opzioni& o, int linguascelta, Impostazioni& imp,
                         InterlocutoreRegistrato& utente)
{
    Con<QStringList> predefiniti;
    int linguapredefiniti = nessunalingua;
    const QString percorso = percorsopredefiniti();
    const bool conpredefiniti = (!linguascelta || !parser.isSet(o.apri)) && QFileInfo::exists(percorso);
    if (conpredefiniti) {
        predefiniti = leggirighe(percorso);
        if (predefiniti.esito)
            linguapredefiniti = riconoscilingua(predefiniti.valore);
    }
    impostalingua(linguascelta ? linguascelta : linguapredefiniti ? linguapredefiniti : inglese);

    // A batch never works from settings that are not the file's: lines no
    // field could take are named and refused.
    QString letto;
    QStringList scartate;
    if (parser.isSet(o.apri)) {
        letto = parser.value(o.apri);
        Con<Letto> lettura;
        if (letto == QLatin1String("-")) {
            // Standard input is read as a file would be, and named for one.
            letto = testo(testi::ingressostandard);
            QFile ingresso;
            ingresso.open(stdin, QIODevice::ReadOnly);  // the read tells a failure
            auto [esito, dati] = leggidati(ingresso, letto);
            lettura = esito ? applicadati(imp, dati, letto, utente) : Con<Letto>{std::move(esito)};
        } else {
            lettura = leggifile(imp, letto, utente, Conversione::inmemoria);
        }
        if (!lettura.esito)
            return std::move(lettura.esito);
        scartate = std::move(lettura.valore.scartate);
    } else if (linguapredefiniti != nessunalingua) {
        letto = percorso;
        scartate = applicarighe(imp, convertirighe(predefiniti.valore, linguapredefiniti, tavo::lingua()));
    } else {
        // Like the start-up, a defaults file that is not ours is passed over
        // in silence; one that cannot be read is told, and the run goes on
        // from the start values.
        if (conpredefiniti)
            presenta(utente, predefiniti.esito);
        caricaavvio(imp);
        imp.impostamodificato(false);
    }
    if (!scartate.isEmpty()) {
        Esito rifiutate = avvisoscartate(letto, scartate);
        rifiutate.stato = Esito::rifiutato;
        return rifiutate;
    }
    return {};
}

// The language of --language: "francais" for keyboards without "ç".
int numerolinguaopzione(const QString& nome)
{
    return nome == QLatin1String("francais") ? francese : numerolingua(nome);
}

// The first option given more than once, by its long name; empty when none.
QString primaripetuta(const QCommandLineParser& parser, const QList<QCommandLineOption>& opzioni)
{
    const QStringList date = parser.optionNames();
    for (const QCommandLineOption& opzione : opzioni) {
        qsizetype volte = 0;
        for (const QString& nome : opzione.names())
            volte += date.count(nome);
        if (volte > 1)
            return opzione.names().constLast();
    }
    return {};
}

// An export's file that could not be written, told like its other failures
// ("OUT: not written, reason") rather than under the title of a save.
Esito perlariga(Esito esito)
{
    if (const QString motivo = motivofile(esito); !motivo.isEmpty()) {
        esito.titolo = 0;
        esito.messaggio = testi::esportazionenonscritta;
        esito.argomenti = {esito.argomenti.value(0), motivo};
    }
    return esito;
}

// The file's own bytes on standard output, code page and line ends included.
Esito salvasuuscita(const Impostazioni& imp, QTextStream& uscita)
{
    uscita.flush();
    QIODevice* dispositivo = uscita.device();
    const QByteArray dati = codificarighe(righeimpostazioni(imp));
    auto* file = qobject_cast<QFileDevice*>(dispositivo);
    if (!dispositivo || dispositivo->write(dati) != dati.size() || (file && !file->flush()))
        return {.stato = Esito::errore, .messaggio = testi::uscitanonscritta};
    return {};
}

}  // namespace

int eseguirigacomando(const QStringList& argomenti, QTextStream& uscita, QTextStream& errori,
                      Avanzamento* avanzamento)
{
    // Until the language is known, messages are in English.
    impostalingua(inglese);

    QCommandLineParser parser;
    parser.setApplicationDescription(testo(testi::descrizioneaiuto));
    parser.addPositionalArgument(QStringLiteral("FILE.nrd"), testo(testi::fileaiuto), QStringLiteral("[FILE.nrd]"));
    const QCommandLineOption aiuto = parser.addHelpOption();
    const Opzioni o;
    const QList<QCommandLineOption> tutte{o.versione, o.guida, o.lingua, o.apri, o.salva, o.esportazione, o.data,
                                          o.carta, o.orizzontale, o.risoluzione, o.barra, o.chiare,
                                          o.comecalcolate, o.zona, o.si};
    parser.addOptions(tutte);
    if (!parser.parse(argomenti)) {
        // An unknown option is told in the program's words, with a hint for
        // a single-dash one; a value missing or not wanted in the parser's.
        const QStringList ignote = parser.unknownOptionNames();
        if (ignote.isEmpty()) {
            errori << parser.errorText() << Qt::endl;
            return rendiconto({.stato = Esito::rifiutato}, errori);
        }
        for (const QString& a : argomenti.mid(1))
            if (a.size() > 1 && a.startsWith('-') && !a.startsWith(QLatin1String("--")) && a != QLatin1String("-h")
                && a != QLatin1String("-?"))
                return rendiconto(rifiuto(testi::opzioneuntrattino, {a}), errori);
        return rendiconto(rifiuto(testi::opzionesconosciuta, {QStringLiteral("--") + ignote.first()}), errori);
    }
    const auto mostra = [&](const QString& testo_) {
        uscita << testo_;
        uscita.flush();
        if (uscita.status() != QTextStream::Ok)
            return rendiconto({.stato = Esito::errore, .messaggio = testi::uscitanonscritta}, errori);
        return rendiconto({}, errori);
    };
    // An option given twice is refused, a flag too: a value would be taken
    // from one place and dropped at the other, and a repeated flag is as
    // likely a line put together wrong. Told in the language asked for, when
    // that much is clear.
    if (const QString ripetuta = primaripetuta(parser, tutte + QList{aiuto}); !ripetuta.isEmpty()) {
        if (parser.values(o.lingua).size() == 1 && numerolinguaopzione(parser.value(o.lingua)) != nessunalingua)
            impostalingua(numerolinguaopzione(parser.value(o.lingua)));
        return rendiconto(rifiuto(testi::opzioneripetuta, {ripetuta}), errori);
    }
    if (parser.isSet(aiuto))
        return mostra(parser.helpText());
    if (parser.isSet(o.versione))
        return mostra(QStringLiteral("TAVO.EXE 1.1\n"));

    int linguascelta = nessunalingua;
    if (parser.isSet(o.lingua)) {
        const QString nome = parser.value(o.lingua);
        linguascelta = numerolinguaopzione(nome);
        if (linguascelta == nessunalingua)
            return rendiconto(rifiuto(testi::linguasconosciuta, {nome}), errori);
        impostalingua(linguascelta);
    }

    if (parser.isSet(o.guida))
        return mostra(guidafile().join(QLatin1Char('\n')) + QLatin1Char('\n'));

    if (!parser.positionalArguments().isEmpty())
        return rendiconto(rifiuto(testi::argomentoinatteso, {parser.positionalArguments().first()}), errori);
    if (!parser.isSet(o.salva) && !parser.isSet(o.esportazione))
        return rendiconto(rifiuto(testi::nientedafare), errori);
    if (!parser.isSet(o.esportazione)) {
        for (const QCommandLineOption* opzione : o.soloesportazione())
            if (parser.isSet(*opzione))
                return rendiconto(rifiuto(testi::serveexport, {opzione->names().first()}), errori);
    }

    OpzioniEsportazione opzioni;
    if (const Esito letta = leggiesportazione(parser, o, opzioni); !letta)
        return rendiconto(letta, errori);

    Con<QString> zona;
    if (parser.isSet(o.zona) && !(zona = leggizona(parser.value(o.zona))).esito)
        return rendiconto(zona.esito, errori);

    InterlocutoreRegistrato utente({}, parser.isSet(o.si), &errori);
    Impostazioni imp;
    if (const Esito caricate = caricaimpostazioni(parser, o, linguascelta, imp, utente); !caricate)
        return rendiconto(caricate, errori);
    // An edit, after the settings are in: GMT follows the zone's standard
    // offset, and "none" leaves its row.
    if (parser.isSet(o.zona))
        (void)imp.impostatesto("zona", zona.valore);

    if (parser.isSet(o.salva)) {
        const Esito salvato = parser.value(o.salva) == QLatin1String("-") ? salvasuuscita(imp, uscita)
                                                                           : scrivifile(imp, parser.value(o.salva));
        if (!salvato)
            return rendiconto(salvato, errori);
    }
    if (parser.isSet(o.esportazione)) {
        opzioni.percorso = parser.value(o.esportazione);
        opzioni.avanzamento = avanzamento;
        return rendiconto(perlariga(esporta(imp, opzioni, utente)), errori);
    }
    return rendiconto({}, errori);
}

}  // namespace tavo
