/*
 * Tests the settings record directly: which setters mark it changed, how a main list enables or
 * disables its secondary list, how a time-zone name drives and greys out the GMT list, the start
 * values, list texts by language, the typing limits of text boxes, refused rows and the
 * leading-number parse. Setters are chosen by each field's type. A Caricamento object held in
 * scope defers the enabling rules until the load it wraps has finished. Notifications are counted
 * with QSignalSpy.
 */
#include <QSignalSpy>
#include <QTest>

#include "resources/testi.h"
#include "settings/impostazioni.h"

using namespace tavo;

class TestImpostazioni : public QObject {
    Q_OBJECT
private slots:
    // The expected list texts are English unless a case switches language; init resets the
    // language before each case.
    void init() { impostalingua(inglese); }

    // Which fields set by code mark the settings changed.
    void notifiche_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("segna");
        QTest::newRow("luogo") << "luogo" << -1 << true;
        QTest::newRow("latitudine(2)") << "latitudine" << 2 << true;
        QTest::newRow("circest") << "circest" << -1 << true;
        QTest::newRow("gmt") << "gmt" << -1 << true;
        QTest::newRow("spesnord") << "spesnord" << -1 << true;
        QTest::newRow("cuof(1)") << "cuof" << 1 << true;
        QTest::newRow("emis(1)") << "emis" << 1 << true;
        QTest::newRow("emis(3)") << "emis" << 3 << true;
        QTest::newRow("mesesu(1)") << "mesesu" << 1 << true;
        QTest::newRow("soloindici") << "soloindici" << -1 << true;
        QTest::newRow("stampa(1)") << "stampa" << 1 << true;
        QTest::newRow("leg(4)") << "leg" << 4 << true;
        // The rows from here still emit valorecambiato, but neither set the changed flag nor emit
        // abilitasalva.
        QTest::newRow("estensione(2)") << "estensione" << 2 << false;
        QTest::newRow("posiz(1)") << "posiz" << 1 << false;
        QTest::newRow("posizleg(2)") << "posizleg" << 2 << false;
        QTest::newRow("autocar") << "autocar" << -1 << false;
        QTest::newRow("colnord") << "colnord" << -1 << false;
        QTest::newRow("giornic(2)") << "giornic" << 2 << false;
        QTest::newRow("legcar") << "legcar" << -1 << false;
        QTest::newRow("dimp(0)") << "dimp" << 0 << false;
    }
    void notifiche()
    {
        QFETCH(QString, nome);
        QFETCH(int, indice);
        QFETCH(bool, segna);
        Impostazioni imp;
        caricaavvio(imp);
        // Cleared after the load, so the flag reflects only the single setter call below.
        imp.impostamodificato(false);
        QSignalSpy salva(&imp, &Impostazioni::abilitasalva);
        QSignalSpy valori(&imp, &Impostazioni::valorecambiato);
        const QByteArray n = nome.toLatin1();
        const Rif campo(Impostazioni::id(n.constData(), indice));
        // Each field gets a value through the setter its type calls for: a list gets row 2, a
        // check box is flipped, and colours and fonts get fixed values.
        switch (Impostazioni::descrizione(campo).tipo) {
        case Tipo::testo: QVERIFY(imp.impostatesto(campo, QStringLiteral("3"))); break;
        case Tipo::lista: QVERIFY(imp.impostariga(campo, 2)); break;
        case Tipo::opzione: imp.scegli(campo); break;
        case Tipo::spunta: imp.impostaspunta(campo, 1 - imp.spunta(campo)); break;
        case Tipo::colore: imp.impostacolore(campo, 0x123456); break;
        case Tipo::carattere: imp.impostacarattere(campo, QStringLiteral("Arial, 7")); break;
        }
        // Every field reports its new value, whether or not it marks the record changed.
        QVERIFY(!valori.isEmpty());
        QCOMPARE(imp.modificato(), segna);
        // abilitasalva is emitted once, carrying true, for a field that marks the record changed,
        // and not at all otherwise.
        QCOMPARE(salva.size(), segna ? 1 : 0);
        if (segna)
            QCOMPARE(salva.first().first().toBool(), true);
    }

    void abilitazione_data()
    {
        QTest::addColumn<QString>("principale");
        QTest::addColumn<int>("abilitante");
        QTest::addColumn<int>("altra");
        // For cuof, row 1 of the main list enables the secondary list and row 2 disables it; for
        // giornif, row 4 enables it.
        QTest::newRow("ore") << "cuof" << 1 << 2;
        QTest::newRow("giorni") << "giornif" << 4 << 2;
    }
    void abilitazione()
    {
        QFETCH(QString, principale);
        QFETCH(int, abilitante);
        QFETCH(int, altra);
        const QByteArray n = principale.toLatin1();
        // Index 0 is the main list and index 1 its secondary list.
        const Rif p(Impostazioni::id(n.constData(), 0)), s(Impostazioni::id(n.constData(), 1));
        Impostazioni imp;
        caricaavvio(imp);
        QVERIFY(imp.abilitato(s));
        // The secondary list gets row 3 so that the reset to 0 below can be seen.
        QVERIFY(imp.impostariga(s, 3));
        QSignalSpy abil(&imp, &Impostazioni::abilitazionecambiata);

        // Disabling the secondary list resets it to row 0 and emits abilitazionecambiata once.
        QVERIFY(imp.impostariga(p, altra));
        QCOMPARE(imp.riga(s), 0);
        QVERIFY(!imp.abilitato(s));
        QCOMPARE(abil.size(), 1);

        // Enabling it again does not restore row 3: the secondary list stays on row 0.
        QVERIFY(imp.impostariga(p, abilitante));
        QVERIFY(imp.abilitato(s));
        QCOMPARE(imp.riga(s), 0);

        // Loading the start values again re-enables a disabled secondary list.
        QVERIFY(imp.impostariga(p, altra));
        caricaavvio(imp);
        QVERIFY(imp.abilitato(s));
        QCOMPARE(imp.riga(s), 0);

        // A load sets its values in any order: the secondary list set before
        // its main one keeps its row, and the rules then only grey it out.
        for (const bool primalasecondaria : {true, false}) {
            caricaavvio(imp);
            {
                // While caricamento lives the rules are held back, and its destructor applies
                // them.
                const Impostazioni::Caricamento caricamento(imp);
                if (primalasecondaria)
                    QVERIFY(imp.impostariga(s, 3));
                QVERIFY(imp.impostariga(p, altra));
                if (!primalasecondaria)
                    QVERIFY(imp.impostariga(s, 3));
                QVERIFY(imp.abilitato(s));  // the rules wait for the end of the load
            }
            // After the load, in either order, the secondary list keeps row 3 and is only greyed
            // out.
            QCOMPARE(imp.riga(s), 3);
            QVERIFY(!imp.abilitato(s));
        }
    }

    // A zone the user chooses puts GMT on the zone's standard offset (never
    // its summer time) and greys it out.
    void zonagmt_data()
    {
        QTest::addColumn<QString>("zona");
        QTest::addColumn<QString>("gmt");
        // The expected offset is the standard one: St Johns gives -03.30 although its summer time
        // is -02.30.
        QTest::newRow("Europe/Rome") << "Europe/Rome" << "+01.00";
        QTest::newRow("St Johns, half an hour, summer -02.30") << "America/St_Johns" << "-03.30";
        QTest::newRow("Lord Howe, half-hour summer time") << "Australia/Lord_Howe" << "+10.30";
        QTest::newRow("Kathmandu") << "Asia/Kathmandu" << "+05.45";
        QTest::newRow("Chatham") << "Pacific/Chatham" << "+12.45";
        QTest::newRow("Kiritimati") << "Pacific/Kiritimati" << "+14.00";
        QTest::newRow("Yangon") << "Asia/Yangon" << "+06.30";
        QTest::newRow("UTC") << "UTC" << "+00.00";
    }
    void zonagmt()
    {
        QFETCH(QString, zona);
        QFETCH(QString, gmt);
        Impostazioni imp;
        caricaavvio(imp);
        // Row 29 is -12.00, which no zone in the rows uses, so every row visibly moves GMT.
        QVERIFY(imp.impostariga("gmt", 29));  // -12.00: no zone's
        QVERIFY(imp.abilitato("gmt"));
        QSignalSpy abil(&imp, &Impostazioni::abilitazionecambiata);
        QVERIFY(imp.impostatesto("zona", zona));
        QCOMPARE(imp.testoriga("gmt"), gmt);
        QVERIFY(!imp.abilitato("gmt"));
        // There is exactly one enabling notification, and it carries the id of gmt.
        QCOMPARE(abil.size(), 1);
        QCOMPARE(abil.first().first().toInt(), Impostazioni::id("gmt"));
    }

    // Clearing the zone, or a name the database does not know, leaves GMT
    // on its row and lets the user choose it again; an offset no row has
    // keeps the row, still greyed out.
    void zonatolta()
    {
        Impostazioni imp;
        caricaavvio(imp);
        QVERIFY(imp.impostatesto("zona", QStringLiteral("Asia/Kolkata")));
        QCOMPARE(imp.testoriga("gmt"), QStringLiteral("+05.30"));
        // An empty zone enables GMT again and leaves it on the row the zone had set.
        QVERIFY(imp.impostatesto("zona", QString()));
        QVERIFY(imp.abilitato("gmt"));
        QCOMPARE(imp.testoriga("gmt"), QStringLiteral("+05.30"));

        QVERIFY(imp.impostatesto("zona", QStringLiteral("Asia/Kolkata")));
        // An unknown name, here one letter short or in the wrong case, also enables GMT without
        // moving it.
        QVERIFY(imp.impostatesto("zona", QStringLiteral("Asia/Kolkat")));
        QVERIFY(imp.abilitato("gmt"));
        QVERIFY(imp.impostatesto("zona", QStringLiteral("europe/rome")));  // names are exact
        QVERIFY(imp.abilitato("gmt"));
        QCOMPARE(imp.testoriga("gmt"), QStringLiteral("+05.30"));

        // A zone whose offset, -04.30, matches no GMT row greys GMT out but leaves it on +05.30.
        QVERIFY(imp.impostatesto("zona", QStringLiteral("UTC-04:30")));
        QVERIFY(!imp.abilitato("gmt"));
        QCOMPARE(imp.testoriga("gmt"), QStringLiteral("+05.30"));
    }

    // A load takes the file's GMT row as it stands, whatever its zone, in
    // either order, and only then greys GMT out; the start values let it be
    // chosen again.
    void zonacaricata()
    {
        for (const bool primalazona : {true, false}) {
            Impostazioni imp;
            caricaavvio(imp);
            {
                const Impostazioni::Caricamento caricamento(imp);
                if (primalazona)
                    QVERIFY(imp.impostatesto("zona", QStringLiteral("Europe/Rome")));
                // Row 8 (+05.30) differs from Rome's +01.00, so the case shows that the file's row
                // is kept rather than derived from the zone.
                QVERIFY(imp.impostariga("gmt", 8));  // +05.30
                if (!primalazona)
                    QVERIFY(imp.impostatesto("zona", QStringLiteral("Europe/Rome")));
                // GMT is still enabled inside the load, because the zone rule waits for the load
                // to end.
                QVERIFY(imp.abilitato("gmt"));
            }
            QCOMPARE(imp.testoriga("gmt"), QStringLiteral("+05.30"));
            QVERIFY(!imp.abilitato("gmt"));
            // Loading the start values enables GMT again and puts it on +01.00.
            caricaavvio(imp);
            QVERIFY(imp.abilitato("gmt"));
            QCOMPARE(imp.testoriga("gmt"), QStringLiteral("+01.00"));
        }
    }

    void avvio()
    {
        Impostazioni imp;
        caricaavvio(imp);
        QCOMPARE(imp.testo("luogo"), QStringLiteral("Venezia - San Marco"));
        // The three latitude boxes read together as 45 26 15.
        QCOMPARE(imp.testo({"latitudine", 0}) + imp.testo({"latitudine", 1}) + imp.testo({"latitudine", 2}),
                 QStringLiteral("452615"));
        // The text keeps its leading zero, while numero reads 7.
        QCOMPARE(imp.testo({"longitudine", 2}), QStringLiteral("07"));
        QCOMPARE(imp.numero({"longitudine", 2}), 7.0);
        QVERIFY(imp.scelto({"emis", 0}) && !imp.scelto({"emis", 1}));
        QVERIFY(imp.scelto({"emis", 2}) && !imp.scelto({"emis", 3}));
        QCOMPARE(imp.testoriga("tipogon"), QStringLiteral("solar compass"));
        // The start extent is member 1; controlli expects it to become 0 after a Yes to the
        // tropics question.
        QCOMPARE(imp.membroscelto("estensione", 0, 2), 1);
        QCOMPARE(imp.testoriga("gmt"), QStringLiteral("+01.00"));
        QCOMPARE(imp.colore("colsfondo"), 0xFFFFFF);
        QCOMPARE(imp.carattere("carnord"), QStringLiteral("Arial, 12"));
        QCOMPARE(imp.colore("colnord"), 0x0000FF);
        QCOMPARE(imp.testoriga("spesnord"), QStringLiteral("solid - 2 pt"));
        QCOMPARE(imp.testoriga({"cuos", 0}), QStringLiteral("solid - 2 pt"));
        QCOMPARE(imp.testoriga({"cuon", 0}), QStringLiteral("roman (24, IV)"));
        QCOMPARE(imp.testoriga({"cuos", 2}), QStringLiteral("solid - 3 pt"));
        QCOMPARE(imp.colore({"cuoc", 2}), 0x0080FF);
        QCOMPARE(imp.colore({"giornic", 0}), 0x00FF00);
        QCOMPARE(imp.colore("legcol"), 0xFF0000);
        QCOMPARE(imp.testoriga("giornin"), QStringLiteral("initial letter"));
        QCOMPARE(imp.testoriga({"cuof", 1}), QStringLiteral("none"));
        QCOMPARE(imp.testoriga({"giornif", 1}), QStringLiteral("none"));
        QVERIFY(imp.abilitato({"cuof", 1}) && imp.abilitato({"giornif", 1}));
        QCOMPARE(imp.testo({"posmesi", 0}) + ":" + imp.testo({"posmesi", 1}), QStringLiteral("11:30"));
        QCOMPARE(imp.spunta("autocar"), 1);
        QCOMPARE(imp.testoriga("partenza"), QStringLiteral("january"));
        QCOMPARE(imp.membroscelto("mesesu", 0, 1), 0);
        QCOMPARE(imp.membroscelto("posiz", 0, 2), 0);
        QCOMPARE(imp.membroscelto("posizleg", 0, 2), 0);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(imp.testo({"mar", i}), QStringLiteral("15"));
        QCOMPARE(imp.spunta({"stampa", 0}) + imp.spunta({"stampa", 1}), 2);
        QCOMPARE(imp.numero("circint"), 40.0);
        QCOMPARE(imp.numero("circest"), 95.0);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(imp.spunta({"leg", i}), 1);
        QCOMPARE(imp.carattere("legcar"), QStringLiteral("Arial, 10"));
        QCOMPARE(imp.tab(), 0);
        QVERIFY(imp.testo({"dimp", 0}).isEmpty());
        // caricaavvio leaves the record marked changed, and callers such as prepara clear the
        // flag.
        QVERIFY(imp.modificato());  // callers clear it

        // Every field the files keep has its start value, whatever it held.
        Impostazioni altro;
        caricaavvio(altro);
        // Each field is first set through its type's setter, then the start values are loaded
        // again over them.
        for (int id = 0; id < int(Impostazioni::campi().size()); ++id) {
            switch (Impostazioni::descrizione(id).tipo) {
            case Tipo::testo: altro.impostatesto(id, QStringLiteral("9")); break;
            case Tipo::lista: altro.impostariga(id, 0); break;
            case Tipo::opzione: altro.scegli(id); break;
            case Tipo::spunta: altro.impostaspunta(id, 1 - altro.spunta(id)); break;
            case Tipo::colore: altro.impostacolore(id, 0x123456); break;
            case Tipo::carattere: altro.impostacarattere(id, QStringLiteral("Arial, 7")); break;
            }
        }
        caricaavvio(altro);
        for (int id = 0; id < int(Impostazioni::campi().size()); ++id) {
            // Fields that are not saved are skipped; every getter is compared, so no part of a
            // saved field may keep an earlier value.
            if (!Impostazioni::descrizione(id).salvato)
                continue;
            QCOMPARE(altro.testo(id), imp.testo(id));
            QCOMPARE(altro.riga(id), imp.riga(id));
            QCOMPARE(altro.scelto(id), imp.scelto(id));
            QCOMPARE(altro.spunta(id), imp.spunta(id));
            QCOMPARE(altro.colore(id), imp.colore(id));
            QCOMPARE(altro.carattere(id), imp.carattere(id));
        }
    }

    void listeinitaliano()
    {
        impostalingua(italiano);
        Impostazioni imp;
        caricaavvio(imp);
        QCOMPARE(imp.testoriga("partenza"), QStringLiteral("gennaio"));
        // cuon(0) has seven rows and gmt has 39; in gmt, row 20 is -03.30 and row 32 is +12.45.
        QCOMPARE(imp.righe({"cuon", 0}).size(), 7);
        QCOMPARE(imp.righe("gmt").size(), 39);
        QCOMPARE(imp.righe("gmt").at(20), QStringLiteral("-03.30"));
        QCOMPARE(imp.righe("gmt").at(32), QStringLiteral("+12.45"));
    }

    // The limits bind typing only: code sets any text as it stands.
    void limititesto_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<bool>("digitabile");
        // testodigitabile answers whether the text may be typed into the box; the setter below
        // stores it either way.
        QTest::newRow("tre cifre longitudine") << "longitudine" << 0 << "180" << true;
        QTest::newRow("quattro cifre longitudine") << "longitudine" << 0 << "1800" << false;
        QTest::newRow("tre cifre latitudine") << "latitudine" << 0 << "100" << false;
        QTest::newRow("segno") << "orai" << -1 << "-1" << false;
        QTest::newRow("punto") << "circint" << -1 << "4." << false;
        QTest::newRow("vuoto") << "mar" << 2 << "" << true;
        // A 300-character text of double quotes is typable in the place box and is stored
        // unchanged.
        QTest::newRow("luogo lungo con virgolette") << "luogo" << -1 << QString(300, QChar('"')) << true;
    }
    void limititesto()
    {
        QFETCH(QString, nome);
        QFETCH(int, indice);
        QFETCH(QString, valore);
        QFETCH(bool, digitabile);
        Impostazioni imp;
        caricaavvio(imp);
        const QByteArray n = nome.toLatin1();
        const Rif campo(Impostazioni::id(n.constData(), indice));
        QCOMPARE(Impostazioni::testodigitabile(campo, valore), digitabile);
        QVERIFY(imp.impostatesto(campo, valore));
        QCOMPARE(imp.testo(campo), valore);
    }

    void righefuori()
    {
        Impostazioni imp;
        caricaavvio(imp);
        // Rows outside the list are refused and the old row is kept: tipogon has no row 4, and
        // gmt's 39 rows end at 38.
        QVERIFY(!imp.impostariga("tipogon", 4));
        QVERIFY(!imp.impostariga("gmt", 39));
        QCOMPARE(imp.riga("tipogon"), 2);
        // Row -1 is accepted and leaves the list with no text.
        QVERIFY(imp.impostariga("tipogon", -1));
        QVERIFY(imp.testoriga("tipogon").isEmpty());
    }

    void numeri_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<double>("valore");
        // numeroiniziale reads a leading number: it skips leading spaces, ignores anything after
        // the number, and gives 0 for text with no digits, even a lone point.
        QTest::newRow("vuoto") << "" << 0.0;
        QTest::newRow("zero iniziale") << "07" << 7.0;
        QTest::newRow("coda") << "12ab" << 12.0;
        QTest::newRow("decimale") << " 10.5x" << 10.5;
        // The text is read as a plain decimal, so -3.30 is -3.3.
        QTest::newRow("segno") << "-3.30" << -3.3;
        QTest::newRow("lettere") << "abc" << 0.0;
        QTest::newRow("solo punto") << "." << 0.0;
    }
    void numeri()
    {
        QFETCH(QString, testo);
        QFETCH(double, valore);
        QCOMPARE(numeroiniziale(testo), valore);
    }
};

QTEST_GUILESS_MAIN(TestImpostazioni)
#include "tst_impostazioni.moc"
