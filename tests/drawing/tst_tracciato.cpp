// The geometry a pass leaves on its device, compared with a reference
// recorded once: lines chained into runs, arcs joined where they touch, texts
// and fills. Whatever the pass does to compute and draw faster, every point
// must stay where it was.

#include <QDataStream>
#include <QFile>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <tuple>

#include "drawing/lavori.h"
#include "drawing/passata.h"
#include "files/filedati.h"
#include "registratore.h"
#include "resources/testi.h"
#include "settings/controlli.h"

using namespace tavo;
using namespace std::chrono;

namespace {

constexpr year_month_day oggi = year{2001} / 1 / 1;

struct Tratto {
    QRgb colore = 0;
    double larghezza = 0;
    QPolygonF punti;
};
struct ArcoTracciato {
    QRgb colore = 0;
    double larghezza = 0;
    QPointF inizio;  // device points where the arc starts and ends
    QPointF fine;
};
struct Scritta {
    QString testo;
    QPointF base;
    QRgb colore = 0;
};
struct Tracciato {
    std::vector<Tratto> tratti;
    std::vector<ArcoTracciato> archi;
    std::vector<Scritta> scritte;
    std::vector<QRectF> riempimenti;
};

QDataStream& operator<<(QDataStream& s, const Tratto& t) { return s << t.colore << t.larghezza << t.punti; }
QDataStream& operator>>(QDataStream& s, Tratto& t) { return s >> t.colore >> t.larghezza >> t.punti; }
QDataStream& operator<<(QDataStream& s, const ArcoTracciato& a)
{
    return s << a.colore << a.larghezza << a.inizio << a.fine;
}
QDataStream& operator>>(QDataStream& s, ArcoTracciato& a)
{
    return s >> a.colore >> a.larghezza >> a.inizio >> a.fine;
}
QDataStream& operator<<(QDataStream& s, const Scritta& t) { return s << t.testo << t.base << t.colore; }
QDataStream& operator>>(QDataStream& s, Scritta& t) { return s >> t.testo >> t.base >> t.colore; }

template <class T>
void scrivilista(QDataStream& s, const std::vector<T>& v)
{
    s << quint32(v.size());
    for (const T& x : v) s << x;
}
template <class T>
void leggilista(QDataStream& s, std::vector<T>& v)
{
    quint32 n = 0;
    s >> n;
    v.resize(n);
    for (T& x : v) s >> x;
}

// Strokes in drawing order, lines and polylines alike; a stroke that starts
// where the previous one of the same pen ended continues its run.
std::vector<Tratto> tratti(const MotoreRegistratore& m)
{
    struct Pezzo {
        std::size_t ordine;
        QPolygonF punti;
        QPen penna;
    };
    std::vector<Pezzo> pezzi;
    for (const auto& l : m.linee) pezzi.push_back({l.ordine, QPolygonF{l.linea.p1(), l.linea.p2()}, l.penna});
    for (const auto& p : m.polilinee) pezzi.push_back({p.ordine, p.punti, p.penna});
    std::sort(pezzi.begin(), pezzi.end(), [](const Pezzo& a, const Pezzo& b) { return a.ordine < b.ordine; });

    std::vector<Tratto> t;
    for (const Pezzo& p : pezzi) {
        const QRgb colore = p.penna.color().rgb();
        const double larghezza = p.penna.widthF();
        if (!t.empty() && t.back().colore == colore && t.back().larghezza == larghezza &&
            t.back().punti.back() == p.punti.front()) {
            t.back().punti.append(p.punti.mid(1));
        } else {
            t.push_back({colore, larghezza, p.punti});
        }
    }
    return t;
}

// Arcs by the points where they start and end, in drawing order; an arc
// that starts where a recent one of the same pen ends (or ends where it
// starts) joins it. The pieces of one circle so become the spans they cover,
// however they were cut. (Points on a circle come from Qt's own
// approximation of it, the same function of the same angle before and after.)
std::vector<ArcoTracciato> archi(const MotoreRegistratore& m)
{
    const auto uguali = [](QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9; };
    std::vector<ArcoTracciato> catene;
    std::vector<QPointF> destre;  // each chain's rightmost end seen: where a whole circle is cut
    const auto piudestro = [](QPointF a, QPointF b) { return b.x() > a.x() ? b : a; };
    constexpr std::size_t recenti = 8;
    for (const auto& p : m.percorsi) {
        const QPainterPath& percorso = p.percorso;
        if (percorso.elementCount() < 2) continue;
        ArcoTracciato arco{p.penna.color().rgb(), p.penna.widthF(), percorso.elementAt(0),
                           percorso.elementAt(percorso.elementCount() - 1)};
        const std::size_t da = catene.size() > recenti ? catene.size() - recenti : 0;
        std::size_t unita = catene.size();
        for (std::size_t i = catene.size(); i-- > da;) {
            ArcoTracciato& c = catene[i];
            if (c.colore != arco.colore || c.larghezza != arco.larghezza) continue;
            if (uguali(c.fine, arco.inizio)) {
                c.fine = arco.fine;
            } else if (uguali(arco.fine, c.inizio)) {
                c.inizio = arco.inizio;
            } else {
                continue;
            }
            unita = i;
            break;
        }
        if (unita == catene.size()) {
            catene.push_back(arco);
            destre.push_back(piudestro(arco.inizio, arco.fine));
            continue;
        }
        destre[unita] = piudestro(destre[unita], piudestro(arco.inizio, arco.fine));
        // The arc may close the gap between two chains.
        for (std::size_t i = catene.size(); i-- > da;) {
            if (i == unita) continue;
            ArcoTracciato& c = catene[i];
            ArcoTracciato& u = catene[unita];
            if (c.colore != u.colore || c.larghezza != u.larghezza) continue;
            if (uguali(c.fine, u.inizio)) {
                u.inizio = c.inizio;
            } else if (uguali(u.fine, c.inizio)) {
                u.fine = c.fine;
            } else {
                continue;
            }
            destre[unita] = piudestro(destre[unita], destre[i]);
            catene.erase(catene.begin() + std::ptrdiff_t(i));
            destre.erase(destre.begin() + std::ptrdiff_t(i));
            break;
        }
    }
    // A whole circle has no ends of its own: it is cut where it crosses the
    // direction 0, its rightmost point.
    for (std::size_t i = 0; i < catene.size(); ++i)
        if (uguali(catene[i].inizio, catene[i].fine)) catene[i].inizio = catene[i].fine = destre[i];
    // One order for chains however their pieces came.
    const auto chiave = [](const ArcoTracciato& a) {
        return std::tuple(a.colore, a.larghezza, std::llround(a.inizio.x() * 1e3), std::llround(a.inizio.y() * 1e3));
    };
    std::sort(catene.begin(), catene.end(), [&](const auto& a, const auto& b) { return chiave(a) < chiave(b); });
    return catene;
}

Tracciato tracciato(const MotoreRegistratore& m)
{
    Tracciato t;
    t.tratti = tratti(m);
    t.archi = archi(m);
    for (const auto& x : m.testi) t.scritte.push_back({x.testo, x.base, x.colore.rgb()});
    for (const auto& r : m.riempimenti) t.riempimenti.push_back(r.rettangolo);
    return t;
}

QByteArray codifica(const Tracciato& t)
{
    QByteArray dati;
    QDataStream s(&dati, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_4);
    scrivilista(s, t.tratti);
    scrivilista(s, t.archi);
    scrivilista(s, t.scritte);
    s << quint32(t.riempimenti.size());
    for (const QRectF& r : t.riempimenti) s << r;
    return qCompress(dati, 9);
}

Tracciato decodifica(const QByteArray& compressi)
{
    Tracciato t;
    const QByteArray dati = qUncompress(compressi);
    QDataStream s(dati);
    s.setVersion(QDataStream::Qt_6_4);
    leggilista(s, t.tratti);
    leggilista(s, t.archi);
    leggilista(s, t.scritte);
    quint32 n = 0;
    s >> n;
    t.riempimenti.resize(n);
    for (QRectF& r : t.riempimenti) s >> r;
    return t;
}

// The settings of the heaviest dial (hours 0 to 0, every minute, every day),
// read from the copy the benchmarks use.
void caricapesante(Impostazioni& imp)
{
    const auto letto = leggirighe(QStringLiteral(TAVO_SORGENTI "/bench/worst-case.nrd"));
    QVERIFY(letto.esito.riuscito());
    applicarighe(imp, letto.valore);
}

struct Caso {
    Impostazioni imp;
    Luogo luogo{};
    Pagina pagina;
    double pixelmm = 1;  // device pixels per millimetre
};

// Screen: an A4 preview of 1240 x 1754 pixels; paper: A4 at 300 dpi.
void impostapagina(Caso& c, Superficie s)
{
    c.pagina.superficie = s;
    c.imp.impostatesto({"dimp", 0}, QStringLiteral("210"));
    c.imp.impostatesto({"dimp", 1}, QStringLiteral("297"));
    if (s == Superficie::schermo) {
        c.pagina.larghezza = 1240;
        c.pagina.altezza = 1754;
        c.pixelmm = 1240 / 210.0;
    } else {
        c.pagina.larghezza = 2480;
        c.pagina.altezza = 3508;
        c.pagina.dpix = c.pagina.dpiy = 300;
        c.pixelmm = 300 / 25.4;
    }
}

// The dials of the reference recordings.
void preparacaso(const QString& nome, Caso& c)
{
    if (nome == QLatin1String("avvio")) {  // start values, screen
        caricaavvio(c.imp);
        impostapagina(c, Superficie::schermo);
    } else if (nome == QLatin1String("denso")) {  // quarter hours, every 5 days, paper
        caricapesante(c.imp);
        c.imp.impostariga({"cuof", 1}, 2);
        c.imp.impostariga({"giornif", 1}, 3);
        impostapagina(c, Superficie::carta);
    } else if (nome == QLatin1String("sud")) {  // southern place, half hours, every 10 days, screen
        caricapesante(c.imp);
        c.imp.impostariga({"cuof", 1}, 1);
        c.imp.impostariga({"giornif", 1}, 2);
        impostapagina(c, Superficie::schermo);
    } else if (nome == QLatin1String("polare")) {  // 70 N: days without sunset, every hour, paper
        caricapesante(c.imp);
        c.imp.impostariga({"cuof", 1}, 0);
        c.imp.impostariga({"giornif", 1}, 1);
        impostapagina(c, Superficie::carta);
    }
    c.luogo = calcolavaloriluogo(c.imp);
    if (nome == QLatin1String("sud")) c.luogo = {-33.925, 18.42, 2};
    if (nome == QLatin1String("polare")) c.luogo = {70, 15, 1};
}

QString percorsoriferimento(const QString& nome)
{
    return QStringLiteral(TAVO_SORGENTI "/tests/drawing/dati/tracciato-%1.bin").arg(nome);
}

}  // namespace

