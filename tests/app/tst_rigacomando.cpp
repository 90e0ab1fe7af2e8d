#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "files/filedati.h"
#include "resources/testi.h"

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
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("XDG_CONFIG_HOME", cartella.filePath("config"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(cartella.path());
        p.start(QStringLiteral(TAVO_ESEGUIBILE), argomenti);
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
        InterlocutoreRegistrato utente;
        const QString p = percorso(nome);
        if (!scrivifile(imp, p, utente).riuscito())
            return {};
        return leggi(p);
    }

private slots:
    void initTestCase() { QVERIFY(cartella.isValid()); }
    void init() { QFile::remove(predefiniti()); }

    // An Italian file converted into English: the output is what the English
    // writer gives, and the input has been converted on disk.
    void converte()
    {
        Impostazioni imp;
        caricaavvio(imp);
        QVERIFY(imp.impostatesto("luogo", QStringLiteral("Citt\u00e0 @ prova")));
        QVERIFY(imp.impostariga("tipogon", 0));  // "none" in English
        imp.scegli({"posizleg", 2});
        const QByteArray inglese_ = scritto(imp, inglese, "atteso.nrd");
        scritto(imp, italiano, "ingresso.nrd");

        QByteArray errori;
        QCOMPARE(esegui({"--language", "english", "--open", "ingresso.nrd", "--save", "uscita.nrd"}, &errori), 0);
        QCOMPARE(leggi(percorso("uscita.nrd")), inglese_);
        QCOMPARE(leggi(percorso("ingresso.nrd")), inglese_);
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
                                            << "deutsch";
        QTest::newRow("opzione sconosciuta") << QStringList{"--colour", "--save", "x.nrd"} << 2 << "colour";
        // Without --save or --export: still the command line, never a window.
        QTest::newRow("solo opzione sconosciuta") << QStringList{"--bogus"} << 2 << "bogus";
        QTest::newRow("solo lingua") << QStringList{"--language", "english"} << 2 << "--save";
        QTest::newRow("argomento in piu") << QStringList{"--save", "x.nrd", "y.nrd"} << 2 << "y.nrd";
        QTest::newRow("carta senza esportazione") << QStringList{"--save", "x.nrd", "--paper", "A3"} << 2
                                                  << "--paper";
        QTest::newRow("data sbagliata") << QStringList{"--export", "x.pdf", "--date", "2024-02-30"} << 2
                                        << "2024-02-30";
        QTest::newRow("risoluzione sbagliata") << QStringList{"--export", "x.png", "--resolution", "-3"} << 2
                                               << "-3";
        QTest::newRow("file mancante") << QStringList{"--open", "manca.nrd", "--save", "x.nrd"} << 1
                                       << "manca.nrd";
        QTest::newRow("cartella mancante") << QStringList{"--save", "manca/x.nrd"} << 1 << "manca/x.nrd";
        QTest::newRow("file rifiutato") << QStringList{"--open", "estraneo.txt", "--save", "x.nrd"} << 2
                                        << "Files estraneo.txt was not created by TAVO.EXE";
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
};

QTEST_GUILESS_MAIN(TestRigaComando)
#include "tst_rigacomando.moc"
