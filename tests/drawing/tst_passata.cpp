#include <QPainter>
#include <QTest>
#include <functional>
#include <memory>
#include <set>

#include "drawing/passata.h"
#include "resources/testi.h"
#include "registratore.h"

using namespace tavo;
using namespace std::chrono;

namespace {

constexpr year_month_day oggi = year{2001} / 1 / 1;

// Colours that nothing else in the start values uses.
constexpr int coloreore = 0x010101;
constexpr int coloreminuti = 0x020202;
constexpr int colorenumeri = 0x030303;
constexpr int colorenumeriminuti = 0x040404;
constexpr int colorediurne = 0x050505;
constexpr int colorecerchi = 0x060606;

// Progress and cancel calls in order; `annullaa` cancels at that check point.
class Registro : public Avanzamento {
public:
    QStringList voci;
    int punti = 0;
    int annullaa = 0;
    std::function<void()> durante;

    void generale(int v) override { voci << QStringLiteral("g%1").arg(v); }
    void intervallopassi(int a, int b) override { voci << QStringLiteral("i%1-%2").arg(a).arg(b); }
    void passo(int v) override { voci << QStringLiteral("s%1").arg(v); }
    void nascondipassi() override { voci << QStringLiteral("h"); }
    bool punto() override
    {
        voci << QStringLiteral("p");
        ++punti;
        if (durante) durante();
        return punti == annullaa;
    }
};

struct Prova {
    Impostazioni imp;
    Luogo luogo{45.4375, 12.33528, 1};
    Pagina pagina;

    explicit Prova(Superficie s = Superficie::schermo)
    {
        caricaavvio(imp);
        imp.impostatesto({"dimp", 0}, QStringLiteral("210"));
        imp.impostatesto({"dimp", 1}, QStringLiteral("297"));
        imp.impostacolore({"cuoc", 0}, coloreore);
        imp.impostacolore({"cuoc", 1}, coloreminuti);
        imp.impostacolore({"cuocc", 0}, colorenumeri);
        imp.impostacolore({"cuocc", 1}, colorenumeriminuti);
        imp.impostacolore({"cuoc", 2}, colorediurne);
        imp.impostacolore({"giornic", 0}, colorecerchi);
        pagina.superficie = s;
        if (s == Superficie::schermo) {
            pagina.larghezza = 700;
            pagina.altezza = 990;
        } else {  // an A4 page at 240 dots per inch
            pagina.larghezza = 1984;
            pagina.altezza = 2806;
            pagina.dpix = pagina.dpiy = 240;
        }
    }

    Con<Risultato> disegna(Registratore& r, Avanzamento* a = nullptr)
    {
        QPainter p(&r);
        return disegnabussola(p, imp, luogo, pagina, oggi, a);
    }
    Registratore dispositivo() const { return Registratore(int(pagina.larghezza), int(pagina.altezza), int(pagina.dpiy)); }
};

QColor colore(int c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Segments of a colour, drawn alone or within runs.
std::size_t lineedi(const Registratore& r, int c)
{
    std::size_t n = std::size_t(std::count_if(r.motore.linee.begin(), r.motore.linee.end(),
                                              [&](const auto& l) { return l.penna.color() == colore(c); }));
    for (const auto& p : r.motore.polilinee)
        if (p.penna.color() == colore(c)) n += std::size_t(p.punti.size() - 1);
    return n;
}
std::size_t percorsidi(const Registratore& r, int c)
{
    return std::size_t(std::count_if(r.motore.percorsi.begin(), r.motore.percorsi.end(),
                                     [&](const auto& l) { return l.penna.color() == colore(c); }));
}
QStringList testidi(const Registratore& r, int c)
{
    QStringList t;
    for (const auto& x : r.motore.testi)
        if (x.colore == colore(c)) t << x.testo;
    return t;
}

}  // namespace

class TestPassata : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { impostalingua(inglese); }

