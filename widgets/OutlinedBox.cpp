// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "widgets/OutlinedBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <cmath>

namespace {

double luminance(const QColor &color)
{
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Three quarters of the way from the face to its text, softer than the text itself, where that
// stands out well enough (the faces a box sits on, a tab's included, are near the window's), else
// the text's own colour.
QColor outlineOn(const QPalette &palette)
{
    const QColor face = palette.color(QPalette::Window);
    const QColor ink = palette.color(QPalette::WindowText);
    const auto towardInk = [&](int f, int i) {
        return (f + 3 * i) / 4;
    };
    const QColor soft(towardInk(face.red(), ink.red()), towardInk(face.green(), ink.green()),
                      towardInk(face.blue(), ink.blue()));
    return contrast(soft, face) >= 4.5 ? soft : ink;
}

class OutlinedBoxStyle : public QProxyStyle
{
public:
    explicit OutlinedBoxStyle(QStyle *base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_IndicatorCheckBox)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(outlineOn(option->palette), 1));
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

void outlineBox(QAbstractButton *box)
{
    // The application's style underneath, whichever it is when the box is made.
    auto *style = new OutlinedBoxStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(box);
    box->setStyle(style);
}
