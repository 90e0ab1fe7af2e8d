/*
 * Keeps Qt's own translations in step with the program's language, and draws the three language
 * flags as vector shapes for the language dialog. seguitraduzioniqt installs one translator and
 * reloads it at each language switch. disegnabandiera scales each flag's own grid into the largest
 * rectangle of its proportions. Bandiera paints one flag as a focusable button, and FinestraLingua
 * lines up three of them and records the language number of the flag that was clicked.
 */
#include "gui/lingua.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include "gui/dialoghi.h"
#include "resources/testi.h"

namespace tavo {

namespace {

// Qt's base translations by language number (English: none).
QString nometraduzione(int numero)
{
    // A language without a case gets an empty name, which installatraduzione takes as having no
    // translation.
    switch (numero) {
    case italiano: return QStringLiteral("qtbase_it");
    case francese: return QStringLiteral("qtbase_fr");
    default: return {};
    }
}

// Installs the translation of `numero`, in place of the one before.
bool installatraduzione(QTranslator& traduttore, int numero)
{
    // Removing first means that a language with no translation, or whose file fails to load,
    // leaves Qt in its own English rather than in the language before.
    QCoreApplication::removeTranslator(&traduttore);
    const QString nome = nometraduzione(numero);
    if (nome.isEmpty() || !traduttore.load(nome, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&traduttore);
}

}  // namespace

bool seguitraduzioniqt()
{
    // One translator for the life of the application, changed at every switch.
    static QTranslator* traduttore = [] {
        auto* t = new QTranslator(QCoreApplication::instance());
        QObject::connect(&avvisolingua(), &AvvisoLingua::linguacambiata, t,
                         [t](int numero) { installatraduzione(*t, numero); });
        return t;
    }();
    return installatraduzione(*traduttore, lingua());
}
namespace {

// Proportions (width / height) of the flags.
constexpr double proporzione[] = {1.5, 2.0, 1.5};

// Paints three vertical bands on a 3 x 2 grid that the caller has scaled to the flag's size.
void tricolore(QPainter& p, const QColor& a, const QColor& b, const QColor& c)
{
    p.fillRect(QRectF(0, 0, 1, 2), a);
    p.fillRect(QRectF(1, 0, 1, 2), b);
    p.fillRect(QRectF(2, 0, 1, 2), c);
}

// The Union Flag on a 60 x 30 grid: white saltire, red saltire offset
// counter-clockwise, white-bordered red cross.
void unionflag(QPainter& p)
{
    const QColor blu(0x01, 0x21, 0x69), rosso(0xC8, 0x10, 0x2E);
    p.fillRect(QRectF(0, 0, 60, 30), blu);
    const QLineF diagonali[] = {{0, 0, 60, 30}, {60, 0, 0, 30}};
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLines(diagonali, 2);
    // Each red half-stripe keeps to one side of its diagonal.
    QPainterPath lati;
    // Each triangle runs from the centre along one half of a quarter, so clipping to their union
    // keeps only one side of the 4-unit red line in each quarter.
    lati.addPolygon(QPolygonF({{30, 15}, {60, 15}, {60, 30}}));
    lati.addPolygon(QPolygonF({{30, 15}, {30, 30}, {0, 30}}));
    lati.addPolygon(QPolygonF({{30, 15}, {0, 15}, {0, 0}}));
    lati.addPolygon(QPolygonF({{30, 15}, {30, 0}, {60, 0}}));
    p.save();
    p.setClipPath(lati, Qt::IntersectClip);
    p.setPen(QPen(rosso, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLines(diagonali, 2);
    p.restore();
    // The 10-unit white bands cover both saltires, and the 6-unit red cross inside them leaves a
    // 2-unit white border on each side (25 to 27 and 33 to 35).
    p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
    p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
    p.fillRect(QRectF(27, 0, 6, 30), rosso);
    p.fillRect(QRectF(0, 12, 60, 6), rosso);
}

}  // namespace

void disegnabandiera(QPainter& p, int indice, const QRectF& area)
{
    // Fits the largest rectangle of proportion r: the British flag (r 2) in a 120 x 76 area takes
    // the width and is 120 x 60; in a 120 x 50 area the height of 60 is too tall, so it becomes
    // 100 x 50.
    const double r = proporzione[indice];
    double w = area.width(), h = w / r;
    if (h > area.height()) {
        h = area.height();
        w = h * r;
    }
    const QRectF bandiera(area.center().x() - w / 2, area.center().y() - h / 2, w, h);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Clipping to the flag keeps the wide strokes, such as the diagonals at the corners, from
    // spilling outside it.
    p.setClipRect(bandiera, Qt::IntersectClip);
    p.translate(bandiera.topLeft());
    switch (indice) {
    case 0:
        p.scale(w / 3, h / 2);
        tricolore(p, QColor(0x00, 0x92, 0x46), Qt::white, QColor(0xCE, 0x2B, 0x37));
        break;
    case 1:
        p.scale(w / 60, h / 30);
        unionflag(p);
        break;
    default:
        p.scale(w / 3, h / 2);
        tricolore(p, QColor(0x00, 0x55, 0xA4), Qt::white, QColor(0xEF, 0x41, 0x35));
        break;
    }
    p.restore();
    // The border is drawn after restore, in widget units, so its 1-pixel pen is not scaled with
    // the flag's grid.
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.drawRect(bandiera);
}

Bandiera::Bandiera(int indice, QWidget* parent) : QAbstractButton(parent), indice_(indice)
{
    setObjectName(QStringLiteral("bandiera_%1").arg(indice));
    // Flag indices start at 0 while language numbers start at 1, hence indice + 1.
    setAccessibleName(nomelingua(indice + 1));
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize Bandiera::sizeHint() const { return {132, 88}; }

void Bandiera::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!isEnabled())
        p.setOpacity(0.3);
    // The 6-pixel inset leaves room for the 2-pixel highlight frame that focus or hover draws at
    // full opacity.
    const QRectF area = QRectF(rect()).adjusted(6, 6, -6, -6);
    disegnabandiera(p, indice_, area);
    if (hasFocus() || underMouse()) {
        p.setOpacity(1);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

FinestraLingua::FinestraLingua(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("abc"));
    setWindowTitle(QStringLiteral("ABC - ") + titoloprogramma());
    setModal(true);
    auto* fila = new QHBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        auto* b = new Bandiera(i, this);
        fila->addWidget(b);
        connect(b, &Bandiera::clicked, this, [this, i] {
            // scelta_ is set before accept() so that whoever answers the dialog's closing already
            // sees the language number, and the wait cursor stays up while accept() runs.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            scelta_ = i + 1;
            accept();
            QApplication::restoreOverrideCursor();
        });
    }
    // A language can be chosen only once the whole table speaks it.
    const auto testi = tabellatesti();
    // One text with a missing or empty French entry disables the French flag, which is index 2.
    const bool francese = std::all_of(testi.begin(), testi.end(), [](const Testo& t) {
        return t.francese && *t.francese;
    });
    findChild<Bandiera*>(QStringLiteral("bandiera_2"))->setEnabled(francese);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace tavo
