// The geometry a pass leaves on its device, compared with a reference
// recorded once: lines chained into runs, arcs joined where they touch, texts
// and fills. Whatever the pass does to compute and draw faster, every point
// must stay where it was.

#include <QDataStream>
#include <QFile>
#include <QPainter>
#include <QTest>
#include <cmath>

#include "drawing/passo.h"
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
    double raggio = 0;
    double inizio = 0;  // radians, counterclockwise on the dial
    double fine = 0;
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
    return s << a.colore << a.larghezza << a.raggio << a.inizio << a.fine;
}
QDataStream& operator>>(QDataStream& s, ArcoTracciato& a)
{
    return s >> a.colore >> a.larghezza >> a.raggio >> a.inizio >> a.fine;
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

// Arcs read back from their paths about the dial centre; consecutive arcs of
// one pen and radius that touch become one.
std::vector<ArcoTracciato> archi(const MotoreRegistratore& m, QPointF centro)
{
    constexpr double giro = 2 * M_PI;
    const auto angolo = [centro](QPointF p) {
        const double a = std::atan2(centro.y() - p.y(), p.x() - centro.x());
        return a < 0 ? a + giro : a;
    };
    std::vector<ArcoTracciato> archi;
    for (const auto& p : m.percorsi) {
        const QPainterPath& percorso = p.percorso;
        if (percorso.elementCount() < 2) continue;
        const QPointF da = percorso.elementAt(0);
        const QPointF a = percorso.elementAt(percorso.elementCount() - 1);
        ArcoTracciato arco{p.penna.color().rgb(), p.penna.widthF(), QLineF(centro, da).length(), angolo(da), 0};
        double ampiezza = angolo(a) - arco.inizio;
        if (ampiezza < -1e-9) ampiezza += giro;
        arco.fine = arco.inizio + std::max(ampiezza, 0.0);
        if (!archi.empty()) {
            ArcoTracciato& prima = archi.back();
            const bool stessi = prima.colore == arco.colore && prima.larghezza == arco.larghezza &&
                                std::abs(prima.raggio - arco.raggio) < 1e-9;
            if (stessi && std::abs(prima.fine - arco.inizio) < 1e-12) {
                prima.fine = arco.fine;
                continue;
            }
            if (stessi && std::abs(arco.fine - prima.inizio) < 1e-12) {
                prima.inizio = arco.inizio;
                continue;
            }
        }
        archi.push_back(arco);
    }
    return archi;
}

Tracciato tracciato(const MotoreRegistratore& m, QPointF centro)
{
    Tracciato t;
    t.tratti = tratti(m);
    t.archi = archi(m, centro);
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
    QStringList righe;
    QVERIFY(leggirighe(QStringLiteral(TAVO_SORGENTI "/bench/worst-case.nrd"), righe).riuscito());
    applicarighe(imp, righe);
}

struct Caso {
    Impostazioni imp;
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
    c.imp.impostavaloriluogo(calcolavaloriluogo(c.imp));
    if (nome == QLatin1String("sud")) c.imp.impostavaloriluogo({-33.925, 18.42, 2});
    if (nome == QLatin1String("polare")) c.imp.impostavaloriluogo({70, 15, 1});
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
        const Risultato ris = disegnabussola(p, caso.imp, caso.pagina, oggi);
        p.end();
        QVERIFY(ris.completato);
        const Tracciato visto = tracciato(r.motore, ris.centro);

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
            QVERIFY2(std::abs(v.raggio - a.raggio) <= tolleranza, qPrintable(QString::number(i)));
            QVERIFY2(a.raggio * std::abs(v.inizio - a.inizio) <= tolleranza, qPrintable(QString::number(i)));
            QVERIFY2(a.raggio * std::abs(v.fine - a.fine) <= tolleranza, qPrintable(QString::number(i)));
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
};

QTEST_MAIN(TestTracciato)
#include "tst_tracciato.moc"
