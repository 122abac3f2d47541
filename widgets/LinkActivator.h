// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QObject>

class QLabel;
class QWidget;

// Makes a label a link: a click on it, Return, Enter or Space while it has the keyboard focus, or a
// screen reader's press all emit activated(), the one signal that opening the link hangs on. It
// takes keyboard focus, shows a dotted frame while it has it, and is reported to screen readers as
// a link.
class LinkActivator : public QObject
{
    Q_OBJECT

public:
    explicit LinkActivator(QLabel *label);

    // The link's colour: `onLight` on a light face, `onDark` on a dark one, whichever the
    // label stands on, now and whenever the palette changes.
    void setInk(const QColor &onLight, const QColor &onDark);

signals:
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *label;
    QWidget *focusFrame;
    void applyInk();

    QColor inkOnLight;
    QColor inkOnDark;
};
