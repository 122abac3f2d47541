// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QLabel;
class QWidget;

// Makes a link label usable without a mouse: it takes keyboard focus, shows a dotted frame while it
// has it, and Return, Enter or Space there, or a screen reader's press, emit activated(), the
// signal that a click on the link should also lead to. Reported to screen readers as a link.
class LinkActivator : public QObject
{
    Q_OBJECT

public:
    explicit LinkActivator(QLabel *label);

signals:
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *label;
    QWidget *focusFrame;
};