    // On paper the progress values and check points follow the print steps.
    void avanzamento()
    {
        Prova prova(Superficie::carta);
        Registratore r = prova.dispositivo();
        Registro registro;
        QVERIFY(prova.disegna(r, &registro).esito.riuscito());
        QStringList attese{"g0", "h", "p", "g20", "p", "g40", "p", "i0-13"};
        for (int i = 1; i <= 13; ++i) attese << QStringLiteral("s%1").arg(i) << "p";
        attese << "g60" << "s0" << "h" << "p" << "g70" << "p" << "g80" << "p" << "i0-13" << "s0" << "p";
        for (int i = 1; i <= 13; ++i) attese << QStringLiteral("s%1").arg(i) << "p";
        attese << "g100" << "s0" << "h" << "p";
        QCOMPARE(registro.voci, attese);
    }

    // A cancel stops the pass at its check point: nothing more is drawn.
    void annullamento_data()
    {
        QTest::addColumn<bool>("carta");
        QTest::addColumn<int>("punto");
        QTest::newRow("paper, first point") << true << 1;
        QTest::newRow("paper, after the scale") << true << 3;
        QTest::newRow("paper, during the hour lines") << true << 6;
        QTest::newRow("paper, during the date circles") << true << 25;
        QTest::newRow("screen, after the background") << false << 1;
        QTest::newRow("screen, during the hour lines") << false << 5;
    }
    void annullamento()
    {
        QFETCH(bool, carta);
        QFETCH(int, punto);
        Prova prova(carta ? Superficie::carta : Superficie::schermo);
        Registratore r = prova.dispositivo();
        Registro registro;
        registro.annullaa = punto;
        std::size_t alpunto = 0;
        registro.durante = [&] {
            if (registro.punti == punto) alpunto = r.motore.operazioni();
        };
        QCOMPARE(prova.disegna(r, &registro).esito.stato, Esito::annullato);
        QCOMPARE(registro.punti, punto);
        QCOMPARE(r.motore.operazioni(), alpunto);
        if (carta && punto == 1) QCOMPARE(alpunto, std::size_t(0));
        if (!carta && punto == 1) QCOMPARE(r.motore.riempimenti.size(), std::size_t(2));
    }

    // A pass asked for while another one lets events run is refused.
    void rientro()
    {
        Prova prova;
        Registratore r = prova.dispositivo();
        Registro registro;
        int rifiutati = 0;
        registro.durante = [&] {
            if (registro.punti != 2) return;
            Registratore altro = prova.dispositivo();
            QPainter p(&altro);
            const Esito dentro = disegnabussola(p, prova.imp, prova.luogo, prova.pagina, oggi).esito;
            if (dentro.stato == Esito::occupato) ++rifiutati;
            QCOMPARE(altro.motore.operazioni(), std::size_t(0));
        };
        QCOMPARE(prova.disegna(r, &registro).esito.stato, Esito::fatto);
        QCOMPARE(rifiutati, 1);
        // A cancelled pass is no refused one.
        Registro annulla;
        annulla.annullaa = 1;
        Registratore annullata = prova.dispositivo();
        QCOMPARE(prova.disegna(annullata, &annulla).esito.stato, Esito::annullato);
        // And once it has ended, the next pass runs.
        Registratore dopo = prova.dispositivo();
        QVERIFY(prova.disegna(dopo).esito.riuscito());
    }

    // On screen the window's events run after every date circle, the
    // intermediate ones too: as many check points between the start of the
    // circles and the end as circles drawn.
    void eventicerchi()
    {
        Prova prova;
        prova.imp.impostariga({"giornif", 1}, 1);  // every 15 days
        prova.imp.impostacolore({"giornic", 1}, colorecerchi);
        Registratore r = prova.dispositivo();
        Registro registro;
        const auto disegnata = prova.disegna(r, &registro);
        QVERIFY(disegnata.esito.riuscito());
        const Risultato& ris = disegnata.valore;
        const qsizetype inizio = registro.voci.lastIndexOf(QStringLiteral("i0-13"));
        const qsizetype fine = registro.voci.indexOf(QStringLiteral("g100"));
        QVERIFY(inizio > 0 && fine > inizio);
        const qsizetype punti = registro.voci.mid(inizio, fine - inizio).count(QStringLiteral("p"));
        // Circles by radius: pieces of one circle agree within a pixel, and
        // circles 15 days apart lie several pixels apart.
        std::set<double> raggi;
        for (const auto& x : r.motore.percorsi)
            if (x.penna.color() == colore(colorecerchi)) raggi.insert(QLineF(ris.centro, x.percorso.elementAt(0)).length());
        std::size_t cerchi = 0;
        double ultimo = -10;
        for (double raggio : raggi) {
            if (raggio - ultimo > 1) ++cerchi;
            ultimo = raggio;
        }
        QVERIFY(cerchi > 13);
        QCOMPARE(std::size_t(punti), cerchi);
    }

