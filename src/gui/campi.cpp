/*
 * Implements the three controls. CampoTesto sends each printable key or Backspace through
 * filtratasto for its field id, beeps through the Interlocutore when the filter refuses, and
 * inserts the accepted character itself only while the field's length limit leaves room; every
 * other key goes to QLineEdit untouched. Campione reads its colour from the record at each paint,
 * and CampoCarattere paints its text on a fixed grey box. Both draw a two-pixel highlight border
 * inside their outline while they have focus.
 */
#include "gui/campi.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QTimer>

#include "drawing/primitive.h"
#include "settings/impostazioni.h"
#include "settings/interlocutore.h"
#include "settings/modifica.h"

namespace tavo {

CampoTesto::CampoTesto(int id, Interlocutore& utente, QWidget* parent)
    : QLineEdit(parent), id_(id), utente_(utente)
{
    // No setMaxLength: Qt would cut a longer value set by code.
}

void CampoTesto::keyPressEvent(QKeyEvent* evento)
{
    const QString scritto = evento->text();
    // Only printable characters and Backspace are filtered: Tab, Enter and
    // the editing shortcuts keep their usual meaning.
    if (scritto.size() != 1 || !(scritto[0].isPrint() || scritto[0] == QChar(8))) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    // The character inserted below is the one the filter returns, which need not be the key that
    // was typed.
    const std::optional<QChar> c = filtratasto(id_, scritto[0]);
    if (!c) {
        utente_.beep();
        evento->accept();
        return;
    }
    // An accepted Backspace is left to QLineEdit so that deleting works as usual.
    if (*c == QChar(8)) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    const int lunghezza = Impostazioni::descrizione(id_).lunghezza;
    // Length 0 means no limit. The selection is replaced by the insert, so its size is subtracted:
    // with a limit of 5, text "abcde" and two characters selected, 5 - 2 = 3 < 5 and the key
    // replaces them. A key that does not fit is accepted and dropped without a beep.
    if (lunghezza == 0 || text().size() - selectedText().size() < lunghezza)
        insert(QString(*c));
    evento->accept();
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

// A fixed preferred size of 36 by 22 pixels.
QSize Campione::sizeHint() const { return {36, 22}; }

void Campione::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // One pixel less on the right and bottom keeps the outline inside the widget.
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
    // At least 170 pixels wide, otherwise the text's width plus 16; the height is the font's plus
    // 10.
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
    // The text turns dark grey while the field is disabled.
    p.setPen(isEnabled() ? Qt::black : Qt::darkGray);
    p.drawText(r, Qt::AlignCenter, text());
}

}  // namespace tavo
