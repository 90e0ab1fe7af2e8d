/*
 * Tests the text table and language handling: testo() looks a text up by its number plus a
 * language offset, which the rows here show as 0 for Italian, 250 for English and 500 for French.
 * impostalingua() sets the current language that offsetlingua() and the one-argument testo() use.
 * cleanup() puts it back to nessunalingua after each test function, so no test inherits another's
 * language. The tests check numbering, chosen texts, French encodability, added texts and their
 * placeholders, signs kept through translation, language names and name insertion.
 */
#include <QRegularExpression>
#include <QSet>
#include <QStringEncoder>
#include <QTest>

#include "resources/testi.h"

using namespace tavo;

class TestTesti : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function, including each data row, so a language set by one test never
    // leaks into the next.
    void cleanup() { impostalingua(nessunalingua); }

    void numerazione()
    {
        const auto t = tabellatesti();
        // 476 / 2 means the table holds exactly 238 rows.
        QCOMPARE(int(t.size()) * 2, 476);
        // Numbers run without gaps from primotesto, so row i holds number primotesto + i.
        for (std::size_t i = 0; i < t.size(); ++i)
            QCOMPARE(t[i].numero, primotesto + int(i));
        QSet<QString> italiani;
        for (const auto& r : t) {
            QVERIFY2(!QString::fromUtf16(r.italiano).isEmpty(), qPrintable(QString::number(r.numero)));
            italiani.insert(QString::fromUtf16(r.italiano));
        }
        // A duplicate Italian text would collapse in the set and leave it smaller than the row
        // count.
        QCOMPARE(italiani.size(), int(t.size()));
    }

    void testiparticolari_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("atteso");
        // Each row asks testo(numero, offset); for example, 130 with offset 250 gives the English
        // of text 130.
        QTest::newRow("si") << 101 << 0 << QString::fromUtf8("sì");
        QTest::newRow("localita") << 123 << 0 << QString::fromUtf8("località");
        QTest::newRow("gradi it") << 130 << 0 << QString::fromUtf8("(min. 90° E e 90° W)");
        QTest::newRow("gradi en") << 130 << 250 << QString::fromUtf8("(min. 90° E and 90° W)");
        QTest::newRow("more then") << 238 << 250 << QString::fromUtf8("Latitude can not be more then 90°.");
        QTest::newRow("apostrofo") << 264 << 0
                                   << QString::fromUtf8("Il colore delle linee dell'arco diurno è identico allo sfondo.");
        QTest::newRow("287 en") << 287 << 250 << QStringLiteral("ending hour");
        QTest::newRow("288 en") << 288 << 250 << QStringLiteral("starting hour");
        QTest::newRow("287 it") << 287 << 0 << QStringLiteral("ora iniziale");
        QTest::newRow("none 133") << 133 << 250 << QStringLiteral("none");
        QTest::newRow("none 164") << 164 << 250 << QStringLiteral("none");
        QTest::newRow("none 171") << 171 << 250 << QStringLiteral("none");
        QTest::newRow("no") << 102 << 250 << QStringLiteral("no");
        QTest::newRow("W") << 250 << 0 << QStringLiteral("W");
        QTest::newRow("placeholder") << 337 << 0 << QString::fromUtf8("Il file ... non è stato creato da TAVO.EXE");
        QTest::newRow("can't") << 259 << 250 << QStringLiteral("Can't proceed");
        QTest::newRow("francese") << 122 << 500 << QStringLiteral("(nouveau)");
        // French follows the Italian meaning, not the swapped English labels.
        QTest::newRow("287 fr") << 287 << 500 << QString::fromUtf8("heure de début");
        QTest::newRow("288 fr") << 288 << 500 << QStringLiteral("heure de fin");
        QTest::newRow("mesi fr") << 333 << 500 << QStringLiteral("JFMAMJJASOND");
        QTest::newRow("W fr") << 250 << 500 << QStringLiteral("W");
        QTest::newRow("placeholder fr") << 337 << 500
                                        << QString::fromUtf8("Le fichier ... n'a pas été créé par TAVO.EXE");
        // No language known yet: the English text stands in.
        QTest::newRow("nessuna lingua") << 122 << -250 << QStringLiteral("(new)");
        // Numbers past the table, or below it, give an empty string rather than failing.
        QTest::newRow("fuori tabella") << 339 << 0 << QString();
        QTest::newRow("sotto tabella") << 100 << 250 << QString();
    }
    void testiparticolari()
    {
        QFETCH(int, numero);
        QFETCH(int, offset);
        QFETCH(QString, atteso);
        QCOMPARE(testo(numero, offset), atteso);
    }

    void linguacorrente()
    {
        // Each language moves offsetlingua() by 250, and testo(104) follows the current language.
        impostalingua(italiano);
        QCOMPARE(offsetlingua(), 0);
        QCOMPARE(testo(104), QStringLiteral("Nuovo"));
        impostalingua(inglese);
        QCOMPARE(offsetlingua(), 250);
        QCOMPARE(testo(104), QStringLiteral("New"));
        impostalingua(francese);
        QCOMPARE(offsetlingua(), 500);
        QCOMPARE(testo(104), QStringLiteral("Nouveau"));
    }

    // Files are written in Windows-1252, or in Latin-1 on a Qt build without
    // that converter, so every French text must fit both.
    void francesescrivibile()
    {
        for (const auto& r : tabellatesti()) {
            const QString fr = testo(r.numero, offsetdi(francese));
            QVERIFY2(!fr.isEmpty(), qPrintable(QString::number(r.numero)));
            // Fresh encoders: an encoder's error state sticks.
            QStringEncoder cp("windows-1252");
            QStringEncoder latino(QStringConverter::Latin1);
            // The Windows-1252 converter may be absent from the Qt build, so it is checked only
            // when valid.
            if (cp.isValid())
                QVERIFY2(!QByteArray(cp(fr)).isEmpty() && !cp.hasError(), qPrintable(QString::number(r.numero)));
            // Latin-1 gives one byte per UTF-16 unit, so equal sizes alone do not prove
            // encodability; the hasError check below catches characters outside Latin-1.
            QCOMPARE(QByteArray(latino(fr)).size(), fr.size());  // one byte a character
            QVERIFY2(!latino.hasError(), qPrintable(QString::number(r.numero) + u' ' + fr));
        }
    }

    // What the program substitutes or what stays the same in every language:
    // the "..." placeholder, numbers, degrees, percent signs, "GMT", the
    // program's name, roman numerals and the compass letters.
    // Texts added beyond the table: every language has one, with the same
    // %1, %2 ... places, and they are reached through testo() like the others.
    void aggiunti()
    {
        // Matches % and a single digit, so %12 would count as %1.
        const QRegularExpression segnaposto(QStringLiteral("%\\d"));
        const auto posti = [&](const QString& t) {
            QStringList p;
            for (const auto& m : segnaposto.globalMatch(t))
                p << m.captured();
            // Sorted, so a translation may reorder its places but must keep the same set and
            // count.
            p.sort();
            return p;
        };
        // Starting at ultimotesto makes the first added text lie above the table, and each one
        // after it must have a higher number.
        int precedente = ultimotesto;
        for (const Testo& t : testiaggiunti()) {
            QVERIFY(t.numero > precedente);
            // Added texts stay inside one language step, so adding an offset never reaches another
            // language's numbers.
            QVERIFY(t.numero >= primoaggiunto && t.numero < primoaggiunto + passolingua);
            precedente = t.numero;
            const QString it = testo(t.numero, offsetdi(italiano));
            const QString en = testo(t.numero, offsetdi(inglese));
            const QString fr = testo(t.numero, offsetdi(francese));
            QVERIFY(!it.isEmpty() && !en.isEmpty() && !fr.isEmpty());
            QCOMPARE(posti(en), posti(it));
            QCOMPARE(posti(fr), posti(it));
        }
        QCOMPARE(testo(testi::cartellamancante, offsetdi(inglese)), QStringLiteral("the folder does not exist"));
        // The number just below the added block has no text in any language.
        QCOMPARE(testo(primoaggiunto - 1, offsetdi(inglese)), QString());
    }

    void francesesegni()
    {
        // Roman numerals count only when a ")" follows them, and compass letters only when they
        // stand alone, so "Il" or "Est" match nothing.
        static const QRegularExpression segno(
            QStringLiteral(R"(\.\.\.|\d+|°|%|GMT|TAVO\.EXE|I{1,4}V?\)|\b[NSEW]\b)"));
        const auto segni = [](const QString& s) {
            QStringList l;
            for (const auto& m : segno.globalMatch(s))
                l << m.captured();
            return l;
        };
        for (const auto& r : tabellatesti()) {
            const QString it = QString::fromUtf16(r.italiano);
            const QString fr = testo(r.numero, offsetdi(francese));
            // The lists are compared in order, so French must keep every sign in the Italian
            // order.
            if (segni(it) != segni(fr))
                QFAIL(qPrintable(QString::number(r.numero) + u' ' + fr));
        }
        // Worked case: "(12, IIII)" yields "12" and "IIII)", "90°" yields "90" and "°", and "10%"
        // yields "10" and "%".
        QCOMPARE(segni(QString::fromUtf8("Il file ... (12, IIII) 90° E 10%")),
                 QStringList({"...", "12", "IIII)", "90", "°", "E", "10", "%"}));
    }

    void nomilingue_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("numero");
        QTest::newRow("italiano") << QStringLiteral("italiano") << 1;
        QTest::newRow("english") << QStringLiteral("english") << 2;
        QTest::newRow("francais") << QString::fromUtf8("français") << 3;
        // Names match exactly: a capital letter or a trailing space gives 0, the same as an
        // unknown name.
        QTest::newRow("maiuscole") << QStringLiteral("English") << 0;
        QTest::newRow("spazio") << QStringLiteral("english ") << 0;
        QTest::newRow("vuoto") << QString() << 0;
    }
    void nomilingue()
    {
        QFETCH(QString, nome);
        QFETCH(int, numero);
        QCOMPARE(numerolingua(nome), numero);
        // The reverse lookup is checked only for known languages, since 0 has no name.
        if (numero)
            QCOMPARE(nomelingua(numero), nome);
    }

    void inserimento()
    {
        // Only the text's "..." is replaced; the three dots inside the inserted name stay as they
        // are.
        QCOMPARE(inseriscinome(testo(337, 250), QStringLiteral("C:/a...b.nrd")),
                 QStringLiteral("Files C:/a...b.nrd was not created by TAVO.EXE"));
        // In "......" only the first "..." is replaced, so "x" is followed by the remaining three
        // dots.
        QCOMPARE(inseriscinome(QStringLiteral("......"), QStringLiteral("x")), QStringLiteral("x..."));
        // A text without "..." comes back unchanged.
        QCOMPARE(inseriscinome(QStringLiteral("senza"), QStringLiteral("x")), QStringLiteral("senza"));
    }
};

// GUI-less main: these tests need no GUI application object.
QTEST_GUILESS_MAIN(TestTesti)
#include "tst_testi.moc"