class TestTracciato : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { impostalingua(inglese); }

    // Every stroke, arc end, text and fill within 1e-9 mm of the reference.
    void comeprima_data()
    {
        QTest::addColumn<QString>("nome");
        for (const char* n : {"avvio", "denso", "sud", "polare"}) QTest::newRow(n) << QString::fromLatin1(n);
    }
    void comeprima()
    {
        QFETCH(QString, nome);
        Caso caso;
        preparacaso(nome, caso);
        Registratore r(int(caso.pagina.larghezza), int(caso.pagina.altezza), int(caso.pagina.dpiy));
        QPainter p(&r);
        const Esito esito = disegnabussola(p, caso.imp, caso.luogo, caso.pagina, oggi).esito;
        p.end();
        QVERIFY(esito.riuscito());
        const Tracciato visto = tracciato(r.motore);

        QFile file(percorsoriferimento(nome));
        if (qEnvironmentVariableIsSet("TAVO_REGISTRA_TRACCIATO")) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(codifica(visto));
            QSKIP("reference recorded, nothing compared");
        }
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const Tracciato atteso = decodifica(file.readAll());
        QVERIFY(!atteso.tratti.empty() && !atteso.archi.empty());

        const double tolleranza = 1e-9 * caso.pixelmm;
        const auto vicino = [tolleranza](QPointF a, QPointF b) {
            return std::abs(a.x() - b.x()) <= tolleranza && std::abs(a.y() - b.y()) <= tolleranza;
        };
        double scarto = 0;
        QCOMPARE(visto.tratti.size(), atteso.tratti.size());
        for (std::size_t i = 0; i < atteso.tratti.size(); ++i) {
            const Tratto& a = atteso.tratti[i];
            const Tratto& v = visto.tratti[i];
            QCOMPARE(v.colore, a.colore);
            QCOMPARE(v.larghezza, a.larghezza);
            QCOMPARE(v.punti.size(), a.punti.size());
            for (qsizetype k = 0; k < a.punti.size(); ++k) {
                scarto = std::max(scarto, QLineF(a.punti[k], v.punti[k]).length());
                QVERIFY2(vicino(v.punti[k], a.punti[k]), qPrintable(QStringLiteral("run %1, point %2").arg(i).arg(k)));
            }
        }
        QCOMPARE(visto.archi.size(), atteso.archi.size());
        for (std::size_t i = 0; i < atteso.archi.size(); ++i) {
            const ArcoTracciato& a = atteso.archi[i];
            const ArcoTracciato& v = visto.archi[i];
            QCOMPARE(v.colore, a.colore);
            QCOMPARE(v.larghezza, a.larghezza);
            QVERIFY2(vicino(v.inizio, a.inizio) && vicino(v.fine, a.fine), qPrintable(QStringLiteral("arc %1").arg(i)));
        }
        QCOMPARE(visto.scritte.size(), atteso.scritte.size());
        for (std::size_t i = 0; i < atteso.scritte.size(); ++i) {
            QCOMPARE(visto.scritte[i].testo, atteso.scritte[i].testo);
            QCOMPARE(visto.scritte[i].colore, atteso.scritte[i].colore);
            QVERIFY(vicino(visto.scritte[i].base, atteso.scritte[i].base));
        }
        QCOMPARE(visto.riempimenti, atteso.riempimenti);
        qInfo("%s: %zu runs, %zu arcs, largest shift %.3g px", qPrintable(nome), atteso.tratti.size(),
              atteso.archi.size(), scarto);
    }

    // Curves computed on several threads are drawn exactly as on one: the
    // same operations in the same order with the same coordinates.
    void fili()
    {
        Caso caso;
        preparacaso(QStringLiteral("denso"), caso);
        const auto registra = [&](int calcolatori) {
            impostacalcolatori(calcolatori);
            auto r = std::make_unique<Registratore>(int(caso.pagina.larghezza), int(caso.pagina.altezza), 300);
            QPainter p(r.get());
            (void)disegnabussola(p, caso.imp, caso.luogo, caso.pagina, oggi);
            return r;
        };
        const auto uno = registra(1);
        const auto molti = registra(4);
        impostacalcolatori(0);
        const MotoreRegistratore& a = uno->motore;
        const MotoreRegistratore& b = molti->motore;
        QVERIFY2(a.polilinee.size() > 50 && a.percorsi.size() > 500,
                 qPrintable(QStringLiteral("%1 %2").arg(a.polilinee.size()).arg(a.percorsi.size())));
        QCOMPARE(b.linee.size(), a.linee.size());
        for (std::size_t i = 0; i < a.linee.size(); ++i) QCOMPARE(b.linee[i].linea, a.linee[i].linea);
        QCOMPARE(b.polilinee.size(), a.polilinee.size());
        for (std::size_t i = 0; i < a.polilinee.size(); ++i) {
            QCOMPARE(b.polilinee[i].punti, a.polilinee[i].punti);
            QCOMPARE(b.polilinee[i].ordine, a.polilinee[i].ordine);
            QCOMPARE(b.polilinee[i].penna, a.polilinee[i].penna);
        }
        QCOMPARE(b.percorsi.size(), a.percorsi.size());
        for (std::size_t i = 0; i < a.percorsi.size(); ++i) QVERIFY(b.percorsi[i].percorso == a.percorsi[i].percorso);
        QCOMPARE(b.testi.size(), a.testi.size());
        for (std::size_t i = 0; i < a.testi.size(); ++i) QCOMPARE(b.testi[i].base, a.testi[i].base);
    }
};

QTEST_MAIN(TestTracciato)
#include "tst_tracciato.moc"
