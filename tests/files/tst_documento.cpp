#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "files/documento.h"
#include "files/filedati.h"
#include "files/predefiniti.h"
#include "resources/testi.h"
#include "settings/controlli.h"

using namespace tavo;

namespace {

using Voce = InterlocutoreRegistrato::Voce;

QByteArray leggi(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void scrivi(const QString& percorso, const QByteArray& dati)
{
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(dati), dati.size());
}

QByteArray crlf(QByteArray righe) { return righe.replace("\n", "\r\n"); }

QByteArray file(const char* lingua, const char* righe)
{
    return crlf(QByteArray("[TAVO.EXE 1.1]\nABC: ") + lingua + "\n" + righe);
}

// How many entries of one kind the user met.
qsizetype conta(const InterlocutoreRegistrato& u, Voce::Tipo tipo)
{
    return std::count_if(u.voci.cbegin(), u.voci.cend(), [tipo](const Voce& v) { return v.tipo == tipo; });
}

Risposta risposta(const QString& r)
{
    return r == "si" ? Risposta::si : r == "no" ? Risposta::no : Risposta::annulla;
}

}  // namespace

class TestDocumento : public QObject {
    Q_OBJECT
    QTemporaryDir cartella;
    QString predefiniti;
    QString percorso(const QString& nome) const { return cartella.filePath(nome); }