    // "Only twelve o'clock" limits the hour lines alone: the daytime curves
    // and the date circles keep the span of the hours.
    void solomezzogiorno()
    {
        Prova prova;
        prova.imp.impostariga({"cuof", 0}, 0);
        prova.imp.impostariga({"cuof", 1}, 3);
        Registratore r = prova.dispositivo();
        Registro registro;
        QVERIFY(prova.disegna(r, &registro).esito.riuscito());
        QVERIFY(registro.voci.contains("i0-1"));
        QCOMPARE(testidi(r, colorenumeri), QStringList{"XII"});
        const std::size_t ore = lineedi(r, coloreore);
        QVERIFY(ore > 300 && ore <= 365);  // one curve, one segment a day
        QCOMPARE(lineedi(r, coloreminuti), std::size_t(0));
        QVERIFY(lineedi(r, colorediurne) > 0);
        QVERIFY(percorsidi(r, colorecerchi) >= 13);
    }

    // Screen: the whole picture white, then the usable area; paper: the
    // usable area only. Margins scale from the sheet on screen and go
    // through the resolution on paper (15 mm at 240 dpi: 142 pixels).
    void superfici_data()
    {
        QTest::addColumn<bool>("carta");
        QTest::addColumn<int>("riempimenti");
        QTest::addColumn<double>("alto");
        QTest::addColumn<double>("sinistro");
        QTest::newRow("screen") << false << 2 << 50.0 << 50.0;
        QTest::newRow("paper") << true << 1 << 142.0 << 142.0;
    }
    void superfici()
    {
        QFETCH(bool, carta);
        QFETCH(int, riempimenti);
        QFETCH(double, alto);
        QFETCH(double, sinistro);
        Prova prova(carta ? Superficie::carta : Superficie::schermo);
        prova.imp.impostacolore("colsfondo", colori::giallo);
        Registratore r = prova.dispositivo();
        const auto disegnata = prova.disegna(r);
        QVERIFY(disegnata.esito.riuscito());
        const Risultato& ris = disegnata.valore;
        QCOMPARE(ris.margine[0], alto);
        QCOMPARE(ris.margine[3], sinistro);
        const auto& f = r.motore.riempimenti;
        QCOMPARE(f.size(), std::size_t(riempimenti));
        if (!carta) QCOMPARE(f.front().rettangolo, QRectF(0, 0, prova.pagina.larghezza, prova.pagina.altezza));
        QCOMPARE(f.front().colore, carta ? QColor(Qt::yellow) : QColor(Qt::white));
        QCOMPARE(f.back().colore, QColor(Qt::yellow));
        QCOMPARE(f.back().rettangolo.topLeft(), QPointF(sinistro, alto));
        // Both centring options: the dial box is centred in the usable area.
        const QRectF utile = f.back().rettangolo;
        QCOMPARE(ris.centro.x(), utile.center().x());
        QVERIFY(qAbs(ris.centro.y() - ris.raggio + ris.altezzadial / 2 - utile.center().y()) < 1e-9);
    }

    // An hour line past 24 h of apparent time is drawn on paper only.
    void oltre24()
    {
        std::size_t segmenti[2] = {};
        for (bool carta : {false, true}) {
            Prova prova(carta ? Superficie::carta : Superficie::schermo);
            prova.luogo = {75, 15, 0};
            prova.imp.impostatesto("orai", QStringLiteral("22"));
            prova.imp.impostatesto("oraf", QStringLiteral("0"));
            Registratore r = prova.dispositivo();
            QVERIFY(prova.disegna(r).esito.riuscito());
            segmenti[carta] = lineedi(r, coloreore);
        }
        QVERIFY(segmenti[1] > segmenti[0] + 100);
    }

