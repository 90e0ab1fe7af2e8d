#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>

#include "files/filedati.h"
#include "esportazioni.h"
#include "printing/carta.h"
#include "printing/esportazione.h"
#include "printing/stampabussola.h"
#include "registratore.h"
#include "resources/testi.h"
#include "settings/controlli.h"
#include "settings/impostazioni.h"

using namespace tavo;
using namespace std::chrono;

namespace {

// The start values on an A4 page at `dpi`, through the data check.
struct Pronta {
    Impostazioni imp;
    InterlocutoreRegistrato utente;
    ValoriPagina v;
    bool controllato = false;
    Luogo luogo{};
    explicit Pronta(int dpi) : v(leggipagina(QPageSize(QPageSize::A4), false, dpi))
    {
        caricaavvio(imp);
        const auto [e, l] = controlladati(imp, utente, fogliopagina(v));
        controllato = e.riuscito();
        luogo = l;
    }
    Registratore dispositivo() const { return Registratore(v.pixel.width(), v.pixel.height(), v.risoluzione); }
};

// The paper pass of the start values on an A4 recording device at `dpi`,
// after a passing data check.
struct Carta {
    bool controllato = false;  // the data check passed and the pass ran
    Esito esito;
    Risultato risultato;
    std::size_t testi = 0;
};
Carta passocarta(int dpi, Avanzamento* avanzamento = nullptr)
{
    Pronta p(dpi);
    Carta c;
    if (!p.controllato)
        return c;
    c.controllato = true;
    Registratore dispositivo = p.dispositivo();
    QPainter pittore(&dispositivo);
    const auto r = stampabussola(pittore, p.imp, p.luogo, paginacarta(p.v), 2001y / 1 / 1, p.utente, avanzamento);
    c.esito = r.esito;
    c.risultato = r.valore;
    pittore.end();
    c.testi = dispositivo.motore.testi.size();
    return c;
}

// Colour and width in millimetres (to 0.01) of every stroked line or curve of
// an SVG export at `dpi`, whose groups may scale what they hold.
QSet<QString> tratti(const QString& svg, int dpi)
{
    static const QRegularExpression tratto(
        u"<g ([^>]*stroke=\"(#[0-9a-fA-F]{6})\"[^>]*stroke-width=\"([\\d.]+)\"[^>]*)>\\s*<(?:path|polyline)"_qs);
    static const QRegularExpression scala(u"transform=\"scale\\(([\\d.]+)\\)\""_qs);
    QSet<QString> t;
    for (const auto& m : tratto.globalMatch(svg)) {
        const auto s = scala.match(m.captured(1));
        const double k = s.hasMatch() ? s.captured(1).toDouble() : 1;
        t << m.captured(2) + QLatin1Char(' ') + QString::number(m.captured(3).toDouble() * k * 25.4 / dpi, 'f', 2);
    }
    return t;
}

// Every field's value, by its name and index, then the changed flag.
QStringList istantanea(const Impostazioni& imp)
{
    QStringList valori;
    const auto campi = Impostazioni::campi();
    for (int i = 0; i < int(campi.size()); ++i) {
        QString v;
        switch (campi[std::size_t(i)].tipo) {
        case Tipo::testo: v = imp.testo(i); break;
        case Tipo::lista: v = QString::number(imp.riga(i)); break;
        case Tipo::opzione: v = QString::number(imp.scelto(i)); break;
        case Tipo::spunta: v = QString::number(imp.spunta(i)); break;
        case Tipo::colore: v = QString::number(imp.colore(i)); break;
        case Tipo::carattere: v = imp.carattere(i); break;
        }
        const std::string_view nome = campi[std::size_t(i)].nome;
        valori << QStringLiteral("%1(%2)=%3")
                      .arg(QLatin1String(nome.data(), qsizetype(nome.size())))
                      .arg(campi[std::size_t(i)].indice)
                      .arg(v);
    }
    valori << QStringLiteral("changed=%1").arg(imp.modificato());
    return valori;
}

}  // namespace

