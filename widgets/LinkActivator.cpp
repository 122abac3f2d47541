// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "widgets/LinkActivator.h"

#include "desktop/Accessibility.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

// Drawn over the label, so the label keeps its own look and only gains the frame.
class FocusFrame : public QWidget
{
public:
    explicit FocusFrame(QLabel *label) : QWidget(label)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QPen pen(parentWidget()->palette().color(parentWidget()->foregroundRole()));
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

LinkActivator::LinkActivator(QLabel *label)
    : QObject(label), label(label), focusFrame(new FocusFrame(label))
{
    label->setFocusPolicy(Qt::StrongFocus);
    label->installEventFilter(this);
    describeAsLink(label, [this] { emit activated(); });
}

bool LinkActivator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != label)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        focusFrame->setGeometry(label->rect());
        focusFrame->show();
        break;
    case QEvent::FocusOut:
        focusFrame->hide();
        break;
    case QEvent::Resize:
        focusFrame->setGeometry(label->rect());
        break;
    case QEvent::PaletteChange:
        applyInk();
        break;
    case QEvent::MouseButtonRelease: {
        // A click is a press and a release of the left button over the link, as on a button.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            emit activated();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            break;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
            key->key() == Qt::Key_Space) {
            if (!key->isAutoRepeat())
                emit activated();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void LinkActivator::setInk(const QColor &onLight, const QColor &onDark)
{
    inkOnLight = onLight;
    inkOnDark = onDark;
    applyInk();
}

void LinkActivator::applyInk()
{
    if (!inkOnLight.isValid())
        return;
    const bool dark = label->palette().color(label->backgroundRole()).lightness() < 128;
    const QColor ink = dark ? inkOnDark : inkOnLight;
    if (label->palette().color(QPalette::WindowText) == ink)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ink);
    label->setPalette(palette);
}