    // Hour numbers of the start values, at the first point ("inner"), the
    // last ("outer") or both; the inner ones lie nearer the centre.
    void numeriore_data()
    {
        QTest::addColumn<int>("posiz");
        QTest::addColumn<int>("volte");
        QTest::newRow("inner") << 0 << 1;
        QTest::newRow("outer") << 1 << 1;
        QTest::newRow("both") << 2 << 2;
    }
    void numeriore()
    {
        QFETCH(int, posiz);
        QFETCH(int, volte);
        Prova prova;
        prova.imp.scegli({"posiz", posiz});
        Registratore r = prova.dispositivo();
        const Risultato ris = prova.disegna(r).valore;
        QStringList attesi;
        for (int h = 6; h <= 18; ++h)
            for (int i = 0; i < volte; ++i) attesi << QString::fromLatin1(std::array{"VI", "VII", "VIII", "IX", "X",
                "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII"}[std::size_t(h - 6)]);
        QStringList visti = testidi(r, colorenumeri);
        visti.sort();
        attesi.sort();
        QCOMPARE(visti, attesi);
        if (posiz == 2) {
            // Written in pairs: outer first, then inner.
            double esterni = 0, interni = 0;
            const auto& t = r.motore.testi;
            int n = 0;
            for (const auto& x : t)
                if (x.colore == colore(colorenumeri))
                    (n++ % 2 ? interni : esterni) += QLineF(ris.centro, x.base).length();
            QVERIFY(interni < esterni);
        }
    }

    // Quarter hours with arabic minutes: only the half hours are numbered,
    // in the hours colour in force.
    void quartidora()
    {
        Prova prova;
        prova.imp.impostariga({"cuof", 1}, 2);
        prova.imp.impostariga({"cuon", 1}, 1);
        Registratore r = prova.dispositivo();
        QVERIFY(prova.disegna(r).esito.riuscito());
        const QStringList numeri = testidi(r, colorenumeri);
        QCOMPARE(numeri.count("30"), 12);
        QVERIFY(!numeri.contains("15") && !numeri.contains("45"));
        QVERIFY(testidi(r, colorenumeriminuti).isEmpty());
        QVERIFY(lineedi(r, coloreminuti) > 0);
    }

    // The opposite North line and letter only when the scale reaches it.
    void opposta_data()
    {
        QTest::addColumn<double>("latitudine");
        QTest::addColumn<int>("estensione");
        QTest::addColumn<QString>("lettere");
        QTest::newRow("north, whole") << 45.4375 << 0 << "NS";
        QTest::newRow("north, necessary") << 45.4375 << 1 << "N";
        QTest::newRow("south, whole") << -34.0 << 0 << "S";
    }
    void opposta()
    {
        QFETCH(double, latitudine);
        QFETCH(int, estensione);
        QFETCH(QString, lettere);
        Prova prova;
        prova.luogo = {latitudine, 12.33528, 1};
        prova.imp.scegli({"estensione", estensione});
        Registratore r = prova.dispositivo();
        QVERIFY(prova.disegna(r).esito.riuscito());
        QString viste;
        for (const QString& t : testidi(r, colori::rosso))
            if (t == "N" || t == "S") viste += t;
        QCOMPARE(viste, lettere);
    }

    // Nothing carries over from one pass to the next.
    void ripetibile()
    {
        Prova prova;
        Registratore a = prova.dispositivo(), b = prova.dispositivo();
        QVERIFY(prova.disegna(a).esito.riuscito());
        QVERIFY(prova.disegna(b).esito.riuscito());
        QCOMPARE(a.motore.linee.size(), b.motore.linee.size());
        QCOMPARE(a.motore.testi.size(), b.motore.testi.size());
        for (std::size_t i = 0; i < a.motore.linee.size(); ++i)
            QCOMPARE(a.motore.linee[i].linea, b.motore.linee[i].linea);
        for (std::size_t i = 0; i < a.motore.testi.size(); ++i)
            QCOMPARE(a.motore.testi[i].base, b.motore.testi[i].base);
    }

