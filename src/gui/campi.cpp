#include "gui/campi.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QTimer>

#include "drawing/primitive.h"
#include "settings/impostazioni.h"
#include "settings/interlocutore.h"

namespace tavo {

CampoTesto::CampoTesto(int lunghezza, bool cifre, Interlocutore& utente, QWidget* parent)
    : QLineEdit(parent), lunghezza_(lunghezza), cifre_(cifre), utente_(utente)
{
    // No setMaxLength: Qt would cut a longer value set by code.
}

void CampoTesto::keyPressEvent(QKeyEvent* evento)
{
    const QString scritto = evento->text();
    // Only printable characters are filtered: Backspace, Tab, Enter and the
    // editing shortcuts keep their usual meaning.
    if (scritto.size() == 1 && scritto[0].isPrint()) {
        QChar c = scritto[0];
        if (cifre_ && (c < QLatin1Char('0') || c > QLatin1Char('9'))) {
            utente_.beep();
            evento->accept();
            return;
        }
        if (lunghezza_ > 0 && text().size() - selectedText().size() >= lunghezza_) {
            evento->accept();
            return;
        }
        // A double quote would end the value early in a parameter file.
        if (!cifre_ && c == QLatin1Char('"')) {
            insert(QStringLiteral("'"));
            evento->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(evento);
}

void CampoTesto::focusInEvent(QFocusEvent* evento)
{
    QLineEdit::focusInEvent(evento);
    selectAll();
    // A click places the cursor after the focus arrives: select again once it has.
    if (evento->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

Campione::Campione(const Impostazioni& imp, int id, QWidget* parent)
    : QAbstractButton(parent), imp_(imp), id_(id)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize Campione::sizeHint() const { return {36, 22}; }

void Campione::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.fillRect(r, qcolore(imp_.colore(id_)));
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(r);
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
}

CampoCarattere::CampoCarattere(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize CampoCarattere::sizeHint() const
{
    const QFontMetrics m(font());
    return {std::max(170, m.horizontalAdvance(text()) + 16), m.height() + 10};
}

void CampoCarattere::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.fillRect(r, QColor(0xC0, 0xC0, 0xC0));
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(r);
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
    p.setPen(isEnabled() ? Qt::black : Qt::darkGray);
    p.drawText(r, Qt::AlignCenter, text());
}

}  // namespace tavo
