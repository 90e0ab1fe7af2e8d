/*
 * Checks that a zone table's lines yield a city's latitude and longitude in seconds of arc for an
 * exact zone name, that malformed or commented lines yield nothing, and that reading the same
 * table from a file gives the same answers. The table is written once to a temporary folder in
 * initTestCase and shared by every test; init sets English before each one so question texts
 * match. The proposal test answers through a recording interlocutor and then reads back the
 * coordinate fields and hemisphere choices the settings hold.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "files/tabellazone.h"
#include "resources/testi.h"
#include "settings/impostazioni.h"
#include "settings/interlocutore.h"

using namespace tavo;

namespace {

// Lines as the system's table writes them, then some it never should.
const QStringList tabella{
    "# tzdb timezone descriptions, for users who do not care about old timestamps",
    "#codes\tcoordinates\tTZ\tcomments",
    "IT,SM,VA\t+4154+01229\tEurope/Rome",
    "AQ\t-720041+0023206\tAntarctica/Troll\tTroll",
    "BR\t-2332-04637\tAmerica/Sao_Paulo\tBrazil (southeast: GO, DF, MG, ES, RJ, SP, PR, SC, RS)",
    "CA\t+744144-0944945\tAmerica/Resolute\tCentral - NU (Resolute)",
    "#XX\t+0000+00000\tEtc/Commented",
    "",
    "XX\t+4154\tBroken/NoLongitude",
    "XX\t+9100+00000\tBroken/North",
    "XX\t+4154+18100\tBroken/East",
    "XX\t+4160+01229\tEurope/Paris",
    "XX\t+4154+01229x\tBroken/Tail",
    "XX\t4154+01229\tBroken/Sign",
    "XX\t+41540+01229\tBroken/Digits",
    "XX +4154+01229 Broken/Blanks",
};

// Degrees, minutes and seconds to seconds of arc: s(41, 54) is 41*3600 + 54*60 = 150840; callers
// negate it for south and west.
constexpr int s(int gradi, int minuti, int secondi = 0) { return gradi * 3600 + minuti * 60 + secondi; }

}  // namespace

class TestTabellaZone : public QObject {
    Q_OBJECT
    QTemporaryDir cartella;
    // The path of the written table, set in initTestCase and read by both citta and proposta.
    QString file;

private slots:
    void initTestCase()
    {
        QVERIFY(cartella.isValid());
        file = cartella.filePath("zone1970.tab");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The trailing newline ends the last line as the other lines are ended.
        f.write(tabella.join('\n').toUtf8() + '\n');
    }
    void init() { impostalingua(inglese); }

    void citta_data()
    {
        QTest::addColumn<QString>("zona");
        QTest::addColumn<bool>("trovata");
        QTest::addColumn<int>("latitudine");
        QTest::addColumn<int>("longitudine");
        QTest::newRow("degrees and minutes, north east") << "Europe/Rome" << true << s(41, 54) << s(12, 29);
        // -720041 reads as 72°00′41″ south and +0023206 as 2°32′06″ east, so seven digits carry
        // seconds.
        QTest::newRow("seconds, south east") << "Antarctica/Troll" << true << -s(72, 0, 41) << s(2, 32, 6);
        QTest::newRow("south west") << "America/Sao_Paulo" << true << -s(23, 32) << -s(46, 37);
        QTest::newRow("seconds, north west") << "America/Resolute" << true << s(74, 41, 44) << -s(94, 49, 45);
        QTest::newRow("commented out") << "Etc/Commented" << false << 0 << 0;
        QTest::newRow("missing") << "Europe/Vatican" << false << 0 << 0;
        QTest::newRow("case") << "europe/rome" << false << 0 << 0;
        QTest::newRow("part of a name") << "Europe" << false << 0 << 0;
        QTest::newRow("no longitude") << "Broken/NoLongitude" << false << 0 << 0;
        QTest::newRow("beyond 90 degrees") << "Broken/North" << false << 0 << 0;
        QTest::newRow("beyond 180 degrees") << "Broken/East" << false << 0 << 0;
        // The line's 60 minutes alone make it fail, although the zone name is a real one.
        QTest::newRow("60 minutes") << "Europe/Paris" << false << 0 << 0;
        QTest::newRow("trailing text") << "Broken/Tail" << false << 0 << 0;
        QTest::newRow("no sign") << "Broken/Sign" << false << 0 << 0;
        // Five latitude digits fit neither the minutes form nor the seconds form.
        QTest::newRow("odd digits") << "Broken/Digits" << false << 0 << 0;
        QTest::newRow("blanks for tabs") << "Broken/Blanks" << false << 0 << 0;
        QTest::newRow("empty") << "" << false << 0 << 0;
    }
    void citta()
    {
        QFETCH(QString, zona);
        QFETCH(bool, trovata);
        QFETCH(int, latitudine);
        QFETCH(int, longitudine);
        // Parsed straight from the lines; the file read below must give the same optional,
        // including an empty one.
        const std::optional<CittaZona> c = cittadizona(tabella, zona);
        QCOMPARE(c.has_value(), trovata);
        if (trovata)
            QCOMPARE(*c, (CittaZona{latitudine, longitudine}));
        // The file reads the same as its lines.
        QCOMPARE(leggicittadizona(zona, file), c);
    }

    // A missing file yields no city rather than failing.
    void filemancante() { QVERIFY(!leggicittadizona(u"Europe/Rome", cartella.filePath("manca.tab"))); }

    // Yes fills the boxes and hemispheres, No and a zone without a city
    // leave them; only known zones are asked about.
    void proposta_data()
    {
        QTest::addColumn<QString>("zona");
        QTest::addColumn<bool>("si");
        QTest::addColumn<int>("domande");
        QTest::addColumn<QString>("coordinate");  // as the question names them
        QTest::addColumn<QStringList>("campi");   // lat d m s, N/S, lon d m s, E/W after the answer
        // The fields a row expects when nothing is filled: the values caricaavvio loads stay as
        // they were.
        const QStringList venezia{"45", "26", "15", "N", "12", "20", "07", "E"};
        // Zero seconds are left out of the question, though the field still gets "0".
        QTest::newRow("yes, south west") << "America/Sao_Paulo" << true << 1
                                         << "Sao Paulo, at 23°\u00A032′\u00A0S, 46°\u00A037′\u00A0W"
                                         << QStringList{"23", "32", "0", "S", "46", "37", "0", "W"};
        QTest::newRow("yes, seconds") << "America/Resolute" << true << 1
                                      << "Resolute, at 74°\u00A041′\u00A044″\u00A0N, "
                                         "94°\u00A049′\u00A045″\u00A0W"
                                      << QStringList{"74", "41", "44", "N", "94", "49", "45", "W"};
        QTest::newRow("no") << "Europe/Rome" << false << 1 << "Rome, at 41°\u00A054′\u00A0N, 12°\u00A029′\u00A0E"
                            << venezia;
        // No table entry, a malformed line and an invalid one all ask nothing, so proponicitta
        // returns false even with a yes queued.
        QTest::newRow("alias, not in the table") << "Europe/Vatican" << true << 0 << "" << venezia;
        QTest::newRow("malformed line") << "Europe/Paris" << true << 0 << "" << venezia;
        QTest::newRow("unknown zone") << "Broken/North" << true << 0 << "" << venezia;
    }
    void proposta()
    {
        QFETCH(QString, zona);
        QFETCH(bool, si);
        QFETCH(int, domande);
        QFETCH(QString, coordinate);
        QFETCH(QStringList, campi);
        Impostazioni imp;
        caricaavvio(imp);
        // One queued answer, yes or no, taken by the first question asked.
        InterlocutoreRegistrato utente({si});
        // True only when a question was asked and answered yes.
        QCOMPARE(proponicitta(imp, utente, zona, file), si && domande);
        QCOMPARE(utente.voci.size(), domande);
        if (domande)
            QVERIFY2(utente.testi().first().contains(zona + " is " + coordinate), qPrintable(utente.testi().first()));
        const auto emisfero = [&](int primo) {
            // Index 0 holds the latitude's hemisphere choice and index 2 the longitude's, matching
            // the N/S and E/W places in campi.
            return imp.scelto({"emis", primo}) ? testo(247 + primo) : testo(248 + primo);
        };
        // Read in the order of the campi column: latitude degrees, minutes, seconds, hemisphere,
        // then the same for longitude.
        QCOMPARE((QStringList{imp.testo({"latitudine", 0}), imp.testo({"latitudine", 1}), imp.testo({"latitudine", 2}),
                              emisfero(0), imp.testo({"longitudine", 0}), imp.testo({"longitudine", 1}),
                              imp.testo({"longitudine", 2}), emisfero(2)}),
                 campi);
    }
};

QTEST_GUILESS_MAIN(TestTabellaZone)
#include "tst_tabellazone.moc"
