/*
 * Checks the settings-editing helpers: how a font becomes a settings string, how font and colour
 * clicks change an Impostazioni and its modified and saveable flags, and which keys each field's
 * key filter passes, swallows or replaces. Each data-driven check pairs a _data slot that builds
 * rows with a slot that fetches those columns and compares. The user's answers come from an
 * InterlocutoreRegistrato whose queued fonts and colours the test fills in. init sets English
 * before every test function runs.
 */
#include <QTest>

#include "resources/testi.h"
#include "settings/modifica.h"

using namespace tavo;

namespace {

// Builds a font from its parts; setPointSizeF keeps fractional sizes such as 10.5, which the
// string must show.
QFont carattere(const QString& nome, double punti, bool grassetto, bool corsivo)
{
    QFont f(nome);
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    f.setItalic(corsivo);
    return f;
}

}  // namespace

class TestModifica : public QObject {
    Q_OBJECT
private slots:
    void init() { impostalingua(inglese); }

    void stringa_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("grassetto") << carattere("Arial", 10, true, false) << "Arial, 10, B";
        QTest::newRow("tondo") << carattere("Arial", 12, false, false) << "Arial, 12";
        QTest::newRow("mezzo punto, entrambi") << carattere("Arial", 10.5, true, true) << "Arial, 10.5, B, I";
        QTest::newRow("corsivo") << carattere("Liberation Serif", 9, false, true) << "Liberation Serif, 9, I";
        // Single precision, shortest form: not 10.300000190734863.
        QTest::newRow("decimale non esatto") << carattere("Arial", 10.3, false, false) << "Arial, 10.3";
    }
    void stringa()
    {
        QFETCH(QFont, font);
        QFETCH(QString, atteso);
        QCOMPARE(stringacarattere(font), atteso);
    }

    // A font click marks changed even when cancelled; a colour click only
    // when a colour is chosen.
    void scelte_data()
    {
        QTest::addColumn<bool>("colore");
        QTest::addColumn<bool>("annullato");
        QTest::addColumn<QString>("atteso");
        QTest::addColumn<bool>("segna");
        QTest::newRow("carattere scelto") << false << false << "Arial, 10, B" << true;
        // A cancelled font click leaves the startup value, "Arial, 12", yet still sets both flags.
        QTest::newRow("carattere annullato") << false << true << "Arial, 12" << true;
        // 0x123456 is 1193046 in decimal, since the colour is compared through QString::number.
        QTest::newRow("colore scelto") << true << false << "1193046" << true;
        // 255 is the startup colour of colnord, kept because the click was cancelled and the flags
        // stay false.
        QTest::newRow("colore annullato") << true << true << "255" << false;
    }
    void scelte()
    {
        QFETCH(bool, colore);
        QFETCH(bool, annullato);
        QFETCH(QString, atteso);
        QFETCH(bool, segna);
        Impostazioni imp;
        caricaavvio(imp);
        imp.impostamodificato(false);
        imp.impostasalvabile(false);
        InterlocutoreRegistrato utente;
        // Leaving both queues empty is how these rows stand for a dialog the user cancelled.
        if (!annullato) {
            utente.caratteri << carattere("Arial", 10, true, false);
            utente.colori << 0x123456;
        }
        if (colore) {
            cliccacolore(imp, "colnord", utente);
            QCOMPARE(QString::number(imp.colore("colnord")), atteso);
        } else {
            cliccacarattere(imp, "carnord", utente);
            QCOMPARE(imp.carattere("carnord"), atteso);
        }
        QCOMPARE(imp.modificato(), segna);
        QCOMPARE(imp.salvabile(), segna);
    }

    // A font without a face name keeps the string.
    void senzanome()
    {
        InterlocutoreRegistrato utente;
        QFont vuoto;
        vuoto.setFamily(QString());
        utente.caratteri << vuoto;
        QCOMPARE(cambiacarattere("Arial, 12", utente), QStringLiteral("Arial, 12"));
    }

    void tasti_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QChar>("tasto");
        QTest::addColumn<QString>("atteso");  // empty: swallowed
        QTest::newRow("lettera in orai") << "orai" << QChar('a') << "";
        QTest::newRow("meno in orai") << "orai" << QChar('-') << "";
        QTest::newRow("punto in circint") << "circint" << QChar('.') << "";
        QTest::newRow("spazio in mar") << "mar" << QChar(' ') << "";
        // ARABIC-INDIC DIGIT THREE is swallowed, so orai takes only the digits 0 to 9.
        QTest::newRow("cifra araba in orai") << "orai" << QChar(0x0663) << "";
        QTest::newRow("cifra in orai") << "orai" << QChar('7') << "7";
        // Backspace passes unchanged, so the field can still be edited.
        QTest::newRow("backspace in orai") << "orai" << QChar(8) << QString(QChar(8));
        // A double quote typed in luogo is replaced by a single quote, not dropped.
        QTest::newRow("virgolette in luogo") << "luogo" << QChar('"') << "'";
        QTest::newRow("lettera in luogo") << "luogo" << QChar('a') << "a";
        QTest::newRow("meno in luogo") << "luogo" << QChar('-') << "-";
    }
    void tasti()
    {
        QFETCH(QString, campo);
        QFETCH(QChar, tasto);
        QFETCH(QString, atteso);
        // The field name is looked up as a Latin-1 C string; a negative result from the
        // one-argument form triggers the form that also passes 0.
        const QByteArray n = campo.toLatin1();
        int id = Impostazioni::id(n.constData());
        if (id < 0)
            id = Impostazioni::id(n.constData(), 0);
        const std::optional<QChar> r = filtratasto(id, tasto);
        // An empty optional is compared as an empty string, which is how the table marks a
        // swallowed key.
        QCOMPARE(r ? QString(*r) : QString(), atteso);
    }
};

QTEST_MAIN(TestModifica)
#include "tst_modifica.moc"