    // A running program: a language, start values, a new document, nothing
    // changed, Save disabled.
    struct Programma {
        Impostazioni imp;
        InterlocutoreRegistrato utente;
        Documento doc{imp, utente};
        explicit Programma(int lingua = inglese)
        {
            utente.lingue << lingua;
            doc.avvia();
            utente.voci.clear();
        }
        // An edit by the user.
        void modifica() { QVERIFY(imp.impostatesto("luogo", QStringLiteral("Roma"))); }
        // The document attached to a file of that name holding place Oslo.
        void allega(const QString& percorso)
        {
            scrivi(percorso, file("english", "place= Oslo\n"));
            QVERIFY(doc.aprifile(percorso));
        }
    };

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(cartella.isValid());
        predefiniti = preparapredefiniti();
    }
    void init()
    {
        QFile::remove(predefiniti);
        QFile::remove(predefiniti + ".invalid");
    }

    // The start-up: the defaults file gives the language and the settings,
    // or the language window is shown and the start values are loaded.
    void avvio_data()
    {
        QTest::addColumn<QByteArray>("contenuto");  // empty: no defaults file
        QTest::addColumn<int>("scelta");            // the language window's answer
        QTest::addColumn<int>("attesa");            // the language afterwards
        QTest::addColumn<QString>("luogo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("chiesta");          // the language window was shown
        QTest::newRow("primo avvio") << QByteArray() << 1 << 1 << "Venezia - San Marco" << "(nuovo)" << true;
        QTest::newRow("primo avvio in inglese") << QByteArray() << 2 << 2 << "Venezia - San Marco" << "(new)"
                                                << true;
        QTest::newRow("predefiniti validi") << file("english", "place= Roma\n") << 0 << 2 << "Roma" << "(new)"
                                            << false;
        QTest::newRow("predefiniti in italiano") << file("italiano", "localit\xE0= Roma\n") << 2 << 1 << "Roma"
                                                 << "(nuovo)" << false;
        QTest::newRow("predefiniti non validi") << file("klingon", "place= Roma\n") << 2 << 2
                                                << "Venezia - San Marco" << "(new)" << true;
        QTest::newRow("predefiniti vuoti") << QByteArray("") << 1 << 1 << "Venezia - San Marco" << "(nuovo)" << true;
    }
    void avvio()
    {
        QFETCH(QByteArray, contenuto);
        QFETCH(int, scelta);
        QFETCH(int, attesa);
        QFETCH(QString, luogo);
        QFETCH(QString, nome);
        QFETCH(bool, chiesta);
        const bool esiste = !contenuto.isNull();
        if (esiste)
            scrivi(predefiniti, contenuto);
        scrivi(predefiniti + ".invalid", "older");
        impostalingua(francese);  // whatever the language was, start-up begins with none

        Impostazioni imp;
        imp.impostasalvabile(true);
        InterlocutoreRegistrato utente;
        utente.lingue << scelta;
        Documento doc(imp, utente);
        QSignalSpy nomi(&doc, &Documento::nomecambiato);
        QCOMPARE(doc.avvia(), !chiesta);

        QCOMPARE(lingua(), attesa);
        QCOMPARE(imp.testo("luogo"), luogo);
        QCOMPARE(doc.nome(), nome);
        QVERIFY(doc.nuovo());
        QVERIFY(!nomi.isEmpty());
        QCOMPARE(nomi.last().first().toString(), nome);
        QVERIFY(!imp.modificato());
        QVERIFY(!imp.salvabile());
        QCOMPARE(conta(utente, Voce::dialogo), chiesta ? 1 : 0);
        QCOMPARE(conta(utente, Voce::avviso), 0);  // a foreign defaults file is no news to the user

        // A refused defaults file is moved aside, replacing an older one.
        const bool rifiutato = esiste && chiesta;
        QCOMPARE(QFile::exists(predefiniti), esiste && !rifiutato);
        QCOMPARE(leggi(predefiniti + ".invalid"), rifiutato ? contenuto : QByteArray("older"));
    }

    // Closing the language window without a choice still gives a language.
    void avviosenzascelta()
    {
        Impostazioni imp;
        InterlocutoreRegistrato utente;
        utente.lingue << 0;
        Documento doc(imp, utente);
        doc.avvia();
        QVERIFY(lingua() == italiano || lingua() == inglese);
        QCOMPARE(lingua(), linguadisistema());
    }

    // A defaults file with a line no field can hold: read, and the line
    // named in one message.
    void avvioconrigascartata()
    {
        scrivi(predefiniti, file("english", "place= Roma\nbackcolour= -5\n"));
        Impostazioni imp;
        InterlocutoreRegistrato utente;
        Documento doc(imp, utente);
        QVERIFY(doc.avvia());
        QCOMPARE(imp.testo("luogo"), QStringLiteral("Roma"));
        QCOMPARE(utente.testi().size(), 1);
        QVERIFY(utente.testi().first().endsWith("\nbackcolour= -5"));
        QVERIFY(!imp.modificato());
    }

    // The close request, after an edit of a document attached to a file.
    void uscita_data()
    {
        QTest::addColumn<bool>("modificato");
        QTest::addColumn<QString>("scelta");
        QTest::addColumn<bool>("esce");
        QTest::addColumn<bool>("salvato");  // the document's file was written
        QTest::newRow("senza modifiche") << false << "" << true << false;
        QTest::newRow("no") << true << "no" << true << false;
        QTest::newRow("annulla") << true << "annulla" << false << false;
        QTest::newRow("si") << true << "si" << true << true;
    }
    void uscita()
    {
        QFETCH(bool, modificato);
        QFETCH(QString, scelta);
        QFETCH(bool, esce);
        QFETCH(bool, salvato);
        Programma p;
        const QString documento = percorso("uscita.nrd");
        p.allega(documento);
        scrivi(predefiniti, file("italiano", "localit\xE0= Roma\n"));
        const QByteArray primadoc = leggi(documento), primapred = leggi(predefiniti);
        if (modificato)
            p.modifica();
        p.utente.risposte3 << risposta(scelta);

        QCOMPARE(p.doc.chiudi(), esce);
        QCOMPARE(p.utente.testi(), modificato ? QStringList{"Save changes ?"} : QStringList{});
        if (modificato)
            QVERIFY(p.utente.voci.first().titolo.isEmpty());
        QCOMPARE(conta(p.utente, Voce::dialogo), 0);
        QCOMPARE(p.imp.modificato(), !esce);
        QCOMPARE(leggi(documento) != primadoc, salvato);
        // The exit rewrite records the current language and keeps the lines;
        // a cancelled close touches nothing.
        QCOMPARE(leggi(predefiniti), esce ? file("english", "place= Roma\n") : primapred);
    }

    // Exit from a window runs the prompt, then closes the frame, whose close
    // request does not ask again.
    void uscitadallafinestra()
    {
        Programma p;
        p.modifica();
        p.utente.risposte3 << Risposta::no;
        QVERIFY(p.doc.salvacambiamenti());
        QVERIFY(p.doc.chiudi());
        QCOMPARE(p.utente.testi().size(), 1);
        QCOMPARE(leggi(predefiniti), file("english", ""));
    }

    // Yes on a new document asks a name; a cancelled name keeps everything.
    void sinuovo_data()
    {
        QTest::addColumn<QString>("nome");  // the save-as dialog's answer; empty: cancelled
        QTest::newRow("nome scelto") << "nuovo.nrd";
        QTest::newRow("nome annullato") << "";
    }
    void sinuovo()
    {
        QFETCH(QString, nome);
        Programma p;
        p.modifica();
        p.utente.risposte3 << Risposta::si;
        p.utente.file << (nome.isEmpty() ? QString() : percorso(nome));
        QCOMPARE(p.doc.chiudi(), !nome.isEmpty());
        QCOMPARE(conta(p.utente, Voce::dialogo), 1);
        QCOMPARE(p.utente.voci.last().titolo, QStringLiteral("SAVE AS"));
        QCOMPARE(p.imp.modificato(), nome.isEmpty());
        QCOMPARE(QFile::exists(predefiniti), !nome.isEmpty());
        if (!nome.isEmpty()) {
            QCOMPARE(p.doc.nome(), percorso(nome));
            QVERIFY(leggi(percorso(nome)).contains("place= Roma\r\n"));
        }
    }

    void dialoghi()
    {
        impostalingua(italiano);
        const DialogoFile salva = dialogosalva(), apri = dialogoapri();
        QCOMPARE(salva.titolo, QStringLiteral("SALVA CON NOME"));
        QCOMPARE(salva.filtro, QStringLiteral("testo (*.nrd)"));
        QCOMPARE(salva.suffisso, QStringLiteral("nrd"));
        QCOMPARE(apri.titolo, QStringLiteral("APRI"));
        QCOMPARE(apri.filtro, salva.filtro);
        QCOMPARE(apri.suffisso, salva.suffisso);
        impostalingua(inglese);
        QCOMPARE(dialogoapri().titolo, QStringLiteral("OPEN"));
        QCOMPARE(dialogosalva().filtro, QStringLiteral("text (*.nrd)"));
    }

    // Save on a new document is Save as; on an attached one it writes to
    // the document's path without a dialog.
    void salva()
    {
        Programma p;
        p.modifica();
        QVERIFY(p.imp.salvabile());
        const QString primo = percorso("salva.nrd");
        p.utente.file << primo;
        QVERIFY(p.doc.salvadocumento());
        QCOMPARE(conta(p.utente, Voce::dialogo), 1);
        QCOMPARE(p.doc.nome(), primo);
        QVERIFY(!p.imp.modificato());
        QVERIFY(!p.imp.salvabile());

        p.utente.voci.clear();
        QVERIFY(p.imp.impostatesto("luogo", QStringLiteral("Bergen")));
        QVERIFY(p.doc.salvadocumento());
        QCOMPARE(conta(p.utente, Voce::dialogo), 0);
        QVERIFY(leggi(primo).contains("place= Bergen\r\n"));

        // Save as always asks, and attaches the document to the new name.
        const QString secondo = percorso("salvanome.nrd");
        p.utente.file << secondo;
        QVERIFY(p.doc.salvaconnome());
        QCOMPARE(conta(p.utente, Voce::dialogo), 1);
        QCOMPARE(p.doc.nome(), secondo);
        QCOMPARE(leggi(secondo), leggi(primo));

        // A cancelled dialog writes nothing.
        p.modifica();
        QVERIFY(!p.doc.salvaconnome());
        QVERIFY(p.imp.modificato());
        QVERIFY(p.imp.salvabile());
        QVERIFY(leggi(secondo).contains("place= Bergen\r\n"));
    }

    // Save as default clears the changed flag and leaves the Save items and
    // the name alone; Exit then asks nothing.
    void salvapredefinito()
    {
        Programma p;
        p.modifica();
        QSignalSpy salvabile(&p.imp, &Impostazioni::abilitasalva);
        QSignalSpy nomi(&p.doc, &Documento::nomecambiato);
        QVERIFY(p.doc.salvapredefinito());
        QVERIFY(!p.imp.modificato());
        QVERIFY(p.imp.salvabile());
        QCOMPARE(salvabile.size(), 0);
        QCOMPARE(nomi.size(), 0);
        QCOMPARE(p.doc.nome(), QStringLiteral("(new)"));
        QVERIFY(leggi(predefiniti).contains("place= Roma\r\n"));
        QVERIFY(p.doc.chiudi());
        QVERIFY(p.utente.voci.isEmpty());
    }

    // A failed write: one message naming the file and the reason, and the
    // document stays as it was.
    void salvafallito()
    {
        Programma p;
        p.modifica();
        const QString manca = percorso("manca/x.nrd");
        p.utente.file << manca;
        QVERIFY(!p.doc.salvadocumento());
        QCOMPARE(conta(p.utente, Voce::avviso), 1);
        QVERIFY(p.utente.testi().first().startsWith(QDir::toNativeSeparators(manca) + '\n'));
        QVERIFY(p.utente.testi().first().size() > manca.size() + 1);
        QVERIFY(p.doc.nuovo());
        QVERIFY(p.imp.modificato());
        QVERIFY(p.imp.salvabile());
    }

    // New and Load start values: the defaults file's settings (New only)
    // or the start values, as a new document with nothing changed.
    void nuovo_data()
    {
        QTest::addColumn<bool>("comenuovo");    // New; else Load start values
        QTest::addColumn<QByteArray>("predefiniti");  // empty: none
        QTest::addColumn<QString>("luogo");
        QTest::newRow("nuovo con predefiniti") << true << file("english", "place= Roma\n") << "Roma";
        QTest::newRow("nuovo con predefiniti in italiano")
            << true << file("italiano", "localit\xE0= Roma\n") << "Roma";
        QTest::newRow("nuovo senza predefiniti") << true << QByteArray() << "Venezia - San Marco";
        QTest::newRow("valori di avvio") << false << file("english", "place= Roma\n") << "Venezia - San Marco";
    }
    void nuovo()
    {
        QFETCH(bool, comenuovo);
        QFETCH(QByteArray, predefiniti);
        QFETCH(QString, luogo);
        Programma p;
        const QString documento = percorso("nuovo.nrd");
        p.allega(documento);
        if (!predefiniti.isNull())
            scrivi(this->predefiniti, predefiniti);
        QVERIFY(p.imp.impostatesto("luogo", QStringLiteral("Lima")));
        p.utente.risposte3 << Risposta::no;

        QVERIFY(comenuovo ? p.doc.nuovodocumento() : p.doc.caricavaloriavvio());
        QCOMPARE(p.utente.testi(), QStringList{"Save changes ?"});
        QCOMPARE(p.imp.testo("luogo"), luogo);
        QCOMPARE(p.doc.nome(), QStringLiteral("(new)"));
        QVERIFY(!p.imp.modificato());
        QVERIFY(!p.imp.salvabile());
        QVERIFY(leggi(documento).contains("place= Oslo\r\n"));
    }

    // New with a defaults file that is not ours: the reader's message, and
    // the document stays as it was (the file too: only the start-up moves
    // it aside).
    void nuovopredefinitirifiutati()
    {
        Programma p;
        const QString documento = percorso("resta.nrd");
        p.allega(documento);
        const QByteArray estraneo("[sezione]\r\nchiave=valore\r\n");
        scrivi(predefiniti, estraneo);
        p.modifica();
        p.utente.risposte3 << Risposta::no;
        QVERIFY(!p.doc.nuovodocumento());
        QCOMPARE(p.utente.testi().size(), 2);
        QVERIFY(p.utente.testi().last().contains(QDir::toNativeSeparators(predefiniti)));
        QCOMPARE(p.imp.testo("luogo"), QStringLiteral("Roma"));
        QCOMPARE(p.doc.nome(), documento);
        QCOMPARE(leggi(predefiniti), estraneo);
        QVERIFY(!QFile::exists(predefiniti + ".invalid"));
    }

    // A cancelled prompt stops New, Open, Load start values and the
    // language switch before anything happens.
    void annullato_data()
    {
        QTest::addColumn<int>("comando");
        QTest::newRow("nuovo") << 0;
        QTest::newRow("apri") << 1;
        QTest::newRow("valori di avvio") << 2;
        QTest::newRow("lingua") << 3;
    }
    void annullato()
    {
        QFETCH(int, comando);
        Programma p;
        p.modifica();
        p.utente.risposte3 << Risposta::annulla;
        p.utente.file << percorso("mai.nrd");
        p.utente.lingue << italiano;
        const bool fatto = comando == 0   ? p.doc.nuovodocumento()
                           : comando == 1 ? p.doc.apridocumento()
                           : comando == 2 ? p.doc.caricavaloriavvio()
                                          : p.doc.cambialingua();
        QVERIFY(!fatto);
        QCOMPARE(conta(p.utente, Voce::dialogo), 0);
        QCOMPARE(p.imp.testo("luogo"), QStringLiteral("Roma"));
        QVERIFY(p.imp.modificato());
        QCOMPARE(lingua(), int(inglese));
        QCOMPARE(p.doc.nome(), QStringLiteral("(new)"));
    }

    // Open: the chosen file attached and read; a refused or unreadable
    // file, or a cancelled dialog, changes nothing.
    void apri_data()
    {
        QTest::addColumn<QByteArray>("contenuto");  // null: no such file
        QTest::addColumn<bool>("scelto");           // the dialog gave the path
        QTest::addColumn<bool>("aperto");
        QTest::addColumn<QString>("messaggio");     // the start of the one message; empty: none
        QTest::newRow("valido") << file("english", "place= Oslo\n") << true << true << "";
        QTest::newRow("in italiano") << file("italiano", "localit\xE0= Oslo\n") << true << true << "";
        QTest::newRow("non nostro") << QByteArray("place= Oslo\r\n") << true << false << "Files ";
        QTest::newRow("sparito") << QByteArray() << true << false << "%1\n";
        QTest::newRow("dialogo annullato") << file("english", "place= Oslo\n") << false << false << "";
        QTest::newRow("riga scartata") << file("english", "place= Oslo\ngoniometer: sundial\n") << true << true
                                       << "Some lines of file %1 could not be read";
    }
    void apri()
    {
        QFETCH(QByteArray, contenuto);
        QFETCH(bool, scelto);
        QFETCH(bool, aperto);
        QFETCH(QString, messaggio);
        Programma p;
        const QString documento = percorso("apri.nrd");
        QFile::remove(documento);
        if (!contenuto.isNull())
            scrivi(documento, contenuto);
        p.modifica();
        p.utente.risposte3 << Risposta::no;
        p.utente.file << (scelto ? documento : QString());

        QCOMPARE(p.doc.apridocumento(), aperto);
        QCOMPARE(p.utente.voci[1].tipo, Voce::dialogo);
        QCOMPARE(p.utente.voci[1].titolo, QStringLiteral("OPEN"));
        QCOMPARE(p.imp.testo("luogo"), aperto ? QStringLiteral("Oslo") : QStringLiteral("Roma"));
        QCOMPARE(p.doc.nome(), aperto ? documento : QStringLiteral("(new)"));
        QVERIFY(!p.imp.modificato());  // the prompt's No cleared it
        const QStringList testi = p.utente.testi().mid(1);
        QCOMPARE(testi.size(), messaggio.isEmpty() ? 0 : 1);
        if (!messaggio.isEmpty())
            QVERIFY2(testi.first().startsWith(messaggio.arg(QDir::toNativeSeparators(documento))),
                     qPrintable(testi.first()));
    }

    // A value beyond what a user may type is shown as the file has it, and
    // the data check then stops on it.
    void latitudinecento()
    {
        Programma p;
        const QString documento = percorso("cento.nrd");
        scrivi(documento, file("english", "latitude= 100 26 15 N\ntop border= 150\n"));
        QVERIFY(p.doc.aprifile(documento));
        QVERIFY(p.utente.voci.isEmpty());
        QCOMPARE(p.imp.testo({"latitudine", 0}), QStringLiteral("100"));
        QCOMPARE(p.imp.testo({"mar", 0}), QStringLiteral("150"));
        (void)p.imp.impostatesto({"dimp", 0}, QStringLiteral("190"));
        (void)p.imp.impostatesto({"dimp", 1}, QStringLiteral("277"));
        const Esito e = controlladati(p.imp, p.utente, fogliocampi(p.imp)).esito;
        presenta(p.utente, e);
        QVERIFY(!e);
        QCOMPARE(e.tab, 0);
        QCOMPARE(e.fuoco, Impostazioni::id("latitudine", 0));
        QCOMPARE(p.utente.testi(), QStringList{"Latitude can not be more then 90\u00b0."});
    }

    // The language switch: captions and list rows flip and flip back, the
    // selections stay, "(new)" follows, and the settings count as changed.
    void cambiolingua()
    {
        Programma p(italiano);
        // Selections whose secondary lists a refilled main list would reset.
        QVERIFY(p.imp.impostariga({"cuof", 0}, 1));
        QVERIFY(p.imp.impostariga({"cuof", 1}, 3));
        QVERIFY(p.imp.impostariga({"giornif", 1}, 2));
        QVERIFY(p.imp.impostariga("partenza", 6));
        QVERIFY(p.imp.impostariga("spesnord", 2));
        (void)p.imp.impostatesto({"dimp", 2}, QStringLiteral("verticale"));
        p.imp.impostamodificato(false);
        p.imp.impostasalvabile(false);

        // A window that refills its lists as a combo box does: emptied
        // first, then the first row selected.
        const auto& campi = Impostazioni::campi();
        QStringList didascalie;
        const auto connessione = connect(&avvisolingua(), &AvvisoLingua::linguacambiata, this, [&] {
            didascalie << testo(104);
            for (int id = 0; id < int(campi.size()); ++id) {
                if (campi[std::size_t(id)].tipo == Tipo::lista && !campi[std::size_t(id)].righe.empty()) {
                    (void)p.imp.impostariga(id, -1);
                    (void)p.imp.impostariga(id, 0);
                }
            }
        });
        QSignalSpy nomi(&p.doc, &Documento::nomecambiato);

        p.utente.lingue << inglese << italiano;
        QVERIFY(p.doc.cambialingua());
        QCOMPARE(didascalie, QStringList{"New"});
        QCOMPARE(p.doc.nome(), QStringLiteral("(new)"));
        QCOMPARE(nomi.size(), 1);
        QCOMPARE(nomi.first().first().toString(), QStringLiteral("(new)"));
        QCOMPARE(p.imp.testoriga({"cuof", 0}), QStringLiteral("every hour"));
        QCOMPARE(p.imp.testoriga({"cuof", 1}), QStringLiteral("every ten minutes"));
        QCOMPARE(p.imp.testoriga({"giornif", 1}), QStringLiteral("every 10 days"));
        QCOMPARE(p.imp.testoriga("partenza"), QStringLiteral("july"));
        QCOMPARE(p.imp.testoriga("spesnord"), QStringLiteral("dash dot - 1 pt"));
        QCOMPARE(p.imp.testo({"dimp", 2}), QStringLiteral("vertical"));
        QVERIFY(p.imp.abilitato({"cuof", 1}));
        QVERIFY(p.imp.modificato());
        QVERIFY(p.imp.salvabile());

        // Back, after the prompt (answered No).
        p.utente.risposte3 << Risposta::no;
        QVERIFY(p.doc.cambialingua());
        QCOMPARE(didascalie, (QStringList{"New", "Nuovo"}));
        QCOMPARE(p.doc.nome(), QStringLiteral("(nuovo)"));
        QCOMPARE(p.imp.testoriga({"cuof", 1}), QStringLiteral("ogni dieci minuti"));
        QCOMPARE(p.imp.testoriga({"giornif", 1}), QStringLiteral("ogni 10 giorni"));
        QCOMPARE(p.imp.testoriga("partenza"), QStringLiteral("luglio"));
        QCOMPARE(p.imp.testo({"dimp", 2}), QStringLiteral("verticale"));
        QVERIFY(p.imp.modificato());

        // To French and back: every list keeps its row.
        const auto righe = [&] {
            QList<int> r;
            for (int id = 0; id < int(campi.size()); ++id)
                if (campi[std::size_t(id)].tipo == Tipo::lista)
                    r << p.imp.riga(id);
            return r;
        };
        const QList<int> prima = righe();
        p.utente.lingue << francese << italiano;
        p.utente.risposte3 << Risposta::no << Risposta::no;
        QVERIFY(p.doc.cambialingua());
        QCOMPARE(didascalie.last(), QStringLiteral("Nouveau"));
        QCOMPARE(p.doc.nome(), QStringLiteral("(nouveau)"));
        QCOMPARE(p.imp.testoriga("partenza"), QStringLiteral("juillet"));
        QCOMPARE(righe(), prima);
        QVERIFY(p.doc.cambialingua());
        QCOMPARE(p.doc.nome(), QStringLiteral("(nuovo)"));
        QCOMPARE(righe(), prima);
        disconnect(connessione);
    }

    // The same language, or the window closed without a choice, changes
    // nothing and marks nothing; a path stays the document's name.
    void stessalingua_data()
    {
        QTest::addColumn<int>("scelta");
        QTest::addColumn<bool>("allegato");
        QTest::newRow("stessa lingua") << int(inglese) << false;
        QTest::newRow("finestra chiusa") << 0 << false;
        QTest::newRow("stessa lingua, documento con nome") << int(inglese) << true;
    }
    void stessalingua()
    {
        QFETCH(int, scelta);
        QFETCH(bool, allegato);
        Programma p;
        const QString documento = percorso("stessa.nrd");
        if (allegato)
            p.allega(documento);
        QSignalSpy lingue(&avvisolingua(), &AvvisoLingua::linguacambiata);
        QSignalSpy nomi(&p.doc, &Documento::nomecambiato);
        QSignalSpy valori(&p.imp, &Impostazioni::valorecambiato);
        p.utente.lingue << scelta;
        QVERIFY(!p.doc.cambialingua());
        QCOMPARE(lingua(), int(inglese));
        QCOMPARE(lingue.size(), 0);
        QCOMPARE(nomi.size(), 0);
        QCOMPARE(valori.size(), 0);
        QVERIFY(!p.imp.modificato());
        QCOMPARE(p.doc.nome(), allegato ? documento : QStringLiteral("(new)"));
    }

    // A path caption stays through a real switch.
    void linguaconpercorso()
    {
        Programma p;
        const QString documento = percorso("percorso.nrd");
        p.allega(documento);
        QSignalSpy nomi(&p.doc, &Documento::nomecambiato);
        p.utente.lingue << italiano;
        QVERIFY(p.doc.cambialingua());
        QCOMPARE(nomi.size(), 0);
        QCOMPARE(p.doc.nome(), documento);
        QVERIFY(p.imp.modificato());
    }
};

QTEST_GUILESS_MAIN(TestDocumento)
#include "tst_documento.moc"
