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
                            QStringLiteral("Parameter file to read (default: the defaults file, else the start "
                                           "values). A file in another language is converted in memory; the file "
                                           "itself is never written."),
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
        opzioni.data = std::chrono::year_month_day{std::chrono::year(d.year()), std::chrono::month(unsigned(d.month())),
                                                   std::chrono::day(unsigned(d.day()))};
    }
    if (parser.isSet(o.risoluzione)) {
        bool ok = false;
        opzioni.risoluzione = parser.value(o.risoluzione).toInt(&ok);
        if (!ok)
            return rifiuto(testi::risoluzioneerrata, {parser.value(o.risoluzione)});
    }
    if (parser.isSet(o.carta))
        opzioni.carta = parser.value(o.carta);
    opzioni.orizzontale = parser.isSet(o.orizzontale);
    opzioni.foglio.barrascala = parser.isSet(o.barra);
    opzioni.foglio.aloni = parser.isSet(o.chiare);
    opzioni.foglio.separaetichette = !parser.isSet(o.comecalcolate);
    return {};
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
        auto lettura = leggifile(imp, letto, utente, Conversione::inmemoria);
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
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Solar compass designer. With --save or --export it works "
                                                    "without any window; otherwise it opens the program."));
    const QCommandLineOption aiuto = parser.addHelpOption();
    const Opzioni o;
    parser.addOptions({o.versione, o.guida, o.lingua, o.apri, o.salva, o.esportazione, o.data, o.carta,
                       o.orizzontale, o.risoluzione, o.barra, o.chiare, o.comecalcolate, o.si});

    // Until the language is known, messages are in English.
    impostalingua(inglese);
    if (!parser.parse(argomenti)) {
        // The parser's own words, then a hint for a single-dash option.
        errori << parser.errorText() << Qt::endl;
        Esito rifiutato{.stato = Esito::rifiutato};
        for (const QString& a : argomenti.mid(1))
            if (a.startsWith('-') && !a.startsWith(QLatin1String("--")) && a != QLatin1String("-h")
                && a != QLatin1String("-?")) {
                rifiutato = rifiuto(testi::opzioneuntrattino, {a});
                break;
            }
        return rendiconto(rifiutato, errori);
    }
    const auto mostra = [&](const QString& testo_) {
        uscita << testo_;
        uscita.flush();
        if (uscita.status() != QTextStream::Ok)
            return rendiconto({.stato = Esito::errore, .messaggio = testi::uscitanonscritta}, errori);
        return rendiconto({}, errori);
    };
    if (parser.isSet(aiuto))
        return mostra(parser.helpText());
    if (parser.isSet(o.versione))
        return mostra(QStringLiteral("TAVO.EXE 1.1\n"));

    int linguascelta = nessunalingua;
    if (parser.isSet(o.lingua)) {
        // "francais" for keyboards without "ç".
        const QString nome = parser.value(o.lingua);
        linguascelta = nome == QLatin1String("francais") ? francese : numerolingua(nome);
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

    InterlocutoreRegistrato utente({}, parser.isSet(o.si), &errori);
    Impostazioni imp;
    if (const Esito caricate = caricaimpostazioni(parser, o, linguascelta, imp, utente); !caricate)
        return rendiconto(caricate, errori);

    if (parser.isSet(o.salva)) {
        const Esito salvato = parser.value(o.salva) == QLatin1String("-") ? salvasuuscita(imp, uscita)
                                                                           : scrivifile(imp, parser.value(o.salva));
        if (!salvato)
            return rendiconto(salvato, errori);
    }
    if (parser.isSet(o.esportazione)) {
        opzioni.percorso = parser.value(o.esportazione);
        opzioni.avanzamento = avanzamento;
        return rendiconto(esporta(imp, opzioni, utente), errori);
    }
    return rendiconto({}, errori);
}

}  // namespace tavo
