#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "files/filedati.h"
#include "files/righe.h"
#include "resources/testi.h"
#include "salto.h"

using namespace tavo;

namespace {

QByteArray leggi(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

// Runs the built program with no display and a configuration folder of its own.
class TestRigaComando : public QObject {
    Q_OBJECT
    QTemporaryDir cartella;
    QString percorso(const QString& nome) const { return cartella.filePath(nome); }
    QString predefiniti() const { return cartella.filePath("config/tavo/tavo.ini"); }

    int esegui(const QStringList& argomenti, QByteArray* errori = nullptr)
    {
        return eseguicon(QStringLiteral(TAVO_ESEGUIBILE), argomenti, errori);
    }

    // No display, the test's folder, a configuration folder of its own.
    void prepara(QProcess& p) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("XDG_CONFIG_HOME", cartella.filePath("config"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(cartella.path());
    }

    // Runs `programma` (the program itself, or a shell that sets up a fault
    // and then runs it) in the test's folder, with no display.
    int eseguicon(const QString& programma, const QStringList& argomenti, QByteArray* errori = nullptr,
                  const QString& uscita = {})
    {
        QProcess p;
        if (!uscita.isEmpty())
            p.setStandardOutputFile(uscita);
        prepara(p);
        p.start(programma, argomenti);
        if (!p.waitForFinished(60000))
            return -1;
        if (errori)
            *errori = p.readAllStandardError();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // A file of the given settings in the given language, written by the core.
    QByteArray scritto(Impostazioni& imp, int numerolingua, const QString& nome)
    {
        impostalingua(numerolingua);
        const QString p = percorso(nome);
        if (!scrivifile(imp, p).riuscito())
            return {};
        return leggi(p);
    }

private slots:
    void initTestCase() { QVERIFY(cartella.isValid()); }
    void init() { QFile::remove(predefiniti()); }

    // An Italian file converted into English: the output is what the English
    // writer gives, and the input stays as it was.
    void converte()
    {
        Impostazioni imp;
        caricaavvio(imp);
        QVERIFY(imp.impostatesto("luogo", QStringLiteral("Citt\u00e0 @ prova")));
        QVERIFY(imp.impostariga("tipogon", 0));  // "none" in English
        imp.scegli({"posizleg", 2});
        const QByteArray inglese_ = scritto(imp, inglese, "atteso.nrd");
        scritto(imp, italiano, "ingresso.nrd");

        const QByteArray italiano_ = leggi(percorso("ingresso.nrd"));
        // The command line never writes its input, read-only or not.
        QVERIFY(QFile::setPermissions(percorso("ingresso.nrd"), QFile::ReadOwner | QFile::ReadUser));

        QByteArray errori;
        QCOMPARE(esegui({"--language", "english", "--open", "ingresso.nrd", "--save", "uscita.nrd"}, &errori), 0);
        QCOMPARE(leggi(percorso("uscita.nrd")), inglese_);
        QCOMPARE(leggi(percorso("ingresso.nrd")), italiano_);
        QCOMPARE(esegui({"--language", "english", "--open", "ingresso.nrd", "--date", "2001-01-01", "--resolution",
                         "20", "--export", "ingresso.svg"}, &errori), 0);
        QVERIFY(QFileInfo(percorso("ingresso.svg")).size() > 0);
        QCOMPARE(leggi(percorso("ingresso.nrd")), italiano_);
        QVERIFY(!QFile::exists(predefiniti()));

        QCOMPARE(esegui({"--language", "italiano", "--open", "uscita.nrd", "--save", "ritorno.nrd"}), 0);
        QCOMPARE(leggi(percorso("ritorno.nrd")), scritto(imp, italiano, "italiano.nrd"));
    }

    // Without --open the settings come from the defaults file, and without
    // --language so does the language; the defaults file is only read.
    void predefiniti_()
    {
        Impostazioni imp;
        caricaavvio(imp);
        QVERIFY(imp.impostatesto("circint", QStringLiteral("33")));
        const QByteArray italiano_ = scritto(imp, italiano, "predefiniti.nrd");
        QVERIFY(QDir().mkpath(QFileInfo(predefiniti()).path()));
        QVERIFY(QFile::copy(percorso("predefiniti.nrd"), predefiniti()));

        QCOMPARE(esegui({"--save", "da-predefiniti.nrd"}), 0);
        QCOMPARE(leggi(percorso("da-predefiniti.nrd")), italiano_);

        QCOMPARE(esegui({"--language", "english", "--save", "da-predefiniti-en.nrd"}), 0);
        QCOMPARE(leggi(percorso("da-predefiniti-en.nrd")), scritto(imp, inglese, "atteso-en.nrd"));
        QCOMPARE(leggi(predefiniti()), italiano_);
    }

    void avvio()
    {
        Impostazioni imp;
        caricaavvio(imp);
        QCOMPARE(esegui({"--save", "avvio.nrd"}), 0);
        QCOMPARE(leggi(percorso("avvio.nrd")), scritto(imp, inglese, "avvio-atteso.nrd"));
    }

    void errori_data()
    {
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<int>("stato");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("lingua sconosciuta") << QStringList{"--language", "deutsch", "--save", "x.nrd"} << 2
                                            << "the language deutsch is unknown: italiano, english or fran\u00e7ais\n";
        QTest::newRow("opzione sconosciuta") << QStringList{"--colour", "--save", "x.nrd"} << 2
                                             << "the option --colour is unknown: see --help\n";
        // Without --save or --export: still the command line, never a window.
        QTest::newRow("solo opzione sconosciuta") << QStringList{"--bogus"} << 2 << "bogus";
        QTest::newRow("solo lingua") << QStringList{"--language", "english"} << 2 << "--save";
        QTest::newRow("argomento in piu") << QStringList{"--save", "x.nrd", "y.nrd"} << 2
                                          << "the argument y.nrd is unexpected: see --help";
        // An option given twice is refused by name, whether it takes a value
        // or not, and in the language asked for.
        QTest::newRow("carta due volte") << QStringList{"--paper", "A4", "--paper", "A3", "--export", "x.pdf"} << 2
                                         << "--paper is given more than once";
        QTest::newRow("salva due volte, con =") << QStringList{"--save=x.nrd", "--save", "y.nrd"} << 2
                                                << "--save is given more than once";
        QTest::newRow("si due volte") << QStringList{"--yes", "--save", "x.nrd", "--yes"} << 2
                                      << "--yes is given more than once";
        QTest::newRow("aiuto due volte") << QStringList{"-h", "--help"} << 2 << "--help is given more than once";
        QTest::newRow("due volte, in italiano")
            << QStringList{"--language", "italiano", "--landscape", "--landscape", "--export", "x.pdf"} << 2
            << "--landscape \u00e8 data pi\u00f9 di una volta";
        QTest::newRow("lingua due volte") << QStringList{"--language", "italiano", "--language", "english",
                                                         "--save", "x.nrd"}
                                          << 2 << "--language is given more than once";
        QTest::newRow("carta senza esportazione") << QStringList{"--save", "x.nrd", "--paper", "A3"} << 2
                                                  << "--paper";
        QTest::newRow("barra senza esportazione") << QStringList{"--save", "x.nrd", "--scale-bar"} << 2
                                                  << "--scale-bar needs --export\n";
        QTest::newRow("etichette senza esportazione") << QStringList{"--save", "x.nrd", "--labels-as-computed"} << 2
                                                      << "--labels-as-computed needs --export\n";
        // Every wrong value in one form: what is wrong, then what is taken.
        QTest::newRow("data sbagliata") << QStringList{"--export", "x.pdf", "--date", "2024-02-30"} << 2
                                        << "the date 2024-02-30 is not a valid calendar date in the form YYYY-MM-DD\n";
        QTest::newRow("risoluzione non numero") << QStringList{"--export", "x.png", "--resolution", "alta"} << 2
                                                << "the resolution alta is not a whole number from 10 to 10000 dots "
                                                   "per inch\n";
        QTest::newRow("risoluzione fuori") << QStringList{"--export", "x.png", "--resolution", "-3"} << 2
                                           << "the resolution -3 is outside 10 to 10000 dots per inch\n";
        QTest::newRow("carta sconosciuta") << QStringList{"--export", "x.png", "--paper", "B99"} << 2
                                           << "the paper B99 is unknown: for example A3, ";
        // A file an export could not write reads like its other failures,
        // with no title of a save before it.
        QTest::newRow("esportazione in cartella mancante")
            << QStringList{"--resolution", "20", "--date", "2001-01-01", "--export", "manca/x.png"} << 1
            << "manca/x.png: not written, the folder does not exist\n";
        QTest::newRow("file mancante") << QStringList{"--open", "manca.nrd", "--save", "x.nrd"} << 1
                                       << "manca.nrd";
        QTest::newRow("cartella mancante") << QStringList{"--save", "manca/x.nrd"} << 1 << "manca/x.nrd";
        QTest::newRow("file rifiutato") << QStringList{"--open", "estraneo.txt", "--save", "x.nrd"} << 2
                                        << "Files estraneo.txt was not created by TAVO.EXE";
        // Single-dash words are refused, never taken by the toolkit or
        // opening a window.
        QTest::newRow("-v") << QStringList{"-v"} << 2 << "the option -v is unknown: options take two dashes";
        QTest::newRow("-platform") << QStringList{"-platform", "xcb"} << 2 << "the option -platform is unknown";
        QTest::newRow("-style=") << QStringList{"-style=fusion"} << 2 << "the option -style=fusion is unknown";
        QTest::newRow("-") << QStringList{"-"} << 2 << "the argument - is unexpected";
        // Wherever they stand: after an export or a save too.
        QTest::newRow("-platform dopo --export") << QStringList{"--export", "x.png", "-platform", "xcb"} << 2
                                                 << "the option -platform is unknown";
        QTest::newRow("-style dopo --save") << QStringList{"--save", "x.nrd", "-style", "fusion"} << 2
                                            << "the option -style is unknown";
        QTest::newRow("-reverse prima di --export") << QStringList{"-reverse", "--export", "x.png"} << 2
                                                    << "the option -reverse is unknown";
        QTest::newRow("foglio troppo piccolo") << QStringList{"--paper", "10x10", "--export", "x.pdf"} << 2
                                               << "the paper 10x10 is outside 50 to 2000 mm a side\n";
        QTest::newRow("foglio troppo grande") << QStringList{"--paper", "300x2001", "--export", "x.pdf"} << 2
                                              << "300x2001";
        QTest::newRow("fuso sconosciuto") << QStringList{"--zone", "rome", "--save", "x.nrd"} << 2
                                          << "the time zone rome is unknown: the closest names are Europe/Rome, ";
        QTest::newRow("fuso due volte")
            << QStringList{"--zone", "Europe/Rome", "--zone=none", "--save", "x.nrd"} << 2
            << "--zone is given more than once";
        QTest::newRow("messaggio in italiano") << QStringList{"--language", "italiano", "--save", "x.nrd", "--landscape"}
                                               << 2 << "--landscape richiede --export\n";
    }
    void errori()
    {
        QFETCH(QStringList, argomenti);
        QFETCH(int, stato);
        QFETCH(QString, messaggio);
        QFile estraneo(percorso("estraneo.txt"));
        QVERIFY(estraneo.open(QIODevice::WriteOnly));
        estraneo.write("[sezione]\r\nchiave=valore\r\n");
        estraneo.close();
        QFile::remove(percorso("x.nrd"));

        QByteArray errori;
        QCOMPARE(esegui(argomenti, &errori), stato);
        QVERIFY2(QString::fromUtf8(errori).contains(messaggio), errori.constData());
        QVERIFY(!QFile::exists(percorso("x.nrd")));
    }

    // --zone is an edit after the settings are read: GMT follows the zone's
    // standard offset; "none" clears the zone and keeps the row.
    void zona()
    {
        Impostazioni imp;
        caricaavvio(imp);
        QVERIFY(imp.impostariga("gmt", 22));  // -05.00
        scritto(imp, inglese, "ovest.nrd");

        QByteArray errori;
        QCOMPARE(esegui({"--open", "ovest.nrd", "--zone", "Asia/Kolkata", "--save", "india.nrd"}, &errori), 0);
        QVERIFY2(leggi(percorso("india.nrd")).contains("\r\nGMT= +05.30\r\nzone= Asia/Kolkata\r\n"),
                 errori.constData());
        QCOMPARE(esegui({"--open", "india.nrd", "--zone", "none", "--save", "nessuna.nrd"}, &errori), 0);
        QVERIFY(leggi(percorso("nessuna.nrd")).contains("\r\nGMT= +05.30\r\nzone= \r\n"));
    }

    // "Today" is the local date, as in the windows: twenty-six hours apart,
    // the two ends of the world's zones never share a date.
    void oggilocale_data()
    {
        QTest::addColumn<QString>("fuso");
        QTest::addColumn<int>("ore");  // the zone's offset from UTC
        QTest::newRow("UTC-12") << "Etc/GMT+12" << -12;
        QTest::newRow("UTC+14") << "Etc/GMT-14" << 14;
    }
    void oggilocale()
    {
        QFETCH(QString, fuso);
        QFETCH(int, ore);
        const QDate oggi = QDateTime::currentDateTimeUtc().addSecs(ore * 3600).date();
        QFile::remove(percorso("oggi.dxf"));
        QProcess p;
        prepara(p);
        QProcessEnvironment env = p.processEnvironment();
        env.insert("TZ", fuso);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TAVO_ESEGUIBILE), {"--yes", "--export", "oggi.dxf"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        // The notes' date line: "date D month YYYY".
        const QByteArray dxf = leggi(percorso("oggi.dxf"));
        const QByteArray attesa = "\ndate " + QByteArray::number(oggi.day()) + ' ';
        const qsizetype dove = dxf.indexOf(attesa);
        QVERIFY2(dove >= 0, attesa.constData());
        QVERIFY(dxf.mid(dove, 40).contains(QByteArray::number(oggi.year())));
    }

    // A name whose bytes are not UTF-8 cannot be taken as it stands: it is
    // refused before anything is written, never written under another name.
    void nomenonutf8_data()
    {
        QTest::addColumn<QString>("argomenti");
        QTest::newRow("salva") << "--save \"$n\"";
        QTest::newRow("esporta") << "--export \"$n.png\" --resolution 10";
        QTest::newRow("apri") << "--open \"$n\" --save x.nrd";
    }
    void nomenonutf8()
    {
        QFETCH(QString, argomenti);
        QDir(percorso("nomi")).removeRecursively();
        QVERIFY(QDir(cartella.path()).mkdir("nomi"));
        QByteArray errori;
        const int stato = eseguicon(QStringLiteral("sh"),
                                    {"-c", QStringLiteral("cd nomi && n=$(printf '\\377\\376-bad.nrd') && exec \"$0\" ")
                                               + argomenti,
                                     QStringLiteral(TAVO_ESEGUIBILE)},
                                    &errori);
        QCOMPARE(stato, 2);
        QVERIFY2(errori.contains("not UTF-8"), errori.constData());
        QCOMPARE(QDir(percorso("nomi")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList());
    }

    // A line no field can take stops a batch before it writes anything, and
    // is named on standard error; from the defaults file as from --open.
    void righescartate_data()
    {
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<QString>("uscita");
        QTest::newRow("salva") << QStringList{"--open", "scartata.nrd", "--save", "x.nrd"} << "x.nrd";
        QTest::newRow("esporta") << QStringList{"--open", "scartata.nrd", "--export", "x.svg"} << "x.svg";
        QTest::newRow("predefiniti") << QStringList{"--save", "x.nrd"} << "x.nrd";
    }
    void righescartate()
    {
        QFETCH(QStringList, argomenti);
        QFETCH(QString, uscita);
        const QByteArray contenuto("[TAVO.EXE 1.1]\r\nABC: english\r\nplace= Roma\r\nbackcolour= -5\r\n"
                                   "goniometer: sundial\r\n");
        for (const QString& p : {percorso("scartata.nrd"), predefiniti()}) {
            QVERIFY(QDir().mkpath(QFileInfo(p).path()));
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenuto);
        }
        QFile::remove(percorso(uscita));

        QByteArray errori;
        QCOMPARE(esegui(argomenti, &errori), 2);
        QVERIFY2(errori.contains("\ngoniometer: sundial\nbackcolour= -5\n"), errori.constData());
        QVERIFY(!QFile::exists(percorso(uscita)));
    }

    // A defaults file that is no regular file is told and passed over: the
    // run goes on from the start values, never blocks, and the save that
    // was asked for is done.
    void predefinitispeciali_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("cartella") << "dir";
        QTest::newRow("FIFO") << "fifo";
    }
    void predefinitispeciali()
    {
        QFETCH(QString, tipo);
        QVERIFY(QDir().mkpath(QFileInfo(predefiniti()).path()));
        if (tipo == "dir")
            QVERIFY(QDir().mkpath(predefiniti()));
        else
            QCOMPARE(QProcess::execute("mkfifo", {predefiniti()}), 0);
        Impostazioni imp;
        caricaavvio(imp);
        QFile::remove(percorso("x.nrd"));
        QByteArray errori;
        const int stato = esegui({"--save", "x.nrd"}, &errori);
        if (tipo == "dir")
            QDir(predefiniti()).removeRecursively();
        QCOMPARE(stato, 0);
        QVERIFY2(errori.contains("not a regular file"), errori.constData());
        QCOMPARE(leggi(percorso("x.nrd")), scritto(imp, inglese, "avvio-atteso.nrd"));
        // With both the language and the file given, it is not even looked at.
        QCOMPARE(esegui({"--language", "english", "--open", "x.nrd", "--save", "y.nrd"}, &errori), 0);
        QVERIFY2(errori.isEmpty(), errori.constData());
    }

    // French files: the language line in the single-byte code page, and the
    // language named with or without its cedilla; a French file opened in
    // Italian comes out as the Italian writer gives it.
    void francese_()
    {
        QCOMPARE(esegui({"--language", "fran\u00e7ais", "--save", "fr.nrd"}), 0);
        const QByteArray francese_ = leggi(percorso("fr.nrd"));
        QVERIFY(francese_.startsWith("[TAVO.EXE 1.1]\r\nABC: fran\xE7" "ais\r\nlieu= Venezia - San Marco\r\n"));
        QCOMPARE(esegui({"--language", "francais", "--save", "fr2.nrd"}), 0);
        QCOMPARE(leggi(percorso("fr2.nrd")), francese_);
        QCOMPARE(esegui({"--language", "italiano", "--open", "fr.nrd", "--save", "it.nrd"}), 0);
        Impostazioni imp;
        caricaavvio(imp);
        QCOMPARE(leggi(percorso("it.nrd")), scritto(imp, italiano, "it-atteso.nrd"));
    }

    // The file guide names every line and the texts a chosen value may be,
    // in the chosen language.
    void guidafile_()
    {
        QProcess p;
        p.start(QStringLiteral(TAVO_ESEGUIBILE), {"--help-file"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QString inglese_ = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY(inglese_.startsWith("place=   # free text"));
        QVERIFY(inglese_.contains("\nfractional hour lines frequency:   # one of:\n    none\n"));
        QVERIFY(inglese_.contains("\n    every ten minutes\n"));
        QVERIFY(inglese_.contains("\nnotes font colour=   # colour"));
        p.start(QStringLiteral(TAVO_ESEGUIBILE), {"--language", "italiano", "--help-file"});
        QVERIFY(p.waitForFinished(60000));
        const QString italiano_ = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY(italiano_.startsWith(QStringLiteral("localit\u00e0=   # testo libero")));
        QVERIFY(italiano_.contains("\n    ogni dieci minuti\n"));
        QCOMPARE(italiano_.count('\n'), inglese_.count('\n'));
    }

    // The file on standard output is the file --save writes, byte for byte;
    // --version names the program.
    void uscitastandard()
    {
        QCOMPARE(esegui({"--language", "italiano", "--save", "file.nrd"}), 0);
        QProcess p;
        p.setWorkingDirectory(cartella.path());
        p.start(QStringLiteral(TAVO_ESEGUIBILE), {"--language", "italiano", "--save", "-"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardOutput(), leggi(percorso("file.nrd")));
        QCOMPARE(p.readAllStandardError(), QByteArray());

        p.start(QStringLiteral(TAVO_ESEGUIBILE), {"--version"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.readAllStandardOutput(), QByteArray("TAVO.EXE 1.1\n"));
    }

    // A sheet given in millimetres is drawn at that size; standard error
    // carries no toolkit notice.
    // Labels are kept apart unless asked otherwise: on a dial with every
    // ten minutes numbered at both ends, fewer texts stand on the page than
    // the label rule computes (some go, the others move).
    void etichettecomecalcolate()
    {
        QVERIFY(esegui({"--language", "english", "--save", "denso.nrd"}) == 0);
        QByteArray dati = leggi(percorso("denso.nrd"));
        dati.replace("numbers position related to hours: inner", "numbers position related to hours: both");
        dati.replace("fractional hour lines frequency: none", "fractional hour lines frequency: every ten minutes");
        dati.replace("number on fractional hour lines: none", "number on fractional hour lines: arabic");
        QFile f(percorso("denso.nrd"));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size());
        f.close();
        const QStringList base{"--open", "denso.nrd", "--date", "2001-01-01"};
        QCOMPARE(esegui(base + QStringList{"--export", "separate.dxf"}), 0);
        QCOMPARE(esegui(base + QStringList{"--labels-as-computed", "--export", "calcolate.dxf"}), 0);
        const auto testi = [](const QByteArray& dxf) { return dxf.count("\r\nTEXT\r\n"); };
        const qsizetype separate = testi(leggi(percorso("separate.dxf")));
        const qsizetype calcolate = testi(leggi(percorso("calcolate.dxf")));
        QVERIFY2(separate > 100 && separate < calcolate, qPrintable(QStringLiteral("%1 %2").arg(separate).arg(calcolate)));
    }

    void fogliomisurato()
    {
        QByteArray errori;
        QCOMPARE(esegui({"--paper", "300x300", "--resolution", "30", "--date", "2001-01-01", "--export", "q.png"},
                        &errori),
                 0);
        QCOMPARE(errori, QByteArray());
        const QImage immagine(percorso("q.png"));
        // 300 mm at 30 dots per inch.
        QCOMPARE(immagine.size(), QSize(354, 354));
        QCOMPARE(qRound(immagine.dotsPerMeterX() * 0.0254), 30);
    }

    // On a terminal an export tells its progress on standard error: the five
    // stages in order with their percentages, on one line rewritten in place
    // and ended at 100. (Without a terminal standard error stays empty, as
    // above.)
    void avanzamento()
    {
        const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
        if (script.isEmpty())
            QSKIP("script (util-linux) is not installed: no pseudo-terminal to run the program on");
        QProcess p;
        prepara(p);
        const QString comando =
            QStringLiteral("'%1' --date 2001-01-01 --resolution 30 --export terminale.pdf").arg(TAVO_ESEGUIBILE);
        p.start(script, {"-q", "-e", "-c", comando, "/dev/null"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QString terminale = QString::fromUtf8(p.readAllStandardOutput());
        static const QRegularExpression ordine(
            QStringLiteral("^\\rencumbrance   0%.*\\rgoniometer  20%.*\\rhour line  40%  1/13.*hour line  40%  13/13"
                           ".*\\rsunrise sunset  60%.*\\rsunrise sunset  70%.*\\rdeclination line  80%  13/13"
                           ".*\\rdeclination line 100% *\\r?\\n$"),
            QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(ordine.match(terminale).hasMatch(), qPrintable(terminale.toUtf8().right(300).toPercentEncoding(" %/")));
        QVERIFY(QFile::exists(percorso("terminale.pdf")));
    }

    // --open - reads standard input as it reads a file: the same decoding and
    // conversion from another language in memory, the same refusals and
    // limit, with standard input named where a path would be.
    void ingressostandard_data()
    {
        QTest::addColumn<QByteArray>("ingresso");
        QTest::addColumn<int>("stato");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QByteArray>("uscita");
        Impostazioni imp;
        caricaavvio(imp);
        QVERIFY(imp.impostatesto("luogo", QStringLiteral("Citt\u00e0 @ prova")));
        QTest::newRow("file italiano") << scritto(imp, italiano, "stdin-it.nrd") << 0 << ""
                                       << scritto(imp, inglese, "stdin-en.nrd");
        QTest::newRow("non nostro") << QByteArray("[sezione]\r\nchiave=valore\r\n") << 2
                                    << "Files standard input was not created by TAVO.EXE" << QByteArray();
        QTest::newRow("vuoto") << QByteArray() << 2 << "Files standard input was not created by TAVO.EXE"
                               << QByteArray();
        QTest::newRow("oltre il limite") << QByteArray(dimensionemassima + 1, ' ') << 1
                                         << "standard input\nthe file is too large" << QByteArray();
    }
    void ingressostandard()
    {
        QFETCH(QByteArray, ingresso);
        QFETCH(int, stato);
        QFETCH(QString, messaggio);
        QFETCH(QByteArray, uscita);
        QProcess p;
        prepara(p);
        p.start(QStringLiteral(TAVO_ESEGUIBILE), {"--language", "english", "--open", "-", "--save", "-"});
        QVERIFY(p.waitForStarted());
        p.write(ingresso);
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(60000));
        const QByteArray errori = p.readAllStandardError();
        QCOMPARE(p.exitCode(), stato);
        QVERIFY2(QString::fromUtf8(errori).contains(messaggio), errori.constData());
        QCOMPARE(p.readAllStandardOutput(), uscita);
    }

    // Help names the file the windows open and the exit statuses.
    void aiuto()
    {
        QProcess p;
        prepara(p);
        p.start(QStringLiteral(TAVO_ESEGUIBILE), {"--help"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QString testo_ = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(testo_.contains(QRegularExpression("^Usage: \\S*tavo \\[options\\] \\[FILE\\.nrd\\]\n")),
                 qPrintable(testo_));
        QVERIFY(testo_.contains(QRegularExpression("\n  FILE\\.nrd +Parameter file to open in the windows")));
        QVERIFY(testo_.contains(QRegularExpression("\n  --zone <name> +Time zone of the dial")));
        QVERIFY(testo_.contains("\nExit status: 0 done; 1 a file could not be read or written"));
        QVERIFY(testo_.contains("; 2 bad options, settings refused by a check, or a file that is not a settings "
                                "file"));
    }

    // Help that cannot be written is not reported as done.
    void aiutononscritto()
    {
        QByteArray errori;
        QCOMPARE(eseguicon(QStringLiteral(TAVO_ESEGUIBILE), {"--help"}, &errori, "/dev/full"), 1);
        QVERIFY2(errori.contains("cannot write to standard output"), errori.constData());
    }

    // Faults met while writing or reading. Each case runs in the folder
    // "guasto": `preparazione` (a shell fragment) sets it up, the program
    // runs, and the old file must come out byte for byte as it was, with no
    // file left beside it. A full disk is a small tmpfs mounted over the
    // folder in a private mount namespace.
    void guasti_data()
    {
        QTest::addColumn<QString>("preparazione");
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<int>("stato");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QString>("vecchio");  // the file that must survive, "" for none
        QTest::addColumn<bool>("pieno");

        const QString riempi = QStringLiteral("dd if=/dev/zero of=guasto/riempi bs=1k 2>/dev/null; ");
        QTest::newRow("disco pieno, salva") << riempi << QStringList{"--save", "guasto/a.nrd"} << 1
                                            << "No space left on device" << "a.nrd" << true;
        QTest::newRow("disco pieno, png") << riempi
                                          << QStringList{"--date", "2001-01-01", "--resolution", "20",
                                                         "--export", "guasto/d.png"}
                                          << 1 << "No space left on device" << "d.png" << true;
        QTest::newRow("disco pieno, dxf") << riempi
                                          << QStringList{"--date", "2001-01-01", "--export", "guasto/d.dxf"}
                                          << 1 << "No space left on device" << "d.dxf" << true;
        // A file in the other language is converted in memory: on a full
        // disk it keeps its words, and only the output fails.
        QTest::newRow("disco pieno, conversione")
            << riempi << QStringList{"--language", "italiano", "--open", "guasto/en.nrd", "--yes", "--date",
                                     "2001-01-01", "--resolution", "20", "--export", "guasto/c.svg"}
            << 1 << "No space left on device" << "en.nrd" << true;
        QTest::newRow("file troppo grande per il limite")
            << "ulimit -f 1; trap '' XFSZ; " << QStringList{"--save", "guasto/a.nrd"} << 1 << "File too large"
            << "a.nrd" << false;

        // Nearly full: the disk keeps `n` pages free, and the worst-case dial
        // needs more in every format (the smallest, its PNG at 100 dpi, is
        // about 170 kB). The disk takes the first pages, then refuses, and
        // every writer must lose that to nothing, whether it checks its writes
        // or not. A size limit does the same within a single write: part of
        // it goes in, the rest fails.
        const QString peggiore = QStringLiteral(TAVO_SORGENTI "/bench/worst-case.nrd");
        const auto lascia = [](int n) {
            return QStringLiteral("dd if=/dev/zero of=guasto/riempi bs=$(stat -f -c %S guasto) "
                                  "count=$(($(stat -f -c %a guasto) - %1)) 2>/dev/null; ")
                .arg(n);
        };
        for (const QString formato : {"pdf", "svg", "png", "dxf", "csv"}) {
            const QString uscita = QStringLiteral("d.") + formato;
            const QStringList argomenti{"--open", peggiore, "--yes", "--date", "2001-01-01", "--resolution", "100",
                                        "--export", QStringLiteral("guasto/") + uscita};
            for (const int n : {0, 1, 2, 5, 20})
                QTest::addRow("quasi pieno, %s, %d pagine libere", qPrintable(formato), n)
                    << lascia(n) << argomenti << 1 << "No space left on device" << uscita << true;
            QTest::addRow("limite a meta scrittura, %s", qPrintable(formato))
                << "ulimit -f 64; trap '' XFSZ; " << argomenti << 1 << "File too large" << uscita << false;
        }
        QTest::newRow("cartella mancante") << "" << QStringList{"--save", "guasto/manca/a.nrd"} << 1
                                           << "the folder does not exist" << "a.nrd" << false;
        QTest::newRow("una cartella") << "mkdir guasto/c.nrd; " << QStringList{"--save", "guasto/c.nrd"} << 1
                                      << "not a regular file" << "a.nrd" << false;
        QTest::newRow("una periferica") << "" << QStringList{"--save", "/dev/full"} << 1 << "not a regular file"
                                        << "a.nrd" << false;
        QTest::newRow("collegamento a una periferica")
            << "ln -s /dev/zero guasto/z.png; "
            << QStringList{"--date", "2001-01-01", "--resolution", "20", "--export", "guasto/z.png"} << 1
            << "not a regular file" << "a.nrd" << false;
        QTest::newRow("FIFO da aprire") << "mkfifo guasto/f.nrd; "
                                        << QStringList{"--open", "guasto/f.nrd", "--save", "guasto/a.nrd"} << 1
                                        << "not a regular file" << "a.nrd" << false;
        QTest::newRow("periferica da aprire") << ""
                                              << QStringList{"--open", "/dev/zero", "--save", "guasto/a.nrd"} << 1
                                              << "not a regular file" << "a.nrd" << false;
    }
    void guasti()
    {
        QFETCH(QString, preparazione);
        QFETCH(QStringList, argomenti);
        QFETCH(int, stato);
        QFETCH(QString, messaggio);
        QFETCH(QString, vecchio);
        QFETCH(bool, pieno);

        QDir(percorso("guasto")).removeRecursively();
        QFile::remove(percorso("esito"));
        QFile::remove(percorso("c.svg"));
        QVERIFY(QDir(cartella.path()).mkdir("guasto"));
        Impostazioni imp;
        caricaavvio(imp);
        QVERIFY(imp.impostatesto("luogo", QStringLiteral("Roma")));
        const QByteArray contenuto = vecchio.endsWith(".png") ? QByteArray(3000, 'p')
                                                              : scritto(imp, inglese, "originale.nrd");
        QVERIFY(!contenuto.isEmpty());
        const QString origine = percorso("originale.bin");
        QFile::remove(origine);
        {
            QFile f(origine);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenuto);
        }

        // Inside the shell: set up and run in a subshell (a limit set there
        // binds the program only), then report the old file's bytes and
        // the folder's names, before a private mount goes away.
        QString copione = QStringLiteral("set -u; ");
        if (pieno)
            copione += QStringLiteral("mount -t tmpfs -o size=1m tavo guasto || exit 99; ");
        copione += QStringLiteral("cp originale.bin guasto/%1; (%2\"$0\" \"$@\"); rc=$?; "
                                  "cp guasto/%1 dopo.bin 2>/dev/null; ls -A guasto > elenco; exit $rc")
                       .arg(vecchio, preparazione);
        QStringList tutti{"-c", copione, QStringLiteral(TAVO_ESEGUIBILE)};
        tutti += argomenti;
        QString programma = QStringLiteral("sh");
        if (pieno) {
            tutti.prepend(programma);
            tutti = QStringList{"-m", "--propagation", "private"} + tutti;
            programma = QStringLiteral("unshare");
        }
        QFile::remove(percorso("dopo.bin"));
        QByteArray errori;
        const int esito = eseguicon(programma, tutti, &errori);
        if (pieno && (esito == 99 || (esito != stato && errori.contains("unshare"))))
            TAVO_SALTA("no private mount namespace on this machine");
        QCOMPARE(esito, stato);
        QVERIFY2(QString::fromUtf8(errori).contains(messaggio), errori.constData());
        QCOMPARE(leggi(percorso("dopo.bin")), contenuto);
        QStringList elenco = QString::fromUtf8(leggi(percorso("elenco"))).split('\n', Qt::SkipEmptyParts);
        elenco.removeAll("riempi");
        QStringList attesi{vecchio};
        for (const char* nome : {"c.nrd", "z.png", "f.nrd"})
            if (preparazione.contains(nome))
                attesi << nome;
        elenco.sort();
        attesi.sort();
        QCOMPARE(elenco, attesi);
        QVERIFY(!QFile::exists(percorso("c.svg")));
        QVERIFY(QFileInfo("/dev/full").exists() && !QFileInfo("/dev/full").isFile());
    }
};

QTEST_GUILESS_MAIN(TestRigaComando)
#include "tst_rigacomando.moc"