    // Labels kept apart: no two labels overlap and no hour number lies on
    // the North line but the noon's, whose line runs beside it; a label that
    // collided with nothing stands where the label rule put it.
    void etichetteseparate_data()
    {
        QTest::addColumn<bool>("denso");
        QTest::addColumn<bool>("carta");
        QTest::newRow("start values, screen") << false << false;
        QTest::newRow("start values, paper") << false << true;
        QTest::newRow("every 10 minutes, both ends, paper") << true << true;
    }
    void etichetteseparate()
    {
        QFETCH(bool, denso);
        QFETCH(bool, carta);
        const auto disegna = [&](bool separa) {
            Prova prova(carta ? Superficie::carta : Superficie::schermo);
            if (denso) {
                prova.imp.impostariga({"cuof", 1}, 3);
                prova.imp.impostariga({"cuon", 1}, 1);
                prova.imp.scegli({"posiz", 2});
            }
            prova.pagina.foglio.separaetichette = separa;
            auto r = std::make_unique<Registratore>(int(prova.pagina.larghezza), int(prova.pagina.altezza),
                                                    int(prova.pagina.dpiy));
            const Con<Risultato> fatto = prova.disegna(*r);
            return std::pair(std::move(r), fatto);
        };
        // (Plain names rather than structured bindings: the lambdas below
        // capture them, which clang 14 does not allow for bindings.)
        const auto conseparate = disegna(true);
        const auto concalcolate = disegna(false);
        const auto& separate = conseparate.first;
        const auto& fatto = conseparate.second;
        const auto& calcolate = concalcolate.first;
        const auto& fattocalcolate = concalcolate.second;
        QVERIFY(fatto.esito && fattocalcolate.esito);
        const auto& testi = separate->motore.testi;
        const auto scatola = [&](const auto& t) {
            const QFontMetricsF m(t.font, separate.get());
            return QRectF(t.base.x(), t.base.y() - m.ascent(), m.horizontalAdvance(t.testo), m.height());
        };
        const auto sovrapposti = [](const QRectF& a, const QRectF& b) {
            return (a & b).width() > 1e-6 && (a & b).height() > 1e-6;
        };
        for (std::size_t i = 0; i < testi.size(); ++i)
            for (std::size_t j = i + 1; j < testi.size(); ++j)
                QVERIFY2(!sovrapposti(scatola(testi[i]), scatola(testi[j])),
                         qPrintable(testi[i].testo + QStringLiteral(" over ") + testi[j].testo));
        // The North line: from the centre straight up (north of the equator),
        // as wide as its pen.
        const QPointF c = fatto.valore.centro;
        double mezza = -1;
        for (const auto& l : separate->motore.linee)
            if (l.linea.p1() == c && l.linea.p2().x() == c.x() && l.linea.p2().y() < c.y())
                mezza = l.penna.widthF() / 2;
        QVERIFY(mezza > 0);
        const auto sullalinea = [&](const QRectF& b) {
            return b.left() < c.x() + mezza && b.right() > c.x() - mezza && b.bottom() < c.y();
        };
        // Only a number whose own line runs beside it stays on it, as it was
        // computed: none is moved onto it.
        QStringList primasullalinea;
        for (const auto& t : calcolate->motore.testi)
            if (sullalinea(scatola(t))) primasullalinea << t.testo;
        for (const auto& t : testi) {
            if (t.colore != colore(colorenumeri) && t.colore != colore(colorenumeriminuti)) continue;
            QVERIFY2(!sullalinea(scatola(t)) || primasullalinea.removeOne(t.testo), qPrintable(t.testo));
        }
        QStringList lasciate;
        for (const auto& t : calcolate->motore.testi) lasciate << t.testo;
        for (const auto& t : testi) lasciate.removeOne(t.testo);
        qInfo("left out: %s", qPrintable(lasciate.join(QStringLiteral(" "))));
        // A label that covered nothing as computed stands where it was.
        const auto& prima = calcolate->motore.testi;
        std::size_t ferme = 0;
        for (std::size_t i = 0; i < prima.size(); ++i) {
            bool libera = true;
            for (std::size_t j = 0; j < prima.size() && libera; ++j)
                libera = i == j || !sovrapposti(scatola(prima[i]), scatola(prima[j]));
            libera = libera && !sullalinea(scatola(prima[i]));
            if (!libera) continue;
            ++ferme;
            const auto uguale = [&](const auto& t) { return t.testo == prima[i].testo && t.base == prima[i].base; };
            QVERIFY2(std::any_of(testi.begin(), testi.end(), uguale), qPrintable(prima[i].testo));
        }
        qInfo("%zu labels as computed, %zu of them free and unmoved; %zu kept apart", prima.size(), ferme,
              testi.size());
    }
};

QTEST_MAIN(TestPassata)
#include "tst_passata.moc"