class TestEsportazione : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { impostalingua(inglese); }

    // 15 mm margins at 240 dots per inch are 142 pixels on every side.
    void margini()
    {
        const Carta c = passocarta(240);
        QVERIFY(c.esito.riuscito());
        for (double m : c.risultato.margine)
            QCOMPARE(m, 142.0);
    }

    // A pass cancelled at its first check point reports it and prints no notes.
    void annullata()
    {
        struct Annulla : Avanzamento {
            bool punto() override { return true; }
        } annulla;
        const Carta c = passocarta(240, &annulla);
        QVERIFY(c.controllato);
        QCOMPARE(c.esito.stato, Esito::annullato);
        QCOMPARE(c.testi, std::size_t(0));
    }

    // The shared routine tells a cancelled pass from one refused because
    // another was running; neither leaves a page to keep.
    void resa()
    {
        Pronta p(100);
        QVERIFY(p.controllato);
        struct Annulla : Avanzamento {
            bool punto() override { return true; }
        } annulla;
        struct Rientra : Avanzamento {
            std::function<void()> dentro;
            bool punto() override
            {
                if (dentro) std::exchange(dentro, nullptr)();
                return false;
            }
        } rientra;
        Registratore primo = p.dispositivo(), secondo = p.dispositivo();
        const PassataCarta passata{.imp = p.imp, .luogo = p.luogo, .valori = p.v, .data = 2001y / 1 / 1, .utente = p.utente};
        const auto con = [&passata](Avanzamento* a) {
            PassataCarta c = passata;
            c.avanzamento = a;
            return c;
        };
        QCOMPARE(stampasudispositivo(primo, con(&annulla)).esito.stato, Esito::annullato);
        Esito dentro;
        rientra.dentro = [&] { dentro = stampasudispositivo(secondo, passata).esito; };
        QCOMPARE(stampasudispositivo(primo, con(&rientra)).esito.stato, Esito::fatto);
        QCOMPARE(dentro.stato, Esito::occupato);
        QCOMPARE(dentro.messaggio, testi::passoincorso);
        QCOMPARE(secondo.motore.operazioni(), std::size_t(0));
    }

    // A width n is n points on paper whatever the resolution: the same dial
    // at 150 and at 1200 dpi has the same strokes in millimetres, "solid -
    // 2 pt" is 0.71 mm, and a dotted North line keeps the 1 pt it starts with
    // instead of becoming a hairline.
    void spessori_data()
    {
        QTest::addColumn<int>("spesnord");
        QTest::addColumn<QString>("nord");
        QTest::newRow("solid - 2 pt") << 5 << u"#ff0000 0.71"_qs;
        QTest::newRow("dotted") << 2 << u"#ff0000 0.35"_qs;
    }
    void spessori()
    {
        QFETCH(int, spesnord);
        QFETCH(QString, nord);
        static int scelto;
        scelto = spesnord;
        QTemporaryDir cartella;
        QSet<QString> visti[2];
        const int dpi[2] = {150, 1200};
        for (int i = 0; i < 2; ++i) {
            const auto o = opzioni(cartella.filePath(u"dial%1.svg"_qs.arg(dpi[i])), dpi[i]);
            QCOMPARE(esportaavvio(o, [](Impostazioni& imp) { imp.impostariga("spesnord", scelto); }).stato, 0);
            visti[i] = tratti(QString::fromUtf8(leggi(o.percorso)), dpi[i]);
        }
        QVERIFY(visti[0].size() > 2);
        QCOMPARE(visti[1], visti[0]);
        QVERIFY2(visti[0].contains(nord), qPrintable(QStringList(visti[0].values()).join(u", ")));
        for (const QString& t : visti[0])
            QVERIFY2(t.section(u' ', 1).toDouble() >= 0.35, qPrintable(t));
    }

    void errori_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("carta");
        QTest::addColumn<int>("risoluzione");
        QTest::addColumn<int>("stato");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("unknown extension") << u"dial.jpg"_qs << u"A4"_qs << 300 << 2 << u"dial.jpg"_qs;
        QTest::newRow("unknown paper") << u"dial.pdf"_qs << u"A99"_qs << 300 << 2 << u"A99"_qs;
        QTest::newRow("no resolution") << u"dial.png"_qs << u"A4"_qs << 0 << 2 << u"resolution"_qs;
        QTest::newRow("resolution past int range")
            << u"dial.pdf"_qs << u"A4"_qs << 2000000000 << 2 << u"resolution 2000000000"_qs;
        QTest::newRow("resolution too high") << u"dial.svg"_qs << u"A4"_qs << 10001 << 2 << u"10000"_qs;
        QTest::newRow("missing folder") << u"nofolder/dial.pdf"_qs << u"A4"_qs << 300 << 1
                                        << u"nofolder/dial.pdf"_qs;
        QTest::newRow("a folder") << u"folder.svg/"_qs << u"A4"_qs << 30 << 1 << u"not a regular file"_qs;
        // "name@target": a symbolic link to a device, with a name of the right type.
        QTest::newRow("a link to a device")
            << u"device.svg@/dev/null"_qs << u"A4"_qs << 30 << 1 << u"not a regular file"_qs;
        // 2,400 dpi on A4 would take 2.2 GB before a pixel is drawn.
        QTest::newRow("image over the memory limit")
            << u"dial.png"_qs << u"A4"_qs << 2400 << 2 << u"19833 × 28067 pixels takes 2124 MB"_qs;
        QTest::newRow("image on the largest paper")
            << u"dial.png"_qs << u"A0"_qs << 600 << 2 << u"over the limit of 1024 MB"_qs;
    }
    void errori()
    {
        QFETCH(QString, file);
        QFETCH(QString, carta);
        QFETCH(int, risoluzione);
        QFETCH(int, stato);
        QFETCH(QString, messaggio);
        QTemporaryDir cartella;
        if (file.endsWith('/')) {
            file.chop(1);
            QVERIFY(QDir(cartella.path()).mkdir(file));
        }
        if (const auto chiocciola = file.indexOf('@'); chiocciola > 0) {
            QVERIFY(QFile::link(file.mid(chiocciola + 1), cartella.filePath(file.left(chiocciola))));
            file = file.left(chiocciola);
        }
        auto o = opzioni(cartella.filePath(file), risoluzione);
        o.carta = carta;
        const QStringList prima = QDir(cartella.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        const Esportazione e = esportaavvio(o);
        QCOMPARE(e.stato, stato);
        const QString detto = e.errori + e.messaggi.join('\n');
        QVERIFY2(detto.contains(messaggio), qPrintable(detto));
        QVERIFY(!QFileInfo(o.percorso).isFile());
        QCOMPARE(QDir(cartella.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), prima);
    }

    // Fonts far too small or too large for the page still give a drawing
    // with finite coordinates only.
    void caratteriestremi_data()
    {
        QTest::addColumn<QString>("carattere");
        QTest::newRow("1 point at 30 dpi") << u"Arial, 1"_qs;
        QTest::newRow("10^20 points") << u"Arial, 99999999999999999999"_qs;
    }
    void caratteriestremi()
    {
        QFETCH(QString, carattere);
        QTemporaryDir cartella;
        static QString scelto;
        scelto = carattere;
        const auto o = opzioni(cartella.filePath(u"dial.svg"_qs), 30);
        const Esportazione e = esportaavvio(o, [](Impostazioni& imp) {
            for (const char* campo : {"carnord", "cuocar", "cargiorni", "legcar"})
                imp.impostacarattere(Impostazioni::id(campo), scelto);
        });
        QCOMPARE(e.stato, 0);
        QFile svg(o.percorso);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString testo = QString::fromUtf8(svg.readAll());
        QVERIFY(testo.contains(u"<path"_qs) || testo.contains(u"<polyline"_qs));
        const QRegularExpression nonfinito(u"\\b(nan|inf)\\b"_qs, QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!testo.contains(nonfinito), qPrintable(nonfinito.match(testo).captured()));
    }

    // The message of an unknown paper shows names that work.
    // Extreme values a file can hold, read by the reader and exported with
    // every question answered Yes: what the check lets through is drawn with
    // finite numbers only (under the sanitizers, with no overflow on the
    // way); what it refuses stops the export with status 2. Never a crash.
    void valoriestremi_data()
    {
        QTest::addColumn<QByteArray>("righe");
        QTest::addColumn<int>("stato");
        QTest::newRow("polo nord") << QByteArray("latitude= 90 0 0 N") << 0;
        QTest::newRow("polo sud, ore intere") << QByteArray("latitude= 90 0 0 S\nending hour= 0\nstarting hour= 24")
                                              << 0;
        QTest::newRow("equatore") << QByteArray("latitude= 0 0 0 N") << 0;
        QTest::newRow("antimeridiano") << QByteArray("longitude= 180 0 0 W\nGMT= -12.00") << 0;
        QTest::newRow("ore nulle") << QByteArray("ending hour= 0\nstarting hour= 0") << 0;
        QTest::newRow("ore alla fine del giorno")
            << QByteArray("ending hour= 24\nstarting hour= 24\nhour related to months printing position= 24 00")
            << 0;
        QTest::newRow("cerchi agli estremi") << QByteArray("size percent of inner circle= 10\n"
                                                           "size percent of outer circle= 95") << 0;
        QTest::newRow("cerchi vicini") << QByteArray("size percent of inner circle= 85\n"
                                                     "size percent of outer circle= 95") << 0;
        QTest::newRow("margini nulli") << QByteArray("top border= 0\nbottom border= 0\nright border= 0\n"
                                                     "left border= 0") << 0;
        QTest::newRow("zeri iniziali") << QByteArray("latitude= 000000000000000000000000000045 0 0 N") << 0;
        QTest::newRow("ora enorme") << QByteArray("ending hour= 99999999999999999999") << 2;
        QTest::newRow("ora finale enorme") << QByteArray("starting hour= 35791394") << 2;
        QTest::newRow("latitudine di quaranta cifre")
            << QByteArray("latitude= 2222222222222222222222222222222222222245 26 15 N") << 2;
        QTest::newRow("secondi enormi") << QByteArray("longitude= 0 0 99999999999999999999 E") << 2;
        QTest::newRow("minuti dei mesi enormi")
            << QByteArray("hour related to months printing position= 9999999999 99") << 2;
        QTest::newRow("margine enorme") << QByteArray("top border= 99999999999999999999999") << 2;
        QTest::newRow("cerchio enorme") << QByteArray("size percent of outer circle= 99999999999999999999") << 2;
    }
    void valoriestremi()
    {
        QFETCH(QByteArray, righe);
        QFETCH(int, stato);
        Impostazioni imp;
        QVERIFY(applicarighe(imp, decodificarighe("[TAVO.EXE 1.1]\nABC: english\n" + righe)).isEmpty());
        QTemporaryDir cartella;
        OpzioniEsportazione o = opzioni(cartella.filePath(QStringLiteral("estremi.csv")));
        InterlocutoreRegistrato utente({}, true);
        QCOMPARE(statouscita(esporta(imp, o, utente)), stato);
        if (stato != 0) {
            QVERIFY(!QFile::exists(o.percorso));
            return;
        }
        const QByteArray csv = leggi(o.percorso);
        QVERIFY(csv.startsWith(testo(testi::colonnaelemento).toUtf8()));
        static const QRegularExpression nonfinito(QStringLiteral("(^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)"),
                                                  QRegularExpression::CaseInsensitiveOption);
        QVERIFY(!nonfinito.match(QString::fromUtf8(csv)).hasMatch());
    }

    void cartasconosciuta()
    {
        QTemporaryDir cartella;
        auto o = opzioni(cartella.filePath(u"dial.pdf"_qs));
        o.carta = u"A99"_qs;
        const Esportazione e = esportaavvio(o);
        QVERIFY2(e.errori.contains(u"A4"_qs) && e.errori.contains(u"Letter"_qs), qPrintable(e.errori));
    }

    // An export leaves the settings as it found them: the sheet it draws on
    // goes to the check and the pass, not into the sheet fields, whose own
    // values (a sheet far too small for the margins) it neither reads nor
    // replaces.
    void recordintatto_data()
    {
        QTest::addColumn<QString>("estensione");
        QTest::addColumn<bool>("modificato");
        for (const char* e : {"pdf", "svg", "png", "dxf", "csv"})
            for (bool m : {false, true})
                QTest::addRow("%s, %s", e, m ? "changed" : "saved") << QString::fromLatin1(e) << m;
    }
    void recordintatto()
    {
        QFETCH(QString, estensione);
        QFETCH(bool, modificato);
        QTemporaryDir cartella;
        Impostazioni imp;
        caricaavvio(imp);
        imp.impostatesto({"dimp", 0}, u"20"_qs);
        imp.impostatesto({"dimp", 1}, u"20"_qs);
        imp.impostatesto({"dimp", 2}, testo(251));
        imp.impostamodificato(modificato);
        const QStringList prima = istantanea(imp);

        InterlocutoreRegistrato utente;
        QCOMPARE(statouscita(esporta(imp, opzioni(cartella.filePath(u"dial."_qs + estensione), 100), utente)), 0);
        QCOMPARE(istantanea(imp), prima);
    }

    // A stop of the data check writes nothing and leaves an older file whole.
    void controllofermo()
    {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(u"dial.pdf"_qs);
        QFile vecchio(percorso);
        QVERIFY(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("old");
        vecchio.close();
        const Esportazione e = esportaavvio(opzioni(percorso), [](Impostazioni& imp) {
            imp.impostatesto("circint", u"86"_qs);
        });
        QCOMPARE(e.stato, 2);
        QVERIFY(e.messaggi.value(0).startsWith(testo(269)));
        // The check has told why: the windows add nothing, the command line
        // ends with the line that names the file.
        QVERIFY(e.esito.presentato);
        QCOMPARE(e.errori, testo(testi::controllofermato).arg(percorso) + u'\n');
        QCOMPARE(leggi(percorso), QByteArray("old"));
    }

    void pdf()
    {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(u"dial.pdf"_qs);
        const Esportazione e = esportaavvio(opzioni(percorso));
        QCOMPARE(e.stato, 0);
        QVERIFY(e.errori.isEmpty());
        const QString testopdf = QString::fromLatin1(leggi(percorso));
        QVERIFY(testopdf.startsWith(u"%PDF"_qs));
        QCOMPARE(testopdf.count(QRegularExpression(u"/Type\\s*/Page\\b"_qs)), 1);
        const auto scatola = QRegularExpression(u"/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"_qs)
                                 .match(testopdf);
        QVERIFY(scatola.hasMatch());
        QVERIFY(qAbs(scatola.captured(1).toDouble() - 210 / 25.4 * 72) < 1);
        QVERIFY(qAbs(scatola.captured(2).toDouble() - 297 / 25.4 * 72) < 1);
        QVERIFY(!testopdf.contains(QRegularExpression(u"/Subtype\\s*/Image"_qs)));  // vector, no raster
    }

    void svg()
    {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(u"dial.svg"_qs);
        auto o = opzioni(percorso, 200);
        o.orizzontale = true;
        o.carta = u"a3"_qs;
        QCOMPARE(esportaavvio(o).stato, 0);
        const QString testosvg = QString::fromUtf8(leggi(percorso));
        const auto misure = QRegularExpression(u"<svg[^>]*width=\"([\\d.]+)mm\"\\s+height=\"([\\d.]+)mm\""_qs)
                                .match(testosvg);
        QVERIFY2(misure.hasMatch(), qPrintable(testosvg.left(400)));
        const auto vista = QRegularExpression(u"viewBox=\"0 0 (\\d+) (\\d+)\""_qs).match(testosvg);
        QVERIFY(vista.hasMatch());
        // Landscape A3; one view-box unit is one device pixel at 200 dpi.
        QVERIFY(qAbs(misure.captured(1).toDouble() - 420) < 0.3);
        QVERIFY(qAbs(misure.captured(2).toDouble() - 297) < 0.3);
        QVERIFY(qAbs(misure.captured(1).toDouble() / vista.captured(1).toDouble() - 25.4 / 200) < 1e-4);
        QVERIFY(qAbs(misure.captured(2).toDouble() / vista.captured(2).toDouble() - 25.4 / 200) < 1e-4);
        QVERIFY(!testosvg.contains(u"<image"_qs));
    }

    // The PNG carries its resolution, and the dial in it has the radius of
    // the layout at true scale: the red scale circle is measured across.
    void png()
    {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(u"dial.png"_qs);
        QCOMPARE(esportaavvio(opzioni(percorso, 150)).stato, 0);
        QImage immagine;
        QVERIFY(immagine.load(percorso));
        QVERIFY(qAbs(immagine.dotsPerMeterX() - 150 / 0.0254) < 1);
        QVERIFY(qAbs(immagine.dotsPerMeterY() - 150 / 0.0254) < 1);
        QVERIFY(qAbs(immagine.width() - 210 / 25.4 * 150) <= 1);

        // R of the same layout at another resolution, in millimetres.
        const Carta c = passocarta(300);
        QVERIFY(c.esito.riuscito());
        const Risultato& r = c.risultato;
        const double raggiomm = r.raggio * 25.4 / 300;

        int sinistra = immagine.width(), destra = -1;
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x) {
                const QColor c = immagine.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 90 && c.blue() < 90) {
                    sinistra = std::min(sinistra, x);
                    destra = std::max(destra, x);
                }
            }
        QVERIFY(destra > sinistra);
        // Across the outer edges of a circle drawn "solid - 2 pt".
        const double diametromm = (destra - sinistra + 1) * 25.4 / 150 - 2 * 25.4 / 72;
        QVERIFY2(qAbs(diametromm - 2 * raggiomm) < 0.4,
                 qPrintable(u"measured %1 mm, layout %2 mm"_qs.arg(diametromm).arg(2 * raggiomm)));
    }
};

QTEST_MAIN(TestEsportazione)
#include "tst_esportazione.moc"
